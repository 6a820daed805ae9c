// Worksheets of tabelas_zn: --operacao, one table alone, and --em-branco,
// the students' copy, in the console's forms (lines, grid, --inversos) and
// on the command line. What the document formats write is read back by
// their own readers in formatos_test.py, blank sheets included.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using teste::executar_com;
const teste::Programa &tabelas = teste::tabelas_zn;

std::vector<std::string> linhas(const std::string &texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        r.push_back(l);
    }
    return r;
}

std::string sem_espacos_no_fim(std::string t) {
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) {
        t.pop_back();
    }
    return t;
}

std::vector<std::string> com(std::vector<std::string> a, const std::vector<std::string> &mais) {
    a.insert(a.end(), mais.begin(), mais.end());
    return a;
}

// Each table alone is the part of the whole output that holds it: the
// addition where it starts, the multiplication where it ends; the other
// table is not in it.
TEST(Operacao, CadaTabelaEParteDoTodo) {
    for (const auto &forma : std::vector<std::vector<std::string>>{{},
                                                                   {"-g"},
                                                                   {"-f", "latex"},
                                                                   {"-f", "markdown"},
                                                                   {"-f", "csv"},
                                                                   {"-f", "html"},
                                                                   {"-b"},
                                                                   {"-b", "-f", "latex"}}) {
        for (const char *n : {"7", "12", "-3", "0"}) {
            SCOPED_TRACE(testing::PrintToString(forma) + " n=" + n);
            const auto todo = executar_com(tabelas, com(forma, {"--", n}));
            const auto adicao = executar_com(tabelas, com(forma, {"-o", "adicao", "--", n}));
            const auto produto = executar_com(tabelas, com(forma, {"--operacao=multiplicacao", n}));
            ASSERT_EQ(todo.status, 0);
            ASSERT_EQ(adicao.status, 0);
            ASSERT_EQ(produto.status, 0);
            const std::string a = sem_espacos_no_fim(adicao.saida);
            const std::string m = sem_espacos_no_fim(produto.saida);
            EXPECT_EQ(todo.saida.rfind(a, 0), 0U) << adicao.saida;
            const std::string t = sem_espacos_no_fim(todo.saida);
            ASSERT_GE(t.size(), m.size());
            EXPECT_EQ(t.substr(t.size() - m.size()), m) << produto.saida;
            EXPECT_EQ(a.find("ultiplica"), std::string::npos);
            EXPECT_EQ(m.find("adi"), std::string::npos);
        }
    }
}

// The dialogue asks for n as before, then writes the one table.
TEST(Operacao, NoDialogo) {
    const auto r = executar_com(tabelas, {"-o", "multiplicacao"}, "3\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, tabelas.prompt + "Tabela Z_3 para multiplicacao modular\n"
                                        "0 * 0 = 0\n0 * 1 = 0\n0 * 2 = 0\n"
                                        "1 * 0 = 0\n1 * 1 = 1\n1 * 2 = 2\n"
                                        "2 * 0 = 0\n2 * 1 = 2\n2 * 2 = 1\n");
}

// A blank line is the answer's line with its result taken away: "i op j = "
// with nothing after; a blank grid row keeps its label and its width.
TEST(EmBranco, LinhasEGradeSemOsResultados) {
    for (const char *n : {"1", "7", "12", "101"}) {
        for (const auto &forma : std::vector<std::vector<std::string>>{
                 {}, {"-g"}, {"-o", "multiplicacao"}, {"-g", "-o", "adicao"}}) {
            SCOPED_TRACE(testing::PrintToString(forma) + " n=" + n);
            const auto chave = linhas(executar_com(tabelas, com(forma, {n})).saida);
            const auto branco = linhas(executar_com(tabelas, com(forma, {"-b", n})).saida);
            ASSERT_EQ(branco.size(), chave.size());
            const bool grade = !forma.empty() && forma[0] == "-g";
            std::size_t desde_o_cabecalho = 0;
            for (std::size_t k = 0; k < chave.size(); ++k, ++desde_o_cabecalho) {
                const std::string &c = chave[k];
                const std::string &b = branco[k];
                if (c.rfind("Tabela ", 0) == 0) {
                    desde_o_cabecalho = 0;
                }
                if (desde_o_cabecalho == 0 || (grade && desde_o_cabecalho <= 2)) {
                    EXPECT_EQ(b, c); // the header, the label row and its rule stay
                } else if (grade) {
                    const auto barra = c.find(" | ");
                    ASSERT_NE(barra, std::string::npos) << c;
                    EXPECT_EQ(b, c.substr(0, barra + 2) + std::string(c.size() - barra - 2, ' '));
                } else {
                    const auto igual = c.find(" = ");
                    ASSERT_NE(igual, std::string::npos) << c;
                    EXPECT_EQ(b, c.substr(0, igual + 3));
                }
            }
        }
    }
}

