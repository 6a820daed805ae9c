#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using teste::executar_com;
// A reference, so binding it reads nothing from the object; the prompt is read only inside test
// bodies, after static initialisation is over.
const teste::Programa &programa = teste::divisibilidade;
// The final newline is part of the comparison, as the tests match the error output whole.
const std::string erro_entrada = "divisibilidade: entrada invalida: digite dois numeros inteiros\n";

// mdc and mmc are whole output lines without their newlines. They repeat the operands, so a case
// also checks how the input was parsed: "12-18" must come back as "MDC(12, -18)".
struct Caso {
    const char *entrada;
    const char *mdc;
    const char *mmc;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failing case would be shown as the raw bytes of three pointers.
void PrintTo(const Caso &c, std::ostream *os) {
    *os << '"' << c.entrada << '"';
}

// Holds no state; it exists to tie the test body below to its tables. A new table instantiated on
// it gets the same three checks.
class Resultados : public testing::TestWithParam<Caso> {};

// The first result line is expected right after the prompt, with nothing between them, since typed
// input is not part of the captured output. The error output must be empty too, so a warning
// beside correct results still fails.
TEST_P(Resultados, EscreveAsDuasLinhas) {
    const Caso &c = GetParam();
    const auto r = teste::executar(programa, c.entrada);
    EXPECT_EQ(r.saida, programa.prompt + c.mdc + "\n" + c.mmc + "\n");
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
                    Caso{"-0 +0", "MDC(0, 0) = 0", "MMC(0, 0) = 0"},
                    Caso{"000000000000000000012 18", "MDC(12, 18) = 6", "MMC(12, 18) = 36"}));

// The prompt must stand on the console before anything is typed.
TEST(Dialogo, PromptAntesDaLeitura) {
    teste::Processo p(programa);
    // Asks for exactly the prompt's length, so the read can finish while the program is waiting
    // for input. A prompt held in a buffer would not arrive, since nothing has been typed yet, and
    // the comparison would fail.
    EXPECT_EQ(p.ler_saida(programa.prompt.size(), std::chrono::seconds(10)), programa.prompt);
    p.escrever("12 18\n");
    const auto r = p.terminar();
    // The final result holds the output from its start, so the prompt already read above is
    // expected again here.
    EXPECT_EQ(r.saida, programa.prompt + "MDC(12, 18) = 6\nMMC(12, 18) = 36\n");
    EXPECT_EQ(r.status, 0);
}

// Each line is answered as it is typed, with the input still open, as at a
// terminal: the program waits for no more bytes than the read gave.
TEST(Dialogo, RespondeComAEntradaAberta) {
    teste::Opcoes o;
    o.entrada_aberta = true;
    teste::Processo p(programa, o);
    p.escrever("12 18\n");
    // Built before reading because its length tells ler_saida when to stop; with the input open
    // there is no end of output to wait for.
    const std::string resposta = programa.prompt + "MDC(12, 18) = 6\nMMC(12, 18) = 36\n";
    EXPECT_EQ(p.ler_saida(resposta.size(), std::chrono::seconds(10)), resposta);
}

// From a regular file, what follows the second number is left in the file:
// the next reader of the same descriptor starts just after the number, even
// when the program read further ahead, in blocks, or started past the
// file's beginning.
TEST(Leitura, ArquivoFicaLogoAposONumero) {
    // The lines from 1 to 1000 come to 3893 bytes (9 * 2 + 90 * 3 + 900 * 4 + 5), enough for a
    // program that reads in blocks to take in text well past the second number.
    std::string numeros;
    for (int k = 1; k <= 1000; ++k) {
        numeros += std::to_string(k) + "\n";
    }
    // Longer than a 4096-byte block, so a program reading in blocks of that size or less has to
    // refill between the start of the blanks and the number after them.
    const std::string brancos(5000, ' ');
    // conteudo is the whole file, and resto is what must still be unread after the run. With
    // depois_da_primeira_linha the program starts at the second line, so a position counted from
    // the start of the file instead of from where reading began would give a wrong resto. The last
    // case fails with status 1 and must leave the "x" that stopped the conversion unread.
    struct {
        std::string conteudo;
        bool depois_da_primeira_linha;
        std::string resto;
        int status;
    } const casos[] = {
        {"12 18 resto\n" + numeros, false, " resto\n" + numeros, 0},
        {brancos + "\n12\n" + brancos + "18\nfim\n", false, "\nfim\n", 0},
        {"primeira\n12 18 x\n" + numeros, true, " x\n" + numeros, 0},
        {"primeira\n" + brancos + "7 -3\n" + numeros, true, "\n" + numeros, 0},
        {"12 18", false, "", 0},
        {"12 x resto\n" + numeros, false, "x resto\n" + numeros, 1},
    };
    for (const auto &c : casos) {
        // Cut to 40 characters because the contents run to thousands of bytes.
        SCOPED_TRACE(c.conteudo.substr(0, 40));
        const auto r = teste::resto_do_arquivo(programa, c.conteudo, c.depois_da_primeira_linha);
        EXPECT_EQ(r.resto, c.resto);
        EXPECT_EQ(r.status, c.status);
    }
}

// An independent model: the remainder sequence in 64 bits, where
// -2147483648 % -1 is an ordinary 0.
std::int64_t modelo_mdc(std::int64_t a, std::int64_t b) {
    // In C++ the remainder takes the sign of the dividend, so the result may be negative. For 4
    // and -6 the pairs are (4, -6), (-6, 4), (4, -2), (-2, 0), giving -2. The remainder shrinks in
    // magnitude at each call, so the recursion ends; with b = 0 at the start the answer is a
    // itself, sign included.
    return b == 0 ? a : modelo_mdc(b, a % b);
}

std::int64_t modelo_mmc(std::int64_t a, std::int64_t b) {
    const std::int64_t g = modelo_mdc(a, b);
    // g is 0 only for the pair 0 0, where the division would be undefined. The product is at most
    // 2^62 in magnitude, so it fits in 64 bits, and g divides it exactly. The sign of g carries
    // over: 4 * -6 / -2 = 12, but -8 * -12 / -4 = -24.
    return g == 0 ? 0 : a * b / g;
}

