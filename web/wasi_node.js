// Runs a program built for WASI under Node, on this process's standard
// streams: node wasi_node.js CLOSED SIGNALS PROGRAM 3< ARGUMENTS, the
// program's arguments on descriptor 3, each ended by a NUL byte, byte for
// byte as it stood on the command line. CLOSED
// lists the standard descriptors that were closed before Node started (Node
// puts /dev/null in their place). SIGNALS lists those of PIPE and XFSZ that
// are at their default action, which Node itself ignores: then a write to a
// pipe with no reader, or past the limit on a file's size (ulimit -f), ends
// the run by that signal, as natively, reported with status 141 or 153 for
// executar_wasm to raise.
'use strict';
const fs = require('node:fs');
const { executarWasi, errnosWasi } = require('./wasi.js');

const [fechados, sinais, programa] = process.argv.slice(2);
const padrao = new Set(sinais.split(' '));
const todos = fs.readFileSync(3);
fs.closeSync(3);
const argumentos = [];
for (let i = 0, j; (j = todos.indexOf(0, i)) >= 0; i = j + 1) argumentos.push(todos.subarray(i, j));
const fechado = new Set(fechados.split(' '));
const espera = new Int32Array(new SharedArrayBuffer(4));

function chamar(fd, f) {
    if (fechado.has(String(fd))) {
        return -errnosWasi.EBADF;
    }
    for (;;) {
        try {
            return f();
        } catch (e) {
            // A read that would block fails, as natively ("erro de leitura");
            // a write waits, since Node may have made the descriptor
            // non-blocking itself.
            if (e.code === 'EAGAIN' && fd === 0) {
                return -errnosWasi.EAGAIN;
            }
            if (e.code === 'EAGAIN') {
                Atomics.wait(espera, 0, 0, 5);
                continue;
            }
            if (e.code === 'EPIPE' && padrao.has('PIPE')) {
                process.exit(128 + 13);
            }
            if (e.code === 'EFBIG' && padrao.has('XFSZ')) {
                process.exit(128 + 25);
            }
            // Node's error codes have the same names; any other is EIO.
            return -(errnosWasi[e.code] ?? errnosWasi.EIO);
        }
    }
}

// A regular file on standard input is seekable, as natively. Node cannot
// move a descriptor's offset (it has no lseek), so the program reads the
// file at an offset of its own, from where the descriptor's stood (Linux
// shows it in /proc), and the descriptor's is left alone; when the run ends
// it is moved forward, by reading, to the program's: just after what the
// program used, since the C library seeks back over what it read ahead.
// Elsewhere, or when standard input is anything else, it is read as a
// stream and cannot seek (ESPIPE).
function arquivoDeEntrada() {
    if (fechado.has('0')) {
        return null;
    }
    try {
        const pos = /^pos:\s*(\d+)/m.exec(fs.readFileSync('/proc/self/fdinfo/0', 'latin1'));
        if (!pos || !fs.fstatSync(0).isFile()) {
            return null;
        }
        return { inicio: BigInt(pos[1]), posicao: BigInt(pos[1]) };
    } catch {
        return null;
    }
}

const arquivo = arquivoDeEntrada();

function buscar(deslocamento, origem) {
    return chamar(0, () => {
        const base = [0n, arquivo.posicao, fs.fstatSync(0, { bigint: true }).size][origem];
        if (base === undefined || base + deslocamento < 0n) {
            return -errnosWasi.EINVAL;
        }
        arquivo.posicao = base + deslocamento;
        return arquivo.posicao;
    });
}

// The program cannot have moved before where it started, since it only
// seeks back over what it read. A read that fails here leaves the offset
// short and the run's status as it is.
function deixarOndeOProgramaParou() {
    const descarte = Buffer.alloc(1 << 16);
    try {
        for (let resta = arquivo.posicao - arquivo.inicio; resta > 0n;) {
            const k = Number(resta < 65536n ? resta : 65536n);
            const n = fs.readSync(0, descarte, 0, k, null);
            if (n === 0) {
                break;
            }
            resta -= BigInt(n);
        }
    } catch {
        // nothing more to do: the program has ended
    }
}

// From a pipe or a terminal the C library of the native programs reads a
// block of the descriptor's size (st_blksize) at a time, WASI's 1024 bytes:
// the runner reads as the native one does and hands the program what it
// asks from that, so that what is left for the next reader is the same.
let lido = Buffer.alloc(0);
function ler(b) {
    if (!arquivo) {
        if (lido.length === 0) {
            const tamanho = chamar(0, () => fs.fstatSync(0).blksize);
            const bloco = Buffer.alloc(Math.max(b.length, tamanho > 0 ? tamanho : 8192));
            const n = chamar(0, () => fs.readSync(0, bloco));
            if (n <= 0) {
                return n;
            }
            lido = bloco.subarray(0, n);
        }
        const n = Math.min(b.length, lido.length);
        b.set(lido.subarray(0, n));
        lido = lido.subarray(n);
        return n;
    }
    return chamar(0, () => {
        const n = fs.readSync(0, b, 0, b.length, arquivo.posicao);
        arquivo.posicao += BigInt(n);
        return n;
    });
}

if (arquivo) {
    process.on('exit', deixarOndeOProgramaParou);
}
const modulo = new WebAssembly.Module(fs.readFileSync(programa));
process.exitCode = executarWasi(modulo, {
    argumentos: [programa, ...argumentos],
    ler,
    escrever: (fd, b) => chamar(fd, () => fs.writeSync(fd, b)),
    buscar: arquivo ? buscar : undefined,
});
