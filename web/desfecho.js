// How a run went, told: its status line, a sentence on how it ended, how
// much it wrote and how much the page keeps; and what a screen reader is
// told of it, as the transcript is not live: its command, its first lines,
// its standard error and its status.
'use strict';

const ANUNCIO = 600; // characters of a run's first lines that are announced

// The bytes of the document: what the run wrote after its prompt, the
// bytes that Salvar saves.
const bytesDoDocumento = (s) => s.escritos - Math.max(0, s.corte);

function estadoDaSaida(s) {
    if (bytesDoDocumento(s) === 0) return 'Nenhuma saída.';
    if (!s.liberada) return `Saída: ${tamanho(bytesDoDocumento(s))}, toda guardada.`;
    return `Saída: ${tamanho(s.escritos)} escritos; guardados só ${trechos(s)} (${tamanho(s.guardados)}), o resto foi liberado ${s.liberada}.`;
}

// What a freed run kept: its start, each section's, its end once it came.
function trechos(s) {
    const partes = ['o começo'];
    if (s.secoes.length > 1) partes.push('o de cada seção');
    if (s.fimGuardado) partes.push('o fim');
    return partes.join(', ').replace(/, ([^,]*)$/, ' e $1');
}

// The status line of a run that ended, or of one that goes on.
function mostrarDesfecho(ex) {
    ex.vista.estado.textContent = `${ex.final} ${estadoDaSaida(ex.s)}`;
}
function mostrarAndamento(ex) {
    ex.vista.estado.textContent = `Executando… ${tamanho(ex.s.escritos)} escritos`;
    ex.vista.corrente.hidden = !ex.s.liberada;
    if (ex.previstos) moverAndamento(ex);
}

// A run whose size is known shows a bar, with the share written and the
// time left at its pace so far, moved at most every 250 ms; a screen
// reader hears it at each quarter, at most every 10 s.
function criarAndamento() {
    const barra = elemento('div', 'andamento');
    barra.setAttribute('role', 'progressbar');
    barra.setAttribute('aria-label', 'Andamento da execução');
    barra.setAttribute('aria-valuemin', '0');
    barra.setAttribute('aria-valuemax', '100');
    barra.append(elemento('span', 'trilho'), elemento('span', 'texto-andamento'));
    barra.firstChild.append(elemento('span', 'feito'));
    barra.hidden = true;
    return barra;
}
function moverAndamento(ex) {
    const agora = performance.now();
    if (agora - ex.andamentoEm < 250) return;
    ex.andamentoEm = agora;
    const barra = ex.vista.andamento;
    const fracao = Math.min(1, ex.s.escritos / ex.previstos);
    const por = Math.floor(100 * fracao);
    const passado = (agora - ex.inicio) / 1000;
    const falta = fracao > 0 && passado > 0.5 ? `, faltam ${duracao((passado * (1 - fracao)) / fracao)}` : '';
    const texto = `${por} %${falta}`;
    barra.hidden = false;
    barra.setAttribute('aria-valuenow', String(por));
    barra.setAttribute('aria-valuetext', texto);
    barra.querySelector('.feito').style.width = `${100 * fracao}%`;
    barra.querySelector('.texto-andamento').textContent = texto;
    const quarto = Math.floor(4 * fracao);
    if (quarto > ex.quarto && agora - ex.anunciadoEm >= 10000) {
        ex.quarto = quarto;
        ex.anunciadoEm = agora;
        anunciar(ex.painel, `Executando: ${texto}.`);
    }
}
function duracao(s) {
    if (s < 1) return 'menos de 1 s';
    if (s < 60) return `${Math.round(s)} s`;
    if (s < 3600) return `${Math.floor(s / 60)} min ${Math.round(s % 60)} s`;
    return `${Math.floor(s / 3600)} h ${Math.round((s % 3600) / 60)} min`;
}

// Its status as data-status shows it, for the tests.
function marcarStatus(ex, status) {
    ex.status = status;
    ex.vista.artigo.dataset.status = status;
}

function anunciar(p, texto) {
    p.el.anuncio.append(elemento('p', '', texto));
}

// The run's first lines, once: some ANUNCIO characters, to a line's end.
function anunciarInicio(ex) {
    if (ex.anunciadas) return;
    ex.anunciadas = true;
    const { s } = ex;
    const inicio = ler(s, s.corte < 0 ? 0 : s.corte, Math.min(s.guardados, (s.corte < 0 ? 0 : s.corte) + ANUNCIO));
    if (inicio) {
        anunciar(ex.painel, inicio.length < ANUNCIO ? inicio : `${inicio.slice(0, inicio.lastIndexOf('\n') + 1)}…`);
    }
}

// At the end: its standard error and how it ended.
function anunciarFim(ex) {
    const { erro } = ex.vista;
    anunciarInicio(ex);
    if (erro.textContent) anunciar(ex.painel, erro.textContent.slice(0, ANUNCIO));
    anunciar(
        ex.painel,
        ex.s.liberada ? `${ex.final} A saída foi cortada: só ${trechos(ex.s)} foram guardados.` : ex.final,
    );
}
