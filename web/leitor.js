// A small reader of the programs' own LaTeX and Markdown, for "Ver tabela"
// (vista.js): their output as blocks, each a paragraph of plain text or a
// table, a list of rows of plain-text cells, its label row first. It reads
// only what the programs write: a Markdown table's rows ("| a | b |") and
// its delimiter row; LaTeX's tabulars (a row's cells parted by " & ", ended
// by "\\ \hline"), their cells' \makebox, and the lines of text between
// them. A LaTeX grid's pieces (columns and rows parted to fit a page) come
// as tables of their own, as they print. testes/leitor.test.js reads the
// programs' outputs and checks each table against the same run in CSV.
'use strict';

if (typeof module === 'object') Object.assign(globalThis, require('./contrato.js'));

// A cell's or a line's text: a \makebox's sizes go, a \rule (a blank to
// fill in) reads as one.
const textoDeTex = (t) =>
    rotulo(t.replace(/\\makebox\[[^\]]*\]\[[^\]]*\]/g, '').replace(/\\rule\{[^}]*\}\{[^}]*\}/g, '____'));

function lerMarkdown(texto) {
    const blocos = [];
    let tabela = null;
    for (const linha of texto.split('\n')) {
        if (linha.startsWith('|')) {
            if (/^\|(?:\s*:?-+:?\s*\|)+\s*$/.test(linha)) continue;
            if (!tabela) blocos.push((tabela = { tipo: 'tabela', fileiras: [] }));
            tabela.fileiras.push(
                linha
                    .trim()
                    .slice(1, -1)
                    .split('|')
                    .map((c) => rotulo(c)),
            );
            continue;
        }
        tabela = null;
        const t = rotulo(linha);
        if (t) blocos.push({ tipo: 'paragrafo', texto: t });
    }
    return blocos;
}

function lerLatex(texto) {
    const blocos = [];
    let tabela = null;
    let corpo = !/\\begin\{document\}/.test(texto); // a document's preamble is no text
    for (const linha of texto.split('\n')) {
        if (/\\begin\{document\}/.test(linha)) {
            corpo = true;
            continue;
        }
        if (!corpo || /\\end\{document\}/.test(linha)) continue;
        if (/\\begin\{tabular\}/.test(linha)) {
            blocos.push((tabela = { tipo: 'tabela', fileiras: [] }));
            continue;
        }
        if (tabela) {
            if (/\\end\{tabular\}/.test(linha)) tabela = null;
            else if (linha.includes('\\\\')) tabela.fileiras.push(linha.split('\\\\')[0].split(' & ').map(textoDeTex));
            continue;
        }
        // The lines that set a tabular's font and a paragraph's spacing, and
        // the line over each piece after a grid's first, which says where
        // the piece stands: the view shows the pieces one after another.
        if (/^\{\\fontsize|^\\(?:smallskip|par\\bigskip\\noindent)\s*$/.test(linha)) continue;
        if (/^\\par\\noindent\{\\footnotesize /.test(linha)) continue;
        const t = textoDeTex(linha);
        if (t) blocos.push({ tipo: 'paragrafo', texto: t });
    }
    return blocos;
}

// The blocks of a run's output in `formato`, or null for a format that this
// does not read.
function lerTabelas(texto, formato) {
    if (formato === 'markdown') return lerMarkdown(texto);
    if (formato === 'latex') return lerLatex(texto);
    return null;
}

if (typeof module === 'object') module.exports = { lerTabelas };
