// One run: its article in the transcript (the command, the section bar, the
// output, the standard error, the status line), its store, fed by what its
// worker sends, and its end, which starts the next line of the queue or
// probes for the prompt again. Its state is a record of estado.js.
'use strict';

const CURTA = 1 << 16; // bytes of a run that the page makes itself

function executar(p, linha, args) {
    const e = p.estado;
    const artigo = elemento('article', 'execucao');
    const secoes = elemento('div', 'secoes');
    const saida = elemento('pre', 'saida');
    const erro = elemento('pre', 'erro');
    const estado = elemento('p', 'estado', 'Executando…');
    const andamento = criarAndamento();
    // Past the limit the output shown stops at the pieces kept: a line
    // says that the run goes on.
    const corrente = elemento(
        'p',
        'corrente',
        '[… a saída continua; daqui em diante só se guardam o começo de cada seção e o fim …]',
    );
    corrente.hidden = true;
    const comando = `$ ${args.join(' ')}`;
    // A toolbar: one Tab stop, the arrows within (secoes.js).
    secoes.setAttribute('role', 'toolbar');
    secoes.setAttribute('aria-label', `Seções da saída da execução ${e.execucoes.length + 1}: ${comando}`);
    secoes.hidden = true;
    artigo.append(elemento('div', 'comando', comando), secoes, saida, corrente, erro, estado, andamento);
    erro.hidden = true;
    p.el.anuncio.textContent = '';
    anunciar(p, comando);
    const s = novaSaida(
        pagina.medida.colunas,
        formatoDe(args) === 'csv',
        (n) => `[… ${tamanho(n)} da saída não guardados aqui …]`,
    );
    const ex = novaExecucao(p, { artigo, secoes, saida, corrente, erro, estado, andamento }, s, linha, args);
    ex.previstos = bytesDaExecucao(args, linha, e.prompts.get(args.join(' '))?.prompt);
    ex.inicio = performance.now();
    if (ex.previstos !== null) artigo.dataset.previstos = ex.previstos;
    // A run known to pass the Salvar limit would have its bytes up to it
    // copied, sent, indexed and then freed: its worker sends pieces past
    // its first two screens (of which the page keeps the first, to a
    // line's end).
    const passara = ex.previstos !== null && ex.previstos > LIMITE_SALVAR;
    const limite = passara ? Math.min(LIMITE_SALVAR, 2 * TELA) : LIMITE_SALVAR;
    const motivo = `${passara ? 'por' : 'ao'} passar de ${tamanho(LIMITE_SALVAR)}, o limite de Salvar`;
    criarBarra(ex);
    // The help is read from its first line, as a text.
    ex.ajuda = args.length === 2 && args[1] === '--help';
    if (ex.ajuda) saida.classList.add('ajuda');
    // The run goes into the transcript when it ends, or after a moment: a
    // short run then shows whole in the frame after Enter, with no frame
    // spent on it running.
    ex.adiado = setTimeout(() => mostrarExecucao(ex), 40);
    pagina.historia.push(ex);
    e.execucoes.push(ex);
    e.seguindo = true;
    const aqui = p.compilado && ex.previstos !== null && ex.previstos <= CURTA;
    const aoReceber = (m) => {
        if (m.tipo === 'saida') {
            s.escritos = m.escritos;
            if (m.bloco.length) {
                receber(s, m.bloco, m.posicao);
                indexarDepois(s);
            }
            // Past the limit, the worker sends pieces; what was kept goes
            // but for its own.
            if (s.escritos > limite && !s.liberada) liberarExecucao(ex, motivo, false);
            caberNaHistoria();
            pintar(ex);
        } else if (m.tipo === 'leitura') {
            lido(s, linha);
        } else if (m.tipo === 'erro') {
            erro.hidden = false;
            erro.append(ex.decodificarErro.decode(m.bloco, { stream: true }));
        } else if (m.tipo === 'fim') {
            artigo.dataset.escritos = s.escritos;
            marcarStatus(ex, m.status);
            terminarExecucao(ex, m.status === 0 ? 'Concluído.' : `Terminou com erro (código ${m.status}).`);
        } else if (m.tipo === 'falha') {
            terminarExecucao(ex, `O programa falhou: ${m.mensagem.replace(/\.+$/, '')}.`);
        }
    };
    ex.trabalhador = aqui
        ? rodarAqui(p.compilado, args, `${linha}\n`, aoReceber)
        : iniciar(p.modulo, args, `${linha}\n`, { limite }, aoReceber);
    e.atual = e.ultima = ex;
    p.el.painel.classList.add('executando');
    p.el.aviso.textContent = '';
    p.el.parar.disabled = false;
    p.el.prompt.textContent = '';
    mostrarSalvar(p);
}

