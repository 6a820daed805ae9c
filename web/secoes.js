// A run's section bar: a button for each section header that its store
// found (contrato.js says which lines are headers), and "Fim da saída",
// kept above the run's output as it scrolls. Shown only when the run is
// taller than the view.
'use strict';

function mostrarSecoes(ex) {
    if (ex.ajuda) return; // a text, read from its first line
    const { s } = ex;
    const { secoes, artigo } = ex.vista;
    const { log } = ex.painel.el;
    const escondida = s.secoes.length === 0 || filasAoTodo(s) * pagina.medida.pxFila < log.clientHeight;
    // A wide grid's label row stays under the bar: its height, read only
    // when it changes (a read forces a layout).
    const altura = () => {
        const px = `${secoes.hidden ? 0 : secoes.offsetHeight}px`;
        if (artigo.style.getPropertyValue('--secoes') !== px) artigo.style.setProperty('--secoes', px);
    };
    if (escondida !== secoes.hidden) {
        secoes.hidden = escondida;
        altura();
    }
    if (secoes.childElementCount === s.secoes.length + 1) return;
    secoes.textContent = '';
    for (const { linha: k, texto } of s.secoes) {
        const b = elemento('button', 'secao', texto);
        b.type = 'button';
        b.addEventListener('click', () => irPara(ex, k));
        secoes.append(b);
    }
    const fim = elemento('button', 'secao', 'Fim da saída');
    fim.type = 'button';
    fim.addEventListener('click', () => irPara(ex, Infinity));
    secoes.append(fim);
    altura();
}

// To line k of the run, under the bar; to its end, its last lines and the
// status line under them.
function irPara(ex, k) {
    const { s } = ex;
    const { secoes, estado } = ex.vista;
    const { log } = ex.painel.el;
    if (k === Infinity) {
        log.scrollTop = estado.offsetTop + estado.offsetHeight - log.clientHeight;
        ex.ancora = null;
        desenhar(ex);
        emVista(ex.painel);
    } else {
        emDia(s);
        irParaFila(ex, linhaEm(s, k).filas, secoes.offsetHeight);
    }
}
