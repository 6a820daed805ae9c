// tabelas_zn's chosen blanks: --lacunas, --semente and --respostas, on the
// tables and the powers, in every form and format.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using teste::executar_com;
using teste::sem_a_semente;
using teste::tabelas_zn;

std::vector<std::string> juntar(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string rodar(const std::vector<std::string> &a, const std::string &entrada = "") {
    const auto r = executar_com(tabelas_zn, a, entrada);
    EXPECT_EQ(r.status, 0) << r.erro;
    EXPECT_EQ(r.erro, "");
    return r.saida;
}

// The lines of a text, each count's words in the singular: a key says "1
// raiz primitiva" where its sheet, whose blank does not tell the number,
// says "____ raizes primitivas".
std::vector<std::string> linhas(const std::string &s) {
    std::vector<std::string> v;
    std::size_t inicio = 0;
    for (std::size_t fim = s.find('\n'); fim != std::string::npos;
         inicio = fim + 1, fim = s.find('\n', inicio)) {
        std::string l = s.substr(inicio, fim - inicio);
        l = std::regex_replace(l, std::regex("elementos (invert\\S*?)veis"), "elemento $1vel");
        l = std::regex_replace(l, std::regex("divisores de zero"), "divisor de zero");
        v.push_back(std::regex_replace(l, std::regex("ra\\S*?zes primitivas"), "raiz primitiva"));
    }
    return v;
}

// A seed gives the same sheet on every machine and build: splitmix64 from
// 7 leaves these 5 of each table's 9 results blank, and the key marks them.
TEST(LacunasZn, SementeFixa) {
    EXPECT_EQ(rodar({"--lacunas", "50", "--semente", "7", "-o", "adicao", "3"}),
              "lacunas 50%, semente 7\n"
              "Tabela Z_3 para adicao modular\n"
              "0 + 0 = \n0 + 1 = \n0 + 2 = 2\n"
              "1 + 0 = 1\n1 + 1 = \n1 + 2 = \n"
              "2 + 0 = 2\n2 + 1 = \n2 + 2 = 1\n");
    EXPECT_EQ(rodar({"--lacunas=50", "--semente=7", "--respostas", "-g", "-o", "adicao", "3"}),
              "lacunas 50%, semente 7\n"
              "Tabela Z_3 para adicao modular\n"
              "+ |  0   1   2 \n"
              "--+------------\n"
              "0 | [0] [1]  2 \n"
              "1 |  1  [2] [0]\n"
              "2 |  2  [0]  1 \n");
    // One sequence for the whole run: the multiplication's blanks follow
    // the addition's draws, unlike those of a run of the multiplication
    // alone.
    const std::string ambas = rodar({"--lacunas", "50", "--semente", "7", "3"});
    const std::string so = rodar({"--lacunas", "50", "--semente", "7", "-o", "multiplicacao", "3"});
    EXPECT_NE(ambas.substr(ambas.find("Tabela Z_3 para mult")), so.substr(so.find("Tabela")));
    EXPECT_NE(sem_a_semente(rodar({"--lacunas", "50", "--semente", "18446744073709551615", "9"})),
              sem_a_semente(rodar({"--lacunas", "50", "--semente", "1", "9"})));
}

// The seed's line in each format, a comment where it has one.
TEST(LacunasZn, LinhaDaSemente) {
    const struct {
        const char *formato;
        const char *linha;
    } casos[] = {{"texto", "lacunas 30%, semente 5\nTabela"},
                 {"latex", "% lacunas 30%, semente 5\n\\par"},
                 {"markdown", "<!-- lacunas 30%, semente 5 -->\n\nTabela"},
                 {"csv", "\"lacunas 30%, semente 5\"\r\n\r\nTabela"},
                 {"html", "<!-- lacunas 30%, semente 5 -->\n<p"}};
    for (const auto &c : casos) {
        const std::string s = rodar({"--lacunas", "30", "--semente", "5", "-f", c.formato, "4"});
        EXPECT_EQ(s.rfind(c.linha, 0), 0U) << c.formato << ": " << s;
    }
}

// Without --semente a seed is drawn and stated, and the key is made from
// the sheet with it; in the dialogue the seed's line follows the prompt.
TEST(LacunasZn, SementeSorteada) {
    const std::string folha = rodar({"--lacunas", "60", "-g", "12"});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(folha, m, std::regex("^lacunas 60%, semente (\\d+)\n"))) << folha;
    EXPECT_EQ(rodar({"--lacunas", "60", "--semente", m[1].str(), "-g", "12"}), folha);
    EXPECT_EQ(rodar({"--lacunas", "60", "--semente", "3"}, "5\n"),
              tabelas_zn.prompt + rodar({"--lacunas", "60", "--semente", "3", "5"}));
}

