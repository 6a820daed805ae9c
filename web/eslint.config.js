// ESLint's rules for the web code and the page's benchmark: its recommended
// set, with each file's globals. Its paths are from the repository's root,
// where `npm run lint` runs it. The page's script is contrato.js,
// progresso.js, leitor.js, visor.js, wasi.js, resumo.js, trabalhador.js,
// estado.js then the page's parts
// (montar.js lists them) in one inline script, so that each file sees what
// those before it define, and the parts see each other; the workers' script
// is wasi.js, contrato.js, visor.js, resumo.js then trabalhador.js.
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

const doVisor = Object.fromEntries(
    Object.keys({
        ...require('./visor.js'),
        ...require('./estado.js'),
        ...require('./progresso.js'),
        ...require('./leitor.js'),
        ...require('./wasi.js'),
        ...require('./resumo.js'),
        ...require('./trabalhador.js'),
    }).map((nome) => [nome, 'readonly']),
);
const globaisDe = (arquivo) => Object.fromEntries(Object.keys(require(arquivo)).map((nome) => [nome, 'readonly']));
// The page's parts share one scope: each sees what the others define (and
// montar.js fails on a name that none of them uses).
const { partesDaPagina, definidos } = require('./montar.js');
const daPagina = (fora) =>
    Object.fromEntries(
        partesDaPagina.filter((a) => a !== fora).flatMap((a) => definidos(a).map((nome) => [nome, 'readonly'])),
    );

module.exports = [
    { ignores: ['web/node_modules/'] },
    js.configs.recommended,
    {
        languageOptions: { sourceType: 'commonjs', globals: { ...globals.node } },
        rules: {
            'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
            'no-empty': ['error', { allowEmptyCatch: true }],
            eqeqeq: 'error',
            'prefer-const': 'error',
            'no-var': 'error',
        },
    },
    // The page.evaluate callbacks of the tests and the benchmark run in the
    // page; their patterns show the console's columns, space by space.
    {
        files: ['web/testes/**', 'bench/pagina.js'],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
        rules: { 'no-regex-spaces': 'off' },
    },

    {
        files: ['web/contrato.js', 'web/estado.js', 'web/progresso.js'],
        languageOptions: { globals: { ...globals.browser } },
    },
    {
        files: ['web/visor.js', 'web/leitor.js'],
        languageOptions: { globals: { ...globals.browser, ...globaisDe('./contrato.js') } },
    },
    { files: ['web/resumo.js'], languageOptions: { globals: { ...globals.worker, ...globaisDe('./visor.js') } } },
    ...partesDaPagina.map((a) => ({
        files: [`web/${a}`],
        languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...doVisor, ...daPagina(a) } },
        rules: { 'no-unused-vars': ['error', { vars: 'local', args: 'after-used', caughtErrors: 'none' }] },
    })),
    {
        files: ['web/trabalhador.js'],
        languageOptions: {
            sourceType: 'script',
            globals: { ...globals.worker, executarWasi: 'readonly', ...globaisDe('./resumo.js') },
        },
    },
];
