// An independent model of the output of tabelas_zn: the residues are taken
// with 64-bit % on the true sums and products, one line at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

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

// Compares an output that arrives block by block with the model, holding
// only a little of either in memory.
class ComparadorZn {
  public:
    explicit ComparadorZn(long long n) : modelo_(n) {}

    void operator()(std::string_view bloco) {
        while (iguais_ && !bloco.empty()) {
            if (pos_ == esperado_.size()) {
                esperado_.clear();
                pos_ = 0;
                while (esperado_.size() < 65536 && modelo_.proxima(esperado_)) {
                }
                if (esperado_.empty()) {
                    iguais_ = false; // more output than the model has
                    return;
                }
            }
            const std::size_t k = std::min(bloco.size(), esperado_.size() - pos_);
            iguais_ = bloco.substr(0, k) == std::string_view(esperado_).substr(pos_, k);
            pos_ += k;
            comparados_ += k;
            bloco.remove_prefix(k);
        }
    }

    // Whether every byte so far matched the model.
    bool iguais() const {
        return iguais_;
    }
    // Whether the output matched the model and held all of it.
    bool completo() {
        std::string resto;
        return iguais_ && pos_ == esperado_.size() && !modelo_.proxima(resto);
    }
    std::size_t comparados() const {
        return comparados_;
    }

  private:
    ModeloZn modelo_;
    std::string esperado_;
    std::size_t pos_ = 0;
    std::size_t comparados_ = 0;
    bool iguais_ = true;
};

} // namespace teste
