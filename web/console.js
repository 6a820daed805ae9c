// A panel's console: the field after the prompt, where Enter (or Executar)
// runs the typed line or queues it while a run goes on, as a terminal's
// type-ahead does; the queue, shown as typed; and the transcript, which
// follows the output, as a terminal does, unless it was scrolled up to read.
'use strict';

function criarConsole(p) {
    const { entrada, botaoExecutar, log } = p.el;
    const e = p.estado;
    // A phone's Enter key is not plain to see: hence Executar.
    const enviar = () => {
        if (!podeDigitar(p)) return;
        const linha = entrada.value;
        entrada.value = '';
        p.el.dica.hidden = true;
        comecar(p, digitada(e.maquina, linha, argumentos(p)));
    };
    entrada.addEventListener('keydown', (ev) => {
        if (ev.key !== 'Enter') return;
        ev.preventDefault();
        enviar();
    });
    botaoExecutar.addEventListener('click', () => {
        enviar();
        entrada.focus();
    });
    p.el.esvaziar.addEventListener('click', () => esvaziarFila(p));
    // An option typed into the line is only input to the program: a hint
    // says where options go.
    entrada.addEventListener('input', () => {
        const opcao = /(?:^|\s)(-(?!\d)\S+)/.exec(entrada.value);
        p.el.dica.hidden = !opcao;
        if (opcao)
            p.el.dica.textContent = `As opções vão nas caixas acima: aqui, ${opcao[1]} é só texto para o programa ler.`;
    });
    log.addEventListener(
        'scroll',
        () => {
            if (Math.abs(log.scrollTop - e.posto) > 1)
                e.seguindo = log.scrollHeight - log.scrollTop - log.clientHeight < 40;
            redesenhar(p);
        },
        { passive: true },
    );
    addEventListener('resize', () => redesenhar(p));
    // The console grows as a run's output comes (up to its height) and as
    // lines queue, and the bar grows by a line: once a run was typed, the
    // field stays in view above the bar, and the status line with it.
    const vigia = new ResizeObserver(() => {
        if (e.execucoes.length && e.seguindo) emVista(p);
    });
    vigia.observe(p.el.caixaConsole);
    vigia.observe(p.el.botoes);
}

const podeDigitar = (p) => p.estado.maquina.sonda !== SONDA.USO;

// Starts the run that the panel's state gives, if any.
function comecar(p, proxima) {
    if (proxima) executar(p, proxima.linha, proxima.comando);
    mostrarFila(p);
}

function mostrarFila(p) {
    const { fila } = p.estado.maquina;
    const linhas = p.el.espera.querySelector('.linhas-espera');
    linhas.textContent = fila.map((x) => x.linha).join('\n');
    if (paradas(p.estado.maquina)) linhas.append('\n(não executada: as opções dão erro)');
    p.el.espera.hidden = p.el.esvaziar.hidden = fila.length === 0;
    p.el.esvaziar.textContent = fila.length > 1 ? `Tirar as ${fila.length} linhas da fila` : 'Tirar da fila';
}

// The lines typed ahead, dropped; the keys stay in the field.
function esvaziarFila(p) {
    if (!p.estado.maquina.fila.length) return;
    esvaziada(p.estado.maquina);
    mostrarFila(p);
    anunciar(p, 'Fila esvaziada.');
    if (podeDigitar(p)) p.el.entrada.focus();
}

// The transcript at its end, as the page put it there.
function aoFim(p) {
    const { log } = p.el;
    log.scrollTop = log.scrollHeight;
    p.estado.posto = log.scrollTop;
}

// The window shows the transcript's end and the field (on a phone they
// lie below the fold), clear of the control bar fixed at its bottom.
function emVista(p) {
    const { painel, log, linhaAtual, botoes } = p.el;
    if (painel.hidden) return;
    const alvo = linhaAtual.hidden ? log : linhaAtual;
    alvo.style.scrollMarginBottom = `${botoes.offsetHeight}px`;
    alvo.scrollIntoView({ block: 'nearest' });
}

// Every run in the transcript drawn again, at most once a frame.
function redesenhar(p) {
    const e = p.estado;
    e.quadro ||= requestAnimationFrame(() => {
        e.quadro = 0;
        for (const ex of e.execucoes) {
            if (ex.vista.artigo.parentNode !== p.el.log) continue;
            desenhar(ex);
            taparFilas(ex);
        }
    });
}
