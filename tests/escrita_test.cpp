// Output that cannot be written, for every kind of output of both programs:
// each run of the table meets each way a write fails. The program stops at
// once with its message and status 1; with SIGPIPE at its default, the
// system ends it when the reader has gone, as for any filter.
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Corrida {
    const char *nome; // for the test's name
    const teste::Programa *programa;
    std::vector<std::string> argumentos;
    const char *entrada;
    // The output of n = 2147483647, which no run could finish within the
    // time limit: a failure noticed only at the end is caught as well, and
    // the reader can go away part-way through.
    bool sem_fim;
};

void PrintTo(const Corrida &c, std::ostream *os) {
    *os << c.nome;
}

const std::vector<Corrida> corridas = {
    {"divisibilidade_dialogo", &teste::divisibilidade, {}, "12 18\n", false},
    {"divisibilidade_passos", &teste::divisibilidade, {"-p", "252", "198"}, "", false},
    {"divisibilidade_latex", &teste::divisibilidade, {"-f", "latex", "12", "18"}, "", false},
    {"divisibilidade_markdown_passos",
     &teste::divisibilidade,
     {"-pf", "markdown", "252", "198"},
     "",
     false},
    {"divisibilidade_csv_passos_dialogo",
     &teste::divisibilidade,
     {"-p", "--formato", "csv"},
     "0 0\n",
     false},
    {"divisibilidade_em_branco_passos", &teste::divisibilidade, {"-bp", "252", "198"}, "", false},
    {"divisibilidade_html_em_branco_passos",
     &teste::divisibilidade,
     {"-bpf", "html", "252", "198"},
     "",
     false},
    {"divisibilidade_ajuda", &teste::divisibilidade, {"--help"}, "", false},
    {"divisibilidade_versao", &teste::divisibilidade, {"--version"}, "", false},
    {"tabelas_zn_dialogo", &teste::tabelas_zn, {}, "5\n", false},
    {"tabelas_zn_dialogo_sem_fim", &teste::tabelas_zn, {}, "2147483647\n", true},
    {"tabelas_zn_operando_sem_fim", &teste::tabelas_zn, {"2147483647"}, "5\n", true},
    {"tabelas_zn_grade", &teste::tabelas_zn, {"-g", "5"}, "", false},
    {"tabelas_zn_grade_sem_fim", &teste::tabelas_zn, {"-g", "2147483647"}, "", true},
    {"tabelas_zn_inversos", &teste::tabelas_zn, {"-i", "12"}, "", false},
    {"tabelas_zn_inversos_sem_fim", &teste::tabelas_zn, {"-i", "2147483647"}, "", true},
    {"tabelas_zn_inversos_dialogo_sem_fim", &teste::tabelas_zn, {"-i"}, "2147483647\n", true},
    {"tabelas_zn_latex", &teste::tabelas_zn, {"-f", "latex", "5"}, "", false},
    {"tabelas_zn_latex_sem_fim", &teste::tabelas_zn, {"-f", "latex", "2147483647"}, "", true},
    {"tabelas_zn_markdown_sem_fim",
     &teste::tabelas_zn,
     {"--formato=markdown", "2147483647"},
     "",
     true},
    {"tabelas_zn_csv_negativo", &teste::tabelas_zn, {"-f", "csv", "--", "-2"}, "", false},
    {"tabelas_zn_csv_dialogo_sem_fim", &teste::tabelas_zn, {"-fcsv"}, "2147483647\n", true},
    {"tabelas_zn_inversos_markdown", &teste::tabelas_zn, {"-if", "markdown", "12"}, "", false},
    {"tabelas_zn_inversos_latex_sem_fim",
     &teste::tabelas_zn,
     {"-if", "latex", "2147483647"},
     "",
     true},
    {"tabelas_zn_inversos_markdown_sem_fim",
     &teste::tabelas_zn,
     {"-if", "markdown", "2147483647"},
     "",
     true},
    {"tabelas_zn_inversos_csv_sem_fim", &teste::tabelas_zn, {"-if", "csv", "2147483647"}, "", true},
    {"tabelas_zn_html_sem_fim", &teste::tabelas_zn, {"-f", "html", "2147483647"}, "", true},
    {"tabelas_zn_em_branco", &teste::tabelas_zn, {"-b", "-o", "multiplicacao", "7"}, "", false},
    {"tabelas_zn_latex_em_branco_sem_fim",
     &teste::tabelas_zn,
     {"-bf", "latex", "2147483647"},
     "",
     true},
    {"tabelas_zn_potencias", &teste::tabelas_zn, {"-p", "7"}, "", false},
    {"tabelas_zn_potencias_sem_fim", &teste::tabelas_zn, {"-p", "2147483647"}, "", true},
    {"tabelas_zn_potencias_grade_sem_fim", &teste::tabelas_zn, {"-pg", "2147483647"}, "", true},
    {"tabelas_zn_potencias_html_sem_fim",
     &teste::tabelas_zn,
     {"-p", "-f", "html", "2147483647"},
     "",
     true},
    {"tabelas_zn_ordens", &teste::tabelas_zn, {"-r", "12"}, "", false},
    {"tabelas_zn_ordens_sem_fim", &teste::tabelas_zn, {"-r", "2147483647"}, "", true},
    {"tabelas_zn_ordens_latex_sem_fim",
     &teste::tabelas_zn,
     {"-rf", "latex", "2147483647"},
     "",
     true},
    {"tabelas_zn_ajuda", &teste::tabelas_zn, {"--help"}, "", false},
    {"tabelas_zn_versao", &teste::tabelas_zn, {"--version"}, "", false},
};

