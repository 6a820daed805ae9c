// One list of options: the table that a program's parser reads. Every
// option in it is documented wherever a user looks for it: --help lists
// it, the manual page has an item for it, the README a row in the
// program's option table, and the web page, which offers every option but
// --help and --version, a description for it. Neither --help nor the page
// names an option that the table lacks.
#include "processo.h"
#include "programas.h"
#include "tabela_de_opcoes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using teste::Programa;

using Opcao = teste::OpcaoDaTabela;

std::vector<Opcao> opcoes_da_tabela(const Programa &p) {
    return p.nome == "divisibilidade" ? teste::opcoes_de_divisibilidade()
                                      : teste::opcoes_de_tabelas_zn();
}

// The options as --help lists them: a line that starts with two blanks and
// "-x, --name", or with six blanks and "--name".
std::vector<Opcao> opcoes_da_ajuda(const Programa &p) {
    const auto r = teste::executar_com(p, {"--help"});
    EXPECT_EQ(r.status, 0);
    std::vector<Opcao> opcoes;
    const std::regex linha(R"(^  (?:-([A-Za-z0-9]), |    )(--[a-z][a-z-]*))");
    std::istringstream texto(r.saida);
    for (std::string l; std::getline(texto, l);) {
        std::smatch m;
        if (std::regex_search(l, m, linha)) {
            opcoes.push_back({m[2], m[1].matched ? m[1].str()[0] : '\0'});
        }
    }
    return opcoes;
}

