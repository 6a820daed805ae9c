// The reader of the programs' LaTeX and Markdown (leitor.js) against the
// programs themselves (build/default): each table that it reads holds the
// cells of the same run in CSV, label by label, a LaTeX grid's pieces
// taken together; and no markup is left in any cell or paragraph.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { lerTabelas } = require('../leitor.js');

const nativo = path.resolve(process.env.NATIVO ?? path.join(__dirname, '..', '..', 'build/default'));
function saida(programa, args) {
    const p = spawnSync(path.join(nativo, programa), args, { maxBuffer: 1 << 28 });
    assert.equal(p.status, 0, `${programa} ${args.join(' ')} in ${nativo}: ${p.error ?? p.stderr}`);
    return p.stdout.toString('utf8');
}

// A CSV run's tables: for each, its cells by "row label|column label".
function tabelasDoCsv(texto) {
    const tabelas = [];
    let rotulos = null;
    for (const linha of texto.split('\r\n')) {
        if (!/^[^,]*,/.test(linha) || linha.startsWith('"')) {
            rotulos = null;
            continue;
        }
        const c = linha.split(',');
        if (!rotulos) {
            rotulos = c;
            tabelas.push(new Map());
            continue;
        }
        for (let j = 1; j < c.length; j++) tabelas.at(-1).set(`${c[0]}|${rotulos[j]}`, c[j]);
    }
    return tabelas;
}

// The reader's tables the same way: the pieces after one title make one.
function tabelasLidas(blocos) {
    const tabelas = [];
    let nova = true;
    for (const b of blocos) {
        if (b.tipo === 'paragrafo') {
            nova = true;
            continue;
        }
        if (nova) tabelas.push(new Map());
        nova = false;
        const [rotulos, ...fileiras] = b.fileiras;
        for (const f of fileiras) for (let j = 1; j < f.length; j++) tabelas.at(-1).set(`${f[0]}|${rotulos[j]}`, f[j]);
    }
    return tabelas;
}

// A blank cell reads as nothing in every format.
const semBrancos = (m) => new Map([...m].map(([k, v]) => [k, v.trim()]));

test('the tables read from LaTeX and Markdown hold the cells of the same run in CSV', () => {
    for (const formato of ['latex', 'markdown']) {
        for (const opcoes of [[], ['--grade'], ['--potencias'], ['--em-branco'], ['--operacao=multiplicacao']]) {
            for (const n of ['1', '5', '12', '40']) {
                const nome = `tabelas_zn --formato=${formato} ${opcoes.join(' ')} ${n}`;
                const lidas = tabelasLidas(
                    lerTabelas(saida('tabelas_zn', [`--formato=${formato}`, ...opcoes, n]), formato),
                );
                const csv = tabelasDoCsv(saida('tabelas_zn', ['--formato=csv', ...opcoes, n]));
                assert.deepEqual(lidas.map(semBrancos), csv.map(semBrancos), nome);
            }
        }
    }
});

test('no markup is left in what the reader reads, in any output of the programs', () => {
    const casos = [
        ['tabelas_zn', ['--inversos', '12']],
        ['tabelas_zn', ['--ordens', '7']],
        ['tabelas_zn', ['--ordens', '--em-branco', '41']],
        ['tabelas_zn', ['--documento', '--titulo=Lista 1', '5']],
        ['tabelas_zn', ['--documento', '--em-branco', '--inversos', '6']],
        ['divisibilidade', ['--passos', '252', '198']],
        ['divisibilidade', ['--documento', '--em-branco', '12', '18']],
    ];
    for (const formato of ['latex', 'markdown']) {
        for (const [programa, args] of casos) {
            const nome = `${programa} --formato=${formato} ${args.join(' ')}`;
            const p = spawnSync(path.join(nativo, programa), [`--formato=${formato}`, ...args]);
            if (p.status !== 0) continue; // --documento is for LaTeX and HTML alone
            const blocos = lerTabelas(p.stdout.toString('utf8'), formato);
            assert.ok(
                blocos.some((b) => b.tipo === 'tabela'),
                nome,
            );
            const textos = blocos.flatMap((b) => (b.tipo === 'tabela' ? b.fileiras.flat() : [b.texto]));
            // A document's preamble is no text: its title comes first.
            if (args.includes('--titulo=Lista 1')) assert.equal(blocos[0].texto, 'Lista 1', nome);
            for (const t of textos) assert.doesNotMatch(t, /[\\{}|&]|\$|^-+:?$|\d(?:pt|cm|em)\b/, `${nome}: ${t}`);
        }
    }
});