// A form of output, how its key marks an answer (the number in group 2,
// any blanks before it in group 1), and what its sheet has in that place:
// nothing, blanks as wide as the number and the blanks before it, or, where
// the marks take room in the field, as wide as the marked answer.
enum class Lugar { nada, numero, com_as_marcas };

struct Forma {
    std::vector<std::string> opcoes;
    const char *marca;
    Lugar lugar;
};

const Forma formas[] = {
    {{}, R"(()\[(\d+)\])", Lugar::nada},
    {{"-g"}, R"(()\[(\d+)\])", Lugar::com_as_marcas},
    {{"-f", "latex"}, R"(( *)\\textbf\{(\d+)\})", Lugar::numero},
    {{"-f", "markdown"}, R"(( *)_(\d+)_)", Lugar::numero},
    {{"-f", "csv"}, R"(()\[(\d+)\])", Lugar::nada},
    {{"-f", "csv", "-s", ";"}, R"(()\[(\d+)\])", Lugar::nada},
    {{"-f", "html"}, R"(( *)<u>(\d+)</u>)", Lugar::nada},
};

// The key with each marked answer replaced: by the sheet's blank in its
// place (folha), or by the answer as an unmarked one is written (numeros).
std::string trocar_marcas(const std::string &chave, const Forma &f, bool folha, int &marcas) {
    const std::regex r(f.marca);
    std::string saida;
    auto inicio = chave.cbegin();
    marcas = 0;
    for (std::sregex_iterator m(chave.begin(), chave.end(), r), fim; m != fim; ++m) {
        saida.append(inicio, (*m)[0].first);
        inicio = (*m)[0].second;
        ++marcas;
        if (folha) {
            const auto largura = f.lugar == Lugar::com_as_marcas ? (*m)[0].length()
                                 : f.lugar == Lugar::numero ? (*m)[1].length() + (*m)[2].length()
                                                            : 0;
            saida.append(static_cast<std::size_t>(largura), ' ');
        } else if (f.lugar == Lugar::com_as_marcas) { // the marks' room kept
            saida += " " + (*m)[2].str() + " ";
        } else {
            saida += (*m)[1].str() + (*m)[2].str();
        }
    }
    return saida.append(inicio, chave.cend());
}

