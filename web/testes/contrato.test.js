// What the page knows of the programs' output (contrato.js), against the
// real programs: each runs with every option and every value that its
// --help lists, alone and together, in the dialogue form that the page runs
// (the prompt, then the typed line), and the page's store (visor.js) must
// list as section headers exactly the sections that the output has, with
// their labels; so must the store fed only the pieces that a worker sends
// past the Salvar limit (resumo.js). The bodies of the tables and lists
// must hold no capital, so that past the limit the worker reads only the
// headers' lines. The page draws as tables exactly the rows that each
// format marks as a table's, and a grid scrolled sideways keeps in view its
// operator and each row's element. NATIVO: the directory of the native
// programs (build/default).
'use strict';
const { test, describe } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const v = require('../visor.js');
const { valores, opcoesDe } = require('../montar.js');

// resumo.js runs after contrato.js and visor.js in the worker's one script.
Object.assign(globalThis, v);
const r = require('../resumo.js');

const nativo = path.resolve(process.env.NATIVO ?? path.join(__dirname, '..', '..', 'build/default'));
function rodar(programa, argumentos, entrada = '') {
    const p = spawnSync(path.join(nativo, programa), argumentos, { input: entrada, maxBuffer: 1 << 28 });
    assert.ok(p.status !== null, `${programa} in ${nativo}: ${p.error ?? p.signal}`);
    return p;
}

// The sections of each output, as the page shows them: the accents where the
// format has them; `entrada` is the typed line.
const acentuado = (formato) => ['latex', 'markdown', 'html'].includes(formato);
const RAIZES = { 1: true, 7: true, 60: false }; // whether Z_n has primitive roots
const secoes = {
    tabelas_zn(opcoes, formato, entrada) {
        const n = Number(entrada);
        const a = (ascii, acentos) => (acentuado(formato) ? acentos : ascii);
        const Z = `Z_${n}`;
        if (opcoes.has('--inversos')) return [`Inversos em ${Z}`, `Divisores de zero em ${Z}`];
        if (opcoes.has('--potencias')) return [`Tabela ${Z} para ${a('potencias', 'potências')} modulares`];
        if (opcoes.has('--ordens')) {
            if (n < 1) return [`Ordens em ${Z}`];
            const raizes = `${a('Raizes', 'Raízes')} primitivas em ${Z}`;
            // The line that says there are no roots begins with "Z_n": a
            // header where the format writes no markup before it (text and
            // Markdown). A blank sheet's count of the roots ("Z_n: ____
            // raizes primitivas") is none: it is the answer's line, whose
            // "=" was left out with the answer.
            const linhaZ =
                !opcoes.has('--em-branco') &&
                !RAIZES[n] &&
                `${Z} ${a('nao', 'não')} tem ${a('raizes', 'raízes')} primitivas`;
            const semMarcas = formato === 'texto' || formato === 'markdown';
            const lista = [`Ordens em ${Z}`];
            if (RAIZES[n] || opcoes.has('--em-branco')) lista.push(raizes);
            if (linhaZ && semMarcas) lista.push(linhaZ);
            return lista;
        }
        const operacoes = { adicao: a('adicao', 'adição'), multiplicacao: a('multiplicacao', 'multiplicação') };
        const so = [...opcoes].find((o) => o.startsWith('--operacao='))?.slice(11);
        return (so ? [so] : ['adicao', 'multiplicacao']).map((o) => `Tabela ${Z} para ${operacoes[o]} modular`);
    },
    // HTML gives divisibilidade's tables a title, LaTeX Euclid's table.
    divisibilidade(opcoes, formato) {
        if (formato === 'latex' && opcoes.has('--passos')) return ['Algoritmo de Euclides'];
        if (formato !== 'html') return [];
        return [opcoes.has('--passos') ? 'Algoritmo de Euclides' : 'MDC e MMC'];
    },
};
const entradas = { tabelas_zn: ['0', '1', '7', '60'], divisibilidade: ['252 198', '0 0', '-4 6'] };

