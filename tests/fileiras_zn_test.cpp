// Whole rows, or the first hundreds of MB of rows, that no end-to-end run
// reaches: late rows of large tables, where every number has seven to ten
// digits and the multiplication residue takes big steps, written by the
// program's own row writers (fileira_zn) and compared with the model.
#include "modelo_zn.h"
#include "processo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fileira {
    const char *op; // + or * for the lines, g+ or g* for the cells of a grid
    long long n;
    long long i;
    std::size_t bytes; // how much of the row to compare; 0 for all of it
};

void PrintTo(const Fileira &f, std::ostream *os) {
    *os << f.op << " n=" << f.n << " i=" << f.i;
}

class Fileiras : public testing::TestWithParam<Fileira> {};

TEST_P(Fileiras, IguaisAoModelo) {
    const Fileira &f = GetParam();
    teste::Comparador<teste::ModeloFileira> comparador(teste::ModeloFileira(f.op, f.n, f.i));
    teste::Opcoes o;
    o.argumentos = {f.op, std::to_string(f.n), std::to_string(f.i)};
    o.fechar_apos = f.bytes;
    o.limite = std::chrono::minutes(20);
    o.ao_ler = [&](std::string_view bloco) { comparador(bloco); };
    const auto r = teste::executar(FILEIRA_ZN, "", o);
    EXPECT_FALSE(r.esgotado);
    EXPECT_EQ(r.erro, "");
    if (f.bytes == 0) {
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(comparador.completo()) << "differs after byte " << comparador.comparados();
    } else {
        EXPECT_GE(comparador.comparados(), f.bytes);
        EXPECT_TRUE(comparador.iguais()) << "differs after byte " << comparador.comparados();
    }
}

constexpr std::size_t mb = std::size_t{1} << 20;

// Where the number paths change: the products of 46342 leave 32 bits; from
// 10^7 on, i, j and the residue have eight digits and the residue steps by
// nearly n; 99999999 is the largest n on the register path; from 10^8 on
// every number is converted; 2147483647 is the largest n. A row of the
// largest n is 70 GB: its first hundreds of MB are compared.
INSTANTIATE_TEST_SUITE_P(
    Tabelas, Fileiras,
    testing::Values(Fileira{"*", 46341, 46340, 0}, Fileira{"+", 46342, 46341, 0},
                    Fileira{"*", 46342, 46341, 0}, Fileira{"*", 10000001, 10000000, 0},
                    Fileira{"+", 10000001, 10000000, 0}, Fileira{"*", 12345678, 12345677, 0},
                    Fileira{"*", 12345678, 6172839, 0}, Fileira{"+", 99999999, 99999998, 200 * mb},
                    Fileira{"*", 100000000, 99999999, 200 * mb},
                    Fileira{"*", 2147483647, 2147483646, 300 * mb},
                    Fileira{"+", 2147483647, 2147483646, 300 * mb}));

// Whole rows of 2.7 GB each, a few seconds apiece: the last two rows of the
// largest n on the register path, and the last row on the conversion path.
INSTANTIATE_TEST_SUITE_P(Gigabytes, Fileiras,
                         testing::Values(Fileira{"*", 99999999, 99999998, 0},
                                         Fileira{"*", 99999999, 99999997, 0},
                                         Fileira{"*", 100000000, 99999999, 0}));

INSTANTIATE_TEST_SUITE_P(Grades, Fileiras,
                         testing::Values(Fileira{"g*", 46342, 46341, 0},
                                         Fileira{"g+", 46342, 46341, 0},
                                         Fileira{"g*", 10000001, 10000000, 0},
                                         Fileira{"g*", 12345678, 12345677, 0},
                                         Fileira{"g*", 99999999, 99999998, 100 * mb},
                                         Fileira{"g*", 100000000, 99999999, 100 * mb},
                                         Fileira{"g+", 100000000, 99999999, 100 * mb},
                                         Fileira{"g*", 2147483647, 2147483646, 100 * mb}));

// n = 10^7 has the widest grid cells that are still one 8-byte store from a
// register, blank included.
INSTANTIATE_TEST_SUITE_P(GradesDeOitoBytes, Fileiras,
                         testing::Values(Fileira{"g*", 10000000, 9999999, 0},
                                         Fileira{"g+", 10000000, 9999999, 0}));

} // namespace
