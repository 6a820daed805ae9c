#include "processo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string programa = DIVISIBILIDADE;
const std::string prompt = "Digite dois numeros: ";
const std::string erro_entrada = "divisibilidade: entrada invalida: digite dois numeros inteiros\n";
const std::string erro_intervalo =
    "divisibilidade: numero fora do intervalo de -2147483648 a 2147483647\n";
const std::string erro_escrita = "divisibilidade: erro de escrita na saida padrao\n";

struct Caso {
    const char *entrada;
    const char *mdc;
    const char *mmc;
};

void PrintTo(const Caso &c, std::ostream *os) {
    *os << '"' << c.entrada << '"';
}

class Resultados : public testing::TestWithParam<Caso> {};

TEST_P(Resultados, EscreveAsDuasLinhas) {
    const Caso &c = GetParam();
    const auto r = teste::executar(programa, c.entrada);
    EXPECT_EQ(r.saida, prompt + c.mdc + "\n" + c.mmc + "\n");
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
}

// Signed Euclid: the signs follow the operands and the number of steps.
INSTANTIATE_TEST_SUITE_P(
    Sinais, Resultados,
    testing::Values(
        Caso{"12 18", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
        Caso{"18 12", "MDC(18, 12) = 6", "MMC(18, 12) = 36"},
        Caso{"4 -6", "MDC(4, -6) = -2", "MMC(4, -6) = 12"},
        Caso{"-4 6", "MDC(-4, 6) = 2", "MMC(-4, 6) = -12"},
        Caso{"-4 -6", "MDC(-4, -6) = -2", "MMC(-4, -6) = -12"},
        Caso{"6 -4", "MDC(6, -4) = 2", "MMC(6, -4) = -12"},
        Caso{"-6 4", "MDC(-6, 4) = -2", "MMC(-6, 4) = 12"},
        Caso{"6 -9", "MDC(6, -9) = -3", "MMC(6, -9) = 18"},
        Caso{"9 -6", "MDC(9, -6) = 3", "MMC(9, -6) = -18"},
        Caso{"-8 -12", "MDC(-8, -12) = -4", "MMC(-8, -12) = -24"},
        Caso{"5 -5", "MDC(5, -5) = -5", "MMC(5, -5) = 5"},
        Caso{"-5 5", "MDC(-5, 5) = 5", "MMC(-5, 5) = -5"},
        Caso{"0 5", "MDC(0, 5) = 5", "MMC(0, 5) = 0"},
        Caso{"5 0", "MDC(5, 0) = 5", "MMC(5, 0) = 0"},
        Caso{"0 -5", "MDC(0, -5) = -5", "MMC(0, -5) = 0"},
        Caso{"-5 0", "MDC(-5, 0) = -5", "MMC(-5, 0) = 0"},
        Caso{"1 7", "MDC(1, 7) = 1", "MMC(1, 7) = 7"},
        Caso{"2147483647 1", "MDC(2147483647, 1) = 1", "MMC(2147483647, 1) = 2147483647"},
        Caso{"-2147483648 1", "MDC(-2147483648, 1) = 1", "MMC(-2147483648, 1) = -2147483648"},
        Caso{"1 -2147483648", "MDC(1, -2147483648) = 1", "MMC(1, -2147483648) = -2147483648"},
        Caso{"-2147483648 0", "MDC(-2147483648, 0) = -2147483648", "MMC(-2147483648, 0) = 0"}));

// Where 32-bit arithmetic would divide by zero, overflow or wrap.
INSTANTIATE_TEST_SUITE_P(
    Limites, Resultados,
    testing::Values(
        Caso{"0 0", "MDC(0, 0) = 0", "MMC(0, 0) = 0"},
        Caso{"-2147483648 -1", "MDC(-2147483648, -1) = -1", "MMC(-2147483648, -1) = -2147483648"},
        Caso{"-1 -2147483648", "MDC(-1, -2147483648) = -1", "MMC(-1, -2147483648) = -2147483648"},
        Caso{"100000 100000", "MDC(100000, 100000) = 100000", "MMC(100000, 100000) = 100000"},
        Caso{"65536 65537", "MDC(65536, 65537) = 1", "MMC(65536, 65537) = 4295032832"},
        Caso{"-2147483648 -3", "MDC(-2147483648, -3) = -1", "MMC(-2147483648, -3) = -6442450944"},
        Caso{"-2147483648 2", "MDC(-2147483648, 2) = 2", "MMC(-2147483648, 2) = -2147483648"},
        Caso{"-2147483648 -2147483648", "MDC(-2147483648, -2147483648) = -2147483648",
             "MMC(-2147483648, -2147483648) = -2147483648"},
        Caso{"2147483647 -2147483648", "MDC(2147483647, -2147483648) = -1",
             "MMC(2147483647, -2147483648) = 4611686016279904256"},
        Caso{"2147483647 2147483646", "MDC(2147483647, 2147483646) = 1",
             "MMC(2147483647, 2147483646) = 4611686011984936962"}));

// The numbers are read as scanf's "%d" reads them.
INSTANTIATE_TEST_SUITE_P(
    FormasDeEntrada, Resultados,
    testing::Values(Caso{"12\n18\n", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"12\t18", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"\n\n   \t12 18\n", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"12-18", "MDC(12, -18) = -6", "MMC(12, -18) = 36"},
                    Caso{"+012 -018", "MDC(12, -18) = -6", "MMC(12, -18) = 36"},
                    Caso{"12 18 99", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"12 18abc", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"12 18", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"-0 +0", "MDC(0, 0) = 0", "MMC(0, 0) = 0"},
                    Caso{"000000000000000000012 18", "MDC(12, 18) = 6", "MMC(12, 18) = 36"},
                    Caso{"2147483647 -2147483648", "MDC(2147483647, -2147483648) = -1",
                         "MMC(2147483647, -2147483648) = 4611686016279904256"}));

struct Falha {
    const char *entrada;
    const std::string *erro;
};

void PrintTo(const Falha &f, std::ostream *os) {
    *os << '"' << f.entrada << '"';
}

class Erros : public testing::TestWithParam<Falha> {};

TEST_P(Erros, SoOPromptNaSaidaEStatus1) {
    const auto r = teste::executar(programa, GetParam().entrada);
    EXPECT_EQ(r.saida, prompt);
    EXPECT_EQ(r.erro, *GetParam().erro);
    EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(EntradaInvalida, Erros,
                         testing::Values(Falha{"", &erro_entrada}, Falha{"\n  \n", &erro_entrada},
                                         Falha{"abc", &erro_entrada}, Falha{"12", &erro_entrada},
                                         Falha{"12 x", &erro_entrada},
                                         Falha{"- 5 6", &erro_entrada},
                                         Falha{"12 -", &erro_entrada},
                                         Falha{"+-3 4", &erro_entrada},
                                         Falha{"12,18", &erro_entrada}));

INSTANTIATE_TEST_SUITE_P(ForaDoIntervalo, Erros,
                         testing::Values(Falha{"2147483648 1", &erro_intervalo},
                                         Falha{"1 -2147483649", &erro_intervalo},
                                         Falha{"99999999999999999999 1", &erro_intervalo},
                                         Falha{"1 4294967296", &erro_intervalo},
                                         Falha{"-99999999999999999999999999 x", &erro_intervalo}));

// A full disk (/dev/full) and a closed standard output.
TEST(Escrita, DiscoCheioOuSaidaFechada) {
    for (const auto saida : {teste::Saida::cheia, teste::Saida::fechada}) {
        SCOPED_TRACE(saida == teste::Saida::cheia ? "/dev/full" : "closed stdout");
        teste::Opcoes o;
        o.saida = saida;
        const auto r = teste::executar(programa, "12 18\n", o);
        EXPECT_EQ(r.erro, erro_escrita);
        EXPECT_EQ(r.status, 1);
    }
}

// The prompt must stand on the console before anything is typed.
TEST(Dialogo, PromptAntesDaLeitura) {
    teste::Processo p(programa);
    EXPECT_EQ(p.ler_saida(prompt.size(), std::chrono::seconds(10)), prompt);
    p.escrever("12 18\n");
    const auto r = p.terminar();
    EXPECT_EQ(r.saida, prompt + "MDC(12, 18) = 6\nMMC(12, 18) = 36\n");
    EXPECT_EQ(r.status, 0);
}

// An independent model: the remainder sequence in 64 bits, where
// -2147483648 % -1 is an ordinary 0.
std::int64_t modelo_mdc(std::int64_t a, std::int64_t b) {
    return b == 0 ? a : modelo_mdc(b, a % b);
}

std::int64_t modelo_mmc(std::int64_t a, std::int64_t b) {
    const std::int64_t g = modelo_mdc(a, b);
    return g == 0 ? 0 : a * b / g;
}

TEST(Modelo, ParesAleatorios) {
    std::mt19937 gerador(20261222);
    const std::int32_t especiais[] = {0, 1, -1, 2, -2, 2147483647, -2147483647 - 1, 46341, -46341};
    auto sortear = [&]() -> std::int32_t {
        if (gerador() % 8 == 0) {
            return especiais[gerador() % (sizeof especiais / sizeof especiais[0])];
        }
        const auto bits = 1 + gerador() % 31;
        const std::int64_t m = static_cast<std::int64_t>(gerador() & ((1ULL << bits) - 1));
        return static_cast<std::int32_t>(gerador() % 2 == 0 ? m : -m);
    };
    for (int k = 0; k < 300; ++k) {
        const std::int64_t a = sortear();
        const std::int64_t b = sortear();
        const std::int64_t g = modelo_mdc(a, b);
        ASSERT_EQ(g < 0 ? -g : g, std::gcd(a, b)) << a << " " << b;
        const std::string esperado = prompt + "MDC(" + std::to_string(a) + ", " +
                                     std::to_string(b) + ") = " + std::to_string(g) + "\nMMC(" +
                                     std::to_string(a) + ", " + std::to_string(b) +
                                     ") = " + std::to_string(modelo_mmc(a, b)) + "\n";
        const auto r = teste::executar(programa, std::to_string(a) + " " + std::to_string(b));
        ASSERT_EQ(r.saida, esperado);
        ASSERT_EQ(r.status, 0);
    }
}

} // namespace

namespace {

teste::Resultado executar_com(std::vector<std::string> argumentos, const std::string &entrada = "",
                              teste::Opcoes o = {}) {
    o.argumentos = std::move(argumentos);
    return teste::executar(programa, entrada, o);
}

bool so_ascii(const std::string &texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}

// --help and --version answer at once, whatever follows them, and read
// nothing: the input holds numbers that would otherwise be answered.
TEST(LinhaDeComando, AjudaEVersao) {
    for (const auto &argumentos : std::vector<std::vector<std::string>>{
             {"--help"}, {"--help", "-x"}, {"--version"}, {"--version", "--help"}}) {
        SCOPED_TRACE(argumentos[0]);
        const auto r = executar_com(argumentos, "12 18\n");
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(so_ascii(r.saida)) << r.saida;
        EXPECT_EQ(r.saida.find("MDC(12"), std::string::npos);
        if (argumentos[0] == "--help") {
            EXPECT_EQ(r.saida.rfind("Uso: divisibilidade", 0), 0U) << r.saida;
            for (const char *parte : {"Digite dois numeros: ", "--help", "--version",
                                      "Status de saida", "  2  ", "man divisibilidade"}) {
                EXPECT_NE(r.saida.find(parte), std::string::npos) << parte;
            }
        } else {
            EXPECT_EQ(r.saida, "divisibilidade (divisibilidade-zn) " VERSAO "\n"
                               "Copyright (C) 2026 Os autores de divisibilidade-zn\n"
                               "Licenca MIT: voce pode usar, copiar, modificar e distribuir este\n"
                               "programa; ele vem sem garantia nenhuma.\n");
        }
    }
}

TEST(LinhaDeComando, AjudaEVersaoSemOndeEscrever) {
    for (const char *opcao : {"--help", "--version"}) {
        for (const auto saida : {teste::Saida::cheia, teste::Saida::fechada}) {
            SCOPED_TRACE(opcao);
            teste::Opcoes o;
            o.saida = saida;
            const auto r = executar_com({opcao}, "", o);
            EXPECT_EQ(r.erro, erro_escrita);
            EXPECT_EQ(r.status, 1);
        }
    }
}

struct Uso {
    std::vector<std::string> argumentos;
    const char *erro; // the first line of the message
};

void PrintTo(const Uso &u, std::ostream *os) {
    for (const auto &a : u.argumentos) {
        *os << '"' << a << "\" ";
    }
}

class UsoErrado : public testing::TestWithParam<Uso> {};

// Nothing on standard output, not even the prompt; nothing read; status 2.
TEST_P(UsoErrado, MensagemEStatus2) {
    const auto r = executar_com(GetParam().argumentos, "12 18\n");
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, std::string(GetParam().erro) +
                          "\nTente 'divisibilidade --help' para mais informacoes.\n");
    EXPECT_EQ(r.status, 2);
}

INSTANTIATE_TEST_SUITE_P(
    OpcoesDesconhecidas, UsoErrado,
    testing::Values(Uso{{"-x"}, "divisibilidade: opcao desconhecida: -x"},
                    Uso{{"--ajuda"}, "divisibilidade: opcao desconhecida: --ajuda"},
                    Uso{{"--help=1"}, "divisibilidade: opcao desconhecida: --help=1"},
                    Uso{{"-h"}, "divisibilidade: opcao desconhecida: -h"},
                    Uso{{"-x", "--help"}, "divisibilidade: opcao desconhecida: -x"},
                    Uso{{"12"}, "divisibilidade: argumento inesperado: 12"},
                    Uso{{"--\x1b[31m\xc3\xa9"}, "divisibilidade: opcao desconhecida: --?[31m??"}));

// A failed read is not the user's fault: it is named as such. A directory
// as standard input fails at the first read.
TEST(Leitura, ErroDeLeitura) {
    teste::Opcoes o;
    o.arquivo_de_entrada = "/";
    const auto r = teste::executar(programa, "", o);
    EXPECT_EQ(r.saida, prompt);
    EXPECT_EQ(r.erro, "divisibilidade: erro de leitura na entrada padrao\n");
    EXPECT_EQ(r.status, 1);
}

} // namespace