// Integers of every size, from 1 to 31 bits, either sign, and one in eight
// a limit.
std::int32_t sortear(std::mt19937 &gerador) {
    // The lowest value is written as a subtraction because 2147483648 does not fit in an int.
    // 46341 squared is 2147488281, just over the largest 32-bit value, so a product of two such
    // operands no longer fits in 32 bits.
    const std::int32_t especiais[] = {0, 1, -1, 2, -2, 2147483647, -2147483647 - 1, 46341, -46341};
    if (gerador() % 8 == 0) {
        return especiais[gerador() % (sizeof especiais / sizeof especiais[0])];
    }
    // The width is drawn before the value, so small numbers come up as often as large ones; a
    // plain 32-bit draw would almost always have close to ten digits. With bits = 3 the mask is 7
    // and m goes from 0 to 7.
    const auto bits = 1 + gerador() % 31;
    const std::int64_t m = static_cast<std::int64_t>(gerador() & ((1ULL << bits) - 1));
    // m is at most 2^31 - 1, so both m and -m fit and the cast changes nothing. The value
    // -2147483648 can come only from the table above.
    return static_cast<std::int32_t>(gerador() % 2 == 0 ? m : -m);
}

TEST(Modelo, ParesAleatorios) {
    // The standard fixes the sequence std::mt19937 gives for a seed, so a failing pair comes back
    // on the next run and on other platforms. Adding a draw anywhere in the loop changes all the
    // pairs after it.
    std::mt19937 gerador(20261222);
    for (int k = 0; k < 300; ++k) {
        const std::int64_t a = sortear(gerador);
        const std::int64_t b = sortear(gerador);
        const std::int64_t g = modelo_mdc(a, b);
        // Checks the model before the program is compared with it. std::gcd returns a magnitude,
        // so the sign of g is dropped here; the sign is compared only through the program's text
        // below.
        ASSERT_EQ(g < 0 ? -g : g, std::gcd(a, b)) << a << " " << b;
        const std::string esperado = programa.prompt + "MDC(" + std::to_string(a) + ", " +
                                     std::to_string(b) + ") = " + std::to_string(g) + "\nMMC(" +
                                     std::to_string(a) + ", " + std::to_string(b) +
                                     ") = " + std::to_string(modelo_mmc(a, b)) + "\n";
        // No newline follows the second number, so the end of the input is what ends it.
        const auto r = teste::executar(programa, std::to_string(a) + " " + std::to_string(b));
        ASSERT_EQ(r.saida, esperado);
        ASSERT_EQ(r.status, 0);
    }
}

// saida is the complete standard output, newlines included. There is no prompt in it, because
// operands given as arguments skip the dialogue.
struct ComOperandos {
    std::vector<std::string> argumentos;
    const char *saida;
};

// Each argument is quoted on its own, so a failure shows where one ends and the next begins.
void PrintTo(const ComOperandos &c, std::ostream *os) {
    for (const auto &a : c.argumentos) {
        *os << '"' << a << "\" ";
    }
}

// The example of --passos, from operands and from the dialogue.
const char *const passos_252_198 = "252 = 1 * 198 + 54\n"
                                   "198 = 3 * 54 + 36\n"
                                   "54 = 1 * 36 + 18\n"
                                   "36 = 2 * 18 + 0\n"
                                   "MDC(252, 198) = 18\n"
                                   "MMC(252, 198) = 2772\n"
                                   "Bezout: 18 = 4 * 252 + (-5) * 198\n";

// Shared by the tables of plain values, division steps, blank sheets and the Euclidean convention,
// which all need the same checks.
class Operandos : public testing::TestWithParam<ComOperandos> {};

// No prompt, and standard input, a pipe that never ends, is not read.
TEST_P(Operandos, SemPromptESemLer) {
    teste::Opcoes o;
    o.entrada_aberta = true;
    // Bounds the damage if the program does read: the pipe never ends, so it would wait forever.
    // The test then fails on esgotado instead of hanging.
    o.limite = std::chrono::seconds(20);
    const auto r = executar_com(programa, GetParam().argumentos, "", o);
    EXPECT_FALSE(r.esgotado);
    EXPECT_EQ(r.saida, GetParam().saida);
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
}

// Negative operands are accepted with or without "--" before them, so "-8" must not be taken for
// an option. "+012" is decimal 12, not octal.
INSTANTIATE_TEST_SUITE_P(
    Valores, Operandos,
    testing::Values(ComOperandos{{"12", "18"}, "MDC(12, 18) = 6\nMMC(12, 18) = 36\n"},
                    ComOperandos{{"-8", "-12"}, "MDC(-8, -12) = -4\nMMC(-8, -12) = -24\n"},
                    ComOperandos{{"--", "-8", "-12"}, "MDC(-8, -12) = -4\nMMC(-8, -12) = -24\n"},
                    ComOperandos{{"4", "-6"}, "MDC(4, -6) = -2\nMMC(4, -6) = 12\n"},
                    ComOperandos{{"+012", "-018"}, "MDC(12, -18) = -6\nMMC(12, -18) = 36\n"},
                    ComOperandos{{"-0", "0"}, "MDC(0, 0) = 0\nMMC(0, 0) = 0\n"},
                    ComOperandos{{"-2147483648", "-1"},
                                 "MDC(-2147483648, -1) = -1\nMMC(-2147483648, -1) = -2147483648\n"},
                    ComOperandos{{"2147483647", "-2147483648"},
                                 "MDC(2147483647, -2147483648) = -1\n"
                                 "MMC(2147483647, -2147483648) = 4611686016279904256\n"}));

