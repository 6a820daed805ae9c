// The baseline for the benchmark: the plain form of the tabelas_zn dialogue,
// one printf per line, compiled with the same optimisation as the program.
#include <cstdio>

void tabela_adicao_modular(int n) {
    std::printf("Tabela Z_%d para adicao modular\n", n);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            std::printf("%d + %d = %d\n", i, j, (i + j) % n);
        }
    }
}

void tabela_multiplicacao_modular(int n) {
    std::printf("Tabela Z_%d para multiplicacao modular\n", n);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            std::printf("%d * %d = %d\n", i, j, (i * j) % n);
        }
    }
}

int main() {
    int n = 0;
    std::printf("Digite um numero: ");
    std::fflush(stdout);
    if (std::scanf("%d", &n) != 1) {
        return 1;
    }
    tabela_adicao_modular(n);
    tabela_multiplicacao_modular(n);
    return 0;
}
