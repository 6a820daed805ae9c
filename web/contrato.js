// What the page knows of the programs' output, in one place: which lines
// are section headers and how each reads as plain text, which lines are a
// table's rows, a wide grid's row labels, and the formats of --formato. The
// console's model (visor.js) and the workers' summary (resumo.js) ask it;
// testes/contrato.test.js runs the real programs with every option and
// format that their --help lists and checks it against what they write.
//
// Map:
//   formats       FORMATOS, formatoDe, EXTENSOES
//   headers       the rule (abreCabecalho, secaoDoTexto), the label (rotulo),
//                 and the capital that finds them fast (maiusculaEm)
//   table rows    the shapes of the table rule (formaDaLinha)
//   row labels    a grid's label cell (rotuloDaFileira)
//
// The headers that the rule finds, by format (n the modulus):
//   text, CSV   "Tabela Z_n para adicao modular", "Inversos em Z_n", ...,
//               and so any line that begins with a capital and has no "="
//               ("Z_12 nao tem raizes primitivas" too) and no blank "____";
//   Markdown    the same lines, with entities for the accents;
//   LaTeX       the same lines, with TeX's accents, and those after
//               \noindent; a line that begins with "$" is none;
//   HTML        a table's title alone, the paragraph kept with its table
//               (<p style="page-break-after: avoid">; "MDC e MMC" and
//               "Algoritmo de Euclides" of divisibilidade, which has only
//               the second in LaTeX, after \noindent, and none in the
//               others), or a <caption>.
'use strict';

// The formats of --formato, each with the extension of its file.
const FORMATOS = ['texto', 'latex', 'markdown', 'csv', 'html'];
const EXTENSOES = { latex: '.tex', markdown: '.md', csv: '.csv', html: '.html' };
const formatoDe = (args) => args.find((a) => a.startsWith('--formato='))?.slice(10) ?? 'texto';

// ---- Headers ----------------------------------------------------------------

const LINHA_DO_CABECALHO = 400; // bytes of a line read to tell a header

// The first bytes that a header's line can begin with: a capital, "\"
// (LaTeX), "<" (HTML) or "#" (a Markdown heading). A line that begins with
// any other byte (a number or a blank, as a table's rows do) is read no
// further.
function abreCabecalho(primeiro) {
    return (primeiro >= 65 && primeiro <= 90) || primeiro === 92 || primeiro === 60 || primeiro === 35;
}

