#include "modelo_inversos.h"
#include "modelo_zn.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

using teste::executar_com;
const teste::Programa &programa = teste::tabelas_zn;

void esperar_saida(const std::string &entrada, const std::string &saida) {
    const auto r = teste::executar(programa, entrada);
    EXPECT_EQ(r.saida, saida) << "entrada: " << entrada;
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Tabelas, Z3) {
    esperar_saida("3\n", "Digite um numero: Tabela Z_3 para adicao modular\n"
                         "0 + 0 = 0\n0 + 1 = 1\n0 + 2 = 2\n"
                         "1 + 0 = 1\n1 + 1 = 2\n1 + 2 = 0\n"
                         "2 + 0 = 2\n2 + 1 = 0\n2 + 2 = 1\n"
                         "Tabela Z_3 para multiplicacao modular\n"
                         "0 * 0 = 0\n0 * 1 = 0\n0 * 2 = 0\n"
                         "1 * 0 = 0\n1 * 1 = 1\n1 * 2 = 2\n"
                         "2 * 0 = 0\n2 * 1 = 2\n2 * 2 = 1\n");
}

TEST(Tabelas, Z1) {
    esperar_saida("1\n", "Digite um numero: Tabela Z_1 para adicao modular\n"
                         "0 + 0 = 0\n"
                         "Tabela Z_1 para multiplicacao modular\n"
                         "0 * 0 = 0\n");
}

TEST(Tabelas, ZeroENegativoSoCabecalhos) {
    esperar_saida("0\n", "Digite um numero: Tabela Z_0 para adicao modular\n"
                         "Tabela Z_0 para multiplicacao modular\n");
    esperar_saida("-2\n", "Digite um numero: Tabela Z_-2 para adicao modular\n"
                          "Tabela Z_-2 para multiplicacao modular\n");
    esperar_saida("-2147483648\n", "Digite um numero: Tabela Z_-2147483648 para adicao modular\n"
                                   "Tabela Z_-2147483648 para multiplicacao modular\n");
}

TEST(FormasDeEntrada, ComoScanfLe) {
    const std::string z2 = teste::modelo_zn(2);
    for (const char *entrada : {"2", "   2", "\n\n\t 2\n", "2abc", "2 7", "+2", "02", "2\n3\n"}) {
        esperar_saida(entrada, z2);
    }
    esperar_saida("-0", teste::modelo_zn(0));
}

// Every n up to 60 and some larger ones, across the points where the
// number of digits of i, j or the residue changes.
TEST(Modelo, TabelasCompletas) {
    for (long long n = -3; n <= 60; ++n) {
        esperar_saida(std::to_string(n), teste::modelo_zn(n));
    }
    for (long long n : {99, 100, 101, 127, 256, 317, 999, 1000, 1001}) {
        esperar_saida(std::to_string(n), teste::modelo_zn(n));
    }
}

TEST(Dialogo, PromptAntesDaLeitura) {
    teste::Processo p(programa);
    EXPECT_EQ(p.ler_saida(programa.prompt.size(), std::chrono::seconds(10)), programa.prompt);
    p.escrever("2\n");
    const auto r = p.terminar();
    EXPECT_EQ(r.saida, teste::modelo_zn(2));
    EXPECT_EQ(r.status, 0);
}

// The number is answered as it is typed, with the input still open.
TEST(Dialogo, RespondeComAEntradaAberta) {
    teste::Opcoes o;
    o.entrada_aberta = true;
    teste::Processo p(programa, o);
    p.escrever("2\n");
    const std::string resposta = teste::modelo_zn(2);
    EXPECT_EQ(p.ler_saida(resposta.size(), std::chrono::seconds(10)), resposta);
}

// From a regular file, what follows the number is left in the file, for
// the next reader of the same descriptor.
TEST(Leitura, ArquivoFicaLogoAposONumero) {
    std::string numeros;
    for (int k = 1; k <= 1000; ++k) {
        numeros += std::to_string(k) + "\n";
    }
    const auto r = teste::resto_do_arquivo(programa, "3 resto\n" + numeros);
    EXPECT_EQ(r.resto, " resto\n" + numeros);
    EXPECT_EQ(r.status, 0);
    const auto depois = teste::resto_do_arquivo(programa, "primeira\n-2\n" + numeros, true);
    EXPECT_EQ(depois.resto, "\n" + numeros);
    EXPECT_EQ(depois.status, 0);
}

