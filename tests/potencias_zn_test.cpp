// tabelas_zn --potencias: the lines "a ^ k = r" and the grid of rows a and
// columns k, against a model that takes each power by plain 64-bit
// multiplication and remainder; rows of large n, which no whole run
// reaches, through the program's own row writer (fileira_zn p N A).
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using teste::executar_com;
const teste::Programa &tabelas = teste::tabelas_zn;

// The lines of row a, k from 1 up to n - 1, until `bytes` are written.
std::string linhas_da_fileira(long long n, long long a, std::size_t bytes = std::string::npos,
                              bool em_branco = false) {
    std::string t;
    std::uint64_t r = static_cast<std::uint64_t>(a % n);
    for (long long k = 1; k < n && t.size() < bytes; ++k) {
        t += std::to_string(a) + " ^ " + std::to_string(k) + " = " +
             (em_branco ? "" : std::to_string(r)) + "\n";
        r = r * static_cast<std::uint64_t>(a) % static_cast<std::uint64_t>(n);
    }
    return bytes == std::string::npos ? t : t.substr(0, bytes);
}

std::string modelo_das_linhas(long long n, bool em_branco = false) {
    std::string t = "Tabela Z_" + std::to_string(n) + " para potencias modulares\n";
    for (long long a = 0; n >= 2 && a < n; ++a) {
        t += linhas_da_fileira(n, a, std::string::npos, em_branco);
    }
    return t;
}

std::string alinhado(long long x, std::size_t w) {
    const std::string s = std::to_string(x);
    return std::string(w - s.size(), ' ') + s;
}

std::string modelo_da_grade(long long n) {
    std::string t = "Tabela Z_" + std::to_string(n) + " para potencias modulares\n";
    if (n < 2) {
        return t;
    }
    const std::size_t w = std::to_string(n - 1).size();
    t += std::string(w - 1, ' ') + "^ |";
    for (long long k = 1; k < n; ++k) {
        t += " " + alinhado(k, w);
    }
    t += "\n" + std::string(w + 1, '-') + "+" +
         std::string(static_cast<std::size_t>(n - 1) * (w + 1), '-') + "\n";
    for (long long a = 0; a < n; ++a) {
        t += alinhado(a, w) + " |";
        std::uint64_t r = static_cast<std::uint64_t>(a % n);
        for (long long k = 1; k < n; ++k) {
            t += " " + alinhado(static_cast<long long>(r), w);
            r = r * static_cast<std::uint64_t>(a) % static_cast<std::uint64_t>(n);
        }
        t += "\n";
    }
    return t;
}

TEST(Potencias, LinhasComoOModelo) {
    // n = 49: 7 * 7 is n, whose double quotient is one too small.
    for (long long n : {-5LL, 0LL, 1LL, 2LL, 3LL, 7LL, 10LL, 11LL, 12LL, 49LL, 101LL, 1000LL}) {
        SCOPED_TRACE(n);
        const auto r = executar_com(tabelas, {"--potencias", "--", std::to_string(n)});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.saida, modelo_das_linhas(n));
    }
    const auto r = executar_com(tabelas, {"-p"}, "12\n");
    EXPECT_EQ(r.saida, tabelas.prompt + modelo_das_linhas(12));
    EXPECT_EQ(executar_com(tabelas, {"-pb", "11"}).saida, modelo_das_linhas(11, true));
}

TEST(Potencias, GradeComoOModelo) {
    for (long long n : {-1LL, 1LL, 2LL, 7LL, 11LL, 12LL, 101LL}) {
        SCOPED_TRACE(n);
        const auto r = executar_com(tabelas, {"-g", "--potencias", "--", std::to_string(n)});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.saida, modelo_da_grade(n));
    }
}

// Rows whose products r * a come near 2^62, where a quotient taken from a
// double must be corrected, and rows of n above the digits' limit.
TEST(Potencias, FileirasDeNGrande) {
    constexpr std::size_t bytes = 200000;
    for (const auto &[n, a] : std::vector<std::pair<long long, long long>>{
             {2147483647, 2},
             {2147483647, 16807},
             {2147483647, 2147483646},
             {2147483647, 1073741823},
             {2147483646, 2147483645},
             {2147483629, 1234567891},
             {1000000007, 999999999},
             {100000000, 99999999},
             {99999999, 12345678},
             {46341, 46340},
             // A double quotient one too large, at k = 597 and k = 2316.
             {2101172119, 405990523},
             {2147483647, 1698516843}}) {
        SCOPED_TRACE(std::to_string(n) + " " + std::to_string(a));
        teste::Opcoes o;
        o.argumentos = {"p", std::to_string(n), std::to_string(a)};
        o.fechar_apos = bytes;
        const auto r = teste::executar(FILEIRA_ZN, "", o);
        EXPECT_EQ(r.erro, "");
        const std::string esperado = linhas_da_fileira(n, a, bytes);
        ASSERT_GE(r.saida.size(), esperado.size());
        EXPECT_EQ(r.saida.substr(0, esperado.size()), esperado);
    }
}

class UsoErrado : public testing::TestWithParam<teste::Uso> {};

TEST_P(UsoErrado, MensagemEStatus2) {
    const std::string erro = "tabelas_zn: " + std::string(GetParam().erro);
    teste::verificar_uso_errado(tabelas, {GetParam().argumentos, erro.c_str()}, "5\n");
}

INSTANTIATE_TEST_SUITE_P(Potencias, UsoErrado,
                         testing::Values(teste::Uso{{"--potencias=2", "5"},
                                                    "a opcao --potencias nao aceita valor"}));

} // namespace