enum class Falha {
    disco_cheio,                 // /dev/full: ENOSPC
    saida_fechada,               // descriptor 1 closed: EBADF
    leitor_foi_sigpipe_ignorado, // EPIPE
    leitor_foi_sigpipe_padrao,   // SIGPIPE ends the program
};

const char *nome(Falha f) {
    switch (f) {
    case Falha::disco_cheio:
        return "disco_cheio";
    case Falha::saida_fechada:
        return "saida_fechada";
    case Falha::leitor_foi_sigpipe_ignorado:
        return "leitor_foi_sigpipe_ignorado";
    case Falha::leitor_foi_sigpipe_padrao:
        return "leitor_foi_sigpipe_padrao";
    }
    return "";
}

void PrintTo(Falha f, std::ostream *os) {
    *os << nome(f);
}

using Caso = std::tuple<Corrida, Falha>;

class Escrita : public testing::TestWithParam<Caso> {};

TEST_P(Escrita, ParaDeUmaVez) {
    const auto &[c, falha] = GetParam();
    teste::Opcoes o;
    o.argumentos = c.argumentos;
    o.limite = std::chrono::seconds(30);
    switch (falha) {
    case Falha::disco_cheio:
        o.saida = teste::Saida::cheia;
        break;
    case Falha::saida_fechada:
        o.saida = teste::Saida::fechada;
        break;
    case Falha::leitor_foi_sigpipe_ignorado:
    case Falha::leitor_foi_sigpipe_padrao:
        // A reader that goes after the first byte, as `head -c 1` does; a
        // short output could be written whole before it goes, so there the
        // reader is gone before the program starts.
        if (c.sem_fim) {
            o.fechar_apos = 1;
        } else {
            o.saida = teste::Saida::sem_leitor;
        }
        o.ignorar_sigpipe = falha == Falha::leitor_foi_sigpipe_ignorado;
        break;
    }
    const auto r = teste::executar(*c.programa, c.entrada, o);
    EXPECT_FALSE(r.esgotado);
    if (falha == Falha::leitor_foi_sigpipe_padrao) {
        EXPECT_EQ(r.sinal, SIGPIPE);
        EXPECT_EQ(r.erro, "");
    } else {
        EXPECT_EQ(r.erro, c.programa->erro_escrita());
        EXPECT_EQ(r.status, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Programas, Escrita,
                         testing::Combine(testing::ValuesIn(corridas),
                                          testing::Values(Falha::disco_cheio, Falha::saida_fechada,
                                                          Falha::leitor_foi_sigpipe_ignorado,
                                                          Falha::leitor_foi_sigpipe_padrao)),
                         [](const testing::TestParamInfo<Caso> &i) {
                             return std::string(std::get<0>(i.param).nome) + "_" +
                                    nome(std::get<1>(i.param));
                         });

} // namespace
