// What a run's worker sends (resumo.js), under Node: the outputs of the
// native tabelas_zn written in writes of random sizes, with the limit
// lowered, against the bytes they stand for; the search for capitals in
// WebAssembly against the loop; and what the page's store keeps of a run
// too long to keep (visor.js's receber and liberar). NATIVO: the directory
// of the native programs.
'use strict';
const { test, describe } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const v = require('../visor.js');

// resumo.js runs after visor.js in the worker's one script.
Object.assign(globalThis, v);
const r = require('../resumo.js');

const nativo = path.resolve(process.env.NATIVO ?? path.join(__dirname, '..', '..', 'build/default'));
function saidaDe(argumentos) {
    const p = spawnSync(path.join(nativo, 'tabelas_zn'), argumentos, { maxBuffer: 1 << 30 });
    assert.equal(p.status, 0, `tabelas_zn ${argumentos.join(' ')} in ${nativo}`);
    return p.stdout;
}

// A small generator with a seed, so that a failure repeats.
function aleatorio(semente) {
    let x = semente;
    return (n) => {
        x = (x * 1103515245 + 12345) % 2147483648;
        return Math.floor((x / 2147483648) * n); // its high bits: the low ones repeat soon
    };
}

// The output written as a program writes it, in writes of random sizes
// (some of a few bytes, so that a header's line spans writes), the pieces
// taken at random times, as the worker's timer takes them.
// With `cortes`, a write also ends at each of those bytes.
function resumir(saida, limite, semente, cortes = []) {
    const acaso = aleatorio(semente);
    const resumo = r.novoResumo(limite);
    const pecas = [];
    for (let p = 0; p < saida.length;) {
        const corte = cortes.find((c) => c > p);
        const n = Math.min(acaso(4) === 0 ? 1 + acaso(8) : 1 + acaso(300000), (corte ?? Infinity) - p);
        r.registrar(resumo, saida.subarray(p, p + n));
        p += n;
        if (acaso(3) === 0) pecas.push(...r.tomar(resumo));
    }
    pecas.push(...r.terminar(resumo));
    return pecas;
}

// Where each header's line starts, by the page's rule.
function cabecalhos(saida) {
    const inicios = [];
    for (let p = 0; p < saida.length;) {
        const q = saida.indexOf(10, p);
        const fim = q < 0 ? saida.length : q;
        if (v.secaoDoTexto(saida.toString('latin1', p, Math.min(fim, p + v.LINHA_DO_CABECALHO)))) inicios.push(p);
        p = fim + 1;
    }
    return inicios;
}

