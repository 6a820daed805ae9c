// The options of each program as its parser reads them: its own table of
// options, taken from its source (tests/opcoes_de_*.cpp).
#pragma once

#include <string>
#include <vector>

namespace teste {

struct OpcaoDaTabela {
    std::string longa; // "--grade"
    char curta;        // 'g', or '\0' when it has none
};

std::vector<OpcaoDaTabela> opcoes_de_divisibilidade();
std::vector<OpcaoDaTabela> opcoes_de_tabelas_zn();

} // namespace teste
