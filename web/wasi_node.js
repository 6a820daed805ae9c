// Runs a program built for WASI under Node, on this process's standard
// streams: node wasi_node.js CLOSED SIGPIPE PROGRAM [ARGUMENT...], each ARGUMENT
// in hexadecimal, byte for byte as it stood on the command line. CLOSED
// lists the standard descriptors that were closed before Node started (Node
// puts /dev/null in their place); SIGPIPE is "padrao" when a write to a pipe
// with no reader should end the run by that signal (Node itself ignores it),
// which it reports with status 141 for executar_wasm to raise.
'use strict';
const fs = require('node:fs');
const { executarWasi } = require('./wasi.js');

const [fechados, sigpipe, programa, ...argumentos] = process.argv.slice(2);
const fechado = new Set(fechados.split(' '));
// Node's error codes as WASI numbers; any other failure is EIO.
const errnos = { EBADF: 8, EISDIR: 31, ENOSPC: 51, EPIPE: 64, EINVAL: 28, EFBIG: 22 };
const espera = new Int32Array(new SharedArrayBuffer(4));

function chamar(fd, f) {
    if (fechado.has(String(fd))) {
        return -errnos.EBADF;
    }
    for (;;) {
        try {
            return f();
        } catch (e) {
            if (e.code === 'EAGAIN') {
                Atomics.wait(espera, 0, 0, 5);
                continue;
            }
            if (e.code === 'EPIPE' && sigpipe === 'padrao') {
                process.exit(141);
            }
            return -(errnos[e.code] ?? 29);
        }
    }
}

const modulo = new WebAssembly.Module(fs.readFileSync(programa));
process.exitCode = executarWasi(modulo, {
    argumentos: [programa, ...argumentos.map((h) => Buffer.from(h, 'hex'))],
    ler: (b) => chamar(0, () => fs.readSync(0, b)),
    escrever: (fd, b) => chamar(fd, () => fs.writeSync(fd, b)),
});
