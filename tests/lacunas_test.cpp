// divisibilidade's chosen blanks: --lacunas, --semente and --respostas.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using teste::divisibilidade;
using teste::executar_com;
using teste::sem_a_semente;

std::vector<std::string> argumentos(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string rodar(const std::vector<std::string> &a, const std::string &entrada = "") {
    const auto r = executar_com(divisibilidade, a, entrada);
    EXPECT_EQ(r.status, 0) << r.erro;
    EXPECT_EQ(r.erro, "");
    return r.saida;
}

// A seed gives the same sheet on every machine: results 2, 3, 6 to 10, 12,
// 19, 22, 23, 30, 31 and 34 of 252 198's 27 (x and y of the rows are not
// shown on the console), as splitmix64 from 7 draws them.
TEST(Lacunas, SementeFixa) {
    EXPECT_EQ(rodar({"--lacunas", "50", "--semente", "7", "-p", "252", "198"}),
              "lacunas 50%, semente 7\n"
              "252 = ____ * 198 + ____\n"
              "____ = ____ * ____ + ____\n"
              "____ = 1 * 36 + 18\n"
              "36 = 2 * ____ + 0\n"
              "MDC(252, 198) = \n"
              "MMC(252, 198) = \n"
              "Bezout: 18 = 4 * 252 + ____ * 198\n");
    EXPECT_EQ(rodar({"--lacunas=50", "--semente=7", "--respostas", "-p", "252", "198"}),
              "lacunas 50%, semente 7\n"
              "252 = [1] * 198 + [54]\n"
              "[198] = [3] * [54] + [36]\n"
              "[54] = 1 * 36 + 18\n"
              "36 = 2 * [18] + 0\n"
              "MDC(252, 198) = [18]\n"
              "MMC(252, 198) = [2772]\n"
              "Bezout: 18 = 4 * 252 + [(-5)] * 198\n");
    // Several pairs draw from one generator in turn: one result of each
    // pair's two (40 % of 2, rounded), chosen by the seed 0.
    EXPECT_EQ(rodar({"--lacunas", "40", "--semente", "0", "-f", "csv", "12", "18", "4", "--", "-6",
                     "252", "198"}),
              "\"lacunas 40%, semente 0\"\r\n\r\n"
              "a,b,MDC,MMC\r\n12,18,6,\r\n"
              "a,b,MDC,MMC\r\n4,-6,,12\r\n"
              "a,b,MDC,MMC\r\n252,198,,2772\r\n");
    // The largest seed, and another: they differ.
    EXPECT_NE(sem_a_semente(rodar({"--lacunas", "50", "--semente", "18446744073709551615", "-p",
                                   "1836311903", "1134903170"})),
              sem_a_semente(
                  rodar({"--lacunas", "50", "--semente", "1", "-p", "1836311903", "1134903170"})));
}

// The seed's line in each format, a comment where it has one.
TEST(Lacunas, LinhaDaSemente) {
    const struct {
        const char *formato;
        const char *linha;
    } casos[] = {{"texto", "lacunas 30%, semente 5\n"},
                 {"latex", "% lacunas 30%, semente 5\n"},
                 {"markdown", "<!-- lacunas 30%, semente 5 -->\n\n"},
                 {"csv", "\"lacunas 30%, semente 5\"\r\n\r\n"},
                 {"html", "<!-- lacunas 30%, semente 5 -->\n"}};
    for (const auto &c : casos) {
        const std::string s =
            rodar({"--lacunas", "30", "--semente", "5", "-f", c.formato, "-p", "252", "198"});
        EXPECT_EQ(s.rfind(c.linha, 0), 0U) << c.formato << ": " << s;
    }
}

// Without --semente a seed is drawn and stated, and the key is made from
// the sheet with it.
TEST(Lacunas, SementeSorteada) {
    const std::string folha = rodar({"--lacunas", "60", "-p", "-f", "markdown", "252", "198"});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(folha, m, std::regex("^<!-- lacunas 60%, semente (\\d+) -->")))
        << folha;
    EXPECT_EQ(
        rodar({"--lacunas", "60", "--semente", m[1].str(), "-p", "-f", "markdown", "252", "198"}),
        folha);
}

