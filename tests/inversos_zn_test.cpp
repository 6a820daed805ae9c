// tabelas_zn --inversos: the units of Z_n with their inverses, the zero
// divisors with their smallest nonzero partner, and the counts, against two
// models that find them otherwise: by searching every b for small n, and by
// Euler's theorem and std::gcd for large n.
#include "linha_de_comando.h"
#include "modelo_inversos.h"
#include "modelo_zn.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teste::executar_com;
using teste::ModeloInversos;
const teste::Programa &programa = teste::tabelas_zn;

// Small n: for each a, every b from 1 to n - 1 is tried, the first b with
// a * b = 1 is the inverse, and otherwise the first b with a * b = 0 is the
// partner.
std::string por_busca(long long n) {
    std::string unidades;
    std::string divisores;
    long long u = 0;
    long long d = 0;
    for (long long a = 1; a < n; ++a) {
        long long inverso = 0;
        long long parceiro = 0;
        for (long long b = n - 1; b >= 1; --b) {
            if (a * b % n == 1) {
                inverso = b;
            }
            if (a * b % n == 0) {
                parceiro = b;
            }
        }
        if (inverso != 0) {
            unidades += teste::linha_inversos(a, inverso, 1);
            ++u;
        } else {
            EXPECT_NE(parceiro, 0) << "n = " << n << ", a = " << a;
            divisores += teste::linha_inversos(a, parceiro, 0);
            ++d;
        }
    }
    std::string s = "Inversos em Z_" + std::to_string(n) + "\n";
    if (n == 1) {
        s += "0 * 0 = 0\n";
        u = 1;
    }
    s += unidades + "Divisores de zero em Z_" + std::to_string(n) + "\n" + divisores;
    if (n >= 1) {
        s += teste::contagens(n, u, d);
    }
    return s;
}

// The example of the manual, written out by hand.
const std::string z12 = "Inversos em Z_12\n"
                        "1 * 1 = 1\n"
                        "5 * 5 = 1\n"
                        "7 * 7 = 1\n"
                        "11 * 11 = 1\n"
                        "Divisores de zero em Z_12\n"
                        "2 * 6 = 0\n"
                        "3 * 4 = 0\n"
                        "4 * 3 = 0\n"
                        "6 * 2 = 0\n"
                        "8 * 3 = 0\n"
                        "9 * 4 = 0\n"
                        "10 * 6 = 0\n"
                        "Z_12: phi(12) = 4 elementos invertiveis, 7 divisores de zero\n";

// Z_1, a prime, n <= 0, and the singular of each count.
TEST(Inversos, Exemplos) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::string saida;
    };
    for (const auto &c : std::vector<Caso>{
             {{"--inversos", "12"}, z12},
             {{"12", "-i"}, z12},
             {{"-i", "-i", "--", "12"}, z12},
             {{"-i", "1"},
              "Inversos em Z_1\n0 * 0 = 0\nDivisores de zero em Z_1\n"
              "Z_1: phi(1) = 1 elemento invertivel, 0 divisores de zero\n"},
             {{"-i", "2"},
              "Inversos em Z_2\n1 * 1 = 1\nDivisores de zero em Z_2\n"
              "Z_2: phi(2) = 1 elemento invertivel, 0 divisores de zero\n"},
             {{"-i", "4"},
              "Inversos em Z_4\n1 * 1 = 1\n3 * 3 = 1\nDivisores de zero em Z_4\n2 * 2 = 0\n"
              "Z_4: phi(4) = 2 elementos invertiveis, 1 divisor de zero\n"},
             {{"-i", "7"},
              "Inversos em Z_7\n1 * 1 = 1\n2 * 4 = 1\n3 * 5 = 1\n4 * 2 = 1\n5 * 3 = 1\n"
              "6 * 6 = 1\nDivisores de zero em Z_7\n"
              "Z_7: phi(7) = 6 elementos invertiveis, 0 divisores de zero\n"},
             {{"-i", "0"}, "Inversos em Z_0\nDivisores de zero em Z_0\n"},
             {{"-i", "-2"}, "Inversos em Z_-2\nDivisores de zero em Z_-2\n"},
             {{"-i", "-2147483648"},
              "Inversos em Z_-2147483648\nDivisores de zero em Z_-2147483648\n"}}) {
        const auto r = executar_com(programa, c.argumentos, "5\n");
        EXPECT_EQ(r.saida, c.saida) << c.argumentos[1];
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.status, 0);
    }
    const auto r = executar_com(programa, {"--inversos"}, "12\n");
    EXPECT_EQ(r.saida, programa.prompt + z12);
    EXPECT_EQ(r.status, 0);
}

