// divisibilidade: given two integers, on standard input after a prompt or
// as operands, writes their greatest common divisor (MDC) and least common
// multiple (MMC), both signed as Euclid's algorithm on the signed operands
// with truncated remainders gives them, or with --euclidiana by Euclidean
// division (0 <= r < |b|), both non-negative; with --passos, each division
// step before them and Bezout's identity after them; with --formato latex,
// markdown, csv or html, the same as a table for a document; --em-branco
// leaves every result blank for the students' copy, laid out as the answers.
// Sections, in this order:
//   Euclid's algorithm: euclides, the one run of the divisions, which
//     carries Bezout's coefficients and hands each step to its caller; mdc
//     and mmc from it.
//   Forms of output: each form is data, a Descricao: texto, the console's
//     lines, then latex, markdown, csv and html; the reader of --formato.
//   Documents: one set of writers reads a Descricao. A document is the
//     table, rows given by percorrer_fileiras (with --passos the divisions,
//     without them a, b, MDC and MMC), and with --passos the MDC, MMC and
//     Bezout lines after it. The console writes no table: each row is a
//     line or two of text instead. A blank sheet is the same document with
//     its blank cells: celulas_dadas says how many numbers of a row are
//     given, and each writer leaves the rest blank.
//   Program: command line, messages, main; written as tabelas_zn writes
//     its own (a test compares the two copies).
// From main down:
//   escrever_documento, for the form that forma gives ->
//     on the console escrever_fileiras_em_linhas -> escrever_divisao, or
//       escrever_mdc_e_mmc -> escrever_resultado;
//     in a document escrever_tabela -> escrever_inicio_do_pedaco ->
//       escrever_modelo, and escrever_celulas;
//     with --passos, then escrever_mdc_e_mmc and escrever_identidade;
//   every number through escrever_numero or escrever_termo ->
//     escrever_inteiro, or a blank through escrever_numero_ou_lacuna and
//     escrever_termo_ou_lacuna; every number from euclides, through
//     percorrer_fileiras, mdc and mmc, and for Bezout's line directly.
// The writers write to stdout and return nothing: main checks stdout once,
// at the end. The functions of the messages (mostrar*, falha*, uso_errado,
// operando_errado) return exit statuses.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>

// The build sets the version; a program compiled on its own says that it
// does not know it.
#ifndef VERSAO
#define VERSAO "versao desconhecida"
#endif

