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

// The first 300 MB for n = 10^8, where j reaches eight digits.
TEST(Longo, OitoDigitos) {
    const std::size_t bytes = std::size_t{300} << 20;
    const std::string esperado = teste::modelo_zn_inicio(100000000, bytes);
    std::size_t comparado = 0;
    bool igual = true;
    teste::Opcoes o;
    o.fechar_apos = bytes;
    o.limite = std::chrono::minutes(10);
    o.ao_ler = [&](std::string_view bloco) {
        const std::size_t k = std::min(bloco.size(), bytes - std::min(bytes, comparado));
        igual = igual && bloco.substr(0, k) == std::string_view(esperado).substr(comparado, k);
        comparado += k;
    };
    teste::executar(programa, "100000000\n", o);
    EXPECT_EQ(comparado, bytes);
    EXPECT_TRUE(igual);
}

} // namespace