// The option may stand before, between or after the operands, and repeating it changes nothing.
// When b is 0 there is no division and so no step line, only the results and "1 * a + 0 * 0". A
// first operand smaller in magnitude gives quotient 0, a step that merely swaps the pair. The
// quotient of -2147483648 by -1 is 2147483648, which needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Passos, Operandos,
    testing::Values(
        ComOperandos{{"--passos", "252", "198"}, passos_252_198},
        ComOperandos{{"252", "198", "--passos"}, passos_252_198},
        ComOperandos{{"-8", "-p", "-12", "-p"},
                     "-8 = 0 * (-12) + (-8)\n"
                     "-12 = 1 * (-8) + (-4)\n"
                     "-8 = 2 * (-4) + 0\n"
                     "MDC(-8, -12) = -4\n"
                     "MMC(-8, -12) = -24\n"
                     "Bezout: -4 = (-1) * (-8) + 1 * (-12)\n"},
        ComOperandos{{"-p", "5", "0"}, "MDC(5, 0) = 5\nMMC(5, 0) = 0\nBezout: 5 = 1 * 5 + 0 * 0\n"},
        ComOperandos{{"-p", "0", "0"}, "MDC(0, 0) = 0\nMMC(0, 0) = 0\nBezout: 0 = 1 * 0 + 0 * 0\n"},
        ComOperandos{{"-p", "0", "-5"},
                     "0 = 0 * (-5) + 0\n"
                     "MDC(0, -5) = -5\nMMC(0, -5) = 0\n"
                     "Bezout: -5 = 0 * 0 + 1 * (-5)\n"},
        ComOperandos{{"-p", "-2147483648", "-1"},
                     "-2147483648 = 2147483648 * (-1) + 0\n"
                     "MDC(-2147483648, -1) = -1\n"
                     "MMC(-2147483648, -1) = -2147483648\n"
                     "Bezout: -1 = 0 * (-2147483648) + 1 * (-1)\n"},
        ComOperandos{{"-p", "-1", "-2147483648"},
                     "-1 = 0 * (-2147483648) + (-1)\n"
                     "-2147483648 = 2147483648 * (-1) + 0\n"
                     "MDC(-1, -2147483648) = -1\n"
                     "MMC(-1, -2147483648) = -2147483648\n"
                     "Bezout: -1 = 1 * (-1) + 0 * (-2147483648)\n"},
        ComOperandos{{"-p", "-2147483648", "2147483647"},
                     "-2147483648 = (-1) * 2147483647 + (-1)\n"
                     "2147483647 = (-2147483647) * (-1) + 0\n"
                     "MDC(-2147483648, 2147483647) = -1\n"
                     "MMC(-2147483648, 2147483647) = 4611686016279904256\n"
                     "Bezout: -1 = 1 * (-2147483648) + 1 * 2147483647\n"}));

// The steps from the dialogue: after the prompt, the same lines.
TEST(Euclides, PassosNoDialogo) {
    const auto r = executar_com(programa, {"-p"}, "252 198\n");
    EXPECT_EQ(r.saida, programa.prompt + passos_252_198);
    EXPECT_EQ(r.status, 0);
    // The prompt is already out when the bad second number is met, so it still appears; the output
    // must hold nothing after it, and the message goes to the error output.
    const auto e = executar_com(programa, {"--passos"}, "12 x\n");
    EXPECT_EQ(e.saida, programa.prompt);
    EXPECT_EQ(e.erro, erro_entrada);
    EXPECT_EQ(e.status, 1);
}

// An independent model of --passos: the division steps by the recursive
// definition, and Bezout's coefficients by back-substitution, in 64 bits.
struct Euclides {
    // Lines from the first division to the last, each ending in a newline; empty when b is 0. The
    // other fields satisfy d = x * a + y * b for the operands of the call that returned them, and
    // d may be negative.
    std::string passos;
    std::int64_t d;
    std::int64_t x;
    std::int64_t y;
};

// Puts a negative number in parentheses, as the output does after "=", "*" or "+": -5 becomes
// "(-5)". The number that opens a step line is written without them.
std::string termo(std::int64_t v) {
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

// Recurses to b = 0, where a = 1 * a + 0 * b, and rebuilds the coefficients on the way back. For
// -8 and -12 the quotients are 0, 1 and 2; (x, y) starts at (1, 0) for (-4, 0) and becomes (0, 1),
// (1, -1) and (-1, 1), so -4 = (-1) * (-8) + 1 * (-12).
Euclides modelo_euclides(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        return {"", a, 1, 0};
    }
    const std::int64_t q = a / b;
    const std::int64_t r = a % b;
    Euclides e = modelo_euclides(b, r);
    // d = x * b + y * r and r = a - q * b, so d = y * a + (x - q * y) * b.
    const std::int64_t x = e.y;
    // Both new coefficients need the old e.x and e.y, so they are kept in locals until both have
    // been computed.
    const std::int64_t y = e.x - q * e.y;
    // The deeper steps are already in e.passos when a call returns, so its own line goes in front
    // to keep the order of the divisions.
    e.passos = std::to_string(a) + " = " + termo(q) + " * " + termo(b) + " + " + termo(r) + "\n" +
               e.passos;
    e.x = x;
    e.y = y;
    return e;
}

TEST(Euclides, BezoutEmParesAleatorios) {
    std::mt19937 gerador(20261223);
    for (int k = 0; k < 300; ++k) {
        const std::int64_t a = sortear(gerador);
        const std::int64_t b = sortear(gerador);
        const Euclides e = modelo_euclides(a, b);
        // Bezout's identity checks the coefficients without using the program; the next line
        // checks d, sign included, against the shorter model.
        ASSERT_EQ(e.x * a + e.y * b, e.d) << a << " " << b;
        ASSERT_EQ(e.d, modelo_mdc(a, b));
        const std::string esperado =
            e.passos + "MDC(" + std::to_string(a) + ", " + std::to_string(b) +
            ") = " + std::to_string(e.d) + "\nMMC(" + std::to_string(a) + ", " + std::to_string(b) +
            ") = " + std::to_string(modelo_mmc(a, b)) + "\nBezout: " + std::to_string(e.d) + " = " +
            termo(e.x) + " * " + termo(a) + " + " + termo(e.y) + " * " + termo(b) + "\n";
        // The operands follow the option without "--", so random negative numbers also test that
        // they are not read as options.
        const auto r = executar_com(programa, {"--passos", std::to_string(a), std::to_string(b)});
        ASSERT_EQ(r.saida, esperado);
        ASSERT_EQ(r.status, 0);
    }
}

// A blank sheet, --em-branco: the operands given and every result left
// blank, the division lines as many as the key has, the first with its a
// and b; nothing after the "=" of the MDC and MMC lines.
INSTANTIATE_TEST_SUITE_P(
    EmBranco, Operandos,
    testing::Values(
        ComOperandos{{"-b", "12", "18"}, "MDC(12, 18) = \nMMC(12, 18) = \n"},
        ComOperandos{{"--em-branco", "--", "-8", "-12"}, "MDC(-8, -12) = \nMMC(-8, -12) = \n"},
        ComOperandos{{"-bp", "252", "198"},
                     "252 = ____ * 198 + ____\n"
                     "____ = ____ * ____ + ____\n"
                     "____ = ____ * ____ + ____\n"
                     "____ = ____ * ____ + ____\n"
                     "MDC(252, 198) = \n"
                     "MMC(252, 198) = \n"
                     "Bezout: ____ = ____ * 252 + ____ * 198\n"},
        ComOperandos{{"-p", "-8", "-b", "-12"},
                     "-8 = ____ * (-12) + ____\n"
                     "____ = ____ * ____ + ____\n"
                     "____ = ____ * ____ + ____\n"
                     "MDC(-8, -12) = \n"
                     "MMC(-8, -12) = \n"
                     "Bezout: ____ = ____ * (-8) + ____ * (-12)\n"},
        ComOperandos{{"-bp", "5", "0"},
                     "MDC(5, 0) = \nMMC(5, 0) = \nBezout: ____ = ____ * 5 + ____ * 0\n"},
        ComOperandos{{"-bp", "--", "-2147483648", "-1"},
                     "-2147483648 = ____ * (-1) + ____\n"
                     "MDC(-2147483648, -1) = \n"
                     "MMC(-2147483648, -1) = \n"
                     "Bezout: ____ = ____ * (-2147483648) + ____ * (-1)\n"}));