describe('what a run sends past the limit', () => {
    const casos = [
        [['300'], 100000],
        [['--grade', '300'], 50000],
        [['--grade', '2000'], 3e6], // rows of 10 KB: a screen is part of one
        [['--formato=html', '200'], 10000],
        [['--formato=latex', '40'], 20000],
        [['--formato=markdown', '--grade', '150'], 30000],
        [['--inversos', '3000'], 20000],
        [['--ordens', '5000'], 1000],
        [['--potencias', '300'], 1000],
    ];
    for (const [argumentos, limite] of casos) {
        test(`tabelas_zn ${argumentos.join(' ')}, the limit at ${limite} bytes`, () => {
            const saida = saidaDe(argumentos);
            const todos = cabecalhos(saida);
            const depois = todos.filter((c) => c >= limite).slice(0, v.SECOES);
            assert.ok(todos.length >= 1);
            // The last runs cut each header's line in two writes, at its
            // first byte, its capital's or a later one.
            for (const [semente, dentro] of [[1], [2], [3], [4, 1], [5, 5], [6, 12]]) {
                const cortes = dentro === undefined ? [] : todos.map((c) => c + dentro);
                const pecas = resumir(saida, limite, semente, cortes);
                // Every byte as in the output, in order, none twice past
                // the limit (a piece may repeat bytes sent whole before
                // it: the page keeps a byte once); all of the start.
                let fim = 0;
                for (const { posicao, bloco } of pecas) {
                    assert.ok(posicao >= fim || fim <= limite, `a piece at ${posicao}, after ${fim}`);
                    assert.ok(bloco.length > 0);
                    assert.ok(
                        Buffer.from(bloco).equals(saida.subarray(posicao, posicao + bloco.length)),
                        `the bytes at ${posicao}`,
                    );
                    fim = posicao + bloco.length;
                }
                const juntas = [];
                for (const { posicao, bloco } of pecas) {
                    const ultima = juntas[juntas.length - 1];
                    if (ultima && ultima[1] >= posicao) ultima[1] = Math.max(ultima[1], posicao + bloco.length);
                    else juntas.push([posicao, posicao + bloco.length]);
                }
                assert.deepEqual(juntas[0].slice(0, 1), [0]);
                assert.ok(juntas[0][1] >= Math.min(limite, saida.length));
                // Each header past the limit starts a piece of a screen (or
                // to the end), cut at a line's end; nothing else does.
                const meio = juntas.slice(1, -1);
                for (const c of depois) {
                    const j = juntas.find(([de, ate]) => de <= c && c < ate);
                    assert.ok(j, `the header at ${c} kept`);
                    if (j[0] === c && j !== juntas[juntas.length - 1]) {
                        assert.ok(j[1] - c >= v.TELA / 2 || j[1] === saida.length, `its screen: ${j[1] - c} bytes`);
                        // To a line's end, unless its last line is longer
                        // than half a screen.
                        const aberta = j[1] - 1 - saida.lastIndexOf(10, j[1] - 1);
                        assert.ok(saida[j[1] - 1] === 10 || aberta >= v.TELA / 2 - 1, `to a line end: ${aberta}`);
                    }
                }
                for (const [de] of meio) assert.ok(depois.includes(de), `a piece at ${de} is a header's`);
                // The last screens, from a line's start, to the end.
                if (saida.length > limite) {
                    const [de, ate] = juntas[juntas.length - 1];
                    assert.equal(ate, saida.length);
                    assert.ok(ate - de >= v.ULTIMAS_TELAS / 2, `the last screens: ${ate - de} bytes`);
                    assert.ok(de === 0 || saida[de - 1] === 10 || juntas.length === 1 || de <= limite);
                }
            }
        });
    }

    test('an output within the limit is sent whole, as it came', () => {
        const saida = saidaDe(['--grade', '30']);
        const pecas = resumir(saida, saida.length, 7);
        assert.ok(Buffer.concat(pecas.map((p) => Buffer.from(p.bloco))).equals(saida));
        assert.equal(pecas[0].posicao, 0);
    });

    test('past SECOES headers, only the last screens', () => {
        // One header a line: Inversos em Z_n as a piece of text, many times.
        const linhas = Array.from({ length: 2000 }, (_, k) => `Inversos em Z_${k}\n${'1 * 1 = 1\n'.repeat(200)}`);
        const saida = Buffer.from(linhas.join(''));
        const pecas = resumir(saida, 100, 5);
        const inicios = pecas.map((p) => p.posicao).filter((p) => p > 100);
        assert.ok(inicios.length <= v.SECOES + 2, `${inicios.length} pieces`);
        assert.equal(pecas[pecas.length - 1].posicao + pecas[pecas.length - 1].bloco.length, saida.length);
    });
});

// A run as the page has it: the worker's messages, the store freed once
// the output passes the limit (its index left behind, as a busy page
// leaves it), the gap after a stop or the end. Writes of the given sizes.
function pela_pagina(saida, limite, tamanhos, { parado = false } = {}) {
    const resumo = r.novoResumo(limite);
    const s = v.novaSaida(80, false, (n) => `[... ${n} ...]`);
    const receber = (pecas) => {
        for (const { posicao, bloco } of pecas) {
            s.escritos = resumo.escritos;
            v.receber(s, bloco, posicao);
        }
        s.escritos = resumo.escritos;
        if (s.escritos > limite) v.liberar(s, 'ao passar do limite', false);
    };
    for (let p = 0, k = 0; p < saida.length; k++) {
        const n = tamanhos[k % tamanhos.length];
        r.registrar(resumo, saida.subarray(p, p + n));
        p += n;
        receber(r.tomar(resumo));
    }
    if (!parado) receber(r.terminar(resumo));
    s.fimGuardado = s.fonte >= s.escritos;
    v.marcarFalta(s, s.escritos);
    v.indexar(s);
    return { s, texto: v.ler(s, 0, s.guardados) };
}

