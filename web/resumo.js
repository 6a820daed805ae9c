// What a run's worker sends of its output: every byte up to `limite`; past
// it, only what a reader looks for in an output too long to keep: each
// section's header with the screen after it, and the run's last screens.
// The pieces go out as { posicao, bloco }, where posicao is the offset of the
// piece's first byte in the output, so that the page marks each gap.
//
// Map:
//   novoResumo, registrar, cheio, tomar,    the stream, in pieces
//   terminar
//   the pieces past the limit               a header's line and its screen
//   buscaNaMemoria                          capitals found at memory speed
//
// A header has a capital letter, and the lines of a table's body (numbers
// and a format's markup) have none: past the limit only the lines with a
// capital are read, and each is judged by the page's rule. Both are
// contrato.js's (secaoDoTexto, maiusculaEm), which goes before this file,
// with visor.js, in the worker and the tests.
'use strict';

function novoResumo(limite, buscar = maiusculaEm) {
    return {
        limite,
        buscar, // (bytes, i): the first capital at or after i, else bytes.length
        escritos: 0, // the output's bytes so far
        alem: 0, // the end of the last header's piece past the limit, closed
        enviadoAlem: 0, // and of the last of those taken
        prontos: [], // pieces to send: { posicao, partes, bytes }
        aberto: null, // the piece being filled, as a piece with fim (its size at most) and julgar
        secoes: 0, // headers kept past the limit
        pular: false, // true up to the end of a line judged no header
        linha: new Uint8Array(LINHA_DO_CABECALHO), // the bytes since the last line break
        naLinha: 0, // their count, -1 once more than a header's
        cauda: new Uint8Array(ULTIMAS_TELAS),
        naCauda: 0,
    };
}

// Takes a write: a view of the program's memory, copied where kept.
function registrar(r, b) {
    let i = 0;
    if (r.escritos < r.limite) {
        i = Math.min(b.length, r.limite - r.escritos);
        r.aberto ??= { posicao: r.escritos, partes: [], bytes: 0, fim: Infinity, julgar: false };
        juntar(r.aberto, b.subarray(0, i));
        if (r.escritos + i === r.limite) fechar(r);
    }
    if (i < b.length) resumir(r, b, i);
    // What the last screens and a header's look-back need: the writes
    // from a screen's length before the limit on.
    if (r.escritos + b.length > r.limite - r.cauda.length) lembrar(r, b);
    else r.naLinha = -1;
    r.escritos += b.length;
}

// Whether pieces are ready, or `juntar` bytes of the start are waiting.
function cheio(r, juntar) {
    return r.prontos.length > 0 || (r.aberto !== null && r.aberto.fim === Infinity && r.aberto.bytes >= juntar);
}

// The pieces ready to send, and what the piece of every byte holds so far:
// the page shows a run's start as it comes. A header's piece waits for its
// whole screen.
function tomar(r) {
    if (r.aberto && r.aberto.fim === Infinity) fechar(r);
    const lista = r.prontos.map(({ posicao, partes, bytes, fim }) => {
        // A piece of one part is sent as it was copied: a second copy of
        // each write would cost a third of the time of a run's first MBs.
        let bloco = partes[0];
        if (partes.length > 1 || bloco.byteLength < bloco.buffer.byteLength) {
            bloco = new Uint8Array(bytes);
            let p = 0;
            for (const parte of partes) {
                bloco.set(parte, p);
                p += parte.length;
            }
        }
        if (fim !== Infinity) r.enviadoAlem = posicao + bytes;
        return { posicao, bloco };
    });
    r.prontos = [];
    return lista;
}

// At the run's end: the piece being filled, then the last screens, from
// the start of a line; headers' pieces that they hold go in them. The
// last screens may repeat bytes of the start (sent whole, up to the limit):
// the page keeps a byte once, and may have let the start go.
function terminar(r) {
    if (r.aberto) fechar(r, false);
    if (r.escritos <= r.limite) return tomar(r);
    let cauda = r.cauda.subarray(0, r.naCauda);
    const q = cauda.indexOf(10);
    if (q >= 0 && q + 1 < cauda.length && r.escritos > cauda.length) cauda = cauda.subarray(q + 1);
    let de = r.escritos - cauda.length;
    const ultimo = () => r.prontos[r.prontos.length - 1];
    while (r.prontos.length && ultimo().fim !== Infinity && ultimo().posicao >= de) r.prontos.pop();
    const antes = r.prontos.filter((a) => a.fim !== Infinity).pop();
    const lista = tomar(r);
    const depois = Math.max(r.enviadoAlem, antes ? antes.posicao + antes.bytes : 0);
    if (depois > de) {
        cauda = cauda.subarray(Math.min(cauda.length, depois - de));
        de = depois;
    }
    if (cauda.length) lista.push({ posicao: de, bloco: cauda.slice() });
    return lista;
}

function juntar(a, parte) {
    if (!parte.length) return;
    a.partes.push(parte.slice());
    a.bytes += parte.length;
}