function mostrarExecucao(ex) {
    if (!ex.adiado) return;
    clearTimeout(ex.adiado);
    ex.adiado = 0;
    ex.painel.el.log.append(ex.vista.artigo);
    aoFim(ex.painel);
    emVista(ex.painel);
    pintar(ex);
}

// Redrawn at most once a frame while it runs.
function pintar(ex) {
    const { s } = ex;
    const p = ex.painel;
    ex.pintura ||= requestAnimationFrame(() => {
        ex.pintura = 0;
        mostrarAndamento(ex);
        if (s.guardados - s.corte >= ANUNCIO) anunciarInicio(ex);
        mostrarSecoes(ex);
        if (p.estado.seguindo) aoFim(p);
        desenhar(ex);
        if (p.estado.seguindo) aoFim(p);
    });
}

// The run's output was let go but for its pieces (liberar, visor.js).
function saidaLiberada(ex) {
    const p = ex.painel;
    // Its tables rendered go with the bytes they were read from.
    ex.vista.artigo.querySelector('.ver-tabela')?.remove();
    ex.vista.artigo.querySelector('.vista-html')?.remove();
    ex.vista.saida.hidden = false;
    ex.desenho = null;
    // The lines moved: the section buttons are made again.
    ex.vista.secoes.textContent = '';
    if (ex !== p.estado.atual) mostrarDesfecho(ex);
    // Out of view, it is drawn when it comes near: drawn whole, its pieces
    // would take some 8 ms of layout while the run that freed it goes on.
    ex.vazia = ex !== p.estado.atual;
    desenhar(ex);
    // The transcript shrank (an older run's, above, too): one that follows
    // the run stays at its end.
    if (p.estado.seguindo) aoFim(p);
    mostrarSalvar(p);
    mostrarSecoes(ex);
}

// The run ended, with the sentence `final`, or was stopped.
function terminarExecucao(ex, final) {
    const { s } = ex;
    const { saida } = ex.vista;
    const p = ex.painel;
    const e = p.estado;
    mostrarExecucao(ex);
    cancelAnimationFrame(ex.pintura);
    encerrar(ex.trabalhador);
    ex.final = final;
    ex.vista.andamento.hidden = ex.vista.corrente.hidden = true;
    // Where the output was cut: the bytes written but not kept (a run
    // stopped past the limit never got its last screens).
    s.fimGuardado = s.fonte >= s.escritos;
    marcarFalta(s, s.escritos);
    indexar(s);
    mostrarGuardados();
    if (saida.isConnected) {
        desenhar(ex);
        mostrarSecoes(ex);
        if (e.seguindo) aoFim(p);
        desenhar(ex);
        if (e.seguindo) aoFim(p);
    }
    mostrarDesfecho(ex);
    // The status line may take another row: the end stays in view.
    const emDiaNoFim = e.seguindo && saida.isConnected;
    if (emDiaNoFim) aoFim(p);
    anunciarFim(ex);
    e.atual = null;
    p.el.painel.classList.remove('executando');
    p.el.parar.disabled = true;
    mostrarSalvar(p);
    const proxima = terminada(e.maquina, argumentos(p));
    if (proxima) comecar(p, proxima);
    else mostrarPrompt(p);
    // With the prompt back, which may take a row of its own.
    if (emDiaNoFim) emVista(p);
    // The help from its first line, the console in the window.
    if (ex.ajuda && saida.isConnected) {
        e.seguindo = false;
        p.el.log.scrollTop = ex.vista.artigo.offsetTop;
        e.posto = p.el.log.scrollTop;
        emVista(p);
    }
    // The keys go to the field, unless they were on a control that is
    // still there (Ajuda, an option).
    const foco = document.activeElement;
    const perdido = !foco || foco === document.body || p.el.caixaConsole.contains(foco) || p.el.botoes.contains(foco);
    if (!p.el.painel.hidden && podeDigitar(p) && perdido) p.el.entrada.focus();
    oferecerVista(ex);
}
