// An independent model of tabelas_zn --inversos for n >= 2: the units by
// Euler's theorem, the zero divisors' partners by std::gcd.
#pragma once

#include <cstdint>
#include <numeric>
#include <string>

namespace teste {

inline std::string contagens(long long n, long long unidades, long long divisores) {
    return "Z_" + std::to_string(n) + ": phi(" + std::to_string(n) +
           ") = " + std::to_string(unidades) +
           (unidades == 1 ? " elemento invertivel, " : " elementos invertiveis, ") +
           std::to_string(divisores) +
           (divisores == 1 ? " divisor de zero\n" : " divisores de zero\n");
}

inline std::string linha_inversos(long long a, long long b, int r) {
    return std::to_string(a) + " * " + std::to_string(b) + " = " + std::to_string(r) + "\n";
}

// Large n (n >= 2): phi(n) from the factors of n, each inverse as
// a^(phi(n) - 1) modulo n, each partner as n / std::gcd(a, n). Gives the
// lines of one section from a0 on, or, with `tudo`, the whole output.
class ModeloInversos {
  public:
    ModeloInversos(long long n, long long a0, bool unidades, bool tudo = false)
        : n_(n), a_(a0), unidades_(unidades), tudo_(tudo), phi_(phi(n)) {}

    bool proxima(std::string &destino) {
        if (tudo_ && !comecou_) {
            comecou_ = true;
            destino += "Inversos em Z_" + std::to_string(n_) + "\n";
            return true;
        }
        // Many lines make one piece; a run of a without a line makes none.
        const std::size_t antes = destino.size();
        while (destino.size() == antes) {
            if (a_ >= n_) {
                return fim(destino);
            }
            for (int k = 0; k < 1024 && a_ < n_; ++k, ++a_) {
                const long long g = std::gcd(a_, n_);
                if (unidades_ && g == 1) {
                    destino += linha_inversos(a_, potencia(a_, phi_ - 1), 1);
                } else if (!unidades_ && g != 1) {
                    destino += linha_inversos(a_, n_ / g, 0);
                }
            }
        }
        return true;
    }

  private:
    // After the last a of a section: the next header, or the counts.
    bool fim(std::string &destino) {
        if (!tudo_ || acabou_) {
            return false;
        }
        if (unidades_) {
            destino += "Divisores de zero em Z_" + std::to_string(n_) + "\n";
            unidades_ = false;
            a_ = 1;
        } else {
            destino += contagens(n_, phi_, n_ - 1 - phi_);
            acabou_ = true;
        }
        return true;
    }
    static long long phi(long long n) {
        long long f = n;
        for (long long p = 2; p * p <= n; ++p) {
            if (n % p == 0) {
                f -= f / p;
                while (n % p == 0) {
                    n /= p;
                }
            }
        }
        return n > 1 ? f - f / n : f;
    }
    long long potencia(long long a, long long e) const {
        const auto m = static_cast<std::uint64_t>(n_);
        std::uint64_t r = 1;
        std::uint64_t b = static_cast<std::uint64_t>(a) % m;
        for (; e > 0; e >>= 1) {
            if ((e & 1) != 0) {
                r = r * b % m;
            }
            b = b * b % m;
        }
        return static_cast<long long>(r);
    }

    long long n_;
    long long a_;
    bool unidades_;
    bool tudo_;
    long long phi_;
    bool comecou_ = false;
    bool acabou_ = false;
};

} // namespace teste
