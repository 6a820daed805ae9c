#include "processo.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace teste {
namespace {

void fechar(int &fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

[[noreturn]] void erro_do_sistema(const char *o_que) {
    throw std::runtime_error(std::string(o_que) + ": " + std::to_string(errno));
}

} // namespace

// A descriptor that reads `dados` and then fails with EIO. It reads this
// process's own memory through /proc/self/mem, from where the bytes end a
// page of a file mapping whose next page lies past the end of the file:
// reading that page fails. The mapping stays until the process is done.
int Processo::abrir_entrada_que_falha(const char *dados) {
    const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t k = std::strlen(dados);
    if (k > pagina) {
        throw std::invalid_argument("entrada_que_falha: longer than a page");
    }
    const int arquivo = ::memfd_create("entrada_que_falha", MFD_CLOEXEC);
    if (arquivo < 0 || ::ftruncate(arquivo, static_cast<off_t>(pagina)) != 0) {
        erro_do_sistema("memfd_create");
    }
    tamanho_do_mapa_ = 2 * pagina;
    mapa_ = ::mmap(nullptr, tamanho_do_mapa_, PROT_READ | PROT_WRITE, MAP_SHARED, arquivo, 0);
    ::close(arquivo);
    if (mapa_ == MAP_FAILED) {
        mapa_ = nullptr;
        erro_do_sistema("mmap");
    }
    char *const inicio = static_cast<char *>(mapa_) + pagina - k;
    std::memcpy(inicio, dados, k);
    const int memoria = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memoria < 0 ||
        ::lseek(memoria, static_cast<off_t>(reinterpret_cast<std::uintptr_t>(inicio)), SEEK_SET) <
            0) {
        erro_do_sistema("/proc/self/mem");
    }
    return memoria;
}

Processo::Processo(const std::string &programa, const Opcoes &opcoes)
    : opcoes_(opcoes), fim_(std::chrono::steady_clock::now() + opcoes.limite) {
    // The test writes to the program's standard input, which the program may
    // never read: a write to it must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);

    int in[2];
    int out[2];
    int err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
        erro_do_sistema("pipe2");
    }
    if (opcoes.saida == Saida::sem_leitor) {
        fechar(out[0]);
    }
    if (opcoes.entrada_que_falha != nullptr) {
        memoria_ = abrir_entrada_que_falha(opcoes.entrada_que_falha);
    }
    // Built before the fork: between fork and exec the child calls only
    // async-signal-safe functions (execv among them, but not execvp, which
    // may allocate while it searches PATH), so the paths are whole.
    std::vector<std::string> linha;
    if (!opcoes.nativo && !std::string_view(EMULADOR).empty()) {
        linha.emplace_back(EMULADOR);
    }
    linha.push_back(programa);
    linha.insert(linha.end(), opcoes.argumentos.begin(), opcoes.argumentos.end());
    std::vector<char *> argv;
    argv.reserve(linha.size() + 1);
    for (auto &a : linha) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ < 0) {
        erro_do_sistema("fork");
    }
    if (pid_ == 0) {
        std::signal(SIGPIPE, opcoes.ignorar_sigpipe ? SIG_IGN : SIG_DFL);
        // Any descriptor that cannot be set up fails the child with 126:
        // the program must never run with the test's own in its place.
        int entrada = in[0];
        if (opcoes.arquivo_de_entrada != nullptr) {
            entrada = ::open(opcoes.arquivo_de_entrada, O_RDONLY);
        } else if (memoria_ >= 0) {
            entrada = memoria_;
        }
        if (entrada < 0 || ::dup2(entrada, 0) < 0 || ::dup2(err[1], 2) < 0) {
            ::_exit(126);
        }
        switch (opcoes.saida) {
        case Saida::pipe:
        case Saida::sem_leitor:
            if (::dup2(out[1], 1) < 0) {
                ::_exit(126);
            }
            break;
        case Saida::cheia: {
            const int cheia = ::open("/dev/full", O_WRONLY);
            if (cheia < 0 || ::dup2(cheia, 1) < 0) {
                ::_exit(126);
            }
            break;
        }
        case Saida::fechada:
            ::close(1);
            break;
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    entrada_ = in[1];
    saida_ = out[0];
    erro_ = err[0];
    // Writes wait on poll, within the time limit, never in write itself.
    ::fcntl(entrada_, F_SETFL, O_NONBLOCK);
}

Processo::~Processo() {
    fechar(entrada_);
    fechar(saida_);
    fechar(erro_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    fechar(memoria_);
    if (mapa_ != nullptr) {
        ::munmap(mapa_, tamanho_do_mapa_);
    }
}

int Processo::resta_ms() const {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
        fim_ - std::chrono::steady_clock::now());
    return resta.count() > 0 ? static_cast<int>(resta.count()) : 0;
}

// A program that stops reading cannot hang the test: the input is written
// only while the time limit lasts, and the output is read meanwhile, so that
// a program blocked on a full output pipe can go on reading its input.
void Processo::escrever(const std::string &texto) {
    std::size_t feito = 0;
    while (entrada_ >= 0 && feito < texto.size()) {
        const ssize_t n = ::write(entrada_, texto.data() + feito, texto.size() - feito);
        if (n >= 0) {
            feito += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN) {
            break; // the program has closed its input; what it read is what counts
        }
        const int espera = resta_ms();
        if (espera == 0) {
            break;
        }
        pollfd fd = {entrada_, POLLOUT, 0};
        if (::poll(&fd, 1, std::min(espera, 10)) == 0) {
            ler_uma_vez(0);
        }
    }
}

void Processo::fechar_entrada() {
    fechar(entrada_);
}

bool Processo::ler_uma_vez(int espera_ms) {
    pollfd fds[2] = {{saida_, POLLIN, 0}, {erro_, POLLIN, 0}};
    const int r = ::poll(fds, 2, espera_ms);
    if (r < 0 && errno != EINTR) {
        erro_do_sistema("poll");
    }
    char bloco[65536];
    int *fd[2] = {&saida_, &erro_};
    std::string *destino[2] = {&resultado_.saida, &resultado_.erro};
    for (int k = 0; k < 2; ++k) {
        if (*fd[k] < 0 || (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        const ssize_t n = ::read(*fd[k], bloco, sizeof bloco);
        if (n > 0) {
            const std::string_view lido(bloco, static_cast<std::size_t>(n));
            if (k == 0) {
                resultado_.bytes_lidos += lido.size();
            }
            if (k == 0 && opcoes_.ao_ler) {
                opcoes_.ao_ler(lido);
            } else {
                destino[k]->append(lido);
            }
        } else if (n == 0 || errno != EINTR) {
            fechar(*fd[k]);
        }
    }
    if (opcoes_.fechar_apos > 0 && resultado_.bytes_lidos >= opcoes_.fechar_apos) {
        fechar(saida_);
    }
    return saida_ >= 0 || erro_ >= 0;
}

const std::string &Processo::ler_saida(std::size_t bytes, std::chrono::milliseconds limite) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (saida_ >= 0 && resultado_.saida.size() < bytes) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            fim - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            break;
        }
        ler_uma_vez(static_cast<int>(resta.count()));
    }
    return resultado_.saida;
}

