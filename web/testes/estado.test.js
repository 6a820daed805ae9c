// A panel's state (estado.js) under Node: which typed line runs when, with
// which command line, as the probe answers and runs end.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const e = require('../estado.js');

const A = ['tabelas_zn'];
const G = ['tabelas_zn', '--grade'];
const GI = ['tabelas_zn', '--grade', '--inversos'];

// Each step: an event and the run it starts ([line, command line]) or null.
const casos = {
    'a line typed at a prompt runs at once': [
        ['respondida', true, A, null],
        ['digitada', '5', A, ['5', A]],
    ],
    'lines typed during a run wait, in order, each with the options of its moment': [
        ['respondida', true, A, null],
        ['digitada', '5', A, ['5', A]],
        ['digitada', '6', A, null],
        ['sondando'],
        ['digitada', '7', G, null],
        ['respondida', true, G, null],
        ['terminada', G, ['6', A]],
        ['terminada', G, ['7', G]],
        ['terminada', G, null],
    ],
    'a line typed before the probe answers waits for it, and takes the options it confirms': [
        ['digitada', '12', A, null],
        ['sondando'],
        ['respondida', true, G, ['12', G]],
    ],
    'a usage error keeps the waiting line, until options that work': [
        ['sondando'],
        ['digitada', '12', GI, null],
        ['respondida', false, GI, null],
        ['paradas', true],
        ['digitada', '13', GI, null],
        ['sondando'],
        ['respondida', true, A, ['12', A]],
        ['paradas', false],
        ['terminada', A, null],
    ],
    'the queue emptied: the run goes on, and no line waits for its end': [
        ['respondida', true, A, null],
        ['digitada', '46341', A, ['46341', A]],
        ['digitada', '2', A, null],
        ['digitada', '3', A, null],
        ['esvaziada', null],
        ['terminada', A, null],
        ['digitada', '4', A, ['4', A]],
    ],
    'a line typed ahead runs after a stopped run too, though the options now fail': [
        ['respondida', true, A, null],
        ['digitada', '46341', A, ['46341', A]],
        ['digitada', '2', A, null],
        ['sondando'],
        ['respondida', false, GI, null],
        ['terminada', GI, ['2', A]],
    ],
};

test("the panel's state: each event starts the right run, or none", () => {
    for (const [nome, passos] of Object.entries(casos)) {
        const s = e.novoEstado();
        assert.equal(s.sonda, e.SONDA.SONDANDO);
        for (const [k, [evento, ...dados]] of passos.entries()) {
            const onde = `${nome}, step ${k + 1} (${evento})`;
            if (evento === 'sondando') {
                e.sondando(s);
                continue;
            }
            if (evento === 'paradas') {
                assert.equal(e.paradas(s), dados[0], onde);
                continue;
            }
            const esperado = dados.pop();
            const r = e[evento](s, ...dados);
            assert.deepEqual(r && [r.linha, r.comando], esperado, onde);
            if (r) assert.equal(s.execucao, e.EXECUCAO.EXECUTANDO, onde);
        }
    }
});

// The budget of what all runs keep: runs as their kept bytes, oldest
// first; freeing one leaves it its pieces (1 KB here), and one freed
// already stays as it is.
test('past the budget the oldest runs are freed first, until all fit', () => {
    const casos = [
        // [kept by each run, budget, the runs freed]
        [[30, 30, 30], 100, []],
        [[30, 30, 30, 30], 100, [0]],
        [[60, 30, 30], 100, [0]],
        [[10, 10, 200], 100, [0, 1, 2]],
        [[1, 50, 60], 100, [0, 1]],
        [[5, 5, 95], 100, [0, 1]],
        [[2, 10, 89], 100, [0]],
    ];
    for (const [bytes, limite, esperado] of casos) {
        const historia = bytes.map((mb) => ({ s: { guardados: mb * 1e6, liberada: '' } }));
        const liberadas = [];
        e.caber(historia, limite * 1e6, (ex) => {
            if (ex.s.liberada) return;
            liberadas.push(historia.indexOf(ex));
            ex.s.liberada = 'x';
            ex.s.guardados = 1e3;
        });
        assert.deepEqual(liberadas, esperado, `${bytes} in ${limite}`);
        const soma = historia.reduce((a, ex) => a + ex.s.guardados, 0);
        assert.ok(soma <= limite * 1e6 || liberadas.length === bytes.length, `${bytes}: ${soma}`);
    }
});
