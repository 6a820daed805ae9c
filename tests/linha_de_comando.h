// What the tests of both programs' command lines share.
#pragma once

#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace teste {

// Printable ASCII and line breaks only, so that it shows on any console.
// What follows the seed's line, the first, and the empty line or record
// that sets it apart in Markdown and CSV.
inline std::string sem_a_semente(const std::string &saida) {
    std::string resto = saida.substr(saida.find('\n') + 1);
    for (const char *vazia : {"\n", "\r\n"}) {
        if (resto.rfind(vazia, 0) == 0) {
            return resto.substr(std::string(vazia).size());
        }
    }
    return resto;
}

inline bool so_ascii(const std::string &texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}

// --help and --version of the program `nome` answer wherever they stand
// before "--", whatever follows them and whatever operands stand before
// them, and read nothing: `entrada` would otherwise be answered with a text
// that holds `resposta`. The help names the program's prompt.
inline void verificar_ajuda_e_versao(const std::string &programa, const std::string &nome,
                                     const std::string &prompt, const std::string &entrada,
                                     const std::string &resposta) {
    for (const auto &argumentos :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"--help", "-x"},
                                               {"1", "2", "3", "--help"},
                                               {"x", "--help", "--", "y"},
                                               {"--version"},
                                               {"--version", "--help"},
                                               {"99999999999", "-7", "--version"}}) {
        const auto pedido = std::find_if(argumentos.begin(), argumentos.end(), [](const auto &a) {
            return a == "--help" || a == "--version";
        });
        const bool ajuda = *pedido == "--help";
        SCOPED_TRACE(testing::PrintToString(argumentos));
        const auto r = executar_com(programa, argumentos, entrada);
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(so_ascii(r.saida)) << r.saida;
        EXPECT_EQ(r.saida.find(resposta), std::string::npos);
        if (ajuda) {
            EXPECT_EQ(r.saida.rfind("Uso: " + nome, 0), 0U) << r.saida;
            for (const std::string &parte :
                 {prompt, std::string("--help"), std::string("--version"),
                  std::string("Status de saida"), std::string("  2  "), "man " + nome}) {
                EXPECT_NE(r.saida.find(parte), std::string::npos) << parte;
            }
        } else {
            EXPECT_EQ(r.saida, nome + " (divisibilidade-zn) " VERSAO "\n"
                                      "Copyright (C) 2026 Os autores de divisibilidade-zn\n"
                                      "Licenca MIT: voce pode usar, copiar, modificar e "
                                      "distribuir este\n"
                                      "programa; ele vem sem garantia nenhuma.\n");
        }
    }
}

// A command line that is a usage error, and the first line of its message.
struct Uso {
    std::vector<std::string> argumentos;
    const char *erro;
};

inline void PrintTo(const Uso &u, std::ostream *os) {
    for (const auto &a : u.argumentos) {
        *os << '"' << a << "\" ";
    }
}

// A usage error: nothing on standard output, not even the prompt; nothing
// read from `entrada`, which would otherwise be answered; the message, then
// the pointer to --help, on standard error; status 2.
inline void verificar_uso_errado(const Programa &programa, const Uso &uso,
                                 const std::string &entrada) {
    const auto r = executar_com(programa, uso.argumentos, entrada);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, std::string(uso.erro) + "\nTente '" + programa.nome +
                          " --help' para mais informacoes.\n");
    EXPECT_EQ(r.status, 2);
}

} // namespace teste
