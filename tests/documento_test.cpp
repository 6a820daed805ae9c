// --documento and --titulo, in both programs: a whole document around the
// output, its title escaped for the format, the name line on a blank sheet
// alone, and the command lines that are refused. pdflatex and a browser's
// reading of the documents are in documentos_test.py.
#include "linha_de_comando.h"
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teste::Programa;

// The operands sit in one place so every command line here can be completed for either program:
// two numbers for divisibilidade, a single one for any other program.
std::vector<std::string> operandos(const Programa &p) {
    return p.nome == "divisibilidade" ? std::vector<std::string>{"12", "18"}
                                      : std::vector<std::string>{"5"};
}

// The vector is taken by value, so the caller's copy never gains the operands. The document test
// relies on this: it passes base once, appends --documento to it and passes it again, and the
// option still lands before the operands.
std::vector<std::string> com(std::vector<std::string> antes, const Programa &p) {
    for (const auto &o : operandos(p)) {
        antes.push_back(o);
    }
    return antes;
}

class Documento : public testing::TestWithParam<const Programa *> {
  protected:
    // The parameter is a pointer to one of the program objects, bound here to a reference so the
    // tests can use it as a plain object. GoogleTest sets the parameter before it builds the
    // fixture, so GetParam() already works in a member initializer.
    const Programa &programa = *GetParam();
};