// Every n from -2 to 200 from the operand, and a sample from the dialogue.
TEST(Inversos, ContraABusca) {
    for (long long n = -2; n <= 200; ++n) {
        const auto r = executar_com(programa, {"-i", std::to_string(n)});
        ASSERT_EQ(r.saida, por_busca(n)) << "n = " << n;
        EXPECT_EQ(r.status, 0);
    }
    for (long long n : {-2, 0, 1, 2, 60, 97, 128, 200}) {
        const auto r = executar_com(programa, {"--inversos"}, "  " + std::to_string(n) + "\n");
        EXPECT_EQ(r.saida, programa.prompt + por_busca(n)) << "n = " << n;
        EXPECT_EQ(r.status, 0);
    }
}

// Whole runs where a passes 4, 5, 6 and 7 digits, through prime powers and
// n with many primes.
TEST(Inversos, InteirosContraEuler) {
    for (long long n : {1000, 1001, 9973, 10000, 65536, 65537, 720720, 1000000}) {
        teste::Comparador<ModeloInversos> comparador(ModeloInversos(n, 1, true, true));
        teste::Opcoes o;
        o.ao_ler = [&](std::string_view bloco) { comparador(bloco); };
        const auto r = executar_com(programa, {"-i", std::to_string(n)}, "", o);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(comparador.completo())
            << "n = " << n << ": differs after byte " << comparador.comparados();
    }
}

// The last lines of each section, that no whole run reaches, written by the
// program's own section writer (fileira_zn i|d N A): n = 2147483647 and a
// prime near 10^9; n with seven and nine distinct primes; 2^30; a square;
// and a passing from 7 to 8 and from 8 to 9 digits. The first has an odd
// count of units, so that its last unit is written alone.
struct Secao {
    const char *op; // i: the units, d: the zero divisors
    long long n;
    long long a0;
};

void PrintTo(const Secao &s, std::ostream *os) {
    *os << s.op << " n=" << s.n << " a0=" << s.a0;
}

class Secoes : public testing::TestWithParam<Secao> {};

TEST_P(Secoes, IguaisAoModelo) {
    const Secao &s = GetParam();
    teste::Comparador<ModeloInversos> comparador(ModeloInversos(s.n, s.a0, s.op[0] == 'i'));
    teste::Opcoes o;
    o.argumentos = {s.op, std::to_string(s.n), std::to_string(s.a0)};
    o.ao_ler = [&](std::string_view bloco) { comparador(bloco); };
    const auto r = teste::executar(FILEIRA_ZN, "", o);
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(comparador.completo()) << "differs after byte " << comparador.comparados();
}

INSTANTIATE_TEST_SUITE_P(
    PertoDoFim, Secoes,
    testing::Values(
        Secao{"i", 2147483647, 2147483647 - 29999}, Secao{"d", 2147483647, 2147483647 - 30000},
        Secao{"i", 999999937, 999999937 - 30000}, Secao{"i", 2147483646, 2147483646 - 30000},
        Secao{"d", 2147483646, 2147483646 - 30000}, Secao{"i", 2007835830, 2007835830 - 30000},
        Secao{"d", 2007835830, 2007835830 - 30000}, Secao{"i", 1073741824, 1073741824 - 30000},
        Secao{"d", 1073741824, 1073741824 - 30000}, Secao{"d", 2147395600, 2147395600 - 30000},
        Secao{"i", 10001000, 9990000}, Secao{"d", 10001000, 9990000},
        Secao{"i", 100000007, 99990000}, Secao{"d", 100000000, 99990000},
        Secao{"i", 99999999, 99990000}, Secao{"d", 99999999, 99990000}));

// The help names the option and shows the example as the program writes it.
TEST(Inversos, AjudaComOExemplo) {
    const auto r = executar_com(programa, {"--help"});
    EXPECT_NE(r.saida.find("  -i, --inversos"), std::string::npos) << r.saida;
    std::string exemplo = "  $ tabelas_zn --inversos 12\n";
    for (std::size_t k = 0; k < z12.size();) {
        const std::size_t fim = z12.find('\n', k) + 1;
        exemplo += "  " + z12.substr(k, fim - k);
        k = fim;
    }
    EXPECT_NE(r.saida.find(exemplo), std::string::npos) << r.saida;
}

} // namespace