Resultado Processo::terminar() {
    if (!opcoes_.entrada_aberta) {
        fechar_entrada();
    }
    while (saida_ >= 0 || erro_ >= 0) {
        const int espera = resta_ms();
        if (espera == 0) {
            resultado_.esgotado = true;
            ::kill(pid_, SIGKILL);
            break;
        }
        ler_uma_vez(espera);
    }
    fechar(saida_);
    fechar(erro_);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) {
            erro_do_sistema("waitpid");
        }
    }
    pid_ = -1;
    if (WIFEXITED(status)) {
        resultado_.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        resultado_.sinal = WTERMSIG(status);
    }
    return resultado_;
}

std::string emulador() {
    return EMULADOR;
}

Resultado executar(const std::string &programa, const std::string &entrada, const Opcoes &opcoes) {
    Processo p(programa, opcoes);
    if (!opcoes.entrada_aberta) {
        p.escrever(entrada);
    }
    return p.terminar();
}

Resto resto_do_arquivo(const std::string &programa, const std::string &conteudo,
                       bool depois_da_primeira_linha) {
    const char *const dir = std::getenv("TMPDIR");
    std::string caminho =
        std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/resto_do_arquivo.XXXXXX";
    const int fd = ::mkstemp(caminho.data());
    if (fd < 0) {
        erro_do_sistema("mkstemp");
    }
    const bool escrito =
        ::write(fd, conteudo.data(), conteudo.size()) == static_cast<ssize_t>(conteudo.size());
    ::close(fd);
    if (!escrito) {
        ::unlink(caminho.c_str());
        erro_do_sistema("write");
    }
    // The program's status on the first line, then what cat reads.
    Opcoes o;
    o.nativo = true;
    o.arquivo_de_entrada = caminho.c_str();
    o.argumentos = {"-c",
                    "if [ \"$1\" = sim ]; then read -r linha; fi; shift; \"$@\" >/dev/null 2>&1; "
                    "echo $?; exec cat",
                    "sh", depois_da_primeira_linha ? "sim" : "nao"};
    if (!emulador().empty()) {
        o.argumentos.push_back(emulador());
    }
    o.argumentos.push_back(programa);
    const Resultado r = executar("/bin/sh", "", o);
    ::unlink(caminho.c_str());
    const auto fim_do_status = r.saida.find('\n');
    if (r.status != 0 || fim_do_status == std::string::npos) {
        throw std::runtime_error("resto_do_arquivo: the shell failed: " + r.erro);
    }
    return {r.saida.substr(fim_do_status + 1), std::stoi(r.saida.substr(0, fim_do_status))};
}

} // namespace teste
