// The few WASI (preview 1) calls that the two programs make, over two
// callbacks and an optional third: the same layer runs them in the web
// page's workers and, for the tests, under Node (executar_wasm). Any other
// call answers ENOSYS.
//   ler(bytes): reads standard input into the Uint8Array, as one read(2)
//     would: returns the count read (what is at hand, maybe less than asked),
//     0 at the end, or a negated WASI errno.
//   escrever(fd, bytes): writes a view of the program's memory (copy it to
//     keep it) to descriptor 1 or 2; returns the count written or a negated
//     WASI errno.
//   buscar(deslocamento, origem): moves the offset of standard input, as
//     lseek(2) with origem 0 (SEEK_SET), 1 (SEEK_CUR) or 2 (SEEK_END) would,
//     deslocamento a BigInt; returns the new offset as a BigInt, or a negated
//     WASI errno. Without it standard input is not seekable (ESPIPE), as a
//     pipe is. The C library seeks back over what it read ahead and did not
//     use when the program ends, so that a regular file is left just after
//     what the program used, as a native run leaves it.
'use strict';

// WASI's errno numbers, under their POSIX names: the ones this layer and its
// callers answer with.
const errnosWasi = Object.freeze({
    EAGAIN: 6,
    EBADF: 8,
    EFBIG: 22,
    EINVAL: 28,
    EIO: 29,
    EISDIR: 31,
    ENOSPC: 51,
    ENOSYS: 52,
    EPIPE: 64,
    ESPIPE: 70,
});

class FimDoPrograma {
    constructor(status) {
        this.status = status;
    }
}

// Runs a compiled WebAssembly.Module to its end; returns its exit status.
// `comMemoria`, if given, is called with the program's WebAssembly.Memory
// before it starts (the views that escrever gets are of its buffer).
function executarWasi(modulo, { argumentos, ler, escrever, buscar, comMemoria }) {
    let memoria = null;
    const dados = () => new DataView(memoria.buffer);
    const bytes = (p, n) => new Uint8Array(memoria.buffer, p, n);
    // An argument is text, or bytes as they stood on a native command line.
    // Copied, not spread: an argument may hold more bytes than a call may
    // take arguments (Linux allows 128 KiB).
    const args = argumentos.map((a) => {
        if (typeof a === 'string') {
            return new TextEncoder().encode(a + '\0');
        }
        const b = new Uint8Array(a.length + 1);
        b.set(a);
        return b;
    });

    // Each buffer of an iovec array in turn, while the callback keeps up:
    // a write goes on until every byte is written, as a blocking write(2)
    // does; a read stops after the first call that gives bytes, as read(2)
    // does, so that a line typed at a terminal or written into a pipe that
    // stays open is answered at once.
    function porPartes(iovs, n, mover, umaVez) {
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
                if (umaVez) {
                    return total + feito;
                }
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
            dados().setUint32(
                ptam,
                args.reduce((s, a) => s + a.length, 0),
                true,
            );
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
        // The realtime clock (0) and the others, monotonic, in nanoseconds:
        // what a seed drawn from the clocks needs (divisibilidade --lacunas).
        clock_time_get(id, precisao, p) {
            const agora = id === 0 ? BigInt(Date.now()) * 1000000n : BigInt(Math.round(performance.now() * 1e6));
            dados().setBigUint64(p, agora, true);
            return 0;
        },
        // Descriptors 0 to 2 are streams of unknown type (not a terminal, so
        // the C library buffers fully), with every right.
        fd_fdstat_get(fd, p) {
            if (fd > 2) {
                return errnosWasi.EBADF;
            }
            bytes(p, 24).fill(0);
            dados().setBigUint64(p + 8, 0xffffffffffffffffn, true);
            dados().setBigUint64(p + 16, 0xffffffffffffffffn, true);
            return 0;
        },
        fd_prestat_get: () => errnosWasi.EBADF,
        fd_prestat_dir_name: () => errnosWasi.EBADF,
        fd_read(fd, iovs, n, pn) {
            return fd === 0 ? contar(pn, porPartes(iovs, n, ler, true)) : errnosWasi.EBADF;
        },
        fd_write(fd, iovs, n, pn) {
            if (fd !== 1 && fd !== 2) {
                return errnosWasi.EBADF;
            }
            return contar(
                pn,
                porPartes(iovs, n, (b) => escrever(fd, b), false),
            );
        },
        fd_seek(fd, deslocamento, origem, pnovo) {
            if (fd > 2) {
                return errnosWasi.EBADF;
            }
            if (fd !== 0 || !buscar) {
                return errnosWasi.ESPIPE;
            }
            const r = buscar(deslocamento, origem);
            if (typeof r !== 'bigint') {
                return -r;
            }
            dados().setBigUint64(pnovo, r, true);
            return 0;
        },
        fd_close: (fd) => (fd <= 2 ? 0 : errnosWasi.EBADF),
        proc_exit(status) {
            throw new FimDoPrograma(status);
        },
    };
    const importacoes = {};
    for (const i of WebAssembly.Module.imports(modulo)) {
        if (i.kind === 'function') {
            importacoes[i.module] ??= {};
            importacoes[i.module][i.name] = chamadas[i.name] ?? (() => errnosWasi.ENOSYS);
        }
    }
    const instancia = new WebAssembly.Instance(modulo, importacoes);
    memoria = instancia.exports.memory;
    comMemoria?.(memoria);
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
    module.exports = { executarWasi, errnosWasi };
}
