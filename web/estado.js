// The page's state, with no DOM: where a panel's probe of the ticked
// options stands, whether a run goes on, and the lines typed ahead (the
// machine below); and the records that hold the rest of what changes, for
// the page as a whole, for each panel and for each run. The page calls one
// function of the machine per event and starts the run that it returns;
// the tests (testes/estado.test.js) drive it alone.
//
// The probe (a run for the prompt, at each change of the options) is
//   SONDANDO   out: its answer is not in yet;
//   PRONTO     answered with a prompt: a line typed now runs;
//   USO        answered with a usage error: no field, no run.
// A run is LIVRE or EXECUTANDO. A line typed during a run waits in the
// queue with the command line of that moment, as a terminal's type-ahead
// does; one typed while the probe is out waits for its answer and takes the
// command line that it confirms (DA_SONDA), or waits on while the options
// give a usage error.
'use strict';

const SONDA = Object.freeze({ SONDANDO: 'sondando', PRONTO: 'pronto', USO: 'erro de uso' });
const EXECUCAO = Object.freeze({ LIVRE: 'livre', EXECUTANDO: 'executando' });
const DA_SONDA = 'a linha de comando que a sonda confirmar';

function novoEstado() {
    return { sonda: SONDA.SONDANDO, execucao: EXECUCAO.LIVRE, fila: [] };
}

// The line to run now, if any, taken from the queue: {linha, comando}, with
// the probe's command line for one that waited for it.
function proxima(e, comandoAtual) {
    const primeira = e.fila[0];
    if (e.execucao === EXECUCAO.EXECUTANDO || !primeira) return null;
    if (primeira.comando === DA_SONDA && e.sonda !== SONDA.PRONTO) return null;
    e.fila.shift();
    e.execucao = EXECUCAO.EXECUTANDO;
    return { linha: primeira.linha, comando: primeira.comando === DA_SONDA ? comandoAtual : primeira.comando };
}

// A line typed (Enter) with the options of `comando` ticked.
function digitada(e, linha, comando) {
    if (e.sonda === SONDA.USO) return null; // no field is offered
    const espera = e.execucao === EXECUCAO.LIVRE && e.sonda === SONDA.SONDANDO;
    e.fila.push({ linha, comando: espera ? DA_SONDA : comando });
    return proxima(e, comando);
}

// A run that the page asks for, not typed (the program's --help): with no
// line, after those that wait.
function pedida(e, comando) {
    e.fila.push({ linha: '', comando });
    return proxima(e, comando);
}

// The options changed: a new probe is out.
function sondando(e) {
    e.sonda = SONDA.SONDANDO;
}

// The probe answered, with a prompt (ok) or a usage error.
function respondida(e, ok, comandoAtual) {
    e.sonda = ok ? SONDA.PRONTO : SONDA.USO;
    return proxima(e, comandoAtual);
}

// The run ended (or was stopped).
function terminada(e, comandoAtual) {
    e.execucao = EXECUCAO.LIVRE;
    return proxima(e, comandoAtual);
}

// The lines that wait, dropped (Esc, or the queue's button).
function esvaziada(e) {
    e.fila.length = 0;
    return null;
}

// Lines that wait while the options give a usage error, shown as such.
const paradas = (e) => e.fila.length > 0 && e.execucao === EXECUCAO.LIVRE && e.sonda === SONDA.USO;

// What changes in the page as a whole: the workers that run (counted in the
// body's data-trabalhadores, so that a test sees Parar end one) and one
// started ahead for the next run, every run of both tabs (what all of them
// keep counts against the history's limit), the runs whose output is being
// indexed between tasks, the console's measures (both tabs have one width:
// a character's width and a row's height in px, the columns), and the open
// tab.
function novaPagina() {
    return {
        vivos: new Set(),
        reserva: null,
        historia: [], // runs, oldest first
        aIndexar: new Set(), // their stores
        indexando: false,
        medida: { letra: 0, pxFila: 0, largura: 0, colunas: 80 },
        ativo: null,
    };
}

// What changes in one panel: the machine above, what each command line's
// probe found (the programs are deterministic), the probe's worker, the
// run in progress and the last run (for Salvar and Copiar), the runs in
// its transcript, and whether the transcript follows the output as a
// terminal does (unless it was scrolled up to read), with the scroll
// position that the page set last and the frame of a redraw asked for.
function novoPainel() {
    return {
        maquina: novoEstado(),
        prompts: new Map(),
        sonda: null,
        atual: null,
        ultima: null,
        execucoes: [],
        seguindo: true,
        posto: -1,
        quadro: 0,
    };
}

// What changes in one run, beside its store `s` (visor.js): its worker, its
// status (as data-status shows it: the program's, or "parado" for Parar),
// the sentence that says how it ended, the timer that puts it in the
// transcript, the frame of a redraw asked for, whether its first lines were
// announced, and the decoder of its standard error; and what was drawn of
// it: the rows drawn (desenho), the row that a scroll position showed last
// (ancora, see filaNoTopo), how far its tables are scrolled sideways, and
// the frame of a redraw that such a scroll asked for. `painel` and `vista`
// are the panel and the elements that show the run.
function novaExecucao(painel, vista, s, linha, args) {
    return {
        painel,
        vista,
        s,
        linha,
        args,
        trabalhador: null,
        status: undefined,
        final: '',
        adiado: 0,
        pintura: 0,
        anunciadas: false,
        ajuda: false, // the program's --help, drawn as a text (desenharAjuda)
        secao: 0, // the section button that takes the Tab stop
        previstos: null, // the bytes it will write, when known (progresso.js)
        inicio: 0, // when it started, and when its bar was last moved
        andamentoEm: 0,
        quarto: 0, // the last quarter of its bar that was announced, and when
        anunciadoEm: -Infinity,
        decodificarErro: new TextDecoder(),
        desenho: null,
        vazia: false, // freed out of view: its rows undrawn until it comes near the view
        ancora: null,
        esquerda: 0,
        redesenho: 0,
    };
}

// The budget of what all runs keep (`s.guardados` each): past it, the runs
// are freed oldest first (liberar leaves a run its pieces, and a run freed
// already as it is) until they fit, or all were.
function caber(historia, limite, liberar) {
    const guardados = () => historia.reduce((soma, ex) => soma + ex.s.guardados, 0);
    for (const ex of historia) {
        if (guardados() <= limite) return;
        liberar(ex);
    }
}

if (typeof module === 'object') {
    module.exports = {
        SONDA,
        EXECUCAO,
        DA_SONDA,
        novoEstado,
        digitada,
        pedida,
        sondando,
        respondida,
        terminada,
        esvaziada,
        paradas,
        novaPagina,
        novoPainel,
        novaExecucao,
        caber,
    };
}
