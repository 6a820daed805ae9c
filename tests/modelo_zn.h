// An independent model of the output of tabelas_zn: the residues are taken
// with 64-bit % on the true sums and products, one line at a time.
#pragma once

#include <cstddef>
#include <string>

namespace teste {

class ModeloZn {
  public:
    explicit ModeloZn(long long n) : n_(n) {}

    // Appends the next piece of the expected output (the prompt, a header or
    // a line); returns false once everything has been given.
    bool proxima(std::string &destino) {
        switch (parte_) {
        case 0:
            destino += "Digite um numero: ";
            destino += cabecalho("adicao");
            parte_ = n_ > 0 ? 1 : 2;
            return true;
        case 1:
            destino += linha(" + ", (i_ + j_) % n_);
            return avancar(2);
        case 2:
            destino += cabecalho("multiplicacao");
            i_ = j_ = 0;
            parte_ = n_ > 0 ? 3 : 4;
            return true;
        case 3:
            destino += linha(" * ", (i_ * j_) % n_);
            return avancar(4);
        default:
            return false;
        }
    }

  private:
    std::string cabecalho(const char *operacao) const {
        return "Tabela Z_" + std::to_string(n_) + " para " + operacao + " modular\n";
    }
    std::string linha(const char *op, long long r) const {
        return std::to_string(i_) + op + std::to_string(j_) + " = " + std::to_string(r) + "\n";
    }
    bool avancar(int proxima_parte) {
        if (++j_ == n_) {
            j_ = 0;
            if (++i_ == n_) {
                parte_ = proxima_parte;
            }
        }
        return true;
    }

    long long n_;
    long long i_ = 0;
    long long j_ = 0;
    int parte_ = 0;
};

inline std::string modelo_zn(long long n) {
    ModeloZn m(n);
    std::string s;
    while (m.proxima(s)) {
    }
    return s;
}

// The first `bytes` bytes of the expected output, or all of it if shorter.
inline std::string modelo_zn_inicio(long long n, std::size_t bytes) {
    ModeloZn m(n);
    std::string s;
    while (s.size() < bytes && m.proxima(s)) {
    }
    return s.substr(0, bytes);
}

} // namespace teste
