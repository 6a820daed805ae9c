// The bytes that the page expects of a run of tabelas_zn, for its progress
// bar, against the bytes that the native program (build/default) writes,
// for every form and format that the page counts, over moduli of one to
// four digits, primes and composites, and the edges 0, 1 and negative.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { bytesPrevistos } = require('../progresso.js');

const nativo = path.resolve(process.env.NATIVO ?? path.join(__dirname, '..', '..', 'build/default'));
function bytesNativos(args, n) {
    const p = spawnSync(path.join(nativo, 'tabelas_zn'), [...args, '--', String(n)], { maxBuffer: 1 << 30 });
    assert.equal(p.status, 0, `tabelas_zn ${args.join(' ')} ${n} in ${nativo}: ${p.error ?? p.stderr}`);
    return p.stdout.length;
}

const formas = [
    [],
    ['--em-branco'],
    ['--grade'],
    ['--grade', '--em-branco'],
    ['--operacao=adicao'],
    ['--operacao=multiplicacao'],
    ['--grade', '--operacao=multiplicacao'],
    ['--potencias', '--grade'],
    ['--potencias', '--em-branco'],
    ['--potencias', '--grade', '--em-branco'],
];
const formatos = [[], ['--formato=texto'], ['--formato=csv'], ['--formato=markdown'], ['--formato=html']];
const modulos = [-3, 0, 1, 2, 3, 9, 10, 11, 12, 60, 99, 100, 101, 360, 997, 1000, 1024, 2310];

test('the bytes expected of the tables and powers are those that the program writes', () => {
    for (const forma of formas) {
        for (const formato of formatos) {
            const args = [...forma, ...formato];
            // A CSV grid of powers writes each result's own digits: unknown.
            const desconhecido =
                args.includes('--potencias') && args.includes('--formato=csv') && !args.includes('--em-branco');
            for (const n of modulos) {
                const esperado = desconhecido && n > 1 ? null : bytesNativos(args, n);
                assert.equal(bytesPrevistos(args, n), esperado, `tabelas_zn ${args.join(' ')} ${n}`);
            }
        }
    }
});

test("LaTeX's pieces, their lines and label rows, over moduli that change their geometry", () => {
    // One to four digits (the font, the cells), as many columns as fit a
    // piece and one more, rows that fill a page or leave bands of two
    // sizes, and --colunas; the blank sheet's cells are blanks.
    const latex = ['--formato=latex'];
    const ns = [-3, ...Array.from({ length: 42 }, (_, k) => k - 1), 60, 99, 100, 101, 360, 997, 1000, 1024, 2310];
    for (const forma of [
        [],
        ['--grade'],
        ['--em-branco'],
        ['--operacao=adicao'],
        ['--operacao=multiplicacao'],
        ['--potencias'],
        ['--potencias', '--em-branco'],
        ['--colunas=1'],
        ['--colunas=3', '--potencias'],
        ['--colunas=+7', '--em-branco'],
        ['--colunas=50'],
    ]) {
        for (const n of ns) {
            const args = [...latex, ...forma];
            assert.equal(bytesPrevistos(args, n), bytesNativos(args, n), `tabelas_zn ${args.join(' ')} ${n}`);
        }
    }
    // A --colunas that the program refuses gives no bar.
    for (const k of ['0', '-1', ' 3', 'tres', '2147483648']) {
        assert.equal(bytesPrevistos([...latex, `--colunas=${k}`], 12), null, k);
    }
});

test('a run whose size depends on more than its shape has none', () => {
    for (const args of [
        ['--potencias'],
        ['--potencias', '--formato=csv'],
        ['--formato=latex', '--documento'],
        ['--formato=latex', '--inversos'],
        ['--inversos'],
        ['--ordens'],
        ['--formato=html', '--documento'],
        ['--lacunas=50', '--semente=3'],
        ['--grade', '--formato=latex', '--lacunas=0'],
    ]) {
        assert.equal(bytesPrevistos(args, 12), null, args.join(' '));
    }
});