// A key's marks and a sheet's blanks, in each format, that normalizar
// removes so that a sheet and its key read the same.
struct Forma {
    const char *nome;
    const char *marcas;  // around an answer, the answer kept
    const char *lacunas; // a blank, an empty cell's contents included
};

const Forma formas[] = {
    {"texto", R"(\[([^\]]*)\])", "____"},
    {"latex", R"(\\(?:mbox|makebox\[[^\]]*\]\[l\])\{\\boldmath\$([^$]*)\$\})",
     R"(\\rule\{[^}]*\}\{0\.4pt\})"},
    {"markdown", R"(\*\*([^*]*)\*\*)", "_{4,}"},
    {"csv", R"(\[([^\]]*)\])", "____"},
    {"html", "<b>(.*?)</b>", "_{4,}"},
};

// The answers a key marks, and the text without them or the sheet's blanks.
int contar(const std::string &s, const std::string &padrao) {
    const std::regex r(padrao);
    return static_cast<int>(
        std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
}

std::string sem(const std::string &s, const std::string &padrao) {
    return std::regex_replace(s, std::regex(padrao), "");
}

// How many results a pair has: with --passos 6 in each of its R rows but
// the operands, and the MDC, the MMC and Bezout's d, x and y; without, the
// MDC and the MMC.
int resultados(long long a, long long b, bool passos) {
    if (!passos) {
        return 2;
    }
    int fileiras = 0;
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
        ++fileiras;
    }
    return fileiras == 0 ? 5 : 6 * fileiras - 2 + 5;
}

// A sheet and its key, for every form and format, several pairs in one run:
// the same lines, the key's marked answers exactly where the sheet has its
// blanks, as many as P % of each pair's results; the key with its marks
// taken off is the output without --lacunas, and --lacunas 100 is
// --em-branco.
TEST(Lacunas, FolhaEChaveSobrepostas) {
    const std::vector<std::string> pares = {"252", "198", "12", "18",         "--",        "-8",
                                            "-12", "5",   "0",  "1836311903", "1134903170"};
    const long long numeros[][2] = {
        {252, 198}, {12, 18}, {-8, -12}, {5, 0}, {1836311903, 1134903170}};
    for (const Forma &f : formas) {
        for (const bool passos : {false, true}) {
            for (const char *p : {"0", "30", "50", "100"}) {
                std::vector<std::string> base = {"-f", f.nome, "--semente", "42", "--lacunas", p};
                if (passos) {
                    base.emplace_back("-p");
                }
                SCOPED_TRACE(std::string(f.nome) + " -p " + (passos ? "sim" : "nao") + " " + p);
                const std::string folha = rodar(argumentos(base, pares));
                base.emplace_back("--respostas");
                const std::string chave = rodar(argumentos(base, pares));
                const std::string simples = rodar(argumentos(
                    {"-f", f.nome},
                    argumentos(passos ? std::vector<std::string>{"-p"} : std::vector<std::string>{},
                               pares)));
                EXPECT_EQ(std::count(folha.begin(), folha.end(), '\n'),
                          std::count(chave.begin(), chave.end(), '\n'));
                EXPECT_EQ(sem(folha, f.lacunas), sem(chave, f.marcas)) << folha << chave;
                const int marcas = contar(chave, f.marcas);
                int esperadas = 0;
                for (const auto &n : numeros) {
                    esperadas += (std::stoi(p) * resultados(n[0], n[1], passos) + 50) / 100;
                }
                if (std::string(f.nome) != "texto") {
                    EXPECT_EQ(marcas, esperadas);
                }
                if (std::string(f.nome) != "latex") {
                    EXPECT_EQ(sem_a_semente(std::regex_replace(chave, std::regex(f.marcas), "$1")),
                              simples);
                }
                if (std::string(p) == "100" && std::string(f.nome) != "latex") {
                    const std::string em_branco = rodar(argumentos(
                        {"-b", "-f", f.nome}, argumentos(passos ? std::vector<std::string>{"-p"}
                                                                : std::vector<std::string>{},
                                                         pares)));
                    EXPECT_EQ(sem_a_semente(folha), em_branco);
                }
            }
        }
    }
}