// The blank sheet from the dialogue: after the prompt, the same lines.
TEST(EmBranco, NoDialogo) {
    const auto r = executar_com(programa, {"-b"}, "12 18\n");
    EXPECT_EQ(r.saida, programa.prompt + "MDC(12, 18) = \nMMC(12, 18) = \n");
    EXPECT_EQ(r.status, 0);
    // For 0 and -5 the key has one division, 0 = 0 * (-5) + 0, so the sheet has a single step
    // line. The operands keep their parentheses where the key would have them.
    const auto p = executar_com(programa, {"--passos", "--em-branco"}, "0 -5\n");
    EXPECT_EQ(p.saida, programa.prompt + "0 = ____ * (-5) + ____\nMDC(0, -5) = \nMMC(0, -5) = \n"
                                         "Bezout: ____ = ____ * 0 + ____ * (-5)\n");
    EXPECT_EQ(p.status, 0);
}

// Against the model of --passos: one line for each division step of the
// key, and the operands where the key has them.
TEST(EmBranco, ComoAChaveEmParesAleatorios) {
    std::mt19937 gerador(20261225);
    for (int k = 0; k < 100; ++k) {
        const std::int64_t a = sortear(gerador);
        const std::int64_t b = sortear(gerador);
        const Euclides e = modelo_euclides(a, b);
        std::string esperado;
        // Only the newlines matter here: each one stands for a division in the key. esperado is
        // empty just for the first, which shows a and b. For 12 and 18 there are three divisions,
        // so "12 = ____ * 18 + ____" is followed by two fully blank lines. With b = 0 the loop
        // adds nothing.
        for (const char c : e.passos) {
            if (c == '\n') {
                esperado += esperado.empty()
                                ? std::to_string(a) + " = ____ * " + termo(b) + " + ____\n"
                                : "____ = ____ * ____ + ____\n";
            }
        }
        // Negative operands get no parentheses of their own inside the pair, unlike in the Bezout
        // line. The space after "=" stays although nothing follows it.
        const std::string operandos = "(" + std::to_string(a) + ", " + std::to_string(b) + ") = \n";
        esperado += "MDC" + operandos;
        esperado += "MMC" + operandos;
        esperado += "Bezout: ____ = ____ * " + termo(a) + " + ____ * " + termo(b) + "\n";
        const auto r =
            executar_com(programa, {"-b", "--passos", "--", std::to_string(a), std::to_string(b)});
        ASSERT_EQ(r.saida, esperado);
        ASSERT_EQ(r.status, 0);
    }
}

// Every form's blank sheet is laid out as its key: as many lines, each the
// same but where the sheet leaves a number blank, and there the same text
// around the numbers. A line of the sheet that is not the key's shows a
// blank of its form: a blank text, an empty cell, or nothing after a line's
// "=". The pairs give negative numbers in every column, the widest numbers
// and a table of 45 rows, which LaTeX splits into pieces.
struct FormaDaFolha {
    const char *nome;
    std::vector<std::string> lacunas; // what stands for a number
    std::vector<std::string> vazias;  // a line where a number was left out
};

// The line's text without its numbers (digits, minus signs, HTML's among
// them, the math and the parentheses around them) and without the blanks
// in `lacunas`.
std::string sem_numeros(std::string linha, std::vector<std::string> lacunas) {
    // A blank is as wide as its answer: a rule of any width, or any run of
    // underscores.
    linha = std::regex_replace(linha, std::regex(R"(\\rule\{[^}]*\}\{0\.4pt\}|_{4,})"), "____");
    lacunas.emplace_back("&minus;");
    lacunas.emplace_back("____");
    for (const std::string &tirar : lacunas) {
        for (std::size_t k = linha.find(tirar); k != std::string::npos; k = linha.find(tirar, k)) {
            linha.erase(k, tirar.size());
        }
    }
    std::string resto;
    for (const char c : linha) {
        if (std::string("0123456789-$()").find(c) == std::string::npos) {
            resto += c;
        }
    }
    return resto;
}

std::vector<std::string> linhas_de(const std::string &saida) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t fim = saida.find('\n'); fim != std::string::npos;
         inicio = fim + 1, fim = saida.find('\n', inicio)) {
        linhas.push_back(saida.substr(inicio, fim + 1 - inicio));
    }
    if (inicio < saida.size()) {
        linhas.push_back(saida.substr(inicio));
    }
    return linhas;
}

TEST(EmBranco, CadaFormaComOLeiauteDaChave) {
    const FormaDaFolha formas[] = {
        {"texto", {"____"}, {"= \n"}},
        {"latex", {"\\rule{"}, {"&  &", "&  \\\\"}},
        {"markdown", {"____"}, {"|  |"}},
        {"csv", {"____"}, {",,", ",\r\n"}},
        {"html", {"____"}, {"<td height=\"30\"></td>"}},
    };
    const std::vector<std::vector<std::string>> pares = {{"252", "198"},
                                                         {"-252", "198"},
                                                         {"-2147483648", "-1"},
                                                         {"2147483647", "-2147483648"},
                                                         {"1836311903", "1134903170"},
                                                         {"0", "0"},
                                                         {"5", "0"}};
    const std::vector<std::vector<std::string>> opcoes = {{}, {"-p"}, {"-e"}, {"-e", "-p"}};
    for (const FormaDaFolha &f : formas) {
        for (const auto &par : pares) {
            for (const auto &o : opcoes) {
                std::vector<std::string> chave = {"-f", f.nome};
                chave.insert(chave.end(), o.begin(), o.end());
                chave.push_back("--");
                chave.insert(chave.end(), par.begin(), par.end());
                std::vector<std::string> folha = chave;
                folha.insert(folha.begin(), "-b");
                const auto k = executar_com(programa, chave);
                const auto s = executar_com(programa, folha);
                ASSERT_EQ(k.status, 0);
                ASSERT_EQ(s.status, 0);
                const std::vector<std::string> lk = linhas_de(k.saida);
                const std::vector<std::string> ls = linhas_de(s.saida);
                SCOPED_TRACE(std::string(f.nome) + " " + testing::PrintToString(folha));
                ASSERT_EQ(ls.size(), lk.size());
                for (std::size_t i = 0; i < lk.size(); ++i) {
                    if (ls[i] == lk[i]) {
                        continue;
                    }
                    std::vector<std::string> sinais = f.lacunas;
                    sinais.insert(sinais.end(), f.vazias.begin(), f.vazias.end());
                    EXPECT_TRUE(std::any_of(
                        sinais.begin(), sinais.end(),
                        [&](const std::string &x) { return ls[i].find(x) != std::string::npos; }))
                        << "line " << i << " differs with no blank: " << ls[i];
                    EXPECT_EQ(sem_numeros(ls[i], f.lacunas), sem_numeros(lk[i], f.lacunas))
                        << "line " << i;
                }
            }
        }
    }
}