describe('a run past the limit, as the page keeps it', () => {
    const linhas = (de, ate) => Array.from({ length: ate - de }, (_, k) => `${de + k} + 1 = ${de + k + 1}\n`).join('');
    const cabecalho = (n) => `Tabela Z_${n} para adicao modular\n`;
    test('just past the limit, its last screens to its last line', () => {
        const saida = Buffer.from(cabecalho(5) + linhas(0, 5000));
        for (const alem of [1, 100, 5000, v.ULTIMAS_TELAS + 5000]) {
            const limite = saida.length - alem;
            for (const tamanhos of [[65536], [7, 1000]]) {
                const { s, texto } = pela_pagina(saida, limite, tamanhos);
                const fim = saida.toString('latin1', saida.length - Math.min(alem, 8000));
                assert.ok(texto.endsWith(fim), `${alem} past the limit: ends ${JSON.stringify(texto.slice(-60))}`);
                assert.ok(texto.endsWith('4999 + 1 = 5000\n'));
                assert.ok(s.fimGuardado);
            }
        }
    });

    test('every header kept: before the limit, across it, after a cut screen, after a long line with a capital', () => {
        const casos = [
            // Headers in the last writes before the limit, not yet indexed.
            [
                'before',
                Buffer.from(cabecalho(5) + linhas(0, 3000) + cabecalho(6) + linhas(0, 3000)),
                (b) => b.indexOf('Tabela Z_6') + 4000,
                [50000],
            ],
            // The limit 5 bytes into a header's line, inside one write.
            [
                'across',
                Buffer.from(cabecalho(5) + linhas(0, 3000) + cabecalho(7) + linhas(0, 3000)),
                (b) => b.indexOf('Tabela Z_7') + 5,
                [1 << 20],
            ],
            // A header whose line starts where a header's screen was cut.
            [
                'cut',
                Buffer.from(
                    cabecalho(5) +
                        linhas(0, 3000) +
                        cabecalho(8) +
                        'x'.repeat(v.TELA - 42) +
                        '\n' +
                        cabecalho(9) +
                        linhas(0, 3000),
                ),
                (b) => b.indexOf('Tabela Z_8') - 10,
                [1 << 20],
            ],
            // A line longer than a header's, with a capital, then a header.
            [
                'long',
                Buffer.from(
                    cabecalho(5) +
                        linhas(0, 3000) +
                        'a X' +
                        ' 1'.repeat(300) +
                        '\n' +
                        linhas(0, 40) +
                        cabecalho(9) +
                        linhas(0, 3000),
                ),
                (b) => b.indexOf('a X') - 10,
                [1 << 20],
            ],
        ];
        for (const [nome, saida, limite, tamanhos] of casos) {
            const esperados = cabecalhos(saida).map((c) => saida.toString('latin1', c, saida.indexOf(10, c)));
            for (const t of [tamanhos, [3], [997]]) {
                const { s } = pela_pagina(saida, limite(saida), t);
                assert.deepEqual(
                    s.secoes.map((x) => x.texto),
                    esperados,
                    `${nome}, writes of ${t}`,
                );
            }
        }
    });

    test("a header's screen ends at a line's end, whatever the writes; a stopped run did not keep its end", () => {
        const saida = Buffer.from(cabecalho(5) + linhas(0, 3000) + cabecalho(6) + linhas(0, 3000));
        const limite = 20000;
        for (const tamanhos of [[3], [1, 2, 5], [65536]]) {
            const { texto } = pela_pagina(saida, limite, tamanhos);
            const pedaco = texto.split('[... ')[1];
            const depois = pedaco.slice(pedaco.indexOf('\n') + 1);
            assert.ok(depois.startsWith('Tabela Z_6'), JSON.stringify(depois.slice(0, 40)));
            assert.match(depois, /\n\d+ \+ 1 = \d+\n$/, `writes of ${tamanhos}: ${JSON.stringify(depois.slice(-30))}`);
        }
        const { s } = pela_pagina(saida, limite, [4096], { parado: true });
        assert.equal(s.fimGuardado, false);
    });
});

test("the search for capitals in WebAssembly's memory finds what the loop finds", () => {
    const memoria = new WebAssembly.Memory({ initial: 2 });
    const todos = new Uint8Array(memoria.buffer);
    const acaso = aleatorio(11);
    const buscar = r.buscaNaMemoria(memoria);
    for (let k = 0; k < 3000; k++) {
        // Mostly digits and lower case, a capital here and there, the
        // bytes just outside the range of capitals too.
        const de = acaso(300);
        const n = acaso(400);
        for (let i = 0; i < n + 64; i++) todos[de + i] = [48, 97, 64, 91, 32, 10][acaso(6)];
        for (let c = acaso(3); c > 0; c--) todos[de + acaso(n + 1)] = 65 + acaso(26);
        const b = new Uint8Array(memoria.buffer, de, n);
        const i = acaso(n + 1);
        assert.equal(buscar(b, i), r.maiusculaEm(b, i), `at ${de}, ${n} bytes, from ${i}`);
    }
    // Bytes outside that memory: the loop.
    assert.equal(buscar(Uint8Array.from([48, 90, 48]), 0), 1);
});

