// The options of both programs as getopt_long reads them: short options
// together in one argument, long ones abbreviated, and the usage errors
// that these forms add. The two programs share no code but read options
// the same way, so every case is tried on each program's own options.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using teste::divisibilidade;
using teste::Programa;
using teste::tabelas_zn;

// A command line that does what another one, written the plain way, does.
struct Igual {
    const Programa &programa;
    std::vector<std::string> argumentos;
    std::vector<std::string> como;
};

void PrintTo(const Igual &c, std::ostream *os) {
    *os << c.programa.nome;
    for (const auto &a : c.argumentos) {
        *os << " \"" << a << '"';
    }
}

class Aceitas : public testing::TestWithParam<Igual> {};

// The same output, status 0, nothing on standard error; standard input,
// which would answer the prompt, is not read.
TEST_P(Aceitas, ComoOFormaPlena) {
    const Igual &c = GetParam();
    const auto esperado = teste::executar_com(c.programa, c.como, "12 18\n");
    ASSERT_EQ(esperado.status, 0);
    ASSERT_NE(esperado.saida, "");
    const auto r = teste::executar_com(c.programa, c.argumentos, "12 18\n");
    EXPECT_EQ(r.saida, esperado.saida);
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Abreviadas, Aceitas,
    testing::Values(Igual{tabelas_zn, {"--inv", "12"}, {"--inversos", "12"}},
                    Igual{tabelas_zn, {"--g", "4"}, {"--grade", "4"}},
                    Igual{tabelas_zn, {"4", "--gra"}, {"--grade", "4"}},
                    Igual{tabelas_zn, {"--he"}, {"--help"}},
                    Igual{tabelas_zn, {"--h", "-x"}, {"--help"}},
                    Igual{tabelas_zn, {"--v"}, {"--version"}},
                    Igual{divisibilidade, {"--pass", "252", "198"}, {"--passos", "252", "198"}},
                    Igual{divisibilidade, {"252", "--p", "198"}, {"--passos", "252", "198"}},
                    Igual{divisibilidade, {"--he", "--bad"}, {"--help"}},
                    Igual{divisibilidade, {"--vers"}, {"--version"}}));

INSTANTIATE_TEST_SUITE_P(
    Juntas, Aceitas,
    testing::Values(Igual{tabelas_zn, {"-gg", "4"}, {"--grade", "4"}},
                    Igual{tabelas_zn, {"-ii", "--", "-12"}, {"--inversos", "-12"}},
                    Igual{tabelas_zn, {"-g", "-5"}, {"--grade", "--", "-5"}},
                    Igual{divisibilidade, {"-pp", "-8", "-12"}, {"--passos", "-8", "-12"}},
                    Igual{divisibilidade, {"-8", "-pp", "--", "-12"}, {"-p", "-8", "-12"}}));

// A usage error of one program and the first line of its message, after
// the program's name.
struct Errada {
    const Programa &programa;
    std::vector<std::string> argumentos;
    std::string erro;
};

void PrintTo(const Errada &c, std::ostream *os) {
    *os << c.programa.nome;
    for (const auto &a : c.argumentos) {
        *os << " \"" << a << '"';
    }
}

class Erradas : public testing::TestWithParam<Errada> {};

TEST_P(Erradas, MensagemEStatus2) {
    const Errada &c = GetParam();
    const std::string erro = c.programa.nome + ": " + c.erro;
    teste::verificar_uso_errado(c.programa, {c.argumentos, erro.c_str()}, "12 18\n");
}

// In a cluster every letter is an option, digits too; the message names
// the first one that is not, alone.
INSTANTIATE_TEST_SUITE_P(
    Juntas, Erradas,
    testing::Values(Errada{tabelas_zn, {"-gi", "5"}, "opcoes incompativeis: --grade e --inversos"},
                    Errada{tabelas_zn, {"-ig", "5"}, "opcoes incompativeis: --grade e --inversos"},
                    Errada{tabelas_zn, {"-gx", "--help"}, "opcao desconhecida: -x"},
                    Errada{tabelas_zn, {"-g5"}, "opcao desconhecida: -5"},
                    Errada{tabelas_zn, {"-gh"}, "opcao desconhecida: -h"},
                    Errada{tabelas_zn, {"-g\xc3\xa9"}, "opcao desconhecida: -?"},
                    Errada{divisibilidade, {"-pi", "1", "2"}, "opcao desconhecida: -i"},
                    Errada{divisibilidade, {"-ip"}, "opcao desconhecida: -i"},
                    Errada{divisibilidade, {"-p1", "2"}, "opcao desconhecida: -1"}));

// A long option names one option, wholly or by a start that no other has:
// the empty start is every option's. An option that takes no value has
// none after '=', not even an empty one.
INSTANTIATE_TEST_SUITE_P(
    Longas, Erradas,
    testing::Values(
        Errada{tabelas_zn, {"--=1"}, "opcao ambigua: --=1"},
        Errada{tabelas_zn, {"5", "--="}, "opcao ambigua: --="},
        Errada{tabelas_zn, {"--gradex"}, "opcao desconhecida: --gradex"},
        Errada{tabelas_zn, {"--gx=1"}, "opcao desconhecida: --gx=1"},
        Errada{tabelas_zn, {"--inv=1", "5"}, "a opcao --inversos nao aceita valor"},
        Errada{tabelas_zn, {"--grade="}, "a opcao --grade nao aceita valor"},
        Errada{tabelas_zn, {"--he=", "--help"}, "a opcao --help nao aceita valor"},
        Errada{divisibilidade, {"--=", "1", "2"}, "opcao ambigua: --="},
        Errada{divisibilidade, {"--passos=1", "1", "2"}, "a opcao --passos nao aceita valor"},
        Errada{divisibilidade, {"--pa=", "1", "2"}, "a opcao --passos nao aceita valor"},
        Errada{divisibilidade, {"--vers=2"}, "a opcao --version nao aceita valor"},
        Errada{divisibilidade, {"--passosx", "--help"}, "opcao desconhecida: --passosx"}));

// An empty operand is shown as ''.
INSTANTIATE_TEST_SUITE_P(
    OperandoVazio, Erradas,
    testing::Values(Errada{tabelas_zn, {"5", ""}, "operando a mais: ''"},
                    Errada{divisibilidade, {"1", "2", ""}, "operando a mais: ''"},
                    Errada{divisibilidade, {"--", ""}, "falta o segundo numero depois de ''"}));

} // namespace
