// A run's section bar: a button for each section header that its store
// found (contrato.js says which lines are headers), and "Fim da saída",
// kept above the run's output as it scrolls. Shown only when the run is
// taller than the view. A toolbar: one Tab stop, the button focused last
// (the first at the start); the arrows, Home and End move among them.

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
    const focada = secoes.contains(document.activeElement) ? [...secoes.children].indexOf(document.activeElement) : -1;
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
    ex.secao = Math.min(ex.secao, secoes.childElementCount - 1);
    for (const [k, b] of [...secoes.children].entries()) b.tabIndex = k === ex.secao ? 0 : -1;
    if (focada >= 0) secoes.children[Math.min(focada, secoes.childElementCount - 1)].focus();
    altura();
    marcarMais(secoes);
}

// Marks on the sides where the bar, scrolled sideways, has more buttons.
function marcarMais(secoes) {
    const fim = secoes.scrollWidth - secoes.clientWidth;
    secoes.classList.toggle('mais-a-direita', secoes.scrollLeft < fim - 1);
    secoes.classList.toggle('mais-a-esquerda', secoes.scrollLeft > 1);
}

function criarBarra(ex) {
    const { secoes } = ex.vista;
    secoes.addEventListener('scroll', () => marcarMais(secoes), { passive: true });
    new ResizeObserver(() => marcarMais(secoes)).observe(secoes);
    secoes.addEventListener('focusin', (ev) => {
        const k = [...secoes.children].indexOf(ev.target);
        if (k < 0) return;
        secoes.children[ex.secao]?.setAttribute('tabindex', '-1');
        ex.secao = k;
        ev.target.tabIndex = 0;
    });
    secoes.addEventListener('keydown', (ev) => {
        const n = secoes.childElementCount;
        const k = ex.secao;
        const destino = { ArrowRight: (k + 1) % n, ArrowLeft: (k + n - 1) % n, Home: 0, End: n - 1 }[ev.key];
        if (destino === undefined || !n) return;
        ev.preventDefault();
        secoes.children[destino].focus();
    });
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
