// tabelas_zn --inversos: the units of Z_n with their inverses, the zero
// divisors with their smallest nonzero partner, and the counts, against two
// models that find them otherwise: by searching every b for small n, and by
// Euler's theorem and std::gcd for large n.
#include "linha_de_comando.h"
#include "modelo_zn.h"
#include "processo.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string programa = TABELAS_ZN;
const std::string prompt = "Digite um numero: ";
const std::string erro_escrita = "tabelas_zn: erro de escrita na saida padrao\n";

std::string contagens(long long n, long long unidades, long long divisores) {
    return "Z_" + std::to_string(n) + ": phi(" + std::to_string(n) +
           ") = " + std::to_string(unidades) +
           (unidades == 1 ? " elemento invertivel, " : " elementos invertiveis, ") +
           std::to_string(divisores) +
           (divisores == 1 ? " divisor de zero\n" : " divisores de zero\n");
}

std::string linha(long long a, long long b, int r) {
    return std::to_string(a) + " * " + std::to_string(b) + " = " + std::to_string(r) + "\n";
}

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
            unidades += linha(a, inverso, 1);
            ++u;
        } else {
            EXPECT_NE(parceiro, 0) << "n = " << n << ", a = " << a;
            divisores += linha(a, parceiro, 0);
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
        s += contagens(n, u, d);
    }
    return s;
}

// Large n (n >= 2): phi(n) from the factors of n, each inverse as
// a^(phi(n) - 1) modulo n, each partner as n / std::gcd(a, n). Gives the
// lines of one section from a0 on, or, with `tudo`, the whole output.
class ModeloInversos {
  public:
    ModeloInversos(long long n, long long a0, bool unidades, bool tudo = false)
        : n_(n), a_(a0), unidades_(unidades), tudo_(tudo), phi_(phi(n)) {}

    bool proxima(std::string &destino) {
        if (tudo_ && !comecou_) {
            comecou_ = true;
            destino += "Inversos em Z_" + std::to_string(n_) + "\n";
            return true;
        }
        // Many lines make one piece; a run of a without a line makes none.
        const std::size_t antes = destino.size();
        while (destino.size() == antes) {
            if (a_ >= n_) {
                return fim(destino);
            }
            for (int k = 0; k < 1024 && a_ < n_; ++k, ++a_) {
                const long long g = std::gcd(a_, n_);
                if (unidades_ && g == 1) {
                    destino += linha(a_, potencia(a_, phi_ - 1), 1);
                } else if (!unidades_ && g != 1) {
                    destino += linha(a_, n_ / g, 0);
                }
            }
        }
        return true;
    }

  private:
    // After the last a of a section: the next header, or the counts.
    bool fim(std::string &destino) {
        if (!tudo_ || acabou_) {
            return false;
        }
        if (unidades_) {
            destino += "Divisores de zero em Z_" + std::to_string(n_) + "\n";
            unidades_ = false;
            a_ = 1;
        } else {
            destino += contagens(n_, phi_, n_ - 1 - phi_);
            acabou_ = true;
        }
        return true;
    }
    static long long phi(long long n) {
        long long f = n;
        for (long long p = 2; p * p <= n; ++p) {
            if (n % p == 0) {
                f -= f / p;
                while (n % p == 0) {
                    n /= p;
                }
            }
        }
        return n > 1 ? f - f / n : f;
    }
    long long potencia(long long a, long long e) const {
        const auto m = static_cast<std::uint64_t>(n_);
        std::uint64_t r = 1;
        std::uint64_t b = static_cast<std::uint64_t>(a) % m;
        for (; e > 0; e >>= 1) {
            if ((e & 1) != 0) {
                r = r * b % m;
            }
            b = b * b % m;
        }
        return static_cast<long long>(r);
    }

    long long n_;
    long long a_;
    bool unidades_;
    bool tudo_;
    long long phi_;
    bool comecou_ = false;
    bool acabou_ = false;
};

teste::Resultado executar_com(std::vector<std::string> argumentos, const std::string &entrada = "",
                              teste::Opcoes o = {}) {
    return teste::executar_com(programa, std::move(argumentos), entrada, std::move(o));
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
        const auto r = executar_com(c.argumentos, "5\n");
        EXPECT_EQ(r.saida, c.saida) << c.argumentos[1];
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.status, 0);
    }
    const auto r = executar_com({"--inversos"}, "12\n");
    EXPECT_EQ(r.saida, prompt + z12);
    EXPECT_EQ(r.status, 0);
}

