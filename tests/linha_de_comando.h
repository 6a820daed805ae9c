// What the tests of both programs' command lines share.
#pragma once

#include "processo.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace teste {

inline Resultado executar_com(const std::string &programa, std::vector<std::string> argumentos,
                              const std::string &entrada = "", Opcoes o = {}) {
    o.argumentos = std::move(argumentos);
    return executar(programa, entrada, o);
}

// Printable ASCII and line breaks only, so that it shows on any console.
inline bool so_ascii(const std::string &texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}

// A command line that is a usage error, and the first line of its message.
struct Uso {
    std::vector<std::string> argumentos;
    const char *erro;
};

inline void PrintTo(const Uso &u, std::ostream *os) {
    for (const auto &a : u.argumentos) {
        *os << '"' << a << "\" ";
    }
}

} // namespace teste
