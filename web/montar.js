// Builds the web page: one HTML file that holds its style, its script, the
// workers' script and both programs as WebAssembly, in base64.
// Usage: node montar.js PAGE.html DIVISIBILIDADE.wasm TABELAS_ZN.wasm
// Each program's options are the long options that its --help lists, so
// that the page offers every option the programs have, with the values of
// those that take one.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { executarWasi } = require('./wasi.js');

const ler = (nome) => fs.readFileSync(path.join(__dirname, nome), 'utf8');

function ajuda(modulo, nome) {
    let texto = '';
    const status = executarWasi(modulo, {
        argumentos: [nome, '--help'],
        ler: () => 0,
        escrever: (fd, b) => {
            texto += Buffer.from(b).toString('latin1');
            return b.length;
        },
    });
    if (status !== 0) {
        throw new Error(`${nome} --help: status ${status}`);
    }
    return texto;
}

// The options that take a value, "--nome=VALOR" in the help (its
// description on the same line or the next ones), each with the values that
// its description lists after "VALOR:", the default first: "VALOR: b, a (o
// padrao) ou c; ..." gives a, b, c. With no value marked as the default,
// the list starts with "": the option left out. An option whose description
// lists no values takes any text: null.
function valores(texto, nome) {
    const r = {};
    for (const m of texto.matchAll(/^ {1,8}(?:-\w, +)?(--[a-z][a-z-]*)=([A-Z]+)(.*\n(?: {9,}.*\n)*)/gm)) {
        const descricao = m[3].replace(/\s+/g, ' ');
        const lista = descricao.split(`${m[2]}: `)[1]?.split(/[;.]/)[0];
        if (lista === undefined) {
            r[m[1]] = null;
            continue;
        }
        const itens = lista
            .split(/,| ou /)
            .map((x) => x.trim())
            .filter((x) => x !== '');
        const padrao = itens.findIndex((x) => /\(o padrao\)/.test(x));
        const v = itens.map((x) => x.replace(/\([^)]*\)/g, '').trim());
        if (v.length < 2) {
            throw new Error(`${nome} --help: no values listed for ${m[1]}`);
        }
        r[m[1]] = padrao >= 0 ? [v[padrao], ...v.filter((_, i) => i !== padrao)] : ['', ...v];
    }
    return r;
}

// The long options that the help lists, each where it is defined (at the
// start of a line, its description beside it or on the next lines, which
// may name other options), but --help and --version.
const opcoesDe = (texto) => [
    ...new Set(
        [...texto.matchAll(/^ {1,8}(?:-\w, +)?(--[a-z][a-z-]*)(?=[ =]|$)/gm)]
            .map((m) => m[1])
            .filter((o) => o !== '--help' && o !== '--version'),
    ),
];

// The page's script: what the page knows of the programs' output, the
// viewer's model, the page's state, then the page's parts, the tabs last
// (pagina.js says what each holds); the workers': WASI, the output's
// contract and the viewer's model (for the header rule), what a run sends,
// the run.
const arquivosDaPagina = [
    'contrato.js',
    'progresso.js',
    'leitor.js',
    'visor.js',
    'wasi.js',
    'resumo.js',
    'trabalhador.js',
    'estado.js',
    'textos.js',
    'trabalhadores.js',
    'desenho.js',
    'opcoes.js',
    'sonda.js',
    'console.js',
    'desfecho.js',
    'secoes.js',
    'vista.js',
    'execucao.js',
    'botoes.js',
    'painel.js',
    'pagina.js',
];
// The files after the page's state, which touch the document.
const partesDaPagina = arquivosDaPagina.slice(arquivosDaPagina.indexOf('estado.js') + 1);
const arquivosDoTrabalhador = ['wasi.js', 'contrato.js', 'visor.js', 'resumo.js', 'trabalhador.js'];

// The names that a file defines at its top level.
const definidos = (arquivo) => [...ler(arquivo).matchAll(/^(?:function|const|let|class)\s+(\w+)/gm)].map((m) => m[1]);

function montar() {
    const [saida, divisibilidade, tabelas_zn] = process.argv.slice(2);
    const programas = {};
    for (const [nome, arquivo] of [
        ['divisibilidade', divisibilidade],
        ['tabelas_zn', tabelas_zn],
    ]) {
        const bytes = fs.readFileSync(arquivo);
        const texto = ajuda(new WebAssembly.Module(bytes), nome);
        const v = valores(texto, nome);
        const opcoes = opcoesDe(texto).filter((o) => !(o in v));
        programas[nome] = { opcoes, valores: v, wasm: bytes.toString('base64') };
    }
    const script = arquivosDaPagina.map(ler).join('');
    const trabalhador = arquivosDoTrabalhador.map(ler).join('');
    // A function as the replacement: no $ pattern in the inserted text applies.
    const pagina = ler('pagina.html')
        .replace('/*@ESTILO@*/', () => ler('pagina.css'))
        .replace('/*@PROGRAMAS@*/', () => JSON.stringify(programas))
        .replace('/*@TRABALHADOR@*/', () => trabalhador)
        .replace('/*@PAGINA@*/', () => script);
    // The files of a script share one scope: a name defined in two would
    // be taken for the other.
    for (const arquivos of [arquivosDaPagina, arquivosDoTrabalhador]) {
        const vistos = new Map();
        for (const a of arquivos) {
            for (const nome of definidos(a)) {
                if (vistos.has(nome)) throw new Error(`${nome} is defined in ${vistos.get(nome)} and in ${a}`);
                vistos.set(nome, a);
            }
        }
    }
    // A name defined in the page's parts but used nowhere in its script is
    // dead (ESLint sees each of them alone).
    for (const a of partesDaPagina) {
        for (const nome of definidos(a)) {
            if (script.match(new RegExp(`\\b${nome}\\b`, 'g')).length < 2)
                throw new Error(`${nome} of ${a} is not used`);
        }
    }
    // Text that would end or unsettle an inline script in HTML's parser.
    if (/<\/script|<!--/i.test(trabalhador + script)) {
        throw new Error('a script holds </script or <!--');
    }
    fs.writeFileSync(saida, pagina);
}

if (require.main === module) montar();
module.exports = { valores, opcoesDe, arquivosDaPagina, partesDaPagina, arquivosDoTrabalhador, definidos };
