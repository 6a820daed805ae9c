// The few WASI (preview 1) calls that the two programs make, over two
// callbacks: the same layer runs them in the web page's workers and, for the
// tests, under Node (executar_wasm). Any other call answers ENOSYS.
//   ler(bytes): fills the Uint8Array from standard input; returns the count
//     read, 0 at the end, or a negated WASI errno.
//   escrever(fd, bytes): writes a view of the program's memory (copy it to
//     keep it) to descriptor 1 or 2; returns the count written or a negated
//     WASI errno.
'use strict';

const WASI_EBADF = 8;
const WASI_ENOSYS = 52;
const WASI_ESPIPE = 70;

class FimDoPrograma {
    constructor(status) {
        this.status = status;
    }
}

// Runs a compiled WebAssembly.Module to its end; returns its exit status.
function executarWasi(modulo, { argumentos, ler, escrever }) {
    let memoria = null;
    const dados = () => new DataView(memoria.buffer);
    const bytes = (p, n) => new Uint8Array(memoria.buffer, p, n);
    // An argument is text, or bytes as they stood on a native command line.
    const args = argumentos.map((a) =>
        typeof a === 'string' ? new TextEncoder().encode(a + '\0') : Uint8Array.of(...a, 0),
    );

    // Each buffer of an iovec array in turn, while the callback keeps up.
    function porPartes(iovs, n, mover) {
        let total = 0;
        for (let k = 0; k < n; k++) {
            const p = dados().getUint32(iovs + 8 * k, true);
            const tamanho = dados().getUint32(iovs + 8 * k + 4, true);
            let feito = 0;
            while (feito < tamanho) {
                const r = mover(bytes(p + feito, tamanho - feito));
                if (r < 0) {
                    return total + feito > 0 ? total + feito : r;
                }
                if (r === 0) {
                    return total + feito;
                }
                feito += r;
            }
            total += feito;
        }
        return total;
    }

    function contar(ptr, r) {
        if (r < 0) {
            return -r;
        }
        dados().setUint32(ptr, r, true);
        return 0;
    }

    const chamadas = {
        args_sizes_get(pn, ptam) {
            dados().setUint32(pn, args.length, true);
            dados().setUint32(ptam, args.reduce((s, a) => s + a.length, 0), true);
            return 0;
        },
        args_get(ponteiros, texto) {
            for (const [k, a] of args.entries()) {
                dados().setUint32(ponteiros + 4 * k, texto, true);
                bytes(texto, a.length).set(a);
                texto += a.length;
            }
            return 0;
        },
        environ_sizes_get(pn, ptam) {
            dados().setUint32(pn, 0, true);
            dados().setUint32(ptam, 0, true);
            return 0;
        },
        environ_get: () => 0,
        // Descriptors 0 to 2 are streams of unknown type (not a terminal, so
        // the C library buffers fully), with every right.
        fd_fdstat_get(fd, p) {
            if (fd > 2) {
                return WASI_EBADF;
            }
            bytes(p, 24).fill(0);
            dados().setBigUint64(p + 8, 0xffffffffffffffffn, true);
            dados().setBigUint64(p + 16, 0xffffffffffffffffn, true);
            return 0;
        },
        fd_prestat_get: () => WASI_EBADF,
        fd_prestat_dir_name: () => WASI_EBADF,
        fd_read(fd, iovs, n, pn) {
            return fd === 0 ? contar(pn, porPartes(iovs, n, ler)) : WASI_EBADF;
        },
        fd_write(fd, iovs, n, pn) {
            if (fd !== 1 && fd !== 2) {
                return WASI_EBADF;
            }
            return contar(pn, porPartes(iovs, n, (b) => escrever(fd, b)));
        },
        fd_seek: (fd) => (fd <= 2 ? WASI_ESPIPE : WASI_EBADF),
        fd_close: (fd) => (fd <= 2 ? 0 : WASI_EBADF),
        proc_exit(status) {
            throw new FimDoPrograma(status);
        },
    };
    const importacoes = {};
    for (const i of WebAssembly.Module.imports(modulo)) {
        if (i.kind === 'function') {
            importacoes[i.module] ??= {};
            importacoes[i.module][i.name] = chamadas[i.name] ?? (() => WASI_ENOSYS);
        }
    }
    const instancia = new WebAssembly.Instance(modulo, importacoes);
    memoria = instancia.exports.memory;
    try {
        instancia.exports._start();
    } catch (e) {
        if (e instanceof FimDoPrograma) {
            return e.status;
        }
        throw e;
    }
    return 0;
}

if (typeof module === 'object') {
    module.exports = { executarWasi };
}