// --lote reads the pairs in turn from the same generator as the operands,
// a bad line drawing nothing; in the dialogue the seed's line follows the
// prompt.
TEST(Lacunas, LoteEDialogo) {
    const std::vector<std::string> o = {"--lacunas", "50", "--semente", "9", "-p", "-f", "html"};
    const std::string pares = rodar(argumentos(o, {"252", "198", "12", "18", "--", "-8", "-12"}));
    const auto r =
        executar_com(divisibilidade, argumentos(o, {"--lote"}), "252 198\nx y\n12 18\n-8 -12\n");
    EXPECT_EQ(r.saida, pares);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "divisibilidade: linha 2: entrada invalida: digite dois numeros inteiros\n");
    const auto d = executar_com(divisibilidade, {"--lacunas", "50", "--semente", "9"}, "12 18\n");
    EXPECT_EQ(d.saida,
              divisibilidade.prompt + rodar({"--lacunas", "50", "--semente", "9", "12", "18"}));
}

class Uso : public testing::TestWithParam<teste::Uso> {};

TEST_P(Uso, ErroDeUso) {
    teste::verificar_uso_errado(divisibilidade, GetParam(), "12 18\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lacunas, Uso,
    testing::Values(
        teste::Uso{{"--lacunas", "101", "1", "2"},
                   "divisibilidade: valor invalido para --lacunas: 101 (um inteiro de 0 a 100)"},
        teste::Uso{{"--lacunas=-1", "1", "2"},
                   "divisibilidade: valor invalido para --lacunas: -1 (um inteiro de 0 a 100)"},
        teste::Uso{{"--lacunas=", "1", "2"},
                   "divisibilidade: valor invalido para --lacunas: '' (um inteiro de 0 a 100)"},
        teste::Uso{{"--lacunas", "5x"},
                   "divisibilidade: valor invalido para --lacunas: 5x (um inteiro de 0 a 100)"},
        teste::Uso{{"--lacunas", "5", "--semente", "18446744073709551616"},
                   "divisibilidade: valor invalido para --semente: 18446744073709551616 (um "
                   "inteiro de 0 a 18446744073709551615)"},
        teste::Uso{{"--semente=+3", "--lacunas", "5"},
                   "divisibilidade: valor invalido para --semente: +3 (um inteiro de 0 a "
                   "18446744073709551615)"},
        teste::Uso{{"--respostas", "1", "2"}, "divisibilidade: a opcao --respostas pede --lacunas"},
        teste::Uso{{"--semente", "3", "1", "2"},
                   "divisibilidade: a opcao --semente pede --lacunas"},
        teste::Uso{{"-b", "--lacunas", "100", "1", "2"},
                   "divisibilidade: as opcoes --em-branco e --lacunas nao se juntam "
                   "(--lacunas 100 deixa tudo em branco)"},
        teste::Uso{{"--lacunas"}, "divisibilidade: a opcao --lacunas precisa de um valor"},
        teste::Uso{{"--respostas=1", "--lacunas", "3"},
                   "divisibilidade: a opcao --respostas nao aceita valor"}));

} // namespace

