// tabelas_zn: the tables of Z_n. Given n, after a prompt or as the operand,
// it writes one of four kinds of output (Tipo):
//   tabelas      the addition table, then the multiplication table (or the
//                one that --operacao keeps): lines "i op j = r", one for
//                each pair (i, j), or with --grade Cayley grids;
//   --inversos   the units with their inverses, the zero divisors with their
//                smallest partners, and the counts;
//   --potencias  the powers a^k, as lines or as a grid;
//   --ordens     the order of each unit, lambda(n) and the primitive roots;
// each in a format (--formato: the console's text, latex, markdown, csv,
// html), --em-branco leaving every result blank for the students' copy,
// --lacunas some of them, drawn from a seed (--semente), with their key
// (--respostas), --documento around it a whole LaTeX or HTML document.
// Two mechanisms make it fast:
//   the block (Saida), where output is gathered and handed over in full
//     blocks: call reservar before writing at most `folga` bytes, and stop
//     when it reports a failed write;
//   decimal digits (Digitos): the numbers of a row held as digits in a
//     register, counted up or added in place, stored as text 8 bytes at once.
// The numbers of a row come in kinds (Residuo*, Coluna*, Celula*, and the
// formats' ComFim, ComInicio, CelulaTabelada), each with its escrever_numero
// and avancar_numero, which the row loops take as template parameters.
// Sections, each between two banners, in this order:
//   the block; decimal digits and the counter (Contador);
//   lines (escrever_linhas_da_fileira, the row loop), and under WebAssembly
//     the rows of step 1 in vectors;
//   the grid's cells (their kinds, and the console's rule); powers;
//   --inversos: the arithmetic of units and zero divisors, and the one walk
//     over the elements of Z_n (percorrer_zn), inverses two at a time;
//   --ordens: the group, orders and primitive roots;
//   other formats: the formats' frame, written alike in divisibilidade
//     (Formato, the list of formats and its checks, ler_formato, descricao,
//     --separador's CSV, the page and font constants, the whole documents
//     of --documento), each format a Descricao read by one set of writers;
//     the console's Descricao; the blanks drawn with a seed (Lacunas,
//     proximo_resultado, the kinds ResiduoSorteado and CelulaSorteada);
//     LaTeX's pieces and pages (Geometria); the formats' cells, and the
//     grids and tables of every format;
//   lists: --inversos and --ordens for every format, the console's
//     included;
//   the program: the command line and messages, written alike in
//     divisibilidade but for its [own] parts (the options, the pairs of
//     options that cannot go together), and main, which chooses the output
//     in one switch on the Tipo.
// From main down, every output one document function for the console and
// every format, each rendering a Descricao (the console's, console and
// linhas_do_console, among them):
//   tabelas_formatadas (and tabela_adicao_modular and
//     tabela_multiplicacao_modular, the console's lines) ->
//     escrever_tabela_formatada, its header, then as lines or as a grid:
//   the lines: escrever_fileira -> escrever_linhas_da_fileira, on the kinds
//     of j (ColunaDigitos, ColunaConvertida) and of r (ResiduoContado,
//     ResiduoSomado, ResiduoConvertido, ResiduoVazio, ResiduoSorteado from
//     escrever_fileira_sorteada), or under WebAssembly, for a step of 1,
//     escrever_fileira_de_passo_um;
//   the grid: com_celulas (the kind of cell for the format, CelulaContada,
//     CelulaSomada, CelulaConvertida, CelulaVazia, CelulaPotencia,
//     PotenciaAlinhada, CelulaSorteada and the formats' own; the console's
//     fast ones are chosen there) ->
//     escrever_grade_formatada, piece by piece, each after the first under
//     escrever_continuacao -> escrever_fileira_formatada ->
//     escrever_celulas_de_campo, the one loop of cells;
//   potencias_formatadas -> the same, its lines escrever_fileira_de_potencias
//     on ResiduoPotencia (escrever_potencias_sorteadas with --lacunas);
//   inversos_formatados and ordens_formatadas, for every format, the
//     console's included -> escrever_lista -> escrever_fileiras_da_lista, on the
//     elements that a walk (inversos_de, divisores_de, ordens_de, raizes_de)
//     takes from percorrer_zn -> proximos_elementos, in batches, the
//     inverses two at a time -> escrever_elementos, a line or a row for each
//     element, its texts from one register or from six, its answers all,
//     none or drawn (Respostas), or LaTeX's escrever_pedacos; then
//     escrever_contagens and escrever_linha_das_ordens;
//   abrir_documento and fechar_documento, around any of them.
// Writers that store at p return where they ended; those that write into a
// Saida return false once a write has failed; mostrar* return exit statuses.
// tests/fileira_zn.cpp calls Saida, despejar, escrever_fileira,
// largura, primeiro_residuo, passo_do_residuo, operador,
// escrever_fileira_de_potencias, ordens_formatadas, grupo,
// escrever_fileiras_da_lista, console, lista_de_inversos,
// lista_de_divisores, lista_de_raizes, inversos_de, divisores_de,
// raizes_de, Formato, ler_formato, descricao, escrever_uma_fileira_formatada
// and escrever_regua_formatada; tests/incompativeis_test.cpp and
// tests/opcoes_de_tabelas_zn.cpp read opcoes and incompativeis.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>

// The build sets the version; a program compiled on its own says that it
// does not know it.
#ifndef VERSAO
#define VERSAO "versao desconhecida"
#endif

namespace {

// ---- The block ----

// Output is gathered in a fixed block and handed to the system in writes of
// exactly `tamanho` bytes, the size of a pipe's buffer on common systems;
// the slack past it takes what crosses the boundary. A failed write sets the
// error indicator of stdout, which main reports, and the writers stop at
// once instead of computing the rest into a dead stream.
// The block is left unset: only what has been written is ever handed over,
// and its pages are touched only as far as the output reaches. It points
// into itself, so it is never copied. As WebAssembly, every write is a call
// out to the host's JavaScript, which costs some microseconds whatever its
// size: there a block four times as large took a tenth off the tables' time.
struct Saida {
#if defined(__wasm__)
    static constexpr std::size_t tamanho = std::size_t{1} << 18;
#else
    static constexpr std::size_t tamanho = std::size_t{1} << 16;
#endif
    static constexpr std::size_t folga = 512;
    char dados[tamanho + folga];
    char *p = dados;

