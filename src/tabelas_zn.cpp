// tabelas_zn: asks for n and writes the whole addition table and then the
// whole multiplication table of Z_n, one line for each ordered pair (i, j).

#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>

// Lines are gathered in a fixed block and handed to the system in large
// writes. A failed write marks the block as failed, and the tables stop at
// once instead of computing the rest into a dead stream.
struct Saida {
    static constexpr std::size_t tamanho = std::size_t{1} << 17;
    static constexpr std::size_t maior_linha = 64;
    char dados[tamanho];
    std::size_t usado = 0;
    bool falhou = false;
};

bool despejar(Saida &s) {
    if (!s.falhou && s.usado > 0 && std::fwrite(s.dados, 1, s.usado, stdout) != s.usado) {
        s.falhou = true;
    }
    s.usado = 0;
    return !s.falhou;
}

// Keeps room for one more line of any length.
bool reservar(Saida &s) {
    return s.usado + Saida::maior_linha <= Saida::tamanho || despejar(s);
}

void escrever_texto(Saida &s, const char *texto) {
    const std::size_t k = std::strlen(texto);
    std::memcpy(s.dados + s.usado, texto, k);
    s.usado += k;
}

void escrever_numero(Saida &s, int x) {
    s.usado = static_cast<std::size_t>(
        std::to_chars(s.dados + s.usado, s.dados + Saida::tamanho, x).ptr - s.dados);
}

bool escrever_cabecalho(Saida &s, int n, const char *operacao) {
    escrever_texto(s, "Tabela Z_");
    escrever_numero(s, n);
    escrever_texto(s, " para ");
    escrever_texto(s, operacao);
    escrever_texto(s, " modular\n");
    return reservar(s);
}

// Writes the n lines "i op j = r" of row i, where r starts at r0 and grows by
// passo modulo n from one line to the next (passo < n). Carrying the residue
// this way needs no division and never leaves the int range: the sum and
// the product themselves would overflow for large n.
bool escrever_linha_da_tabela(Saida &s, const char *op, int i, int n, int r0, int passo) {
    const int volta = n - passo;
    int r = r0;
    for (int j = 0; j < n; ++j) {
        escrever_numero(s, i);
        escrever_texto(s, op);
        escrever_numero(s, j);
        escrever_texto(s, " = ");
        escrever_numero(s, r);
        s.dados[s.usado++] = '\n';
        if (!reservar(s)) {
            return false;
        }
        r = r >= volta ? r - volta : r + passo;
    }
    return true;
}

void tabela_adicao_modular(int n) {
    Saida s;
    if (!escrever_cabecalho(s, n, "adicao")) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!escrever_linha_da_tabela(s, " + ", i, n, i, 1)) {
            return;
        }
    }
    despejar(s);
}

void tabela_multiplicacao_modular(int n) {
    Saida s;
    if (!escrever_cabecalho(s, n, "multiplicacao")) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!escrever_linha_da_tabela(s, " * ", i, n, 0, i)) {
            return;
        }
    }
    despejar(s);
}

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

int main() {
    const char *const erro_de_escrita = "tabelas_zn: erro de escrita na saida padrao\n";

    // The tables hand over their own large blocks; a second buffer would
    // only copy them again.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    if (std::fputs("Digite um numero: ", stdout) == EOF || std::fflush(stdout) != 0) {
        return falha(erro_de_escrita);
    }

    int n = 0;
    const Leitura l = ler_inteiro(n);
    if (l == Leitura::invalida) {
        return falha("tabelas_zn: entrada invalida: digite um numero inteiro\n");
    }
    if (l == Leitura::fora_do_intervalo) {
        return falha("tabelas_zn: numero fora do intervalo de -2147483648 a 2147483647\n");
    }

    tabela_adicao_modular(n);
    if (std::ferror(stdout) == 0) {
        tabela_multiplicacao_modular(n);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return falha(erro_de_escrita);
    }
    return 0;
}
