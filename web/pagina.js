// The page: one tab per program, each a console. The programs read their
// numbers once, at the start, so a run starts when the line is typed, in a
// fresh Web Worker, with that line as its whole standard input. The prompt
// shown before that is the program's own: what it writes before its first
// read, in a probe run with the ticked options that stops there; a probe
// that ends without reading shows what it wrote beside the options, and the
// page offers no field until they change. A line typed while a run goes on
// waits in a queue and starts the next run, as a terminal's type-ahead does.
//
// Map:
//   limits and texts    what the page keeps, and what it says of the options
//   workers             one per run, handed the program compiled once
//   the indexer         a run's output indexed in slices between tasks
//   desenhar            the lines in view, as a terminal shows them
//   criarPainel         one program's tab: options, probe, runs, buttons
//   the tabs            the ARIA tabs pattern over the panels
//
// The page's script is visor.js (a run's store, its line index, the table
// rule, the geometry, the headers' labels and the document of Salvar),
// estado.js (a panel's probe, run and queue states) and this file, in that
// order. A run's output is kept as the blocks that its worker sends, up to
// the Salvar limit; only the lines in view are in the document. A table
// keeps its columns, at a smaller font when that makes it fit, else
// scrolled sideways. A width change indexes a run again only when it comes
// near the view.
'use strict';

// The Salvar limit can be lowered for a test, by the page's address
// (#limite=BYTES); the page then states the lowered figures. An address can
// only lower it: a link must not make the page keep more than it says.
const LIMITE_PEDIDO = Number(new URLSearchParams(location.hash.slice(1)).get('limite'));
const LIMITE_SALVAR = LIMITE_PEDIDO > 0 && LIMITE_PEDIDO < 256e6 ? LIMITE_PEDIDO : 256e6;
const LIMITE_HISTORIA = 2 * LIMITE_SALVAR; // bytes kept by all runs together
const MARGEM = 1; // screens drawn above and below the one in view
const INTEIRA = 65536; // bytes of output that are drawn whole
const FONTE_MINIMA = 10; // px: the smallest font a table is shrunk to
const ANUNCIO = 600; // characters of a run's first lines that are announced
const PEDACO = 4096; // characters in one text node
const ALTURA = 3e7; // px of output that the transcript lays out, at most

const textos = {
    divisibilidade: {
        resumo: 'Lê dois inteiros a e b e escreve o MDC e o MMC deles.',
        nota:
            'O MDC e o MMC levam os sinais que o algoritmo de Euclides dá a operandos com sinal, ' +
            'com o resto truncado: MDC(4, -6) = -2 e MMC(4, -6) = 12. Com --euclidiana, a divisão da ' +
            'escola (0 ≤ r < |b|): MDC(4, -6) = 2, e o MDC e o MMC nunca são negativos.',
        opcoes: {
            '--passos': 'mostra cada divisão do algoritmo de Euclides e a identidade de Bézout',
            '--euclidiana':
                'usa a divisão euclidiana, com 0 ≤ r < |b|, como na escola: o MDC e o MMC nunca são negativos, e com --passos cada divisão e a identidade de Bézout seguem essa convenção',
            '--em-branco': 'deixa os resultados em branco: a folha do aluno, com o mesmo leiaute do gabarito',
            '--formato': 'os resultados (e os passos) numa tabela para um documento',
            '--documento':
                'um documento inteiro, em LaTeX ou HTML: o título, na folha do aluno uma linha para o nome e a turma, e os resultados',
            '--titulo': 'o título do documento',
            '--lote': 'lê os pares da entrada, um por linha, sem perguntar, e responde a cada um',
        },
    },
    tabelas_zn: {
        resumo: 'Lê n e escreve as tabelas de adição e de multiplicação de Zₙ.',
        opcoes: {
            '--grade': 'cada tabela como uma grade (tábua de Cayley): uma linha por i, uma coluna por j',
            '--inversos': 'em vez das tabelas, os elementos invertíveis, os divisores de zero e suas contagens',
            '--em-branco': 'deixa os resultados em branco: a folha do aluno, com o mesmo leiaute do gabarito',
            '--operacao': 'só a tabela dessa operação: adição ou multiplicação',
            '--potencias': 'em vez das tabelas, as potências de cada a de Zₙ, de a¹ a aⁿ⁻¹',
            '--ordens':
                'em vez das tabelas, a ordem de cada elemento invertível, o expoente λ(n) e as raízes primitivas',
            '--formato': 'as tabelas (ou os inversos) para um documento',
            '--documento':
                'um documento inteiro, em LaTeX ou HTML: o título, na folha do aluno uma linha para o nome e a turma, e as tabelas',
            '--titulo': 'o título do documento',
        },
        // The choice of an option with no default that leaves it out.
        semValor: { '--operacao': 'as duas' },
    },
};
// The values of an option, described after its own description: those that
// the program lists and the page knows.
const VALORES = {
    '--formato': {
        texto: 'o texto do console',
        latex: 'LaTeX',
        markdown: 'Markdown',
        csv: 'CSV, para uma planilha',
        html: 'uma tabela HTML, que se cola num processador de texto',
    },
};
function descricaoDe(texto, o, lista) {
    const base = texto.opcoes?.[o];
    const valores = lista.filter((v) => VALORES[o]?.[v]).map((v) => `${v}: ${VALORES[o][v]}`);
    if (!base || !valores.length) return base;
    return `${base}. ${valores.join('; ')}.`;
}