// The operand: the output is what the dialogue writes after its prompt,
// and standard input, a pipe that never ends, is not read.
TEST(Operando, ComoODialogoSemOPrompt) {
    struct Caso {
        std::vector<std::string> argumentos;
        long long n;
    };
    for (const auto &c : std::vector<Caso>{{{"3"}, 3},
                                           {{"1"}, 1},
                                           {{"0"}, 0},
                                           {{"-2"}, -2},
                                           {{"--", "-2"}, -2},
                                           {{"+7"}, 7},
                                           {{"007"}, 7},
                                           {{"-0"}, 0},
                                           {{"-2147483648"}, -2147483648LL},
                                           {{"60"}, 60}}) {
        teste::Opcoes o;
        o.entrada_aberta = true;
        o.limite = std::chrono::seconds(10);
        const auto r = executar_com(programa, c.argumentos, "", o);
        EXPECT_FALSE(r.esgotado) << c.argumentos[0];
        EXPECT_EQ(r.saida, teste::modelo_zn(c.n).substr(programa.prompt.size())) << c.argumentos[0];
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.status, 0);
    }
}

std::string grade(long long n) {
    return teste::inteiro(teste::ModeloGrade(n, false));
}

// The grid against the model, for every n from -1 to 40 and some larger,
// from the operand and from the dialogue alike.
TEST(Grade, ContraOModelo) {
    for (long long n = -1; n <= 40; ++n) {
        const auto r = executar_com(programa, {"--grade", std::to_string(n)});
        ASSERT_EQ(r.saida, grade(n)) << "n = " << n;
        EXPECT_EQ(r.status, 0);
    }
    for (long long n : {99, 100, 101, 317, 1000, 1001}) {
        const auto r = executar_com(programa, {std::to_string(n), "-g"});
        ASSERT_EQ(r.saida, grade(n)) << "n = " << n;
    }
    for (long long n : {4, 11, 101}) {
        const auto r = executar_com(programa, {"-g"}, std::to_string(n) + "\n");
        EXPECT_EQ(r.saida, teste::inteiro(teste::ModeloGrade(n))) << "n = " << n;
        EXPECT_EQ(r.status, 0);
    }
}

// The examples, written out by hand.
TEST(Grade, Exemplos) {
    EXPECT_EQ(executar_com(programa, {"-g", "4"}).saida, "Tabela Z_4 para adicao modular\n"
                                                         "+ | 0 1 2 3\n"
                                                         "--+--------\n"
                                                         "0 | 0 1 2 3\n"
                                                         "1 | 1 2 3 0\n"
                                                         "2 | 2 3 0 1\n"
                                                         "3 | 3 0 1 2\n"
                                                         "Tabela Z_4 para multiplicacao modular\n"
                                                         "* | 0 1 2 3\n"
                                                         "--+--------\n"
                                                         "0 | 0 0 0 0\n"
                                                         "1 | 0 1 2 3\n"
                                                         "2 | 0 2 0 2\n"
                                                         "3 | 0 3 2 1\n");
    const auto z11 = executar_com(programa, {"-g", "-g", "11"}).saida;
    EXPECT_NE(z11.find("\n 0 |  0  1  2  3  4  5  6  7  8  9 10\n"), std::string::npos) << z11;
    EXPECT_EQ(executar_com(programa, {"-g", "0"}).saida,
              "Tabela Z_0 para adicao modular\nTabela Z_0 para multiplicacao modular\n");
}

// Whole rows of a grid larger than a block: n = 46341, the largest n whose
// products fit in 32 bits, and 46342, where they do not.
TEST(Grade, FileirasInteirasMaioresQueUmBloco) {
    for (long long n : {46341, 46342}) {
        teste::Comparador<teste::ModeloGrade> comparador(teste::ModeloGrade(n, false));
        teste::Opcoes o;
        o.argumentos = {"-g", std::to_string(n)};
        o.fechar_apos = std::size_t{20} << 20;
        o.ao_ler = [&](std::string_view bloco) { comparador(bloco); };
        teste::executar(programa, "", o);
        EXPECT_GE(comparador.comparados(), o.fechar_apos);
        EXPECT_TRUE(comparador.iguais())
            << "n = " << n << ": differs after byte " << comparador.comparados();
    }
}

// Large n: the start of the output, compared with the models. Of the
// lines, where j grows through more digits and where sums and products
// would leave 32 bits if they were formed directly; of the grid, where the
// labels and the rule are longer than a block and the width reaches 9 and
// 10 columns; of --inversos, where the inverses have up to ten digits. The
// reader goes away after `bytes`, and the program goes with SIGPIPE.
struct Inicio {
    std::string nome;
    std::vector<std::string> argumentos;
    std::string entrada;
    std::size_t bytes;
    std::function<std::string(std::size_t)> esperado; // its first bytes
};

