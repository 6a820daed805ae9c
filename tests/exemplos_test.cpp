// Every example in the README and in the manual pages, each command shown
// with its output, is run by the shell with the programs under test first
// on PATH and its output compared with the text, so that the documents
// cannot drift from the programs. The examples are found, not listed: a
// command is a line that starts with "$ " in a fenced block of the README
// or in a .nf block of a manual page, and its output is the lines after it
// up to the next command or the end of the block.
#include "processo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Exemplo {
    std::string comando;
    std::vector<std::string> saida; // its lines, without their line breaks
};

std::vector<std::string> linhas(const std::filesystem::path &arquivo) {
    std::ifstream in(arquivo);
    std::vector<std::string> v;
    for (std::string linha; std::getline(in, linha);) {
        v.push_back(linha);
    }
    return v;
}

// The text that a line of roff inside .nf shows.
std::string sem_roff(const std::string &linha) {
    std::string s;
    for (std::size_t k = 0; k < linha.size(); ++k) {
        if (linha[k] != '\\' || k + 1 == linha.size()) {
            s += linha[k];
            continue;
        }
        const char c = linha[++k];
        if (c == 'f' && k + 1 < linha.size()) {
            ++k; // a font change: \fB, \fI, \fP, \fR
        } else if (c == '(' && linha.compare(k + 1, 2, "aq") == 0) {
            s += '\'';
            k += 2;
        } else if (c == 'e') {
            s += '\\';
        } else if (c == '~') {
            s += ' ';
        } else if (c != '&') {
            s += c; // \- and the like: the character itself
        }
    }
    return s;
}

// The examples of a README (``` fences) or of a manual page (.nf to .fi).
std::vector<Exemplo> exemplos(const std::filesystem::path &arquivo) {
    const bool manual = arquivo.extension() == ".in";
    std::vector<Exemplo> v;
    bool dentro = false;
    bool em_exemplo = false;
    for (const std::string &linha : linhas(arquivo)) {
        const bool borda = manual ? linha == ".nf" || linha == ".fi" : linha.rfind("```", 0) == 0;
        if (borda) {
            dentro = manual ? linha == ".nf" : !dentro;
            em_exemplo = false;
            continue;
        }
        if (!dentro || (manual && linha.rfind('.', 0) == 0)) {
            continue;
        }
        const std::string texto = manual ? sem_roff(linha) : linha;
        if (texto.rfind("$ ", 0) == 0) {
            v.push_back({texto.substr(2), {}});
            em_exemplo = true;
        } else if (em_exemplo) {
            v.back().saida.push_back(texto);
        }
    }
    return v;
}

// A new directory where each program's name runs the program under test,
// through its emulator if it has one.
std::filesystem::path diretorio_dos_programas() {
    std::string modelo = std::filesystem::temp_directory_path() / "exemplos.XXXXXX";
    if (::mkdtemp(modelo.data()) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    const std::string emulador = teste::emulador();
    for (const auto &[nome, caminho] :
         {std::pair<std::string, std::string>{"divisibilidade", DIVISIBILIDADE},
          {"tabelas_zn", TABELAS_ZN}}) {
        const auto script = std::filesystem::path(modelo) / nome;
        std::ofstream(script) << "#!/bin/sh\nexec "
                              << (emulador.empty() ? "" : "'" + emulador + "' ") << "'" << caminho
                              << "' \"$@\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    return modelo;
}

// A program named by a path in the text (build/default/tabelas_zn, say)
// is the one under test.
std::string com_os_programas_sob_teste(std::string comando) {
    const auto fim_de_palavra = [&](std::size_t k) {
        return k == comando.size() ||
               std::string_view(" \t|;&<>)").find(comando[k]) != std::string_view::npos;
    };
    for (const std::string nome : {"/divisibilidade", "/tabelas_zn"}) {
        for (std::size_t k = comando.find(nome); k != std::string::npos;
             k = comando.find(nome, k + 1)) {
            if (!fim_de_palavra(k + nome.size())) {
                continue;
            }
            const std::size_t inicio = comando.find_last_of(" \t|;&<>(", k);
            const std::size_t de = inicio == std::string::npos ? 0 : inicio + 1;
            comando.erase(de, k + 1 - de);
            k = de;
        }
    }
    return comando;
}

// A command that reads from the terminal shows, after a program's prompt,
// what the user typed there: that is its input, and the terminal's echo
// of it is no part of the program's output.
void separar_o_que_foi_digitado(const std::string &comando, std::vector<std::string> &saida,
                                std::string &entrada) {
    if (comando.find_first_of("|<") != std::string::npos) {
        return;
    }
    for (std::size_t k = 0; k < saida.size(); ++k) {
        for (const std::string prompt : {"Digite dois numeros: ", "Digite um numero: "}) {
            if (saida[k].rfind(prompt, 0) == 0) {
                entrada += saida[k].substr(prompt.size()) + "\n";
                saida[k] = prompt;
                if (k + 1 < saida.size()) {
                    saida[k] += saida[k + 1];
                    saida.erase(saida.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                }
                break;
            }
        }
    }
}

std::vector<std::filesystem::path> documentos() {
    const std::filesystem::path fontes = FONTES;
    std::vector<std::filesystem::path> v{fontes / "README.md"};
    for (const auto &e : std::filesystem::directory_iterator(fontes / "man")) {
        if (e.path().extension() == ".in") {
            v.push_back(e.path());
        }
    }
    return v;
}

TEST(Documentacao, ExemplosComoMostrados) {
    const auto programas = diretorio_dos_programas();
    const char *path = std::getenv("PATH");
    ::setenv("PATH", (programas.string() + ":" + (path != nullptr ? path : "/bin")).c_str(), 1);
    for (const auto &documento : documentos()) {
        SCOPED_TRACE(documento.filename().string());
        const auto v = exemplos(documento);
        EXPECT_FALSE(v.empty()) << "no example found";
        for (Exemplo e : v) {
            SCOPED_TRACE("$ " + e.comando);
            std::string entrada;
            separar_o_que_foi_digitado(e.comando, e.saida, entrada);
            std::string esperado;
            for (const auto &linha : e.saida) {
                esperado += linha + "\n";
            }
            teste::Opcoes o;
            o.nativo = true;
            o.argumentos = {"-c", "exec 2>&1\n" + com_os_programas_sob_teste(e.comando)};
            o.limite = std::chrono::seconds(30);
            const auto r = teste::executar("/bin/sh", entrada, o);
            EXPECT_FALSE(r.esgotado);
            EXPECT_EQ(r.saida, esperado);
        }
    }
    std::filesystem::remove_all(programas);
}

} // namespace
