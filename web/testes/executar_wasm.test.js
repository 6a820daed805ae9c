// The WebAssembly runner (executar_wasm, wasi_node.js) against the native
// build, where a run could tell them apart: long and many arguments, bytes
// that are not UTF-8, what a read from a pipe leaves for the next reader,
// and a standard input that would block.
// Settings, all optional: WASM (the directory of the WebAssembly build),
// NATIVO (that of the native programs).
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const raiz = path.join(__dirname, '..', '..');
const wasm = path.resolve(process.env.WASM ?? path.join(raiz, 'build/web'));
const nativo = path.resolve(process.env.NATIVO ?? path.join(raiz, 'build/default'));
const executor = path.join(raiz, 'web', 'executar_wasm');

// Runs a shell line with $P the program: natively, then under the runner.
function ambos(programa, linha, entrada = '') {
    const r = {};
    for (const [nome, p] of [
        ['nativo', path.join(nativo, programa)],
        ['wasm', `${executor} ${path.join(wasm, programa)}`],
    ]) {
        const x = spawnSync('sh', ['-c', linha], {
            env: { ...process.env, P: p },
            input: entrada,
            maxBuffer: 1 << 26,
        });
        r[nome] = { saida: x.stdout.toString('latin1'), erro: x.stderr.toString('latin1'), status: x.status };
    }
    return r;
}

test('long, many and non-UTF-8 arguments reach the program as natively', () => {
    const longo = '1'.repeat(70 * 1024);
    for (const [nome, programa, linha] of [
        ['an argument of 70 KiB', 'divisibilidade', `$P ${longo} 2`],
        ['4000 operands', 'divisibilidade', `$P $(seq 4000)`],
        ['4000 arguments after --', 'tabelas_zn', `$P -- $(seq 4000)`],
        ['bytes that are not UTF-8', 'tabelas_zn', '$P "$(printf \'\\377\\376\')"'],
        ['no argument', 'tabelas_zn', 'echo 2 | $P'],
        ['an empty argument', 'divisibilidade', "$P '' 2"],
    ]) {
        const { nativo: n, wasm: w } = ambos(programa, linha);
        assert.deepEqual(w, n, nome);
    }
});

test('an argument as long as Linux allows is answered as natively', () => {
    // An argument may hold 128 KiB, its NUL included; the line of sh -c
    // may not, so the argument comes from the environment, where "L=" takes
    // two bytes of the same limit.
    for (const tamanho of [126000, 131069]) {
        const r = {};
        for (const [nome, p] of [
            ['nativo', path.join(nativo, 'tabelas_zn')],
            ['wasm', `${executor} ${path.join(wasm, 'tabelas_zn')}`],
        ]) {
            const x = spawnSync('sh', ['-c', '$P "$L"'], {
                env: { ...process.env, P: p, L: '7'.repeat(tamanho) },
            });
            r[nome] = { saida: x.stdout.toString(), erro: x.stderr.toString(), status: x.status };
        }
        assert.equal(r.nativo.status, 1, `${tamanho} bytes`);
        assert.match(r.nativo.erro, new RegExp(`\\(${tamanho} bytes\\)`));
        assert.deepEqual(r.wasm, r.nativo, `${tamanho} bytes`);
    }
});

test('past the limit on the size of a file, the run ends by SIGXFSZ or says so', () => {
    const arquivo = path.join(require('node:os').tmpdir(), `xfsz-${process.pid}`);
    for (const [nome, antes, status] of [
        ['SIGXFSZ at its default: killed by it, as natively', '', 128 + 25],
        ['SIGXFSZ ignored: the write fails, status 1', "trap '' XFSZ; ", 1],
    ]) {
        const { nativo: n, wasm: w } = ambos('tabelas_zn', `${antes}ulimit -f 1; $P 100 > ${arquivo}; echo $?`);
        assert.equal(Number(n.saida), status, nome);
        assert.deepEqual(w, n, nome);
    }
    require('node:fs').rmSync(arquivo, { force: true });
});

test('a read from a pipe leaves the next reader what a native read leaves', () => {
    // The pipe is full before the program reads (the sleep), so a read
    // takes as much as its size allows.
    for (const [programa, antes] of [
        ['divisibilidade', '12 18 '],
        ['tabelas_zn', '5\n'],
    ]) {
        for (const resto of [0, 2000, 5000, 20000]) {
            const linha = `(printf '${antes}'; head -c ${resto} /dev/zero | tr '\\0' x) | (sleep 0.2; $P >/dev/null; wc -c)`;
            const { nativo: n, wasm: w } = ambos(programa, linha);
            assert.deepEqual(w, n, `${programa} with ${resto} bytes after its line`);
        }
    }
});

test('a standard input that would block fails as natively, status 1', () => {
    // An empty pipe whose writer stays open, made non-blocking.
    const linha =
        'python3 -c "import fcntl, os, subprocess, sys; r, w = os.pipe(); ' +
        'fcntl.fcntl(r, fcntl.F_SETFL, os.O_NONBLOCK); ' +
        "sys.exit(subprocess.run(os.environ['P'], shell=True, stdin=r).returncode)\"";
    const { nativo: n, wasm: w } = ambos('divisibilidade', linha);
    assert.equal(n.status, 1);
    assert.match(n.erro, /erro de leitura na entrada padrao/);
    assert.deepEqual(w, n);
});
