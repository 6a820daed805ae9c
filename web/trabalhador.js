// One run of a program, in its own Web Worker: the page posts the program
// (compiled once for the page), its command line and its whole standard
// input, and gets back its output in messages. Output is gathered into
// messages of up to 1 MB, sent at least every 50 ms while it flows; past `limite` bytes only the count
// is sent, so that a run of gigabytes does not flood the page. A probe (a
// run for its prompt) stops at its first read.
'use strict';

const JUNTAR = 1 << 20;
const INTERVALO_MS = 50;

class Sondado {}

onmessage = ({ data: { modulo, argumentos, entrada, sonda, limite } }) => {
    const texto = new TextEncoder().encode(entrada);
    let lidos = 0;
    let leu = false;
    let escritos = 0;
    let guardados = 0;
    let partes = [];
    let juntos = 0;
    let ultimo = performance.now();

    function enviar() {
        const bloco = new Uint8Array(juntos);
        let p = 0;
        for (const parte of partes) {
            bloco.set(parte, p);
            p += parte.length;
        }
        postMessage({ tipo: 'saida', bloco, escritos }, [bloco.buffer]);
        partes = [];
        juntos = 0;
        ultimo = performance.now();
    }

    function escrever(fd, b) {
        if (fd === 2) {
            postMessage({ tipo: 'erro', bloco: b.slice() });
            return b.length;
        }
        escritos += b.length;
        const agora = Math.min(b.length, limite - guardados);
        if (agora > 0) {
            partes.push(b.slice(0, agora));
            juntos += agora;
            guardados += agora;
        }
        if (juntos >= JUNTAR || performance.now() - ultimo >= INTERVALO_MS) {
            enviar();
        }
        return b.length;
    }

    function ler(b) {
        if (!leu) {
            leu = true;
            enviar();
            postMessage({ tipo: 'leitura' });
            if (sonda) {
                throw new Sondado();
            }
        }
        const n = Math.min(b.length, texto.length - lidos);
        b.set(texto.subarray(lidos, lidos + n));
        lidos += n;
        return n;
    }

    try {
        const status = executarWasi(modulo, { argumentos, ler, escrever });
        enviar();
        postMessage({ tipo: 'fim', status });
    } catch (e) {
        if (!(e instanceof Sondado)) {
            enviar();
            postMessage({ tipo: 'falha', mensagem: String(e) });
        }
    }
};
