// divisibilidade: asks for two integers and writes their greatest common
// divisor (MDC) and least common multiple (MMC), both signed as Euclid's
// algorithm on the signed operands with truncated remainders gives them.

#include <cctype>
#include <cstdio>
#include <cstring>

#ifndef VERSAO
#error "VERSAO must be the version string; the build sets it from CMakeLists.txt"
#endif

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

enum class Leitura { ok, invalida, fora_do_intervalo, erro_de_leitura };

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
        return std::ferror(stdin) != 0 ? Leitura::erro_de_leitura : Leitura::invalida;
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
    // A failed read can end a number early as well as before it starts.
    if (std::ferror(stdin) != 0) {
        return Leitura::erro_de_leitura;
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

int falha_de_escrita() {
    return falha("divisibilidade: erro de escrita na saida padrao\n");
}

// Writes a whole text and reports whether it reached standard output.
int escrever_tudo(const char *texto) {
    if (std::fputs(texto, stdout) == EOF || std::fflush(stdout) != 0) {
        return falha_de_escrita();
    }
    return 0;
}

int mostrar_ajuda() {
    return escrever_tudo(
        "Uso: divisibilidade [OPCAO]\n"
        "Le dois inteiros e escreve o maximo divisor comum (MDC) e o minimo\n"
        "multiplo comum (MMC) deles, com os sinais que o algoritmo de Euclides\n"
        "da sobre os numeros com sinal.\n"
        "\n"
        "Sem argumentos, escreve \"Digite dois numeros: \", le os dois numeros da\n"
        "entrada padrao e escreve as linhas \"MDC(a, b) = d\" e \"MMC(a, b) = m\".\n"
        "\n"
        "Opcoes:\n"
        "  --help     mostra esta ajuda e termina\n"
        "  --version  mostra a versao e termina\n"
        "\n"
        "Status de saida:\n"
        "  0  os resultados foram escritos\n"
        "  1  entrada invalida, numero fora do intervalo, erro de leitura ou de escrita\n"
        "  2  linha de comando invalida\n"
        "\n"
        "Manual completo: man divisibilidade\n");
}

int mostrar_versao() {
    return escrever_tudo("divisibilidade (divisibilidade-zn) " VERSAO "\n"
                         "Copyright (C) 2026 Os autores de divisibilidade-zn\n"
                         "Licenca MIT: voce pode usar, copiar, modificar e distribuir este\n"
                         "programa; ele vem sem garantia nenhuma.\n");
}

// What the command line asks for. Options are compared by hand, one
// argument at a time, so that a new one is one more comparison.
enum class Pedido { dialogo, ajuda, versao, uso_errado };

struct Comando {
    Pedido pedido = Pedido::dialogo;
    const char *argumento = nullptr; // the one that made it a usage error
};

bool igual(const char *a, const char *b) {
    return std::strcmp(a, b) == 0;
}

// The first argument that decides the run wins: --help and --version end
// the reading, and so does the first argument that is not understood.
Comando ler_comando(int argc, char **argv) {
    for (int k = 1; k < argc; ++k) {
        const char *arg = argv[k];
        if (igual(arg, "--help")) {
            return {Pedido::ajuda};
        }
        if (igual(arg, "--version")) {
            return {Pedido::versao};
        }
        return {Pedido::uso_errado, arg};
    }
    return {};
}

// The argument is echoed with every byte outside printable ASCII shown as
// '?', so that the message stays plain text whatever was typed.
int uso_errado(const char *argumento) {
    const bool opcao = argumento[0] == '-' && argumento[1] != '\0';
    std::fputs(opcao ? "divisibilidade: opcao desconhecida: "
                     : "divisibilidade: argumento inesperado: ",
               stderr);
    for (const char *c = argumento; *c != '\0'; ++c) {
        std::fputc(*c >= ' ' && *c <= '~' ? *c : '?', stderr);
    }
    std::fputs("\nTente 'divisibilidade --help' para mais informacoes.\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    const Comando comando = ler_comando(argc, argv);
    switch (comando.pedido) {
    case Pedido::ajuda:
        return mostrar_ajuda();
    case Pedido::versao:
        return mostrar_versao();
    case Pedido::uso_errado:
        return uso_errado(comando.argumento);
    case Pedido::dialogo:
        break;
    }

    // The prompt has no line break, so it is flushed to stand on the console
    // while the program waits for the numbers.
    if (escrever_tudo("Digite dois numeros: ") != 0) {
        return 1;
    }

    int a = 0;
    int b = 0;
    Leitura l = ler_inteiro(a);
    if (l == Leitura::ok) {
        l = ler_inteiro(b);
    }
    switch (l) {
    case Leitura::ok:
        break;
    case Leitura::invalida:
        return falha("divisibilidade: entrada invalida: digite dois numeros inteiros\n");
    case Leitura::fora_do_intervalo:
        return falha("divisibilidade: numero fora do intervalo de -2147483648 a 2147483647\n");
    case Leitura::erro_de_leitura:
        return falha("divisibilidade: erro de leitura na entrada padrao\n");
    }

    std::printf("MDC(%d, %d) = %d\n", a, b, mdc(a, b));
    std::printf("MMC(%d, %d) = %lld\n", a, b, mmc(a, b));
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return falha_de_escrita();
    }
    return 0;
}