// Moves the open piece to the ready ones; a header's screen ends at its
// last whole line, unless the run ended there or the line is longer than
// half a screen (a wide grid's row).
function fechar(r, aparar = true) {
    const a = r.aberto;
    r.aberto = null;
    if (a.julgar || !a.bytes) return;
    if (aparar && a.fim !== Infinity) {
        let fim = a.bytes;
        for (let k = a.partes.length - 1; k >= 0; k--) {
            fim -= a.partes[k].length;
            const q = a.partes[k].lastIndexOf(10);
            if (q < 0) continue;
            if (fim + q + 1 >= a.fim / 2) {
                a.partes.length = k + 1;
                a.partes[k] = a.partes[k].subarray(0, q + 1);
                a.bytes = fim + q + 1;
            }
            break;
        }
    }
    if (a.fim !== Infinity) r.alem = a.posicao + a.bytes;
    r.prontos.push(a);
}

// Past the limit, from b[i]: a header's piece is filled, a line judged no
// header skipped, and the next capital's line opens a piece.
function resumir(r, b, i) {
    const base = r.escritos;
    while (i < b.length) {
        const a = r.aberto;
        if (a) {
            // A line being judged takes a header's length at most, so that
            // what follows a line that is none is read again.
            const ate = a.julgar ? Math.max(0, LINHA_DO_CABECALHO - a.bytes) : a.fim - a.bytes;
            const n = Math.min(b.length - i, ate);
            juntar(a, b.subarray(i, i + n));
            i += n;
            if (a.julgar) {
                const fimDaLinha = julgar(a);
                if (fimDaLinha === undefined) continue;
                if (fimDaLinha >= 0) {
                    // No header: what follows its line is read again.
                    r.aberto = null;
                    i = Math.max(0, a.posicao + fimDaLinha + 1 - base);
                    continue;
                }
                if (fimDaLinha === -2) {
                    r.aberto = null;
                    r.pular = true;
                    continue;
                }
                r.secoes++;
            }
            if (a.bytes >= a.fim) {
                // From where the screen was cut, which may hold a header.
                fechar(r);
                i = Math.min(i, Math.max(0, r.alem - base));
            }
            continue;
        }
        if (r.pular) {
            const q = b.indexOf(10, i);
            if (q < 0) return;
            r.pular = false;
            i = q + 1;
            continue;
        }
        if (r.secoes >= SECOES) return;
        const q = r.buscar(b, i);
        if (q >= b.length) return;
        // The capital's line: from its line break in b, else from the
        // bytes kept of the last line of the writes before, where they hold
        // its start; never inside the last header's piece. Its start may
        // have been sent whole, before the limit: the page keeps a byte once.
        const quebra = q > 0 ? b.lastIndexOf(10, q - 1) : -1;
        let de = quebra >= 0 ? base + quebra + 1 : base - Math.max(0, r.naLinha);
        de = Math.max(de, r.alem);
        const novo = { posicao: de, partes: [], bytes: 0, fim: TELA, julgar: true };
        if (de < base) juntar(novo, r.linha.subarray(r.naLinha - (base - de), r.naLinha));
        r.aberto = novo;
        i = Math.max(0, de - base);
    }
}

// A header's piece, once its first line is whole or a header's length: -1
// for a header, the line's end for no header, -2 for a line longer than a
// header with no line break yet; undefined while it cannot tell.
function julgar(a) {
    let texto = '';
    for (const parte of a.partes) {
        texto += String.fromCharCode(...parte.subarray(0, LINHA_DO_CABECALHO - texto.length));
        if (texto.length >= LINHA_DO_CABECALHO) break;
    }
    const q = texto.indexOf('\n');
    if (q < 0 && texto.length < LINHA_DO_CABECALHO) return undefined;
    const linha = q < 0 ? texto : texto.slice(0, q);
    a.julgar = false;
    if (secaoDoTexto(linha) !== null) return -1;
    return q < 0 ? -2 : q;
}

// The last line's bytes (for a header that starts in one write and ends in
// the next) and the last screens.
function lembrar(r, b) {
    const q = b.lastIndexOf(10);
    if (q >= 0) r.naLinha = 0;
    const resto = b.subarray(q + 1);
    if (r.naLinha >= 0 && r.naLinha + resto.length <= LINHA_DO_CABECALHO) {
        r.linha.set(resto, r.naLinha);
        r.naLinha += resto.length;
    } else {
        r.naLinha = -1;
    }
    const c = r.cauda;
    if (b.length >= c.length) {
        c.set(b.subarray(b.length - c.length));
        r.naCauda = c.length;
        return;
    }
    const sobra = r.naCauda + b.length - c.length;
    if (sobra > 0) {
        c.copyWithin(0, sobra, r.naCauda);
        r.naCauda -= sobra;
    }
    c.set(b, r.naCauda);
    r.naCauda += b.length;
}