    Saida() = default;
    Saida(const Saida &) = delete;
    Saida &operator=(const Saida &) = delete;
};

// Writes what is left at the end of an output.
void despejar(const Saida &s) {
    std::fwrite(s.dados, 1, static_cast<std::size_t>(s.p - s.dados), stdout);
}

// Writes the full block and moves what stands past it to the start.
char *entregar(Saida &s, const char *p) {
    if (std::fwrite(s.dados, 1, Saida::tamanho, stdout) != Saida::tamanho) {
        return nullptr;
    }
    const auto resto = static_cast<std::size_t>(p - (s.dados + Saida::tamanho));
    std::memmove(s.dados, s.dados + Saida::tamanho, resto);
    return s.dados + resto;
}

// The one way to make room in the block: every writer calls it, with the
// place p where it writes next (s.p, or a copy of it kept in a register),
// before it writes at most `folga` bytes from p, counting the bytes that its
// 8-byte stores reach past its text. Once a full block is gathered it is
// handed over and p moves back to the start. False when that write failed:
// then nothing more may be written. Each thing written has its worst case
// beside it, checked against the slack when the program is compiled.
bool reservar(Saida &s, char *&p) {
    if (p < s.dados + Saida::tamanho) {
        return true;
    }
    char *const q = entregar(s, p);
    if (q == nullptr) {
        return false;
    }
    p = q;
    return true;
}

// A number has at most 10 digits, and 11 bytes with its sign; only n can be
// negative, in the headers and in the titles of --inversos. A text stored 8
// bytes at a time may reach 7 bytes past its end.
constexpr std::size_t numero_max = std::numeric_limits<int>::digits10 + 1;
constexpr std::size_t alem_do_texto = sizeof(std::uint64_t) - 1;

constexpr std::size_t comprimento(const char *cadeia) {
    std::size_t k = 0;
    while (cadeia[k] != '\0') {
        ++k;
    }
    return k;
}

char *escrever_em(char *p, const char *cadeia) {
    return std::copy_n(cadeia, std::strlen(cadeia), p);
}

// A number, its sign included.
char *escrever_em(char *p, int x) {
    return std::to_chars(p, p + numero_max + 1, x).ptr;
}

// A text of at most 8 bytes in a register, to be stored whole.
std::uint64_t em_registro(const char *cadeia) {
    std::uint64_t v = 0;
    std::memcpy(&v, cadeia, std::strlen(cadeia));
    return v;
}

void guardar(char *p, std::uint64_t v) {
    std::memcpy(p, &v, sizeof v);
}

// ---- end of the block ----

// ---- Decimal digits and the counter ----

// A number below 10^8 held as eight decimal digits, one per byte, the units
// in the lowest byte. The numbers of a row are carried from line to line in
// this form, in registers, and never converted: adding digit by digit is a
// few instructions, and writing one is a single 8-byte store. Outputs whose
// numbers all stay below 10^8 (n included, as the residues are carried with
// it) use it; larger ones, whose output could not be read to the end anyway,
// convert every number.
using Digitos = std::uint64_t;
constexpr Digitos cada_byte = 0x0101010101010101;
constexpr int limite_digitos = 100000000;

Digitos para_digitos(int x) {
    Digitos d = 0;
    for (int k = 0; x > 0; ++k, x /= 10) {
        d |= static_cast<Digitos>(x % 10) << (8 * k);
    }
    return d;
}

// Decimal arithmetic on Digitos by plain binary arithmetic. To add, every
// byte of one operand is biased by `vies`, so that a digit sum of 10 or more
// overflows its byte and the binary carry is the decimal carry: a byte that
// carried holds the right digit, 0 to 9, and any other byte the digit plus
// 246. To subtract (a >= b, by adding the two's complement of b), a digit
// that goes below 0 borrows from the next byte, and the binary borrow is the
// decimal borrow: a byte that borrowed holds the digit plus 246, and any
// other byte the right digit. Either way the bytes off by 246, 246 to 255,
// are those whose top bit is set: taking 246 back from them gives the
// decimal result. For 97 + 15, the bytes from the units up: 07 + 05 + F6 =
// 102 (2, carry), 09 + 01 + F6 + 1 = 101 (1, carry), 00 + 00 + F6 + 1 = F7,
// and F7 - F6 = 1: 112.
constexpr Digitos vies = 256 - 10;
constexpr Digitos vies_em_cada_byte = cada_byte * vies;

Digitos corrigir(Digitos t) {
    return t - ((t >> 7) & cada_byte) * vies;
}

Digitos somar(Digitos a, Digitos b) {
    return corrigir(a + b + vies_em_cada_byte);
}

// (a + b) modulo n, for a and b below n.
int somar_modulo(int a, int b, int n) {
    return a >= n - b ? a - (n - b) : a + b;
}

// The number of digits, at least 1: the bytes up to the highest nonzero one.
// The exponent of d as a double is the position of its top bit; converting
// cannot round up to the next power of two, because every byte, holding at
// most 9, has zero bits that stop the carry. WebAssembly counts the leading
// zero bits in one instruction, where the conversion costs more.
static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 double expected");
int contar_digitos(Digitos d) {
#if defined(__wasm__)
    return (63 - __builtin_clzll(d | 1)) / 8 + 1;
#else
    const double x = static_cast<double>(static_cast<std::int64_t>(d | 1));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<int>(((bits >> 52) - 1023) / 8) + 1;
#endif
}

bool little_endian() {
    const std::uint16_t um = 1;
    unsigned char primeiro = 0;
    std::memcpy(&primeiro, &um, 1);
    return primeiro == 1;
}

// A byte swap, in the form compilers turn into one instruction.
// WebAssembly has none, and there the shifts and masks took a third of the
// time of the multiplication table; with its 128-bit vectors one shuffle
// does it.
#if defined(__wasm_simd128__)
using Vetor = unsigned char __attribute__((vector_size(16)));
using Metades = std::uint64_t __attribute__((vector_size(16)));
#endif

std::uint64_t trocar_bytes(std::uint64_t a) {
#if defined(__wasm_simd128__)
    const Metades v = {a, 0};
    const Vetor b = (Vetor)v;
    const Vetor r =
        __builtin_shufflevector(b, b, 7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15);
    return ((Metades)r)[0];
#else
    std::uint64_t r = ((a & 0x00FF00FF00FF00FF) << 8) | ((a >> 8) & 0x00FF00FF00FF00FF);
    r = ((r & 0x0000FFFF0000FFFF) << 16) | ((r >> 16) & 0x0000FFFF0000FFFF);
    return (r << 32) | (r >> 32);
#endif
}

// The k digits of d as text, the first digit in the first byte in memory.
std::uint64_t para_texto(Digitos d, int k) {
    const Digitos a = d | (cada_byte * '0');
    const int sobra = 8 * (8 - k);
    if (!little_endian()) {
        return a << sobra;
    }
    return trocar_bytes(a) >> sobra;
}

// What adds 1 to the last of the k digits of a text.
std::uint64_t mais_um(int k) {
    return little_endian() ? std::uint64_t{1} << (8 * (k - 1)) : std::uint64_t{1} << (8 * (8 - k));
}

// Digitos moved up to end a field of `campo` bytes (campo <= 8): the units
// in byte 8 - campo. Adding and taking away work the same there; the grid
// keeps its cells so (8 leaves them where they are).
Digitos a_esquerda(Digitos d, int campo) {
    return d << (8 * (8 - campo));
}

// A number below 10^8 that counts up by one, kept as text in a register, as
// fast sequence printers do: the last digit is bumped in place, and once in
// ten steps, when that digit has passed 9, the text is rebuilt from the
// digits (virar_dezena). The addition residue of the lines and the a of
// --inversos count so; the grid's CelulaContada is the same shape with the
// text of a right-aligned field, and the row loop counts j in runs of ten of
// its own (ColunaDigitos).
struct Contador {
    std::uint64_t texto;
    std::uint64_t um; // adds 1 to the last digit of texto
    Digitos dezena;   // the number with its last digit set to 0
    int ate_virar;    // steps left until the last digit passes 9
    int k;            // digits
};

// contador and virar_dezena are marked inline because --inversos calls them
// too: with more than one caller g++ 12 stopped inlining them into the row
// loop, which then cost 10 % more instructions (callgrind, n = 1000).
inline Contador contador(int x) {
    const int k = contar_digitos(para_digitos(x));
    return {para_texto(para_digitos(x), k), mais_um(k), para_digitos(x - x % 10), 10 - x % 10, k};
}

// Once in ten steps, out of the way of the other nine.
inline void virar_dezena(Contador &c) {
    c.dezena = somar(c.dezena, para_digitos(10));
    c.ate_virar = 10;
    c.k = contar_digitos(c.dezena);
    c.texto = para_texto(c.dezena, c.k);
    c.um = mais_um(c.k);
}

void avancar_contador(Contador &c) {
    if (--c.ate_virar != 0) {
        c.texto += c.um;
    } else {
        virar_dezena(c);
    }
}

// ---- end of decimal digits and the counter ----

// ---- Lines ----

// The table a writer writes: one of the two of the usual output, or the
// powers' (its rows are powers rather than a step, but it has a grid too).
enum class Tabela { adicao, multiplicacao, potencias };

// The tables that --operacao keeps: both unless it is given.
enum class Operacao { ambas, adicao, multiplicacao };

// Row i of either table, or of either grid, is the residues that start at
// primeiro_residuo and grow by passo_do_residuo modulo n.
int primeiro_residuo(Tabela t, int i) {
    return t == Tabela::multiplicacao ? 0 : i;
}

int passo_do_residuo(Tabela t, int i) {
    return t == Tabela::multiplicacao ? i : 1;
}

constexpr const char *operador(Tabela t) {
    return t == Tabela::multiplicacao ? " * " : " + ";
}

// The numbers of a row come in kinds that the row loops take as template
// parameters, each with its own escrever (stores its text at p and returns
// where it ends) and avancar (goes on to the next line or cell); the kinds
// of j also have comecar_dezena and virar_dezena, called at the start and at
// the end of each run of ten lines.

// The residue of a line, carried from the line before. With a step of 1 (the
// addition table) it is a Contador that goes back to 0 when it reaches n.
struct ResiduoContado {
    Contador c;
    int ate_voltar; // lines until it reaches n
    int n;
};

char *escrever_numero(char *p, const ResiduoContado &r) {
    guardar(p, r.c.texto);
    return p + r.c.k;
}

void avancar_numero(ResiduoContado &r) {
    if (--r.ate_voltar == 0) {
        r.c = contador(0);
        r.ate_voltar = r.n;
    } else {
        avancar_contador(r.c);
    }
}

// With any other step it jumps, so it is counted in Digitos and converted to
// text on each line. A step takes some seven cycles, each waiting for the
// last: so the even and the odd lines are carried as two residues, each
// stepping by twice passo, and one's step runs while the other's does. The
// grid's cells carry it too, a_esquerda.
struct ResiduoSomado {
    Digitos atual;          // this line's
    Digitos seguinte;       // the next line's
    Digitos volta;          // n - 2 passo: from there on, adding 2 passo wraps
    Digitos menos_volta;    // adds -(n - 2 passo)
    Digitos passo_com_vies; // adds 2 passo
};

// The residue that starts at r0 and steps by passo modulo n (passo < n), in
// a field of `campo` bytes: 8 for the lines.
ResiduoSomado residuo_somado(int r0, int passo, int n, int campo) {
    const int dois_passos = somar_modulo(passo, passo, n);
    const Digitos volta = a_esquerda(para_digitos(n - dois_passos), campo);
    return {a_esquerda(para_digitos(r0), campo),
            a_esquerda(para_digitos(somar_modulo(r0, passo, n)), campo), volta, Digitos{0} - volta,
            a_esquerda(para_digitos(dois_passos), campo) + vies_em_cada_byte};
}

char *escrever_numero(char *p, const ResiduoSomado &r) {
    const int k = contar_digitos(r.atual);
    guardar(p, para_texto(r.atual, k));
    return p + k;
}

void avancar_numero(ResiduoSomado &r) {
    // Whether r wraps is hard to predict, so both steps share one correction
    // and only the operand is chosen.
    const Digitos depois =
        corrigir(r.atual + (r.atual >= r.volta ? r.menos_volta : r.passo_com_vies));
    r.atual = r.seguinte;
    r.seguinte = depois;
}

// From n = 10^8 on, every number is an int converted on each line. Adding
// passo, or taking n - passo away, never leaves the int range: the sum and
// the product themselves would overflow for large n.
struct ResiduoConvertido {
    int atual;
    int volta; // n - passo
    int passo;
};

char *escrever_numero(char *p, const ResiduoConvertido &r) {
    return std::to_chars(p, p + numero_max, r.atual).ptr;
}

void avancar_numero(ResiduoConvertido &r) {
    r.atual = r.atual >= r.volta ? r.atual - r.volta : r.atual + r.passo;
}

// The residue of a line of a blank sheet (--em-branco): nothing, for the
// student to write.
struct ResiduoVazio {};

char *escrever_numero(char *p, const ResiduoVazio & /*r*/) {
    return p;
}

void avancar_numero(ResiduoVazio & /*r*/) {}

// j, which starts at 0 and counts the lines of a row. Ten lines in a row
// differ in j only by its last digit, which is counted up in place in the
// text. The row loop's runs of ten lines start where that digit is 0, so j
// keeps no count of its own, as a Contador does: the run ends where the
// digit passes 9, and virar_dezena rebuilds the text for the next run.
struct ColunaDigitos {
    std::uint64_t texto = 0;
    std::uint64_t um = 0; // adds 1 to the last digit of texto
    Digitos dezena = 0;   // j at the start of each run of ten lines
    int k = 1;            // digits
};

void comecar_dezena(ColunaDigitos &j) {
    j.texto = para_texto(j.dezena, j.k);
    j.um = mais_um(j.k);
}

char *escrever_numero(char *p, const ColunaDigitos &j) {
    guardar(p, j.texto);
    return p + j.k;
}

void avancar_numero(ColunaDigitos &j) {
    j.texto += j.um;
}

void virar_dezena(ColunaDigitos &j) {
    j.dezena = somar(j.dezena, para_digitos(10));
    j.k = contar_digitos(j.dezena);
}

struct ColunaConvertida {
    int j = 0;
};

void comecar_dezena(ColunaConvertida & /*j*/) {}

char *escrever_numero(char *p, const ColunaConvertida &j) {
    return std::to_chars(p, p + numero_max, j.j).ptr;
}

void avancar_numero(ColunaConvertida &j) {
    ++j.j;
}

void virar_dezena(ColunaConvertida & /*j*/) {}

// A line "i op j = r", r in a key's brackets with --lacunas, and the lines
// written between two calls of reservar: a run of ten, as j's last digit
// goes from 0 to 9.
constexpr const char *sinal_de_igual = " = ";

constexpr std::size_t linha_max = numero_max + comprimento(operador(Tabela::multiplicacao)) +
                                  numero_max + comprimento(sinal_de_igual) + numero_max +
                                  comprimento("[]") + 1;
constexpr int linhas_por_vez = 10;
static_assert(linhas_por_vez * linha_max + alem_do_texto <= Saida::folga,
              "a run of lines must fit in the slack");
static_assert(linhas_por_vez == 10, "j is counted up in its last digit, 0 to 9, in each run");
static_assert(comprimento(operador(Tabela::adicao)) == comprimento(operador(Tabela::multiplicacao)),
              "linha_max counts either operator");
static_assert(comprimento(sinal_de_igual) <= sizeof(std::uint64_t),
              "\" = \" is stored from one register");

// "i op ", the same on every line of a row: at most 13 bytes, stored from
// two registers.
struct Prefixo {
    std::uint64_t a;
    std::uint64_t b;
    int k;
};

constexpr std::size_t tamanho_do_prefixo = 2 * sizeof(std::uint64_t);
static_assert(numero_max + comprimento(operador(Tabela::multiplicacao)) <= tamanho_do_prefixo,
              "\"i op \" must fit in two registers");

// Marked inline because the blank rows and the powers call it too: with
// three callers clang++ 14 left it out of line, and the lines' loop, which
// then loads the prefix from memory on each line, cost 2 % more
// instructions (callgrind, n = 1000).
inline Prefixo prefixo(int i, const char *op) {
    char t[tamanho_do_prefixo] = {};
    char *const fim = std::to_chars(t, t + numero_max, i).ptr;
    const std::size_t k = std::strlen(op);
    std::memcpy(fim, op, k);
    Prefixo r{0, 0, static_cast<int>(fim - t) + static_cast<int>(k)};
    std::memcpy(&r.a, t, sizeof r.a);
    std::memcpy(&r.b, t + sizeof r.a, sizeof r.b);
    return r;
}

// The one row loop: the n lines "i op j = r" of row i, for every kind of j
// and of residue; room is made once per run of ten lines.
template <typename Coluna, typename Residuo>
bool escrever_linhas_da_fileira(Saida &s, const Prefixo &prefixo, int n, Coluna j, Residuo r) {
    const std::uint64_t igual = em_registro(sinal_de_igual);
    char *p = s.p;
    for (int c = 0; c < n;) {
        if (!reservar(s, p)) {
            return false;
        }
        comecar_dezena(j);
        const int fim_da_vez = n - c < linhas_por_vez ? n : c + linhas_por_vez;
        for (; c < fim_da_vez; ++c) {
            guardar(p, prefixo.a);
            guardar(p + 8, prefixo.b);
            p += prefixo.k;
            p = escrever_numero(p, j);
            guardar(p, igual);
            p += comprimento(sinal_de_igual);
            p = escrever_numero(p, r);
            *p++ = '\n';
            avancar_numero(j);
            avancar_numero(r);
        }
        virar_dezena(j);
    }
    s.p = p;
    return true;
}

#if defined(__wasm_simd128__)
// ---- The rows of step 1 in vectors, under WebAssembly (within lines) ----

// Under V8 the row loop above ran the addition at half its native speed: its
// dozen live values do not fit the registers that V8 gives a function, and
// WebAssembly has no byte swap. There the rows of step 1 are made in 128-bit
// vectors, which V8 keeps in registers of their own. j and r are carried as
// the two halves of one vector of Digitos, added to in one step; each line
// is one byte shuffle of their digits into the text that the lines of a
// stretch share, stored as 32 bytes from two vectors. The addition table of
// Z_10000 took 0.12 s so, against 0.27 s in the row loop, and 0.17 to 0.22 s
// natively. The vectors are the byte swap's Vetor and Metades, and:
using Indices = signed char __attribute__((vector_size(16)));
using DoisDigitos = Metades; // j, then r

// A line, bytes 0 to 15 and 16 to 31. Lines are stored whole, one after the
// other: what a line's stores reach past its end, the next line overwrites,
// and past the last one it lies in the slack.
struct Linha {
    Vetor lo;
    Vetor hi;
};

constexpr int digitos_max = 8; // of a number below limite_digitos
constexpr std::size_t bytes_da_linha = 2 * sizeof(Vetor);
static_assert(digitos_max + comprimento(operador(Tabela::adicao)) + digitos_max +
                      comprimento(sinal_de_igual) + digitos_max + 1 <=
                  bytes_da_linha,
              "a line of a row of step 1 must fit in two vectors");
static_assert(bytes_da_linha <= Saida::folga, "a line's stores must fit in the slack");

constexpr Indices iota = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr signed char fora = -128; // a shuffle index out of range, which gives 0

Indices espalhar(int x) {
    return Indices{} + static_cast<signed char>(x);
}

Linha operator|(const Linha &a, const Linha &b) {
    return {a.lo | b.lo, a.hi | b.hi};
}

// Line byte b is byte indices[b] of v, or 0 where that index is out of range.
Linha embaralhar(Vetor v, const Linha &indices) {
    return {(Vetor)__builtin_wasm_swizzle_i8x16((Indices)v, (Indices)indices.lo),
            (Vetor)__builtin_wasm_swizzle_i8x16((Indices)v, (Indices)indices.hi)};
}

// The bytes of v placed from byte `inicio` of a line.
Linha colocar(Vetor v, int inicio) {
    const Indices lo = iota - espalhar(inicio);
    return embaralhar(v, {(Vetor)lo, (Vetor)(lo + static_cast<signed char>(16))});
}

// The indices that put k digits, the units in byte `de` of a vector and the
// others above them, as text that ends at byte `fim` of a line; out of range
// on every other byte.
Linha indices_dos_digitos(int fim, int k, int de) {
    const auto metade = [&](Indices atras) { // fim - b, for each byte b
        const Indices dentro = (Indices)((Vetor)atras < static_cast<unsigned char>(k));
        return (Vetor)(((atras + static_cast<signed char>(de)) & dentro) | (fora & ~dentro));
    };
    const Indices lo = espalhar(fim) - iota;
    return {metade(lo), metade(lo - static_cast<signed char>(16))};
}

// Where two sets of indices do not overlap, the index in range of the two:
// any index in range is above `fora`.
Linha juntar(const Linha &a, const Linha &b) {
    return {(Vetor)__builtin_elementwise_max((Indices)a.lo, (Indices)b.lo),
            (Vetor)__builtin_elementwise_max((Indices)a.hi, (Indices)b.hi)};
}

// What the lines of a stretch share, where j and r keep their numbers of
// digits: the text of the line with zeros where the digits go, the shuffle
// of j's and r's digits into their places, and the length.
struct Trecho {
    Linha texto;
    Linha indices;
    int comprimento;
};

Trecho trecho(const Prefixo &prefixo, int kj, int kr) {
    const Vetor igual = (Vetor)Metades{em_registro(sinal_de_igual), 0};
    constexpr Vetor quebra = {'\n'};
    const int fim_j = prefixo.k + kj - 1;
    const int fim_r = fim_j + static_cast<int>(comprimento(sinal_de_igual)) + kr;
    const Linha texto = Linha{(Vetor)Metades{prefixo.a, prefixo.b}, Vetor{}} |
                        colocar(igual, fim_j + 1) | colocar(quebra, fim_r + 1);
    return {texto,
            juntar(indices_dos_digitos(fim_j, kj, 0),
                   indices_dos_digitos(fim_r, kr, static_cast<int>(sizeof(Digitos)))),
            fim_r + 2};
}

// j and r, each plus the same number below 10, digit by digit: every byte is
// biased as in somar, and of each byte the smaller of it and it plus 10 is
// the right digit, as corrigir takes 246 back from the bytes that did not
// carry, in two vector instructions.
DoisDigitos somar_aos_dois(DoisDigitos jr, int x) {
    const Vetor t = (Vetor)(jr + (vies_em_cada_byte + static_cast<Digitos>(x)));
    return (DoisDigitos)__builtin_elementwise_min(t, t + static_cast<unsigned char>(10));
}

char *escrever_trecho(char *p, const Trecho &t, DoisDigitos jr) {
    const Linha linha =
        t.texto | embaralhar((Vetor)jr | static_cast<unsigned char>('0'), t.indices);
    std::memcpy(p, &linha.lo, sizeof linha.lo);
    std::memcpy(p + sizeof linha.lo, &linha.hi, sizeof linha.hi);
    return p + t.comprimento;
}

// k lines of a stretch, from the line of jr; returns the jr of the next. A
// step of jr waits for the last, so the even and the odd lines are carried
// apart, each stepping by 2, and one's step runs while the other's does.
DoisDigitos escrever_linhas(char *p, const Trecho &t, DoisDigitos jr, int k) {
    DoisDigitos seguinte = somar_aos_dois(jr, 1);
    for (; k >= 2; k -= 2) {
        p = escrever_trecho(p, t, jr);
        p = escrever_trecho(p, t, seguinte);
        jr = somar_aos_dois(jr, 2);
        seguinte = somar_aos_dois(seguinte, 2);
    }
    if (k == 1) {
        escrever_trecho(p, t, jr);
        jr = seguinte;
    }
    return jr;
}

// The lines from x on until x, of k digits, gains a digit or reaches n.
int antes_de_mais_um_digito(int x, int k, int n) {
    int limite = 1;
    for (; k > 0; --k) {
        limite *= 10;
    }
    return (limite < n ? limite : n) - x;
}

// The lines "i op j = r" of row i where r starts at r0 and grows by 1 modulo
// n (n < limite_digitos), as escrever_fileira writes them.
[[gnu::noinline]] bool escrever_fileira_de_passo_um(Saida &s, const Prefixo &prefixo, int n,
                                                    int r0) {
    DoisDigitos jr = {0, para_digitos(r0)};
    int j = 0;
    int r = r0;
    char *p = s.p;
    while (j < n) {
        const int kj = contar_digitos(jr[0]);
        const int kr = contar_digitos(jr[1]);
        const int ate_j = antes_de_mais_um_digito(j, kj, n);
        const int ate_r = antes_de_mais_um_digito(r, kr, n);
        const int fim = j + (ate_r < ate_j ? ate_r : ate_j);
        const Trecho t = trecho(prefixo, kj, kr);
        while (j < fim) {
            if (!reservar(s, p)) {
                return false;
            }
            // Every line that starts before the block's end.
            const int cabem = static_cast<int>((s.dados + Saida::tamanho - p) / t.comprimento) + 1;
            const int k = fim - j < cabem ? fim - j : cabem;
            jr = escrever_linhas(p, t, jr, k);
            p += k * t.comprimento;
            j += k;
            r += k;
        }
        if (r == n) {
            r = 0;
            jr[1] = 0;
        }
    }
    s.p = p;
    return true;
}

// ---- end of the rows of step 1 in vectors ----
#endif

// Writes the n lines "i op j = r" of row i, where r starts at r0 and grows by
// passo modulo n from one line to the next (passo < n). Kept out of its
// caller: a JIT such as WebAssembly's in V8 swaps in optimised code for a
// function only from its next call on, so a row loop inlined into the table
// would run unoptimised to the table's end.
[[gnu::noinline]] bool escrever_fileira(Saida &s, const char *op, int i, int n, int r0, int passo) {
    const Prefixo antes = prefixo(i, op);
    if (n >= limite_digitos) {
        return escrever_linhas_da_fileira(s, antes, n, ColunaConvertida{},
                                          ResiduoConvertido{r0, n - passo, passo});
    }
    if (passo == 1) {
#if defined(__wasm_simd128__)
        return escrever_fileira_de_passo_um(s, antes, n, r0);
#else
        return escrever_linhas_da_fileira(s, antes, n, ColunaDigitos{},
                                          ResiduoContado{contador(r0), n - r0, n});
#endif
    }
    return escrever_linhas_da_fileira(s, antes, n, ColunaDigitos{},
                                      residuo_somado(r0, passo, n, 8));
}

// The n lines "i op j = " of row i of a blank sheet, the result left for the
// student. A function of its own, so that escrever_fileira, the answers'
// row loop, stays as its instructions were measured.
[[gnu::noinline]] bool escrever_fileira_em_branco(Saida &s, const char *op, int i, int n) {
    const Prefixo antes = prefixo(i, op);
    return n >= limite_digitos
               ? escrever_linhas_da_fileira(s, antes, n, ColunaConvertida{}, ResiduoVazio{})
               : escrever_linhas_da_fileira(s, antes, n, ColunaDigitos{}, ResiduoVazio{});
}

// ---- end of lines ----

// ---- The grid ----

// Every cell is a blank and its number right-aligned in w columns, the width
// of n - 1, so that a row of n cells is n * (w + 1) bytes: a cell is a field
// of w + 1 bytes. Rows go through the block like lines, never held whole: a
// row of n = 2147483647 is some 23 GB. While a cell fits in 8 bytes (n up
// to 10^7) cells are carried in registers, a_esquerda of their field, and
// stored 8 bytes at a time; beyond, they are converted.

int largura(int n) {
    int w = 1;
    for (int x = n - 1; x >= 10; x /= 10) {
        ++w;
    }
    return w;
}

// The number x right-aligned in a field of `campo` bytes, for any width.
char *escrever_alinhado(char *p, int x, int campo) {
    char numero[numero_max];
    const auto k = static_cast<int>(std::to_chars(numero, numero + sizeof numero, x).ptr - numero);
    std::memset(p, ' ', static_cast<std::size_t>(campo - k));
    std::memcpy(p + (campo - k), numero, static_cast<std::size_t>(k));
    return p + campo;
}

// A number d below 10^campo (campo <= 8), kept a_esquerda, as the field of
// `campo` bytes that shows it right-aligned, blanks before it, as one 8-byte
// store. Once the bytes are swapped the field stands in the order it is
// written, the first byte lowest, with no shift. Its leading zeros are then
// the bytes below the first nonzero digit. Adding `abaixo_do_ultimo`, every
// bit below the last digit's byte, takes 1 away and adds 1 to the last
// digit: the 1 taken away borrows through exactly the leading zeros, which
// become 0xFF, and the last digit reaches at most 10. So bit 4, which no
// digit has, is set in exactly the leading zeros, and there a '0' becomes a
// blank; the last digit is never one of them. For 42 in a field of 4, in
// memory order: 00 00 04 02, plus FF FF FF 00 gives FF FF 03 03, bit 4 marks
// the first two bytes, and "0042" becomes "  42".
std::uint64_t abaixo_do_ultimo(int campo) {
    return (std::uint64_t{1} << (8 * (campo - 1))) - 1;
}

std::uint64_t alinhado(Digitos e, std::uint64_t abaixo_do_ultimo) {
    const std::uint64_t t = trocar_bytes(e);
    const std::uint64_t brancos = (t + abaixo_do_ultimo) & (cada_byte * 0x10);
    const std::uint64_t a = (t | (cada_byte * '0')) ^ brancos;
    return little_endian() ? a : trocar_bytes(a);
}

// What a format writes before each cell's number, when it fits in the
// cell's leading blanks: the bytes of the field that stay (fora), and the
// text in the others. Its cells are then one store each, as the grid's are;
// the grid's own has no text.
struct Moldura {
    std::uint64_t fora = ~std::uint64_t{0}; // the field's bytes that stay
    std::uint64_t texto = 0;
};

std::uint64_t emoldurar(std::uint64_t campo, const Moldura &m) {
    return (campo & m.fora) | m.texto;
}

// The cells of a residue that counts up by one, without wrapping (the
// addition grid and the column labels): a Contador whose text is the
// right-aligned field. Its step is written so that the nine common steps
// fall through, one taken branch per cell fewer than the Contador's way
// round; its field has a fixed width, so its text alone is rebuilt.
struct CelulaContada {
    std::uint64_t texto;
    std::uint64_t um; // adds 1 to the last digit of texto
    std::uint64_t abaixo_do_ultimo;
    Digitos dezena; // a_esquerda, the residue with its last digit set to 0
    int ate_virar;  // cells left until the last digit passes 9
    int campo;      // the cell's width, its blank included
};

CelulaContada celula_contada(int r0, int campo) {
    return {alinhado(a_esquerda(para_digitos(r0), campo), abaixo_do_ultimo(campo)),
            mais_um(campo),
            abaixo_do_ultimo(campo),
            a_esquerda(para_digitos(r0 - r0 % 10), campo),
            10 - r0 % 10,
            campo};
}

char *escrever_numero(char *p, const CelulaContada &c) {
    guardar(p, c.texto);
    return p + c.campo;
}

// Marked inline because the formats' cells call it too: with a second
// caller g++ 12 left it out of line, and the grid cost 16 % more
// instructions (callgrind, n = 1000).
inline void virar_dezena(CelulaContada &c) {
    c.dezena = somar(c.dezena, a_esquerda(para_digitos(10), c.campo));
    c.ate_virar = 10;
    c.texto = alinhado(c.dezena, c.abaixo_do_ultimo);
}

void avancar_numero(CelulaContada &c) {
    c.texto += c.um;
    if (--c.ate_virar == 0) {
        virar_dezena(c);
    }
}

// The cells of a residue that jumps (the multiplication grid).
struct CelulaSomada {
    ResiduoSomado residuo; // a_esquerda
    std::uint64_t abaixo_do_ultimo;
    int campo; // the cell's width, its blank included
};

char *escrever_numero(char *p, const CelulaSomada &c) {
    guardar(p, alinhado(c.residuo.atual, c.abaixo_do_ultimo));
    return p + c.campo;
}

void avancar_numero(CelulaSomada &c) {
    avancar_numero(c.residuo);
}

// Beyond 8 bytes, a format's text before the number is written on its own.
struct CelulaConvertida {
    ResiduoConvertido residuo;
    int campo; // the cell's width, its blank and the text before it included
    const char *antes = "";
    int k_antes = 0;
};

char *escrever_numero(char *p, const CelulaConvertida &c) {
    p = std::copy_n(c.antes, c.k_antes, p);
    return escrever_alinhado(p, c.residuo.atual, c.campo - c.k_antes);
}

void avancar_numero(CelulaConvertida &c) {
    avancar_numero(c.residuo);
}

// The cells of a blank sheet (--em-branco): the field's blanks alone, after
// a format's text.
struct CelulaVazia {
    int campo; // the cell's width, its blank and the text before it included
    std::uint64_t texto = cada_byte * ' ';
    const char *antes = "";
    int k_antes = 0;
};

char *escrever_numero(char *p, const CelulaVazia &c) {
    if (c.campo <= 8) {
        guardar(p, c.texto);
    } else {
        p = std::copy_n(c.antes, c.k_antes, p);
        std::memset(p, ' ', static_cast<std::size_t>(c.campo - c.k_antes));
        p -= c.k_antes;
    }
    return p + c.campo;
}

void avancar_numero(CelulaVazia & /*c*/) {}

// A cell: its blank and a number.
constexpr std::size_t celula_max = 1 + numero_max;

// The rule under the column labels: w + 1 dashes and '+', as long as a
// label, then n columns of `coluna` dashes (w + 1, a cell) in pieces, and
// the line break with the last piece.
constexpr std::size_t pedaco_da_regua = 256;
static_assert(pedaco_da_regua + 1 <= Saida::folga, "a piece of the rule must fit in the slack");

bool escrever_regua(Saida &s, int n, int w, int coluna) {
    if (!reservar(s, s.p)) {
        return false;
    }
    std::memset(s.p, '-', static_cast<std::size_t>(w) + 1);
    s.p += w + 1;
    *s.p++ = '+';
    auto resta = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(coluna);
    while (resta > 0) {
        if (!reservar(s, s.p)) {
            return false;
        }
        const std::size_t k =
            resta < pedaco_da_regua ? static_cast<std::size_t>(resta) : pedaco_da_regua;
        std::memset(s.p, '-', k);
        s.p += k;
        resta -= k;
    }
    *s.p++ = '\n';
    return true;
}

// ---- end of the grid ----

// ---- Powers: --potencias ----

// The powers a^k modulo n of every a in Z_n, for k from 1 to n - 1 (n >= 2):
// lines "a ^ k = r" under their header, or a grid of rows a and columns k.
// Each row is carried by repeated multiplication, r = r * a modulo n, in 64
// bits: r * a < 2^62, and the quotient by n is taken from a double, which
// is off by at most one and then corrected, so that no cell divides. Every
// r jumps, so it is converted to text on each line.

struct ResiduoPotencia {
    std::uint64_t atual;
    std::uint64_t a;
    std::uint64_t n;
    double a_sobre_n; // a / n
};

ResiduoPotencia residuo_potencia(int a, int n) {
    return {static_cast<std::uint64_t>(a % n), static_cast<std::uint64_t>(a % n),
            static_cast<std::uint64_t>(n), static_cast<double>(a % n) / n};
}

// x * y modulo n for x, y < n < 2^31, from q, the quotient of x * y (below
// 2^62) by n as a double makes it: it errs by less than 2^-20, so q is the
// quotient or one more or less, and one correction makes the remainder.
std::uint64_t resto_do_produto(std::uint64_t x, std::uint64_t y, std::uint64_t n, double q) {
    auto resto = static_cast<std::int64_t>(x * y - static_cast<std::uint64_t>(q) * n);
    const auto m = static_cast<std::int64_t>(n);
    if (resto < 0) {
        resto += m;
    } else if (resto >= m) {
        resto -= m;
    }
    return static_cast<std::uint64_t>(resto);
}

// x * a modulo n, a row's step: x times the double a / n, taken once.
std::uint64_t vezes_modulo(std::uint64_t x, const ResiduoPotencia &r) {
    return resto_do_produto(x, r.a, r.n, static_cast<double>(x) * r.a_sobre_n);
}

char *escrever_numero(char *p, const ResiduoPotencia &r) {
    return std::to_chars(p, p + numero_max, static_cast<int>(r.atual)).ptr;
}

void avancar_numero(ResiduoPotencia &r) {
    r.atual = vezes_modulo(r.atual, r);
}

// A cell of the grid of powers: r right-aligned in its field, after a
// format's text (none in the console's grid).
struct CelulaPotencia {
    ResiduoPotencia r;
    int campo; // its width, its blank and the text before it included
    const char *antes = "";
    int k_antes = 0;
};

char *escrever_numero(char *p, const CelulaPotencia &c) {
    p = std::copy_n(c.antes, c.k_antes, p);
    return escrever_alinhado(p, static_cast<int>(c.r.atual), c.campo - c.k_antes);
}

void avancar_numero(CelulaPotencia &c) {
    avancar_numero(c.r);
}

// The console's cell of a power, whose blank is the field's first: no text
// to copy before each number (with one, its grid took 12 % more
// instructions).
struct PotenciaAlinhada {
    ResiduoPotencia r;
    int campo;
};

char *escrever_numero(char *p, const PotenciaAlinhada &c) {
    return escrever_alinhado(p, static_cast<int>(c.r.atual), c.campo);
}

void avancar_numero(PotenciaAlinhada &c) {
    avancar_numero(c.r);
}

// The n - 1 lines "a ^ k = r" of row a, k counted from 1; kept out of its
// caller, as escrever_fileira is.
// k is converted for 1 to 9, then counted as digits from 10 on, where the
// row loop's runs of ten lines start at a last digit of 0.
template <typename Residuo>
bool escrever_potencias(Saida &s, const Prefixo &antes, int n, Residuo r) {
    const int primeiras = std::min(9, n - 1);
    if (!escrever_linhas_da_fileira(s, antes, primeiras, ColunaConvertida{1}, r)) {
        return false;
    }
    for (int k = 0; k < primeiras; ++k) {
        avancar_numero(r);
    }
    const int resto = n - 1 - primeiras;
    if (n >= limite_digitos) {
        return escrever_linhas_da_fileira(s, antes, resto, ColunaConvertida{10}, r);
    }
    return escrever_linhas_da_fileira(s, antes, resto, ColunaDigitos{0, 0, para_digitos(10), 2}, r);
}

[[gnu::noinline]] bool escrever_fileira_de_potencias(Saida &s, int a, int n, bool em_branco) {
    const Prefixo antes = prefixo(a, " ^ ");
    if (em_branco) {
        return escrever_potencias(s, antes, n, ResiduoVazio{});
    }
    return escrever_potencias(s, antes, n, residuo_potencia(a, n));
}

// ---- end of powers ----

// ---- --inversos: the units and the zero divisors of Z_n ----

// The arithmetic of --inversos, and the one walk over Z_n that --inversos
// and --ordens read (percorrer_zn); their documents, in every format, are
// written under "Lists" below. Every a is tested with the distinct primes of
// n, each carried as a mod p from one a to the next, so that telling a unit
// from a zero divisor takes no division.

// The product of the first k primes.
constexpr long long primorial(int k) {
    long long produto = 1;
    for (long long p = 2; k > 0; ++p) {
        bool primo = true;
        for (long long d = 2; d * d <= p; ++d) {
            primo = primo && p % d != 0;
        }
        if (primo) {
            produto *= p;
            --k;
        }
    }
    return produto;
}

// An int has at most nine distinct primes.
constexpr int primos_max = 9;
static_assert(primorial(primos_max) <= std::numeric_limits<int>::max() &&
                  primorial(primos_max + 1) > std::numeric_limits<int>::max(),
              "an int has at most primos_max distinct primes");

// The distinct primes of n and the power of each that divides n.
struct Fatores {
    int primo[primos_max];
    int potencia[primos_max];
    int quantos = 0;
};

Fatores fatorar(int n) {
    Fatores f{};
    int m = n;
    for (int p = 2; p <= m / p; p += p == 2 ? 1 : 2) {
        if (m % p == 0) {
            int q = 1;
            while (m % p == 0) {
                m /= p;
                q *= p;
            }
            f.primo[f.quantos] = p;
            f.potencia[f.quantos] = q;
            ++f.quantos;
        }
    }
    if (m > 1) {
        f.primo[f.quantos] = m;
        f.potencia[f.quantos] = m;
        ++f.quantos;
    }
    return f;
}

// a mod p for each prime p of n, for one a after another.
struct Restos {
    int resto[primos_max];
    int quantos;
};

Restos restos(const Fatores &f, int a) {
    Restos r{};
    r.quantos = f.quantos;
    for (int k = 0; k < f.quantos; ++k) {
        r.resto[k] = a % f.primo[k];
    }
    return r;
}

// Whether a shares no prime with n.
bool invertivel(const Restos &r) {
    for (int k = 0; k < r.quantos; ++k) {
        if (r.resto[k] == 0) {
            return false;
        }
    }
    return true;
}

// Steps r from a to a + 1, and tells, in the same pass over the primes,
// whether a + 1 shares none of them with n.
bool avancar_restos(Restos &r, const Fatores &f) {
    bool invertivel = true;
    for (int k = 0; k < r.quantos; ++k) {
        const int x = r.resto[k] + 1 == f.primo[k] ? 0 : r.resto[k] + 1;
        r.resto[k] = x;
        invertivel = invertivel && x != 0;
    }
    return invertivel;
}

// The inverse of a unit a modulo n, from 1 to n - 1, by the extended
// algorithm: s is the coefficient of a along the remainders, which never
// exceed n, so nothing leaves 64 bits. It stops at remainder 1, whose
// coefficient is the inverse, one division before the remainder 0.
struct Euclides {
    std::uint32_t r0;
    std::uint32_t r1;
    std::int64_t s0;
    std::int64_t s1;
};

Euclides euclides(int a, int n) {
    return {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(a), 0, 1};
}

void dividir(Euclides &e) {
    const std::uint32_t q = e.r0 / e.r1;
    const std::uint32_t r2 = e.r0 - q * e.r1;
    const std::int64_t s2 = e.s0 - static_cast<std::int64_t>(q) * e.s1;
    e.r0 = e.r1;
    e.r1 = r2;
    e.s0 = e.s1;
    e.s1 = s2;
}

int inverso(Euclides e, int n) {
    while (e.r1 > 1) {
        dividir(e);
    }
    return static_cast<int>(e.s1 < 0 ? e.s1 + n : e.s1);
}

// Each division waits for the one before, so two units are taken at once:
// their chains do not depend on each other and the processor overlaps them
// (half again as fast as one after the other).
void inversos(int a, int b, int n, int &x, int &y) {
    Euclides e = euclides(a, n);
    Euclides f = euclides(b, n);
    while (e.r1 > 1 && f.r1 > 1) {
        dividir(e);
        dividir(f);
    }
    x = inverso(e, n);
    y = inverso(f, n);
}

// The smallest b > 0 with a * b = 0 modulo n, for a zero divisor a: n over
// the greatest common divisor, built from the primes that a shares with n.
int parceiro(int a, int n, const Fatores &f, const Restos &r) {
    int d = 1;
    for (int k = 0; k < f.quantos; ++k) {
        if (r.resto[k] == 0) {
            const int p = f.primo[k];
            int q = p;
            while (q < f.potencia[k] && a % (q * p) == 0) {
                q *= p;
            }
            d *= q;
        }
    }
    return n / d;
}

// The walk over the elements of Z_n that --inversos and --ordens share. It
// hands over the units or the zero divisors, lote_max at a time, each with
// its text and, when asked for, its partner b: a unit's inverse, two of
// them computed at once (inversos), or a zero divisor's smallest partner.
// The units are those from 0 that share no prime with n: 0 is one only in
// Z_1, where 0 = 1, and is its own inverse there. The zero divisors are
// taken from 1.
enum class Percurso { unidades, divisores_de_zero };

// An element a, its text while n < limite_digitos (kept as a Contador, as
// the lines' residues are), and its partner b (0 when not asked for).
struct Elemento {
    int a;
    std::uint64_t texto;
    int k; // the digits of texto
    int b;
};

constexpr int lote_max = 32;
static_assert(lote_max % 2 == 0, "the inverses of a full batch are taken two at a time");

// Where a walk stands: a, the next a to look at, with a mod each prime of n
// and a's text; and what it looks for.
struct Caminho {
    int n;
    Fatores f;
    int a;
    Restos r;
    Contador x;
    bool em_texto;
    Percurso qual;
    bool parceiros;
};

// A walk from a0 (0 <= a0 <= n), with the elements' text where `texto`
// asks for it (n < limite_digitos). Neither this nor proximos_elementos is a
// template, so that contador and the Contador's step have one caller here:
// with one for each kind of walk, g++ 12 stopped inlining them into the
// lines' row loop, which then cost 14 % more instructions (callgrind,
// n = 1000).
Caminho caminho(int n, int a0, Percurso qual, bool parceiros, bool texto) {
    const Fatores f = fatorar(n);
    return {n, f, a0, restos(f, a0), contador(texto && a0 < n ? a0 : 0), texto, qual, parceiros};
}

// The next elements, at most lote_max, into e: how many, fewer only at the
// end of Z_n.
int proximos_elementos(Caminho &c, Elemento (&e)[lote_max]) {
    // Kept in locals: the stores into e could otherwise reach c, as far
    // as the compiler knows, and each would load c back.
    const int n = c.n;
    const bool unidades = c.qual == Percurso::unidades;
    const bool parceiros = c.parceiros;
    const bool divisores_com_parceiros = parceiros && !unidades;
    const bool em_texto = c.em_texto;
    int a = c.a;
    Restos r = c.r;
    Contador x = c.x;
    bool u = invertivel(r);
    int k = 0;
    for (; k < lote_max && a < n; ++a) {
        if (u == unidades) {
            e[k].a = a;
            e[k].texto = x.texto;
            e[k].k = x.k;
            if (divisores_com_parceiros) {
                e[k].b = parceiro(a, n, c.f, r);
            }
            ++k;
        }
        u = avancar_restos(r, c.f);
        if (em_texto) {
            avancar_contador(x);
        }
    }
    c.a = a;
    c.r = r;
    c.x = x;
    if (parceiros && unidades) {
        for (int i = 0; i + 1 < k; i += 2) {
            inversos(e[i].a, e[i + 1].a, n, e[i].b, e[i + 1].b);
        }
        if (k % 2 == 1) {
            // % n: in Z_1, 0's inverse comes out as 1, which is 0.
            e[k - 1].b = inverso(euclides(e[k - 1].a, n), n) % n;
        }
    }
    return k;
}

// The walk c: inicio() once before its first element, then em(e, k) for
// each batch of them; false once either fails. Each is called from one
// place, so that it is inlined here.
template <typename Inicio, typename Em> bool percorrer_zn(Caminho c, Inicio inicio, Em em) {
    if (c.n < 1) {
        return true;
    }
    Elemento lote[lote_max] = {};
    int k = proximos_elementos(c, lote);
    if (k == 0) {
        return true;
    }
    if (!inicio()) {
        return false;
    }
    for (;;) {
        if (!em(lote, k)) {
            return false;
        }
        if (k < lote_max) {
            return true;
        }
        k = proximos_elementos(c, lote);
        if (k == 0) {
            return true;
        }
    }
}

// ---- end of --inversos ----

// ---- Orders and primitive roots: --ordens ----

// The multiplicative order of each unit a of Z_n, then lambda(n), the
// exponent of the group of units (Carmichael's function), then its
// primitive roots when the group is cyclic (n = 1, 2, 4, p^k or 2p^k), or
// the line that says that it has none. An order divides lambda(n): it is
// lambda(n) with each prime q of lambda(n) taken away while a to the order
// over q is still 1, a few powers per unit; and a is a primitive root when
// no a^(phi(n)/q) is 1. Powers are taken by squaring, with the products of
// the powers' rows (vezes_modulo).

struct Grupo {
    int n;
    int phi;
    int lambda;
    Fatores de_lambda; // the primes of lambda(n)
    Fatores de_phi;    // the primes of phi(n)
    bool ciclico;
    int raizes; // phi(phi(n)) when cyclic
};

int mdc_positivo(int a, int b) {
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Grupo grupo(int n) {
    const Fatores f = fatorar(n);
    long long phi = 1;
    long long lambda = 1;
    for (int k = 0; k < f.quantos; ++k) {
        const int p = f.primo[k];
        const int q = f.potencia[k];
        const int phi_q = q / p * (p - 1);
        // Z_(2^k)* is cyclic up to 2^2, then of exponent 2^(k-2).
        const int lambda_q = p == 2 && q >= 8 ? phi_q / 2 : phi_q;
        phi *= phi_q;
        lambda = lambda / mdc_positivo(static_cast<int>(lambda), lambda_q) * lambda_q;
    }
    // Z_1 = {0}, where 0 = 1: a cyclic group of one element.
    Grupo g{n,
            static_cast<int>(phi),
            static_cast<int>(lambda),
            fatorar(static_cast<int>(lambda)),
            fatorar(static_cast<int>(phi)),
            lambda == phi,
            0};
    if (g.ciclico) {
        g.raizes = g.phi;
        for (int k = 0; k < g.de_phi.quantos; ++k) {
            g.raizes = g.raizes / g.de_phi.primo[k] * (g.de_phi.primo[k] - 1);
        }
    }
    return g;
}

// a^e modulo n, by squaring.
std::uint64_t potencia_modulo(std::uint64_t a, long long e, int n) {
    const auto m = static_cast<std::uint64_t>(n);
    const double inverso = 1.0 / n;
    const auto vezes = [m, inverso](std::uint64_t x, std::uint64_t y) {
        return resto_do_produto(x, y, m, static_cast<double>(x) * static_cast<double>(y) * inverso);
    };
    std::uint64_t base = a % m;
    std::uint64_t r = 1 % m;
    for (; e > 0; e >>= 1) {
        if ((e & 1) != 0) {
            r = vezes(r, base);
        }
        base = vezes(base, base);
    }
    return r;
}

int ordem(int a, const Grupo &g) {
    int e = g.lambda;
    for (int k = 0; k < g.de_lambda.quantos; ++k) {
        const int q = g.de_lambda.primo[k];
        while (e % q == 0 && potencia_modulo(static_cast<std::uint64_t>(a), e / q, g.n) == 1) {
            e /= q;
        }
    }
    return e;
}

bool raiz_primitiva(int a, const Grupo &g) {
    for (int k = 0; k < g.de_phi.quantos; ++k) {
        if (potencia_modulo(static_cast<std::uint64_t>(a), g.phi / g.de_phi.primo[k], g.n) == 1) {
            return false;
        }
    }
    return true;
}

// ---- end of --ordens ----

// ---- Other formats: --formato ----

// Tables for documents: --formato latex, markdown, csv or html. Each table
// is laid out as a Cayley grid, as --grade lays it: its header, a label row
// (the operator in the corner, then 0 to n - 1), and for each i its label
// and the cells i op j. A format is data (Descricao): the texts around a
// header, a table, a piece of one, the label row, a row, its label and each
// cell, and between two parts; and how it sets Z_n, a minus sign and the
// accents of Portuguese, all in ASCII. One set of writers reads it. The
// cells come from the same number kinds as the lines and the grid, through
// the same block, so that any n streams. LaTeX alone splits a grid into
// pieces that fit a page (Geometria), each with its row labels and its part
// of the label row.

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

// How a format sets an accented letter. The texts with accents are written
// here with each such letter as a brace pair, the letter and its mark:
// "{c,}" c cedilla, "{a~}" a tilde, "{i'}" and "{e'}" acute, "{e^}"
// circumflex.
enum class Acentos { sem, tex, entidades };

// The rule under a grid's label row: none, Markdown's delimiter row, or the
// console's line of dashes.
enum class Regua { nenhuma, markdown, tracos };

struct Descricao {
    Formato formato = Formato::texto;
    const char *nome = "";
    Acentos acentos = Acentos::sem;
    // Z_n: before n and after it, and a negative n's minus sign.
    const char *z = "Z_";
    const char *z_fim = "";
    const char *menos = "-";
    // A table: before its header, after the header, after the table.
    const char *abrir_tabela = "";
    const char *fim_do_cabecalho = "";
    const char *fechar_tabela = "";
    // A piece of a grid, before its label row and after its last row, and
    // between two pieces; templates, with the Geometria's values (modelo).
    const char *abrir_pedaco = "";
    const char *fechar_pedaco = "";
    const char *entre_pedacos = "";
    // The label row: around the corner, around each column label, its end;
    // templates too. The corner's operators. Markdown's delimiter row.
    const char *antes_do_canto = "";
    const char *depois_do_canto = "";
    const char *antes_do_rotulo = "";
    const char *depois_do_rotulo = "";
    const char *fim_dos_rotulos = "";
    const char *soma = "+";
    const char *produto = "*";
    const char *potencia = "^";
    bool rotulos_alinhados = false;
    Regua regua = Regua::nenhuma;
    // A row: before its label and after it, around each cell (each at most
    // 8 bytes, stored from a register), and its end; the numbers
    // right-aligned in the width of n - 1, or bare.
    const char *inicio_da_fileira = "";
    const char *depois_do_rotulo_da_fileira = "";
    // Around a row's label, after its blanks, where it is set apart (bold).
    const char *marca_do_rotulo = "";
    const char *antes_da_celula = "";
    const char *depois_da_celula = "";
    const char *fim_da_fileira = "";
    bool alinhados = false;
    // A blank cell: the field's blanks between the texts around it, or
    // nothing, where the markup sizes the cell.
    bool vazia_sem_brancos = false;
    // --inversos: its columns' labels, the lists laid out a row of a over a
    // row of b (pares_em_fileiras) or a row for each pair; the counts, a
    // line of text, with phi, and a number left blank inside a text.
    const char *rotulo_a = "a";
    const char *rotulo_inverso = "a^-1";
    const char *rotulo_b = "b";
    // --ordens: its columns' labels, lambda and the phi inside another.
    const char *rotulo_ordem = "ord(a)";
    const char *rotulo_raiz = "g";
    const char *lambda = "lambda(";
    const char *phi_dentro = "phi(";
    bool pares_em_fileiras = false;
    const char *abrir_texto = "";
    const char *fechar_texto = "";
    const char *phi = "phi(";
    const char *phi_fim = "";
    const char *lacuna = "____";
    // --lacunas: around a result that a key marks, the marks taking room
    // of their own in every cell of a sheet and its key where the format
    // aligns its numbers as text (marca_no_campo); the line that states
    // the seed, as a comment where the format has one.
    const char *antes_da_marca = "[";
    const char *depois_da_marca = "]";
    bool marca_no_campo = false;
    const char *abrir_comentario = "";
    const char *fechar_comentario = "\n";
    // Between two parts, and at the end of the output.
    const char *entre_partes = "";
    const char *fim_da_saida = "";
    // The pieces of a grid fit a page; around the line over each piece
    // after the first.
    bool paginas = false;
    const char *abrir_continuacao = "";
    const char *fechar_continuacao = "";
    // The most columns of a piece (--colunas), or 0 for as many as a plain
    // article's text takes.
    int colunas_por_pedaco = 0;
    // A table as the console's lines "i op j = r", one for each cell, in
    // place of a grid.
    bool linhas = false;
    // Cells as wide as their numbers in bold, the marks of a key.
    bool negrito = false;
};

// LaTeX for a plain article: a header is a paragraph at the left margin,
// kept with the start of its table; the grid's pieces are tabulars with a
// font and column widths chosen from n, with rules between the cells, which
// are wide and tall enough to write a number in by hand. Each output starts
// a paragraph of its own and ends one, so that outputs can be joined.
constexpr Descricao latex() {
    Descricao d;
    d.formato = Formato::latex;
    d.nome = "latex";
    d.acentos = Acentos::tex;
    d.z = "$Z_{";
    d.z_fim = "}$";
    d.abrir_tabela = "\\par\\bigskip\\noindent\n";
    d.fim_do_cabecalho = "\\par\\nobreak\\medskip\n";
    d.abrir_pedaco = "{\\fontsize{%f}{%b}\\selectfont\\setlength{\\tabcolsep}{%spt}"
                     "\\renewcommand{\\arraystretch}{%e}\n"
                     "\\noindent\\begin{tabular}{|r||*{%k}{r|}}\n\\hline\n";
    d.fechar_pedaco = "\\end{tabular}\\par}\n";
    d.entre_pedacos = "\\smallskip\n";
    d.antes_do_canto = "\\makebox[%cpt][r]{";
    d.depois_do_canto = "}";
    d.antes_do_rotulo = " & \\makebox[%cpt][r]{";
    d.depois_do_rotulo = "}";
    d.fim_dos_rotulos = " \\\\ \\hline\\hline\n";
    d.soma = "$+$";
    d.produto = "$\\cdot$";
    d.potencia = "$a^k$";
    d.antes_da_celula = " & ";
    d.fim_da_fileira = " \\\\ \\hline\n";
    d.alinhados = true;
    d.rotulo_a = "$a$";
    d.rotulo_inverso = "$a^{-1}$";
    d.rotulo_b = "$b$";
    d.rotulo_ordem = "$\\mathrm{ord}(a)$";
    d.rotulo_raiz = "$g$";
    d.lambda = "$\\lambda(";
    d.phi_dentro = "\\varphi(";
    d.pares_em_fileiras = true;
    d.abrir_texto = "\\par\\bigskip\\noindent\n";
    d.fechar_texto = "\\par\n";
    d.phi = "$\\varphi(";
    d.phi_fim = "$";
    d.lacuna = "\\rule{2.5cm}{0.4pt}";
    d.fim_da_saida = "\n";
    d.paginas = true;
    d.antes_da_marca = "\\textbf{";
    d.depois_da_marca = "}";
    d.abrir_comentario = "% ";
    d.abrir_continuacao = "\\par\\noindent{\\footnotesize ";
    d.fechar_continuacao = "}\\par\\nobreak\\smallskip\n";
    return d;
}

// GitHub's Markdown: a paragraph for each header, a blank line before each
// table and after the output; accents as HTML entities. The rows' labels
// are bold, so a key marks its answers in italics.
constexpr Descricao markdown() {
    Descricao d;
    d.formato = Formato::markdown;
    d.nome = "markdown";
    d.acentos = Acentos::entidades;
    d.z = "Z<sub>";
    d.z_fim = "</sub>";
    d.fim_do_cabecalho = "\n";
    d.abrir_pedaco = "\n";
    d.antes_do_canto = "| ";
    d.antes_do_rotulo = " | ";
    d.fim_dos_rotulos = " |\n";
    d.rotulos_alinhados = true;
    d.regua = Regua::markdown;
    d.inicio_da_fileira = "| ";
    d.marca_do_rotulo = "**";
    d.antes_da_marca = "_";
    d.depois_da_marca = "_";
    d.abrir_comentario = "<!-- ";
    d.fechar_comentario = " -->\n\n";
    d.antes_da_celula = " | ";
    d.fim_da_fileira = " |\n";
    d.alinhados = true;
    d.fechar_texto = "\n";
    d.lacuna = "____________";
    d.entre_partes = "\n";
    d.fim_da_saida = "\n";
    return d;
}

// CSV, for spreadsheets: a record for each header and each row, an empty
// record between parts, bare numbers; the counts, which hold a comma, in
// quotes.
constexpr Descricao csv(Formato f = Formato::csv, const char *separador = ",") {
    Descricao d;
    d.formato = f;
    d.nome = "csv";
    d.fim_do_cabecalho = TEORIA_FIM_DE_REGISTRO;
    d.antes_do_rotulo = separador;
    d.fim_dos_rotulos = TEORIA_FIM_DE_REGISTRO;
    d.antes_da_celula = separador;
    d.fim_da_fileira = TEORIA_FIM_DE_REGISTRO;
    d.abrir_texto = "\"";
    d.fechar_texto = "\"" TEORIA_FIM_DE_REGISTRO;
    d.abrir_comentario = "\"";
    d.fechar_comentario = "\"" TEORIA_FIM_DE_REGISTRO TEORIA_FIM_DE_REGISTRO;
    d.entre_partes = TEORIA_FIM_DE_REGISTRO;
    return d;
}

// An HTML fragment for word processors and browsers: each header a
// paragraph kept with the table after it, at the left, where LibreOffice
// drops or centres a caption; borders, th for the labels, minus signs and
// accents as entities. The layout is in HTML's own attributes, which both
// Writer and a browser take (Writer ignores CSS widths, heights and a
// table's text-align): the label row gives every column its width (%c
// CSS pixels, from the width of n - 1, the same on a blank sheet), the
// first cell of each row its height, thead and tbody right-align the
// numbers. A blank cell is empty; a key underlines its answers: th's bold
// would hide bold ones among the labels (the primitive roots), and italic
// digits stand off the right edge that upright ones keep.
constexpr Descricao html() {
    Descricao d;
    d.formato = Formato::html;
    d.nome = "html";
    d.acentos = Acentos::entidades;
    d.z = "Z<sub>";
    d.z_fim = "</sub>";
    d.menos = "&minus;";
    d.abrir_tabela = "<p style=\"page-break-after: avoid\">";
    d.fim_do_cabecalho = "</p>\n";
    d.abrir_pedaco = "<table border=\"1\" cellpadding=\"2\" style=\"border-collapse: collapse; "
                     "text-align: right\">\n<thead align=\"right\">\n";
    d.fechar_pedaco = "</tbody>\n</table>\n";
    d.antes_do_canto = "<tr><th scope=\"col\" width=\"%c\" height=\"30\">";
    d.depois_do_canto = "</th>";
    d.antes_do_rotulo = "<th scope=\"col\" width=\"%c\">";
    d.depois_do_rotulo = "</th>";
    d.fim_dos_rotulos = "</tr>\n</thead>\n<tbody align=\"right\">\n";
    d.produto = "&middot;";
    d.potencia = "a<sup>k</sup>";
    d.inicio_da_fileira = "<tr><th scope=\"row\" height=\"30\">";
    d.depois_do_rotulo_da_fileira = "</th>";
    d.antes_da_celula = "<td>";
    d.depois_da_celula = "</td>";
    d.fim_da_fileira = "</tr>\n";
    d.alinhados = true;
    d.vazia_sem_brancos = true;
    d.antes_da_marca = "<u>";
    d.depois_da_marca = "</u>";
    d.abrir_comentario = "<!-- ";
    d.fechar_comentario = " -->\n";
    d.rotulo_inverso = "a<sup>&minus;1</sup>";
    d.abrir_texto = "<p>";
    d.fechar_texto = "</p>\n";
    d.phi = "&phi;(";
    d.lambda = "&lambda;(";
    d.phi_dentro = "&phi;(";
    d.lacuna = "____________";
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

// The console's rendering, one among the formats': plain ASCII, each title
// and each line of text a line of its own; a grid's cells each a blank and
// the number right-aligned in the width of n - 1, after the row's label and
// " |", under the label row and a line of dashes.
constexpr Descricao console() {
    Descricao d;
    d.fim_do_cabecalho = "\n";
    d.depois_do_canto = " |";
    d.antes_do_rotulo = " ";
    d.fim_dos_rotulos = "\n";
    d.rotulos_alinhados = true;
    d.regua = Regua::tracos;
    d.depois_do_rotulo_da_fileira = " |";
    d.antes_da_celula = " ";
    d.fim_da_fileira = "\n";
    d.alinhados = true;
    d.marca_no_campo = true;
    d.fechar_texto = "\n";
    return d;
}

// ---- Blanks drawn with a seed: --lacunas ----

// A sheet with --lacunas leaves `por_cento` % of each table's results
// blank, rounded to the nearest, and its key (--respostas) marks them: one
// draw of the seeded generator for each result in turn, so that a whole run
// is one sequence. Result i of N is left blank when a draw in [0, N - i)
// falls below the number still to leave, so that exactly that many are
// chosen, each result as likely as any other. The results are drawn as
// they are written, once each, in the order of the output.
enum class Resultado { dado, vazio, marcado };

struct Lacunas {
    int por_cento = 0;
    Sorteio sorteio{0};
    bool respostas = false;
    std::uint64_t restantes = 0; // the results of the table still to write
    std::uint64_t vazias = 0;    // how many of them are left blank
};

// P % of N rounded to the nearest, for N up to 2^62, where P * N would not
// fit in 64 bits.
void comecar_tabela(Lacunas &l, std::uint64_t resultados) {
    const auto p = static_cast<std::uint64_t>(l.por_cento);
    l.restantes = resultados;
    l.vazias = resultados / 100 * p + (resultados % 100 * p + 50) / 100;
}

// The high 64 bits of a * b, from four products of 32-bit halves.
constexpr std::uint64_t alto(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFFU;
    const std::uint64_t a1 = a >> 32U;
    const std::uint64_t b0 = b & 0xFFFFFFFFU;
    const std::uint64_t b1 = b >> 32U;
    const std::uint64_t meio = (a0 * b0 >> 32U) + (a1 * b0 & 0xFFFFFFFFU) + a0 * b1;
    return a1 * b1 + (a1 * b0 >> 32U) + (meio >> 32U);
}
static_assert(alto(~std::uint64_t{0}, ~std::uint64_t{0}) == ~std::uint64_t{0} - 1 &&
                  alto(std::uint64_t{1} << 63U, 6) == 3,
              "alto is the high half of a 128-bit product");

// A number from 0 to m - 1 for any m >= 1: a table may have up to 2^62
// results.
Resultado proximo_resultado(Lacunas &l) {
    const bool vazio = alto(sortear(l.sorteio), l.restantes) < l.vazias;
    --l.restantes;
    if (!vazio) {
        return Resultado::dado;
    }
    --l.vazias;
    return l.respostas ? Resultado::marcado : Resultado::vazio;
}

// A line's result drawn as it is written: the residue r, nothing, or r in
// the console's marks.
template <typename Residuo> struct ResiduoSorteado {
    Residuo r;
    Lacunas *l;
};

template <typename Residuo> char *escrever_numero(char *p, const ResiduoSorteado<Residuo> &c) {
    switch (proximo_resultado(*c.l)) {
    case Resultado::dado:
        return escrever_numero(p, c.r);
    case Resultado::vazio:
        return p;
    case Resultado::marcado:
        break;
    }
    *p++ = '[';
    p = escrever_numero(p, c.r);
    *p++ = ']';
    return p;
}

template <typename Residuo> void avancar_numero(ResiduoSorteado<Residuo> &c) {
    avancar_numero(c.r);
}

// The n - 1 lines "a ^ k = r" of row a with their results drawn.
[[gnu::noinline]] bool escrever_potencias_sorteadas(Saida &s, int a, int n, Lacunas &l) {
    return escrever_potencias(s, prefixo(a, " ^ "), n,
                              ResiduoSorteado<ResiduoPotencia>{residuo_potencia(a, n), &l});
}

// The n lines "i op j = r" of row i with their results drawn.
[[gnu::noinline]] bool escrever_fileira_sorteada(Saida &s, const char *op, int i, int n, int r0,
                                                 int passo, Lacunas &l) {
    const Prefixo antes = prefixo(i, op);
    const ResiduoSorteado<ResiduoConvertido> r{{r0, n - passo, passo}, &l};
    return n >= limite_digitos ? escrever_linhas_da_fileira(s, antes, n, ColunaConvertida{}, r)
                               : escrever_linhas_da_fileira(s, antes, n, ColunaDigitos{}, r);
}

// A grid's cell with its result drawn: the format's texts around it, and
// the number right-aligned in w columns where the format aligns them, the
// marks' room in the field where they take some (the console's), or
// nothing but the field's blanks where the result is left blank.
int valor(const ResiduoConvertido &r) {
    return r.atual;
}

int valor(const ResiduoPotencia &r) {
    return static_cast<int>(r.atual);
}

template <typename Residuo> struct CelulaSorteada {
    Residuo r;
    Lacunas *l;
    const Descricao *d;
    int w;      // 0 where the numbers are bare
    int marcas; // the marks' room in the field, where they take some
};

template <typename Residuo> char *escrever_numero(char *p, const CelulaSorteada<Residuo> &c) {
    const Descricao &d = *c.d;
    p = escrever_em(p, d.antes_da_celula);
    const Resultado x = proximo_resultado(*c.l);
    char numero[numero_max];
    const auto k =
        static_cast<int>(std::to_chars(numero, numero + sizeof numero, valor(c.r)).ptr - numero);
    const int marcas = c.marcas;
    if (x == Resultado::vazio) {
        const int brancos = d.vazia_sem_brancos ? 0 : c.w + marcas;
        std::memset(p, ' ', static_cast<std::size_t>(brancos));
        return escrever_em(p + brancos, d.depois_da_celula);
    }
    if (k < c.w) {
        std::memset(p, ' ', static_cast<std::size_t>(c.w - k));
        p += c.w - k;
    }
    if (x == Resultado::marcado) {
        p = escrever_em(std::copy_n(numero, k, escrever_em(p, d.antes_da_marca)),
                        d.depois_da_marca);
    } else if (marcas > 0) {
        *p++ = ' ';
        p = std::copy_n(numero, k, p);
        std::memset(p, ' ', static_cast<std::size_t>(marcas - 1));
        p += marcas - 1;
    } else {
        p = std::copy_n(numero, k, p);
    }
    return escrever_em(p, d.depois_da_celula);
}

template <typename Residuo> void avancar_numero(CelulaSorteada<Residuo> &c) {
    avancar_numero(c.r);
}

// A sheet with --lacunas and its key alike: where the marks take room in
// the field, the column labels take it too; cells are as wide as bold
// numbers.
constexpr Descricao com_lacunas(Descricao d) {
    if (d.marca_no_campo) {
        d.antes_do_rotulo = "  ";
        d.depois_do_rotulo = " ";
    }
    d.negrito = true;
    return d;
}

// ---- end of blanks drawn with a seed ----
// Every text of a format is written after its own call of reservar, alone
// or with a few others: a header with its texts, a label with the two
// around it. Each, with the numbers that a template takes, fits in half of
// texto_max bytes.
constexpr std::size_t texto_max = 448;
static_assert(texto_max + alem_do_texto <= Saida::folga, "a format's text fits in the slack");

constexpr bool cabe(const Descricao &d) {
    const char *const textos[] = {d.abrir_tabela,
                                  d.fim_do_cabecalho,
                                  d.fechar_tabela,
                                  d.abrir_pedaco,
                                  d.fechar_pedaco,
                                  d.entre_pedacos,
                                  d.antes_do_canto,
                                  d.depois_do_canto,
                                  d.antes_do_rotulo,
                                  d.depois_do_rotulo,
                                  d.fim_dos_rotulos,
                                  d.inicio_da_fileira,
                                  d.depois_do_rotulo_da_fileira,
                                  d.fim_da_fileira,
                                  d.abrir_texto,
                                  d.fechar_texto,
                                  d.entre_partes,
                                  d.fim_da_saida,
                                  d.z,
                                  d.z_fim,
                                  d.menos,
                                  d.rotulo_a,
                                  d.rotulo_inverso,
                                  d.rotulo_b,
                                  d.rotulo_ordem,
                                  d.rotulo_raiz,
                                  d.lambda,
                                  d.phi,
                                  d.phi_fim,
                                  d.lacuna,
                                  d.antes_da_marca,
                                  d.depois_da_marca};
    for (const char *t : textos) {
        // A template holds at most 6 values of at most numero_max bytes.
        if (comprimento(t) + 6 * numero_max > texto_max / 2) {
            return false;
        }
    }
    return comprimento(d.antes_da_celula) <= sizeof(std::uint64_t) &&
           comprimento(d.depois_da_celula) <= sizeof(std::uint64_t);
}
static_assert(todos(cabe),
              "each text of a format fits in half of texto_max, a cell's in a register");

// How a LaTeX grid is laid out, from n and its number of columns: the
// columns and rows of each piece, and the font, the cells' width and the
// separation between columns, in pt; arraystretch, in hundredths, makes
// every row 17 pt tall. A plain article has a text 345 pt wide and at least
// 550 pt tall (A4 or letter, 10 pt); the absolute font size keeps it so
// with the 11 and 12 pt options. The other formats have one piece, its
// cells `celula` CSS pixels (1/96 in) wide where the markup gives widths
// (HTML): 34, about 1 cm with the cell's padding, room for two digits
// written by hand, and 12 (3 mm) for each further digit.
struct Geometria {
    int colunas;
    int fileiras;
    int fonte;
    int entrelinha;
    int celula;
    int separacao;
    int esticar;
};

// k parts of about the same size, of at most `maximo` each.
int por_parte(int n, int maximo) {
    const int partes = (n - 1) / maximo + 1;
    return (n - 1) / partes + 1;
}

// The pieces follow each other on the page, each after the first under a
// line that says which it is, two or more to a page where they fit. Their
// rows are the most that leave the fewest pages (within 2 %: a thousand
// pages are not worth twice the pieces) and fill each page at least 70 %;
// else, of those, the fullest. A grid on one page stays whole. In
// hundredths of a pt, as pdflatex sets them: each row and the label row
// take 17.4, the double rule 2 more, the line over a piece 21.3 and the
// space before it 3.9; a text holds 552.
constexpr int altura_do_texto = 55200;
constexpr int altura_da_fileira_com_regua = 1740;
constexpr int altura_do_pedaco = 200 + 2130; // the double rule and the line
constexpr int altura_entre_pedacos = 390;

struct Paginacao {
    long long paginas;
    int cheia; // of each page but the last
};

Paginacao paginacao(int n, int fileiras, int pedacos_de_colunas) {
    const long long pedacos = static_cast<long long>((n - 1) / fileiras + 1) * pedacos_de_colunas;
    const int pedaco = (fileiras + 1) * altura_da_fileira_com_regua + altura_do_pedaco;
    const int por_pagina =
        std::max(1, 1 + (altura_do_texto - pedaco) / (pedaco + altura_entre_pedacos));
    return {(pedacos - 1) / por_pagina + 1, por_pagina * (pedaco + altura_entre_pedacos)};
}

int fileiras_por_pedaco(int n, int pedacos_de_colunas) {
    long long menos = paginacao(n, por_parte(n, 1), pedacos_de_colunas).paginas;
    for (int h = 2; h <= fileiras_por_pagina; ++h) {
        menos = std::min(menos, paginacao(n, por_parte(n, h), pedacos_de_colunas).paginas);
    }
    int melhor = 0;
    int mais_cheia = -1;
    for (int h = fileiras_por_pagina; h >= 1; --h) {
        const int fileiras = por_parte(n, h);
        const Paginacao p = paginacao(n, fileiras, pedacos_de_colunas);
        if (p.paginas > menos + menos / 50) {
            continue;
        }
        if (p.paginas == 1 || 10 * p.cheia >= 7 * altura_do_texto) {
            return fileiras;
        }
        if (p.cheia > mais_cheia) {
            melhor = fileiras;
            mais_cheia = p.cheia;
        }
    }
    return melhor;
}

Geometria geometria(const Descricao &d, int n, int colunas = 0) {
    colunas = colunas > 0 ? colunas : n;
    const int w = largura(n);
    if (!d.paginas) {
        return {colunas, n, 0, 0, std::max(34, 12 * w + 10), 0, 0};
    }
    const int fonte = w <= 3 ? 9 : w == 4 ? 8 : w == 5 ? 7 : 6;
    const int entrelinha = fonte + 2;
    const int digito = d.negrito ? milesimos_em_negrito(fonte) : milesimos_do_algarismo(fonte);
    const int celula = std::max(celula_minima, (w * digito + 999) / 1000 + 1);
    const int separacao = w <= 3 ? 3 : 2;
    // Each column, the labels' too, is the cell, its two separations and a
    // rule (0.4 pt, counted as 1); the labels' column has a double rule.
    const int coluna = celula + 2 * separacao + 1;
    const int maximo =
        d.colunas_por_pedaco > 0 ? d.colunas_por_pedaco : (largura_do_texto - 2 - coluna) / coluna;
    const int por_pedaco = por_parte(colunas, maximo);
    return {por_pedaco,
            fileiras_por_pedaco(n, (colunas - 1) / por_pedaco + 1),
            fonte,
            entrelinha,
            celula,
            separacao,
            (100 * altura_da_fileira + entrelinha - 1) / entrelinha};
}

// A template: its text, with %k (the piece's columns), %f (the font), %b
// (its line height), %s (the columns' separation), %c (a cell's width) and
// %e (arraystretch) replaced by their values.
char *escrever_modelo(char *p, const char *modelo, const Geometria &g, int colunas) {
    for (const char *t = modelo; *t != '\0'; ++t) {
        if (*t != '%') {
            *p++ = *t;
            continue;
        }
        switch (*++t) {
        case 'k':
            p = escrever_em(p, colunas);
            break;
        case 'f':
            p = escrever_em(p, g.fonte);
            break;
        case 'b':
            p = escrever_em(p, g.entrelinha);
            break;
        case 's':
            p = escrever_em(p, g.separacao);
            break;
        case 'c':
            p = escrever_em(p, g.celula);
            break;
        default: // 'e', hundredths as a decimal number
            p = escrever_em(p, g.esticar / 100);
            *p++ = '.';
            *p++ = static_cast<char>('0' + g.esticar / 10 % 10);
            *p++ = static_cast<char>('0' + g.esticar % 10);
            break;
        }
    }
    return p;
}

bool escrever_modelo(Saida &s, const char *modelo, const Geometria &g, int colunas) {
    if (!reservar(s, s.p)) {
        return false;
    }
    s.p = escrever_modelo(s.p, modelo, g, colunas);
    return true;
}

bool escrever_literal(Saida &s, const char *texto) {
    if (!reservar(s, s.p)) {
        return false;
    }
    s.p = escrever_em(s.p, texto);
    return true;
}

// A text with accents (as brace pairs, above) in the format's markup.
char *escrever_texto(char *p, const char *texto, Acentos a) {
    for (const char *t = texto; *t != '\0'; ++t) {
        if (*t != '{') {
            *p++ = *t;
            continue;
        }
        const char letra = t[1];
        const char marca = t[2];
        t += 3;
        if (a == Acentos::sem) {
            *p++ = letra;
        } else if (a == Acentos::entidades) {
            *p++ = '&';
            *p++ = letra;
            p = escrever_em(p, marca == ','   ? "cedil;"
                               : marca == '~' ? "tilde;"
                               : marca == '^' ? "circ;"
                                              : "acute;");
        } else if (marca == ',') {
            p = escrever_em(p, "\\c{");
            *p++ = letra;
            *p++ = '}';
        } else {
            // An accent on i sits on the dotless i.
            *p++ = '\\';
            *p++ = marca == '~' ? '~' : marca == '^' ? '^' : '\'';
            if (letra == 'i') {
                p = escrever_em(p, "{\\i}");
            } else {
                *p++ = letra;
            }
        }
    }
    return p;
}

// "Z_n" as the format sets it: in LaTeX in math mode, n a subscript, as
// textbooks set it.
char *escrever_z(char *p, int n, const Descricao &d) {
    p = escrever_em(p, d.z);
    if (n < 0) {
        char numero[numero_max + 1];
        char *const fim = std::to_chars(numero, numero + sizeof numero, n).ptr;
        p = escrever_em(p, d.menos);
        p = std::copy(numero + 1, fim, p);
    } else {
        p = escrever_em(p, n);
    }
    return escrever_em(p, d.z_fim);
}

// A header or a title: `antes`, Z_n and `depois`, between the format's
// texts that open a table and end its header.
bool escrever_cabecalho_formatado(Saida &s, const Descricao &d, const char *antes, int n,
                                  const char *depois) {
    if (!reservar(s, s.p)) {
        return false;
    }
    char *p = escrever_em(s.p, d.abrir_tabela);
    p = escrever_texto(p, antes, d.acentos);
    p = escrever_z(p, n, d);
    p = escrever_texto(p, depois, d.acentos);
    s.p = escrever_em(p, d.fim_do_cabecalho);
    return true;
}

// A format's cells. Where the text before a number fits in the cell's
// leading blanks (" & ", " | " or "<td>" and the width of n - 1, at most 8
// bytes) it is part of the cell's one store, as the grid's blank is; the
// text after it ("</td>") is a second store (ComFim). Otherwise the text is
// written on its own (CelulaConvertida, or ComInicio before CSV's bare
// numbers), or is part of the texts of the residues (CelulaTabelada, CSV's
// while n is small).
template <typename Celula> struct ComFim {
    Celula c;
    std::uint64_t fim;
    int k_fim;
    int campo; // c's and the text after it
};

template <typename Celula> char *escrever_numero(char *p, const ComFim<Celula> &c) {
    p = escrever_numero(p, c.c);
    guardar(p, c.fim);
    return p + c.k_fim;
}

template <typename Celula> void avancar_numero(ComFim<Celula> &c) {
    avancar_numero(c.c);
}

// The cells of a residue that counts up (the addition grid) in a format:
// the text is set in the field as it is rebuilt, once in ten cells.
struct CelulaContadaMoldada {
    CelulaContada c;
    Moldura moldura;
    int campo;
};

CelulaContadaMoldada celula_contada(int r0, int campo, const Moldura &m) {
    CelulaContada c = celula_contada(r0, campo);
    c.texto = emoldurar(c.texto, m);
    return {c, m, campo};
}

char *escrever_numero(char *p, const CelulaContadaMoldada &c) {
    guardar(p, c.c.texto);
    return p + c.campo;
}

void avancar_numero(CelulaContadaMoldada &c) {
    c.c.texto += c.c.um;
    if (--c.c.ate_virar == 0) {
        virar_dezena(c.c);
        c.c.texto = emoldurar(c.c.texto, c.moldura);
    }
}

// The cells of a jumping residue (the multiplication grid) in a format.
struct CelulaSomadaMoldada {
    CelulaSomada c;
    Moldura moldura;
    int campo;
};

char *escrever_numero(char *p, const CelulaSomadaMoldada &c) {
    guardar(p, emoldurar(alinhado(c.c.residuo.atual, c.c.abaixo_do_ultimo), c.moldura));
    return p + c.campo;
}

void avancar_numero(CelulaSomadaMoldada &c) {
    avancar_numero(c.c);
}

// CSV's bare numbers, of any length, each after its comma.
template <typename Residuo> struct ComInicio {
    Residuo r;
    std::uint64_t inicio;
    int k_inicio;
};

template <typename Residuo> char *escrever_numero(char *p, const ComInicio<Residuo> &c) {
    guardar(p, c.inicio);
    return escrever_numero(p + c.k_inicio, c.r);
}

template <typename Residuo> void avancar_numero(ComInicio<Residuo> &c) {
    avancar_numero(c.r);
}

// CSV's bare numbers while n is small: the text of every residue with the
// comma before it, made once for a table, so that a cell is one load and
// one store whatever it holds; only its residue, an int, steps. Counting
// the digits of each jumping residue and turning them into text cost the
// multiplication table 35 instructions a cell; this, some 15 in either
// table (callgrind, n = 1000). The table lives on the stack: 144 KiB.
constexpr int textos_max = 1 << 14;

struct Textos {
    std::uint64_t texto[textos_max]; // the text before, then the digits
    unsigned char k[textos_max];     // the bytes of each
};

// The texts of the residues 0 to n - 1 (n <= textos_max), each after the
// k_antes bytes of `antes`, with k_antes + largura(n) <= 8; returns t. The
// cells take the table from what it returns: where they took t's own
// address and this function stayed out of line (it has two callers in
// tests/fileira_zn), g++ 12.2 from -O1 on deleted the call as dead, and the
// cells read an empty table.
const Textos *preencher(Textos &t, int n, std::uint64_t antes, int k_antes) {
    Digitos d = 0;
    for (int r = 0; r < n; ++r) {
        const int k = contar_digitos(d);
        const std::uint64_t digitos = para_texto(d, k);
        t.texto[r] =
            (little_endian() ? digitos << (8 * k_antes) : digitos >> (8 * k_antes)) | antes;
        t.k[r] = static_cast<unsigned char>(k_antes + k);
        d = somar(d, para_digitos(1));
    }
    return &t;
}

struct CelulaTabelada {
    const Textos *textos;
    ResiduoConvertido residuo;
};

char *escrever_numero(char *p, const CelulaTabelada &c) {
    guardar(p, c.textos->texto[c.residuo.atual]);
    return p + c.textos->k[c.residuo.atual];
}

void avancar_numero(CelulaTabelada &c) {
    avancar_numero(c.residuo);
}

// The cells between two calls of reservar: each at most 8 bytes of text, a
// number and 8 bytes after it.
constexpr std::size_t celula_formatada_max = 2 * sizeof(std::uint64_t) + celula_max;
constexpr int celulas_formatadas_por_vez = 16;
static_assert(celulas_formatadas_por_vez * celula_formatada_max + alem_do_texto <= Saida::folga,
              "a run of formatted cells must fit in the slack");

// A cell's texts, its number and its marks fit in a run of formatted cells.
constexpr bool marcas_cabem(const Descricao &d) {
    return comprimento(d.antes_da_celula) + comprimento(d.depois_da_celula) +
               comprimento(d.antes_da_marca) + comprimento(d.depois_da_marca) + numero_max <=
           celula_formatada_max;
}
static_assert(todos(marcas_cabem) && marcas_cabem(console()),
              "a marked cell fits in a formatted cell's room");

// The one loop of a grid's cells: k cells of a kind with a width, c left
// where the next would start. Room is made once a run, of twice as many
// cells for the kinds that are one store of at most 8 bytes each (the
// console's grid's): in runs of 16, its grid took 5 % more instructions
// (callgrind, n = 1000). A run's length is the kind's, known when the loop
// is compiled: taken from the cell's width, it cost LaTeX 4 %. Every kind
// of cell has its width, so a run ends where its bytes do.
template <typename Celula> constexpr int por_vez = celulas_formatadas_por_vez;
template <> constexpr int por_vez<CelulaContada> = 2 * celulas_formatadas_por_vez;
template <> constexpr int por_vez<CelulaSomada> = 2 * celulas_formatadas_por_vez;
static_assert(static_cast<std::size_t>(por_vez<CelulaContada>) * sizeof(std::uint64_t) +
                      alem_do_texto <=
                  Saida::folga,
              "a run of cells of one store each must fit in the slack");
// So are the converted cells, the powers' and a blank sheet's, each no
// wider than its format's text and a number where no text follows it (a
// text after it makes them ComFim's): the console's grid of powers took a
// quarter more time in runs of 16.
template <> constexpr int por_vez<CelulaConvertida> = 2 * celulas_formatadas_por_vez;
template <> constexpr int por_vez<CelulaPotencia> = 2 * celulas_formatadas_por_vez;
template <> constexpr int por_vez<PotenciaAlinhada> = 2 * celulas_formatadas_por_vez;
template <> constexpr int por_vez<CelulaVazia> = 2 * celulas_formatadas_por_vez;
constexpr bool celulas_convertidas_cabem(const Descricao &d) {
    return comprimento(d.depois_da_celula) > 0 ||
           static_cast<std::size_t>(por_vez<CelulaConvertida>) *
                       (comprimento(d.antes_da_celula) + numero_max) +
                   alem_do_texto <=
               Saida::folga;
}
static_assert(todos(celulas_convertidas_cabem) && celulas_convertidas_cabem(console()),
              "a run of converted cells must fit in the slack");

template <typename Celula> bool escrever_celulas_de_campo(Saida &s, int k, Celula &estado) {
    Celula c = estado;
    char *p = s.p;
    for (int j = 0; j < k;) {
        if (!reservar(s, p)) {
            return false;
        }
        const int ate = k - j < por_vez<Celula> ? k : j + por_vez<Celula>;
        for (const char *const fim = p + static_cast<std::ptrdiff_t>(ate - j) * c.campo; p < fim;) {
            p = escrever_numero(p, c);
            avancar_numero(c);
        }
        j = ate;
    }
    s.p = p;
    estado = c;
    return true;
}

// k bare numbers, of any length, counted.
template <typename Celula> bool escrever_celulas_soltas(Saida &s, int k, Celula &estado) {
    Celula c = estado;
    char *p = s.p;
    for (int j = 0; j < k;) {
        if (!reservar(s, p)) {
            return false;
        }
        const int ate = k - j < celulas_formatadas_por_vez ? k : j + celulas_formatadas_por_vez;
        for (; j < ate; ++j) {
            p = escrever_numero(p, c);
            avancar_numero(c);
        }
    }
    s.p = p;
    estado = c;
    return true;
}

template <typename Residuo>
bool escrever_celulas_formatadas(Saida &s, int k, ComInicio<Residuo> &c) {
    return escrever_celulas_soltas(s, k, c);
}

bool escrever_celulas_formatadas(Saida &s, int k, CelulaTabelada &c) {
    return escrever_celulas_soltas(s, k, c);
}

template <typename Residuo>
bool escrever_celulas_formatadas(Saida &s, int k, CelulaSorteada<Residuo> &c) {
    return escrever_celulas_soltas(s, k, c);
}

template <typename Celula> bool escrever_celulas_formatadas(Saida &s, int k, Celula &c) {
    return escrever_celulas_de_campo(s, k, c);
}

// A short text stored whole from five registers: the texts around a row,
// built once for a table.
struct Curto {
    std::uint64_t v[5];
    int k;
};

constexpr std::size_t curto_max = sizeof(Curto::v);

Curto curto(const char *texto) {
    Curto c{};
    c.k = static_cast<int>(std::strlen(texto));
    std::memcpy(c.v, texto, static_cast<std::size_t>(c.k));
    return c;
}

char *escrever_curto(char *p, const Curto &c) {
    std::memcpy(p, c.v, sizeof c.v);
    return p + c.k;
}

// A format's texts around a row, and whether its numbers are aligned.
struct Molde {
    Curto inicio;
    Curto depois_do_rotulo;
    Curto fim;
    bool alinhados;
    const char *marca;
};

Molde molde(const Descricao &d) {
    return {curto(d.inicio_da_fileira), curto(d.depois_do_rotulo_da_fileira),
            curto(d.fim_da_fileira), d.alinhados, d.marca_do_rotulo};
}

// The labels' column, as wide as a row's label and its marks, so that the
// source lines up too.
int largura_do_rotulo(const Descricao &d, int w) {
    return w + 2 * static_cast<int>(comprimento(d.marca_do_rotulo));
}

// A row's label set apart, right-aligned in w columns: its blanks, then
// the mark, the number and the mark.
char *escrever_rotulo_marcado(char *p, int i, int w, const char *marca) {
    char numero[numero_max];
    const auto k = static_cast<int>(std::to_chars(numero, numero + sizeof numero, i).ptr - numero);
    if (k < w) {
        std::memset(p, ' ', static_cast<std::size_t>(w - k));
        p += w - k;
    }
    return escrever_em(std::copy_n(numero, k, escrever_em(p, marca)), marca);
}

// The longest a template can be once filled in: each %x a number.
constexpr std::size_t preenchido_max(const char *modelo) {
    std::size_t k = comprimento(modelo);
    for (const char *t = modelo; *t != '\0'; ++t) {
        k += *t == '%' ? numero_max : 0;
    }
    return k;
}

// The row's texts, and the texts around a column label once filled in.
constexpr bool curtos(const Descricao &d) {
    return comprimento(d.inicio_da_fileira) <= curto_max &&
           comprimento(d.depois_do_rotulo_da_fileira) <= curto_max &&
           comprimento(d.fim_da_fileira) <= curto_max &&
           preenchido_max(d.antes_do_rotulo) < curto_max &&
           preenchido_max(d.depois_do_rotulo) < curto_max &&
           comprimento(d.marca_do_rotulo) <= sizeof(std::uint64_t);
}
static_assert(todos(curtos), "a row's texts, and a label's, fit in five registers");
static_assert(2 * curto_max + numero_max + 2 * sizeof(std::uint64_t) <= Saida::folga &&
                  curto_max <= Saida::folga,
              "a row's start, and its end, fit in the slack");

// A row of a grid as its pieces are written: its label and the cell where
// its next piece starts; `ate_voltar`, the cells until a counted residue
// passes n - 1 and starts again at 0.
template <typename Celula> struct Fileira {
    Celula c;
    int ate_voltar;
    int i;
    std::uint64_t rotulo; // i as text, right-aligned in w columns (w <= 8)
};

// The k next cells of a row, with its label before them and its end after.
// Kept out of its caller, as escrever_fileira is, for the JIT of the
// WebAssembly build.
template <typename Celula, typename Fazer>
[[gnu::noinline]] bool escrever_fileira_formatada(Saida &s, const Molde &m, Fileira<Celula> &f,
                                                  int k, int w, Fazer fazer) {
    if (!reservar(s, s.p)) {
        return false;
    }
    if (m.inicio.k != 0) {
        s.p = escrever_curto(s.p, m.inicio);
    }
    if (m.marca[0] != '\0') {
        s.p = escrever_rotulo_marcado(s.p, f.i, w, m.marca);
    } else if (m.alinhados && w <= 8) {
        guardar(s.p, f.rotulo);
        s.p += w;
    } else {
        s.p = m.alinhados ? escrever_alinhado(s.p, f.i, w) : escrever_em(s.p, f.i);
    }
    if (m.depois_do_rotulo.k != 0) {
        s.p = escrever_curto(s.p, m.depois_do_rotulo);
    }
    for (int resta = k; resta > 0;) {
        const int agora = std::min(resta, f.ate_voltar);
        if (!escrever_celulas_formatadas(s, agora, f.c)) {
            return false;
        }
        resta -= agora;
        f.ate_voltar -= agora;
        if (f.ate_voltar == 0) {
            f.c = fazer(0, 1);
            f.ate_voltar = std::numeric_limits<int>::max();
        }
    }
    if (!reservar(s, s.p)) {
        return false;
    }
    s.p = escrever_curto(s.p, m.fim);
    return true;
}

// Calls com(fazer, contada) with the maker of the cells that a format's
// rows take, fazer(r0, passo) giving the cells that start at r0 and grow
// by passo modulo n, and whether they count up and must be started again
// at 0 where they pass n - 1.
template <typename Com>
bool com_celulas(const Descricao &d, int n, int w, Tabela t, bool em_branco, Lacunas *l, Com com) {
    const bool contada = t == Tabela::adicao;
    const auto k_antes = static_cast<int>(std::strlen(d.antes_da_celula));
    const auto k_depois = static_cast<int>(std::strlen(d.depois_da_celula));
    const int campo = d.alinhados ? k_antes + w : k_antes;
    const std::uint64_t antes = em_registro(d.antes_da_celula);
    const std::uint64_t depois = em_registro(d.depois_da_celula);
    Moldura m;
    std::memset(&m.fora, 0, static_cast<std::size_t>(k_antes));
    m.texto = antes;
    const auto com_fim = [&](auto fazer, bool contada) {
        if (k_depois == 0) {
            return com(fazer, contada);
        }
        return com(
            [&, fazer](int r0, int passo) {
                auto c = fazer(r0, passo);
                return ComFim<decltype(c)>{c, depois, k_depois, c.campo + k_depois};
            },
            contada);
    };
    // A sheet with --lacunas and its key: every result drawn as it is
    // written.
    const int w_da_sorteada = d.alinhados ? w : 0;
    const int marcas =
        d.marca_no_campo
            ? static_cast<int>(std::strlen(d.antes_da_marca) + std::strlen(d.depois_da_marca))
            : 0;
    if (l != nullptr && t == Tabela::potencias) {
        return com(
            [&](int a, int) {
                return CelulaSorteada<ResiduoPotencia>{residuo_potencia(a, n), l, &d, w_da_sorteada,
                                                       marcas};
            },
            false);
    }
    if (l != nullptr) {
        return com(
            [&](int r0, int passo) {
                return CelulaSorteada<ResiduoConvertido>{
                    {r0, n - passo, passo}, l, &d, w_da_sorteada, marcas};
            },
            false);
    }
    // CSV's tables while n is small, from the texts of their residues.
    if (!d.alinhados && !em_branco && t != Tabela::potencias && n <= textos_max &&
        k_antes + w <= 8) {
        Textos textos;
        const Textos *const tabela = preencher(textos, n, antes, k_antes);
        return com(
            [&](int r0, int passo) {
                return CelulaTabelada{tabela, {r0, n - passo, passo}};
            },
            false);
    }
    if (em_branco) {
        return com_fim(
            [&](int, int) {
                const std::uint64_t brancos = cada_byte * ' ';
                return CelulaVazia{d.vazia_sem_brancos ? k_antes : campo, emoldurar(brancos, m),
                                   d.antes_da_celula, k_antes};
            },
            false);
    }
    // Where the text before a number is a blank alone (the console's), the
    // field's own leading blank holds it, and the cells need no frame.
    const bool sem_moldura = k_antes == 1 && d.antes_da_celula[0] == ' ' && k_depois == 0;
    if (t == Tabela::potencias) {
        if (!d.alinhados) {
            return com(
                [&](int a, int) {
                    return ComInicio<ResiduoPotencia>{residuo_potencia(a, n), antes, k_antes};
                },
                false);
        }
        if (sem_moldura) {
            return com(
                [&](int a, int) {
                    return PotenciaAlinhada{residuo_potencia(a, n), campo};
                },
                false);
        }
        return com_fim(
            [&](int a, int) {
                return CelulaPotencia{residuo_potencia(a, n), campo, d.antes_da_celula, k_antes};
            },
            false);
    }
    if (!d.alinhados) {
        const auto solta = [&](auto r) { return ComInicio<decltype(r)>{r, antes, k_antes}; };
        if (n >= limite_digitos) {
            return com(
                [&](int r0, int passo) {
                    return solta(ResiduoConvertido{r0, n - passo, passo});
                },
                false);
        }
        if (contada) {
            return com(
                [&](int r0, int) {
                    return solta(ResiduoContado{contador(r0), n - r0, n});
                },
                false);
        }
        return com([&](int r0, int passo) { return solta(residuo_somado(r0, passo, n, 8)); },
                   false);
    }
    if (campo > 8 && sem_moldura) {
        return com(
            [&](int r0, int passo) {
                return CelulaConvertida{{r0, n - passo, passo}, campo};
            },
            false);
    }
    if (campo > 8) {
        return com_fim(
            [&](int r0, int passo) {
                return CelulaConvertida{{r0, n - passo, passo}, campo, d.antes_da_celula, k_antes};
            },
            false);
    }
    if (contada && sem_moldura) {
        return com([&](int r0, int) { return celula_contada(r0, campo); }, true);
    }
    if (contada) {
        return com_fim([&](int r0, int) { return celula_contada(r0, campo, m); }, true);
    }
    if (sem_moldura) {
        return com(
            [&](int r0, int passo) {
                return CelulaSomada{residuo_somado(r0, passo, n, campo), abaixo_do_ultimo(campo),
                                    campo};
            },
            false);
    }
    return com_fim(
        [&](int r0, int passo) {
            return CelulaSomadaMoldada{
                {residuo_somado(r0, passo, n, campo), abaixo_do_ultimo(campo), campo}, m, campo};
        },
        false);
}

// Row i with its cells c from its first column; a counted residue r0 passes
// n - 1 after n - r0 cells.
template <typename Celula> Fileira<Celula> fileira(Celula c, int ate_voltar, int i, int w) {
    return {c, ate_voltar, i,
            w <= 8 ? alinhado(a_esquerda(para_digitos(i), w), abaixo_do_ultimo(w)) : 0};
}

// Row i of a table, r0 first and each next one passo more modulo n.
template <typename Fazer> auto fileira(Fazer fazer, bool contada, int i, int n, int w, Tabela t) {
    const int r0 = primeiro_residuo(t, i);
    return fileira(fazer(r0, passo_do_residuo(t, i)),
                   contada ? n - r0 : std::numeric_limits<int>::max(), i, w);
}

// One whole row of a grid in a format, label included: for the tests, which
// reach rows that no whole run does.
[[maybe_unused]] bool escrever_uma_fileira_formatada(Saida &s, const Descricao &d, int i, int n,
                                                     int w, Tabela t, bool em_branco) {
    const Molde m = molde(d);
    return com_celulas(d, n, w, t, em_branco, nullptr, [&](auto fazer, bool contada) {
        auto f = fileira(fazer, contada, i, n, w, t);
        return escrever_fileira_formatada(s, m, f, n, w, fazer);
    });
}

// Markdown's delimiter row, every column right-aligned: "|" and then, for
// the label column and each of the k columns, w + 1 dashes, ':' and '|', in
// pieces. The label column is written on its own: k + 1 overflows for
// k = 2147483647.
constexpr int colunas_da_regua_por_vez = 32;
static_assert(colunas_da_regua_por_vez * (numero_max + 3) + 1 <= Saida::folga,
              "a piece of the delimiter row must fit in the slack");

char *escrever_coluna_da_regua(char *p, int w) {
    std::memset(p, '-', static_cast<std::size_t>(w) + 1);
    p += w + 1;
    *p++ = ':';
    *p++ = '|';
    return p;
}

bool escrever_regua_formatada(Saida &s, int k, int w, int w_do_rotulo) {
    if (!reservar(s, s.p)) {
        return false;
    }
    *s.p++ = '|';
    s.p = escrever_coluna_da_regua(s.p, w_do_rotulo);
    for (int j = 0; j < k;) {
        if (!reservar(s, s.p)) {
            return false;
        }
        const int ate = k - j < colunas_da_regua_por_vez ? k : j + colunas_da_regua_por_vez;
        for (; j < ate; ++j) {
            s.p = escrever_coluna_da_regua(s.p, w);
        }
    }
    if (!reservar(s, s.p)) {
        return false;
    }
    *s.p++ = '\n';
    return true;
}

// A label (the corner's text or a number), right-aligned in w columns
// where the format aligns its labels.
char *escrever_rotulo_formatado(char *p, const Descricao &d, const char *texto, int w) {
    const auto k = static_cast<int>(std::strlen(texto));
    if (d.rotulos_alinhados && k < w) {
        std::memset(p, ' ', static_cast<std::size_t>(w - k));
        p += w - k;
    }
    return escrever_em(p, texto);
}

// The texts of a piece of k columns, their templates filled in once for a
// table (and again for a narrower last piece): its opening up to the first
// label (the corner's included), those around each label, and the end of
// the label row.
struct Pedaco {
    char abertura[texto_max];
    std::size_t k_abertura;
    Curto antes;
    Curto depois;
    char fim[texto_max / 2];
    std::size_t k_fim;
    int colunas;
};

// A piece's opening, written after one call of reservar: its template, the
// corner's texts and the corner, aligned in the width of a number.
constexpr bool abre(const Descricao &d) {
    return preenchido_max(d.abrir_pedaco) + preenchido_max(d.antes_do_canto) +
               preenchido_max(d.depois_do_canto) + numero_max + comprimento(d.potencia) +
               comprimento(d.produto) + comprimento(d.soma) <=
           texto_max;
}
static_assert(todos(abre) && texto_max + alem_do_texto <= Saida::folga,
              "a piece's opening fits in its buffer and in the slack");
static_assert(2 * curto_max + numero_max + alem_do_texto <= Saida::folga,
              "a column label and its texts fit in the slack");

void preparar(Pedaco &pd, const Descricao &d, const Geometria &g, const char *canto, int k, int w) {
    char *p = escrever_modelo(pd.abertura, d.abrir_pedaco, g, k);
    p = escrever_modelo(p, d.antes_do_canto, g, k);
    p = escrever_rotulo_formatado(p, d, canto, largura_do_rotulo(d, w));
    p = escrever_modelo(p, d.depois_do_canto, g, k);
    pd.k_abertura = static_cast<std::size_t>(p - pd.abertura);
    char t[texto_max / 2] = {};
    *escrever_modelo(t, d.antes_do_rotulo, g, k) = '\0';
    pd.antes = curto(t);
    *escrever_modelo(t, d.depois_do_rotulo, g, k) = '\0';
    pd.depois = curto(t);
    pd.k_fim = static_cast<std::size_t>(escrever_modelo(pd.fim, d.fim_dos_rotulos, g, k) - pd.fim);
    pd.colunas = k;
}

// A piece's opening and its label row: the corner, then the labels c0 to
// c0 + k - 1, and under them the delimiter row where the format has one.
// (Counted as a Contador, the labels would be its third caller, and g++
// would stop inlining it into the lines' row loop: 14 % more instructions.)
bool escrever_rotulos(Saida &s, const Descricao &d, const Pedaco &pd, int c0, int w) {
    if (!reservar(s, s.p)) {
        return false;
    }
    s.p = std::copy_n(pd.abertura, pd.k_abertura, s.p);
    // Labels that are a blank and the number right-aligned (the console's)
    // are the cells of a residue that counts up.
    const bool contados =
        d.rotulos_alinhados && pd.antes.k == 1 && d.antes_do_rotulo[0] == ' ' && pd.depois.k == 0;
    if (contados && w < 8) {
        CelulaContada rotulos = celula_contada(c0, w + 1);
        if (!escrever_celulas_de_campo(s, pd.colunas, rotulos)) {
            return false;
        }
    } else if (contados) {
        CelulaConvertida rotulos{{c0, std::numeric_limits<int>::max(), 1}, w + 1};
        if (!escrever_celulas_de_campo(s, pd.colunas, rotulos)) {
            return false;
        }
    }
    for (int c = c0; !contados && c < c0 + pd.colunas; ++c) {
        if (!reservar(s, s.p)) {
            return false;
        }
        s.p = escrever_curto(s.p, pd.antes);
        if (d.rotulos_alinhados) {
            char numero[numero_max + 1];
            *std::to_chars(numero, numero + numero_max, c).ptr = '\0';
            s.p = escrever_rotulo_formatado(s.p, d, numero, w);
        } else {
            s.p = escrever_em(s.p, c);
        }
        s.p = escrever_curto(s.p, pd.depois);
    }
    if (!reservar(s, s.p)) {
        return false;
    }
    s.p = std::copy_n(pd.fim, pd.k_fim, s.p);
    switch (d.regua) {
    case Regua::markdown:
        return escrever_regua_formatada(s, pd.colunas, w, largura_do_rotulo(d, w));
    case Regua::tracos:
        return escrever_regua(s, pd.colunas, w, pd.antes.k + w + pd.depois.k);
    case Regua::nenhuma:
        break;
    }
    return true;
}

// A table's header: the text before Z_n, and the text after it.
constexpr const char *inicio_do_titulo = "Tabela ";

constexpr const char *titulo_da_tabela(Tabela t) {
    return t == Tabela::multiplicacao ? " para multiplica{c,}{a~}o modular"
           : t == Tabela::adicao      ? " para adi{c,}{a~}o modular"
                                      : " para pot{e^}ncias modulares";
}

// The line over a piece after the first: its table, then its rows and its
// columns, from the first to the last. The text before the numbers is the
// same for every piece of a table, and set once.
constexpr const char *continuacao = " (continua{c,}{a~}o: linhas ";

struct Continuacao {
    char texto[texto_max];
    std::size_t k;
};

void preparar(Continuacao &c, const Descricao &d, int n, const char *titulo) {
    char *p =
        escrever_texto(escrever_em(c.texto, d.abrir_continuacao), inicio_do_titulo, d.acentos);
    p = escrever_texto(escrever_z(p, n, d), titulo, d.acentos);
    p = escrever_texto(p, continuacao, d.acentos);
    c.k = static_cast<std::size_t>(p - c.texto);
}

bool escrever_continuacao(Saida &s, const Descricao &d, const Continuacao &c, int i0, int i1,
                          int c0, int c1) {
    if (!reservar(s, s.p)) {
        return false;
    }
    char *p = escrever_em(std::copy_n(c.texto, c.k, s.p), i0);
    p = escrever_em(escrever_em(escrever_em(p, " a "), i1), ", colunas ");
    p = escrever_em(escrever_em(escrever_em(p, c0), " a "), c1);
    s.p = escrever_em(escrever_em(p, ")"), d.fechar_continuacao);
    return true;
}

// Written after one call of reservar: the longest title, its accents set
// in at most twice their bytes, and five numbers.
constexpr bool continuacao_cabe(const Descricao &d) {
    return comprimento(d.abrir_continuacao) + comprimento(d.fechar_continuacao) + comprimento(d.z) +
               comprimento(d.z_fim) + comprimento(d.menos) +
               2 * (comprimento(inicio_do_titulo) +
                    comprimento(titulo_da_tabela(Tabela::multiplicacao)) +
                    comprimento(continuacao) + comprimento(" a , colunas  a )")) +
               5 * numero_max <=
           texto_max;
}
static_assert(todos(continuacao_cabe), "the line over a piece fits in the slack");

// A grid in a format, piece by piece: each band of rows (one row where the
// format has one piece) and each piece of its columns. The rows of a band
// are carried from piece to piece, each left where its next piece starts.
// Its n rows (inicio(i) gives row i at its first column) have `colunas`
// columns, labelled from `primeira` on.
template <typename Inicio, typename Fazer>
bool escrever_grade_formatada(Saida &s, const Descricao &d, const Geometria &g, int n, int w,
                              const char *titulo, const char *canto, int colunas, int primeira,
                              Inicio inicio, Fazer fazer) {
    const Molde m = molde(d);
    Pedaco pd;
    if (!d.paginas) {
        // One piece: the label row, then each row whole.
        preparar(pd, d, g, canto, colunas, w);
        if (!escrever_rotulos(s, d, pd, primeira, w)) {
            return false;
        }
        for (int i = 0; i < n; ++i) {
            auto f = inicio(i);
            if (!escrever_fileira_formatada(s, m, f, colunas, w, fazer)) {
                return false;
            }
        }
        return escrever_literal(s, d.fechar_pedaco);
    }
    decltype(inicio(0)) faixa[fileiras_por_pagina];
    Continuacao continuacao_da_tabela;
    preparar(continuacao_da_tabela, d, n, titulo);
    pd.colunas = 0;
    // The bands of rows are as even as they can be, the first n % bandas of
    // them a row taller.
    const int bandas = (n - 1) / g.fileiras + 1;
    for (int b = 0, i0 = 0, fileiras = 0; i0 < n; ++b, i0 += fileiras) {
        fileiras = n / bandas + (b < n % bandas ? 1 : 0);
        for (int r = 0; r < fileiras; ++r) {
            faixa[r] = inicio(i0 + r);
        }
        for (int c0 = 0; c0 < colunas; c0 += std::min(g.colunas, colunas - c0)) {
            const int k = std::min(g.colunas, colunas - c0);
            if (k != pd.colunas) {
                preparar(pd, d, g, canto, k, w);
            }
            const bool depois_do_primeiro = i0 > 0 || c0 > 0;
            if ((depois_do_primeiro && !escrever_literal(s, d.entre_pedacos)) ||
                (depois_do_primeiro &&
                 !escrever_continuacao(s, d, continuacao_da_tabela, i0, i0 + fileiras - 1,
                                       primeira + c0, primeira + c0 + k - 1)) ||
                !escrever_rotulos(s, d, pd, primeira + c0, w)) {
                return false;
            }
            for (int r = 0; r < fileiras; ++r) {
                if (!escrever_fileira_formatada(s, m, faixa[r], k, w, fazer)) {
                    return false;
                }
            }
            if (!escrever_literal(s, d.fechar_pedaco)) {
                return false;
            }
        }
    }
    return true;
}

// One table in a format: its header and, for n >= 1, its grid, or its n
// rows of n lines.
// With l, its results are drawn as they are written.
bool escrever_tabela_formatada(Saida &s, const Descricao &d, int n, Tabela t, bool em_branco,
                               Lacunas *l = nullptr) {
    if (!escrever_cabecalho_formatado(s, d, inicio_do_titulo, n, titulo_da_tabela(t))) {
        return false;
    }
    if (l != nullptr) {
        comecar_tabela(*l, static_cast<std::uint64_t>(std::max(n, 0)) *
                               static_cast<std::uint64_t>(std::max(n, 0)));
    }
    for (int i = 0; d.linhas && i < n; ++i) {
        const int r0 = primeiro_residuo(t, i);
        const int passo = passo_do_residuo(t, i);
        if (l != nullptr ? !escrever_fileira_sorteada(s, operador(t), i, n, r0, passo, *l)
            : em_branco  ? !escrever_fileira_em_branco(s, operador(t), i, n)
                         : !escrever_fileira(s, operador(t), i, n, r0, passo)) {
            return false;
        }
    }
    if (n >= 1 && !d.linhas) {
        const Geometria g = geometria(d, n);
        const int w = largura(n);
        if (!com_celulas(d, n, w, t, em_branco, l, [&](auto fazer, bool contada) {
                return escrever_grade_formatada(
                    s, d, g, n, w, titulo_da_tabela(t),
                    t == Tabela::multiplicacao ? d.produto : d.soma, n, 0,
                    [&](int i) { return fileira(fazer, contada, i, n, w, t); }, fazer);
            })) {
            return false;
        }
    }
    return escrever_literal(s, d.fechar_tabela);
}

// The powers in a format: a grid of rows a and columns k = 1 to n - 1
// (n >= 2), or the n rows of n - 1 lines, under its header.
void potencias_formatadas(int n, const Descricao &d, bool em_branco, Lacunas *l = nullptr) {
    Saida s;
    if (!escrever_cabecalho_formatado(s, d, inicio_do_titulo, n,
                                      titulo_da_tabela(Tabela::potencias))) {
        return;
    }
    if (l != nullptr && n >= 2) {
        comecar_tabela(*l, static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n - 1));
    }
    for (int a = 0; d.linhas && n >= 2 && a < n; ++a) {
        if (l != nullptr ? !escrever_potencias_sorteadas(s, a, n, *l)
                         : !escrever_fileira_de_potencias(s, a, n, em_branco)) {
            return;
        }
    }
    if (n >= 2 && !d.linhas) {
        const Geometria g = geometria(d, n, n - 1);
        const int w = largura(n);
        if (!com_celulas(d, n, w, Tabela::potencias, em_branco, l, [&](auto fazer, bool) {
                return escrever_grade_formatada(
                    s, d, g, n, w, titulo_da_tabela(Tabela::potencias), d.potencia, n - 1, 1,
                    [&](int a) {
                        return fileira(fazer(a, 0), std::numeric_limits<int>::max(), a, w);
                    },
                    fazer);
            })) {
            return;
        }
    }
    if (escrever_literal(s, d.fechar_tabela) && escrever_literal(s, d.fim_da_saida)) {
        despejar(s);
    }
}

// The tables asked for, each a part.
void tabelas_formatadas(int n, const Descricao &d, Operacao o, bool em_branco,
                        Lacunas *l = nullptr) {
    const bool adicao = o != Operacao::multiplicacao;
    const bool multiplicacao = o != Operacao::adicao;
    Saida s;
    if ((!adicao || escrever_tabela_formatada(s, d, n, Tabela::adicao, em_branco, l)) &&
        (!adicao || !multiplicacao || escrever_literal(s, d.entre_partes)) &&
        (!multiplicacao ||
         escrever_tabela_formatada(s, d, n, Tabela::multiplicacao, em_branco, l)) &&
        escrever_literal(s, d.fim_da_saida)) {
        despejar(s);
    }
}

// The console's two tables, each as its lines.
constexpr Descricao linhas_do_console() {
    Descricao d = console();
    d.linhas = true;
    return d;
}

void tabela_adicao_modular(int n, bool em_branco, Lacunas *l) {
    tabelas_formatadas(n, linhas_do_console(), Operacao::adicao, em_branco, l);
}

void tabela_multiplicacao_modular(int n, bool em_branco, Lacunas *l) {
    tabelas_formatadas(n, linhas_do_console(), Operacao::multiplicacao, em_branco, l);
}

// ---- end of other formats ----

// ---- Lists: --inversos and --ordens, on the console and in every format ----

// The documents of --inversos and --ordens: lists of elements of Z_n, each
// under its title, and lines of text (the counts, lambda(n)). One set of
// writers renders them for the console and for each --formato, from a
// Descricao: the console's (console) sets each element as a line of text,
// a formula ("a * b = 1", "ord(a) = e"); LaTeX, as textbooks lay them out,
// as a row of a and under it a row of b, in pieces of at most as many
// columns as a grid's piece, so that a list of any length breaks across
// lines and pages; the other formats as a table, a row for each element.

// How a format lays out a list, chosen here once.
enum class Disposicao { linhas, fileiras, pares_em_fileiras };

constexpr Disposicao disposicao(const Descricao &d) {
    return d.formato == Formato::texto ? Disposicao::linhas
           : d.pares_em_fileiras       ? Disposicao::pares_em_fileiras
                                       : Disposicao::fileiras;
}

// A list: its title, before Z_n (accents as brace pairs); the labels of its
// columns, fields of the format's Descricao, the second null for a list of
// a alone; and, as a line of text, the texts before a and between a and b,
// and the product that the line states (-1 for none), 1 or 0 as a residue
// of Z_n (in Z_1, 1 is 0).
struct Lista {
    const char *titulo;
    const char *Descricao::*rotulo_a;
    const char *Descricao::*rotulo_b;
    const char *antes;
    const char *entre;
    int produto;
};

constexpr Lista lista_de_inversos = {"Inversos em ",
                                     &Descricao::rotulo_a,
                                     &Descricao::rotulo_inverso,
                                     "",
                                     operador(Tabela::multiplicacao),
                                     1};
constexpr Lista lista_de_divisores = {"Divisores de zero em ",
                                      &Descricao::rotulo_a,
                                      &Descricao::rotulo_b,
                                      "",
                                      operador(Tabela::multiplicacao),
                                      0};
constexpr Lista lista_de_ordens = {
    "Ordens em ", &Descricao::rotulo_a, &Descricao::rotulo_ordem, "ord(", ") = ", -1};
constexpr Lista lista_de_raizes = {
    "Ra{i'}zes primitivas em ", &Descricao::rotulo_raiz, nullptr, "", "", -1};
constexpr const Lista *listas[] = {&lista_de_inversos, &lista_de_divisores, &lista_de_ordens,
                                   &lista_de_raizes};

// The walks of the four lists from a0 on: each takes whether the elements'
// text is wanted, inicio and em, and hands them the elements (percorrer_zn).
// A blank sheet leaves out the partners and the orders; the primitive roots
// are walked as on the key, so that their table keeps its shape, and the
// writers leave each root blank.
auto inversos_de(int n, int a0, bool em_branco) {
    return [n, a0, em_branco](bool texto, auto inicio, auto em) {
        return percorrer_zn(caminho(n, a0, Percurso::unidades, !em_branco, texto), inicio, em);
    };
}

auto divisores_de(int n, int a0, bool em_branco) {
    return [n, a0, em_branco](bool texto, auto inicio, auto em) {
        return percorrer_zn(caminho(n, a0, Percurso::divisores_de_zero, !em_branco, texto), inicio,
                            em);
    };
}

auto ordens_de(const Grupo &g, int a0, bool em_branco) {
    return [&g, a0, em_branco](bool texto, auto inicio, auto em) {
        return percorrer_zn(caminho(g.n, a0, Percurso::unidades, false, texto), inicio,
                            [&](Elemento *e, int k) {
                                for (int i = 0; i < k && !em_branco; ++i) {
                                    e[i].b = ordem(e[i].a, g);
                                }
                                return em(e, k);
                            });
    };
}

// The roots are the units that pass raiz_primitiva, so the list's start
// waits for the first of them.
auto raizes_de(const Grupo &g, int a0, bool em_branco) {
    return [&g, a0, em_branco](bool texto, auto inicio, auto em) {
        bool comecou = false;
        return percorrer_zn(
            caminho(g.n, a0, Percurso::unidades, false, texto && !em_branco), [] { return true; },
            [&](Elemento *e, int k) {
                int m = 0;
                for (int i = 0; i < k; ++i) {
                    if (raiz_primitiva(e[i].a, g)) {
                        e[m++] = e[i];
                    }
                }
                if (m == 0) {
                    return true;
                }
                if (!comecou && !inicio()) {
                    return false;
                }
                comecou = true;
                return em(e, m);
            });
    };
}

// The texts of a list's rows, as lines of text or as rows of a table, built
// once for a list: a row is a between antes_de_a and entre_a_e_b, then b and
// depois_de_b, which holds the next row's antes_de_a too (taken back after
// the last row); a list of a alone has depois_de_b straight after a. On a
// blank sheet no_lugar_de_b stands for b: a rule inside a line of text,
// nothing in a table's cell; in a list of a alone, for a: the console's
// blank as its line, an empty field in CSV (a record, where an empty line
// is none to a reader), nothing in another format's cell.
constexpr std::size_t texto_da_fileira_max = 48;

struct TextosDaFileira {
    char texto[4][texto_da_fileira_max + 1];
    std::size_t k[4];
};

enum { antes_de_a, entre_a_e_b, depois_de_b, no_lugar_de_b };

constexpr std::size_t juntar(char *destino, std::size_t k, const char *texto) {
    for (const char *t = texto; *t != '\0' && k < texto_da_fileira_max + 1; ++t) {
        destino[k++] = *t;
    }
    return k;
}

constexpr TextosDaFileira textos_da_fileira(const Descricao &d, const Lista &l, int n) {
    TextosDaFileira t{};
    const bool com_b = l.rotulo_b != nullptr;
    const char *partes[4][4] = {};
    char produto[2] = {};
    if (disposicao(d) == Disposicao::linhas) {
        partes[antes_de_a][0] = l.antes;
        partes[entre_a_e_b][0] = l.entre;
        if (l.produto >= 0) {
            produto[0] = static_cast<char>('0' + l.produto % std::max(n, 1));
            partes[depois_de_b][0] = sinal_de_igual;
            partes[depois_de_b][1] = produto;
            partes[no_lugar_de_b][0] = d.lacuna;
        }
        partes[depois_de_b][2] = "\n";
        partes[depois_de_b][3] = l.antes;
        if (!com_b) {
            partes[no_lugar_de_b][0] = d.lacuna;
        }
    } else {
        if (!com_b && (d.formato == Formato::csv || d.formato == Formato::csv_ponto_e_virgula)) {
            partes[no_lugar_de_b][0] = "\"\"";
        }
        partes[antes_de_a][0] = d.inicio_da_fileira;
        partes[entre_a_e_b][0] = d.depois_do_rotulo_da_fileira;
        partes[entre_a_e_b][1] = d.antes_da_celula;
        partes[depois_de_b][0] = com_b ? d.depois_da_celula : d.depois_do_rotulo_da_fileira;
        partes[depois_de_b][1] = d.fim_da_fileira;
        partes[depois_de_b][2] = d.inicio_da_fileira;
    }
    for (int i = 0; i < 4; ++i) {
        for (const char *parte : partes[i]) {
            t.k[i] = parte != nullptr ? juntar(t.texto[i], t.k[i], parte) : t.k[i];
        }
    }
    return t;
}

// Every text of every list's rows fits its buffer, in every format and on
// the console.
constexpr bool cabem_nas_fileiras(const Descricao &d) {
    for (const Lista *l : listas) {
        const TextosDaFileira t = textos_da_fileira(d, *l, 2);
        for (std::size_t k : t.k) {
            if (k > texto_da_fileira_max) {
                return false;
            }
        }
    }
    return true;
}
static_assert(todos(cabem_nas_fileiras) && cabem_nas_fileiras(console()),
              "the texts of a list's rows fit in texto_da_fileira_max bytes");

// A text stored whole from m registers, 8 m bytes however long it is.
template <std::size_t m> struct Texto {
    std::uint64_t v[m];
    int k;
};

template <std::size_t m> Texto<m> texto_guardado(const TextosDaFileira &t, int i) {
    static_assert(8 * m <= texto_da_fileira_max, "a text is stored from its buffer");
    Texto<m> x{};
    x.k = static_cast<int>(t.k[i]);
    std::memcpy(x.v, t.texto[i], std::min(sizeof x.v, t.k[i]));
    return x;
}

template <std::size_t m> char *guardar_texto(char *p, const Texto<m> &t) {
    std::memcpy(p, t.v, sizeof t.v);
    return p + t.k;
}

// Two rows, and the 8-byte stores past their end, fit in the slack.
constexpr std::size_t marcas_max = 16; // a key's marks around a result
constexpr bool marcas_curtas(const Descricao &d) {
    return comprimento(d.antes_da_marca) + comprimento(d.depois_da_marca) <= marcas_max;
}
static_assert(todos(marcas_curtas) && marcas_curtas(console()), "a key's marks are short");
constexpr std::size_t elemento_max = numero_max + 3 * texto_da_fileira_max + marcas_max;
static_assert(2 * elemento_max + texto_da_fileira_max + alem_do_texto <= Saida::folga,
              "two rows of a list fit in the slack");

// What a list's rows give: every result (the key's), none (a blank sheet's),
// or those that the seed leaves (--lacunas), each drawn as it is written.
enum class Respostas { todas, nenhuma, sorteadas };

// A result drawn, as the format marks it on a key.
char *escrever_sorteado(char *p, int x, Resultado r, const Descricao &d) {
    if (r == Resultado::marcado) {
        return escrever_em(escrever_em(escrever_em(p, d.antes_da_marca), x), d.depois_da_marca);
    }
    return escrever_em(p, x);
}

// One row, from a on: a from its text (n < limite_digitos) or converted,
// then b, or its blank, between its texts; on a blank sheet a list of a
// alone has a's blank, and with --lacunas the result (b, or a list's a
// alone) is drawn. Inlined into the row loop: as a call, each row cost
// clang++ a tenth more instructions.
template <Respostas r, std::size_t m>
[[gnu::always_inline]] inline char *escrever_elemento(char *p, const Texto<m> (&t)[4],
                                                      const Elemento &e, bool a_em_texto,
                                                      bool com_b, const Descricao &d, Lacunas *l) {
    Resultado x = r == Respostas::nenhuma ? Resultado::vazio : Resultado::dado;
    if constexpr (r == Respostas::sorteadas) {
        x = proximo_resultado(*l);
    }
    if (!com_b && x == Resultado::vazio) {
        return guardar_texto(guardar_texto(p, t[no_lugar_de_b]), t[depois_de_b]);
    }
    if (!com_b && x == Resultado::marcado) {
        p = escrever_sorteado(p, e.a, x, d);
    } else if (a_em_texto) {
        guardar(p, e.texto);
        p += e.k;
    } else {
        p = escrever_em(p, e.a);
    }
    if (com_b) {
        p = guardar_texto(p, t[entre_a_e_b]);
        if constexpr (r == Respostas::nenhuma) {
            p = guardar_texto(p, t[no_lugar_de_b]);
        } else if constexpr (r == Respostas::sorteadas) {
            p = x == Resultado::vazio ? guardar_texto(p, t[no_lugar_de_b])
                                      : escrever_sorteado(p, e.b, x, d);
        } else {
            p = escrever_em(p, e.b);
        }
    }
    return guardar_texto(p, t[depois_de_b]);
}

// The rows of a list as lines of text, or in a table whose head (its label
// row) is written once its first row is known to exist; two rows after each
// call of reservar.
template <Respostas r, std::size_t m, typename Percorrer>
bool escrever_elementos(Saida &s, const Descricao &d, const Lista &l, const TextosDaFileira &textos,
                        int n, int &quantos, Percorrer percorrer, Lacunas *lacunas) {
    const Texto<m> t[4] = {texto_guardado<m>(textos, 0), texto_guardado<m>(textos, 1),
                           texto_guardado<m>(textos, 2), texto_guardado<m>(textos, 3)};
    const bool tabela = disposicao(d) == Disposicao::fileiras;
    const bool com_b = l.rotulo_b != nullptr;
    const bool a_em_texto = n < limite_digitos;
    const Geometria g = geometria(d, std::max(n, 1));
    const auto cabeca = [&] {
        const char *const a = d.*l.rotulo_a;
        return escrever_modelo(s, d.abrir_pedaco, g, 1) &&
               escrever_modelo(s, d.antes_do_canto, g, 1) && escrever_literal(s, a) &&
               escrever_modelo(s, d.depois_do_canto, g, 1) &&
               (!com_b || (escrever_modelo(s, d.antes_do_rotulo, g, 1) &&
                           escrever_literal(s, d.*l.rotulo_b) &&
                           escrever_modelo(s, d.depois_do_rotulo, g, 1))) &&
               escrever_modelo(s, d.fim_dos_rotulos, g, 1) &&
               (d.regua != Regua::markdown || escrever_regua_formatada(s, com_b ? 1 : 0, 1, 1));
    };
    int k_total = 0;
    const auto inicio = [&] {
        if ((tabela && !cabeca()) || !reservar(s, s.p)) {
            return false;
        }
        s.p = guardar_texto(s.p, t[antes_de_a]);
        return true;
    };
    const bool escrito = percorrer(a_em_texto, inicio, [&](const Elemento *e, int k) {
        k_total += k;
        for (int i = 0; i < k; i += 2) {
            if (!reservar(s, s.p)) {
                return false;
            }
            char *p = escrever_elemento<r>(s.p, t, e[i], a_em_texto, com_b, d, lacunas);
            s.p =
                i + 1 < k ? escrever_elemento<r>(p, t, e[i + 1], a_em_texto, com_b, d, lacunas) : p;
        }
        return true;
    });
    quantos = k_total;
    if (!escrito) {
        return false;
    }
    if (quantos > 0) {
        s.p -= t[antes_de_a].k;
    }
    return quantos == 0 || !tabela || escrever_literal(s, d.fechar_pedaco);
}

// The k pairs held for one piece: the row of a as its labels, the row of b
// (empty cells on a blank sheet; in a list of a alone, the row of a's).
// Its row of a is a label row, whose texts the piece's Pedaco holds, filled
// in once for the list.
constexpr int pares_max = 64;

// With --lacunas, rs holds each pair's result as drawn (the root's, in a
// list of a alone).
bool escrever_pedaco_de_pares(Saida &s, const Descricao &d, const Pedaco &pd, const char *b,
                              const int (&as)[pares_max], const int (&bs)[pares_max], bool primeiro,
                              bool em_branco, const Resultado (&rs)[pares_max]) {
    const int k = pd.colunas;
    if ((!primeiro && !escrever_literal(s, d.entre_pedacos)) || !reservar(s, s.p)) {
        return false;
    }
    s.p = std::copy_n(pd.abertura, pd.k_abertura, s.p);
    for (int c = 0; c < k; ++c) {
        if (!reservar(s, s.p)) {
            return false;
        }
        s.p = escrever_curto(s.p, pd.antes);
        if (b != nullptr) {
            s.p = escrever_em(s.p, as[c]);
        } else if (!em_branco && rs[c] != Resultado::vazio) {
            s.p = escrever_sorteado(s.p, as[c], rs[c], d);
        }
        s.p = escrever_curto(s.p, pd.depois);
    }
    if (!reservar(s, s.p)) {
        return false;
    }
    // A list of a alone (the roots) is one row: it ends as a row does, not
    // as a label row over rows to come.
    if (b == nullptr) {
        s.p = escrever_em(s.p, d.fim_da_fileira);
        return escrever_literal(s, d.fechar_pedaco);
    }
    s.p = std::copy_n(pd.fim, pd.k_fim, s.p);
    if (!escrever_literal(s, b)) {
        return false;
    }
    for (int c = 0; c < k; ++c) {
        if (!escrever_literal(s, d.antes_da_celula)) {
            return false;
        }
        if (!em_branco && rs[c] != Resultado::vazio) {
            s.p = escrever_sorteado(s.p, bs[c], rs[c], d);
        }
    }
    return escrever_literal(s, d.fim_da_fileira) && escrever_literal(s, d.fechar_pedaco);
}

// The elements of a list as pairs in rows, held a piece at a time.
template <typename Percorrer>
bool escrever_pedacos(Saida &s, const Descricao &d, const Lista &l, int n, bool em_branco,
                      int &quantos, Percorrer percorrer, Lacunas *lacunas) {
    const Geometria g = geometria(d, std::max(n, 1));
    const int por_pedaco = std::min(g.colunas, pares_max);
    const char *const a = d.*l.rotulo_a;
    const char *const b = l.rotulo_b != nullptr ? d.*l.rotulo_b : nullptr;
    int as[pares_max];
    int bs[pares_max];
    Resultado rs[pares_max];
    int k = 0;
    int pedacos = 0;
    Pedaco pd;
    pd.colunas = 0;
    const auto pedaco = [&] {
        if (pd.colunas != k) {
            preparar(pd, d, g, a, k, 1);
        }
        return escrever_pedaco_de_pares(s, d, pd, b, as, bs, pedacos++ == 0, em_branco, rs);
    };
    return percorrer(
               false, [] { return true; },
               [&](const Elemento *e, int m) {
                   for (int i = 0; i < m; ++i) {
                       if (k == por_pedaco) {
                           if (!pedaco()) {
                               return false;
                           }
                           k = 0;
                       }
                       as[k] = e[i].a;
                       bs[k] = e[i].b;
                       rs[k] = lacunas != nullptr ? proximo_resultado(*lacunas) : Resultado::dado;
                       ++k;
                   }
                   quantos += m;
                   return true;
               }) &&
           (k == 0 || pedaco());
}

// The elements of a list, in the format's layout, counted in `quantos`.
// Where every text of the rows fits in a register (the console's,
// Markdown's and CSV's) each is stored from one; HTML's from six.
template <typename Percorrer>
bool escrever_fileiras_da_lista(Saida &s, const Descricao &d, const Lista &l, int n, bool em_branco,
                                int &quantos, Percorrer percorrer, Lacunas *lacunas = nullptr) {
    quantos = 0;
    if (disposicao(d) == Disposicao::pares_em_fileiras) {
        return escrever_pedacos(s, d, l, n, em_branco, quantos, percorrer, lacunas);
    }
    const TextosDaFileira t = textos_da_fileira(d, l, n);
    if (lacunas != nullptr) {
        return escrever_elementos<Respostas::sorteadas, 6>(s, d, l, t, n, quantos, percorrer,
                                                           lacunas);
    }
    if (*std::max_element(std::begin(t.k), std::end(t.k)) <= sizeof(std::uint64_t)) {
        return em_branco ? escrever_elementos<Respostas::nenhuma, 1>(s, d, l, t, n, quantos,
                                                                     percorrer, nullptr)
                         : escrever_elementos<Respostas::todas, 1>(s, d, l, t, n, quantos,
                                                                   percorrer, nullptr);
    }
    return em_branco ? escrever_elementos<Respostas::nenhuma, 6>(s, d, l, t, n, quantos, percorrer,
                                                                 nullptr)
                     : escrever_elementos<Respostas::todas, 6>(s, d, l, t, n, quantos, percorrer,
                                                               nullptr);
}

// A list under its title: a table, or the title alone when it has no
// element.
template <typename Percorrer>
bool escrever_lista(Saida &s, const Descricao &d, const Lista &l, int n, bool em_branco,
                    int &quantos, Percorrer percorrer, Lacunas *lacunas) {
    return escrever_cabecalho_formatado(s, d, l.titulo, n, "") &&
           escrever_fileiras_da_lista(s, d, l, n, em_branco, quantos, percorrer, lacunas) &&
           escrever_literal(s, d.fechar_tabela);
}

// The results of --inversos (ordens false) or of --ordens, known from the
// group without a walk, so that a sheet with --lacunas starts at once: the
// phi(n) inverses; the partners of the n - phi(n) - 1 zero divisors, every
// element but 0 and the units; the two counts; or the phi(n) orders,
// lambda(n) and, where the units are cyclic, the phi(phi(n)) roots and
// their count. None for n < 1.
std::uint64_t resultados_da_lista(const Grupo &g, bool ordens) {
    if (g.n < 1) {
        return 0;
    }
    const auto phi = static_cast<std::uint64_t>(g.phi);
    if (!ordens) {
        return phi + (g.n >= 2 ? static_cast<std::uint64_t>(g.n) - phi - 1 : 0) + 2;
    }
    return phi + 1 + (g.ciclico ? static_cast<std::uint64_t>(g.raizes) + 1 : 0);
}

// The texts of the lines of text, in the plural and the singular.
constexpr const char *invertiveis(bool um) {
    return um ? " elemento invert{i'}vel, " : " elementos invert{i'}veis, ";
}

constexpr const char *divisores_de_zero(bool um) {
    return um ? " divisor de zero" : " divisores de zero";
}

constexpr const char *raizes_primitivas(bool um) {
    return um ? " raiz primitiva" : " ra{i'}zes primitivas";
}

constexpr const char *sem_raizes_primitivas = " n{a~}o tem ra{i'}zes primitivas";

// The longest line of text of the lists, and a list's title, in a format:
// every number (marked on a key) and blank at its widest, an accented text
// at most twice as long in markup (a brace pair of 4 bytes is at most 8).
constexpr std::size_t linha_de_texto_max(const Descricao &d) {
    const std::size_t numero =
        std::max(numero_max + comprimento(d.antes_da_marca) + comprimento(d.depois_da_marca),
                 comprimento(d.lacuna));
    const std::size_t z =
        comprimento(d.z) + comprimento(d.menos) + numero_max + comprimento(d.z_fim);
    std::size_t textos = 0;
    for (const char *t : {invertiveis(false), divisores_de_zero(false), raizes_primitivas(false),
                          sem_raizes_primitivas}) {
        textos += 2 * comprimento(t);
    }
    std::size_t titulos = 0;
    for (const Lista *l : listas) {
        titulos = std::max(titulos, 2 * comprimento(l->titulo));
    }
    return std::max(comprimento(d.abrir_texto) + z + comprimento(": ") + comprimento(d.phi) +
                        comprimento(d.phi_dentro) + comprimento(d.lambda) + numero_max +
                        comprimento(")) = ") + 2 * numero + comprimento(d.phi_fim) + textos +
                        comprimento(d.fechar_texto),
                    comprimento(d.abrir_tabela) + titulos + z + comprimento(d.fim_do_cabecalho));
}

constexpr bool linha_de_texto_cabe(const Descricao &d) {
    return linha_de_texto_max(d) + alem_do_texto <= Saida::folga;
}
static_assert(todos(linha_de_texto_cabe) && linha_de_texto_cabe(console()),
              "a line of text of a list, and a title, fit in the slack");

// A number of a line of text: given, left blank (on a blank sheet, or as
// the seed draws it), or marked on a key.
Resultado resultado(bool em_branco, Lacunas *l) {
    return l != nullptr ? proximo_resultado(*l) : em_branco ? Resultado::vazio : Resultado::dado;
}

char *escrever_numero_da_linha(char *p, int x, Resultado r, const Descricao &d) {
    return r == Resultado::vazio ? escrever_em(p, d.lacuna) : escrever_sorteado(p, x, r, d);
}

// The counts: Z_n, phi(n) in the format's mathematics, and the units and
// the zero divisors; a number left blank takes the plural, which does not
// tell it.
bool escrever_contagens(Saida &s, const Descricao &d, int n, int unidades, int divisores,
                        bool em_branco, Lacunas *l) {
    if (!reservar(s, s.p)) {
        return false;
    }
    const Resultado ru = resultado(em_branco, l);
    const Resultado rd = resultado(em_branco, l);
    char *p = escrever_z(escrever_em(s.p, d.abrir_texto), n, d);
    p = escrever_em(escrever_em(p, ": "), d.phi);
    p = escrever_em(escrever_em(p, n), ") = ");
    p = escrever_numero_da_linha(p, unidades, ru, d);
    p = escrever_em(p, d.phi_fim);
    p = escrever_texto(p, invertiveis(unidades == 1 && ru != Resultado::vazio), d.acentos);
    p = escrever_numero_da_linha(p, divisores, rd, d);
    p = escrever_texto(p, divisores_de_zero(divisores == 1 && rd != Resultado::vazio), d.acentos);
    s.p = escrever_em(p, d.fechar_texto);
    return true;
}

// A line of text of --ordens: Z_n, then the function (and the one inside
// it), n and `depois` in the format's mathematics, then x as r has it
// (given, blank or marked) and the text `fim`; or, with the function null,
// Z_n, a blank where r is one, and `fim`.
bool escrever_linha_das_ordens(Saida &s, const Descricao &d, int n, const char *funcao,
                               const char *dentro, const char *depois, int x, Resultado r,
                               const char *fim) {
    if (!escrever_literal(s, d.entre_partes) || !reservar(s, s.p)) {
        return false;
    }
    char *p = escrever_z(escrever_em(s.p, d.abrir_texto), n, d);
    if (funcao != nullptr) {
        p = escrever_em(escrever_em(escrever_em(p, ": "), funcao), dentro);
        p = escrever_em(escrever_em(p, n), depois);
        p = escrever_em(escrever_numero_da_linha(p, x, r, d), d.phi_fim);
    } else if (r == Resultado::vazio) {
        p = escrever_em(escrever_em(p, ": "), d.lacuna);
    }
    s.p = escrever_em(escrever_texto(p, fim, d.acentos), d.fechar_texto);
    return true;
}

// --inversos, on the console (f = texto) or in a format: the units with
// their inverses and the zero divisors with their partners, each a list
// under its title, then, for n >= 1, the counts.
void inversos_formatados(int n, const Descricao &d, bool em_branco, Lacunas *l = nullptr) {
    Saida s;
    int unidades = 0;
    int divisores = 0;
    if (l != nullptr) {
        comecar_tabela(*l, resultados_da_lista(grupo(n), false));
    }
    if (!escrever_lista(s, d, lista_de_inversos, n, em_branco, unidades,
                        inversos_de(n, 0, em_branco), l) ||
        !escrever_literal(s, d.entre_partes) ||
        !escrever_lista(s, d, lista_de_divisores, n, em_branco, divisores,
                        divisores_de(n, 1, em_branco), l)) {
        return;
    }
    if (n >= 1 && (!escrever_literal(s, d.entre_partes) ||
                   !escrever_contagens(s, d, n, unidades, divisores, em_branco, l))) {
        return;
    }
    if (escrever_literal(s, d.fim_da_saida)) {
        despejar(s);
    }
}

// --ordens, on the console or in a format: the orders, a list of pairs
// (a, ord(a)) under its title; then, for n >= 1, lambda(n) and the
// primitive roots, a list of a alone, and their count, phi(phi(n)), or the
// line that says that there are none. A blank sheet has the key's roots
// table, each root left blank, and where there is none it does not say so:
// for every n, the roots' title and their count left blank.
void ordens_formatadas(int n, const Descricao &d, bool em_branco, Lacunas *l = nullptr) {
    Saida s;
    // For n < 1 there is no unit, and nothing else of g is read.
    const Grupo g = grupo(n);
    int quantos = 0;
    if (l != nullptr) {
        comecar_tabela(*l, resultados_da_lista(g, true));
    }
    if (!escrever_lista(s, d, lista_de_ordens, n, em_branco, quantos, ordens_de(g, 0, em_branco),
                        l)) {
        return;
    }
    if (n >= 1) {
        if (!escrever_linha_das_ordens(s, d, n, d.lambda, "", ") = ", g.lambda,
                                       resultado(em_branco, l), "")) {
            return;
        }
        if (!em_branco && !g.ciclico) {
            if (!escrever_linha_das_ordens(s, d, n, nullptr, "", "", 0, Resultado::dado,
                                           sem_raizes_primitivas)) {
                return;
            }
        } else {
            if (!escrever_literal(s, d.entre_partes) ||
                !escrever_lista(s, d, lista_de_raizes, n, em_branco, quantos,
                                raizes_de(g, 0, em_branco), l)) {
                return;
            }
            const Resultado r = resultado(em_branco, l);
            if (!escrever_linha_das_ordens(
                    s, d, n, em_branco ? nullptr : d.phi, d.phi_dentro, ")) = ", g.raizes, r,
                    raizes_primitivas(g.raizes == 1 && r != Resultado::vazio))) {
                return;
            }
        }
    }
    if (escrever_literal(s, d.fim_da_saida)) {
        despejar(s);
    }
}

// ---- end of the lists ----

// ---- The program: command line, messages, main ----

// The command line and the messages are written the same way in both
// programs, but for the parts marked [own]: a test compares the two copies.

// [own: the name, what the dialogue reads, the operands and the options]
constexpr const char *programa = "tabelas_zn";
constexpr const char *o_que_digitar = "digite um numero inteiro";
constexpr int operandos_max = 1;
enum class Chave {
    grade,
    inversos,
    formato,
    em_branco,
    operacao,
    potencias,
    ordens,
    documento,
    titulo,
    separador,
    colunas,
    lacunas,
    semente,
    respostas,
    ajuda,
    versao
};
// The heading of a document without --titulo.
constexpr const char *titulo_padrao = "Aritm\xc3\xa9"
                                      "tica modular";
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
        "Uso: tabelas_zn [OPCAO]... [N]\n"
        "Escreve a tabela de adicao e depois a tabela de multiplicacao de Z_n.\n"
        "\n"
        "Sem N, escreve \"Digite um numero: \", le n da entrada padrao e escreve\n"
        "\"Tabela Z_n para adicao modular\" seguida das linhas \"i + j = r\", depois\n"
        "\"Tabela Z_n para multiplicacao modular\" seguida das linhas \"i * j = r\",\n"
        "uma para cada par ordenado (i, j), sendo r o resto modulo n. Para n <= 0,\n"
        "apenas os cabecalhos. Com N na linha de comando, escreve as mesmas tabelas\n"
        "sem perguntar nada e sem ler a entrada. Um numero negativo conta como\n"
        "operando, nao como opcao; -- termina as opcoes. Repetir uma opcao nao\n"
        "muda nada, mas de --formato e de --operacao vale o ultimo valor.\n"
        "\n"
        "Opcoes:\n"
        "  -g, --grade    escreve cada tabela como uma grade (tabua de Cayley): uma\n"
        "                 linha para cada i, uma coluna para cada j\n"
        "  -i, --inversos escreve, em vez das tabelas, cada elemento invertivel a de\n"
        "                 Z_n com seu inverso b (a * b = 1), cada divisor de zero a\n"
        "                 com o menor b nao nulo tal que a * b = 0, e as contagens;\n"
        "                 sem --formato, nao se combina com --grade\n"
        "  -f, --formato=FORMATO\n"
        "                 escreve as tabelas (e os inversos) no FORMATO: texto (o\n"
        "                 padrao), latex, markdown, csv ou html; cada tabela em\n"
        "                 grade, com ou sem --grade\n"
        "  -b, --em-branco\n"
        "                 deixa os resultados em branco, para a folha do aluno: o\n"
        "                 mesmo leiaute da folha com as respostas\n"
        "      --lacunas=P\n"
        "                 deixa em branco P % dos resultados de cada tabela (P de\n"
        "                 0 a 100), sorteados; a primeira linha diz a semente\n"
        "      --semente=S\n"
        "                 sorteia as lacunas a partir de S (um inteiro de 0 a\n"
        "                 18446744073709551615): a mesma folha em qualquer maquina\n"
        "      --respostas\n"
        "                 com --lacunas e a mesma semente, a folha com as\n"
        "                 respostas: as lacunas marcadas [assim] (negrito em\n"
        "                 latex, italico em markdown, sublinhadas em html)\n"
        "  -o, --operacao=OPERACAO\n"
        "                 apenas a tabela da OPERACAO: adicao ou multiplicacao; nao\n"
        "                 se combina com --inversos\n"
        "  -p, --potencias\n"
        "                 escreve, em vez das tabelas, as potencias a ^ k modulo n\n"
        "                 de cada a de Z_n, para k de 1 a n - 1; com --grade, uma\n"
        "                 grade de linhas a e colunas k; nao se combina com\n"
        "                 --inversos nem com --operacao\n"
        "  -r, --ordens   escreve, em vez das tabelas, a ordem multiplicativa de\n"
        "                 cada elemento invertivel de Z_n; depois o expoente\n"
        "                 lambda(n) do grupo; depois as raizes primitivas, quando\n"
        "                 existem, ou a linha que diz que nao existem; nao se\n"
        "                 combina com --inversos, --operacao nem --potencias, nem,\n"
        "                 sem um formato, com --grade\n"
        "  -s, --separador=SEPARADOR\n"
        "                 com --formato csv, o que separa os campos: , (o padrao)\n"
        "                 ou ; (o de uma planilha em portugues)\n"
        "  -c, --colunas=K\n"
        "                 com --formato latex, no maximo K colunas em cada pedaco\n"
        "                 de uma grade (e de uma lista de pares), em vez das que\n"
        "                 cabem na largura de um artigo: para uma pagina deitada,\n"
        "                 duas colunas ou uma lista\n"
        "  -d, --documento\n"
        "                 escreve um documento inteiro, com --formato latex ou\n"
        "                 html: o titulo, na folha do aluno uma linha para o nome\n"
        "                 e a turma, e a saida; sem ela, um trecho que se junta a\n"
        "                 outros\n"
        "  -t, --titulo=TITULO\n"
        "                 o titulo do documento (texto UTF-8), em vez de\n"
        "                 \"Aritmetica modular\"\n"
        "      --help     mostra esta ajuda e termina\n"
        "      --version  mostra a versao e termina\n"
        "\n"
        "Exemplos:\n"
        "  tabelas_zn 5 | grep '^3 \\*'    as linhas de 3 * j em Z_5\n"
        "  tabelas_zn -g 4                as duas tabelas de Z_4 em grade\n"
        "  tabelas_zn -f latex 7 > z7.tex as tabelas de Z_7 para um documento LaTeX\n"
        "  tabelas_zn -b -o multiplicacao -f html 12 > folha.html\n"
        "                                 a folha do aluno: a multiplicacao de Z_12\n"
        "                                 em branco, para um processador de texto\n"
        "\n"
        "  $ tabelas_zn --inversos 12\n"
        "  Inversos em Z_12\n"
        "  1 * 1 = 1\n"
        "  5 * 5 = 1\n"
        "  7 * 7 = 1\n"
        "  11 * 11 = 1\n"
        "  Divisores de zero em Z_12\n"
        "  2 * 6 = 0\n"
        "  3 * 4 = 0\n"
        "  4 * 3 = 0\n"
        "  6 * 2 = 0\n"
        "  8 * 3 = 0\n"
        "  9 * 4 = 0\n"
        "  10 * 6 = 0\n"
        "  Z_12: phi(12) = 4 elementos invertiveis, 7 divisores de zero\n"
        "\n"
        "Status de saida:\n"
        "  0  as tabelas, os inversos, as potencias ou as ordens foram escritos\n"
        "  1  entrada invalida, numero fora do intervalo, erro de leitura ou de escrita\n"
        "  2  linha de comando invalida\n"
        "\n"
        "Manual completo: man tabelas_zn\n");
}

