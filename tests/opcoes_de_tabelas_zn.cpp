// The table of options of tabelas_zn, read from the program's own source with
// its main renamed.
#define main principal_de_tabelas_zn
#include "../src/tabelas_zn.cpp" // NOLINT(bugprone-suspicious-include): on purpose
#undef main

#include "tabela_de_opcoes.h"

std::vector<teste::OpcaoDaTabela> teste::opcoes_de_tabelas_zn() {
    std::vector<OpcaoDaTabela> lidas;
    for (const Opcao &o : opcoes) {
        lidas.push_back({std::string("--") + o.nome, o.letra});
    }
    return lidas;
}