// The search for a capital (what maiusculaEm finds) in the program's own
// memory, 128 bytes a step, by a WebAssembly function that imports that
// memory (a loop over the bytes in JavaScript reads about 1.4 GB/s, this one
// about 90). As text:
//   (func (param $p i32) (param $fim i32) (result i32)
//     (local $a v128) (local $z v128)
//     (local.set $a (v128.const i8x16 65 ...)) (local.set $z (v128.const i8x16 26 ...))
//     (block (loop
//       (br_if 1 (i32.gt_u (i32.add (local.get $p) (i32.const 128)) (local.get $fim)))
//       (br_if 1 (v128.any_true (i8x16.lt_u (i8x16.min_u ... (i8x16.min_u
//         (i8x16.sub (v128.load offset=0 (local.get $p)) (local.get $a))
//         (i8x16.sub (v128.load offset=16 (local.get $p)) (local.get $a)))
//         ... offset=112) (local.get $z))))
//       (local.set $p (i32.add (local.get $p) (i32.const 128)))
//       (br 0)))
//     the same loop 16 bytes a step, then one byte a step:
//     (block (loop
//       (br_if 1 (i32.ge_u (local.get $p) (local.get $fim)))
//       (br_if 1 (i32.lt_u (i32.sub (i32.load8_u (local.get $p)) (i32.const 65)) (i32.const 26)))
//       (local.set $p (i32.add (local.get $p) (i32.const 1)))
//       (br 0)))
//     (local.get $p))
// exported as "f", the memory imported as "m" "m". Where WebAssembly has no
// SIMD, or the bytes are not in that memory, the loop in JavaScript.
const leb = (n) => {
    const r = [];
    do {
        r.push((n & 127) | (n > 127 ? 128 : 0));
        n >>>= 7;
    } while (n);
    return r;
};
const secaoWasm = (id, corpo) => [id, ...leb(corpo.length), ...corpo];
const vezes = (n, f) => Array.from({ length: n }, (_, k) => f(k)).flat();
// In the loops: $p is local 0, $fim 1, the vectors of 65s and 26s 2 and 3;
// a byte of the 16 at $p + o less 65, which is under 26 for a capital. Of
// 128 bytes, the lanes' least of eight such (one compare, not eight: the
// search reads 4 GB in some runs).
const menos65 = (o) => [0x20, 0, 0xfd, 0x00, 0, o, 0x20, 2, 0xfd, 0x71];
const maiusculasEm = (o) => [...menos65(o), 0x20, 3, 0xfd, 0x26];
const CORPO = [
    ...[1, 2, 0x7b], // two v128 locals
    ...[0xfd, 0x0c, ...Array(16).fill(65), 0x21, 2],
    ...[0xfd, 0x0c, ...Array(16).fill(26), 0x21, 3],
    // 128 bytes a step, then 16, then 1.
    ...[0x02, 0x40, 0x03, 0x40],
    ...[0x20, 0, 0x41, 0x80, 0x01, 0x6a, 0x20, 1, 0x4b, 0x0d, 1],
    ...menos65(0),
    ...vezes(7, (k) => [...menos65(16 * (k + 1)), 0xfd, 0x77]),
    ...[0x20, 3, 0xfd, 0x26, 0xfd, 0x53, 0x0d, 1],
    ...[0x20, 0, 0x41, 0x80, 0x01, 0x6a, 0x21, 0, 0x0c, 0, 0x0b, 0x0b],
    ...[0x02, 0x40, 0x03, 0x40],
    ...[0x20, 0, 0x41, 16, 0x6a, 0x20, 1, 0x4b, 0x0d, 1],
    ...maiusculasEm(0),
    ...[0xfd, 0x53, 0x0d, 1],
    ...[0x20, 0, 0x41, 16, 0x6a, 0x21, 0, 0x0c, 0, 0x0b, 0x0b],
    ...[0x02, 0x40, 0x03, 0x40],
    ...[0x20, 0, 0x20, 1, 0x4f, 0x0d, 1],
    ...[0x20, 0, 0x2d, 0, 0, 0x41, 0xc1, 0x00, 0x6b, 0x41, 26, 0x49, 0x0d, 1],
    ...[0x20, 0, 0x41, 1, 0x6a, 0x21, 0, 0x0c, 0, 0x0b, 0x0b],
    ...[0x20, 0, 0x0b],
];
const BUSCA = Uint8Array.from([
    ...[0, 0x61, 0x73, 0x6d, 1, 0, 0, 0],
    ...secaoWasm(1, [1, 0x60, 2, 0x7f, 0x7f, 1, 0x7f]),
    ...secaoWasm(2, [1, 1, 0x6d, 1, 0x6d, 2, 0, 0]),
    ...secaoWasm(3, [1, 0]),
    ...secaoWasm(7, [1, 1, 0x66, 0, 0]),
    ...secaoWasm(10, [1, ...leb(CORPO.length), ...CORPO]),
]);

function buscaNaMemoria(memoria) {
    if (!WebAssembly.validate(BUSCA)) return maiusculaEm;
    const f = new WebAssembly.Instance(new WebAssembly.Module(BUSCA), { m: { m: memoria } }).exports.f;
    return (b, i) =>
        b.buffer === memoria.buffer
            ? (f(b.byteOffset + i, b.byteOffset + b.length) >>> 0) - b.byteOffset
            : maiusculaEm(b, i);
}

if (typeof module === 'object') {
    module.exports = { novoResumo, registrar, cheio, tomar, terminar, maiusculaEm, buscaNaMemoria };
}