const programas = JSON.parse(document.getElementById('programas').textContent);
const urlDoTrabalhador = URL.createObjectURL(
    new Blob([document.getElementById('trabalhador').textContent], { type: 'text/javascript' }),
);
const formato = new Intl.NumberFormat('pt-BR', { maximumFractionDigits: 1 });
function tamanho(n) {
    if (n < 1e3) return `${n} bytes`;
    if (n < 1e6) return `${formato.format(n / 1e3)} KB`;
    return n < 1e9 ? `${formato.format(n / 1e6)} MB` : `${formato.format(n / 1e9)} GB`;
}
for (const e of document.querySelectorAll('.limite-salvar')) e.textContent = tamanho(LIMITE_SALVAR);
for (const e of document.querySelectorAll('.limite-historia')) e.textContent = tamanho(LIMITE_HISTORIA);

function elemento(tipo, classe, texto = '') {
    const e = document.createElement(tipo);
    e.className = classe;
    e.textContent = texto;
    return e;
}

// One run's worker, handed the program compiled once for the page (a
// compiled module goes to a worker as it is). A worker takes some 15 ms to
// start, so one is started ahead, idle, for the next run. The workers
// that run are counted in the body's data-trabalhadores, so that a test
// sees Parar end one.
const vivos = new Set();
let reserva = null;
function iniciar(modulo, argumentos, entrada, sonda, aoReceber) {
    const t = reserva ?? new Worker(urlDoTrabalhador);
    reserva = null;
    setTimeout(() => (reserva ??= new Worker(urlDoTrabalhador)));
    vivos.add(t);
    document.body.dataset.trabalhadores = vivos.size;
    t.terminate = () => {
        Worker.prototype.terminate.call(t);
        vivos.delete(t);
        document.body.dataset.trabalhadores = vivos.size;
    };
    t.onmessage = ({ data }) => aoReceber(data);
    t.onerror = (e) => aoReceber({ tipo: 'falha', mensagem: e.message });
    modulo.then(
        (m) => t.postMessage({ modulo: m, argumentos, entrada, sonda, limite: LIMITE_SALVAR }),
        (e) => aoReceber({ tipo: 'falha', mensagem: String(e) }),
    );
    return t;
}

// The console's measures, shared by both tabs (they have one width): the
// width of a character and the height of a row, in px, and the columns.
const medida = { letra: 0, pxFila: 0, largura: 0, colunas: 80 };
function medir(saida) {
    const largura = saida.clientWidth;
    if (!largura) return false;
    if (!medida.letra) {
        const r = elemento('span', 'medida', '0'.repeat(100));
        saida.parentNode.append(r);
        medida.letra = r.getBoundingClientRect().width / 100;
        r.remove();
        medida.pxFila = parseFloat(getComputedStyle(saida).lineHeight);
    }
    medida.largura = largura;
    medida.colunas = Math.max(1, Math.floor(largura / medida.letra));
    return true;
}

// Every run's kept output, oldest first, across both tabs.
const historia = [];
const guardadosAoTodo = () => historia.reduce((soma, s) => soma + s.guardados, 0);
function mostrarGuardados() {
    document.body.dataset.guardados = guardadosAoTodo();
}

// While a run goes on, its output is indexed in slices of a few ms between
// other tasks, so that a click or a key is never kept waiting behind it.
// (A message to itself, not setTimeout, which waits 4 ms once nested.)
const aIndexar = new Set();
const canal = new MessageChannel();
let indexando = false;
canal.port1.onmessage = () => {
    const ate = performance.now() + 8;
    for (const s of aIndexar) {
        while (performance.now() < ate && indexar(s, 1 << 18));
        if (s.visto >= s.guardados) aIndexar.delete(s);
    }
    indexando = aIndexar.size > 0;
    if (indexando) canal.port2.postMessage(0);
};
function indexarDepois(s) {
    aIndexar.add(s);
    if (!indexando) canal.port2.postMessage(0);
    indexando = true;
}
// A run's box and the row at the top of the view, for the transcript `log`.
function geometriaDe(s, log) {
    return geometria(filasAoTodo(s), {
        fila: medida.pxFila,
        tela: log.clientHeight,
        alturaMaxima: ALTURA,
        execucoes: log.childElementCount,
    });
}

function liberarSaida(s, motivo, ultimas = true) {
    if (liberar(s, motivo, ultimas)) s.aoLiberar?.();
}