std::string ler(const std::filesystem::path &caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::filesystem::path fontes = FONTES;

class Documentacao : public testing::TestWithParam<const Programa *> {
  protected:
    const Programa &programa = *GetParam();
    const std::vector<Opcao> opcoes = opcoes_da_tabela(programa);

    void SetUp() override {
        ASSERT_GE(opcoes.size(), 3U) << "the table of options of " << programa.nome;
    }
};

// --help lists each option of the table with its short name, and no other.
TEST_P(Documentacao, NaAjuda) {
    const std::vector<Opcao> na_ajuda = opcoes_da_ajuda(programa);
    // --help and --version at least: a help the pattern no longer reads
    // would check nothing.
    ASSERT_GE(na_ajuda.size(), 3U) << "the options of " << programa.nome << " --help";
    const auto igual = [](const Opcao &a) {
        return [&a](const Opcao &b) { return a.longa == b.longa && a.curta == b.curta; };
    };
    for (const Opcao &o : opcoes) {
        EXPECT_TRUE(std::any_of(na_ajuda.begin(), na_ajuda.end(), igual(o)))
            << programa.nome << " --help does not list " << o.longa
            << (o.curta == '\0' ? "" : std::string(" with -") + o.curta);
    }
    for (const Opcao &o : na_ajuda) {
        EXPECT_TRUE(std::any_of(opcoes.begin(), opcoes.end(), igual(o)))
            << programa.nome << " --help lists " << o.longa << ", which its parser lacks";
    }
}

// A manual page's item: the line after .TP or .TQ, with the option's long
// name and, if it has one, its short name, as roff writes them ("\-g",
// "\-\-grade").
TEST_P(Documentacao, NoManual) {
    const auto pagina = fontes / "man" / (programa.nome + ".1.in");
    std::istringstream texto(ler(pagina));
    std::vector<std::string> itens;
    bool depois_de_tp = false;
    for (std::string l; std::getline(texto, l);) {
        if (depois_de_tp) {
            itens.push_back(l);
        }
        depois_de_tp = l == ".TP" || l == ".TQ";
    }
    for (const Opcao &o : opcoes) {
        // A hyphen inside the name is roff's \- too ("\-\-em\-branco").
        std::string nome;
        for (const char c : o.longa.substr(2)) {
            nome += c == '-' ? std::string("\\\\?-") : std::string(1, c);
        }
        const std::regex longa("\\\\-\\\\-" + nome + "(?![a-z-])");
        const std::regex curta(std::string("\\\\-") + o.curta + "(?![A-Za-z0-9])");
        const bool tem = std::any_of(itens.begin(), itens.end(), [&](const std::string &l) {
            return std::regex_search(l, longa) && (o.curta == '\0' || std::regex_search(l, curta));
        });
        EXPECT_TRUE(tem) << pagina.string() << " has no item for " << o.longa
                         << (o.curta == '\0' ? "" : std::string(" (-") + o.curta + ")");
    }
}

// The README's table whose head is "| option of `nome` |": one row for each
// option, "`-x`, `--name`" or "`--name=VALUE`".
TEST_P(Documentacao, NoReadme) {
    std::istringstream texto(ler(fontes / "README.md"));
    const std::string cabeca = "| option of `" + programa.nome + "` |";
    std::vector<std::string> fileiras;
    bool na_tabela = false;
    for (std::string l; std::getline(texto, l);) {
        if (l.rfind(cabeca, 0) == 0) {
            na_tabela = true;
        } else if (na_tabela && l.rfind('|', 0) == 0) {
            fileiras.push_back(l);
        } else {
            na_tabela = false;
        }
    }
    ASSERT_FALSE(fileiras.empty()) << "README.md has no table headed " << cabeca;
    for (const Opcao &o : opcoes) {
        const std::regex longa("`" + o.longa + "[`=]");
        const std::string curta = std::string("`-") + o.curta + "`";
        const bool tem = std::any_of(fileiras.begin(), fileiras.end(), [&](const std::string &l) {
            return std::regex_search(l, longa) &&
                   (o.curta == '\0' || l.find(curta) != std::string::npos);
        });
        EXPECT_TRUE(tem) << "README.md's table " << cabeca << " has no row for " << o.longa
                         << (o.curta == '\0' ? "" : " with " + curta);
    }
}

// From `inicio`, an object literal's opening brace, to its closing brace;
// braces inside strings and comments do not count.
std::string bloco(const std::string &js, std::size_t inicio) {
    int fundo = 0;
    for (std::size_t i = inicio; i < js.size(); ++i) {
        const char c = js[i];
        if (c == '\'' || c == '"' || c == '`') {
            for (++i; i < js.size() && js[i] != c; ++i) {
                i += js[i] == '\\' ? 1 : 0;
            }
        } else if (c == '/' && i + 1 < js.size() && (js[i + 1] == '/' || js[i + 1] == '*')) {
            i = js[i + 1] == '/' ? js.find('\n', i) : js.find("*/", i + 2);
            if (i == std::string::npos) {
                break;
            }
        } else if (c == '{') {
            ++fundo;
        } else if (c == '}' && --fundo == 0) {
            return js.substr(inicio, i + 1 - inicio);
        }
    }
    return js.substr(inicio);
}

// The page's text for one program: in the page's scripts, every .js file
// under web/ but its tests and node_modules, whichever file holds it, the
// object after the key that names the program ("divisibilidade: {"); where
// no script has one, a script named after the program, whole. Each option's
// description is its entry there, '--name': 'text'.
TEST_P(Documentacao, NaPagina) {
    std::string textos;
    std::string do_programa;
    for (auto i = std::filesystem::recursive_directory_iterator(fontes / "web");
         i != std::filesystem::recursive_directory_iterator(); ++i) {
        const std::string nome = i->path().filename().string();
        if (i->is_directory() && (nome == "testes" || nome == "node_modules")) {
            i.disable_recursion_pending();
        } else if (i->is_regular_file() && i->path().extension() == ".js") {
            const std::string js = ler(i->path());
            std::smatch m;
            if (do_programa.empty() &&
                std::regex_search(
                    js, m,
                    std::regex("(^|[^\\w-])['\"]?" + programa.nome + "['\"]?\\s*:\\s*\\{"))) {
                do_programa = bloco(js, static_cast<std::size_t>(m.position(0) + m.length(0) - 1));
            }
            if (i->path().stem().string().find(programa.nome) != std::string::npos) {
                textos += js;
            }
        }
    }
    if (do_programa.empty()) {
        do_programa = textos;
    }
    ASSERT_FALSE(do_programa.empty())
        << "no script under web/ holds \"" << programa.nome << ": {\" or is named after it";
    std::vector<std::string> na_tabela;
    for (const Opcao &o : opcoes) {
        na_tabela.push_back(o.longa);
        if (o.longa == "--help" || o.longa == "--version") {
            continue;
        }
        const std::regex descricao("['\"]" + o.longa + "['\"]\\s*:\\s*(['\"`])(?!\\1)");
        EXPECT_TRUE(std::regex_search(do_programa, descricao))
            << "the page has no description of " << programa.nome << " " << o.longa;
    }
    const std::regex entrada("['\"](--[a-z][a-z-]*)['\"]\\s*:");
    for (auto i = std::sregex_iterator(do_programa.begin(), do_programa.end(), entrada);
         i != std::sregex_iterator(); ++i) {
        EXPECT_NE(std::find(na_tabela.begin(), na_tabela.end(), (*i)[1].str()), na_tabela.end())
            << "the page describes " << programa.nome << " " << (*i)[1]
            << ", which its parser lacks";
    }
}

INSTANTIATE_TEST_SUITE_P(Programas, Documentacao,
                         testing::Values(&teste::divisibilidade, &teste::tabelas_zn),
                         [](const testing::TestParamInfo<const Programa *> &i) {
                             return i.param->nome;
                         });

} // namespace