// A sheet and its key, for every form and format, the tables and the
// powers: the key with its marks replaced by blanks is the sheet; as many
// marks as P % of each table's results, rounded; the key with its marks
// taken off is the output without --lacunas (but for the widths that the
// marks take), and --lacunas 100 leaves blank what --em-branco does.
TEST(LacunasZn, FolhaEChaveSobrepostas) {
    const struct {
        std::vector<std::string> o;
        std::vector<long long> resultados; // of each table
    } saidas[] = {{{"7"}, {49, 49}},
                  {{"-o", "multiplicacao", "12"}, {144}},
                  {{"-p", "9"}, {72}},
                  {{"1"}, {1, 1}},
                  {{"0"}, {}}};
    for (const Forma &f : formas) {
        for (const auto &s : saidas) {
            for (const char *p : {"0", "30", "50", "100"}) {
                const auto base =
                    juntar(juntar(f.opcoes, {"--semente", "42", "--lacunas", p}), s.o);
                SCOPED_TRACE(testing::PrintToString(base));
                const std::string folha = rodar(base);
                const std::string chave = rodar(juntar(base, {"--respostas"}));
                int marcas = 0;
                EXPECT_EQ(trocar_marcas(chave, f, true, marcas), folha) << chave;
                long long esperadas = 0;
                for (const long long n : s.resultados) {
                    esperadas += (std::stoll(p) * n + 50) / 100;
                }
                EXPECT_EQ(marcas, esperadas);
                const bool larguras =
                    f.opcoes.size() == 1 || (f.opcoes.size() > 1 && f.opcoes[1] == "latex");
                if (!larguras) {
                    EXPECT_EQ(sem_a_semente(trocar_marcas(chave, f, false, marcas)),
                              rodar(juntar(f.opcoes, s.o)));
                }
                if (std::string(p) == "100" && !larguras) {
                    EXPECT_EQ(sem_a_semente(folha), rodar(juntar(juntar(f.opcoes, {"-b"}), s.o)));
                }
            }
        }
    }
}

// The forms of one piece leave the same cells blank for one seed: the
// lines "i op j = " without their result, and the empty cells of CSV's
// grid, row after row.
TEST(LacunasZn, MesmasLacunasNasFormasDeUmPedaco) {
    for (const char *semente : {"1", "9", "77"}) {
        const std::vector<std::string> o = {"--lacunas", "40", "--semente", semente, "7"};
        std::string das_linhas;
        for (const std::string &l : linhas(rodar(o))) {
            if (l.find(" = ") != std::string::npos) {
                das_linhas += l.back() == ' ' ? '.' : '#';
            }
        }
        std::string do_csv;
        for (std::string l : linhas(rodar(juntar({"-f", "csv"}, o)))) {
            l.pop_back(); // the record's CR
            if (l.empty() || l[0] < '0' || l[0] > '9') {
                continue; // the seed, the titles, the label rows, the empty record
            }
            for (std::size_t k = l.find(','); k != std::string::npos; k = l.find(',', k + 1)) {
                do_csv += k + 1 == l.size() || l[k + 1] == ',' ? '.' : '#';
            }
        }
        EXPECT_EQ(das_linhas.size(), 2U * 49);
        EXPECT_EQ(das_linhas, do_csv) << semente;
    }
}

// The console's grid with --lacunas: every cell, the labels' too, two
// columns wider, and the answers' digits in the columns of the labels'.
TEST(LacunasZn, GradeComAsMarcasNoCampo) {
    const std::string chave =
        rodar({"-g", "--lacunas", "40", "--semente", "3", "--respostas", "-o", "adicao", "11"});
    const std::regex linha(R"(^.. \|( (  \d | \[\d\]| \d\d |\[\d\d\]))+$)");
    std::size_t inicio = chave.find('\n', chave.find("Tabela")) + 1;
    const std::string rotulos = chave.substr(inicio, chave.find('\n', inicio) - inicio);
    EXPECT_EQ(rotulos, " + |   0    1    2    3    4    5    6    7    8    9   10 ");
    inicio = chave.find('\n', inicio) + 1;
    EXPECT_EQ(chave.substr(inicio, chave.find('\n', inicio) - inicio),
              "---+" + std::string(std::size_t{11} * 5, '-'));
    int fileiras = 0;
    for (std::size_t fim = chave.find('\n', inicio = chave.find('\n', inicio) + 1);
         fim != std::string::npos; inicio = fim + 1, fim = chave.find('\n', inicio)) {
        const std::string l = chave.substr(inicio, fim - inicio);
        EXPECT_TRUE(std::regex_match(l, linha)) << l;
        EXPECT_EQ(l.size(), rotulos.size()) << l;
        // Each cell's last digit stands under its label's.
        for (std::size_t c = 0; c < 11; ++c) {
            const std::size_t k = 4 + 5 * c + 3;
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(l[k]))) << l << " cell " << c;
        }
        ++fileiras;
    }
    EXPECT_EQ(fileiras, 11);
}

