// --formato on both programs' command lines: its forms, which all give the
// same bytes, and its usage errors. What each format writes is read back by
// its own readers in formatos_test.py; the start of its largest tables is
// in tabelas_zn_test, its failed writes in escrita_test.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teste::executar_com;
const teste::Programa &tabelas = teste::tabelas_zn;
const teste::Programa &divisibilidade = teste::divisibilidade;

// A command line, its input, and one that must give the same bytes.
struct Forma {
    const teste::Programa *programa;
    std::vector<std::string> argumentos;
    const char *entrada;
    std::vector<std::string> referencia;
    const char *entrada_da_referencia;
};

void PrintTo(const Forma &f, std::ostream *os) {
    for (const auto &a : f.argumentos) {
        *os << '"' << a << "\" ";
    }
}

class Formas : public testing::TestWithParam<Forma> {};

TEST_P(Formas, MesmosBytes) {
    const Forma &f = GetParam();
    const auto r = executar_com(*f.programa, f.argumentos, f.entrada);
    const auto ref = executar_com(*f.programa, f.referencia, f.entrada_da_referencia);
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ref.status, 0);
    EXPECT_FALSE(r.saida.empty());
    EXPECT_EQ(r.saida, ref.saida);
}

INSTANTIATE_TEST_SUITE_P(
    Formato, Formas,
    testing::Values(
        Forma{&tabelas, {"--formato=latex", "7"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"-f", "latex", "7"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"-flatex", "7"}, "", {"--formato", "latex", "7"}, ""},
        // As getopt_long reads them: abbreviated, and in a cluster, where
        // the option with a value takes the rest of the argument or the
        // next one.
        Forma{&tabelas, {"--form=latex", "7"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"--f", "latex", "7"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"-gflatex", "7"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"-gf", "latex", "7"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"-if", "csv", "12"}, "", {"--inversos", "--formato=csv", "12"}, ""},
        Forma{&tabelas, {"7", "-f", "latex"}, "", {"--formato", "latex", "7"}, ""},
        Forma{&tabelas, {"-f", "csv", "--", "-2"}, "", {"--formato=csv", "-2"}, ""},
        // --grade changes nothing in a format.
        Forma{&tabelas, {"--grade", "-f", "markdown", "7"}, "", {"-f", "markdown", "7"}, ""},
        Forma{&tabelas, {"-f", "markdown", "-g", "-f", "csv", "7"}, "", {"-f", "csv", "7"}, ""},
        // texto is the default, byte for byte.
        Forma{&tabelas, {"--formato", "texto", "7"}, "", {"7"}, ""},
        Forma{&tabelas, {"-f", "texto", "-g", "7"}, "", {"-g", "7"}, ""},
        Forma{&tabelas, {"-f", "texto", "-i", "12"}, "", {"-i", "12"}, ""},
        Forma{&tabelas, {"-f", "texto"}, "5\n", {}, "5\n"},
        Forma{
            &divisibilidade, {"--formato=texto", "-p", "252", "198"}, "", {"-p", "252", "198"}, ""},
        Forma{&divisibilidade, {"-f", "texto"}, "12 18", {}, "12 18"},
        Forma{&divisibilidade,
              {"-fcsv", "-p", "--", "-4", "6"},
              "",
              {"--formato", "csv", "--passos", "-4", "6"},
              ""},
        Forma{&divisibilidade,
              {"-pfcsv", "--", "-4", "6"},
              "",
              {"--formato", "csv", "--passos", "-4", "6"},
              ""},
        Forma{&divisibilidade,
              {"--pas", "--form", "latex", "252", "198"},
              "",
              {"--formato=latex", "--passos", "252", "198"},
              ""},
        Forma{&divisibilidade,
              {"12", "--formato=markdown", "18"},
              "",
              {"-f", "markdown", "12", "18"},
              ""},
        // --em-branco, alone, abbreviated, in a cluster and repeated.
        Forma{&divisibilidade,
              {"--em-branco", "-p", "-f", "html", "252", "198"},
              "",
              {"-bpfhtml", "252", "198"},
              ""},
        Forma{&divisibilidade,
              {"--em", "--form=latex", "12", "18"},
              "",
              {"-b", "-f", "latex", "12", "18"},
              ""},
        Forma{&divisibilidade, {"-bb", "-f", "texto", "12", "18"}, "", {"-b", "12", "18"}, ""}));

