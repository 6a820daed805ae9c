// The command-line rules that both programs share, as one table over both:
// short options together in one argument, long ones abbreviated, the usage
// errors (status 2), the operands that are not numbers (status 1), how a
// message cites an argument, --help and --version, and the failed reads of
// the dialogue. The two programs share no code but read their command line
// the same way, so every case is tried on each program's own options.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <chrono>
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

// With a format every table is a grid: --grade changes nothing there, with
// --inversos too.
INSTANTIATE_TEST_SUITE_P(
    GradeComFormato, Aceitas,
    testing::Values(
        Igual{tabelas_zn, {"-g", "-i", "-f", "csv", "5"}, {"-i", "-f", "csv", "5"}},
        Igual{tabelas_zn, {"-gi", "-flatex", "12"}, {"-i", "-f", "latex", "12"}},
        Igual{tabelas_zn, {"--formato=markdown", "-ig", "7"}, {"-i", "-f", "markdown", "7"}},
        Igual{tabelas_zn, {"-g", "-f", "csv", "4"}, {"-f", "csv", "4"}}));

// A command line that one program refuses, the first line of its message,
// after the program's name, and its status: 2 for a usage error, 1 for an
// operand that is not a number in the int range.
struct Errada {
    const Programa &programa;
    std::vector<std::string> argumentos;
    std::string erro;
    int status = 2;
};

// A long argument is named by its start and length, to keep the test's
// name short.
void PrintTo(const Errada &c, std::ostream *os) {
    *os << c.programa.nome;
    for (const auto &a : c.argumentos) {
        *os << " \"" << a.substr(0, 50) << '"';
        if (a.size() > 50) {
            *os << "(" << a.size() << " bytes)";
        }
    }
}

class Erradas : public testing::TestWithParam<Errada> {};

// Nothing on standard output and nothing read from standard input, which
// would otherwise be answered; a usage error adds the pointer to --help.
TEST_P(Erradas, MensagemEStatus) {
    const Errada &c = GetParam();
    const std::string erro = c.programa.nome + ": " + c.erro;
    if (c.status == 2) {
        teste::verificar_uso_errado(c.programa, {c.argumentos, erro.c_str()}, "12 18\n");
        return;
    }
    const auto r = teste::executar_com(c.programa, c.argumentos, "12 18\n");
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, erro + "\n");
    EXPECT_EQ(r.status, c.status);
}