// Every choice of the options that the help lists, as the page gives them:
// each option without a value ticked or not, each option with one at each
// of its values, its first (the default, or '' for none) by leaving it out;
// an option that takes any text, left out or given one that it takes.
const AMOSTRAS = { '--titulo': 'Lista 1', '--separador': ';', '--colunas': '20', '--lacunas': '50', '--semente': '7' };
function escolhas(ajuda) {
    const comValor = Object.fromEntries(
        Object.entries(valores(ajuda, 'ajuda')).map(([o, vs]) => [o, vs ?? ['', AMOSTRAS[o] ?? 'Lista 1']]),
    );
    const sem = opcoesDe(ajuda).filter((o) => !(o in comValor));
    let lista = [[]];
    for (const o of sem) lista = lista.flatMap((l) => [l, [...l, o]]);
    for (const [o, vs] of Object.entries(comValor)) {
        lista = lista.flatMap((l) => vs.map((x, k) => (k === 0 ? l : [...l, `${o}=${x}`])));
    }
    return { lista, sem, comValor };
}

// The page's store, as a run fills it: the prompt, the read, then the
// output, in blocks of 4 KB.
function naPagina(prompt, linha, documento, csv) {
    const s = v.novaSaida(80, csv);
    v.acrescentar(s, prompt);
    v.lido(s, linha);
    for (let p = 0; p < documento.length; p += 4096) v.acrescentar(s, documento.subarray(p, p + 4096));
    v.indexar(s);
    return s;
}

// The store fed what a worker sends when the whole output is past the
// limit: the pieces that resumo.js keeps, each written in writes of 1000
// bytes.
function alemDoLimite(documento, csv) {
    const resumo = r.novoResumo(0);
    for (let p = 0; p < documento.length; p += 1000) r.registrar(resumo, documento.subarray(p, p + 1000));
    const s = v.novaSaida(80, csv);
    for (const { posicao, bloco } of r.terminar(resumo)) v.receber(s, bloco, posicao);
    v.indexar(s);
    return s;
}

const linhas = (b) => b.toString('latin1').split('\n');

// The lines that a format marks as a table's rows, each with what the rows
// of one table share (a grid's rows and rule their length, a CSV table's
// rows their number of cells), else null.
const fileira = {
    texto: (l) => (/ \| |^-+\+-*$/.test(l) ? l.length : null),
    markdown: (l) => (l.startsWith('|') ? 0 : null),
    csv: (l) => (l.includes(',') ? l.split(',').length : null),
    html: (l) => (l.startsWith('<tr') ? 0 : null),
    latex: (l) => (/ & /.test(l) ? 0 : null),
};
// Three or more of them in a row, which share it, are a table: their lines,
// as ranges "first-last".
function tabelasEsperadas(documento, formato) {
    const chaves = linhas(documento).map(fileira[formato]);
    const faixas = [];
    for (let i = 0; i < chaves.length;) {
        let j = i + 1;
        while (chaves[i] !== null && j < chaves.length && chaves[j] === chaves[i]) j++;
        if (j - i >= 3) faixas.push(`${i}-${j - 1}`);
        i = j;
    }
    return faixas;
}
// The lines that the page draws as a table's rows, as ranges [first, last],
// and its store.
function tabelasDaPagina(documento, csv) {
    const s = v.novaSaida(80, csv);
    v.acrescentar(s, documento);
    v.indexar(s);
    const faixas = [];
    for (const [i, l] of v.linhasDesde(s, 0, 0, s.linhas).entries()) {
        if (!l.tabela) continue;
        const ultima = faixas[faixas.length - 1];
        if (ultima && ultima[1] === i - 1) ultima[1] = i;
        else faixas.push([i, i]);
    }
    return { s, faixas };
}
const emTexto = (faixas) => faixas.map(([a, b]) => `${a}-${b}`);

// What a wide grid keeps in view as it scrolls: its label row's corner, the
// table's operator, and each row's label, its element: 0, 1, ..., n - 1
// (a rule, "--+--" or Markdown's "|--:|", has none).
function rotulosDaGrade(s, documento, [a, b]) {
    const texto = linhas(documento);
    const celula = (t) => t.replace(/\*\*/g, '').replace(/[|,\s]/g, ''); // a label in bold too
    const cima = v.rotulosDaTabela(s, a, 1e6);
    const fileiras = texto.slice(a + 1, b + 1).filter((l) => !/^-+\+|^\|[-:|]+$/.test(l));
    return {
        canto: cima && celula(cima.texto.slice(0, cima.canto)),
        rotulos: fileiras.map((l) => celula(l.slice(0, v.rotuloDaFileira(l)))),
    };
}

