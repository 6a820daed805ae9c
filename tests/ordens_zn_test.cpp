// tabelas_zn --ordens: every n up to 3000 against a brute-force model (the
// order of a unit the least divisor k of phi(n) with a^k = 1, lambda the
// least common multiple of the orders, the primitive roots the units of
// order phi(n)); large primes against their known counts and smallest
// primitive roots; the formats' forms are read back in formatos_test.py.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

using teste::executar_com;
const teste::Programa &tabelas = teste::tabelas_zn;

std::uint64_t potencia(std::uint64_t a, std::uint64_t e, std::uint64_t n) {
    std::uint64_t r = 1 % n;
    for (a %= n; e > 0; e >>= 1, a = a * a % n) {
        if ((e & 1) != 0) {
            r = r * a % n;
        }
    }
    return r;
}

std::string modelo(long long n) {
    std::string t = "Ordens em Z_" + std::to_string(n) + "\n";
    if (n < 1) {
        return t;
    }
    std::vector<long long> unidades;
    for (long long a = n == 1 ? 0 : 1; a < n || (n == 1 && a == 0); ++a) {
        if (n == 1 || std::gcd(a, n) == 1) {
            unidades.push_back(a);
        }
        if (n == 1) {
            break;
        }
    }
    const auto phi = static_cast<long long>(unidades.size());
    std::vector<long long> divisores;
    for (long long k = 1; k <= phi; ++k) {
        if (phi % k == 0) {
            divisores.push_back(k);
        }
    }
    long long lambda = 1;
    std::vector<long long> raizes;
    for (long long a : unidades) {
        long long ordem = 1;
        for (long long k : divisores) {
            if (potencia(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(k),
                         static_cast<std::uint64_t>(n)) == 1 % static_cast<std::uint64_t>(n)) {
                ordem = k;
                break;
            }
        }
        t += "ord(" + std::to_string(a) + ") = " + std::to_string(ordem) + "\n";
        lambda = std::lcm(lambda, ordem);
        if (ordem == phi) {
            raizes.push_back(a);
        }
    }
    const std::string z = "Z_" + std::to_string(n);
    t += z + ": lambda(" + std::to_string(n) + ") = " + std::to_string(lambda) + "\n";
    if (raizes.empty()) {
        return t + z + " nao tem raizes primitivas\n";
    }
    t += "Raizes primitivas em " + z + "\n";
    for (long long g : raizes) {
        t += std::to_string(g) + "\n";
    }
    return t + z + ": phi(phi(" + std::to_string(n) + ")) = " + std::to_string(raizes.size()) +
           (raizes.size() == 1 ? " raiz primitiva\n" : " raizes primitivas\n");
}

teste::Resultado fileira(const std::vector<std::string> &argumentos, std::size_t bytes = 0) {
    teste::Opcoes o;
    o.argumentos = argumentos;
    o.fechar_apos = bytes;
    return teste::executar(FILEIRA_ZN, "", o);
}

// Every n from 1 to 3000, the whole output of each, written one after
// another by the program's own writer.
TEST(Ordens, AteTresMilComoOModeloDeForcaBruta) {
    std::string esperado;
    for (long long n = 1; n <= 3000; ++n) {
        esperado += modelo(n);
    }
    const auto r = fileira({"o", "1", "3000"});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.saida.size(), esperado.size());
    EXPECT_TRUE(r.saida == esperado);
}

TEST(Ordens, ComoOPrograma) {
    for (long long n : {-7LL, 0LL, 1LL, 2LL, 4LL, 8LL, 12LL, 49LL, 50LL, 97LL}) {
        SCOPED_TRACE(n);
        const auto r = executar_com(tabelas, {"--ordens", "--", std::to_string(n)});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.saida, modelo(n));
    }
    EXPECT_EQ(executar_com(tabelas, {"-r"}, "9\n").saida, tabelas.prompt + modelo(9));
    // With a format --grade is allowed and changes nothing.
    EXPECT_EQ(executar_com(tabelas, {"-rgf", "csv", "9"}).saida,
              executar_com(tabelas, {"-rf", "csv", "9"}).saida);
    EXPECT_EQ(executar_com(tabelas, {"-rb", "7"}).saida,
              "Ordens em Z_7\nord(1) = \nord(2) = \nord(3) = \nord(4) = \nord(5) = \nord(6) = \n"
              "Z_7: lambda(7) = ____\nRaizes primitivas em Z_7\n____\n____\n"
              "Z_7: ____ raizes primitivas\n");
    // Where there is no root the blank sheet does not say so.
    EXPECT_EQ(executar_com(tabelas, {"-rb", "8"}).saida,
              "Ordens em Z_8\nord(1) = \nord(3) = \nord(5) = \nord(7) = \n"
              "Z_8: lambda(8) = ____\nRaizes primitivas em Z_8\nZ_8: ____ raizes primitivas\n");
}