function caberNaHistoria() {
    for (const s of historia) {
        if (guardadosAoTodo() <= LIMITE_HISTORIA) break;
        liberarSaida(s, `para que o histórico caiba em ${tamanho(LIMITE_HISTORIA)}`);
    }
    mostrarGuardados();
}

// A run is indexed again for a new width only when it comes near the view:
// all at once, a dozen runs of n = 1000 would keep the page for a second.
function emDia(s) {
    if (s.colunas !== medida.colunas) reindexar(s, medida.colunas);
}

function desenhar(s, saida, log) {
    if (!medir(saida)) return;
    if (s.colunas !== medida.colunas) {
        const r = saida.getBoundingClientRect();
        const v = log.getBoundingClientRect();
        if (r.bottom < v.top - v.height || r.top > v.bottom + v.height) return;
        reindexar(s, medida.colunas);
    }
    const g = geometriaDe(s, log);
    const { fila, tela, total, altura } = g;
    const y = Math.min(Math.max(0, log.getBoundingClientRect().top - saida.getBoundingClientRect().top), altura);
    const topo = filaNoTopo(g, y, s.ancora);
    // A short output is drawn whole, once for its rows.
    const inteira = s.guardados <= INTEIRA;
    const d = s.desenho;
    // (drawn whole: unless a byte or the echo came since)
    const mesma = d && d.total === total && d.altura === altura;
    if (mesma && d.inteira && d.visto === s.visto && d.eco === s.ecoFechado) return;
    if (mesma && !d.inteira && topo >= d.de && topo + tela / fila <= d.ate) return;
    s.ancora = { y, topo };
    const de = inteira ? 0 : Math.max(0, Math.floor(topo - (MARGEM * tela) / fila));
    const ate = inteira ? total : Math.min(total, Math.ceil(topo + ((1 + MARGEM) * tela) / fila));
    const visivel = inteira ? total : Math.ceil(topo + tela / fila);
    // The first line at or above row `de`, by the index, then line by line.
    let k = s.grupos.length / 2 - 1;
    while (k > 0 && s.grupos[2 * k + 1] > de) k--;
    let { linha, p, filas, contexto } = linhaEm(s, k * GRUPO);
    let lista = linhasDesde(s, linha, p, GRUPO + 2, contexto);
    const seguir = () => {
        const l = lista.shift();
        filas += l.filas;
        p = l.fim + l.quebra;
        linha++;
        contexto = [...contexto, l].slice(-2);
        if (lista.length < 3) lista = linhasDesde(s, linha, p, GRUPO + 2, contexto);
        return l;
    };
    while (lista.length && filas + lista[0].filas <= de) seguir();
    const primeira = filas;
    // A table's rows are drawn as far as a few screens right of where they
    // are scrolled to (a grid's rows can be 280 KB long), and a spacer
    // keeps their width; a scroll near that edge draws them again.
    const largo = Math.ceil((s.esquerda ?? 0) / medida.letra) + 3 * medida.colunas + 64;
    const mostradas = [];
    let bytes = 0;
    while (lista.length && (filas < ate || !mostradas.length) && (bytes < 1e6 || filas < visivel)) {
        const l = seguir();
        mostradas.push(l);
        bytes += l.tabela ? Math.min(largo, l.comprimento) : l.comprimento;
    }
    // The lines, a table's rows in one box whose last line break is after it,
    // so that the text reads as the output.
    // Built apart and put in at once, with the padding: the transcript's
    // height never drops in between, so its scroll position holds.
    const novo = document.createDocumentFragment();
    const base = parseFloat(getComputedStyle(saida).fontSize);
    const pedacos = (destino, texto) => {
        for (let k = 0; k < texto.length; k += PEDACO) destino.append(texto.slice(k, k + PEDACO));
    };
    const caixas = [];
    let caixa = null;
    let rotulos = null;
    for (const [i, l] of mostradas.entries()) {
        const texto = ler(s, l.inicio, l.tabela ? Math.min(l.fim, l.inicio + largo) : l.fim);
        if (!l.tabela) {
            caixa = null;
            pedacos(novo, texto + (l.quebra ? '\n' : ''));
            if (l.eco) novo.append(elemento('span', 'digitado', s.eco));
            continue;
        }
        if (!caixa) {
            caixa = elemento('span', 'tabela');
            // One font for the box, by its widest row.
            let largura = 0;
            for (let j = i; mostradas[j]?.tabela; j++) largura = Math.max(largura, mostradas[j].comprimento);
            const fonte = (0.97 * base * medida.largura) / (largura * medida.letra);
            if (fonte < base && fonte >= FONTE_MINIMA) caixa.style.fontSize = `${fonte.toFixed(2)}px`;
            // Too wide to fit even shrunk: it scrolls sideways, by keys too,
            // its row labels and its label row kept in view.
            rotulos = null;
            if (fonte < FONTE_MINIMA) {
                caixa.tabIndex = 0;
                caixa.setAttribute('role', 'group');
                caixa.setAttribute('aria-label', 'Tabela larga: role para os lados com as setas');
                caixa.classList.add('larga');
                rotulos = rotulosDaTabela(s, linha - mostradas.length + i, largo);
            }
            caixa.addEventListener(
                'scroll',
                ({ target }) => {
                    s.esquerda = target.scrollLeft;
                    if (target.cima) target.cima.scrollLeft = target.scrollLeft;
                    if (target.scrollLeft + 2 * target.clientWidth > largo * medida.letra && !s.redesenho) {
                        s.redesenho = requestAnimationFrame(() => {
                            s.redesenho = 0;
                            s.desenho = null;
                            desenhar(s, saida, log);
                        });
                    }
                },
                { passive: true },
            );
            caixas.push(caixa);
            if (rotulos) {
                // Over the box's top row, as it scrolls: generated text, so
                // that the transcript's text stays the output's.
                const grade = elemento('span', 'grade');
                const cima = elemento('span', 'rotulos');
                cima.setAttribute('aria-hidden', 'true');
                const canto = elemento('span', 'canto');
                canto.dataset.texto = rotulos.texto.slice(0, rotulos.canto);
                const colunas = elemento('span', 'colunas');
                colunas.dataset.texto = rotulos.texto.slice(rotulos.canto);
                // As wide as the rows, so that it scrolls as far as they do.
                colunas.style.minWidth = `${(largura - rotulos.canto) * medida.letra}px`;
                cima.append(canto, colunas);
                grade.append(cima, caixa);
                novo.append(grade);
                caixa.cima = cima;
            } else {
                novo.append(caixa);
            }
        }
        const ultima = !mostradas[i + 1]?.tabela;
        const rotulo = rotulos ? rotuloDaFileira(texto) : 0;
        if (rotulo) caixa.append(elemento('span', 'rotulo', texto.slice(0, rotulo)));
        pedacos(caixa, rotulo ? texto.slice(rotulo) : texto);
        if (l.comprimento > largo) {
            const resto = elemento('span', 'resto');
            resto.style.width = `${(l.comprimento - largo) * medida.letra}px`;
            caixa.append(resto);
        }
        if (!ultima) caixa.append('\n');
        if (ultima) {
            novo.append(l.quebra ? '\n' : '');
            caixa = null;
        }
    }
    const acima = Math.max(0, Math.round(y - (topo - primeira) * fila));
    saida.style.paddingTop = `${acima}px`;
    saida.style.paddingBottom = `${Math.max(0, Math.round(altura - acima - (filas - primeira) * fila))}px`;
    saida.replaceChildren(novo);
    saida.dataset.filas = total; // the rows by the index, for the tests
    for (const c of caixas) {
        c.scrollLeft = s.esquerda ?? 0;
        if (c.cima) c.cima.scrollLeft = c.scrollLeft;
    }
    s.desenho = { de: primeira, ate: filas, total, altura, topo, inteira, visto: s.visto, eco: s.ecoFechado };
}