// The document is the fragment with a head before it and an end after it;
// a sheet for the students, blank or with blanks drawn, has the name line,
// its key has none.
TEST_P(Documento, OFragmentoEntreCabecaEFim) {
    // Each row pairs options with whether the name line is expected. The last two rows differ only
    // in --respostas, so the change in em_branco comes from that option alone. The seed is fixed
    // because fragment and document come from separate runs, which must draw the same blanks for
    // one output to be found in the other.
    const struct {
        std::vector<std::string> opcoes;
        bool em_branco;
    } folhas[] = {{{}, false},
                  {{"-b"}, true},
                  {{"--lacunas=30", "--semente=1"}, true},
                  {{"--lacunas=30", "--semente=1", "--respostas"}, false}};
    for (const std::string formato : {"latex", "html"}) {
        for (const auto &folha : folhas) {
            const bool em_branco = folha.em_branco;
            SCOPED_TRACE(formato + " " + testing::PrintToString(folha.opcoes));
            std::vector<std::string> base{"-f", formato};
            base.insert(base.end(), folha.opcoes.begin(), folha.opcoes.end());
            const auto fragmento = teste::executar_com(programa, com(base, programa));
            base.emplace_back("--documento");
            const auto documento = teste::executar_com(programa, com(base, programa));
            ASSERT_EQ(documento.status, 0) << documento.erro;
            ASSERT_EQ(fragmento.status, 0);
            EXPECT_TRUE(teste::so_ascii(documento.saida));
            const std::string fim = formato == "latex" ? "\\end{document}\n" : "</body>\n</html>\n";
            // k splits the document in three: the head before k, the fragment, and the end after
            // it. The assertion must come before the split, because npos plus the fragment's size
            // wraps round to a small, valid-looking offset: with 5 bytes it would be 4.
            const auto k = documento.saida.find(fragmento.saida);
            ASSERT_NE(k, std::string::npos);
            EXPECT_EQ(documento.saida.substr(k + fragmento.saida.size()), fim);
            const std::string cabeca = documento.saida.substr(0, k);
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            EXPECT_EQ(cabeca.rfind(formato == "latex" ? "\\documentclass[a4paper]{article}\n"
                                                      : "<!DOCTYPE html>\n",
                                   0),
                      0U)
                << cabeca;
            // The comparison works both ways: the label must be there on a blank sheet and missing
            // on the others. Only the head is searched, so the fragment's own text cannot satisfy
            // it.
            EXPECT_EQ(cabeca.find("Nome:") != std::string::npos, em_branco) << cabeca;
            EXPECT_EQ(cabeca.find("Turma:") != std::string::npos, em_branco) << cabeca;
            if (formato == "html") {
                EXPECT_NE(cabeca.find("<meta charset=\"utf-8\">"), std::string::npos);
                EXPECT_NE(cabeca.find("cm"), std::string::npos) << "a print style in cm";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programas, Documento,
                         testing::Values(&teste::divisibilidade, &teste::tabelas_zn),
                         [](const testing::TestParamInfo<const Programa *> &i) {
                             // GoogleTest puts this in the test's name, so it must be distinct for
                             // each program and hold only letters, digits and underscores.
                             return i.param->nome;
                         });

// A teacher's title, as each format sets it: the markup characters escaped,
// the letters outside ASCII by the format's own means.
struct Titulo {
    // Serves both as the argument of -f and to choose the expected markup. Being a C string, it is
    // wrapped in std::string before ==, which would otherwise compare pointers.
    const char *formato;
    std::string titulo;
    std::string escrito; // between the heading's markup
};

class TituloEscrito : public testing::TestWithParam<Titulo> {};

TEST_P(TituloEscrito, NoCabecalho) {
    const Titulo &t = GetParam();
    const auto r =
        teste::executar_com(teste::tabelas_zn, {"-d", "-f", t.formato, "--titulo", t.titulo, "3"});
    ASSERT_EQ(r.status, 0) << r.erro;
    const std::string latex = "{\\noindent\\Large\\bfseries " + t.escrito + "\\par}";
    const std::string html = "<h1>" + t.escrito + "</h1>";
    EXPECT_NE(r.saida.find(std::string(t.formato) == "latex" ? latex : html), std::string::npos)
        << r.saida.substr(0, 400);
    // HTML carries the title twice, in the heading and in the title element, and both need the
    // same escapes.
    if (std::string(t.formato) == "html") {
        EXPECT_NE(r.saida.find("<title>" + t.escrito + "</title>"), std::string::npos);
    }
}

// Exerc\xc3\xad is cut from cios because a hex escape takes every hex digit that follows, and c is
// one. In the HTML rows the number is the code point, not the bytes: C3 AD gives 3 * 64 + 45 =
// 237, written &#xED;.
INSTANTIATE_TEST_SUITE_P(Formatos, TituloEscrito,
                         testing::Values(Titulo{"latex", "Lista 3", "Lista 3"},
                                         Titulo{"latex",
                                                "Exerc\xc3\xad"
                                                "cios de Z_n",
                                                "Exerc\\'{\\i}cios de Z\\_n"},
                                         Titulo{"latex", "A\xc3\xa7\xc3\xa3o \xc3\x89 \xc3\xb4",
                                                "A\\c{c}\\~{a}o \\'{E} \\^{o}"},
                                         Titulo{"latex", "100% & #1 {x} $5",
                                                "100\\% \\& \\#1 \\{x\\} $\\$$5"},
                                         Titulo{"latex", "a~b^c\\d", "a\\~{}b\\^{}c$\\backslash$d"},
                                         Titulo{"latex", "a<b>c|d", "a$<$b$>$c$|$d"},
                                         Titulo{"html", "Lista 3", "Lista 3"},
                                         Titulo{"html", "a < b & c > d", "a &lt; b &amp; c &gt; d"},
                                         Titulo{"html",
                                                "Exerc\xc3\xad"
                                                "cios \xe2\x80\x94 \xf0\x9f\x98\x80",
                                                "Exerc&#xED;cios &#x2014; &#x1F600;"}),
                         [](const testing::TestParamInfo<Titulo> &i) {
                             // The index keeps names unique where a format repeats: latex0 to
                             // latex5, then html6 to html8.
                             return std::string(i.param.formato) + std::to_string(i.index);
                         });

// Refused: a document in a format without documents, a title without a
// document, and a title that the format cannot set.
class DocumentoRecusado : public testing::TestWithParam<teste::Uso> {};

TEST_P(DocumentoRecusado, MensagemEStatus2) {
    for (const Programa *p : {&teste::divisibilidade, &teste::tabelas_zn}) {
        SCOPED_TRACE(p->nome);
        // This string must outlive the call below, which receives only its c_str() pointer.
        const std::string erro = p->nome + ": " + GetParam().erro;
        teste::verificar_uso_errado(*p, {com(GetParam().argumentos, *p), erro.c_str()}, "5 6\n");
    }
}

// The row with -f given twice shows that the last one counts. In the messages each byte that
// cannot be shown becomes one question mark, so the three-byte dash gives three. The invalid UTF-8
// rows cover a byte that never occurs, a sequence cut short, an encoded surrogate (ED A0 80 is
// U+D800) and an overlong slash (C0 AF).
INSTANTIATE_TEST_SUITE_P(
    Documento, DocumentoRecusado,
    testing::Values(
        teste::Uso{{"--documento"}, "a opcao --documento pede --formato latex ou html"},
        teste::Uso{{"-d", "-f", "csv"}, "a opcao --documento pede --formato latex ou html"},
        teste::Uso{{"-d", "-f", "markdown"}, "a opcao --documento pede --formato latex ou html"},
        teste::Uso{{"-d", "-f", "latex", "-f", "texto"},
                   "a opcao --documento pede --formato latex ou html"},
        teste::Uso{{"-f", "latex", "--titulo=Lista"}, "a opcao --titulo pede --documento"},
        teste::Uso{{"-d", "-f", "latex", "-t", "a \xe2\x80\x94 b"},
                   "titulo com caracteres que o LaTeX nao escreve: a ??? b"},
        teste::Uso{{"-d", "-f", "html", "-t", "a \xff b"}, "titulo que nao e texto UTF-8: a ? b"},
        teste::Uso{{"-d", "-f", "html", "-t", "a \xc3"}, "titulo que nao e texto UTF-8: a ?"},
        teste::Uso{{"-d", "-f", "html", "-t", "\xed\xa0\x80"}, "titulo que nao e texto UTF-8: ???"},
        teste::Uso{{"-d", "-f", "html", "-t", "\xc0\xaf"}, "titulo que nao e texto UTF-8: ??"},
        teste::Uso{{"-d", "-f", "latex", "-t", "a\tb"},
                   "titulo com caracteres que o LaTeX nao escreve: a?b"}));

} // namespace