for (const programa of Object.keys(secoes)) {
    describe(`${programa}: the section headers of every output`, () => {
        const ajuda = rodar(programa, ['--help']).stdout.toString('latin1');
        const { lista, sem, comValor } = escolhas(ajuda);

        test('the help lists the formats that the page knows', () => {
            assert.deepEqual([...comValor['--formato']].sort(), [...v.FORMATOS].sort());
            for (const f of v.FORMATOS.filter((f) => f !== 'texto')) assert.ok(v.EXTENSOES[f], f);
        });

        const usadas = new Set();
        for (const argumentos of lista) {
            test(argumentos.join(' ') || '(no option)', () => {
                const formato = v.formatoDe(argumentos);
                const csv = formato === 'csv';
                for (const entrada of entradas[programa]) {
                    // Blanks drawn from a seed drawn anew: no two runs alike.
                    const sorteio = argumentos.some((a) => a.startsWith('--lacunas'));
                    if (sorteio && !argumentos.some((a) => a.startsWith('--semente'))) return;
                    const dialogo = rodar(programa, argumentos, `${entrada}\n`);
                    if (dialogo.status === 2) return; // options that do not go together
                    const onde = `${programa} ${argumentos.join(' ')} <<< ${entrada}`;
                    assert.equal(dialogo.status, 0, onde);
                    // The dialogue is the prompt, then what the operand form
                    // writes; a batch (--lote) has no prompt.
                    const lote = argumentos.includes('--lote');
                    const semLote = argumentos.filter((a) => a !== '--lote');
                    const documento = rodar(programa, [...semLote, '--', ...entrada.split(' ')]).stdout;
                    const corte = dialogo.stdout.length - documento.length;
                    assert.ok(
                        (lote ? corte === 0 : corte > 0) && dialogo.stdout.subarray(corte).equals(documento),
                        onde,
                    );
                    const esperadas = secoes[programa](new Set(argumentos), formato, entrada);

                    const s = naPagina(dialogo.stdout.subarray(0, corte), entrada, documento, csv);
                    assert.deepEqual(
                        s.secoes.map((x) => x.texto),
                        esperadas,
                        `${onde}: the headers in the page's store`,
                    );
                    assert.deepEqual(
                        alemDoLimite(documento, csv).secoes.map((x) => x.texto),
                        esperadas,
                        `${onde}: the headers past the limit`,
                    );
                    const { s: so, faixas } = tabelasDaPagina(documento, csv);
                    assert.deepEqual(
                        emTexto(faixas),
                        tabelasEsperadas(documento, formato),
                        `${onde}: the lines drawn as a table's rows`,
                    );
                    // The tables of tabelas_zn as grids, with their labels.
                    const grade = formato === 'markdown' || formato === 'csv' || argumentos.includes('--grade');
                    const tabelas = !['--inversos', '--ordens'].some((o) => argumentos.includes(o));
                    if (programa === 'tabelas_zn' && grade && tabelas && formato !== 'latex' && formato !== 'html') {
                        for (const faixa of faixas) {
                            const { canto, rotulos } = rotulosDaGrade(so, documento, faixa);
                            assert.match(canto ?? '', /^[+*^]$/, `${onde}: a grid's corner`);
                            assert.deepEqual(
                                rotulos,
                                rotulos.map((_, i) => String(i)),
                                `${onde}: a grid's row labels`,
                            );
                        }
                    }
                    // A capital outside the headers: a few lines, and the line
                    // over each of LaTeX's pieces, not one a row.
                    const fora = linhas(documento).filter(
                        (l) => v.maiusculaEm(Buffer.from(l, 'latin1'), 0) < l.length && v.secaoDoTexto(l) === null,
                    );
                    const pedacos = (documento.toString('latin1').match(/\\begin\{tabular\}/g) ?? []).length;
                    assert.ok(
                        fora.length <= 12 + pedacos,
                        `${onde}: ${fora.length} lines with a capital: ${fora.slice(0, 3)}`,
                    );
                }
                for (const a of argumentos) usadas.add(a);
            });
        }

        test('every option and value ran in some output', () => {
            const comValores = Object.entries(comValor).flatMap(([o, vs]) => vs.slice(1).map((x) => `${o}=${x}`));
            assert.deepEqual(
                [...sem, ...comValores].filter((a) => !usadas.has(a)),
                [],
            );
        });
    });
}