// The kind of output: the two tables, or, in their place, one of the
// lists. The options that choose one cannot go together (incompativeis).
enum class Tipo { tabelas, inversos, potencias, ordens };

struct Comando {
    Pedido pedido = Pedido::dialogo;
    Tipo tipo = Tipo::tabelas;
    Operacao operacao = Operacao::ambas;
    bool grade = false;
    bool em_branco = false;
    int lacunas = -1; // without --lacunas
    const char *semente = nullptr;
    std::uint64_t valor_da_semente = 0;
    bool respostas = false;
    bool documento = false;
    const char *titulo = nullptr;
    const char *separador = nullptr; // as given, if given
    bool ponto_e_virgula = false;
    int colunas = 0; // --colunas, or 0
    Formato formato = Formato::texto;
    unsigned dadas = 0;         // a bit for each Chave given
    char **operandos = nullptr; // quantos of them
    int quantos = 0;
    ErroDeUso erro;
};

constexpr unsigned bit(Chave chave) {
    return 1U << static_cast<unsigned>(chave);
}
static_assert(static_cast<unsigned>(Chave::versao) < 32, "a bit for each option");

// The options; --help and --version have no short name.
// clang-format off
constexpr Opcao opcoes[] = {{"grade", 'g', false, Chave::grade},
                            {"inversos", 'i', false, Chave::inversos},
                            {"formato", 'f', true, Chave::formato},
                            {"em-branco", 'b', false, Chave::em_branco},
                            {"operacao", 'o', true, Chave::operacao},
                            {"potencias", 'p', false, Chave::potencias},
                            {"ordens", 'r', false, Chave::ordens},
                            {"documento", 'd', false, Chave::documento},
                            {"titulo", 't', true, Chave::titulo},
                            {"separador", 's', true, Chave::separador},
                            {"colunas", 'c', true, Chave::colunas},
                            {"lacunas", '\0', true, Chave::lacunas},
                            {"semente", '\0', true, Chave::semente},
                            {"respostas", '\0', false, Chave::respostas},
                            {"help", '\0', false, Chave::ajuda},
                            {"version", '\0', false, Chave::versao}};