// ---- The usual convention: --euclidiana ----

// Each form of the option, with a table of cases where the two conventions
// part: the Euclidean division's steps, the non-negative MDC and MMC, and
// Bezout's identity for that MDC; the limits where a 32-bit remainder, the
// MDC's magnitude (2^31) or the MMC (up to 2^62) would overflow.
INSTANTIATE_TEST_SUITE_P(
    Euclidiana, Operandos,
    testing::Values(ComOperandos{{"-e", "4", "-6"}, "MDC(4, -6) = 2\nMMC(4, -6) = 12\n"},
                    ComOperandos{{"--euclidiana", "--", "-8", "-12"},
                                 "MDC(-8, -12) = 4\nMMC(-8, -12) = 24\n"},
                    ComOperandos{{"-e", "--", "-4", "6"}, "MDC(-4, 6) = 2\nMMC(-4, 6) = 12\n"},
                    ComOperandos{{"-e", "5", "-5"}, "MDC(5, -5) = 5\nMMC(5, -5) = 5\n"},
                    ComOperandos{{"-e", "0", "-5"}, "MDC(0, -5) = 5\nMMC(0, -5) = 0\n"},
                    ComOperandos{{"-e", "0", "0"}, "MDC(0, 0) = 0\nMMC(0, 0) = 0\n"},
                    ComOperandos{{"-e", "--", "-2147483648", "-1"},
                                 "MDC(-2147483648, -1) = 1\nMMC(-2147483648, -1) = 2147483648\n"},
                    ComOperandos{{"-e", "--", "-2147483648", "-2147483648"},
                                 "MDC(-2147483648, -2147483648) = 2147483648\n"
                                 "MMC(-2147483648, -2147483648) = 2147483648\n"},
                    ComOperandos{{"-e", "--", "-2147483648", "0"},
                                 "MDC(-2147483648, 0) = 2147483648\nMMC(-2147483648, 0) = 0\n"},
                    ComOperandos{{"-e", "2147483647", "-2147483648"},
                                 "MDC(2147483647, -2147483648) = 1\n"
                                 "MMC(2147483647, -2147483648) = 4611686016279904256\n"},
                    ComOperandos{{"-e", "--", "-2147483648", "-2147483647"},
                                 "MDC(-2147483648, -2147483647) = 1\n"
                                 "MMC(-2147483648, -2147483647) = 4611686016279904256\n"},
                    ComOperandos{{"-pe", "4", "-6"},
                                 "4 = 0 * (-6) + 4\n"
                                 "-6 = (-2) * 4 + 2\n"
                                 "4 = 2 * 2 + 0\n"
                                 "MDC(4, -6) = 2\n"
                                 "MMC(4, -6) = 12\n"
                                 "Bezout: 2 = 2 * 4 + 1 * (-6)\n"},
                    ComOperandos{{"--euc", "--passos", "--", "-252", "198"},
                                 "-252 = (-2) * 198 + 144\n"
                                 "198 = 1 * 144 + 54\n"
                                 "144 = 2 * 54 + 36\n"
                                 "54 = 1 * 36 + 18\n"
                                 "36 = 2 * 18 + 0\n"
                                 "MDC(-252, 198) = 18\n"
                                 "MMC(-252, 198) = 2772\n"
                                 "Bezout: 18 = (-4) * (-252) + (-5) * 198\n"},
                    ComOperandos{{"-ep", "--", "-2147483648", "-1"},
                                 "-2147483648 = 2147483648 * (-1) + 0\n"
                                 "MDC(-2147483648, -1) = 1\n"
                                 "MMC(-2147483648, -1) = 2147483648\n"
                                 "Bezout: 1 = 0 * (-2147483648) + (-1) * (-1)\n"},
                    ComOperandos{{"-ep", "--", "-2147483648", "1"},
                                 "-2147483648 = (-2147483648) * 1 + 0\n"
                                 "MDC(-2147483648, 1) = 1\n"
                                 "MMC(-2147483648, 1) = 2147483648\n"
                                 "Bezout: 1 = 0 * (-2147483648) + 1 * 1\n"},
                    ComOperandos{{"-ep", "--", "-2147483648", "2147483647"},
                                 "-2147483648 = (-2) * 2147483647 + 2147483646\n"
                                 "2147483647 = 1 * 2147483646 + 1\n"
                                 "2147483646 = 2147483646 * 1 + 0\n"
                                 "MDC(-2147483648, 2147483647) = 1\n"
                                 "MMC(-2147483648, 2147483647) = 4611686016279904256\n"
                                 "Bezout: 1 = (-1) * (-2147483648) + (-1) * 2147483647\n"},
                    ComOperandos{{"-ep", "--", "-2147483648", "-2147483648"},
                                 "-2147483648 = 1 * (-2147483648) + 0\n"
                                 "MDC(-2147483648, -2147483648) = 2147483648\n"
                                 "MMC(-2147483648, -2147483648) = 2147483648\n"
                                 "Bezout: 2147483648 = 0 * (-2147483648) + (-1) * (-2147483648)\n"},
                    ComOperandos{{"-ep", "--", "-2147483648", "0"},
                                 "MDC(-2147483648, 0) = 2147483648\n"
                                 "MMC(-2147483648, 0) = 0\n"
                                 "Bezout: 2147483648 = (-1) * (-2147483648) + 0 * 0\n"},
                    ComOperandos{{"-ep", "0", "0"},
                                 "MDC(0, 0) = 0\nMMC(0, 0) = 0\nBezout: 0 = 1 * 0 + 0 * 0\n"},
                    ComOperandos{{"-ep", "--", "-6", "-3"},
                                 "-6 = 2 * (-3) + 0\n"
                                 "MDC(-6, -3) = 3\n"
                                 "MMC(-6, -3) = 6\n"
                                 "Bezout: 3 = 0 * (-6) + (-1) * (-3)\n"},
                    ComOperandos{{"-bep", "--", "-252", "198"},
                                 "-252 = ____ * 198 + ____\n"
                                 "____ = ____ * ____ + ____\n"
                                 "____ = ____ * ____ + ____\n"
                                 "____ = ____ * ____ + ____\n"
                                 "____ = ____ * ____ + ____\n"
                                 "MDC(-252, 198) = \n"
                                 "MMC(-252, 198) = \n"
                                 "Bezout: ____ = ____ * (-252) + ____ * 198\n"},
                    ComOperandos{{"-eb", "4", "-6"}, "MDC(4, -6) = \nMMC(4, -6) = \n"}));

