// An independent model of the output of tabelas_zn: the residues are taken
// with 64-bit % on the true sums and products, one line at a time.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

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

// The whole of what a model gives.
template <typename Modelo> std::string inteiro(Modelo m) {
    std::string s;
    while (m.proxima(s)) {
    }
    return s;
}

// The first `bytes` bytes of what a model gives, or all of it if shorter.
template <typename Modelo> std::string inicio(Modelo m, std::size_t bytes) {
    std::string s;
    while (s.size() < bytes && m.proxima(s)) {
    }
    return s.substr(0, bytes);
}

inline std::string modelo_zn(long long n) {
    return inteiro(ModeloZn(n));
}

inline std::string modelo_zn_inicio(long long n, std::size_t bytes) {
    return inicio(ModeloZn(n), bytes);
}

// The same tables as Cayley grids: under each header, the operator and the
// column labels, a rule of dashes, then one row for each i, every cell a
// blank and the number right-aligned in the width of n - 1. Pieces are at
// most a cell or a few KB of the rule, since a row can be gigabytes long.
class ModeloGrade {
  public:
    explicit ModeloGrade(long long n, bool com_prompt = true)
        : n_(n), w_(static_cast<int>(std::to_string(n > 0 ? n - 1 : 0).size())),
          com_prompt_(com_prompt) {}

    bool proxima(std::string &destino) {
        switch (estado_) {
        case Estado::cabecalho:
            if (com_prompt_ && tabela_ == 0) {
                destino += "Digite um numero: ";
            }
            destino += "Tabela Z_" + std::to_string(n_) + " para " +
                       (tabela_ == 0 ? "adicao" : "multiplicacao") + " modular\n";
            estado_ = n_ > 0 ? Estado::inicio_da_fileira : Estado::fim_da_tabela;
            i_ = -1;
            return true;
        case Estado::inicio_da_fileira:
            destino +=
                alinhar(i_ < 0 ? std::string(1, tabela_ == 0 ? '+' : '*') : std::to_string(i_));
            destino += " |";
            j_ = 0;
            estado_ = Estado::celula;
            return true;
        case Estado::celula:
            destino += " " + alinhar(std::to_string(valor()));
            if (++j_ == n_) {
                destino += "\n";
                if (i_ < 0) {
                    estado_ = Estado::regua;
                    regua_ = static_cast<std::size_t>(n_) * static_cast<std::size_t>(w_ + 1);
                    destino += std::string(static_cast<std::size_t>(w_) + 1, '-') + "+";
                } else {
                    estado_ = ++i_ < n_ ? Estado::inicio_da_fileira : Estado::fim_da_tabela;
                }
            }
            return true;
        case Estado::regua: {
            const std::size_t k = std::min<std::size_t>(regua_, 4096);
            destino.append(k, '-');
            regua_ -= k;
            if (regua_ == 0) {
                destino += "\n";
                i_ = 0;
                estado_ = Estado::inicio_da_fileira;
            }
            return true;
        }
        case Estado::fim_da_tabela:
            if (tabela_ == 1) {
                return false;
            }
            tabela_ = 1;
            estado_ = Estado::cabecalho;
            return proxima(destino);
        }
        return false;
    }

  private:
    enum class Estado { cabecalho, inicio_da_fileira, celula, regua, fim_da_tabela };

    std::string alinhar(const std::string &texto) const {
        const auto w = static_cast<std::size_t>(w_);
        return texto.size() < w ? std::string(w - texto.size(), ' ') + texto : texto;
    }
    // The column labels are the row i = -1; rows hold true residues.
    long long valor() const {
        if (i_ < 0) {
            return j_;
        }
        return tabela_ == 0 ? (i_ + j_) % n_ : (i_ * j_) % n_;
    }

    long long n_;
    int w_;
    bool com_prompt_;
    Estado estado_ = Estado::cabecalho;
    int tabela_ = 0;
    long long i_ = -1;
    long long j_ = 0;
    std::size_t regua_ = 0;
};

// One row i of a table, "+" or "*" (the lines "i op j = r"), or of a grid,
// "g+" or "g*" (the label "i |", the cells " r" and the line break), as fileira_zn writes
// it. The residue of every line is taken anew with 64-bit %, and many lines
// make one piece, so that rows of gigabytes are compared in seconds.
class ModeloFileira {
  public:
    ModeloFileira(std::string op, long long n, long long i)
        : op_(std::move(op)), n_(n), i_(i),
          w_(static_cast<int>(std::to_string(n > 0 ? n - 1 : 0).size())),
          prefixo_(std::to_string(i) + (op_.back() == '+' ? " + " : " * ")) {}

    bool proxima(std::string &destino) {
        if (j_ >= n_) {
            return false;
        }
        const bool grade = op_[0] == 'g';
        const bool soma = op_.back() == '+';
        char texto[64];
        if (grade && j_ == 0) {
            const std::string rotulo = std::to_string(i_);
            destino.append(static_cast<std::size_t>(w_) - rotulo.size(), ' ');
            destino += rotulo + " |";
        }
        for (int k = 0; k < 4096 && j_ < n_; ++k, ++j_) {
            const long long r = soma ? (i_ + j_) % n_ : (i_ * j_) % n_;
            if (grade) {
                const char *const fim = std::to_chars(texto, texto + sizeof texto, r).ptr;
                const auto t = static_cast<std::size_t>(fim - texto);
                destino.append(static_cast<std::size_t>(w_) + 1 - t, ' ');
                destino.append(texto, t);
            } else {
                destino += prefixo_;
                char *fim = std::to_chars(texto, texto + sizeof texto, j_).ptr;
                fim = std::copy_n(" = ", 3, fim);
                fim = std::to_chars(fim, texto + sizeof texto, r).ptr;
                *fim++ = '\n';
                destino.append(texto, static_cast<std::size_t>(fim - texto));
            }
        }
        if (grade && j_ == n_) {
            destino += '\n';
        }
        return true;
    }

  private:
    std::string op_;
    long long n_;
    long long i_;
    int w_;
    std::string prefixo_;
    long long j_ = 0;
};

// Compares an output that arrives block by block with a model, holding
// only a little of either in memory.
template <typename Modelo> class Comparador {
  public:
    explicit Comparador(Modelo modelo) : modelo_(std::move(modelo)) {}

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
    Modelo modelo_;
    std::string esperado_;
    std::size_t pos_ = 0;
    std::size_t comparados_ = 0;
    bool iguais_ = true;
};

class ComparadorZn : public Comparador<ModeloZn> {
  public:
    explicit ComparadorZn(long long n) : Comparador<ModeloZn>(ModeloZn(n)) {}
};

} // namespace teste