// A blank sheet from the dialogue, in every form: the prompt, then what the
// operand form writes.
TEST(Formato, EmBrancoNoDialogo) {
    for (const std::string f : {"texto", "latex", "markdown", "csv", "html"}) {
        SCOPED_TRACE(f);
        const auto r = executar_com(divisibilidade, {"-bp", "-f", f}, "252 198\n");
        const auto ref = executar_com(divisibilidade, {"-bpf", f, "252", "198"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.saida, divisibilidade.prompt + ref.saida);
    }
}

// The dialogue: the prompt as it is, then the format's output.
TEST(Formato, DialogoIgualAoOperando) {
    for (const std::string f : {"latex", "markdown", "csv"}) {
        SCOPED_TRACE(f);
        for (const auto &[programa, entrada, operandos] : std::vector<
                 std::tuple<const teste::Programa *, std::string, std::vector<std::string>>>{
                 {&tabelas, "7\n", {"7"}},
                 {&tabelas, " -3 x", {"--", "-3"}},
                 {&divisibilidade, "252\n198\n", {"-p", "252", "198"}},
                 {&divisibilidade, "-4 6", {"--", "-4", "6"}}}) {
            std::vector<std::string> com_operandos = {"-f", f};
            com_operandos.insert(com_operandos.end(), operandos.begin(), operandos.end());
            std::vector<std::string> dialogo = {"--formato", f};
            if (operandos.front() == "-p") {
                dialogo.push_back("-p");
            }
            const auto r = executar_com(*programa, dialogo, entrada);
            const auto ref = executar_com(*programa, com_operandos);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.erro, "");
            EXPECT_EQ(r.saida, programa->prompt + ref.saida);
        }
    }
}

class UsoErrado : public testing::TestWithParam<teste::Uso> {};

// Each program gives the same message for the same mistake.
TEST_P(UsoErrado, MensagemEStatus2) {
    for (const teste::Programa *programa : {&tabelas, &divisibilidade}) {
        SCOPED_TRACE(programa->nome);
        const std::string erro = programa->nome + ": " + GetParam().erro;
        teste::verificar_uso_errado(*programa, {GetParam().argumentos, erro.c_str()}, "5 6\n");
    }
}

// An unknown format's message lists the known ones.
#define VALORES " (texto, latex, markdown, csv ou html)"

INSTANTIATE_TEST_SUITE_P(
    Formato, UsoErrado,
    testing::Values(
        teste::Uso{{"--formato", "xml", "5"}, "formato desconhecido: xml" VALORES},
        teste::Uso{{"-f", "LaTeX"}, "formato desconhecido: LaTeX" VALORES},
        teste::Uso{{"--formato=tex", "5"}, "formato desconhecido: tex" VALORES},
        teste::Uso{{"-fcsv,latex"}, "formato desconhecido: csv,latex" VALORES},
        teste::Uso{{"-f", "-2"}, "formato desconhecido: -2" VALORES},
        teste::Uso{{"-f", "--", "5"}, "formato desconhecido: --" VALORES},
        teste::Uso{{"-f", "latex", "-f", "pdf"}, "formato desconhecido: pdf" VALORES},
        teste::Uso{{"-fg", "7"}, "formato desconhecido: g" VALORES},
        teste::Uso{{"--formato="}, "formato desconhecido: ''" VALORES},
        teste::Uso{{"-f", ""}, "formato desconhecido: ''" VALORES},
        teste::Uso{{"--form", "latex,"}, "formato desconhecido: latex," VALORES},
        teste::Uso{{"5", "--formato"}, "a opcao --formato precisa de um valor"},
        teste::Uso{{"--f"}, "a opcao --formato precisa de um valor"},
        teste::Uso{{"-f"}, "a opcao -f precisa de um valor"},
        teste::Uso{{"5", "-xf", "latex"}, "opcao desconhecida: -x"},
        teste::Uso{{"-s", ";"}, "a opcao --separador pede --formato csv"},
        teste::Uso{{"-f", "latex", "--separador=;"}, "a opcao --separador pede --formato csv"},
        teste::Uso{{"-f", "csv", "-s", "x", "5"}, "separador desconhecido: x (, ou ;)"},
        teste::Uso{{"-f", "csv", "-s", ";;", "5"}, "separador desconhecido: ;; (, ou ;)"},
        teste::Uso{{"-f", "csv", "-s"}, "a opcao -s precisa de um valor"}));

// The accepted values are listed in --help.
TEST(Formato, AjudaListaOsValores) {
    for (const teste::Programa *programa : {&tabelas, &divisibilidade}) {
        const auto r = executar_com(*programa, {"--help"});
        const auto k = r.saida.find("-f, --formato=FORMATO");
        ASSERT_NE(k, std::string::npos) << programa->nome;
        EXPECT_NE(
            r.saida.find("texto (o\n                 padrao), latex, markdown, csv ou html", k),
            std::string::npos)
            << r.saida;
    }
}

} // namespace
