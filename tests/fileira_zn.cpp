// Writes a single row of a table of tabelas_zn, or of one of its grids, to
// standard output, through the program's own row writers, with the first
// residue, step and operator that the program gives the row: the tests
// reach rows that lie terabytes into a whole run. It is the program's own source
// with its main renamed, so it builds wherever the program does, and runs
// under an emulator like it.
//
// Usage: fileira_zn OP N I, where OP is + or * for the lines "i op j = r"
// of row I, and g+ or g* for row I of the console's grid, its label
// included. Status 0, 1 when the output could not be written, or 2 with the
// usage line for any other OP (the empty one included) or count of operands.
//
// fileira_zn latex+ N I (or *, and markdown, csv or html for latex) writes row I
// of that format's grid, its label included; fileira_zn regua N 0 writes
// Markdown's delimiter row of the grids of Z_N.
//
// fileira_zn p N A writes the lines "a ^ k = r" of row A of --potencias;
// fileira_zn o A B the whole --ordens of every n from A to B, one after
// another; fileira_zn c N 0 the phi, lambda and number of primitive roots of
// Z_N; fileira_zn r N A the primitive roots of Z_N from A on.
//
// fileira_zn i N A and fileira_zn d N A write the lines of --inversos for a
// from A to N - 1 (N >= 2, A >= 1): those of the units with their inverses (i), or
// those of the zero divisors with their partners (d).

#define main principal_de_tabelas_zn
#include "../src/tabelas_zn.cpp" // NOLINT(bugprone-suspicious-include): on purpose
#undef main

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

// The operations of the usage line; any other, the empty one included,
// is a usage error rather than some row written all the same.
bool operacao_conhecida(std::string_view op) {
    constexpr std::string_view conhecidas[] = {"+",    "*",      "g+",     "g*",        "i",
                                               "d",    "latex+", "latex*", "markdown+", "markdown*",
                                               "csv+", "csv*",   "html+",  "html*",     "regua",
                                               "p",    "o",      "c",      "r"};
    return std::any_of(std::begin(conhecidas), std::end(conhecidas),
                       [op](std::string_view c) { return op == c; });
}

int main(int argc, char **argv) {
    if (argc != 4 || !operacao_conhecida(argv[1])) {
        std::fputs("uso: fileira_zn "
                   "{+|*|g+|g*|i|d|latex+|latex*|markdown+|markdown*|csv+|csv*|html+|html*|regua|p|"
                   "o|c|r} N I\n",
                   stderr);
        return 2;
    }
    const std::string_view op = argv[1];
    const int n = static_cast<int>(std::strtol(argv[2], nullptr, 10));
    const int i = static_cast<int>(std::strtol(argv[3], nullptr, 10));
    const Tabela t = op.back() == '+' ? Tabela::adicao : Tabela::multiplicacao;
    Formato formato = Formato::texto;
    char nome[16] = {};
    if (op.size() > 2 && op.size() <= sizeof nome) {
        op.copy(nome, op.size() - 1);
        ler_formato(nome, formato);
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    Saida s;
    bool escrito = false;
    int quantos = 0;
    if (op == "regua") {
        escrito = escrever_regua_formatada(s, n, largura(n), largura(n));
    } else if (op == "p") {
        escrito = escrever_fileira_de_potencias(s, i, n, false);
    } else if (op == "o") {
        for (int m = n; m <= i; ++m) {
            ordens_formatadas(m, console(), false);
        }
        escrito = std::ferror(stdout) == 0;
    } else if (op == "c") {
        const Grupo g = grupo(n);
        std::printf("phi %d lambda %d raizes %d\n", g.phi, g.lambda, g.raizes);
        escrito = true;
    } else if (op == "r") {
        const Grupo g = grupo(n);
        escrito = escrever_fileiras_da_lista(s, console(), lista_de_raizes, n, false, quantos,
                                             raizes_de(g, i, false));
    } else if (op == "i") {
        escrito = escrever_fileiras_da_lista(s, console(), lista_de_inversos, n, false, quantos,
                                             inversos_de(n, i, false));
    } else if (op == "d") {
        escrito = escrever_fileiras_da_lista(s, console(), lista_de_divisores, n, false, quantos,
                                             divisores_de(n, i, false));
    } else if (formato != Formato::texto) {
        escrito = escrever_uma_fileira_formatada(s, descricao(formato), i, n, largura(n), t, false);
    } else if (op == "+" || op == "*") {
        escrito =
            escrever_fileira(s, operador(t), i, n, primeiro_residuo(t, i), passo_do_residuo(t, i));
    } else {
        escrito = escrever_uma_fileira_formatada(s, console(), i, n, largura(n), t, false);
    }
    if (escrito) {
        despejar(s);
    }
    return std::fflush(stdout) != 0 || std::ferror(stdout) != 0 ? 1 : 0;
}