namespace {

// ---- Euclid's algorithm ----

// The two conventions: the signed one, q truncated toward zero and the
// results signed as the algorithm leaves them; and the usual one, the
// Euclidean division with 0 <= r < |b| and results >= 0.
enum class Divisao { truncada, euclidiana };

// One division a = q * b + r, with the coefficients that give its remainder
// from the operands a0 and b0: r = x * a0 + y * b0.
struct Passo {
    int a;
    int b;
    long long q;
    int r;
    long long x;
    long long y;
};

// Bezout's identity d = x * a0 + y * b0, d the MDC.
struct Bezout {
    long long d;
    long long x;
    long long y;
};

// Euclid's algorithm, extended: while b is not 0, a = q * b + r, and (a, b)
// becomes (b, r); each step, with r's coefficients, is handed to
// cada_passo(const Passo &). The result is the last a and its coefficients.
// The quotient is formed in 64 bits, since -2147483648 / -1 is 2147483648,
// and the remainder by -1, always 0, is taken as such because
// -2147483648 % -1 overflows. Every coefficient stays at most 2^31 in
// magnitude, and every quotient times one below 2^63, so no product here
// overflows. The Euclidean division moves a negative remainder up by |b|,
// into 0 < r < |b| <= 2^31, where it fits in an int, and the quotient one
// away from b's sign. Its remainders are never negative, so from the third
// step on the run is Euclid's on r1 > r2 >= 0, where k steps need
// r1 >= F(k+2) (Fibonacci numbers, F(1) = F(2) = 1). A b >= 0 adds one step
// to k <= 44 (F(46) <= 2^31 - 1 < F(47)); a b < 0 is r2 - m * r1 with
// m >= 2, so |b| >= F(k+2) + F(k) and k <= 43 two steps later. Either way
// at most 45 steps, as the signed run: (1134903170, 1836311903) and
// (-433494437, -1568397607) take them. The last a of the Euclidean run is
// negative only when it is an operand (no step, or one that divides it
// exactly): its magnitude, up to 2^31, is the MDC, and the coefficients
// change sign with it.
template <typename CadaPasso> Bezout euclides(int a, int b, Divisao divisao, CadaPasso cada_passo) {
    long long x0 = 1;
    long long y0 = 0;
    long long x1 = 0;
    long long y1 = 1;
    while (b != 0) {
        long long q = static_cast<long long>(a) / b;
        int r = b == -1 ? 0 : a % b;
        if (r < 0 && divisao == Divisao::euclidiana) {
            q += b < 0 ? 1 : -1;
            r = b < 0 ? r - b : r + b;
        }
        const long long x2 = x0 - q * x1;
        const long long y2 = y0 - q * y1;
        cada_passo(Passo{a, b, q, r, x2, y2});
        x0 = x1;
        y0 = y1;
        x1 = x2;
        y1 = y2;
        a = b;
        b = r;
    }
    if (divisao == Divisao::euclidiana && a < 0) {
        return {-static_cast<long long>(a), -x0, -y0};
    }
    return {a, x0, y0};
}

long long mdc(int a, int b, Divisao divisao) {
    return euclides(a, b, divisao, [](const Passo &) {}).d;
}

// The product is formed in 64 bits, so the result is exact even where it
// does not fit in 32 bits: |a * b| is at most 2^62. mdc is 0 only when both
// operands are 0, and the least common multiple of 0 and 0 is 0.
long long mmc(int a, int b, Divisao divisao) {
    const long long d = mdc(a, b, divisao);
    if (d == 0) {
        return 0;
    }
    const long long m = static_cast<long long>(a) * b / d;
    return divisao == Divisao::euclidiana && m < 0 ? -m : m;
}

// ---- end of Euclid's algorithm ----

// ---- Forms of output ----

// The console's lines (texto) and the tables for documents: --formato latex,
// markdown, csv or html. A form is data (Descricao): the texts around a
// table and its caption, its label row, a row, a cell and a blank cell, a
// line of text, between the parts and at the end of the output; and how it
// sets a minus sign, a product, Bezout's name and a number left blank, all
// in ASCII. The writers in Documents read it.

// The formats' frame is written the same way in both programs, but for the
// part marked [own]: a test compares the two copies.

// CSV comes in two forms: its fields between commas, or between semicolons
// (--separador ';'), as a spreadsheet set to Portuguese reads them.
enum class Formato { texto, latex, markdown, csv, html, csv_ponto_e_virgula };

// CSV's records end in CR LF. Where the C library writes standard output
// in text mode, as on Windows, it already writes each "\n" as "\r\n".
#ifdef _WIN32
#define TEORIA_FIM_DE_REGISTRO "\n"
#else
#define TEORIA_FIM_DE_REGISTRO "\r\n"
#endif

// A LaTeX table fits the text of a plain article, 345 pt wide and at least
// 550 pt tall (A4 or letter, 10 pt); the absolute font sizes keep it so
// with the 11 and 12 pt options. Its rows are 17 pt tall, and a piece of
// 26 rows and its label row, 459 pt, fits a page. A cell is at least 14 pt
// wide: room for two handwritten digits.
constexpr int largura_do_texto = 345;
constexpr int altura_da_fileira = 17;
constexpr int fileiras_por_pagina = 26;
constexpr int celula_minima = 14;

// A digit's printed width in thousandths of a point, rounded up, in the
// fonts a table takes (Computer Modern, cmr6 to cmr9): below 10 pt a digit
// is wider than half an em (cmr6's is 0.61 em), so that a digit's room of
// less than 5 pt must not be less than the digit itself.
int milesimos_do_algarismo(int fonte) {
    switch (fonte) {
    case 6:
        return 3667;
    case 7:
        return 3987;
    case 8:
        return 4251;
    default:
        return 4625;
    }
}

// A bold digit's printed width, as milesimos_do_algarismo's (cmbx6 to
// cmbx9): the answers that a key marks.
int milesimos_em_negrito(int fonte) {
    switch (fonte) {
    case 6:
        return 4162;
    case 7:
        return 4531;
    case 8:
        return 4901;
    default:
        return 5325;
    }
}

// [own: the formats, each a Descricao]

struct Descricao {
    Formato formato = Formato::texto;
    const char *nome = "";
    // A table: before it; its caption, around the table's name, in the
    // formats that give it one; after it. A piece of it: before its label
    // row, a template (see escrever_modelo); after its last row; between
    // two pieces. The pieces fit a page. Some forms give only the Euclid
    // table a caption.
    const char *abrir_tabela = "";
    bool legenda = false;
    bool legenda_de_euclides = false;
    const char *antes_da_legenda = "";
    const char *depois_da_legenda = "";
    const char *fechar_tabela = "";
    const char *abrir_pedaco = "";
    const char *fechar_pedaco = "";
    const char *entre_pedacos = "";
    bool paginas = false;
    // The label row: its start, around each label (templates, with the
    // column's width), its end, and its end where no row follows it (none:
    // the same); a one-letter label, a variable, between the two texts
    // after them. Markdown's delimiter row: its start, each column's part,
    // its end; none where its start is empty.
    const char *inicio_dos_rotulos = "";
    const char *antes_do_rotulo = "";
    const char *depois_do_rotulo = "";
    const char *fim_dos_rotulos = "";
    const char *fim_dos_rotulos_sozinhos = nullptr;
    const char *antes_da_variavel = "";
    const char *depois_da_variavel = "";
    const char *inicio_da_regua = "";
    const char *coluna_da_regua = "";
    const char *fim_da_regua = "";
    // A row: its start, around each cell, between two cells, its end; what
    // a blank cell holds.
    const char *inicio_da_fileira = "";
    const char *antes_da_celula = "";
    const char *depois_da_celula = "";
    const char *entre_celulas = "";
    const char *fim_da_fileira = "";
    const char *celula_vazia = "";
    // A minus sign, and around a negative number in a cell.
    const char *menos = "-";
    const char *antes_do_negativo = "";
    const char *depois_do_negativo = "";
    // A line of text: before and after it, around its mathematics, its
    // product, Bezout's name, a number left blank inside it and one left
    // blank at its end (templates: %w is the blank's width in points, %_
    // as many underscores, both from the widest answer of the lines), and
    // between two lines.
    const char *abrir_texto = "";
    const char *fechar_texto = "";
    const char *matematica = "";
    const char *vezes = " * ";
    const char *nome_de_bezout = "Bezout";
    const char *lacuna = "____";
    const char *lacuna_no_fim = "____";
    const char *entre_linhas = "";
    // Where Bezout's line, its answers blank, would not fit a line of the
    // text: what breaks it before its " + ", within the line of the source
    // (none: the line is never broken).
    const char *quebra_da_identidade = nullptr;
    // Between the table and the lines, and at the end of the output.
    const char *entre_partes = "";
    const char *fim_da_saida = "";
    // A key's answer that its sheet leaves blank: before it in a cell,
    // before it in a line (a template, as a blank), after it.
    const char *antes_da_marca = "[";
    const char *antes_da_marca_na_linha = "[";
    const char *depois_da_marca = "]";
    // Around the line that names the blanks' seed: a comment where the
    // format has one.
    const char *abrir_comentario = "";
    const char *fechar_comentario = "\n";
};

// The console: no table (see escrever_fileiras_em_linhas), each line ended
// by a line break; on a blank sheet a result that ends its line, as the
// MDC's and the MMC's do, is left to the line's end.
constexpr Descricao texto() {
    Descricao d;
    d.nome = "texto";
    d.fechar_texto = "\n";
    d.lacuna_no_fim = "";
    return d;
}

// LaTeX for a plain article: the table at the left margin, in a group with
// a font and column widths chosen from its numbers (Geometria), with rules
// between the cells, which are wide and tall enough to write a number in
// by hand; the lines as paragraphs, their numbers in math mode. Each output
// starts a paragraph of its own and ends one, so that outputs can be
// joined.
constexpr Descricao latex() {
    Descricao d;
    d.formato = Formato::latex;
    d.nome = "latex";
    d.abrir_tabela = "\\par\\bigskip\n";
    d.legenda_de_euclides = true;
    d.antes_da_legenda = "\\noindent ";
    d.depois_da_legenda = "\\par\\nobreak\\smallskip\n";
    d.abrir_pedaco = "{\\fontsize{%f}{%b}\\selectfont\\setlength{\\tabcolsep}{%spt}"
                     "\\renewcommand{\\arraystretch}{%e}\n"
                     "\\noindent\\begin{tabular}{%l}\n\\hline\n";
    d.fechar_pedaco = "\\end{tabular}\\par}\n";
    d.entre_pedacos = "\\smallskip\n";
    d.paginas = true;
    d.antes_do_rotulo = "\\makebox[%cpt][r]{";
    d.depois_do_rotulo = "}";
    d.fim_dos_rotulos = " \\\\ \\hline\\hline\n";
    d.fim_dos_rotulos_sozinhos = " \\\\ \\hline\n";
    d.antes_da_variavel = "$";
    d.depois_da_variavel = "$";
    d.entre_celulas = " & ";
    d.fim_da_fileira = " \\\\ \\hline\n";
    d.antes_do_negativo = "$";
    d.depois_do_negativo = "$";
    d.abrir_texto = "\\nobreak\\noindent\n";
    d.fechar_texto = "\\par\n";
    d.matematica = "$";
    d.vezes = " \\cdot ";
    d.nome_de_bezout = "B\\'ezout";
    d.lacuna = "\\rule{%w}{0.4pt}";
    d.lacuna_no_fim = "\\rule{%w}{0.4pt}";
    d.quebra_da_identidade = "$\\nopagebreak\\newline\\mbox{}\\qquad${}";
    d.entre_partes = "\\nobreak\\medskip\n";
    d.fim_da_saida = "\n";
    d.antes_da_marca = "\\mbox{\\boldmath$";
    d.antes_da_marca_na_linha = "\\makebox[%w][l]{\\boldmath$";
    d.depois_da_marca = "$}";
    d.abrir_comentario = "% ";
    return d;
}

// GitHub's Markdown: the table, its numbers right-aligned; each line a
// paragraph; a blank line after the output; accents as HTML entities.
constexpr Descricao markdown() {
    Descricao d;
    d.formato = Formato::markdown;
    d.nome = "markdown";
    d.inicio_dos_rotulos = "| ";
    d.fim_dos_rotulos = " |\n";
    d.inicio_da_regua = "|";
    d.coluna_da_regua = "--:|";
    d.fim_da_regua = "\n";
    d.inicio_da_fileira = "| ";
    d.entre_celulas = " | ";
    d.fim_da_fileira = " |\n";
    d.fechar_texto = "\n";
    d.nome_de_bezout = "B&eacute;zout";
    d.lacuna = "%_";
    d.lacuna_no_fim = "%_";
    d.entre_linhas = "\n";
    d.entre_partes = "\n";
    d.fim_da_saida = "\n";
    d.antes_da_marca = "**";
    d.antes_da_marca_na_linha = "**";
    d.depois_da_marca = "**";
    d.abrir_comentario = "<!-- ";
    d.fechar_comentario = " -->\n\n";
    return d;
}

// CSV, for spreadsheets: a record for the labels and each row, an empty
// record before the lines, which hold commas and so are quoted fields.
constexpr Descricao csv(Formato f = Formato::csv, const char *separador = ",") {
    Descricao d;
    d.formato = f;
    d.nome = "csv";
    d.fim_dos_rotulos = TEORIA_FIM_DE_REGISTRO;
    d.entre_celulas = separador;
    d.fim_da_fileira = TEORIA_FIM_DE_REGISTRO;
    d.abrir_texto = "\"";
    d.fechar_texto = "\"" TEORIA_FIM_DE_REGISTRO;
    d.entre_partes = TEORIA_FIM_DE_REGISTRO;
    d.abrir_comentario = "\"";
    d.fechar_comentario = "\"" TEORIA_FIM_DE_REGISTRO TEORIA_FIM_DE_REGISTRO;
    return d;
}

// An HTML fragment for word processors and browsers: the table's name a
// paragraph kept with the table, at the left, where LibreOffice drops or
// centres a caption; borders, th for the labels; the lines as paragraphs;
// minus signs, the product and the accent as entities. The layout is in
// HTML's own attributes, which both Writer and a browser take (Writer
// ignores CSS widths, heights and a table's text-align): each label gives
// its column's width (%p CSS pixels, from the column's widest answer, the
// same on a blank sheet), each cell the row's height, thead and tbody
// right-align the numbers. A blank cell is empty.
constexpr Descricao html() {
    Descricao d;
    d.formato = Formato::html;
    d.nome = "html";
    d.legenda = true;
    d.antes_da_legenda = "<p style=\"page-break-after: avoid\">";
    d.depois_da_legenda = "</p>\n";
    d.abrir_pedaco = "<table border=\"1\" cellpadding=\"2\" style=\"border-collapse: collapse; "
                     "text-align: right\">\n";
    d.fechar_tabela = "</tbody>\n</table>\n";
    d.inicio_dos_rotulos = "<thead align=\"right\">\n<tr>";
    d.antes_do_rotulo = "<th scope=\"col\" width=\"%p\" height=\"30\">";
    d.depois_do_rotulo = "</th>";
    d.fim_dos_rotulos = "</tr>\n</thead>\n<tbody align=\"right\">\n";
    d.inicio_da_fileira = "<tr>";
    d.antes_da_celula = "<td height=\"30\">";
    d.depois_da_celula = "</td>";
    d.fim_da_fileira = "</tr>\n";
    d.menos = "&minus;";
    d.abrir_texto = "<p>";
    d.fechar_texto = "</p>\n";
    d.vezes = " &middot; ";
    d.nome_de_bezout = "B&eacute;zout";
    d.lacuna = "%_";
    d.lacuna_no_fim = "%_";
    d.antes_da_marca = "<b>";
    d.antes_da_marca_na_linha = "<b>";
    d.depois_da_marca = "</b>";
    d.abrir_comentario = "<!-- ";
    d.fechar_comentario = " -->\n";
    return d;
}

// [end own]

constexpr Descricao formatos[] = {latex(), markdown(), csv(), html()};
constexpr Descricao csv_ponto_e_virgula = csv(Formato::csv_ponto_e_virgula, ";");

// Whether every format passes a check of its texts' lengths: each bound is
// checked over this list, so that a format added to it whose texts do not
// fit the slack does not compile.
constexpr bool todos(bool (*conferir)(const Descricao &)) {
    // A loop, not std::all_of, which C++17 cannot run when compiling.
    for (const Descricao &d : formatos) { // NOLINT(readability-use-anyofallof)
        if (!conferir(d)) {
            return false;
        }
    }
    return conferir(csv_ponto_e_virgula);
}

// Every format has a name, that --formato reads, and no two the same (the
// CSV between semicolons is CSV).
constexpr bool nomeado(const Descricao &d) {
    int iguais = 0;
    for (const Descricao &e : formatos) {
        const char *a = d.nome;
        const char *b = e.nome;
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        iguais += *a == *b ? 1 : 0;
    }
    return d.nome[0] != '\0' && iguais == 1;
}
static_assert(todos(nomeado), "every format has a name of its own");

// The values of --formato, in the order that --help lists them: texto, the
// console's text, then the formats above.
bool ler_formato(const char *valor, Formato &f) {
    if (std::strcmp(valor, "texto") == 0) {
        f = Formato::texto;
        return true;
    }
    for (const Descricao &d : formatos) {
        if (std::strcmp(valor, d.nome) == 0) {
            f = d.formato;
            return true;
        }
    }
    return false;
}

// The values that a message lists after an unknown one, in the same order.
constexpr const char *valores_do_formato = " (texto, latex, markdown, csv ou html)";

constexpr bool pular(const char *&p, const char *texto) {
    for (; *texto != '\0'; ++p, ++texto) {
        if (*p != *texto) {
            return false;
        }
    }
    return true;
}

// Whether the list names texto and each format, as ler_formato reads them.
constexpr bool nomeia_os_formatos(const char *p) {
    if (!pular(p, " (texto")) {
        return false;
    }
    const std::size_t k = std::size(formatos);
    for (std::size_t i = 0; i < k; ++i) {
        if (!pular(p, i + 1 == k ? " ou " : ", ") || !pular(p, formatos[i].nome)) {
            return false;
        }
    }
    return pular(p, ")") && *p == '\0';
}
static_assert(nomeia_os_formatos(valores_do_formato), "the message lists every format");

const Descricao &descricao(Formato f) {
    if (f == Formato::csv_ponto_e_virgula) {
        return csv_ponto_e_virgula;
    }
    const Descricao *d = std::find_if(std::begin(formatos), std::end(formatos),
                                      [f](const Descricao &x) { return x.formato == f; });
    return d != std::end(formatos) ? *d : formatos[0];
}

// --separador: a comma (the default) or a semicolon between CSV's fields.
bool ler_separador(const char *valor, bool &ponto_e_virgula) {
    ponto_e_virgula = std::strcmp(valor, ";") == 0;
    return ponto_e_virgula || std::strcmp(valor, ",") == 0;
}

// The format that the command line asks for: CSV with its separator.
Formato formato_pedido(Formato f, bool ponto_e_virgula) {
    return f == Formato::csv && ponto_e_virgula ? Formato::csv_ponto_e_virgula : f;
}

// A whole document around the output (--documento), in LaTeX or HTML: the
// head, the teacher's title (--titulo) as its heading, a line for the
// student's name and class on a blank sheet, and after the output the end.
// LaTeX's is a plain article on A4, whose text is the 345 pt that the
// tables are laid out for; HTML's has its charset and a style sheet for
// print in cm. The title is UTF-8: each character outside ASCII is written
// as the format sets it, an accented letter of Latin-1 by TeX's accent
// commands, any one as an HTML character reference; the markup characters
// are escaped.
bool tem_documento(Formato f) {
    return f == Formato::latex || f == Formato::html;
}

// The code point of the UTF-8 sequence at p, p moved past it; -1 for bytes
// that are not UTF-8, a control character included.
long ler_utf8(const unsigned char *&p) {
    const unsigned char c = *p++;
    if (c < 0x80) {
        return c < 0x20 || c == 0x7F ? -1 : c;
    }
    const int k = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
    if (k == 0 || c >= 0xF5) {
        return -1;
    }
    long x = c & (0x3F >> k);
    for (int i = 0; i < k; ++i, ++p) {
        if ((*p & 0xC0) != 0x80) {
            return -1;
        }
        x = (x << 6) | (*p & 0x3F);
    }
    const long menor[] = {0, 0x80, 0x800, 0x10000};
    return x < menor[k] || x > 0x10FFFF || (x >= 0xD800 && x < 0xE000) ? -1 : x;
}

// TeX's accent and letter for U+00C0 to U+00FF, two bytes each, blanks
// where a letter has no accent command of plain LaTeX.
constexpr const char *acentos_latinos = "`A'A^A~A\"A    cC`E'E^E\"E`I'I^I\"I"
                                        "  ~N`O'O^O~O\"O    `U'U^U\"U'Y    "
                                        "`a'a^a~a\"a    cc`e'e^e\"e`i'i^i\"i"
                                        "  ~n`o'o^o~o\"o    `u'u^u\"u'y  \"y";

// Whether `titulo` is text that format f can set.
bool titulo_valido(const char *titulo, Formato f) {
    for (const auto *p = reinterpret_cast<const unsigned char *>(titulo); *p != '\0';) {
        const long x = ler_utf8(p);
        if (x < 0 || (f == Formato::latex && x >= 0x80 &&
                      (x < 0xC0 || x > 0xFF || acentos_latinos[2 * (x - 0xC0)] == ' '))) {
            return false;
        }
    }
    return true;
}

void escrever_titulo(const char *titulo, Formato f) {
    for (const auto *p = reinterpret_cast<const unsigned char *>(titulo); *p != '\0';) {
        const long x = ler_utf8(p);
        const char *marcado = nullptr;
        if (f == Formato::html) {
            marcado = x == '&' ? "&amp;" : x == '<' ? "&lt;" : x == '>' ? "&gt;" : nullptr;
            if (x >= 0x80) {
                std::printf("&#x%lX;", static_cast<unsigned long>(x));
                continue;
            }
        } else if (x >= 0xC0) {
            const char *const a = acentos_latinos + 2 * (x - 0xC0);
            if (a[1] == 'i') {
                std::printf("\\%c{\\i}", a[0]);
            } else {
                std::printf(a[0] == 'c' ? "\\c{%c}" : "\\%c{%c}", a[0], a[1]);
            }
            continue;
        } else {
            // Plain LaTeX's own fonts have no <, > or | in text, and its $ in
            // text comes from a font that it would make first.
            constexpr const char *simbolos = "\\{}#$%&_~^<>|";
            constexpr const char *especiais[] = {"$\\backslash$", "\\{", "\\}", "\\#",   "$\\$$",
                                                 "\\%",           "\\&", "\\_", "\\~{}", "\\^{}",
                                                 "$<$",           "$>$", "$|$"};
            const char *const k = std::strchr(simbolos, static_cast<int>(x));
            marcado = x != 0 && k != nullptr ? especiais[k - simbolos] : nullptr;
        }
        if (marcado != nullptr) {
            std::fputs(marcado, stdout);
        } else {
            std::putchar(static_cast<int>(x));
        }
    }
}

void abrir_documento(Formato f, const char *titulo, bool em_branco) {
    if (f == Formato::latex) {
        std::fputs("\\documentclass[a4paper]{article}\n"
                   "\\pagestyle{empty}\n"
                   "\\begin{document}\n"
                   "{\\noindent\\Large\\bfseries ",
                   stdout);
        escrever_titulo(titulo, f);
        std::fputs("\\par}\\medskip\n", stdout);
        if (em_branco) {
            std::fputs("\\par\\noindent Nome: \\rule{7cm}{0.4pt}\\hfill Turma: "
                       "\\rule{2.5cm}{0.4pt}\\par\n",
                       stdout);
        }
        return;
    }
    std::fputs("<!DOCTYPE html>\n"
               "<html lang=\"pt-BR\">\n"
               "<head>\n"
               "<meta charset=\"utf-8\">\n"
               "<title>",
               stdout);
    escrever_titulo(titulo, f);
    std::fputs("</title>\n"
               "<style>\n"
               "body { font-family: serif; margin: 2cm; }\n"
               "table { break-inside: avoid; margin-bottom: 0.5cm; }\n"
               "p.nome { margin: 0.5cm 0 1cm; }\n"
               "@page { size: A4; margin: 2cm; }\n"
               "@media print { body { margin: 0; } }\n"
               "</style>\n"
               "</head>\n"
               "<body>\n"
               "<h1>",
               stdout);
    escrever_titulo(titulo, f);
    std::fputs("</h1>\n", stdout);
    if (em_branco) {
        std::fputs("<p class=\"nome\">Nome: ______________________________ Turma: __________</p>\n",
                   stdout);
    }
}

void fechar_documento(Formato f) {
    std::fputs(f == Formato::latex ? "\\end{document}\n" : "</body>\n</html>\n", stdout);
}

// The blanks drawn with a seed (--lacunas, --semente): splitmix64, a fixed
// sequence of 64-bit numbers from the seed, and each mapped to [0, m) by
// its high 32 bits times m, over 2^32. Integer arithmetic alone, so that a
// seed gives the same sheet on every machine and build.
struct Sorteio {
    std::uint64_t estado;
};

constexpr std::uint64_t sortear(Sorteio &s) {
    s.estado += 0x9E3779B97F4A7C15U;
    std::uint64_t z = s.estado;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

// A number from 0 to m - 1, m from 1 to 2^32 - 1.
constexpr std::uint32_t sortear_ate(Sorteio &s, std::uint32_t m) {
    return static_cast<std::uint32_t>(((sortear(s) >> 32U) * m) >> 32U);
}

// The sequence is splitmix64's: from the seed 0, its first numbers.
constexpr bool sequencia_de_splitmix64() {
    Sorteio s{0};
    const std::uint64_t a = sortear(s);
    const std::uint64_t b = sortear(s);
    Sorteio t{12345};
    return a == 0xE220A8397B1DCDAFU && b == 0x6E789E6AA1B965F4U && sortear_ate(t, 100) == 13;
}
static_assert(sequencia_de_splitmix64(), "the blanks' generator is splitmix64");

// A whole number from 0 to `maximo` in decimal digits alone, into v.
bool ler_sem_sinal(const char *p, std::uint64_t maximo, std::uint64_t &v) {
    v = 0;
    if (*p == '\0') {
        return false;
    }
    for (; *p >= '0' && *p <= '9'; ++p) {
        const auto k = static_cast<std::uint64_t>(*p - '0');
        if (v > (maximo - k) / 10) {
            return false;
        }
        v = v * 10 + k;
    }
    return *p == '\0';
}

// The line that names a run's blanks and their seed, so that its key can
// be made from the sheet: a comment where the form has one.
void escrever_semente(const Descricao &d, int por_cento, std::uint64_t semente) {
    std::printf("%slacunas %d%%, semente %llu%s", d.abrir_comentario, por_cento,
                static_cast<unsigned long long>(semente), d.fechar_comentario);
}

// A seed for a run without --semente, from what changes between runs: the
// clock and where the stack lies; six digits, easy to type again.
std::uint64_t semente_sorteada() {
    const int local = 0;
    const auto agora = std::chrono::system_clock::now().time_since_epoch().count();
    const auto relogio = std::chrono::steady_clock::now().time_since_epoch().count();
    Sorteio s{static_cast<std::uint64_t>(agora) ^ (static_cast<std::uint64_t>(relogio) << 17U) ^
              static_cast<std::uint64_t>(std::hash<const int *>{}(&local))};
    return sortear_ate(s, 1000000);
}
// (end of the formats' frame)

// The form that --formato names: the console's, or a document's.
constexpr Descricao console = texto();

const Descricao &forma(Formato f) {
    return f == Formato::texto ? console : descricao(f);
}

// ---- end of forms of output ----

// ---- Documents ----

// The two tables: the caption, the labels, and the column before which
// LaTeX draws a double rule, between the operands' part and the results'.
constexpr int colunas_max = 6;

struct Tabela {
    const char *legenda;
    const char *rotulos[colunas_max];
    int colunas;
    int divisa;
};

constexpr Tabela tabela_mdc = {"MDC e MMC", {"a", "b", "MDC", "MMC"}, 4, 2};
constexpr Tabela tabela_euclides = {"Algoritmo de Euclides", {"a", "b", "q", "r", "x", "y"}, 6, 4};

// The rows of the table, each handed to fileira as its numbers: with
// --passos one for each division, a, b, q, r and r's coefficients x and y
// (with b = 0 there is none, and the table is its label row alone, so that
// every run with --passos has the same shape); without, a, b, MDC and MMC.
template <typename Fileira>
void percorrer_fileiras(int a, int b, bool passos, Divisao divisao, Fileira fileira) {
    if (!passos) {
        const long long v[] = {a, b, mdc(a, b, divisao), mmc(a, b, divisao)};
        fileira(v);
        return;
    }
    euclides(a, b, divisao, [&](const Passo &p) {
        const long long v[] = {p.a, p.b, p.q, p.r, p.x, p.y};
        fileira(v);
    });
}

// The results of a pair, that a sheet may leave blank, one bit each: with
// --passos, row k's cell c is result 6k + c, and after R rows the MDC, the
// MMC and Bezout's d, x and y are results 6R + 6 to 6R + 10; without, the
// row's cells are 0 to 3. Every number but the operands, the first row's a
// and b, is a result. Each line leaves its blanks as wide as its widest
// answer, in characters: the MDC's, the MMC's; Bezout's blanks are each
// as wide as its own answer, and the console's divisions have blanks of
// their own width.
constexpr int resultados_max = 6 * 45 + 11;

struct Folha {
    std::uint64_t vazias[(resultados_max + 63) / 64] = {};
    bool respostas = false; // a key: every result, the blank ones marked
    int linhas = 2;         // the MDC's result
    int largura_do_mdc = 0;
    int largura_do_mmc = 0;
};

enum class Celula { dada, vazia, marcada };

Celula celula(const Folha &f, int i) {
    if (((f.vazias[i / 64] >> (i % 64)) & 1U) == 0) {
        return Celula::dada;
    }
    return f.respostas ? Celula::marcada : Celula::vazia;
}

// What a run leaves blank: in each pair `por_cento` % of its results,
// rounded to the nearest, all of them on a blank sheet (--em-branco) and
// none on a key without --lacunas. With --lacunas the generator chooses
// them, one draw for each result in turn, so that a whole run, every pair
// of it, is one sequence: result i of N is left blank when a draw in
// [0, N - i) falls below the number still to leave, so that exactly that
// many are chosen, each result as likely as any other. The answers' digits
// are then counted in bold, a key's marks, on the sheet and its key alike.
struct Lacunas {
    int por_cento = 0;
    bool sorteadas = false;
    Sorteio sorteio{0};
    bool respostas = false;
};

// A number's width in characters: its minus sign and, as a term,
// parentheses.
int caracteres(long long v, bool termo) {
    int k = v < 0 ? (termo ? 4 : 2) : 1;
    for (long long m = v < 0 ? -v : v; m >= 10; m /= 10) {
        ++k;
    }
    return k;
}

Folha folha(int a, int b, bool passos, Divisao divisao, Lacunas &l) {
    Folha f;
    if (l.por_cento == 0 && !l.sorteadas) {
        return f;
    }
    f.respostas = l.respostas;
    int fileiras = 0;
    const Bezout z = euclides(a, b, divisao, [&fileiras](const Passo &) { ++fileiras; });
    const long long m = mmc(a, b, divisao);
    f.largura_do_mdc = caracteres(z.d, false);
    f.largura_do_mmc = caracteres(m, false);
    f.linhas = passos ? 6 * fileiras + 6 : 2;
    const int fim = passos ? f.linhas + 5 : 4;
    const auto resultado = [&f, passos](int i) {
        return passos ? i >= 2 && (i < f.linhas - 6 || i >= f.linhas) : i >= 2;
    };
    int restantes = 0;
    for (int i = 0; i < fim; ++i) {
        restantes += resultado(i) ? 1 : 0;
    }
    int vazias = (l.por_cento * restantes + 50) / 100;
    for (int i = 0; i < fim; ++i) {
        if (!resultado(i)) {
            continue;
        }
        const bool vazia = !l.sorteadas
                               ? vazias > 0
                               : sortear_ate(l.sorteio, static_cast<std::uint32_t>(restantes)) <
                                     static_cast<std::uint32_t>(vazias);
        if (vazia) {
            f.vazias[i / 64] |= std::uint64_t{1} << (i % 64);
            --vazias;
        }
        --restantes;
    }
    return f;
}

// How a LaTeX table is laid out: the font and its line height, the
// separation between columns and each column's width, in pt; arraystretch,
// in hundredths, makes every row 17 pt tall. A column is as wide as its
// label and its widest number, with a digit's room (`passo`, in half
// points) enough to write it by hand, 7 pt, where the table fits a plain
// article's text, 345 pt wide (A4 or letter, 10 pt); a wider one has less
// room and a smaller font. HTML's columns (`pixels`, in CSS pixels of
// 1/96 in) are 34 wide, about 1 cm with the cell's padding, with 12 (3 mm)
// for each digit past two and room for the label; less for each digit, down
// to a printed digit's 8, where the table would be wider than A4's text
// with 2 cm margins, which a word processor would narrow column by column
// as their texts go, unlike on the blank sheet. The numbers' widths come
// from the answers, so that a blank sheet has its key's layout.
constexpr int largura_em_pixels = 640; // each column with its padding and rule, 6

struct Geometria {
    int fonte;
    int entrelinha;
    int separacao;
    int esticar;
    int larguras[colunas_max];
    int pixels[colunas_max];
};

// A number's width in digits, half an em each; a minus sign in math mode,
// some three quarters of an em, is counted as two (in the fonts of a table
// it is narrower than two digits).
int algarismos(long long v) {
    int k = v < 0 ? 3 : 1;
    for (long long m = v < 0 ? -v : v; m >= 10; m /= 10) {
        ++k;
    }
    return k;
}

Geometria geometria(const Tabela &t, const int (&algarismos_max)[colunas_max], bool negrito) {
    Geometria g{};
    for (const int passo : {14, 12, 10, 9, 8, 7, 6}) {
        g.fonte = std::min(9, passo);
        g.separacao = g.fonte == 9 ? 3 : 2;
        // The rules: the outer ones, one after each column, and the double
        // one (0.4 pt each, counted as 1, and the 2 pt between two).
        int largura = 1 + 3;
        for (int c = 0; c < t.colunas; ++c) {
            // A label's letters at most an em wide each.
            const int rotulo = static_cast<int>(std::strlen(t.rotulos[c])) * g.fonte + 1;
            const int impresso = (algarismos_max[c] * (negrito ? milesimos_em_negrito(g.fonte)
                                                               : milesimos_do_algarismo(g.fonte)) +
                                  999) /
                                     1000 +
                                 1;
            g.larguras[c] = std::max(
                {celula_minima, (algarismos_max[c] * passo + 1) / 2 + 1, impresso, rotulo});
            largura += g.larguras[c] + 2 * g.separacao + 1;
        }
        if (largura <= largura_do_texto) {
            break;
        }
    }
    g.entrelinha = g.fonte + 2;
    g.esticar = (100 * altura_da_fileira + g.entrelinha - 1) / g.entrelinha;
    for (const int digito : {12, 11, 10, 9, 8}) {
        int largura = 0;
        for (int c = 0; c < t.colunas; ++c) {
            const int letras = static_cast<int>(std::strlen(t.rotulos[c]));
            g.pixels[c] = std::max({34, digito * algarismos_max[c] + 10, 14 * letras});
            largura += g.pixels[c] + 6;
        }
        if (largura <= largura_em_pixels) {
            break;
        }
    }
    return g;
}

// A template: its text, with %f (the font), %b (its line height), %s (the
// columns' separation), %e (arraystretch), %l (the tabular's columns, with
// rules between them), %c (column c's width) and %p (its width in HTML)
// replaced by their values.
void escrever_modelo(const char *modelo, const Geometria &g, const Tabela &t, int c) {
    for (const char *p = modelo; *p != '\0'; ++p) {
        if (*p != '%') {
            std::fputc(*p, stdout);
            continue;
        }
        switch (*++p) {
        case 'f':
            std::printf("%d", g.fonte);
            break;
        case 'b':
            std::printf("%d", g.entrelinha);
            break;
        case 's':
            std::printf("%d", g.separacao);
            break;
        case 'c':
            std::printf("%d", g.larguras[c]);
            break;
        case 'p':
            std::printf("%d", g.pixels[c]);
            break;
        case 'l':
            std::fputs("|", stdout);
            for (int k = 0; k < t.colunas; ++k) {
                std::fputs(k == t.divisa ? "|r|" : "r|", stdout);
            }
            break;
        default: // 'e', hundredths as a decimal number
            std::printf("%d.%02d", g.esticar / 100, g.esticar % 100);
            break;
        }
    }
}

// A text of the form; on the console most are empty, and a call for
// nothing would cost more than the line's arithmetic.
void escrever_cadeia(const char *s) {
    if (*s != '\0') {
        std::fputs(s, stdout);
    }
}

// A number in the form's minus sign; a term, a negative one in parentheses
// where it does not start its line. Each is made here and written in one
// call: printf's conversion would cost more than the line's arithmetic.
// Where a sheet leaves it to be found, the form's blank stands for either.
void escrever_inteiro(const Descricao &d, long long v, bool entre_parenteses) {
    char cifras[48];
    char *p = std::end(cifras);
    *--p = '\0';
    if (v < 0 && entre_parenteses) {
        *--p = ')';
    }
    unsigned long long m =
        v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (v < 0) {
        const std::size_t menos = std::strlen(d.menos);
        p -= menos;
        std::memcpy(p, d.menos, menos);
        if (entre_parenteses) {
            *--p = '(';
        }
    }
    std::fputs(p, stdout);
}

void escrever_numero(const Descricao &d, long long v) {
    escrever_inteiro(d, v, false);
}

void escrever_termo(const Descricao &d, long long v) {
    escrever_inteiro(d, v, true);
}

// A blank, or the text before a marked answer, for an answer of `largura`
// characters: the template's %w is its width at 12 pt, 6 pt a character,
// and at least 2.5 cm; %_ as many underscores, half an em each, at least
// 12.
constexpr int lacuna_minima = 71131; // 2.5 cm, in thousandths of a point

int milesimos_da_lacuna(int largura) {
    return std::max(lacuna_minima, 6000 * largura);
}

void escrever_lacuna(const char *modelo, int largura) {
    for (const char *p = modelo; *p != '\0'; ++p) {
        if (*p != '%') {
            std::fputc(*p, stdout);
        } else if (*++p == 'w' && 6000 * largura <= lacuna_minima) {
            std::fputs("2.5cm", stdout);
        } else if (*p == 'w') {
            std::printf("%dpt", 6 * largura);
        } else {
            for (int k = std::max(12, largura); k > 0; --k) {
                std::fputc('_', stdout);
            }
        }
    }
}

// A number of a line, or a term: given, blank (at the line's end, its
// own blank), or marked.
void escrever_na_linha(const Descricao &d, long long v, bool termo, Celula c, int largura,
                       bool no_fim = false) {
    if (c == Celula::dada) {
        escrever_inteiro(d, v, termo);
    } else if (c == Celula::vazia) {
        escrever_lacuna(no_fim ? d.lacuna_no_fim : d.lacuna, largura);
    } else {
        escrever_lacuna(d.antes_da_marca_na_linha, largura);
        escrever_inteiro(d, v, termo);
        std::fputs(d.depois_da_marca, stdout);
    }
}

// A piece's start and its label row; with no rows under it, a table ends
// there, as after a row.
void escrever_inicio_do_pedaco(const Descricao &d, const Tabela &t, const Geometria &g,
                               bool sozinha) {
    escrever_modelo(d.abrir_pedaco, g, t, 0);
    std::fputs(d.inicio_dos_rotulos, stdout);
    for (int c = 0; c < t.colunas; ++c) {
        const bool variavel = t.rotulos[c][1] == '\0';
        std::fputs(c == 0 ? "" : d.entre_celulas, stdout);
        escrever_modelo(d.antes_do_rotulo, g, t, c);
        std::printf("%s%s%s", variavel ? d.antes_da_variavel : "", t.rotulos[c],
                    variavel ? d.depois_da_variavel : "");
        escrever_modelo(d.depois_do_rotulo, g, t, c);
    }
    std::fputs(sozinha && d.fim_dos_rotulos_sozinhos != nullptr ? d.fim_dos_rotulos_sozinhos
                                                                : d.fim_dos_rotulos,
               stdout);
    if (*d.inicio_da_regua != '\0') {
        std::fputs(d.inicio_da_regua, stdout);
        for (int c = 0; c < t.colunas; ++c) {
            std::fputs(d.coluna_da_regua, stdout);
        }
        std::fputs(d.fim_da_regua, stdout);
    }
}

// A row of a table, its k numbers as cells, results i to i + k - 1: each
// given, blank or marked.
void escrever_celulas(const Descricao &d, const long long *v, int k, const Folha &f, int i) {
    std::fputs(d.inicio_da_fileira, stdout);
    for (int c = 0; c < k; ++c) {
        std::fputs(c == 0 ? "" : d.entre_celulas, stdout);
        std::fputs(d.antes_da_celula, stdout);
        const Celula estado = celula(f, i + c);
        if (estado == Celula::vazia) {
            std::fputs(d.celula_vazia, stdout);
        } else if (estado == Celula::marcada) {
            std::fputs(d.antes_da_marca, stdout);
            escrever_numero(d, v[c]);
            std::fputs(d.depois_da_marca, stdout);
        } else if (v[c] < 0) {
            std::fputs(d.antes_do_negativo, stdout);
            escrever_numero(d, v[c]);
            std::fputs(d.depois_do_negativo, stdout);
        } else {
            escrever_numero(d, v[c]);
        }
        std::fputs(d.depois_da_celula, stdout);
    }
    std::fputs(d.fim_da_fileira, stdout);
}

// The table: its caption, and its rows in pieces of about the same size,
// each of at most a page's rows where the form has pages, each piece with
// its label row. The columns' widths come from the answers, so a first
// pass over the rows measures them, and a blank sheet has its key's layout.
void escrever_tabela(const Descricao &d, int a, int b, bool passos, Divisao divisao, const Folha &f,
                     bool negrito) {
    const Tabela &t = passos ? tabela_euclides : tabela_mdc;
    int larguras[colunas_max] = {};
    int quantas = 0;
    percorrer_fileiras(a, b, passos, divisao, [&](const long long *v) {
        ++quantas;
        for (int c = 0; c < t.colunas; ++c) {
            larguras[c] = std::max(larguras[c], algarismos(v[c]));
        }
    });
    const Geometria g = geometria(t, larguras, negrito);
    const int pedacos = d.paginas ? (quantas - 1) / fileiras_por_pagina + 1 : 1;
    const int por_pedaco = std::max(1, (quantas - 1) / std::max(1, pedacos) + 1);
    std::fputs(d.abrir_tabela, stdout);
    if (d.legenda || (passos && d.legenda_de_euclides)) {
        std::printf("%s%s%s", d.antes_da_legenda, t.legenda, d.depois_da_legenda);
    }
    escrever_inicio_do_pedaco(d, t, g, quantas == 0);
    int k = 0;
    percorrer_fileiras(a, b, passos, divisao, [&](const long long *v) {
        if (k > 0 && k % por_pedaco == 0) {
            std::printf("%s%s", d.fechar_pedaco, d.entre_pedacos);
            escrever_inicio_do_pedaco(d, t, g, false);
        }
        escrever_celulas(d, v, t.colunas, f, passos ? 6 * k : 0);
        ++k;
    });
    std::printf("%s%s", d.fechar_pedaco, d.fechar_tabela);
}

// "MDC(a, b) = d" or "MMC(a, b) = m" as a line of text, from the
// parenthesis on in the form's mathematics; the value given, blank or
// marked.
void escrever_resultado(const Descricao &d, const char *nome, long long a, long long b, long long v,
                        Celula c, int largura) {
    escrever_cadeia(d.abrir_texto);
    std::fputs(nome, stdout);
    escrever_cadeia(d.matematica);
    std::fputs("(", stdout);
    escrever_numero(d, a);
    std::fputs(", ", stdout);
    escrever_numero(d, b);
    std::fputs(") = ", stdout);
    escrever_na_linha(d, v, false, c, largura, true);
    escrever_cadeia(d.matematica);
    std::fputs(d.fechar_texto, stdout);
}

// The MDC and MMC lines from a row of the MDC table, a, b, MDC and MMC: the
// MDC result i, the MMC i + 1.
void escrever_mdc_e_mmc(const Descricao &d, const long long *v, const Folha &f, int i) {
    escrever_resultado(d, "MDC", v[0], v[1], v[2], celula(f, i), f.largura_do_mdc);
    escrever_cadeia(d.entre_linhas);
    escrever_resultado(d, "MMC", v[0], v[1], v[3], celula(f, i + 1), f.largura_do_mmc);
}

// Bezout's line with its three answers blank, as LaTeX sets it in a plain
// article's fonts at 10 pt (cmr10, cmmi10, cmsy10), in thousandths of a
// point: "B\'ezout: " (the space after a colon is wider), each blank as
// escrever_lacuna draws it, the operands as terms (5 pt a digit, 7.778 a
// minus sign, 3.889 a parenthesis), and =, + and the product with math
// mode's spaces around them. Its key, and a sheet of some blanks, are no
// wider.
int milesimos_da_identidade(int a, int b, const Bezout &z) {
    const auto termo = [](long long v) {
        return 5000 * caracteres(v < 0 ? -v : v, false) + (v < 0 ? 7778 + 2 * 3889 : 0);
    };
    return 37638 + milesimos_da_lacuna(caracteres(z.d, false)) + 13334 +
           milesimos_da_lacuna(caracteres(z.x, true)) + 7222 + termo(a) + 12222 +
           milesimos_da_lacuna(caracteres(z.y, true)) + 7222 + termo(b);
}

// Bezout's identity, "d = x * a + y * b", as a line of text: d, x and y
// results i to i + 2, the operands always given. Where the form breaks it,
// its blank sheet's line wider than the text (2 pt to spare) is broken
// before " + ", on the sheet and its key alike, so that they keep one
// layout.
void escrever_identidade(const Descricao &d, int a, int b, const Bezout &z, const Folha &f, int i) {
    std::printf("%s%s: %s", d.abrir_texto, d.nome_de_bezout, d.matematica);
    escrever_na_linha(d, z.d, false, celula(f, i), caracteres(z.d, false));
    std::fputs(" = ", stdout);
    escrever_na_linha(d, z.x, true, celula(f, i + 1), caracteres(z.x, true));
    std::fputs(d.vezes, stdout);
    escrever_termo(d, a);
    if (d.quebra_da_identidade != nullptr &&
        milesimos_da_identidade(a, b, z) > 1000 * (largura_do_texto - 2)) {
        std::fputs(d.quebra_da_identidade, stdout);
    }
    std::fputs(" + ", stdout);
    escrever_na_linha(d, z.y, true, celula(f, i + 2), caracteres(z.y, true));
    std::fputs(d.vezes, stdout);
    escrever_termo(d, b);
    escrever_cadeia(d.matematica);
    std::fputs(d.fechar_texto, stdout);
}

// A row of the Euclid table, results i to i + 5, as a line of text, its
// division "a = q * b + r".
void escrever_divisao(const Descricao &d, const long long *v, const Folha &f, int i) {
    escrever_cadeia(d.abrir_texto);
    escrever_cadeia(d.matematica);
    escrever_na_linha(d, v[0], false, celula(f, i), 0);
    std::fputs(" = ", stdout);
    escrever_na_linha(d, v[2], true, celula(f, i + 2), 0);
    std::fputs(d.vezes, stdout);
    escrever_na_linha(d, v[1], true, celula(f, i + 1), 0);
    std::fputs(" + ", stdout);
    escrever_na_linha(d, v[3], true, celula(f, i + 3), 0);
    escrever_cadeia(d.matematica);
    std::fputs(d.fechar_texto, stdout);
}

// The console writes no table: each row of the Euclid table is its
// division, and the row of the MDC table its MDC and MMC lines.
void escrever_fileiras_em_linhas(const Descricao &d, int a, int b, bool passos, Divisao divisao,
                                 const Folha &f) {
    int k = 0;
    percorrer_fileiras(a, b, passos, divisao, [&](const long long *v) {
        if (passos) {
            escrever_divisao(d, v, f, 6 * k++);
        } else {
            escrever_mdc_e_mmc(d, v, f, 2);
        }
    });
}

// The whole output in the form d: the table, or on the console its rows as
// lines; with --passos, then the MDC, MMC and Bezout lines. The blanks of
// the pair are drawn first, from l.
void escrever_documento(const Descricao &d, int a, int b, bool passos, Divisao divisao,
                        Lacunas &l) {
    const Folha f = folha(a, b, passos, divisao, l);
    if (d.formato == Formato::texto) {
        escrever_fileiras_em_linhas(d, a, b, passos, divisao, f);
    } else {
        escrever_tabela(d, a, b, passos, divisao, f, l.sorteadas);
    }
    if (passos) {
        escrever_cadeia(d.entre_partes);
        const Bezout z = euclides(a, b, divisao, [](const Passo &) {});
        const long long v[] = {a, b, z.d, mmc(a, b, divisao)};
        escrever_mdc_e_mmc(d, v, f, f.linhas);
        escrever_cadeia(d.entre_linhas);
        escrever_identidade(d, a, b, z, f, f.linhas + 2);
    }
    escrever_cadeia(d.fim_da_saida);
}

// ---- end of documents ----

// ---- Program: command line, messages, main ----

// The command line and the messages are written the same way in both
// programs, but for the parts marked [own]: a test compares the two copies.

// [own: the name, what the dialogue reads, the operands and the options]
constexpr const char *programa = "divisibilidade";
constexpr const char *o_que_digitar = "digite dois numeros inteiros";
constexpr int operandos_max = std::numeric_limits<int>::max(); // in pairs
enum class Chave {
    passos,
    euclidiana,
    formato,
    em_branco,
    lacunas,
    semente,
    respostas,
    documento,
    titulo,
    separador,
    lote,
    ajuda,
    versao
};
// The heading of a document without --titulo.
constexpr const char *titulo_padrao = "MDC e MMC";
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

// --separador wants CSV.
ErroDeUso conferir_separador(const char *separador, Formato f) {
    if (separador != nullptr && f != Formato::csv) {
        return {"a opcao --separador pede --formato csv", "", "", 0};
    }
    return {};
}

// --documento wants a format that has documents, and --titulo a document
// whose format can set it.
ErroDeUso conferir_documento(bool documento, const char *titulo, Formato f) {
    if (documento && !tem_documento(f)) {
        return {"a opcao --documento pede --formato latex ou html", "", "", 0};
    }
    if (titulo != nullptr && !documento) {
        return {"a opcao --titulo pede --documento", "", "", 0};
    }
    if (titulo != nullptr && !titulo_valido(titulo, f)) {
        return {f == Formato::latex ? "titulo com caracteres que o LaTeX nao escreve: "
                                    : "titulo que nao e texto UTF-8: ",
                titulo};
    }
    return {};
}

// --semente and --respostas want --lacunas, which takes the place of
// --em-branco (--lacunas 100).
ErroDeUso conferir_lacunas(int lacunas, bool em_branco, const char *semente, bool respostas) {
    if (lacunas >= 0 && em_branco) {
        return {
            "as opcoes --em-branco e --lacunas nao se juntam (--lacunas 100 deixa tudo em branco)",
            "", "", 0};
    }
    if (lacunas < 0 && (semente != nullptr || respostas)) {
        return {respostas ? "a opcao --respostas pede --lacunas"
                          : "a opcao --semente pede --lacunas",
                "", "", 0};
    }
    return {};
}

// [own: the help, what the command line asks for, the options]
int mostrar_ajuda() {
    return mostrar(
        "Uso: divisibilidade [OPCAO]... [A B]\n"
        "Escreve o maximo divisor comum (MDC) e o minimo multiplo comum (MMC) de\n"
        "dois inteiros pelo algoritmo de Euclides, numa de duas convencoes:\n"
        "\n"
        "  com sinal (o padrao): o quociente truncado em direcao a zero, o resto\n"
        "      com o sinal de a; o MDC e o MMC ficam com os sinais que resultam\n"
        "      das divisoes. Para 4 e -6: -6 = (-1) * 4 + (-2), MDC -2, MMC 12.\n"
        "  euclidiana (-e): a divisao euclidiana, com 0 <= r < |b|; o MDC e o MMC\n"
        "      nunca ficam negativos. Para 4 e -6: -6 = (-2) * 4 + 2, MDC 2, MMC 12.\n"
        "\n"
        "Sem A e B, escreve \"Digite dois numeros: \", le os dois numeros da\n"
        "entrada padrao e escreve as linhas \"MDC(a, b) = d\" e \"MMC(a, b) = m\".\n"
        "Com A e B na linha de comando, escreve as mesmas linhas sem perguntar\n"
        "nada e sem ler a entrada; com mais pares de operandos, responde a cada\n"
        "par por sua vez. Um numero negativo conta como operando, nao como\n"
        "opcao; -- termina as opcoes. Repetir uma opcao nao muda nada, mas de\n"
        "--formato vale o ultimo valor.\n"
        "\n"
        "Opcoes:\n"
        "  -p, --passos   mostra cada divisao do algoritmo; no fim, a identidade de\n"
        "                 Bezout: \"Bezout: d = x * a + y * b\"\n"
        "  -e, --euclidiana\n"
        "                 usa a divisao euclidiana (0 <= r < |b|): MDC e MMC >= 0\n"
        "  -f, --formato=FORMATO\n"
        "                 escreve os resultados (e os passos) no FORMATO: texto (o\n"
        "                 padrao), latex, markdown, csv ou html; em tabela\n"
        "  -b, --em-branco\n"
        "                 deixa os resultados em branco, para a folha do aluno: o\n"
        "                 mesmo leiaute da folha com as respostas\n"
        "      --lacunas=P\n"
        "                 deixa em branco P % dos resultados de cada par (P de 0 a\n"
        "                 100), sorteados; a primeira linha diz a semente\n"
        "      --semente=S\n"
        "                 sorteia as lacunas a partir de S (um inteiro de 0 a\n"
        "                 18446744073709551615): a mesma folha em qualquer maquina\n"
        "      --respostas\n"
        "                 com --lacunas e a mesma semente, a folha com as\n"
        "                 respostas: as lacunas marcadas [assim] (negrito em\n"
        "                 latex, markdown e html)\n"
        "  -s, --separador=SEPARADOR\n"
        "                 com --formato csv, o que separa os campos: , (o padrao)\n"
        "                 ou ; (o de uma planilha em portugues)\n"
        "  -d, --documento\n"
        "                 escreve um documento inteiro, com --formato latex ou\n"
        "                 html: o titulo, na folha do aluno uma linha para o nome\n"
        "                 e a turma, e a saida; sem ela, um trecho que se junta a\n"
        "                 outros\n"
        "  -t, --titulo=TITULO\n"
        "                 o titulo do documento (texto UTF-8), em vez de \"MDC e MMC\"\n"
        "  -l, --lote     le os pares da entrada padrao, um por linha, sem\n"
        "                 perguntar, e responde a cada um assim que o le; uma\n"
        "                 linha errada tem sua mensagem, com o seu numero, e as\n"
        "                 outras seguem\n"
        "      --help     mostra esta ajuda e termina\n"
        "      --version  mostra a versao e termina\n"
        "\n"
        "Exemplos:\n"
        "  divisibilidade -8 -12        MDC(-8, -12) = -4 e MMC(-8, -12) = -24\n"
        "  divisibilidade -p 252 198    os passos, o MDC 18, o MMC 2772 e\n"
        "                               Bezout: 18 = 4 * 252 + (-5) * 198\n"
        "  divisibilidade -e -p -- -252 198\n"
        "                               cinco divisoes, com os restos 144, 54, 36,\n"
        "                               18 e 0; MDC 18 e MMC 2772\n"
        "  divisibilidade -p -f csv 252 198 > passos.csv\n"
        "                               os mesmos passos numa planilha\n"
        "  divisibilidade -b -p -f latex 252 198 > folha.tex\n"
        "                               a folha do aluno: os passos em branco\n"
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
    bool em_branco = false;
    int lacunas = -1; // without --lacunas
    const char *semente = nullptr;
    std::uint64_t valor_da_semente = 0;
    bool respostas = false;
    bool documento = false;
    const char *titulo = nullptr;
    const char *separador = nullptr; // as given, if given
    bool ponto_e_virgula = false;
    bool lote = false;
    Divisao divisao = Divisao::truncada;
    Formato formato = Formato::texto;
    char **operandos = nullptr; // quantos of them
    int quantos = 0;
    ErroDeUso erro;
};

// The options; --help and --version have no short name.
constexpr Opcao opcoes[] = {
    {"passos", 'p', false, Chave::passos},        {"euclidiana", 'e', false, Chave::euclidiana},
    {"formato", 'f', true, Chave::formato},       {"em-branco", 'b', false, Chave::em_branco},
    {"lacunas", '\0', true, Chave::lacunas},      {"semente", '\0', true, Chave::semente},
    {"respostas", '\0', false, Chave::respostas}, {"documento", 'd', false, Chave::documento},
    {"titulo", 't', true, Chave::titulo},         {"lote", 'l', false, Chave::lote},
    {"separador", 's', true, Chave::separador},   {"help", '\0', false, Chave::ajuda},
    {"version", '\0', false, Chave::versao}};

// What an option asks for, given its value if it takes one.
void aplicar(Comando &c, Chave chave, const char *valor) {
    switch (chave) {
    case Chave::passos:
        c.passos = true;
        break;
    case Chave::euclidiana:
        c.divisao = Divisao::euclidiana;
        break;
    case Chave::formato:
        if (!ler_formato(valor, c.formato)) {
            c.pedido = Pedido::uso_errado;
            c.erro = {"formato desconhecido: ", valor, valores_do_formato};
        }
        break;
    case Chave::em_branco:
        c.em_branco = true;
        break;
    case Chave::lacunas:
        if (std::uint64_t p = 0; ler_sem_sinal(valor, 100, p)) {
            c.lacunas = static_cast<int>(p);
        } else {
            c.pedido = Pedido::uso_errado;
            c.erro = {"valor invalido para --lacunas: ", valor, " (um inteiro de 0 a 100)"};
        }
        break;
    case Chave::semente:
        c.semente = valor;
        if (!ler_sem_sinal(valor, std::numeric_limits<std::uint64_t>::max(), c.valor_da_semente)) {
            c.pedido = Pedido::uso_errado;
            c.erro = {"valor invalido para --semente: ", valor,
                      " (um inteiro de 0 a 18446744073709551615)"};
        }
        break;
    case Chave::respostas:
        c.respostas = true;
        break;
    case Chave::documento:
        c.documento = true;
        break;
    case Chave::titulo:
        c.titulo = valor;
        break;
    case Chave::separador:
        if (!ler_separador(valor, c.ponto_e_virgula)) {
            c.pedido = Pedido::uso_errado;
            c.erro = {"separador desconhecido: ", valor, " (, ou ;)"};
        }
        c.separador = valor;
        break;
    case Chave::lote:
        c.lote = true;
        break;
    case Chave::ajuda:
        c.pedido = Pedido::ajuda;
        break;
    case Chave::versao:
        c.pedido = Pedido::versao;
        break;
    }
}

// What no single option decides, once they have all been read: the
// operands come in pairs, and --lote takes none. A last operand without its
// pair that is not a number is no usage error here: main finds it invalid,
// and says so first.
ErroDeUso conferir(const Comando &c, int operandos) {
    int a = 0;
    const char *ultimo = operandos > 0 ? c.operandos[operandos - 1] : "";
    if (operandos % 2 == 1 && converter_operando(ultimo, a) == Leitura::ok) {
        return {"falta o segundo numero depois de ", ultimo};
    }
    if (c.lote && operandos > 0) {
        return {"a opcao --lote le os pares da entrada, sem operandos: ", c.operandos[0]};
    }
    ErroDeUso erro = conferir_lacunas(c.lacunas, c.em_branco, c.semente, c.respostas);
    if (erro.antes == nullptr) {
        erro = conferir_separador(c.separador, c.formato);
    }
    return erro.antes != nullptr ? erro : conferir_documento(c.documento, c.titulo, c.formato);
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
            // Gathered at the start of argv, over arguments already read,
            // so that any number of them takes no room of its own.
            argv[1 + contados++] = argv[k];
        } else if (a_mais == nullptr) {
            a_mais = arg;
        }
    }
    if (a_mais != nullptr) {
        return erro_de_uso({"operando a mais: ", a_mais});
    }
    c.operandos = argv + 1;
    c.quantos = contados;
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

// [own: the pairs of --lote]
// A line of standard input as a pair: blanks, a number, blanks, a number,
// blanks and the line's end (a CR before it is a blank). The rest of a
// line that is not a pair is skipped.
enum class Linha { par, vazia, errada, fim };

Linha ler_linha(int &a, int &b, Leitura &l) {
    int c = std::getchar();
    if (c == EOF) {
        return Linha::fim;
    }
    const auto proximo = [] { return std::getchar(); };
    const auto pular = [&c, proximo] {
        while (c == ' ' || c == '\t' || c == '\r') {
            c = proximo();
        }
    };
    pular();
    Linha linha = Linha::vazia;
    if (c != '\n' && c != EOF) {
        l = ler_numero(c, proximo, a);
        if (l == Leitura::ok) {
            pular();
            l = ler_numero(c, proximo, b);
        }
        pular();
        if (l == Leitura::ok && c != '\n' && c != EOF) {
            l = Leitura::invalida;
        }
        linha = l == Leitura::ok ? Linha::par : Linha::errada;
    }
    while (c != '\n' && c != EOF) {
        c = proximo();
    }
    if (std::ferror(stdin) != 0) {
        l = Leitura::erro_de_leitura;
        return Linha::errada;
    }
    return linha;
}

// --lote: each pair answered as soon as its line is read, for a program at
// the other end of two pipes; empty lines are skipped. A line that is not a
// pair gets its message, with its number, and the others go on: status 1
// at the end. A failed read ends the run.
int responder_em_lote(const Comando &c, Lacunas &lacunas) {
    int status = 0;
    int a = 0;
    int b = 0;
    Leitura l = Leitura::ok;
    for (long long numero = 1;; ++numero) {
        const Linha linha = ler_linha(a, b, l);
        if (linha == Linha::fim) {
            return std::ferror(stdin) != 0 ? falha_de_leitura(Leitura::erro_de_leitura) : status;
        }
        if (linha == Linha::errada) {
            if (l == Leitura::erro_de_leitura) {
                return falha_de_leitura(l);
            }
            std::fprintf(stderr, "%s: linha %lld: ", programa, numero);
            std::fputs(l == Leitura::invalida
                           ? "entrada invalida: digite dois numeros inteiros\n"
                           : "numero fora do intervalo de -2147483648 a 2147483647\n",
                       stderr);
            status = 1;
        } else if (linha == Linha::par) {
            escrever_documento(forma(formato_pedido(c.formato, c.ponto_e_virgula)), a, b, c.passos,
                               c.divisao, lacunas);
            if (std::fflush(stdout) != 0) {
                return status;
            }
        }
    }
}
// [end own]

} // namespace

int main(int argc, char **argv) {
    const Comando comando = ler_comando(argc, argv);
    switch (comando.pedido) {
    case Pedido::ajuda:
        return mostrar_ajuda();
    case Pedido::versao:
        return mostrar_versao();
    case Pedido::uso_errado:
        return uso_errado(comando.erro);
    case Pedido::operandos:
    case Pedido::dialogo:
        break;
    }

    // Every operand is read before any pair is answered.
    int a = 0;
    int b = 0;
    for (int k = 0; k < comando.quantos; ++k) {
        int x = 0;
        const Leitura l = converter_operando(comando.operandos[k], x);
        if (l != Leitura::ok) {
            return operando_errado(l, comando.operandos[k]);
        }
    }
    if (comando.pedido == Pedido::dialogo && !comando.lote) {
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
    }

    const Formato f = formato_pedido(comando.formato, comando.ponto_e_virgula);
    const Descricao &d = forma(f);
    if (comando.documento) {
        abrir_documento(f, comando.titulo != nullptr ? comando.titulo : titulo_padrao,
                        comando.em_branco || (comando.lacunas >= 0 && !comando.respostas));
    }
    // One generator for the whole run, pair after pair, so that the sheet
    // and the key of a run match; the sheet begins with its seed.
    Lacunas lacunas;
    lacunas.por_cento = comando.em_branco ? 100 : 0;
    if (comando.lacunas >= 0) {
        lacunas.por_cento = comando.lacunas;
        lacunas.sorteadas = true;
        lacunas.respostas = comando.respostas;
        lacunas.sorteio.estado =
            comando.semente != nullptr ? comando.valor_da_semente : semente_sorteada();
        escrever_semente(d, lacunas.por_cento, lacunas.sorteio.estado);
    }
    int status = 0;
    if (comando.lote) {
        status = responder_em_lote(comando, lacunas);
    } else if (comando.pedido == Pedido::dialogo) {
        escrever_documento(d, a, b, comando.passos, comando.divisao, lacunas);
    }
    for (int k = 0; k + 1 < comando.quantos && std::ferror(stdout) == 0; k += 2) {
        converter_operando(comando.operandos[k], a);
        converter_operando(comando.operandos[k + 1], b);
        escrever_documento(d, a, b, comando.passos, comando.divisao, lacunas);
    }
    if (comando.documento && std::ferror(stdout) == 0) {
        fechar_documento(f);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return falha_de_escrita();
    }
    return status;
}