// A section header: a line whose text begins with a capital and has no "="
// (outside its markup), as "Tabela Z_5 para adicao modular" and "Inversos
// em Z_12" in every format;
// an HTML line only by its title, a LaTeX line after \noindent. `texto` is
// the line's first LINHA_DO_CABECALHO characters at most; the header's
// label, or null.
function secaoDoTexto(texto) {
    const primeiro = texto.charCodeAt(0);
    if (!abreCabecalho(primeiro)) return null;
    if ((primeiro === 60 ? texto.replace(/<[^>]*>/g, '') : texto).includes('=')) return null;
    // A blank sheet's count line ("Z_41: ____ raizes primitivas") is the
    // answer's line ("Z_41: phi(phi(41)) = 16 ...") with its "=" left out.
    if (texto.includes('____')) return null;
    if (primeiro === 92 && !/^\\noindent\s*[A-Z]/.test(texto)) return null;
    if (primeiro === 60 && !/<caption|^<p style="page-break-after: avoid">/i.test(texto)) return null;
    if (primeiro === 35 && !/^#+\s+[A-Z]/.test(texto)) return null;
    const r = rotulo(texto);
    return /^[A-Z]/.test(r) ? r.slice(0, 80) : null;
}

// A header's text as plain text, in any format: LaTeX's math shifts,
// commands, braces and accent commands, HTML's tags and entities, and
// Markdown's entities give way to the letters they stand for; a subscript
// reads as "_5", as in the text form.
const ACENTOS_TEX = { "'": '\u0301', '`': '\u0300', '^': '\u0302', '~': '\u0303', '"': '\u0308', c: '\u0327' };
const ACENTOS_HTML = {
    acute: '\u0301',
    grave: '\u0300',
    circ: '\u0302',
    tilde: '\u0303',
    uml: '\u0308',
    cedil: '\u0327',
};
const ENTIDADES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: ' ', minus: '-', ndash: '–', mdash: '—' };
function rotulo(linha) {
    let t = linha;
    const legenda = /<caption[^>]*>(.*?)(?:<\/caption>|$)/i.exec(t);
    if (legenda) t = legenda[1];
    t = t
        .replace(/<sub>(.*?)<\/sub>/gi, '_$1')
        .replace(/<[^>]*>/g, '')
        .replace(/&#x([0-9a-f]+);/gi, (_, h) => String.fromCodePoint(parseInt(h, 16)))
        .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
        .replace(/&([A-Za-z])(acute|grave|circ|tilde|uml|cedil);/g, (_, l, a) => l + ACENTOS_HTML[a])
        .replace(/&([a-z]+);/g, (e, nome) => ENTIDADES[nome] ?? e)
        // TeX: \i is the dotless i that takes an accent; an accent command
        // takes a letter, braced or not, or a braced \i.
        .replace(/\\i\b\s*/g, 'i')
        .replace(
            /\\(['`^~"]|c(?![a-zA-Z]))\s*(?:\{\s*([A-Za-z])\s*\}|([A-Za-z]))/g,
            (_, a, b, c) => (b ?? c) + ACENTOS_TEX[a],
        )
        .replace(/\\(?:noindent|par|bigskip|medskip|smallskip|textbf|emph|mathrm|text)(?![a-zA-Z])\s*/g, '')
        .replace(/\\varphi(?![a-zA-Z])\s*/g, 'φ')
        .replace(/\\cdot(?![a-zA-Z])\s*/g, '·')
        .replace(/\\([,;! ])/g, ' ')
        .replace(/\\([_&%#$])/g, '$1')
        .replace(/\\[a-zA-Z]+\s*/g, '')
        .replace(/[${}]/g, '')
        .replace(/^#+\s+/, '')
        .replace(/\*\*/g, '')
        .replace(/\s+/g, ' ')
        .trim();
    return t.normalize('NFC');
}

// Every header's line holds a capital, and a table body's lines (numbers
// and a format's markup) hold none: past the Salvar limit, the worker reads
// only the lines where this finds a capital (resumo.js, which has a faster
// search of its own for the same bytes). The first capital in b at or after
// i, else b.length.
function maiusculaEm(b, i) {
    for (; i < b.length; i++) if (b[i] >= 65 && b[i] <= 90) return i;
    return b.length;
}

// ---- Table rows -------------------------------------------------------------

// The table rule: three lines of one shape in a row are a table. A line's
// shape, from what the store reads of it (visor.js's forma): its first byte,
// its length, its commas in a --formato=csv run, its first INICIO
// characters where formaPeloInicio asks for them, and `celula`, what its
// first INICIO bytes hold (124 for a "|", as a grid's row right after its
// label; 38 for a " & ", as a LaTeX row after its first cell; else 0).
// A Markdown row (it begins with "|"), a CSV row, an HTML table's row
// ("<tr") or a LaTeX table's row have one shape whatever their lengths; a
// grid's row or rule ("--+---") has its length. Any other line has a shape
// of its own (NaN equals nothing), so that lines that merely share a length
// are no table.
const INICIO = 48;
// (A CSV row's shape is FORMA.CSV less its commas: -5, -6, ...)
const FORMA = Object.freeze({ VAZIA: 0, MARKDOWN: -2, HTML: -3, LATEX: -4, CSV: -4 });
const formaPeloInicio = (primeiro) => primeiro === 45 || primeiro === 60;
function formaDaLinha(primeiro, comprimento, virgulas, inicio, celula) {
    if (comprimento <= 0) return FORMA.VAZIA;
    if (primeiro === 124) return FORMA.MARKDOWN;
    if (virgulas) return FORMA.CSV - virgulas;
    if (/^<tr/.test(inicio)) return FORMA.HTML;
    if (/^-+\+/.test(inicio)) return comprimento;
    if (celula === 38) return FORMA.LATEX;
    return celula === 124 ? comprimento : NaN;
}

// ---- Row labels -------------------------------------------------------------

// A grid's label row and row labels stay in view while a wide grid
// scrolls. The label row is a table's first line whose first cell is no
// number (the corner's operator): a grid's, a Markdown table's or a CSV
// table's. A row's label is its first cell with what ends it: "  7 | ",
// "| 7 | ", "7,".
const ROTULO = /^(?:\| *[^|]*? \| ?| *\S+ \| |[^,|]*,)/;
function rotuloDaFileira(texto) {
    return ROTULO.exec(texto)?.[0].length ?? 0;
}

if (typeof module === 'object') {
    module.exports = {
        FORMATOS,
        EXTENSOES,
        formatoDe,
        LINHA_DO_CABECALHO,
        abreCabecalho,
        secaoDoTexto,
        rotulo,
        maiusculaEm,
        INICIO,
        FORMA,
        formaPeloInicio,
        formaDaLinha,
        rotuloDaFileira,
    };
}