void PrintTo(const Inicio &c, std::ostream *os) {
    *os << c.nome;
}

std::vector<Inicio> inicios() {
    std::vector<Inicio> casos;
    for (long long n : {9999, 10000, 10001, 46341, 46342, 99999999, 100000000, 100000001,
                        1073741824, 2147483647}) {
        casos.push_back(
            {"linhas_" + std::to_string(n), {}, std::to_string(n), 600000, [n](std::size_t bytes) {
                 return teste::modelo_zn_inicio(n, bytes);
             }});
    }
    for (long long n : {10000, 46341, 46342, 99999999, 100000000, 100000001, 2147483647}) {
        casos.push_back({"grade_" + std::to_string(n),
                         {"-g", std::to_string(n)},
                         "",
                         600000,
                         [n](std::size_t bytes) {
                             return teste::inicio(teste::ModeloGrade(n, false), bytes);
                         }});
    }
    for (long long n :
         {99999999, 100000000, 999999937, 1073741824, 2007835830, 2147483646, 2147483647}) {
        casos.push_back({"inversos_" + std::to_string(n),
                         {std::to_string(n), "-i"},
                         "",
                         300000,
                         [n](std::size_t bytes) {
                             return teste::inicio(teste::ModeloInversos(n, 1, true, true), bytes);
                         }});
    }
    // --formato: the header and the label row of the addition grid, its
    // numbers aligned in the width of n - 1 (bare in CSV), the corner too.
    // LaTeX's pieces are read back by pdflatex in formatos_test.py.
    for (long long n : {10000001LL, 100000000LL, 2147483647LL}) {
        for (const std::string f : {"markdown", "csv", "html"}) {
            // HTML's columns: 12 CSS pixels for each digit of n - 1, and 10.
            const std::string th = "<th scope=\"col\" width=\"" +
                                   std::to_string(12 * std::to_string(n - 1).size() + 10) + "\">";
            casos.push_back({f + "_" + std::to_string(n),
                             {"-f", f, std::to_string(n)},
                             "",
                             200000,
                             [n, f, th](std::size_t bytes) {
                                 const std::size_t w = std::to_string(n - 1).size();
                                 std::string t;
                                 if (f == "csv") {
                                     t = "Tabela Z_" + std::to_string(n) +
                                         " para adicao modular\r\n+";
                                 } else if (f == "markdown") {
                                     t = "Tabela Z_" + std::to_string(n) +
                                         " para adi&ccedil;&atilde;o modular\n\n| " +
                                         std::string(w - 1, ' ') + "+";
                                 } else {
                                     t = "<p style=\"page-break-after: avoid\">Tabela Z<sub>" +
                                         std::to_string(n) +
                                         "</sub> para adi&ccedil;&atilde;o modular</p>\n"
                                         "<table border=\"1\" cellpadding=\"2\" style=\""
                                         "border-collapse: collapse; text-align: right\">\n"
                                         "<thead align=\"right\">\n<tr>" +
                                         th.substr(0, th.size() - 1) + " height=\"30\">+</th>";
                                 }
                                 for (int j = 0; t.size() < bytes; ++j) {
                                     const std::string x = std::to_string(j);
                                     t += f == "csv" ? "," + x
                                          : f == "html"
                                              ? th + x + "</th>"
                                              : " | " + std::string(w - x.size(), ' ') + x;
                                 }
                                 return t.substr(0, bytes);
                             }});
        }
    }
    casos.push_back(
        {"inversos_dialogo_2147483647", {"-i"}, "2147483647\n", 100000, [](std::size_t bytes) {
             return programa.prompt +
                    teste::inicio(teste::ModeloInversos(2147483647, 1, true, true),
                                  bytes - programa.prompt.size());
         }});
    return casos;
}

class Inicios : public testing::TestWithParam<Inicio> {};

TEST_P(Inicios, IguaisAoModelo) {
    const Inicio &c = GetParam();
    teste::Opcoes o;
    o.fechar_apos = c.bytes;
    const auto r = executar_com(programa, c.argumentos, c.entrada, o);
    ASSERT_GE(r.saida.size(), c.bytes);
    EXPECT_EQ(r.saida.substr(0, c.bytes), c.esperado(c.bytes));
    EXPECT_EQ(r.sinal, SIGPIPE);
}

INSTANTIATE_TEST_SUITE_P(NGrande, Inicios, testing::ValuesIn(inicios()),
                         [](const testing::TestParamInfo<Inicio> &i) { return i.param.nome; });

} // namespace