namespace {

// The Euclid tables of many pairs, of 1 to 44 divisions, in one LaTeX
// document, as pdflatex sets it and pdftotext reads it back: no page starts
// with an MDC, MMC or Bezout line, or the second line of a Bezout line
// broken in two (a break between a table and its lines, or between two of
// them), and none ends with a table's title. Skipped
// without pdflatex or pdftotext.
TEST(Lacunas, TabelaDeEuclidesNaPaginaDasLinhas) {
    teste::Opcoes o;
    o.nativo = true;
    if (teste::executar_com("/bin/sh", {"-c", "command -v pdflatex && command -v pdftotext"}, "", o)
            .status != 0) {
        GTEST_SKIP() << "no pdflatex or pdftotext";
    }
    std::vector<std::string> a = {"-p", "-d", "-f", "latex", "--"};
    long long f0 = 1;
    long long f1 = 2;
    for (int k = 0; k < 44; ++k) {
        a.push_back(std::to_string(f1));
        a.push_back(std::to_string(f0));
        a.push_back(std::to_string(k * 7 + 3));
        a.push_back(std::to_string(k + 2));
        const long long f2 = f0 + f1;
        f0 = f1;
        f1 = f2;
        if (f1 > 2147483647) {
            f0 = 1;
            f1 = 2;
        }
    }
    const std::string documento = rodar(a);
    const auto r = teste::executar_com(
        "/bin/sh",
        {"-c", "d=$(mktemp -d) && cd \"$d\" && cat > f.tex && "
               "pdflatex -interaction=nonstopmode -halt-on-error f.tex > /dev/null && "
               "pdftotext -bbox f.pdf - ; s=$?; rm -rf \"$d\"; exit $s"},
        documento, o);
    ASSERT_EQ(r.status, 0) << r.erro;
    const std::regex palavra("<word [^>]*>([^<]*)</word>");
    std::size_t paginas = 0;
    for (std::size_t k = r.saida.find("<page "); k != std::string::npos;
         k = r.saida.find("<page ", k + 1)) {
        const std::size_t fim = r.saida.find("</page>", k);
        const std::string pagina = r.saida.substr(k, fim - k);
        std::vector<std::string> palavras;
        for (auto i = std::sregex_iterator(pagina.begin(), pagina.end(), palavra);
             i != std::sregex_iterator(); ++i) {
            palavras.push_back((*i)[1].str());
        }
        ++paginas;
        ASSERT_FALSE(palavras.empty()) << "page " << paginas << " is empty";
        if (paginas > 1) {
            EXPECT_FALSE(std::regex_search(palavras.front(), std::regex("^(MDC|MMC|B.*ezout|\\+)")))
                << "page " << paginas << " starts with " << palavras.front();
        }
        EXPECT_NE(palavras.back(), "Euclides") << "page " << paginas << " ends with a title";
    }
    EXPECT_GT(paginas, 3U);
}

} // namespace

namespace {

// One seed leaves the same results blank in every form: the console's
// divisions, a = q * b + r, blank where the CSV table's cells are, and the
// MDC, MMC and Bezout lines alike.
TEST(Lacunas, MesmasLacunasEmTodasAsFormas) {
    for (const char *semente : {"1", "2", "3", "4"}) {
        const std::vector<std::string> o = {"--lacunas", "50", "--semente", semente, "-p"};
        const std::string texto = sem_a_semente(rodar(argumentos(o, {"1836311903", "1134903170"})));
        const std::string csv =
            sem_a_semente(rodar(argumentos(o, {"-f", "csv", "1836311903", "1134903170"})));
        std::vector<std::string> do_texto;
        std::vector<std::string> do_csv;
        const std::regex divisao("^(\\S+) = (\\S+) \\* (\\S+) \\+ (\\S+)$");
        const std::regex fileira("^([^,]*),([^,]*),([^,]*),([^,]*),[^,]*,[^,]*\r$");
        std::smatch m;
        std::size_t inicio = 0;
        for (std::size_t fim = texto.find('\n'); fim != std::string::npos;
             inicio = fim + 1, fim = texto.find('\n', inicio)) {
            const std::string l = texto.substr(inicio, fim - inicio);
            if (std::regex_match(l, m, divisao)) {
                for (const std::size_t k : {1U, 3U, 2U, 4U}) { // a, b, q, r
                    do_texto.push_back(m[k].str() == "____" ? "." : "#");
                }
            }
        }
        inicio = 0;
        for (std::size_t fim = csv.find('\n'); fim != std::string::npos;
             inicio = fim + 1, fim = csv.find('\n', inicio)) {
            const std::string l = csv.substr(inicio, fim - inicio);
            if (std::regex_match(l, m, fileira) && m[1].str() != "a") {
                for (std::size_t k = 1; k <= 4; ++k) {
                    do_csv.push_back(m[k].str().empty() ? "." : "#");
                }
            }
        }
        EXPECT_EQ(do_texto.size(), 4U * 44);
        EXPECT_EQ(do_texto, do_csv) << semente;
        // The lines' answers as '#', their blanks as '.'; the console's
        // MDC and MMC leave the rest of their line blank.
        const auto linhas = [](std::string s) {
            s = std::regex_replace(s.substr(s.find("MDC(")), std::regex("[\"\r]"), "");
            s = std::regex_replace(s, std::regex("= \n"), "= ____\n");
            s = std::regex_replace(s, std::regex("\\(-?\\d+\\)|-?\\d+"), "#");
            return std::regex_replace(s, std::regex("____"), ".");
        };
        EXPECT_EQ(linhas(texto), linhas(csv)) << texto << csv;
    }
}

} // namespace