// Every n from -2 to 200 from the operand, and a sample from the dialogue.
TEST(Inversos, ContraABusca) {
    for (long long n = -2; n <= 200; ++n) {
        const auto r = executar_com({"-i", std::to_string(n)});
        ASSERT_EQ(r.saida, por_busca(n)) << "n = " << n;
        EXPECT_EQ(r.status, 0);
    }
    for (long long n : {-2, 0, 1, 2, 60, 97, 128, 200}) {
        const auto r = executar_com({"--inversos"}, "  " + std::to_string(n) + "\n");
        EXPECT_EQ(r.saida, prompt + por_busca(n)) << "n = " << n;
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
        const auto r = executar_com({"-i", std::to_string(n)}, "", o);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(comparador.completo())
            << "n = " << n << ": differs after byte " << comparador.comparados();
    }
}

// Large n: the first lines, where the inverses have up to ten digits.
TEST(Inversos, InicioParaNGrande) {
    for (long long n :
         {99999999, 100000000, 999999937, 1073741824, 2007835830, 2147483646, 2147483647}) {
        const std::size_t bytes = 300000;
        teste::Opcoes o;
        o.fechar_apos = bytes;
        const auto r = executar_com({std::to_string(n), "-i"}, "", o);
        ASSERT_GE(r.saida.size(), bytes);
        EXPECT_EQ(r.saida.substr(0, bytes), teste::inicio(ModeloInversos(n, 1, true, true), bytes))
            << "n = " << n;
    }
    teste::Opcoes o;
    o.fechar_apos = 100000;
    const auto r = executar_com({"-i"}, "2147483647\n", o);
    ASSERT_GE(r.saida.size(), o.fechar_apos);
    EXPECT_EQ(r.saida.substr(0, o.fechar_apos),
              (prompt + teste::inicio(ModeloInversos(2147483647, 1, true, true), o.fechar_apos))
                  .substr(0, o.fechar_apos));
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

using teste::Uso;

class Incompativeis : public testing::TestWithParam<Uso> {};

// --grade and --inversos together, in any order and form: nothing on
// standard output, nothing read, status 2.
TEST_P(Incompativeis, MensagemEStatus2) {
    const auto r = executar_com(GetParam().argumentos, "3\n");
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, std::string(GetParam().erro) +
                          "\nTente 'tabelas_zn --help' para mais informacoes.\n");
    EXPECT_EQ(r.status, 2);
}

const char *const incompativeis = "tabelas_zn: opcoes incompativeis: --grade e --inversos";

INSTANTIATE_TEST_SUITE_P(GradeEInversos, Incompativeis,
                         testing::Values(Uso{{"--grade", "--inversos"}, incompativeis},
                                         Uso{{"--inversos", "--grade"}, incompativeis},
                                         Uso{{"-g", "-i"}, incompativeis},
                                         Uso{{"-i", "-g"}, incompativeis},
                                         Uso{{"-i", "12", "--grade"}, incompativeis},
                                         Uso{{"12", "-g", "--inversos"}, incompativeis},
                                         Uso{{"-g", "-i", "--", "12"}, incompativeis}));

// The help names the option and shows the example as the program writes it.
TEST(Inversos, AjudaComOExemplo) {
    const auto r = executar_com({"--help"});
    EXPECT_NE(r.saida.find("  -i, --inversos"), std::string::npos) << r.saida;
    std::string exemplo = "  $ tabelas_zn --inversos 12\n";
    for (std::size_t k = 0; k < z12.size();) {
        const std::size_t fim = z12.find('\n', k) + 1;
        exemplo += "  " + z12.substr(k, fim - k);
        k = fim;
    }
    EXPECT_NE(r.saida.find(exemplo), std::string::npos) << r.saida;
}

// A failed write stops the run at once: n = 2147483647 would take many
// minutes to finish. A failure in the last block (n = 12) is caught too.
TEST(Inversos, FalhasDeEscrita) {
    for (const char *n : {"2147483647", "12"}) {
        for (const auto saida : {teste::Saida::cheia, teste::Saida::fechada}) {
            SCOPED_TRACE(n);
            teste::Opcoes o;
            o.saida = saida;
            o.limite = std::chrono::seconds(30);
            const auto r = executar_com({"-i", n}, "", o);
            EXPECT_FALSE(r.esgotado);
            EXPECT_EQ(r.erro, erro_escrita);
            EXPECT_EQ(r.status, 1);
        }
    }
    teste::Opcoes o;
    o.fechar_apos = 1;
    o.ignorar_sigpipe = true;
    o.limite = std::chrono::seconds(30);
    auto r = executar_com({"-i"}, "2147483647\n", o);
    EXPECT_FALSE(r.esgotado);
    EXPECT_EQ(r.erro, erro_escrita);
    EXPECT_EQ(r.status, 1);

    o.ignorar_sigpipe = false;
    r = executar_com({"-i", "2147483647"}, "", o);
    EXPECT_FALSE(r.esgotado);
    EXPECT_EQ(r.sinal, SIGPIPE);
    EXPECT_EQ(r.erro, "");
}

} // namespace
