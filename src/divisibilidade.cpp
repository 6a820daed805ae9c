// divisibilidade: asks for two integers and writes their greatest common
// divisor (MDC) and least common multiple (MMC), both signed as Euclid's
// algorithm on the signed operands with truncated remainders gives them.

#include <cctype>
#include <cstdio>

// Euclid's algorithm on signed operands. The remainder by -1 is always 0;
// it is taken as such because -2147483648 % -1 overflows.
int mdc(int a, int b) {
    while (b != 0) {
        const int r = b == -1 ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

// The product is formed in 64 bits, so the result is exact even where it
// does not fit in 32 bits. mdc is 0 only when both operands are 0, and the
// least common multiple of 0 and 0 is 0.
long long mmc(int a, int b) {
    const int d = mdc(a, b);
    if (d == 0) {
        return 0;
    }
    return static_cast<long long>(a) * b / d;
}

namespace {

enum class Leitura { ok, invalida, fora_do_intervalo };

// Reads one integer as scanf's "%d" does (white space skipped, optional sign,
// digits up to the first character that cannot continue the number, which is
// left unread), but reports a number outside the int range instead of
// leaving it undefined.
Leitura ler_inteiro(int &x) {
    int c = std::getchar();
    while (c != EOF && std::isspace(c) != 0) {
        c = std::getchar();
    }
    bool negativo = false;
    if (c == '+' || c == '-') {
        negativo = c == '-';
        c = std::getchar();
    }
    if (c < '0' || c > '9') {
        if (c != EOF) {
            std::ungetc(c, stdin);
        }
        return Leitura::invalida;
    }
    long long v = 0;
    bool fora = false;
    for (; c >= '0' && c <= '9'; c = std::getchar()) {
        if (!fora) {
            v = v * 10 + (c - '0');
            fora = v > 2147483648LL;
        }
    }
    if (c != EOF) {
        std::ungetc(c, stdin);
    }
    if (fora || (!negativo && v == 2147483648LL)) {
        return Leitura::fora_do_intervalo;
    }
    x = static_cast<int>(negativo ? -v : v);
    return Leitura::ok;
}

int falha(const char *mensagem) {
    std::fputs(mensagem, stderr);
    return 1;
}

} // namespace

int main() {
    const char *const erro_de_escrita = "divisibilidade: erro de escrita na saida padrao\n";

    // The prompt has no line break, so it is flushed to stand on the console
    // while the program waits for the numbers.
    if (std::fputs("Digite dois numeros: ", stdout) == EOF || std::fflush(stdout) != 0) {
        return falha(erro_de_escrita);
    }

    int a = 0;
    int b = 0;
    Leitura l = ler_inteiro(a);
    if (l == Leitura::ok) {
        l = ler_inteiro(b);
    }
    if (l == Leitura::invalida) {
        return falha("divisibilidade: entrada invalida: digite dois numeros inteiros\n");
    }
    if (l == Leitura::fora_do_intervalo) {
        return falha("divisibilidade: numero fora do intervalo de -2147483648 a 2147483647\n");
    }

    std::printf("MDC(%d, %d) = %d\n", a, b, mdc(a, b));
    std::printf("MMC(%d, %d) = %lld\n", a, b, mmc(a, b));
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return falha(erro_de_escrita);
    }
    return 0;
}