// --inversos and --ordens: their results (the inverses, the partners, the
// orders, lambda(n), the roots and the counts) drawn like a table's, in
// every form and format. Sheet and key have the same lines, each alike
// outside the key's marks; as many marks as P % of the results; the key
// with its marks taken off is the output without --lacunas.
TEST(LacunasZn, ListasSobrepostas) {
    const struct {
        std::vector<std::string> o;
        long long resultados;
    } saidas[] = {{{"-i", "12"}, 4 + 7 + 2},    {{"-i", "1"}, 1 + 0 + 2},
                  {{"-r", "7"}, 6 + 1 + 2 + 1}, {{"-r", "8"}, 4 + 1},
                  {{"-r", "1"}, 1 + 1 + 1 + 1}, {{"-i", "0"}, 0}};
    for (const Forma &f : formas) {
        if (f.lugar == Lugar::com_as_marcas) {
            continue; // --grade is for the tables
        }
        for (const auto &s : saidas) {
            for (const char *p : {"0", "40", "100"}) {
                const auto base = juntar(juntar(f.opcoes, {"--semente", "5", "--lacunas", p}), s.o);
                SCOPED_TRACE(testing::PrintToString(base));
                const std::string folha = rodar(base);
                const std::string chave = rodar(juntar(base, {"--respostas"}));
                const auto lf = linhas(folha);
                const auto lc = linhas(chave);
                ASSERT_EQ(lf.size(), lc.size()) << folha << chave;
                const std::regex marca(f.marca);
                for (std::size_t i = 0; i < lf.size(); ++i) {
                    std::size_t em = 0;
                    auto inicio = lc[i].cbegin();
                    for (std::sregex_iterator m(lc[i].begin(), lc[i].end(), marca), fim; m != fim;
                         ++m) {
                        const std::string antes(inicio, (*m)[0].first);
                        em = lf[i].find(antes, em);
                        ASSERT_NE(em, std::string::npos) << lf[i] << " | " << lc[i];
                        em += antes.size();
                        inicio = (*m)[0].second;
                    }
                    const std::string depois(inicio, lc[i].cend());
                    EXPECT_TRUE(
                        lf[i].size() >= em + depois.size() &&
                        lf[i].compare(lf[i].size() - depois.size(), depois.size(), depois) == 0)
                        << lf[i] << " | " << lc[i];
                }
                int marcas = 0;
                const std::string sem_marcas = trocar_marcas(chave, f, false, marcas);
                EXPECT_EQ(marcas, (std::stoll(p) * s.resultados + 50) / 100);
                if (f.opcoes.empty() || f.opcoes[1] != "latex") {
                    EXPECT_EQ(sem_a_semente(sem_marcas), rodar(juntar(f.opcoes, s.o)));
                }
            }
        }
    }
    // A key's marks show where a label's bold would hide bold ones: the
    // primitive roots stand in a row of labels.
    const std::string raizes =
        rodar({"-r", "-f", "html", "--lacunas", "50", "--semente", "3", "--respostas", "7"});
    EXPECT_NE(raizes.find("<th scope=\"row\" height=\"30\"><u>5</u></th>"), std::string::npos)
        << raizes;
    EXPECT_EQ(raizes.find("<b>"), std::string::npos) << raizes;
    // The blanks as each list has them, pinned.
    EXPECT_EQ(rodar({"-i", "--lacunas", "50", "--semente", "3", "6"}),
              "lacunas 50%, semente 3\n"
              "Inversos em Z_6\n1 * ____ = 1\n5 * 5 = 1\n"
              "Divisores de zero em Z_6\n2 * 3 = 0\n3 * ____ = 0\n4 * ____ = 0\n"
              "Z_6: phi(6) = 2 elementos invertiveis, ____ divisores de zero\n");
    EXPECT_EQ(rodar({"-r", "--lacunas", "50", "--semente", "3", "--respostas", "7"}),
              "lacunas 50%, semente 3\n"
              "Ordens em Z_7\nord(1) = [1]\nord(2) = 3\nord(3) = 6\nord(4) = [3]\n"
              "ord(5) = [6]\nord(6) = 2\nZ_7: lambda(7) = [6]\n"
              "Raizes primitivas em Z_7\n3\n[5]\nZ_7: phi(phi(7)) = 2 raizes primitivas\n");
}

