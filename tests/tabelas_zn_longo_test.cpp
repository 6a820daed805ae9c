// Long runs, left out of the default test run (CTest label "longo").
#include "modelo_zn.h"
#include "processo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string programa = TABELAS_ZN;

// The last lines of the multiplication table for n = 46342, whose products
// no longer fit in 32 bits, after the whole 86 GB of output.
TEST(Longo, FimDaTabelaParaN46342) {
    std::string fim;
    std::size_t linhas = 0;
    teste::Opcoes o;
    o.limite = std::chrono::hours(2);
    o.ao_ler = [&](std::string_view bloco) {
        linhas += static_cast<std::size_t>(std::count(bloco.begin(), bloco.end(), '\n'));
        fim.append(bloco);
        if (fim.size() > 4096) {
            fim.erase(0, fim.size() - 64);
        }
    };
    const auto r = teste::executar(programa, "46342\n", o);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(linhas, 2 + 2 * std::size_t{46342} * 46342);
    const std::string esperado = "46341 * 46340 = 2\n46341 * 46341 = 1\n";
    ASSERT_GE(fim.size(), esperado.size());
    EXPECT_EQ(fim.substr(fim.size() - esperado.size()), esperado);
}

// The whole output for n = 10001, through the rows where i reaches five
// digits, against the model.
TEST(Longo, TabelasCompletasParaN10001) {
    teste::ComparadorZn comparador(10001);
    teste::Opcoes o;
    o.limite = std::chrono::minutes(30);
    o.ao_ler = [&](std::string_view bloco) { comparador(bloco); };
    const auto r = teste::executar(programa, "10001\n", o);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(comparador.completo()) << "differs after byte " << comparador.comparados();
}

// The first 300 MB for n = 99999999, the largest n whose numbers are all
// kept as eight digits in registers. The rows that no run can reach are
// compared by fileiras_zn_test.
TEST(Longo, OitoDigitos) {
    teste::ComparadorZn comparador(99999999);
    teste::Opcoes o;
    o.fechar_apos = std::size_t{300} << 20;
    o.limite = std::chrono::minutes(10);
    o.ao_ler = [&](std::string_view bloco) { comparador(bloco); };
    teste::executar(programa, "99999999\n", o);
    EXPECT_GE(comparador.comparados(), o.fechar_apos);
    EXPECT_TRUE(comparador.iguais()) << "differs after byte " << comparador.comparados();
}

} // namespace