// clang-format on

// The pairs of options that cannot go together, each with the words of
// its message. Refused is the first pair in this order whose two options
// were both given; some only without a format, where every output is laid
// out as tables and --grade, allowed, changes nothing.
struct Incompativel {
    Chave a;
    Chave b;
    bool so_como_texto;
    const char *texto;
};
constexpr Incompativel incompativeis[] = {
    {Chave::grade, Chave::inversos, true, "--grade e --inversos"},
    {Chave::operacao, Chave::inversos, false, "--operacao e --inversos"},
    {Chave::potencias, Chave::inversos, false, "--potencias e --inversos"},
    {Chave::potencias, Chave::operacao, false, "--potencias e --operacao"},
    {Chave::ordens, Chave::inversos, false, "--ordens e --inversos"},
    {Chave::ordens, Chave::operacao, false, "--ordens e --operacao"},
    {Chave::ordens, Chave::potencias, false, "--ordens e --potencias"},
    {Chave::ordens, Chave::grade, true, "--ordens e --grade"},
};

// What an option asks for, given its value if it takes one. Given again,
// an option without a value changes nothing, and one with a value takes
// the last.
void aplicar(Comando &c, Chave chave, const char *valor) {
    c.dadas |= bit(chave);
    switch (chave) {
    case Chave::grade:
        c.grade = true;
        break;
    case Chave::inversos:
        c.tipo = Tipo::inversos;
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
    case Chave::potencias:
        c.tipo = Tipo::potencias;
        break;
    case Chave::ordens:
        c.tipo = Tipo::ordens;
        break;
    case Chave::documento:
        c.documento = true;
        break;
    case Chave::titulo:
        c.titulo = valor;
        break;
    case Chave::colunas:
        if (converter_operando(valor, c.colunas) != Leitura::ok || c.colunas < 1) {
            c.pedido = Pedido::uso_errado;
            c.erro = {"colunas invalidas: ", valor, " (um inteiro de 1 em diante)"};
        }
        break;
    case Chave::separador:
        if (!ler_separador(valor, c.ponto_e_virgula)) {
            c.pedido = Pedido::uso_errado;
            c.erro = {"separador desconhecido: ", valor, " (, ou ;)"};
        }
        c.separador = valor;
        break;
    case Chave::operacao:
        if (std::strcmp(valor, "adicao") == 0) {
            c.operacao = Operacao::adicao;
        } else if (std::strcmp(valor, "multiplicacao") == 0) {
            c.operacao = Operacao::multiplicacao;
        } else {
            c.pedido = Pedido::uso_errado;
            c.erro = {"operacao desconhecida: ", valor, " (adicao ou multiplicacao)"};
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

// What no single option decides, once they have all been read.
ErroDeUso conferir(const Comando &c, int /*operandos*/) {
    for (const Incompativel &x : incompativeis) {
        const unsigned par = bit(x.a) | bit(x.b);
        if ((c.dadas & par) == par && (!x.so_como_texto || c.formato == Formato::texto)) {
            return {"opcoes incompativeis: ", x.texto};
        }
    }
    if (c.colunas > 0 && c.formato != Formato::latex) {
        return {"a opcao --colunas pede --formato latex", "", "", 0};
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

// [own: what the program reads besides: nothing here]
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

    // The tables hand over their own large blocks; a second buffer would
    // only copy them again.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    int n = 0;
    if (comando.pedido == Pedido::operandos) {
        const Leitura l = converter_operando(comando.operandos[0], n);
        if (l != Leitura::ok) {
            return operando_errado(l, comando.operandos[0]);
        }
    } else {
        if (mostrar("Digite um numero: ") != 0) {
            return 1;
        }
        const Leitura l = ler_inteiro(n);
        if (l != Leitura::ok) {
            return falha_de_leitura(l);
        }
    }

    const bool em_branco = comando.em_branco;
    const Formato f = formato_pedido(comando.formato, comando.ponto_e_virgula);
    const bool texto = f == Formato::texto;
    // What every document function writes by: the format, or the console.
    Descricao d = texto ? console() : descricao(f);
    d.colunas_por_pedaco = comando.colunas;
    // One generator for the whole run, table after table, so that the sheet
    // and the key of a run match; the sheet begins with its seed.
    Lacunas lacunas;
    Lacunas *const l = comando.lacunas >= 0 ? &lacunas : nullptr;
    if (l != nullptr) {
        lacunas.por_cento = comando.lacunas;
        lacunas.respostas = comando.respostas;
        lacunas.sorteio.estado =
            comando.semente != nullptr ? comando.valor_da_semente : semente_sorteada();
        d = com_lacunas(d);
    }
    if (comando.documento) {
        abrir_documento(f, comando.titulo != nullptr ? comando.titulo : titulo_padrao,
                        em_branco || (l != nullptr && !comando.respostas));
    }
    if (l != nullptr) {
        escrever_semente(d, lacunas.por_cento, lacunas.sorteio.estado);
    }
    switch (comando.tipo) {
    case Tipo::ordens:
        ordens_formatadas(n, d, em_branco, l);
        break;
    case Tipo::potencias:
        potencias_formatadas(n, texto && !comando.grade ? linhas_do_console() : d, em_branco, l);
        break;
    case Tipo::inversos:
        inversos_formatados(n, d, em_branco, l);
        break;
    case Tipo::tabelas:
        if (!texto || comando.grade) {
            tabelas_formatadas(n, d, comando.operacao, em_branco, l);
            break;
        }
        if (comando.operacao != Operacao::multiplicacao) {
            tabela_adicao_modular(n, em_branco, l);
        }
        if (comando.operacao != Operacao::adicao && std::ferror(stdout) == 0) {
            tabela_multiplicacao_modular(n, em_branco, l);
        }
        break;
    }
    if (comando.documento && std::ferror(stdout) == 0) {
        fechar_documento(f);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return falha_de_escrita();
    }
    return 0;
}
