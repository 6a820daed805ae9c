// One run of a program, in its own Web Worker: the page posts the program
// (compiled once for the page), its command line and its whole standard
// input, and gets back its output in messages. Output is gathered into
// messages of up to 256 KiB (the programs' own block, so that a write is
// copied once), sent at least every 50 ms while it flows, each a
// piece { posicao, bloco } with the count written so far; past `limite`
// bytes only the pieces that resumo.js keeps are sent, so that a run of
// gigabytes does not flood the page. A probe (a run for its prompt) stops
// at its first read.
'use strict';

const JUNTAR = 1 << 18;
const INTERVALO_MS = 50;

class Sondado {}

// The run, its messages given to `postMessage`: in a
// worker, or in the page itself for a run that takes well under a frame
// (a worker's messages wait for the frame after a key).
function rodar({ modulo, argumentos, entrada, sonda, limite }, postMessage) {
    const texto = new TextEncoder().encode(entrada);
    let lidos = 0;
    let leu = false;
    const resumo = novoResumo(limite);
    let ultimo = performance.now();

    function enviar(pecas = tomar(resumo)) {
        const escritos = resumo.escritos;
        if (!pecas.length) postMessage({ tipo: 'saida', bloco: new Uint8Array(0), posicao: escritos, escritos });
        for (const { posicao, bloco } of pecas) {
            postMessage({ tipo: 'saida', bloco, posicao, escritos }, [bloco.buffer]);
        }
        ultimo = performance.now();
    }

    function escrever(fd, b) {
        if (fd === 2) {
            postMessage({ tipo: 'erro', bloco: b.slice() });
            return b.length;
        }
        registrar(resumo, b);
        if (cheio(resumo, JUNTAR) || performance.now() - ultimo >= INTERVALO_MS) {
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

    const comMemoria = (memoria) => {
        resumo.buscar = buscaNaMemoria(memoria);
    };
    try {
        const status = executarWasi(modulo, { argumentos, ler, escrever, comMemoria });
        enviar(terminar(resumo));
        postMessage({ tipo: 'fim', status });
    } catch (e) {
        if (!(e instanceof Sondado)) {
            enviar(terminar(resumo));
            postMessage({ tipo: 'falha', mensagem: String(e) });
        }
    }
}

if (typeof importScripts === 'function') onmessage = ({ data }) => rodar(data, postMessage);
if (typeof module === 'object') module.exports = { rodar };
