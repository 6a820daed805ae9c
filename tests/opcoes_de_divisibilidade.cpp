// The table of options of divisibilidade, read from the program's own source with
// its main renamed.
#define main principal_de_divisibilidade
#include "../src/divisibilidade.cpp" // NOLINT(bugprone-suspicious-include): on purpose
#undef main

#include "tabela_de_opcoes.h"

std::vector<teste::OpcaoDaTabela> teste::opcoes_de_divisibilidade() {
    std::vector<OpcaoDaTabela> lidas;
    for (const Opcao &o : opcoes) {
        lidas.push_back({std::string("--") + o.nome, o.letra});
    }
    return lidas;
}