// The largest tables, whose n * n results overflow P * N in 64 bits: all of
// them blank at 100 %, and about half at 50 %; and the lists start at once,
// their results known from the group (the test's time limit would stop a
// walk of Z_2147483647 for its roots).
TEST(LacunasZn, TabelasEListasDoMaiorN) {
    const auto comeco = [](const std::vector<std::string> &a) {
        teste::Opcoes o;
        o.argumentos = a;
        o.fechar_apos = 4096;
        o.limite = std::chrono::seconds(10);
        return teste::executar(tabelas_zn, "", o).saida.substr(0, 4096);
    };
    const std::string todas = comeco({"--lacunas", "100", "--semente", "1", "2147483647"});
    const auto l = linhas(todas);
    ASSERT_GT(l.size(), 100U);
    for (std::size_t i = 2; i < l.size(); ++i) {
        EXPECT_EQ(l[i].back(), ' ') << l[i];
    }
    int vazias = 0;
    const auto metade = linhas(comeco({"--lacunas", "50", "--semente", "1", "-p", "2147483647"}));
    for (std::size_t i = 2; i < metade.size(); ++i) {
        vazias += metade[i].back() == ' ' ? 1 : 0;
    }
    EXPECT_GT(vazias, static_cast<int>(metade.size()) / 4);
    EXPECT_LT(vazias, 3 * static_cast<int>(metade.size()) / 4);
    for (const char *lista : {"-i", "-r"}) {
        EXPECT_EQ(linhas(comeco({"--lacunas", "40", "--semente", "2", lista, "2147483647"}))[1],
                  std::string(lista) == "-i" ? "Inversos em Z_2147483647"
                                             : "Ordens em Z_2147483647");
    }
}

class Uso : public testing::TestWithParam<teste::Uso> {};

TEST_P(Uso, ErroDeUso) {
    teste::verificar_uso_errado(tabelas_zn, GetParam(), "5\n");
}

INSTANTIATE_TEST_SUITE_P(
    LacunasZn, Uso,
    testing::Values(
        teste::Uso{{"--lacunas", "101", "5"},
                   "tabelas_zn: valor invalido para --lacunas: 101 (um inteiro de 0 a 100)"},
        teste::Uso{{"--lacunas=-1", "5"},
                   "tabelas_zn: valor invalido para --lacunas: -1 (um inteiro de 0 a 100)"},
        teste::Uso{{"--lacunas", "5", "--semente", "18446744073709551616"},
                   "tabelas_zn: valor invalido para --semente: 18446744073709551616 (um "
                   "inteiro de 0 a 18446744073709551615)"},
        teste::Uso{{"--respostas", "5"}, "tabelas_zn: a opcao --respostas pede --lacunas"},
        teste::Uso{{"-g", "--semente", "3", "5"}, "tabelas_zn: a opcao --semente pede --lacunas"},
        teste::Uso{{"-b", "--lacunas", "100", "5"},
                   "tabelas_zn: as opcoes --em-branco e --lacunas nao se juntam "
                   "(--lacunas 100 deixa tudo em branco)"},
        teste::Uso{{"--lacunas"}, "tabelas_zn: a opcao --lacunas precisa de um valor"}));

} // namespace