// Scrolls the transcript to row r of a run, `acima` px below the view's top.
function irParaFila(s, saida, log, r, acima = 0) {
    if (!medir(saida)) return;
    log.scrollTop = saida.offsetTop + (r * medida.pxFila) / geometriaDe(s, log).escala - acima;
    // Anchored, so that the `acima` px are rows of the screen, not scaled.
    const y = log.getBoundingClientRect().top - saida.getBoundingClientRect().top;
    s.ancora = { y, topo: Math.max(0, r - acima / medida.pxFila) };
    desenhar(s, saida, log);
}

function criarPainel(nome, { opcoes, valores = {}, wasm }) {
    const modulo = WebAssembly.compile(Uint8Array.from(atob(wasm), (c) => c.charCodeAt(0)));
    const texto = textos[nome] ?? { opcoes: {} };
    const aba = elemento('button', 'aba', nome);
    Object.assign(aba, { type: 'button', id: `aba-${nome}`, tabIndex: -1 });
    aba.setAttribute('role', 'tab');
    aba.setAttribute('aria-selected', 'false');
    aba.setAttribute('aria-controls', `painel-${nome}`);
    const painel = document.getElementById('modelo-painel').content.firstElementChild.cloneNode(true);
    painel.id = `painel-${nome}`;
    painel.setAttribute('aria-labelledby', aba.id);
    const $ = (s) => painel.querySelector(s);
    const [log, prompt, entrada, aviso, uso] = [$('.transcricao'), $('.prompt'), $('.entrada'), $('.aviso'), $('.uso')];
    const [parar, salvar, copiar, limpar, linhaAtual, espera] = [
        $('.parar'),
        $('.salvar'),
        $('.copiar'),
        $('.limpar'),
        $('.linha-atual'),
        $('.espera'),
    ];
    const anuncio = $('.anuncio');
    entrada.id = `entrada-${nome}`;
    $('label.oculto').htmlFor = entrada.id;
    // A screen reader says the program's prompt with the field.
    prompt.id = `prompt-${nome}`;
    entrada.setAttribute('aria-describedby', prompt.id);
    log.setAttribute('aria-label', `Transcrição de ${nome}`);
    $('.resumo').textContent = texto.resumo ?? '';
    $('.nota').textContent = texto.nota ?? '';
    $('.nota').hidden = !texto.nota;
    // One option's control in its label, with its description beside it.
    const opcao = (o, rotulo, controle, lista = []) => {
        const bloco = elemento('div', 'opcao-bloco');
        bloco.append(rotulo);
        const sobre = descricaoDe(texto, o, lista);
        if (sobre) {
            const descricao = elemento('span', 'descricao', sobre);
            descricao.id = `descricao-${nome}${o}`;
            controle.setAttribute('aria-describedby', descricao.id);
            bloco.append(descricao);
        }
        $('.opcoes').append(bloco);
        controle.addEventListener('change', mostrarPrompt);
        return controle;
    };
    const caixas = opcoes.map((o) => {
        const rotulo = elemento('label', 'opcao');
        const caixa = Object.assign(document.createElement('input'), { type: 'checkbox', value: o });
        rotulo.append(caixa, ` ${o}`);
        return opcao(o, rotulo, caixa);
    });
    // An option with a value is a choice among the values that the help
    // lists, its default first; the default is not written out. An option
    // with no default ("" first) is left out by its first choice.
    const escolhas = Object.entries(valores).map(([o, lista]) => {
        const rotulo = elemento('label', 'opcao', `${o} `);
        // Any text, left out when empty.
        if (lista === null) {
            const campo = Object.assign(document.createElement('input'), { type: 'text', name: o });
            rotulo.append(campo);
            return opcao(o, rotulo, campo);
        }
        const escolha = Object.assign(document.createElement('select'), { name: o });
        for (const v of lista) escolha.append(new Option(v || `(${texto.semValor?.[o] ?? 'nenhum'})`, v));
        rotulo.append(escolha);
        return opcao(o, rotulo, escolha, lista);
    });
    if (opcoes.length + escolhas.length === 0) $('.opcoes').hidden = true;
    salvar.setAttribute('aria-describedby', `motivo-${nome}`);
    copiar.setAttribute('aria-describedby', `motivo-${nome}`);
    $('.motivo').id = `motivo-${nome}`;

    const prompts = new Map(); // command line -> what its probe found
    const situacao = novoEstado(); // the probe's, the run's and the queue's (estado.js)
    let sonda = null; // the probe's worker
    let atual = null; // the run in progress
    let ultima = null; // the last run, for Salvar and Copiar
    const podeDigitar = () => situacao.sonda !== SONDA.USO;
    // Like a terminal, the transcript follows the output, unless it was
    // scrolled up to read.
    let seguindo = true;
    let posto = -1;
    const aoFim = () => {
        log.scrollTop = log.scrollHeight;
        posto = log.scrollTop;
    };
    // The window shows the transcript's end and the field (on a phone they
    // lie below the fold), clear of the control bar fixed at its bottom.
    const emVista = () => {
        if (painel.hidden) return;
        const alvo = linhaAtual.hidden ? log : linhaAtual;
        alvo.style.scrollMarginBottom = `${$('.botoes').offsetHeight}px`;
        alvo.scrollIntoView({ block: 'nearest' });
    };

    const argumentos = () => [
        nome,
        ...caixas.filter((c) => c.checked).map((c) => c.value),
        ...escolhas
            .filter((e) => (e.type === 'text' ? e.value !== '' : e.selectedIndex > 0))
            .map((e) => `${e.name}=${e.value}`),
    ];

    // A probe's message: its text with each option kept on one line, its
    // status, and where it points to --help, a button that shows the help.
    function aplicar(achado) {
        prompt.textContent = achado?.prompt ?? '';
        uso.textContent = '';
        const mensagem = achado?.mensagem ?? '';
        const texto = elemento('pre', 'mensagem');
        for (const [k, parte] of mensagem.split(/(--?[A-Za-z][\w=-]*)/).entries()) {
            texto.append(k % 2 ? elemento('span', 'opcao-inteira', parte) : parte);
        }
        uso.append(texto);
        if (achado?.status !== undefined) uso.append(elemento('p', 'status-uso', `Status ${achado.status}.`));
        if (/Tente '\S+ --help'/.test(mensagem)) {
            const ajuda = elemento('button', 'ajuda', `Mostrar a ajuda (${nome} --help)`);
            ajuda.type = 'button';
            ajuda.addEventListener('click', () => comecar(pedida(situacao, [nome, '--help'])));
            uso.append(ajuda);
        }
        uso.hidden = !mensagem;
        linhaAtual.hidden = !!mensagem;
    }

    // Starts the run that the panel's state gives, if any.
    function comecar(proxima) {
        if (proxima) executar(proxima.linha, proxima.comando);
        mostrarFila();
    }

    function responder(achado) {
        aplicar(achado);
        comecar(respondida(situacao, !achado.mensagem, argumentos()));
    }

    function mostrarPrompt() {
        sonda?.terminate();
        sonda = null;
        sondando(situacao);
        const linhaDeComando = argumentos().join(' ');
        if (prompts.has(linhaDeComando)) {
            responder(prompts.get(linhaDeComando));
            return;
        }
        aplicar(null);
        const saidas = [];
        const erros = [];
        const t = iniciar(modulo, argumentos(), '', true, (m) => {
            if (m.tipo === 'saida') saidas.push(m.bloco);
            if (m.tipo === 'erro') erros.push(m.bloco);
            if (m.tipo === 'leitura' || m.tipo === 'fim' || m.tipo === 'falha') {
                const d = new TextDecoder();
                const junto = (partes) => partes.map((p) => d.decode(p, { stream: true })).join('') + d.decode();
                const achado = { prompt: junto(saidas) };
                if (m.tipo === 'fim') {
                    achado.status = m.status;
                    achado.mensagem =
                        `${junto(erros)}${achado.prompt}`.trimEnd() ||
                        `O programa terminou (status ${m.status}) sem ler nada.`;
                    achado.prompt = '';
                } else if (m.tipo === 'falha') {
                    achado.mensagem = `O programa falhou: ${m.mensagem}`;
                }
                // The programs are deterministic: what a command line's probe
                // found holds for good, but a failure of the worker may not.
                if (m.tipo !== 'falha') prompts.set(linhaDeComando, achado);
                t.terminate();
                if (sonda === t) {
                    sonda = null;
                    responder(achado);
                }
            }
        });
        sonda = t;
    }

    function mostrarFila() {
        const linhas = espera.querySelector('.linhas-espera');
        linhas.textContent = situacao.fila.map((p) => p.linha).join('\n');
        if (paradas(situacao)) linhas.append('\n(não executada: as opções dão erro)');
        espera.hidden = situacao.fila.length === 0;
    }

    function anunciar(texto) {
        anuncio.append(elemento('p', '', texto));
    }

    function estadoDaSaida(s) {
        if (s.escritos === 0) return 'Nenhuma saída.';
        if (!s.liberada) return `Saída: ${tamanho(s.escritos)}, guardada inteira.`;
        return `Saída: ${tamanho(s.escritos)} escritos; guardados só ${trechos(s)} (${tamanho(s.guardados)}), o resto foi liberado ${s.liberada}.`;
    }

    // What a freed run kept: its start, each section's, its end once it came.
    function trechos(s) {
        const partes = ['o começo'];
        if (s.secoes.length > 1) partes.push('o de cada seção');
        if (s.fimGuardado) partes.push('o fim');
        return partes.join(', ').replace(/, ([^,]*)$/, ' e $1');
    }

    function mostrarSalvar() {
        const motivo =
            ultima && !atual && ultima.s.liberada
                ? `Salvar e Copiar não estão disponíveis: a saída desta execução foi liberada ${ultima.s.liberada}.`
                : '';
        $('.motivo').textContent = motivo;
        salvar.disabled = copiar.disabled = !ultima || !!atual || !!motivo;
    }

    function executar(linha, args) {
        const artigo = elemento('article', 'execucao');
        const secoes = elemento('nav', 'secoes');
        const saida = elemento('pre', 'saida');
        const erro = elemento('pre', 'erro');
        const estado = elemento('p', 'estado', 'Executando…');
        const comando = `$ ${args.join(' ')}`;
        secoes.setAttribute('aria-label', 'Seções da saída');
        secoes.hidden = true;
        artigo.append(elemento('div', 'comando', comando), secoes, saida, erro, estado);
        erro.hidden = true;
        // The run goes into the transcript when it ends, or after a moment:
        // a short run then shows whole in the frame after Enter, with no
        // frame spent on it running.
        let adiado = setTimeout(() => mostrarExecucao(), 40);
        const mostrarExecucao = () => {
            if (!adiado) return;
            clearTimeout(adiado);
            adiado = 0;
            log.append(artigo);
            aoFim();
            emVista();
            pintar();
        };
        anuncio.textContent = '';
        anunciar(comando);
        const decodificarErro = new TextDecoder();
        const s = novaSaida(
            medida.colunas,
            formatoDe(args) === 'csv',
            (n) => `[… ${tamanho(n)} da saída não guardados aqui …]`,
        );
        historia.push(s);
        const execucao = { s, estado, artigo, linha, args, saida };
        s.aoLiberar = () => {
            s.desenho = null;
            // The lines moved: the section buttons are made again.
            secoes.textContent = '';
            if (execucao !== atual) {
                estado.textContent = `${execucao.final} ${estadoDaSaida(s)}`;
            }
            desenhar(s, saida, log);
            // The transcript shrank: one that follows the run stays at its end.
            if (seguindo && execucao === atual) aoFim();
            mostrarSalvar();
            mostrarSecoes();
        };
        artigo.desenhar = () => desenhar(s, saida, log);
        artigo.s = s;
        // Redrawn at most once a frame.
        let pintura = 0;
        seguindo = true;
        let anunciadas = false;
        const anunciarInicio = () => {
            if (anunciadas) return;
            anunciadas = true;
            const inicio = ler(
                s,
                s.corte < 0 ? 0 : s.corte,
                Math.min(s.guardados, (s.corte < 0 ? 0 : s.corte) + ANUNCIO),
            );
            if (inicio)
                anunciar(inicio.length < ANUNCIO ? inicio : `${inicio.slice(0, inicio.lastIndexOf('\n') + 1)}…`);
        };
        const pintar = () => {
            pintura ||= requestAnimationFrame(() => {
                pintura = 0;
                estado.textContent = `Executando… ${tamanho(s.escritos)} escritos`;
                if (s.guardados - s.corte >= ANUNCIO) anunciarInicio();
                mostrarSecoes();
                if (seguindo) aoFim();
                desenhar(s, saida, log);
                if (seguindo) aoFim();
            });
        };
        const mostrarSecoes = () => {
            const escondida = s.secoes.length === 0 || filasAoTodo(s) * medida.pxFila < log.clientHeight;
            // A wide grid's label row stays under the bar: its height, read
            // only when it changes (a read forces a layout).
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
                b.addEventListener('click', () => irPara(k));
                secoes.append(b);
            }
            const fim = elemento('button', 'secao', 'Fim da saída');
            fim.type = 'button';
            fim.addEventListener('click', () => irPara(Infinity));
            secoes.append(fim);
            altura();
        };
        const irPara = (k) => {
            if (k === Infinity) {
                // The last lines and the status line under them.
                log.scrollTop = estado.offsetTop + estado.offsetHeight - log.clientHeight;
                s.ancora = null;
                desenhar(s, saida, log);
                emVista();
            } else {
                emDia(s);
                irParaFila(s, saida, log, linhaEm(s, k).filas, secoes.offsetHeight);
            }
        };
        execucao.fim = (final) => {
            mostrarExecucao();
            cancelAnimationFrame(pintura);
            execucao.trabalhador.terminate();
            execucao.final = final;
            // Where the output was cut: the bytes written but not kept (a
            // run stopped past the limit never got its last screens).
            s.fimGuardado = s.fonte >= s.escritos;
            marcarFalta(s, s.escritos);
            indexar(s);
            mostrarGuardados();
            if (saida.isConnected) {
                desenhar(s, saida, log);
                mostrarSecoes();
                if (seguindo) aoFim();
                desenhar(s, saida, log);
                if (seguindo) aoFim();
            }
            estado.textContent = `${final} ${estadoDaSaida(s)}`;
            // The status line may take another row: the end stays in view.
            const emDiaNoFim = seguindo && saida.isConnected;
            if (emDiaNoFim) aoFim();
            anunciarInicio();
            if (erro.textContent) anunciar(erro.textContent.slice(0, ANUNCIO));
            anunciar(s.liberada ? `${final} A saída foi cortada: só ${trechos(s)} foram guardados.` : final);
            atual = null;
            painel.classList.remove('executando');
            parar.disabled = true;
            mostrarSalvar();
            const proxima = terminada(situacao, argumentos());
            if (proxima) comecar(proxima);
            else mostrarPrompt();
            // With the prompt back, which may take a row of its own.
            if (emDiaNoFim) emVista();
            if (!painel.hidden && podeDigitar()) entrada.focus();
        };
        execucao.trabalhador = iniciar(modulo, args, `${linha}\n`, false, (m) => {
            if (m.tipo === 'saida') {
                s.escritos = m.escritos;
                if (m.bloco.length) {
                    receber(s, m.bloco, m.posicao);
                    indexarDepois(s);
                }
                // Past the limit, the worker sends pieces; what was kept
                // goes but for its own.
                if (s.escritos > LIMITE_SALVAR && !s.liberada) {
                    liberarSaida(s, `ao passar de ${tamanho(LIMITE_SALVAR)}, o limite de Salvar`, false);
                }
                caberNaHistoria();
                pintar();
            } else if (m.tipo === 'leitura') {
                lido(s, linha);
            } else if (m.tipo === 'erro') {
                erro.hidden = false;
                erro.append(decodificarErro.decode(m.bloco, { stream: true }));
            } else if (m.tipo === 'fim') {
                artigo.dataset.status = m.status;
                execucao.fim(m.status === 0 ? 'Concluído (status 0).' : `Erro (status ${m.status}).`);
            } else if (m.tipo === 'falha') {
                execucao.fim(`O programa falhou: ${m.mensagem.replace(/\.+$/, '')}.`);
            }
        });
        atual = ultima = execucao;
        painel.classList.add('executando');
        aviso.textContent = '';
        parar.disabled = false;
        prompt.textContent = '';
        mostrarSalvar();
    }

    // Enter, or Executar (a phone's Enter key is not plain to see), runs the
    // typed line, or queues it.
    const enviar = () => {
        if (!podeDigitar()) return;
        const linha = entrada.value;
        entrada.value = '';
        comecar(digitada(situacao, linha, argumentos()));
    };
    entrada.addEventListener('keydown', (e) => {
        if (e.key !== 'Enter') return;
        e.preventDefault();
        enviar();
    });
    $('.executar').addEventListener('click', () => {
        enviar();
        entrada.focus();
    });
    parar.addEventListener('click', () => {
        if (atual) {
            atual.artigo.dataset.status = 'parado';
            atual.fim('Interrompido.');
        }
    });
    // Salvar and Copiar give the document alone: the output after the read,
    // the bytes that the operand form writes, with no prompt.
    const parcial = () =>
        ultima.artigo.dataset.status === 'parado' ? ' (saída parcial: a execução foi interrompida)' : '';
    const bytesDe = (blocos) => blocos.reduce((soma, b) => soma + b.length, 0);
    salvar.addEventListener('click', () => {
        if (!ultima || ultima.s.liberada) return;
        const blocos = documento(ultima.s);
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob(blocos, { type: 'text/plain' }));
        a.download = nomeDoArquivo(ultima.args, ultima.linha);
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
        aviso.textContent = `Salvo: ${tamanho(bytesDe(blocos))} em ${a.download}${parcial()}.`;
    });
    // An HTML table goes to the clipboard as rich text too, so that a word
    // processor pastes it as a table.
    copiar.addEventListener('click', async () => {
        if (!ultima || ultima.s.liberada) return;
        const blocos = documento(ultima.s);
        const tipos = { 'text/plain': new Blob(blocos, { type: 'text/plain' }) };
        if (formatoDe(ultima.args) === 'html') tipos['text/html'] = new Blob(blocos, { type: 'text/html' });
        const texto = `${tamanho(bytesDe(blocos))}${parcial()}`;
        try {
            if (!navigator.clipboard?.write) throw new Error('o navegador não dá acesso à área de transferência');
            await navigator.clipboard.write([new ClipboardItem(tipos)]);
            aviso.textContent = `Copiado: ${texto}.`;
        } catch (e) {
            aviso.textContent = `Não foi possível copiar: ${String(e.message || e).replace(/\.+$/, '')}.`;
        }
    });
    limpar.addEventListener('click', () => {
        for (const a of [...log.children]) {
            if (a === atual?.artigo) continue;
            a.remove();
            historia.splice(historia.indexOf(a.s), 1);
        }
        mostrarGuardados();
        if (ultima !== atual) ultima = null;
        mostrarSalvar();
        aviso.textContent = '';
        entrada.focus();
    });
    let quadro = 0;
    const redesenhar = () => {
        quadro ||= requestAnimationFrame(() => {
            quadro = 0;
            for (const a of log.children) a.desenhar();
        });
    };
    log.addEventListener(
        'scroll',
        () => {
            if (Math.abs(log.scrollTop - posto) > 1)
                seguindo = log.scrollHeight - log.scrollTop - log.clientHeight < 40;
            redesenhar();
        },
        { passive: true },
    );
    addEventListener('resize', redesenhar);

    mostrarPrompt();
    mostrarSalvar();
    return {
        aba,
        painel,
        abrir(ativa) {
            aba.setAttribute('aria-selected', String(ativa));
            aba.tabIndex = ativa ? 0 : -1;
            painel.hidden = !ativa;
            if (ativa) {
                redesenhar();
                if (podeDigitar()) entrada.focus();
            }
        },
        parar: () => parar.click(),
    };
}

// The tabs: a click, or the arrows, Home and End on a tab, opens it.
const paineis = Object.entries(programas).map(([nome, dados]) => criarPainel(nome, dados));
let ativo = paineis[0];
function abrir(p) {
    ativo = p;
    for (const q of paineis) q.abrir(q === p);
}
for (const [k, p] of paineis.entries()) {
    document.getElementById('abas').append(p.aba);
    document.getElementById('paineis').append(p.painel);
    p.aba.addEventListener('click', () => abrir(p));
    p.aba.addEventListener('keydown', (e) => {
        const n = paineis.length;
        const destino = { ArrowRight: (k + 1) % n, ArrowLeft: (k + n - 1) % n, Home: 0, End: n - 1 }[e.key];
        if (destino === undefined) return;
        e.preventDefault();
        abrir(paineis[destino]);
        paineis[destino].aba.focus();
    });
}
document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') ativo.parar();
});
mostrarGuardados();
abrir(ativo);