// The number of primitive roots of a prime p is phi(p - 1); the smallest
// of 2^31 - 1 is 7, of 10^9 + 7 is 5, of 998244353 is 3.
TEST(Ordens, PrimosGrandes) {
    for (const auto &[p, contagens, menor] :
         std::vector<std::tuple<long long, std::string, std::string>>{
             {2147483647, "phi 2147483646 lambda 2147483646 raizes 534600000\n", "7\n"},
             {1000000007, "phi 1000000006 lambda 1000000006 raizes 500000002\n", "5\n"},
             {998244353, "phi 998244352 lambda 998244352 raizes 402653184\n", "3\n"},
             {2147483629, "phi 2147483628 lambda 2147483628 raizes 715827864\n", "2\n"}}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(fileira({"c", std::to_string(p), "0"}).saida, contagens);
        const auto r = fileira({"r", std::to_string(p), "0"}, 64);
        EXPECT_EQ(r.saida.substr(0, menor.size()), menor);
    }
    // 2^31 - 2 = 2 * 3^2 * 7 * 11 * 31 * 151 * 331 is not 2p^k: no root.
    EXPECT_EQ(fileira({"c", "2147483646", "0"}).saida, "phi 534600000 lambda 1650 raizes 0\n");
}

// The roots' part of an output, from their title to the line that counts
// them (which a blank sheet words otherwise), the count excluded.
std::string parte_das_raizes(const std::string &saida) {
    const std::size_t inicio = saida.find("Ra");
    const std::size_t fim = saida.find('Z', saida.find('\n', inicio));
    return inicio == std::string::npos || fim == std::string::npos
               ? ""
               : saida.substr(inicio, fim - inicio);
}

// A blank sheet keeps its key's table of roots, in every format and on the
// console, each root left blank as the format leaves a result: its cell
// empty, an empty field in CSV, the console's blank as its line. The
// table ends as the key's, with no stray rule.
TEST(Ordens, RaizesEmBrancoNoLeiauteDaChave) {
    const std::vector<std::pair<std::string, std::regex>> formas = {
        {"texto", std::regex("\n\\d+(?=\n)")},
        {"latex", std::regex(R"((\\makebox\[\d+pt\]\[r\]\{)\d+\})")},
        {"markdown", std::regex(R"(\n\| \d+ \|(?=\n))")},
        {"csv", std::regex("\n\\d+(?=\r\n)")},
        {"html", std::regex(R"((<th scope="row" height="30">)\d+</th>)")},
    };
    const std::vector<std::string> vazias = {"\n____", "$1}", "\n|  |", "\n\"\"", "$1</th>"};
    for (std::size_t f = 0; f < formas.size(); ++f) {
        for (const char *n : {"1", "2", "4", "7", "9", "50", "59", "1250"}) {
            SCOPED_TRACE(formas[f].first + " " + n);
            const std::string chave = executar_com(tabelas, {"-r", "-f", formas[f].first, n}).saida;
            const std::string folha =
                executar_com(tabelas, {"-rb", "-f", formas[f].first, n}).saida;
            const std::string raizes = parte_das_raizes(chave);
            ASSERT_NE(raizes.find('\n'), raizes.rfind('\n')) << chave;
            EXPECT_EQ(parte_das_raizes(folha),
                      std::regex_replace(raizes, formas[f].second, vazias[f]));
            EXPECT_EQ(raizes.find("\\hline\\hline\n\\end"), std::string::npos);
        }
    }
}

class UsoErrado : public testing::TestWithParam<teste::Uso> {};

TEST_P(UsoErrado, MensagemEStatus2) {
    const std::string erro = "tabelas_zn: " + std::string(GetParam().erro);
    teste::verificar_uso_errado(tabelas, {GetParam().argumentos, erro.c_str()}, "5\n");
}

INSTANTIATE_TEST_SUITE_P(Ordens, UsoErrado,
                         testing::Values(teste::Uso{{"--o", "5"}, "opcao ambigua: --o"}));

} // namespace