// --inversos: every a kept, its inverse or partner left blank, the counts
// without their numbers.
TEST(EmBranco, InversosSemOsParceiros) {
    const auto r = executar_com(tabelas, {"--em-branco", "--inversos", "12"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "Inversos em Z_12\n"
                       "1 * ____ = 1\n5 * ____ = 1\n7 * ____ = 1\n11 * ____ = 1\n"
                       "Divisores de zero em Z_12\n"
                       "2 * ____ = 0\n3 * ____ = 0\n4 * ____ = 0\n6 * ____ = 0\n"
                       "8 * ____ = 0\n9 * ____ = 0\n10 * ____ = 0\n"
                       "Z_12: phi(12) = ____ elementos invertiveis, ____ divisores de zero\n");
    EXPECT_EQ(executar_com(tabelas, {"-bi", "1"}).saida,
              "Inversos em Z_1\n0 * ____ = 0\nDivisores de zero em Z_1\n"
              "Z_1: phi(1) = ____ elementos invertiveis, ____ divisores de zero\n");
    EXPECT_EQ(executar_com(tabelas, {"-bi", "--", "-4"}).saida,
              "Inversos em Z_-4\nDivisores de zero em Z_-4\n");
}

// The same request, written in any of getopt's ways, gives the same bytes.
TEST(Folhas, FormasDaLinhaDeComando) {
    const auto ref = executar_com(tabelas, {"--em-branco", "--operacao", "adicao", "5"});
    ASSERT_EQ(ref.status, 0);
    for (const auto &forma : std::vector<std::vector<std::string>>{
             {"-bo", "adicao", "5"},
             {"-b", "-oadicao", "5"},
             {"--em", "--oper=adicao", "5"},
             {"5", "--operacao=multiplicacao", "-o", "adicao", "-b"}}) {
        SCOPED_TRACE(testing::PrintToString(forma));
        const auto r = executar_com(tabelas, forma);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.saida, ref.saida);
    }
}

class UsoErrado : public testing::TestWithParam<teste::Uso> {};

TEST_P(UsoErrado, MensagemEStatus2) {
    const std::string erro = "tabelas_zn: " + std::string(GetParam().erro);
    teste::verificar_uso_errado(tabelas, {GetParam().argumentos, erro.c_str()}, "5\n");
}

INSTANTIATE_TEST_SUITE_P(
    Folhas, UsoErrado,
    testing::Values(
        teste::Uso{{"-o", "soma", "5"}, "operacao desconhecida: soma (adicao ou multiplicacao)"},
        teste::Uso{{"--operacao="}, "operacao desconhecida: '' (adicao ou multiplicacao)"},
        teste::Uso{{"-ob", "5"}, "operacao desconhecida: b (adicao ou multiplicacao)"},
        teste::Uso{{"--operacao"}, "a opcao --operacao precisa de um valor"},
        teste::Uso{{"-o"}, "a opcao -o precisa de um valor"},
        teste::Uso{{"--em-branco=sim", "5"}, "a opcao --em-branco nao aceita valor"},
        teste::Uso{{"-c", "20", "5"}, "a opcao --colunas pede --formato latex"},
        teste::Uso{{"-f", "html", "--colunas=20", "5"}, "a opcao --colunas pede --formato latex"},
        teste::Uso{{"-f", "latex", "-c", "0", "5"},
                   "colunas invalidas: 0 (um inteiro de 1 em diante)"},
        teste::Uso{{"-f", "latex", "-c", "-3", "5"},
                   "colunas invalidas: -3 (um inteiro de 1 em diante)"},
        teste::Uso{{"-f", "latex", "--colunas=1x", "5"},
                   "colunas invalidas: 1x (um inteiro de 1 em diante)"}));

} // namespace