// In a cluster every letter is an option, digits too; the message names
// the first one that is not, alone: a letter or digit after "-", any other
// byte in quotes, so that "-p-" does not read as the end of the options.
INSTANTIATE_TEST_SUITE_P(
    Juntas, Erradas,
    testing::Values(Errada{tabelas_zn, {"-gx", "--help"}, "opcao desconhecida: -x"},
                    Errada{tabelas_zn, {"-g5"}, "opcao desconhecida: -5"},
                    Errada{tabelas_zn, {"-gh"}, "opcao desconhecida: -h"},
                    Errada{tabelas_zn, {"-gG"}, "opcao desconhecida: -G"},
                    Errada{tabelas_zn, {"-g\xc3\xa9"}, "opcao desconhecida: '?'"},
                    Errada{tabelas_zn, {"-\x1b[1m\xc3\xa9"}, "opcao desconhecida: '?'"},
                    Errada{tabelas_zn, {"-g-"}, "opcao desconhecida: '-'"},
                    Errada{tabelas_zn, {"-g "}, "opcao desconhecida: ' '"},
                    Errada{divisibilidade, {"-p-", "4", "6"}, "opcao desconhecida: '-'"},
                    Errada{divisibilidade, {"-p'"}, "opcao desconhecida: '''"},
                    Errada{divisibilidade, {"-pZ"}, "opcao desconhecida: -Z"},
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

// An operand of divisibilidade that is not a number is named as such, even
// alone or last, before its partner is found missing; a last number still
// lacks its partner, however many pairs stand before it. The empty operand
// is not a number either.
INSTANTIATE_TEST_SUITE_P(
    Contagem, Erradas,
    testing::Values(
        Errada{tabelas_zn, {"1", "2"}, "operando a mais: 2"},
        Errada{tabelas_zn, {"-g", "5", "-g", "6"}, "operando a mais: 6"},
        Errada{tabelas_zn, {"--", "5", "--grade"}, "operando a mais: --grade"},
        Errada{tabelas_zn, {"5", "6", "7", "--", "--help"}, "operando a mais: 6"},
        Errada{divisibilidade, {"1", "2", "3"}, "falta o segundo numero depois de 3"},
        Errada{divisibilidade, {"1", "--", "2", "-p"}, "operando invalido: -p", 1},
        Errada{
            divisibilidade, {"1", "2", "3", "4", "--", "--help"}, "operando invalido: --help", 1},
        Errada{divisibilidade, {"1", "2", "x", "4"}, "operando invalido: x", 1},
        Errada{divisibilidade, {"1", "2", "3", "4", "5"}, "falta o segundo numero depois de 5"},
        Errada{divisibilidade, {"12"}, "falta o segundo numero depois de 12"},
        Errada{divisibilidade, {"-p", "-8"}, "falta o segundo numero depois de -8"},
        Errada{divisibilidade, {"x"}, "operando invalido: x", 1},
        Errada{divisibilidade, {"-p", "12x"}, "operando invalido: 12x", 1},
        Errada{divisibilidade, {"--", ""}, "operando invalido: ''", 1},
        Errada{divisibilidade,
               {"99999999999"},
               "operando fora do intervalo de -2147483648 a 2147483647: 99999999999",
               1}));

// Each program refuses the other's options, and reads any option before
// --help and --version.
INSTANTIATE_TEST_SUITE_P(
    Desconhecidas, Erradas,
    testing::Values(Errada{tabelas_zn, {"-x"}, "opcao desconhecida: -x"},
                    Errada{tabelas_zn, {"--versao"}, "opcao desconhecida: --versao"},
                    Errada{tabelas_zn, {"-x", "--version"}, "opcao desconhecida: -x"},
                    Errada{tabelas_zn, {"1", "2", "-x", "--help"}, "opcao desconhecida: -x"},
                    Errada{tabelas_zn, {"5", "--passos"}, "opcao desconhecida: --passos"},
                    Errada{tabelas_zn, {"-e"}, "opcao desconhecida: -e"},
                    Errada{tabelas_zn, {"--5"}, "opcao desconhecida: --5"},
                    Errada{tabelas_zn, {"--\x1b[1m\xc3\xa9"}, "opcao desconhecida: --?[1m??"},
                    Errada{divisibilidade, {"-x"}, "opcao desconhecida: -x"},
                    Errada{divisibilidade, {"--ajuda"}, "opcao desconhecida: --ajuda"},
                    Errada{divisibilidade, {"--help=1"}, "a opcao --help nao aceita valor"},
                    Errada{divisibilidade, {"-h"}, "opcao desconhecida: -h"},
                    Errada{divisibilidade, {"-x", "--help"}, "opcao desconhecida: -x"},
                    Errada{divisibilidade, {"12", "-x", "--version"}, "opcao desconhecida: -x"},
                    Errada{divisibilidade, {"1", "2", "3", "-x"}, "opcao desconhecida: -x"},
                    Errada{divisibilidade, {"--passoss"}, "opcao desconhecida: --passoss"},
                    Errada{divisibilidade, {"12", "18", "--grade"}, "opcao desconhecida: --grade"},
                    Errada{divisibilidade, {"-g"}, "opcao desconhecida: -g"},
                    Errada{divisibilidade, {"--8", "2"}, "opcao desconhecida: --8"}));

const std::string invalido = "operando invalido: ";
const std::string fora = "operando fora do intervalo de -2147483648 a 2147483647: ";

// An operand must be a whole integer within the int range. The first one
// that is not names itself, every byte outside printable ASCII as '?'.
INSTANTIATE_TEST_SUITE_P(
    OperandoInvalido, Erradas,
    testing::Values(
        Errada{tabelas_zn, {"--", "abc"}, invalido + "abc", 1},
        Errada{tabelas_zn, {"5x"}, invalido + "5x", 1},
        Errada{tabelas_zn, {"--", "-"}, invalido + "-", 1},
        Errada{tabelas_zn, {"+"}, invalido + "+", 1},
        Errada{tabelas_zn, {"+-5"}, invalido + "+-5", 1},
        Errada{tabelas_zn, {"0x10"}, invalido + "0x10", 1},
        Errada{tabelas_zn, {"\t\xff"}, invalido + "??", 1},
        Errada{tabelas_zn, {"2147483648"}, fora + "2147483648", 1},
        Errada{tabelas_zn, {"-2147483649"}, fora + "-2147483649", 1},
        Errada{tabelas_zn, {"99999999999999999999999"}, fora + "99999999999999999999999", 1},
        Errada{divisibilidade, {"12", "x"}, invalido + "x", 1},
        Errada{divisibilidade, {"12", "99999999999"}, fora + "99999999999", 1},
        Errada{divisibilidade, {"12x", "18"}, invalido + "12x", 1},
        Errada{divisibilidade, {"+", "5"}, invalido + "+", 1},
        Errada{divisibilidade, {"2147483648", "1"}, fora + "2147483648", 1},
        Errada{divisibilidade, {"--", "12", ""}, invalido + "''", 1},
        Errada{divisibilidade, {"-", "5"}, invalido + "-", 1},
        Errada{divisibilidade, {"-p", "12-18", "1"}, invalido + "12-18", 1},
        Errada{divisibilidade, {"1.5", "2"}, invalido + "1.5", 1},
        Errada{divisibilidade, {"1", "-2147483649", "-p"}, fora + "-2147483649", 1},
        Errada{divisibilidade, {"99999999999999999999", "x"}, fora + "99999999999999999999", 1},
        Errada{divisibilidade, {"x", "99999999999999999999"}, invalido + "x", 1},
        Errada{divisibilidade, {"12", "\x1b[31m\xc3\xa9"}, invalido + "?[31m??", 1}));

const std::string x40(40, 'x');
// Long, but short enough to pass the WebAssembly build's emulator, which
// hands each argument to Node in hexadecimal, within Linux's limit of
// 128 KiB for one argument.
const std::string sessenta_mil(60000, '1');

// An argument that would not show whole is marked: an empty one, or one
// that starts or ends with a blank, in quotes; one longer than 40 bytes cut
// there, with "..." and its length. Blanks inside show as they are.
INSTANTIATE_TEST_SUITE_P(
    Citacao, Erradas,
    testing::Values(
        Errada{tabelas_zn, {"--", ""}, invalido + "''", 1},
        Errada{tabelas_zn, {" "}, invalido + "' '", 1},
        Errada{tabelas_zn, {" 5"}, invalido + "' 5'", 1},
        Errada{tabelas_zn, {"5 "}, invalido + "'5 '", 1},
        Errada{tabelas_zn, {"5 6"}, invalido + "5 6", 1},
        Errada{tabelas_zn, {"5", ""}, "operando a mais: ''"},
        Errada{tabelas_zn, {"5", " "}, "operando a mais: ' '"},
        Errada{tabelas_zn, {"--", x40}, invalido + x40, 1},
        Errada{tabelas_zn, {"--", x40 + "y"}, invalido + x40 + "... (41 bytes)", 1},
        Errada{
            tabelas_zn, {sessenta_mil}, fora + sessenta_mil.substr(0, 40) + "... (60000 bytes)", 1},
        Errada{
            tabelas_zn, {"--" + x40}, "opcao desconhecida: --" + x40.substr(2) + "... (42 bytes)"},
        Errada{tabelas_zn,
               {"-f", x40 + x40},
               "formato desconhecido: " + x40 + "... (80 bytes)" +
                   " (texto, latex, markdown, csv ou html)"},
        Errada{divisibilidade, {" ", "1"}, invalido + "' '", 1},
        Errada{divisibilidade, {"1", " 2"}, invalido + "' 2'", 1},
        Errada{divisibilidade, {" 12", "18"}, invalido + "' 12'", 1},
        Errada{divisibilidade, {"12", "18 "}, invalido + "'18 '", 1},
        Errada{divisibilidade, {"1", "2", " "}, invalido + "' '", 1},
        Errada{divisibilidade,
               {"1", "  " + x40},
               invalido + "'  " + x40.substr(2) + "'... (42 bytes)",
               1},
        Errada{divisibilidade,
               {"1", sessenta_mil},
               fora + sessenta_mil.substr(0, 40) + "... (60000 bytes)",
               1},
        Errada{divisibilidade,
               {"1", "2", sessenta_mil},
               fora + sessenta_mil.substr(0, 40) + "... (60000 bytes)",
               1}));

// --help and --version, whatever stands around them.
class AjudaEVersao : public testing::TestWithParam<const Programa *> {};

TEST_P(AjudaEVersao, RespondemOndeEstao) {
    const Programa &p = *GetParam();
    const bool e_divisibilidade = p.nome == "divisibilidade";
    teste::verificar_ajuda_e_versao(p, p.nome, p.prompt, e_divisibilidade ? "12 18\n" : "3\n",
                                    e_divisibilidade ? "MDC(12" : "Tabela Z_3");
}

INSTANTIATE_TEST_SUITE_P(Programas, AjudaEVersao, testing::Values(&divisibilidade, &tabelas_zn),
                         [](const testing::TestParamInfo<const Programa *> &i) {
                             return i.param->nome;
                         });

// A read that fails, at once (a directory as standard input) or after some
// digits: the number read so far is not the program's input, and the
// failure is named as such, not as the user's fault.
struct LeituraQueFalha {
    const Programa &programa;
    const char *digitos; // before the failure; nullptr: a directory
};

void PrintTo(const LeituraQueFalha &c, std::ostream *os) {
    *os << c.programa.nome << " \"" << (c.digitos == nullptr ? "/" : c.digitos) << '"';
}

class ErroDeLeitura : public testing::TestWithParam<LeituraQueFalha> {};

TEST_P(ErroDeLeitura, SoOPromptEStatus1) {
    const LeituraQueFalha &c = GetParam();
    teste::Opcoes o;
    if (c.digitos == nullptr) {
        o.arquivo_de_entrada = "/";
    } else {
        o.entrada_que_falha = c.digitos;
    }
    o.limite = std::chrono::seconds(10);
    const auto r = teste::executar(c.programa, "", o);
    EXPECT_EQ(r.saida, c.programa.prompt);
    EXPECT_EQ(r.erro, c.programa.erro("erro de leitura na entrada padrao"));
    EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogo, ErroDeLeitura,
    testing::Values(LeituraQueFalha{tabelas_zn, nullptr}, LeituraQueFalha{tabelas_zn, "12"},
                    LeituraQueFalha{tabelas_zn, " -4"}, LeituraQueFalha{tabelas_zn, "2147483647"},
                    LeituraQueFalha{divisibilidade, nullptr}, LeituraQueFalha{divisibilidade, "12"},
                    LeituraQueFalha{divisibilidade, "12 18"},
                    LeituraQueFalha{divisibilidade, "12\n-18"},
                    LeituraQueFalha{divisibilidade, "-2147483648 2147483647"}));

// What the dialogue cannot read as its numbers: the prompt alone on
// standard output, the message on standard error, status 1.
struct EntradaErrada {
    const Programa &programa;
    const char *entrada;
    bool fora_do_intervalo;
};

void PrintTo(const EntradaErrada &c, std::ostream *os) {
    *os << c.programa.nome << " \"" << c.entrada << '"';
}

class EntradasErradas : public testing::TestWithParam<EntradaErrada> {};

TEST_P(EntradasErradas, SoOPromptEStatus1) {
    const EntradaErrada &c = GetParam();
    const bool e_divisibilidade = c.programa.nome == "divisibilidade";
    const auto r = teste::executar(c.programa, c.entrada);
    EXPECT_EQ(r.saida, c.programa.prompt);
    EXPECT_EQ(r.erro,
              c.programa.erro(c.fora_do_intervalo
                                  ? "numero fora do intervalo de -2147483648 a 2147483647"
                              : e_divisibilidade ? "entrada invalida: digite dois numeros inteiros"
                                                 : "entrada invalida: digite um numero inteiro"));
    EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogo, EntradasErradas,
    testing::Values(
        EntradaErrada{tabelas_zn, "", false}, EntradaErrada{tabelas_zn, " \n\t\n", false},
        EntradaErrada{tabelas_zn, "abc", false}, EntradaErrada{tabelas_zn, "x5", false},
        EntradaErrada{tabelas_zn, "-", false}, EntradaErrada{tabelas_zn, "+", false},
        EntradaErrada{tabelas_zn, "- 5", false}, EntradaErrada{tabelas_zn, "--5", false},
        EntradaErrada{tabelas_zn, "2147483648", true},
        EntradaErrada{tabelas_zn, "-2147483649", true},
        EntradaErrada{tabelas_zn, "99999999999999999999", true},
        EntradaErrada{tabelas_zn, "4294967299", true}, EntradaErrada{divisibilidade, "", false},
        EntradaErrada{divisibilidade, "\n  \n", false}, EntradaErrada{divisibilidade, "abc", false},
        EntradaErrada{divisibilidade, "12", false}, EntradaErrada{divisibilidade, "12 x", false},
        EntradaErrada{divisibilidade, "- 5 6", false}, EntradaErrada{divisibilidade, "12 -", false},
        EntradaErrada{divisibilidade, "+-3 4", false},
        EntradaErrada{divisibilidade, "12,18", false},
        EntradaErrada{divisibilidade, "2147483648 1", true},
        EntradaErrada{divisibilidade, "1 -2147483649", true},
        EntradaErrada{divisibilidade, "99999999999999999999 1", true},
        EntradaErrada{divisibilidade, "1 4294967296", true},
        EntradaErrada{divisibilidade, "-99999999999999999999999999 x", true}));

} // namespace