// The option from the dialogue, and in every spelling: abbreviated, in a
// cluster before or after -p, repeated; "--e" is also --em-branco's start.
TEST(Euclidiana, NoDialogoEEmCadaForma) {
    const auto r = executar_com(programa, {"-e"}, "4 -6\n");
    EXPECT_EQ(r.saida, programa.prompt + "MDC(4, -6) = 2\nMMC(4, -6) = 12\n");
    EXPECT_EQ(r.status, 0);
    // The long spelling serves as the reference for the others. Its status is asserted first,
    // because matching the output of a failed run would prove nothing.
    const auto ref = executar_com(programa, {"--euclidiana", "--passos", "--", "-252", "198"});
    ASSERT_EQ(ref.status, 0);
    // The type is spelled out because nested braces alone do not tell the loop what its elements
    // are. The last form puts a doubled -e between the operands and -p after them, with no "--" to
    // protect -252.
    for (const std::vector<std::string> &forma :
         std::vector<std::vector<std::string>>{{"--eu", "-p", "--", "-252", "198"},
                                               {"--euc", "--pa", "--", "-252", "198"},
                                               {"-pe", "--", "-252", "198"},
                                               {"-ep", "--", "-252", "198"},
                                               {"-e", "-p", "-e", "--", "-252", "198"},
                                               {"-252", "-ee", "198", "-p"}}) {
        SCOPED_TRACE(forma[0]);
        const auto f = executar_com(programa, forma);
        EXPECT_EQ(f.saida, ref.saida);
        EXPECT_EQ(f.erro, "");
        EXPECT_EQ(f.status, 0);
    }
    // In "-ex" the message names -x, as the e before it is valid. A lone operand is an error as
    // well: the missing number is not asked for at the prompt.
    for (const teste::Uso &uso :
         {teste::Uso{{"--e", "4", "6"}, "divisibilidade: opcao ambigua: --e"},
          teste::Uso{{"--euclidiana=sim", "4", "6"},
                     "divisibilidade: a opcao --euclidiana nao aceita valor"},
          teste::Uso{{"--eucx", "4", "6"}, "divisibilidade: opcao desconhecida: --eucx"},
          teste::Uso{{"-ex", "4", "6"}, "divisibilidade: opcao desconhecida: -x"},
          teste::Uso{{"-e", "4"}, "divisibilidade: falta o segundo numero depois de 4"}}) {
        teste::verificar_uso_errado(programa, uso, "12 18\n");
    }
}

// An independent model of the Euclidean run: each remainder by floor
// division on |b| in 64 bits, checked as it is made; Bezout's coefficients
// by back-substitution, their signs turned with a negative last a.
struct Passo {
    // One division, a = q * b + r. The numbers are kept instead of the printed line, so that the
    // test can check the range of r and the equality before turning them into text.
    std::int64_t a;
    std::int64_t b;
    std::int64_t q;
    std::int64_t r;
};

// As returned by modelo_euclidiana, d may still be negative; euclidiana makes it non-negative. In
// both, d = x * a + y * b, and passos runs from the first division to the last.
struct Euclidiana {
    std::vector<Passo> passos;
    std::int64_t d;
    std::int64_t x;
    std::int64_t y;
};

// For 4 and -6 the steps are 4 = 0 * (-6) + 4, -6 = (-2) * 4 + 2 and 4 = 2 * 2 + 0. From (1, 0) at
// the end, (x, y) goes back through (0, 1) and (1, 2) to (2, 1), and 2 * 4 + 1 * (-6) = 2.
Euclidiana modelo_euclidiana(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        return {{}, a, 1, 0};
    }
    const std::int64_t m = b < 0 ? -b : b;
    // a % m may be negative but is above -m, so adding m makes it positive and the second % takes
    // off any excess. For -252 and 198: -54, then 144, then 144; for 252 and 198: 54, then 252,
    // then 54.
    const std::int64_t r = (a % m + m) % m;
    // a - r is a multiple of b, so this division is exact and its truncation never rounds. For
    // -252 and 198 it is -396 / 198 = -2.
    const std::int64_t q = (a - r) / b;
    Euclidiana e = modelo_euclidiana(b, r);
    const std::int64_t x = e.y;
    // Reads e.x before the next line replaces it; the old e.y has already been saved in x.
    e.y = e.x - q * e.y;
    e.x = x;
    e.passos.insert(e.passos.begin(), {a, b, q, r});
    return e;
}

Euclidiana euclidiana(std::int64_t a, std::int64_t b) {
    Euclidiana e = modelo_euclidiana(a, b);
    // From the second division on, the divisor is a remainder and so not negative. d can be
    // negative only when b is 0 at the start or a negative b divides a exactly. For -6 and -3 the
    // model gives d = -3 with (0, 1), turned here into 3 with (0, -1). Negating all three keeps
    // the identity, and the steps stay as they are.
    if (e.d < 0) {
        e = {e.passos, -e.d, -e.x, -e.y};
    }
    return e;
}

