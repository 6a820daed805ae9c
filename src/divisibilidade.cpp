// divisibilidade: given two integers, on standard input after a prompt or
// as operands, writes their greatest common divisor (MDC) and least common
// multiple (MMC), both signed as Euclid's algorithm on the signed operands
// with truncated remainders gives them; with --passos, each division step
// before them and Bezout's identity after them; with --formato latex,
// markdown or csv, the same as a table for a document.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

// The build sets the version; a program compiled on its own says that it
// does not know it.
#ifndef VERSAO
#define VERSAO "versao desconhecida"
#endif

namespace {

// Euclid's algorithm on signed operands: while b is not 0, a = q * b + r
// with q truncated toward zero, and (a, b) becomes (b, r). Each step is
// handed to passo(a, b, q, r); the result is the last a. The quotient is
// formed in 64 bits, since -2147483648 / -1 is 2147483648, and the
// remainder by -1, always 0, is taken as such because -2147483648 % -1
// overflows.
template <typename Passo> int euclides(int a, int b, Passo passo) {
    while (b != 0) {
        const long long q = static_cast<long long>(a) / b;
        const int r = b == -1 ? 0 : a % b;
        passo(a, b, q, r);
        a = b;
        b = r;
    }
    return a;
}

int mdc(int a, int b) {
    return euclides(a, b, [](int, int, long long, int) {});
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

// Bezout's identity d = x * a + y * b, with the coefficients that the
// extended algorithm carries along the same remainder sequence as mdc.
struct Bezout {
    int d;
    long long x;
    long long y;
};

// Every coefficient stays below 2^32 in magnitude, so no product here
// overflows.
Bezout bezout(int a, int b) {
    long long x0 = 1;
    long long y0 = 0;
    long long x1 = 0;
    long long y1 = 1;
    const int d = euclides(a, b, [&](int, int, long long q, int) {
        const long long x2 = x0 - q * x1;
        const long long y2 = y0 - q * y1;
        x0 = x1;
        y0 = y1;
        x1 = x2;
        y1 = y2;
    });
    return {d, x0, y0};
}

// A number that does not start its line: a negative one in parentheses.
void escrever_termo(long long v) {
    std::printf(v < 0 ? "(%lld)" : "%lld", v);
}

// One line "a = q * b + r" for each division step of mdc.
void escrever_passos(int a, int b) {
    euclides(a, b, [](int x, int y, long long q, int r) {
        std::printf("%d = ", x);
        escrever_termo(q);
        std::fputs(" * ", stdout);
        escrever_termo(y);
        std::fputs(" + ", stdout);
        escrever_termo(r);
        std::fputs("\n", stdout);
    });
}

void escrever_bezout(int a, int b) {
    const Bezout e = bezout(a, b);
    std::printf("Bezout: %d = ", e.d);
    escrever_termo(e.x);
    std::fputs(" * ", stdout);
    escrever_termo(a);
    std::fputs(" + ", stdout);
    escrever_termo(e.y);
    std::fputs(" * ", stdout);
    escrever_termo(b);
    std::fputs("\n", stdout);
}

// ---- Other formats: --formato ----

// Tables for documents: --formato latex, markdown or csv. Without --passos
// one row a | b | MDC | MMC; with it the extended Euclid table, one row per
// division a = q * b + r with x and y such that r = x * a0 + y * b0, then
// the MDC, MMC and Bezout lines as the text form gives them.
enum class Formato { texto, latex, markdown, csv };

// CSV's records end in CR LF. Where the C library writes standard output
// in text mode, as on Windows, it already writes each "\n" as "\r\n".
#ifdef _WIN32
constexpr const char *fim_de_registro = "\n";
#else
constexpr const char *fim_de_registro = "\r\n";
#endif

// The values of --formato, in the order that --help lists them.
bool ler_formato(const char *valor, Formato &f) {
    constexpr const char *nomes[] = {"texto", "latex", "markdown", "csv"};
    constexpr Formato formatos[] = {Formato::texto, Formato::latex, Formato::markdown,
                                    Formato::csv};
    for (std::size_t k = 0; k < std::size(nomes); ++k) {
        if (std::strcmp(valor, nomes[k]) == 0) {
            f = formatos[k];
            return true;
        }
    }
    return false;
}

// What a format writes around the cells of a row and around a line of text.
struct Estilo {
    const char *inicio; // before a row's first cell
    const char *entre;  // between two cells
    const char *fim;    // after the last cell, the line break included
    const char *quebra; // the line break, and an empty line
    // A line of text: before and after it (its line break aside), and its
    // mathematics.
    const char *antes;
    const char *depois;
    const char *matematica;
    const char *vezes;
};

Estilo estilo(Formato f) {
    switch (f) {
    case Formato::latex:
        return {"", " & ", " \\\\\n", "\n", "", "", "$", " \\cdot "};
    case Formato::markdown:
        return {"| ", " | ", " |\n", "\n", "", "", "", " * "};
    case Formato::csv:
    case Formato::texto:
        break;
    }
    // The lines hold commas: CSV fields in quotes.
    return {"", ",", fim_de_registro, fim_de_registro, "\"", "\"", "", " * "};
}

// A cell's number; in LaTeX a negative one in math mode, so that its minus
// is a minus sign.
void escrever_celula(Formato f, long long v) {
    std::printf(f == Formato::latex && v < 0 ? "$%lld$" : "%lld", v);
}

// The label row and the rule under it. In LaTeX the one-letter labels are
// variables, set in math mode, and `colunas` is the tabular's column
// layout, such as "rr|rr".
void abrir_tabela(Formato f, const char *const *rotulos, int k, const char *colunas) {
    const Estilo e = estilo(f);
    if (f == Formato::latex) {
        std::printf("\\begin{tabular}{%s}\n", colunas);
    }
    std::fputs(e.inicio, stdout);
    for (int c = 0; c < k; ++c) {
        std::fputs(c == 0 ? "" : e.entre, stdout);
        std::printf(f == Formato::latex && rotulos[c][1] == '\0' ? "$%s$" : "%s", rotulos[c]);
    }
    std::fputs(e.fim, stdout);
    if (f == Formato::latex) {
        std::fputs("\\hline\n", stdout);
    } else if (f == Formato::markdown) {
        std::fputs("|", stdout);
        for (int c = 0; c < k; ++c) {
            std::fputs("--:|", stdout);
        }
        std::fputs("\n", stdout);
    }
}

void escrever_fileira(Formato f, const long long *v, int k) {
    const Estilo e = estilo(f);
    std::fputs(e.inicio, stdout);
    for (int c = 0; c < k; ++c) {
        std::fputs(c == 0 ? "" : e.entre, stdout);
        escrever_celula(f, v[c]);
    }
    std::fputs(e.fim, stdout);
}

void fechar_tabela(Formato f) {
    if (f == Formato::latex) {
        std::fputs("\\end{tabular}\n", stdout);
    }
}

// The extended Euclid table: the coefficients of each remainder, carried
// as in bezout. With b = 0 there is no division, and the table is its label
// row alone, so that every run with --passos has the same shape.
void escrever_passos_formatados(int a, int b, Formato f) {
    constexpr const char *rotulos[] = {"a", "b", "q", "r", "x", "y"};
    long long x0 = 1;
    long long y0 = 0;
    long long x1 = 0;
    long long y1 = 1;
    abrir_tabela(f, rotulos, 6, "rrrr|rr");
    euclides(a, b, [&](int u, int v, long long q, int r) {
        const long long x2 = x0 - q * x1;
        const long long y2 = y0 - q * y1;
        const long long fileira[] = {u, v, q, r, x2, y2};
        escrever_fileira(f, fileira, 6);
        x0 = x1;
        y0 = y1;
        x1 = x2;
        y1 = y2;
    });
    fechar_tabela(f);
    std::fputs(estilo(f).quebra, stdout);
}

// The MDC, MMC and Bezout lines, signed as the text form writes them; in
// LaTeX their numbers in math mode, and paragraphs apart in LaTeX and
// Markdown.
void escrever_linhas_formatadas(int a, int b, Formato f) {
    const Estilo e = estilo(f);
    const char *const entre = f == Formato::csv ? "" : "\n";
    std::printf("%sMDC%s(%d, %d) = %d%s%s%s%s", e.antes, e.matematica, a, b, mdc(a, b),
                e.matematica, e.depois, e.quebra, entre);
    std::printf("%sMMC%s(%d, %d) = %lld%s%s%s%s", e.antes, e.matematica, a, b, mmc(a, b),
                e.matematica, e.depois, e.quebra, entre);
    const Bezout z = bezout(a, b);
    std::printf("%sBezout: %s%d = ", e.antes, e.matematica, z.d);
    escrever_termo(z.x);
    std::fputs(e.vezes, stdout);
    escrever_termo(a);
    std::fputs(" + ", stdout);
    escrever_termo(z.y);
    std::fputs(e.vezes, stdout);
    escrever_termo(b);
    std::printf("%s%s%s", e.matematica, e.depois, e.quebra);
}

void escrever_formatado(int a, int b, bool passos, Formato f) {
    if (passos) {
        escrever_passos_formatados(a, b, f);
        escrever_linhas_formatadas(a, b, f);
        return;
    }
    constexpr const char *rotulos[] = {"a", "b", "MDC", "MMC"};
    abrir_tabela(f, rotulos, 4, "rr|rr");
    const long long fileira[] = {a, b, mdc(a, b), mmc(a, b)};
    escrever_fileira(f, fileira, 4);
    fechar_tabela(f);
}

// ---- The program: command line, messages, main ----

// The command line and the messages are written the same way in both
// programs, but for the parts marked [own]: a test compares the two copies.

// [own: the name, what the dialogue reads, the operands and the options]
constexpr const char *programa = "divisibilidade";
constexpr const char *o_que_digitar = "digite dois numeros inteiros";
constexpr int operandos_max = 2;
enum class Chave { passos, formato, ajuda, versao };
// [end own]

enum class Leitura { ok, invalida, fora_do_intervalo, erro_de_leitura };

// An optional sign and decimal digits, from the character c on, each next
// character given by proximo(); c is left at the first character that does
// not continue the number. A number outside the int range is reported
// instead of being left undefined; its digits are read to the end all the
// same.
template <typename Proximo> Leitura ler_numero(int &c, Proximo proximo, int &x) {
    bool negativo = false;
    if (c == '+' || c == '-') {
        negativo = c == '-';
        c = proximo();
    }
    if (c < '0' || c > '9') {
        return Leitura::invalida;
    }
    long long v = 0;
    bool fora = false;
    for (; c >= '0' && c <= '9'; c = proximo()) {
        if (!fora) {
            v = v * 10 + (c - '0');
            fora = v > 2147483648LL;
        }
    }
    if (fora || (!negativo && v == 2147483648LL)) {
        return Leitura::fora_do_intervalo;
    }
    x = static_cast<int>(negativo ? -v : v);
    return Leitura::ok;
}

// Reads one integer as scanf's "%d" does: white space skipped, then the
// number, and the character that ends it left unread.
Leitura ler_inteiro(int &x) {
    int c = std::getchar();
    while (c != EOF && std::isspace(c) != 0) {
        c = std::getchar();
    }
    const Leitura l = ler_numero(
        c, [] { return std::getchar(); }, x);
    if (c != EOF) {
        std::ungetc(c, stdin);
    }
    // A failed read can end a number early as well as before it starts.
    if (std::ferror(stdin) != 0) {
        return Leitura::erro_de_leitura;
    }
    return l;
}

// An operand is a whole integer: nothing before the number or after it.
Leitura converter_operando(const char *operando, int &x) {
    const char *p = operando;
    int c = static_cast<unsigned char>(*p);
    const Leitura l = ler_numero(
        c, [&p] { return static_cast<unsigned char>(*++p); }, x);
    return c != '\0' ? Leitura::invalida : l;
}

// A message on standard error, after the program's name; status 1.
int falha(const char *mensagem, const char *resto = "") {
    std::fputs(programa, stderr);
    std::fputs(": ", stderr);
    std::fputs(mensagem, stderr);
    std::fputs(resto, stderr);
    std::fputs("\n", stderr);
    return 1;
}

int falha_de_escrita() {
    return falha("erro de escrita na saida padrao");
}

// Writes a whole text to standard output: status 0, or 1 when it did not
// get there.
int mostrar(const char *cadeia) {
    if (std::fputs(cadeia, stdout) == EOF || std::fflush(stdout) != 0) {
        return falha_de_escrita();
    }
    return 0;
}

int mostrar_versao() {
    if (std::fputs(programa, stdout) == EOF) {
        return falha_de_escrita();
    }
    return mostrar(" (divisibilidade-zn) " VERSAO "\n"
                   "Copyright (C) 2026 Os autores de divisibilidade-zn\n"
                   "Licenca MIT: voce pode usar, copiar, modificar e distribuir este\n"
                   "programa; ele vem sem garantia nenhuma.\n");
}

// What the command line asks for.
enum class Pedido { dialogo, operandos, ajuda, versao, uso_errado };

// A usage error's message: a text, the argument it names (its first
// `tamanho` bytes), and a text after it; no text before it when there is no
// error.
constexpr std::size_t ate_o_fim = static_cast<std::size_t>(-1);

struct ErroDeUso {
    const char *antes = nullptr;
    const char *argumento = "";
    const char *depois = "";
    std::size_t tamanho = ate_o_fim;
};

// An option: its long name, after "--"; its short one, after "-", or '\0';
// and whether it takes a value (--nome=V, --nome V, -lV or -l V).
struct Opcao {
    const char *nome;
    char letra;
    bool com_valor;
    Chave chave;
};

// [own: the help, what the command line asks for, the options]
int mostrar_ajuda() {
    return mostrar(
        "Uso: divisibilidade [OPCAO]... [A B]\n"
        "Escreve o maximo divisor comum (MDC) e o minimo multiplo comum (MMC) de\n"
        "dois inteiros, com os sinais que resultam do algoritmo de Euclides\n"
        "aplicado aos numeros com sinal.\n"
        "\n"
        "Sem A e B, escreve \"Digite dois numeros: \", le os dois numeros da\n"
        "entrada padrao e escreve as linhas \"MDC(a, b) = d\" e \"MMC(a, b) = m\".\n"
        "Com A e B na linha de comando, escreve as mesmas linhas sem perguntar\n"
        "nada e sem ler a entrada. Um numero negativo conta como operando, nao\n"
        "como opcao; -- termina as opcoes.\n"
        "\n"
        "Opcoes:\n"
        "  -p, --passos   mostra cada divisao do algoritmo; no fim, a identidade de\n"
        "                 Bezout: \"Bezout: d = x * a + y * b\"\n"
        "  -f, --formato=FORMATO\n"
        "                 escreve os resultados (e os passos) no FORMATO: texto (o\n"
        "                 padrao), latex, markdown ou csv; em tabela\n"
        "      --help     mostra esta ajuda e termina\n"
        "      --version  mostra a versao e termina\n"
        "\n"
        "Exemplos:\n"
        "  divisibilidade -8 -12        MDC(-8, -12) = -4 e MMC(-8, -12) = -24\n"
        "  divisibilidade -p 252 198    os passos, o MDC 18, o MMC 2772 e\n"
        "                               Bezout: 18 = 4 * 252 + (-5) * 198\n"
        "  divisibilidade -p -f csv 252 198 > passos.csv\n"
        "                               os mesmos passos numa planilha\n"
        "\n"
        "Status de saida:\n"
        "  0  os resultados foram escritos\n"
        "  1  entrada invalida, numero fora do intervalo, erro de leitura ou de escrita\n"
        "  2  linha de comando invalida\n"
        "\n"
        "Manual completo: man divisibilidade\n");
}

struct Comando {
    Pedido pedido = Pedido::dialogo;
    bool passos = false;
    Formato formato = Formato::texto;
    const char *operandos[operandos_max] = {};
    ErroDeUso erro;
};

// The options; --help and --version have no short name.
constexpr Opcao opcoes[] = {{"passos", 'p', false, Chave::passos},
                            {"formato", 'f', true, Chave::formato},
                            {"help", '\0', false, Chave::ajuda},
                            {"version", '\0', false, Chave::versao}};

// What an option asks for, given its value if it takes one.
void aplicar(Comando &c, Chave chave, const char *valor) {
    switch (chave) {
    case Chave::passos:
        c.passos = true;
        break;
    case Chave::formato:
        if (!ler_formato(valor, c.formato)) {
            c.pedido = Pedido::uso_errado;
            c.erro = {"formato desconhecido: ", valor};
        }
        break;
    case Chave::ajuda:
        c.pedido = Pedido::ajuda;
        break;
    case Chave::versao:
        c.pedido = Pedido::versao;
        break;
    }
}

// What no single option decides, once they have all been read. A lone
// operand that is not a number is no usage error here: main finds it
// invalid before it looks for the second one, and says so first.
ErroDeUso conferir(const Comando &c, int operandos) {
    int a = 0;
    if (operandos == 1 && converter_operando(c.operandos[0], a) == Leitura::ok) {
        return {"falta o segundo numero depois de ", c.operandos[0]};
    }
    return {};
}
// [end own]

Comando erro_de_uso(const ErroDeUso &erro) {
    Comando c;
    c.pedido = Pedido::uso_errado;
    c.erro = erro;
    return c;
}

// An argument that starts with '-' is an option, unless it is '-' alone or
// a negative number ('-' and a digit), which are operands.
bool e_opcao(const char *arg) {
    return arg[0] == '-' && arg[1] != '\0' && (arg[1] < '0' || arg[1] > '9');
}

// A long option, "--" and its name or an abbreviation that names one option
// alone, then "=" and its value if it has one; an option that takes a value
// and has no "=" takes the next argument, k moving on to it.
void ler_longa(Comando &c, int argc, char **argv, int &k) {
    const char *arg = argv[k];
    const char *const nome = arg + 2;
    std::size_t tamanho = 0;
    while (nome[tamanho] != '\0' && nome[tamanho] != '=') {
        ++tamanho;
    }
    // Compared by hand: each library function more costs its look-up when
    // the program starts, as much as reading the whole command line.
    const auto comeca = [nome, tamanho](const Opcao &o) {
        std::size_t i = 0;
        while (i < tamanho && o.nome[i] == nome[i]) {
            ++i;
        }
        return i == tamanho;
    };
    const Opcao *achada = std::find_if(std::begin(opcoes), std::end(opcoes), [&](const Opcao &o) {
        return comeca(o) && o.nome[tamanho] == '\0';
    });
    if (achada == std::end(opcoes)) {
        int comecam = 0;
        for (const Opcao &o : opcoes) {
            if (comeca(o)) {
                achada = &o;
                ++comecam;
            }
        }
        if (comecam != 1) {
            c = erro_de_uso({comecam == 0 ? "opcao desconhecida: " : "opcao ambigua: ", arg});
            return;
        }
    }
    const char *valor = nullptr;
    if (nome[tamanho] == '=') {
        if (!achada->com_valor) {
            c = erro_de_uso({"a opcao --", achada->nome, " nao aceita valor"});
            return;
        }
        valor = nome + tamanho + 1;
    } else if (achada->com_valor) {
        if (k + 1 == argc) {
            c = erro_de_uso({"a opcao --", achada->nome, " precisa de um valor"});
            return;
        }
        valor = argv[++k];
    }
    aplicar(c, achada->chave, valor);
}

// Short options, "-" and one letter or several together; one that takes a
// value takes the rest of the argument, or the next argument when nothing
// is left, k moving on to it.
void ler_curtas(Comando &c, int argc, char **argv, int &k) {
    for (const char *p = argv[k] + 1; *p != '\0' && c.pedido == Pedido::dialogo; ++p) {
        const Opcao *achada = std::find_if(std::begin(opcoes), std::end(opcoes),
                                           [p](const Opcao &o) { return o.letra == *p; });
        if (achada == std::end(opcoes)) {
            // A letter or digit after "-", as getopt names it; any other
            // byte in quotes, so that "-p-" does not read as "--".
            const bool alfanumerico =
                (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
            c = erro_de_uso(alfanumerico ? ErroDeUso{"opcao desconhecida: -", p, "", 1}
                                         : ErroDeUso{"opcao desconhecida: '", p, "'", 1});
            return;
        }
        if (!achada->com_valor) {
            aplicar(c, achada->chave, nullptr);
            continue;
        }
        const char *valor = p[1] != '\0' ? p + 1 : k + 1 < argc ? argv[++k] : nullptr;
        if (valor == nullptr) {
            c = erro_de_uso({"a opcao -", p, " precisa de um valor", 1});
        } else {
            aplicar(c, achada->chave, valor);
        }
        return;
    }
}

// Options are read in order up to "--", as getopt_long reads them: --help
// and --version answer where they stand, whatever follows them, and an
// unknown option before them is a usage error. Operands mix with the
// options; their count is checked once every option has been read.
Comando ler_comando(int argc, char **argv) {
    Comando c;
    int contados = 0;
    const char *a_mais = nullptr;
    bool lendo_opcoes = true;
    for (int k = 1; k < argc; ++k) {
        const char *arg = argv[k];
        if (lendo_opcoes && e_opcao(arg)) {
            if (arg[1] == '-' && arg[2] == '\0') {
                lendo_opcoes = false;
            } else if (arg[1] == '-') {
                ler_longa(c, argc, argv, k);
            } else {
                ler_curtas(c, argc, argv, k);
            }
            if (c.pedido != Pedido::dialogo) {
                return c;
            }
        } else if (contados < operandos_max) {
            c.operandos[contados++] = arg;
        } else if (a_mais == nullptr) {
            a_mais = arg;
        }
    }
    if (a_mais != nullptr) {
        return erro_de_uso({"operando a mais: ", a_mais});
    }
    const ErroDeUso erro = conferir(c, contados);
    if (erro.antes != nullptr) {
        return erro_de_uso(erro);
    }
    c.pedido = contados > 0 ? Pedido::operandos : Pedido::dialogo;
    return c;
}

// An argument echoed in a message, at most its first `tamanho` bytes, with
// every byte outside printable ASCII shown as '?', so that the message
// stays plain text whatever was typed. A whole argument that is empty, or
// starts or ends with a blank, is shown in quotes, where the blank would
// not show; one longer than `citado_max` bytes is cut there, and "..." and
// its length in bytes say so.
constexpr std::size_t citado_max = 40;

void citar(const char *argumento, std::size_t tamanho = ate_o_fim) {
    std::size_t total = 0;
    while (total < tamanho && argumento[total] != '\0') {
        ++total;
    }
    const std::size_t mostrados = total < citado_max ? total : citado_max;
    const bool aspas = tamanho == ate_o_fim &&
                       (total == 0 || argumento[0] == ' ' || argumento[mostrados - 1] == ' ');
    if (aspas) {
        std::fputc('\'', stderr);
    }
    for (std::size_t i = 0; i < mostrados; ++i) {
        const char c = argumento[i];
        std::fputc(c >= ' ' && c <= '~' ? c : '?', stderr);
    }
    if (aspas) {
        std::fputc('\'', stderr);
    }
    if (mostrados < total) {
        char cifras[20];
        int k = 0;
        for (std::size_t v = total; v != 0; v /= 10) {
            cifras[k++] = static_cast<char>('0' + v % 10);
        }
        std::fputs("... (", stderr);
        while (k > 0) {
            std::fputc(cifras[--k], stderr);
        }
        std::fputs(" bytes)", stderr);
    }
}

int uso_errado(const ErroDeUso &erro) {
    std::fputs(programa, stderr);
    std::fputs(": ", stderr);
    std::fputs(erro.antes, stderr);
    citar(erro.argumento, erro.tamanho);
    std::fputs(erro.depois, stderr);
    std::fputs("\nTente '", stderr);
    std::fputs(programa, stderr);
    std::fputs(" --help' para mais informacoes.\n", stderr);
    return 2;
}

// An operand that is not a whole integer in the int range names itself.
int operando_errado(Leitura l, const char *operando) {
    std::fputs(programa, stderr);
    std::fputs(l == Leitura::fora_do_intervalo
                   ? ": operando fora do intervalo de -2147483648 a 2147483647: "
                   : ": operando invalido: ",
               stderr);
    citar(operando);
    std::fputs("\n", stderr);
    return 1;
}

int falha_de_leitura(Leitura l) {
    switch (l) {
    case Leitura::ok:
        break;
    case Leitura::invalida:
        return falha("entrada invalida: ", o_que_digitar);
    case Leitura::fora_do_intervalo:
        return falha("numero fora do intervalo de -2147483648 a 2147483647");
    case Leitura::erro_de_leitura:
        return falha("erro de leitura na entrada padrao");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const Comando comando = ler_comando(argc, argv);
    int a = 0;
    int b = 0;
    switch (comando.pedido) {
    case Pedido::ajuda:
        return mostrar_ajuda();
    case Pedido::versao:
        return mostrar_versao();
    case Pedido::uso_errado:
        return uso_errado(comando.erro);
    case Pedido::operandos: {
        Leitura l = converter_operando(comando.operandos[0], a);
        if (l != Leitura::ok) {
            return operando_errado(l, comando.operandos[0]);
        }
        l = converter_operando(comando.operandos[1], b);
        if (l != Leitura::ok) {
            return operando_errado(l, comando.operandos[1]);
        }
        break;
    }
    case Pedido::dialogo: {
        // The prompt has no line break, so it is flushed to stand on the
        // console while the program waits for the numbers.
        if (mostrar("Digite dois numeros: ") != 0) {
            return 1;
        }
        Leitura l = ler_inteiro(a);
        if (l == Leitura::ok) {
            l = ler_inteiro(b);
        }
        if (l != Leitura::ok) {
            return falha_de_leitura(l);
        }
        break;
    }
    }

    if (comando.formato != Formato::texto) {
        escrever_formatado(a, b, comando.passos, comando.formato);
    } else {
        if (comando.passos) {
            escrever_passos(a, b);
        }
        std::printf("MDC(%d, %d) = %d\n", a, b, mdc(a, b));
        std::printf("MMC(%d, %d) = %lld\n", a, b, mmc(a, b));
        if (comando.passos) {
            escrever_bezout(a, b);
        }
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return falha_de_escrita();
    }
    return 0;
}