describe("the page's store of a run too long to keep", () => {
    const marca = (n) => `[... ${n} ...]`;
    function guardar(saida, pecas) {
        const s = v.novaSaida(80, false, marca);
        v.acrescentar(s, Buffer.from('Digite um numero: '));
        v.lido(s, '300');
        for (const { posicao, bloco } of pecas) v.receber(s, bloco, 18 + posicao);
        v.indexar(s);
        return s;
    }
    const texto = (s) => v.ler(s, 0, s.guardados);

    test('what the worker sent, a line at each gap with its bytes, the headers among the sections', () => {
        const saida = saidaDe(['300']);
        const pecas = resumir(saida, 100000, 3);
        const s = guardar(saida, pecas);
        v.marcarFalta(s, 18 + saida.length);
        const t = texto(s);
        // Each gap's bytes, and the bytes kept: the whole output.
        const lacunas = [...t.matchAll(/\[\.\.\. (\d+) \.\.\.\]\n/g)].map((m) => Number(m[1]));
        assert.equal(lacunas.length, 2);
        const guardados = pecas.reduce((soma, p) => soma + p.bloco.length, 0);
        assert.equal(guardados + lacunas.reduce((soma, n) => soma + n, 0), saida.length);
        assert.equal(s.fonte, 18 + saida.length);
        assert.deepEqual(
            s.secoes.map((x) => x.texto),
            ['Tabela Z_300 para adicao modular', 'Tabela Z_300 para multiplicacao modular'],
        );
        assert.match(t, /\n299 \* 299 = 1\n$/);
        // The echo where it was.
        assert.equal(s.corte, 18);
    });

    test('bytes that came twice are kept once; a gap after an open line is on a line of its own', () => {
        const s = v.novaSaida(80, false, marca);
        v.receber(s, Buffer.from('abc\nde'), 0);
        v.receber(s, Buffer.from('cde\nfg\n'), 2);
        v.receber(s, Buffer.from('xy\n'), 20);
        assert.equal(texto(s), 'abc\ndefg\n[... 11 ...]\nxy\n');
        v.receber(s, Buffer.from('zz'), 30);
        v.marcarFalta(s, 40);
        assert.equal(texto(s), 'abc\ndefg\n[... 11 ...]\nxy\n[... 7 ...]\nzz\n[... 8 ...]\n');
    });

    test('liberar keeps the first screen, each header with its screen and the last screens', () => {
        const saida = saidaDe(['--inversos', '3000']).toString('latin1');
        const s = v.novaSaida(80, false, marca);
        v.acrescentar(s, Buffer.from('Digite um numero: '));
        v.lido(s, '3000');
        v.acrescentar(s, Buffer.from(saida, 'latin1'));
        v.indexar(s);
        const antes = s.secoes.map((x) => x.texto);
        assert.equal(v.liberar(s, 'para um teste'), true);
        v.indexar(s);
        const t = texto(s);
        assert.deepEqual(
            s.secoes.map((x) => x.texto),
            antes,
        );
        const pedacos = t.split(/\[\.\.\. \d+ \.\.\.\]\n/);
        assert.ok(pedacos[0].startsWith('Digite um numero: Inversos em Z_3000\n'));
        assert.ok(t.endsWith(saida.slice(-200)));
        for (const p of pedacos) {
            assert.ok(p.endsWith('\n'));
            assert.ok(p.length <= v.TELA + v.ULTIMAS_TELAS);
        }
        assert.ok(pedacos.some((p) => p.startsWith('Divisores de zero em Z_3000\n')));
        assert.ok(s.guardados < 3 * v.TELA + v.ULTIMAS_TELAS);
        // Without the last screens, for a run that goes on.
        const outro = v.novaSaida(80, false, marca);
        v.acrescentar(outro, Buffer.from(saida, 'latin1'));
        v.indexar(outro);
        v.liberar(outro, 'para um teste', false);
        assert.ok(!texto(outro).endsWith(saida.slice(-200)));
        assert.ok(outro.fonte < saida.length);
    });
});
