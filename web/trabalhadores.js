// What the page's runs share: their workers, one per run, handed the
// program compiled once for the page; the history, every run's kept output
// counted against one limit; and the indexer, which indexes a run's output
// in slices between other tasks. The page's state is `pagina` (estado.js).
'use strict';

const programas = JSON.parse(document.getElementById('programas').textContent);
const urlDoTrabalhador = URL.createObjectURL(
    new Blob([document.getElementById('trabalhador').textContent], { type: 'text/javascript' }),
);
const pagina = novaPagina();

// One run's worker (a compiled module goes to a worker as it is): a probe
// (`sonda`), or a run that sends every byte up to `limite` and only pieces
// past it. A worker
// takes some 15 ms to start, so one is started ahead, idle, for the next
// run.
function iniciar(modulo, argumentos, entrada, { sonda = false, limite = LIMITE_SALVAR }, aoReceber) {
    const t = pagina.reserva ?? new Worker(urlDoTrabalhador);
    pagina.reserva = null;
    setTimeout(() => (pagina.reserva ??= new Worker(urlDoTrabalhador)));
    pagina.vivos.add(t);
    document.body.dataset.trabalhadores = pagina.vivos.size;
    t.onmessage = ({ data }) => aoReceber(data);
    t.onerror = (e) => aoReceber({ tipo: 'falha', mensagem: e.message });
    modulo.then(
        (m) => t.postMessage({ modulo: m, argumentos, entrada, sonda, limite }),
        (e) => aoReceber({ tipo: 'falha', mensagem: String(e) }),
    );
    return t;
}

// A run that writes a few KB, made by the page itself, right after the
// task that starts it: its messages as a worker's would come (a worker's
// wait for the next frame after a key, the run itself takes some 0.1 ms).
function rodarAqui(modulo, argumentos, entrada, aoReceber) {
    queueMicrotask(() => rodar({ modulo, argumentos, entrada, sonda: false, limite: LIMITE_SALVAR }, aoReceber));
    return null;
}

// Ends a worker that `iniciar` started, if any.
function encerrar(t) {
    if (!t) return;
    t.terminate();
    pagina.vivos.delete(t);
    document.body.dataset.trabalhadores = pagina.vivos.size;
}

// The history: the bytes that all runs keep, oldest first, across both tabs.
const guardadosAoTodo = () => pagina.historia.reduce((soma, ex) => soma + ex.s.guardados, 0);
function mostrarGuardados() {
    document.body.dataset.guardados = guardadosAoTodo();
}

function liberarExecucao(ex, motivo, ultimas = true) {
    if (liberar(ex.s, motivo, ultimas)) saidaLiberada(ex);
}

function caberNaHistoria() {
    caber(pagina.historia, LIMITE_HISTORIA, (ex) =>
        liberarExecucao(ex, `para que o histórico caiba em ${tamanho(LIMITE_HISTORIA)}`),
    );
    mostrarGuardados();
}

// While a run goes on, its output is indexed in slices of a few ms between
// other tasks, so that a click or a key is never kept waiting behind it.
// (A message to itself, not setTimeout, which waits 4 ms once nested.)
const canal = new MessageChannel();
canal.port1.onmessage = () => {
    const ate = performance.now() + 8;
    for (const s of pagina.aIndexar) {
        while (performance.now() < ate && indexar(s, 1 << 18));
        if (s.visto >= s.guardados) pagina.aIndexar.delete(s);
    }
    pagina.indexando = pagina.aIndexar.size > 0;
    if (pagina.indexando) canal.port2.postMessage(0);
};
function indexarDepois(s) {
    pagina.aIndexar.add(s);
    if (!pagina.indexando) canal.port2.postMessage(0);
    pagina.indexando = true;
}