// Fibonacci's neighbours, the longest runs, in every order and sign, with
// the pairs that take 45 Euclidean steps and the limits.
std::vector<std::array<std::int64_t, 2>> pares_extremos() {
    // 1568397607 is 1134903170 + 433494437, a sum of two Fibonacci numbers two places apart, the
    // form that the step bound further down uses for operands of opposite signs.
    std::vector<std::array<std::int64_t, 2>> pares = {
        {-433494437, -1568397607}, {1134903170, -1568397607}, {-701408733, 1836311903},
        {-2147483648, -1},         {-1, -2147483648},         {-2147483648, -2147483648},
        {-2147483648, 0},          {0, -2147483648},          {0, 0},
        {-2147483648, 2147483647}, {2147483647, -2147483648}, {-2147483648, -2147483647},
        {2147483647, 2147483646},  {-2147483648, 3},          {46341, -46340}};
    std::int64_t f0 = 1;
    std::int64_t f1 = 2;
    // Each pair of neighbours is added eight times: four sign combinations in both orders. The
    // last pair is 1134903170 and 1836311903; the next value, 2971215073, ends the loop and needs
    // the 64 bits.
    while (f1 <= 2147483647) {
        for (const std::int64_t s : {1, -1}) {
            for (const std::int64_t t : {1, -1}) {
                pares.push_back({s * f0, t * f1});
                pares.push_back({t * f1, s * f0});
            }
        }
        f1 += f0;
        // f1 already holds the sum, so taking the old f0 away gives the old f1: from (2, 3) to (3,
        // 5).
        f0 = f1 - f0;
    }
    return pares;
}

// The program's --euclidiana --passos against the model, over random pairs
// of every size and sign and the extremes: every step 0 <= r < |b| and
// a = q * b + r, exactly; MDC = gcd(|a|, |b|), MMC = lcm(|a|, |b|) and
// d = x * a + y * b.
TEST(Euclidiana, ComoOModelo) {
    std::mt19937 gerador(20261226);
    std::vector<std::array<std::int64_t, 2>> pares = pares_extremos();
    for (int k = 0; k < 300; ++k) {
        // A braced list is evaluated from left to right, so the first draw is always a and the
        // second b. As arguments of a function call the two draws could happen in either order.
        pares.push_back({sortear(gerador), sortear(gerador)});
    }
    int mais_longa = 0;
    for (const auto &[a, b] : pares) {
        const Euclidiana e = euclidiana(a, b);
        std::string esperado;
        for (const Passo &p : e.passos) {
            // These assertions test the model, not the program: a failure here means that the
            // expected text itself would be wrong.
            ASSERT_TRUE(p.r >= 0 && p.r < (p.b < 0 ? -p.b : p.b)) << a << " " << b;
            ASSERT_EQ(p.q * p.b + p.r, p.a) << a << " " << b;
            esperado += std::to_string(p.a) + " = " + termo(p.q) + " * " + termo(p.b) + " + " +
                        termo(p.r) + "\n";
        }
        // std::lcm returns a non-negative value, and 0 if either operand is 0. The largest here,
        // for -2147483648 and 2147483647, is 4611686016279904256, within 64 bits.
        const std::int64_t mmc = std::lcm(a, b);
        ASSERT_EQ(e.d, std::gcd(a, b)) << a << " " << b;
        ASSERT_EQ(e.x * a + e.y * b, e.d) << a << " " << b;
        mais_longa = std::max(mais_longa, static_cast<int>(e.passos.size()));
        const std::string par = "(" + std::to_string(a) + ", " + std::to_string(b) + ") = ";
        esperado += "MDC" + par + std::to_string(e.d) + "\n";
        esperado += "MMC" + par + std::to_string(mmc) + "\n";
        esperado += "Bezout: " + std::to_string(e.d) + " = " + termo(e.x) + " * " + termo(a) +
                    " + " + termo(e.y) + " * " + termo(b) + "\n";
        const auto r =
            executar_com(programa, {"-e", "--passos", "--", std::to_string(a), std::to_string(b)});
        ASSERT_EQ(r.saida, esperado);
        ASSERT_EQ(r.status, 0);
    }
    // An equality, not a limit: the list must contain at least one pair that takes all 45 steps,
    // and none that takes more.
    EXPECT_EQ(mais_longa, 45);
}

// The bound on the steps: for operands from -2^m to 2^m - 1 the longest
// Euclidean run, found by trying every pair, is the larger of 1 + k for the
// largest F(k+2) <= 2^m - 1 (a b >= 0, then Fibonacci's neighbours) and
// 2 + k for the largest F(k+2) + F(k) <= 2^m (a b < 0, then two steps to
// reach them); for 32-bit operands both give 45.
int passos_euclidianos(std::int64_t a, std::int64_t b) {
    // Counts the same divisions as modelo_euclidiana without storing them, which keeps the
    // exhaustive search below cheap. For 4 and -6 the pairs are (-6, 4), (4, 2) and (2, 0), so the
    // count is 3; with b = 0 it is 0.
    int k = 0;
    for (; b != 0; ++k) {
        const std::int64_t m = b < 0 ? -b : b;
        // The new remainder is computed from the old a and b before std::exchange stores it in b;
        // the old b is then returned and becomes a.
        a = std::exchange(b, (a % m + m) % m);
    }
    return k;
}

// maior is 2^m, the magnitude of the lowest operand. For maior = 4 the first rule gives 3 (F(4) =
// 3, k = 2) and the second 4 (F(4) + F(2) = 4, k = 2). The result is 4, reached by 3 and -4 with
// remainders 3, 2, 1, 0.
int cota(std::int64_t maior) {
    std::int64_t f[64] = {0, 1};
    for (int k = 2; k < 64; ++k) {
        f[k] = f[k - 1] + f[k - 2];
    }
    int cota = 0;
    // The table stops at F(63), which fits easily in 64 bits, and the condition keeps k + 2 inside
    // it. Both sums grow with k, so the last k that fits gives the largest value of each rule.
    for (int k = 1; k + 2 < 64; ++k) {
        if (f[k + 2] <= maior - 1) {
            cota = std::max(cota, 1 + k);
        }
        if (f[k + 2] + f[k] <= maior) {
            cota = std::max(cota, 2 + k);
        }
    }
    return cota;
}

