// The options of tabelas_zn that cannot go together. The program's own
// table of them (incompativeis, read here from its source, with its table of
// options) is what the parser refuses: each pair in either order and in every
// spelling, with the pair's message, status 2 and nothing read; and every
// other pair of options is accepted. The cases below, written out, pin the
// messages and the order in which several refused pairs are named.
#define main principal_de_tabelas_zn
#include "../src/tabelas_zn.cpp" // NOLINT(bugprone-suspicious-include): on purpose
#undef main

#include "linha_de_comando.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teste::Uso;

const teste::Programa &tabelas = teste::tabelas_zn;

const Opcao &opcao_de(Chave chave) {
    return *std::find_if(std::begin(opcoes), std::end(opcoes),
                         [chave](const Opcao &o) { return o.chave == chave; });
}

// An option as written on a command line, long or short, with a value that
// it accepts if it takes one.
std::vector<std::string> escrita(const Opcao &o, bool longa) {
    const char *valor = o.chave == Chave::formato ? "texto" : "adicao";
    if (longa || o.letra == '\0') {
        return o.com_valor ? std::vector<std::string>{std::string("--") + o.nome + "=" + valor}
                           : std::vector<std::string>{std::string("--") + o.nome};
    }
    std::vector<std::string> e{std::string("-") + o.letra};
    if (o.com_valor) {
        e.emplace_back(valor);
    }
    return e;
}

std::vector<std::string> juntas(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Incompativel *incompativel(Chave a, Chave b) {
    for (const Incompativel &x : incompativeis) {
        if ((x.a == a && x.b == b) || (x.a == b && x.b == a)) {
            return &x;
        }
    }
    return nullptr;
}

// Every pair of the table, in both orders, long and short, with the operand
// before, between or after them.
TEST(Incompativeis, CadaParDaTabelaRecusado) {
    ASSERT_GE(std::size(incompativeis), 1U);
    for (const Incompativel &x : incompativeis) {
        const std::string erro = tabelas.nome + ": opcoes incompativeis: " + x.texto;
        const Opcao &a = opcao_de(x.a);
        const Opcao &b = opcao_de(x.b);
        for (const bool longa : {true, false}) {
            const auto ea = escrita(a, longa);
            const auto eb = escrita(b, !longa);
            for (const auto &argumentos :
                 {juntas(juntas(ea, eb), {"5"}), juntas(juntas(eb, {"5"}), ea),
                  juntas(juntas({"5"}, eb), ea), juntas(juntas(ea, eb), {"-f", "texto", "5"})}) {
                SCOPED_TRACE(testing::PrintToString(argumentos));
                teste::verificar_uso_errado(tabelas, {argumentos, erro.c_str()}, "5\n");
            }
        }
    }
}

// Options that the table does not govern: --help and --version answer
// alone, --documento, --titulo and --separador ask for a format
// (documento_test, formatos_comando_test), and --semente and --respostas
// ask for --lacunas, which --em-branco refuses (lacunas_zn_test).
bool fora_da_tabela(Chave c) {
    return c == Chave::ajuda || c == Chave::versao || c == Chave::documento || c == Chave::titulo ||
           c == Chave::separador || c == Chave::colunas || c == Chave::lacunas ||
           c == Chave::semente || c == Chave::respostas;
}

// A pair refused only on the console is accepted with a format; every pair
// that the table does not hold is accepted, with a format and without.
TEST(Incompativeis, OsOutrosParesAceitos) {
    for (const Opcao &a : opcoes) {
        for (const Opcao &b : opcoes) {
            if (&a == &b || fora_da_tabela(a.chave) || fora_da_tabela(b.chave)) {
                continue;
            }
            const Incompativel *x = incompativel(a.chave, b.chave);
            const auto par = juntas(escrita(a, true), escrita(b, false));
            for (const char *formato : {"texto", "latex"}) {
                const bool recusado =
                    x != nullptr && (!x->so_como_texto || std::string(formato) == "texto");
                if (recusado || a.chave == Chave::formato || b.chave == Chave::formato) {
                    continue;
                }
                const auto argumentos = juntas(par, {"-f", formato, "4"});
                SCOPED_TRACE(testing::PrintToString(argumentos));
                const auto r = teste::executar_com(tabelas, argumentos);
                EXPECT_EQ(r.erro, "");
                EXPECT_EQ(r.status, 0);
                EXPECT_NE(r.saida, "");
            }
        }
    }
}

class Recusa : public testing::TestWithParam<Uso> {};

TEST_P(Recusa, MensagemEStatus2) {
    const std::string erro = tabelas.nome + ": " + GetParam().erro;
    teste::verificar_uso_errado(tabelas, {GetParam().argumentos, erro.c_str()}, "5\n");
}

// Clusters, abbreviations, "--" and a format given twice; with several
// refused pairs, the first of the table is named.
INSTANTIATE_TEST_SUITE_P(
    Escritas, Recusa,
    testing::Values(
        Uso{{"-gi", "5"}, "opcoes incompativeis: --grade e --inversos"},
        Uso{{"-ig", "-f", "texto", "5"}, "opcoes incompativeis: --grade e --inversos"},
        Uso{{"-g", "-i", "--", "12"}, "opcoes incompativeis: --grade e --inversos"},
        Uso{{"-gi", "-f", "latex", "-f", "texto", "5"},
            "opcoes incompativeis: --grade e --inversos"},
        Uso{{"--oper=adicao", "-f", "csv", "-i"}, "opcoes incompativeis: --operacao e --inversos"},
        Uso{{"--pot", "-o", "adicao", "5"}, "opcoes incompativeis: --potencias e --operacao"},
        Uso{{"-p", "-i", "-o", "adicao", "5"}, "opcoes incompativeis: --operacao e --inversos"},
        Uso{{"-pi", "5"}, "opcoes incompativeis: --potencias e --inversos"},
        Uso{{"-r", "-i", "5"}, "opcoes incompativeis: --ordens e --inversos"},
        Uso{{"-rgf", "texto", "5"}, "opcoes incompativeis: --ordens e --grade"},
        Uso{{"--ord", "-p", "5"}, "opcoes incompativeis: --ordens e --potencias"},
        Uso{{"-r", "-o", "adicao"}, "opcoes incompativeis: --ordens e --operacao"},
        Uso{{"-rpg", "5"}, "opcoes incompativeis: --ordens e --potencias"}));

} // namespace
