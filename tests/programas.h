// The two programs under test, and what every test of one expects of it:
// its name, its prompt and its message for a failed write.
#pragma once

#include "processo.h"

#include <string>
#include <utility>
#include <vector>

namespace teste {

struct Programa {
    std::string caminho; // the program built for the tests
    std::string nome;
    std::string prompt;

    // Stands for its path where a program's path is asked for.
    operator const std::string &() const {
        return caminho;
    }
    // A message as the program writes it: its name, a colon, the text, a
    // line break.
    std::string erro(const std::string &texto) const {
        return nome + ": " + texto + "\n";
    }
    std::string erro_escrita() const {
        return erro("erro de escrita na saida padrao");
    }
};

inline const Programa divisibilidade{DIVISIBILIDADE, "divisibilidade", "Digite dois numeros: "};
inline const Programa tabelas_zn{TABELAS_ZN, "tabelas_zn", "Digite um numero: "};

inline Resultado executar_com(const std::string &programa, std::vector<std::string> argumentos,
                              const std::string &entrada = "", Opcoes o = {}) {
    o.argumentos = std::move(argumentos);
    return executar(programa, entrada, o);
}

} // namespace teste