TEST(Euclidiana, CotaDosPassos) {
    for (int m = 2; m <= 10; ++m) {
        const std::int64_t n = std::int64_t{1} << m;
        int mais_longa = 0;
        // Covers exactly the range of an (m + 1)-bit signed integer, lowest value included. The
        // cost grows fourfold with each m: at m = 10 there are 2048 * 2048 = 4194304 pairs, so
        // raising the limit soon makes the test slow.
        for (std::int64_t a = -n; a < n; ++a) {
            for (std::int64_t b = -n; b < n; ++b) {
                mais_longa = std::max(mais_longa, passos_euclidianos(a, b));
            }
        }
        EXPECT_EQ(mais_longa, cota(n)) << "operands from " << -n << " to " << n - 1;
    }
    // All 32-bit pairs are too many to try, so here the formula confirmed on the small ranges is
    // applied to 2^31. F(46) = 1836311903 fits the first rule with k = 44, and F(45) + F(43) =
    // 1568397607 the second with k = 43; both give 45.
    EXPECT_EQ(cota(std::int64_t{1} << 31), 45);
    for (const auto &[a, b] : pares_extremos()) {
        EXPECT_LE(passos_euclidianos(a, b), 45) << a << " " << b;
    }
    // Pairs that reach the bound, run through the program itself: one with both operands positive,
    // one with both negative and one with opposite signs.
    for (const auto &[a, b] : std::vector<std::array<std::int64_t, 2>>{
             {1134903170, 1836311903}, {-433494437, -1568397607}, {-701408733, 1836311903}}) {
        const auto r = executar_com(programa, {"-ep", "--", std::to_string(a), std::to_string(b)});
        // Each line ends in a newline, so the count is the 45 steps plus the MDC, MMC and Bezout
        // lines, 48 in all.
        EXPECT_EQ(std::count(r.saida.begin(), r.saida.end(), '\n'), 45 + 3) << a << " " << b;
    }
}

// Several exercises at once: any number of pairs as operands, or one a line
// with --lote, each answered as a run with that pair alone answers it, in
// every form and format.
namespace varios {

const std::vector<std::vector<std::string>> formas = {{},
                                                      {"-p"},
                                                      {"-e", "-p"},
                                                      {"-b"},
                                                      {"-p", "-b"},
                                                      {"-f", "latex", "-p"},
                                                      {"-f", "csv", "-b"},
                                                      {"-f", "html"},
                                                      {"-f", "markdown", "-p", "-e"}};

std::vector<std::string> juntos(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a run of each pair alone writes, one after another.
std::string um_a_um(const std::vector<std::string> &forma,
                    const std::vector<std::pair<int, int>> &pares) {
    std::string saida;
    for (const auto &[a, b] : pares) {
        const auto r =
            executar_com(programa, juntos(forma, {"--", std::to_string(a), std::to_string(b)}));
        EXPECT_EQ(r.status, 0);
        saida += r.saida;
    }
    return saida;
}

std::vector<std::pair<int, int>> pares_sorteados(std::uint32_t semente, int quantos) {
    std::mt19937 g(semente);
    std::uniform_int_distribution<int> pequeno(-300, 300);
    std::uniform_int_distribution<int> qualquer(std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max());
    std::vector<std::pair<int, int>> pares;
    pares.reserve(static_cast<std::size_t>(quantos) + 2);
    for (int k = 0; k < quantos; ++k) {
        pares.emplace_back(k % 3 == 0 ? qualquer(g) : pequeno(g),
                           k % 4 == 0 ? qualquer(g) : pequeno(g));
    }
    pares.emplace_back(std::numeric_limits<int>::min(), -1);
    pares.emplace_back(0, 0);
    return pares;
}

TEST(Varios, ParesNaLinhaDeComandoComoUmAUm) {
    const auto pares = pares_sorteados(7, 12);
    for (const auto &forma : formas) {
        SCOPED_TRACE(testing::PrintToString(forma));
        std::vector<std::string> argumentos = juntos(forma, {"--"});
        for (const auto &[a, b] : pares) {
            argumentos.push_back(std::to_string(a));
            argumentos.push_back(std::to_string(b));
        }
        const auto r = executar_com(programa, argumentos, "99 99\n");
        EXPECT_EQ(r.erro, "");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.saida, um_a_um(forma, pares));
    }
}

// Bad lines in the middle: each named by its number on standard error,
// the pairs around it answered all the same, status 1. Blanks around the
// numbers, a CR before the line's end and empty lines are no fault; the
// last line may lack its line break.
TEST(Varios, LoteComLinhasErradasNoMeio) {
    const auto pares = pares_sorteados(11, 40);
    std::string entrada;
    std::string erros;
    std::vector<std::pair<int, int>> respondidos;
    int linha = 0;
    const char *const erradas[] = {"1 2 3", "x 5", "5", "99999999999 1", "- 4", "4 6x", "12,18"};
    for (std::size_t k = 0; k < pares.size(); ++k) {
        if (k % 5 == 2) {
            const char *e = erradas[(k / 5) % std::size(erradas)];
            entrada += std::string(e) + "\n";
            ++linha;
            erros += "divisibilidade: linha " + std::to_string(linha) + ": " +
                     (std::string(e) == "99999999999 1"
                          ? "numero fora do intervalo de -2147483648 a 2147483647\n"
                          : "entrada invalida: digite dois numeros inteiros\n");
        }
        if (k % 7 == 3) {
            entrada += " \t\n";
            ++linha;
        }
        const auto &[a, b] = pares[k];
        entrada += (k % 2 ? " " : "") + std::to_string(a) + (k % 3 ? "\t " : " ") +
                   std::to_string(b) + (k % 4 == 1 ? "\r\n" : "\n");
        ++linha;
        respondidos.push_back(pares[k]);
    }
    entrada.pop_back();
    for (const auto &forma : formas) {
        SCOPED_TRACE(testing::PrintToString(forma));
        const auto r = executar_com(programa, juntos(forma, {"--lote"}), entrada);
        EXPECT_EQ(r.erro, erros);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.saida, um_a_um(forma, respondidos));
    }
    const auto r = executar_com(programa, {"-l"}, "12 18\n\n252 198\n");
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, um_a_um({}, {{12, 18}, {252, 198}}));
}

// Each pair is answered as soon as its line is read, while standard input
// stays open: a program at the other end of both pipes reads each answer
// before it writes the next pair.
TEST(Varios, LoteRespondeCadaParAssimQueOLe) {
    teste::Opcoes o;
    o.argumentos = {"--lote", "-p"};
    teste::Processo p(programa, o);
    std::string esperado;
    for (const auto &[a, b] : std::vector<std::pair<int, int>>{{12, 18}, {252, 198}, {5, 0}}) {
        p.escrever(std::to_string(a) + " " + std::to_string(b) + "\n");
        esperado += um_a_um({"-p"}, {{a, b}});
        EXPECT_EQ(p.ler_saida(esperado.size(), std::chrono::seconds(20)), esperado);
    }
    const auto r = p.terminar();
    EXPECT_EQ(r.saida, esperado);
    EXPECT_EQ(r.status, 0);
}

// --lote reads its pairs from standard input alone.
TEST(Varios, LoteSemOperandos) {
    teste::verificar_uso_errado(
        programa,
        {{"-l", "1", "2"},
         "divisibilidade: a opcao --lote le os pares da entrada, sem operandos: 1"},
        "3 4\n");
}

} // namespace varios

} // namespace
