// Runs a built program as a user would: given standard input, captured
// standard output and standard error, and its exit status. POSIX only; the
// tests may use it, the programs may not.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace teste {

enum class Saida {
    pipe,    // captured through a pipe
    cheia,   // /dev/full: every write fails with ENOSPC
    fechada, // file descriptor 1 closed before the program starts
    // A pipe whose reading end is closed before the program starts: every
    // write fails with EPIPE (or SIGPIPE), however short the output.
    sem_leitor,
};

struct Opcoes {
    std::vector<std::string> argumentos; // the command line after the program's name
    // When set, standard input is this file (a directory, say) instead of
    // the pipe the test writes to.
    const char *arquivo_de_entrada = nullptr;
    // When set, standard input gives these bytes and then fails with EIO, as
    // a failing disk or device would: a read error part-way through a number.
    const char *entrada_que_falha = nullptr;
    // Standard input is a pipe that is never written nor closed: a program
    // that reads it waits until the time limit.
    bool entrada_aberta = false;
    Saida saida = Saida::pipe;
    // Close the reading end of the output pipe once this many bytes have been
    // read, as `head -c` would. 0 reads everything.
    std::size_t fechar_apos = 0;
    bool ignorar_sigpipe = false;
    // When set, standard output is handed to this function block by block
    // instead of being kept in Resultado::saida, for outputs too large to keep.
    std::function<void(std::string_view)> ao_ler;
    // The program is one of this machine's (a shell, say), run without the
    // emulator of the programs under test.
    bool nativo = false;
    // For the whole run, writing the input included.
    std::chrono::milliseconds limite{60000};
};

struct Resultado {
    std::string saida;
    std::size_t bytes_lidos = 0; // of standard output
    std::string erro;
    int status = -1;       // exit status, or -1 when ended by a signal
    int sinal = 0;         // the ending signal, or 0
    bool esgotado = false; // killed because it outlived the time limit
};

// A started program whose pipes the test drives step by step.
class Processo {
  public:
    Processo(const std::string &programa, const Opcoes &opcoes = {});
    ~Processo();
    Processo(const Processo &) = delete;
    Processo &operator=(const Processo &) = delete;

    void escrever(const std::string &texto);
    void fechar_entrada();
    // Reads standard output until it holds at least `bytes` bytes, the
    // stream ends, or the time runs out; returns what was read so far.
    const std::string &ler_saida(std::size_t bytes, std::chrono::milliseconds limite);
    // Closes standard input (unless it is to stay open), reads both streams
    // to their end and waits.
    Resultado terminar();

  private:
    int abrir_entrada_que_falha(const char *dados);
    bool ler_uma_vez(int espera_ms);
    int resta_ms() const;

    int pid_ = -1;
    int entrada_ = -1;
    int saida_ = -1;
    int erro_ = -1;
    int memoria_ = -1; // what gives entrada_que_falha, or -1
    void *mapa_ = nullptr;
    std::size_t tamanho_do_mapa_ = 0;
    Opcoes opcoes_;
    std::chrono::steady_clock::time_point fim_;
    Resultado resultado_;
};

Resultado executar(const std::string &programa, const std::string &entrada,
                   const Opcoes &opcoes = {});

// The whole path of the emulator that runs the programs under test, or "".
std::string emulador();

// What a program leaves of a regular file on its standard input, as
// `(programa; cat) < file` shows it: the file holds `conteudo`; a shell
// first reads its first line when `depois_da_primeira_linha`, so that the
// program starts at an offset other than 0; the program's output is
// discarded, and `cat` then reads the rest from the same descriptor.
struct Resto {
    std::string resto; // what cat read
    int status = -1;   // the program's
};

Resto resto_do_arquivo(const std::string &programa, const std::string &conteudo,
                       bool depois_da_primeira_linha = false);

} // namespace teste
