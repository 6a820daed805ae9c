// A run's lines in view, as a terminal shows them: only the lines on the
// screen and a screen above and below are in the document, a table's rows
// in one box that keeps its columns (shrunk to fit, else scrolled sideways
// with its labels kept in view), the rest as padding. The console's
// measures are the page's (pagina.medida), one for both tabs; what was
// drawn of a run, and where, is in its record (estado.js).
'use strict';

const MARGEM = 1; // screens drawn above and below the one in view
const INTEIRA = 65536; // bytes of output that are drawn whole
const FONTE_MINIMA = 10; // px: the smallest font a table is shrunk to
const PEDACO = 4096; // characters in one text node
const ALTURA = 3e7; // px of output that the transcript lays out, at most

function medir(saida) {
    const { medida } = pagina;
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

// A run's box and the row at the top of the view, for the transcript `log`.
function geometriaDe(s, log) {
    return geometria(filasAoTodo(s), {
        fila: pagina.medida.pxFila,
        tela: log.clientHeight,
        alturaMaxima: ALTURA,
        execucoes: log.childElementCount,
    });
}

// A run is indexed again for a new width only when it comes near the view:
// all at once, a dozen runs of n = 1000 would keep the page for a second.
function emDia(s) {
    if (s.colunas !== pagina.medida.colunas) reindexar(s, pagina.medida.colunas);
}

function desenhar(ex) {
    const { medida } = pagina;
    const { s } = ex;
    const { saida } = ex.vista;
    const { log } = ex.painel.el;
    if (ex.ajuda) return desenharAjuda(ex);
    if (!medir(saida)) return;
    const longe = () => {
        const r = saida.getBoundingClientRect();
        const v = log.getBoundingClientRect();
        return r.bottom < v.top - v.height || r.top > v.bottom + v.height;
    };
    if (s.colunas !== medida.colunas) {
        if (longe()) return;
        reindexar(s, medida.colunas);
    }
    const g = geometriaDe(s, log);
    // A run kept undrawn (its height all padding) until it comes near.
    if (ex.vazia && longe()) {
        if (saida.firstChild || saida.style.paddingTop !== `${g.altura}px`) {
            saida.style.paddingTop = `${g.altura}px`;
            saida.style.paddingBottom = '0px';
            saida.replaceChildren();
        }
        ex.desenho = null;
        return;
    }
    ex.vazia = false;
    const { fila, tela, total, altura } = g;
    const y = Math.min(Math.max(0, log.getBoundingClientRect().top - saida.getBoundingClientRect().top), altura);
    const topo = filaNoTopo(g, y, ex.ancora);
    // A short output is drawn whole, once for its rows.
    const inteira = s.guardados <= INTEIRA;
    const d = ex.desenho;
    // (drawn whole: unless a byte or the echo came since; indexed again for
    // a new width, it is drawn again)
    const mesma = d && d.total === total && d.altura === altura && d.colunas === s.colunas;
    if (mesma && d.inteira && d.visto === s.visto && d.eco === s.ecoFechado) return;
    if (mesma && !d.inteira && topo >= d.de && topo + tela / fila <= d.ate) return;
    ex.ancora = { y, topo };
    const de = inteira ? 0 : Math.max(0, Math.floor(topo - (MARGEM * tela) / fila));
    const ate = inteira ? total : Math.min(total, Math.ceil(topo + ((1 + MARGEM) * tela) / fila));
    const visivel = inteira ? total : Math.ceil(topo + tela / fila);
    // A table's rows are drawn as far as a few screens right of where they
    // are scrolled to (a grid's rows can be 280 KB long), and a spacer
    // keeps their width; a scroll near that edge draws them again.
    const largo = Math.ceil(ex.esquerda / medida.letra) + 3 * medida.colunas + 64;
    const { mostradas, primeira, filas, linha } = janela(s, de, ate, visivel, largo);
    // Built apart and put in at once, with the padding: the transcript's
    // height never drops in between, so its scroll position holds.
    const { novo, caixas } = linhasDoDesenho(ex, mostradas, linha - mostradas.length, largo);
    const acima = Math.max(0, Math.round(y - (topo - primeira) * fila));
    saida.style.paddingTop = `${acima}px`;
    saida.style.paddingBottom = `${Math.max(0, Math.round(altura - acima - (filas - primeira) * fila))}px`;
    saida.replaceChildren(novo);
    saida.dataset.filas = total; // the rows by the index, for the tests
    for (const { caixa, cima } of caixas) {
        caixa.scrollLeft = ex.esquerda;
        if (cima) cima.scrollLeft = caixa.scrollLeft;
    }
    taparFilas(ex);
    ex.desenho = {
        de: primeira,
        ate: filas,
        total,
        altura,
        topo,
        inteira,
        visto: s.visto,
        eco: s.ecoFechado,
        colunas: s.colunas,
    };
}

// A wide grid's label row, held at the top of the view, covers the rest of
// a row that it half hides: the rows under it go by whole.
function taparFilas(ex) {
    const fila = pagina.medida.pxFila;
    for (const cima of ex.vista.saida.querySelectorAll('.rotulos')) {
        const descida = cima.getBoundingClientRect().top - cima.nextSibling.getBoundingClientRect().top;
        const parte = ((descida % fila) + fila) % fila;
        const tapa = descida > 0.5 && parte > 0.5 && fila - parte > 0.5 ? `${(fila - parte).toFixed(1)}px` : '0px';
        if (cima.style.getPropertyValue('--tapa') !== tapa) cima.style.setProperty('--tapa', tapa);
    }
}

// The help, short, drawn whole as a text: a line that wraps goes on under
// its own text (an option's description under the description), and the
// line on the manual page says where to find it, as a browser has none.
function desenharAjuda(ex) {
    const { s } = ex;
    const { saida } = ex.vista;
    if (ex.desenho?.visto === s.guardados) return;
    const linhas = ler(s, 0, s.guardados).split(/(?<=\n)/);
    const recuo = (l) => (l.trim() ? /^ */.exec(l)[0].length : 0);
    const novo = document.createDocumentFragment();
    for (const [k, l] of linhas.entries()) {
        const linha = elemento('span', 'linha-ajuda');
        const manual = /^Manual completo: man (\S+)\n?$/.exec(l);
        if (manual) {
            linha.append(elemento('span', 'oculto-texto', l));
            linha.lastChild.hidden = true;
            linha.append(
                elemento(
                    'span',
                    'manual',
                    `O manual completo é a página man ${manual[1]}, que se lê num terminal onde o programa esteja instalado.`,
                ),
            );
        } else {
            const i = recuo(l);
            const coluna = / {2,}(?=\S)/.exec(l.slice(i));
            const seguinte = recuo(linhas[k + 1] ?? '');
            const pendente = Math.max(coluna ? i + coluna.index + coluna[0].length : i, seguinte > i ? seguinte : i);
            linha.style.paddingLeft = `${pendente}ch`;
            linha.style.textIndent = `${-pendente}ch`;
            linha.textContent = l.slice(i);
            if (i) linha.prepend(elemento('span', 'recuo', ' '.repeat(i)));
        }
        novo.append(linha);
    }
    saida.replaceChildren(novo);
    ex.desenho = { visto: s.guardados };
}

// The lines to draw for rows `de` to `ate` (and at least to `visivel`, past
// a MB of text): the first line at or above row `de`, by the index, then
// line by line. With the rows above the first and below the last, and the
// line after the last.
function janela(s, de, ate, visivel, largo) {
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
    const mostradas = [];
    let bytes = 0;
    while (lista.length && (filas < ate || !mostradas.length) && (bytes < 1e6 || filas < visivel)) {
        const l = seguir();
        mostradas.push(l);
        bytes += l.tabela ? Math.min(largo, l.comprimento) : l.comprimento;
    }
    return { mostradas, primeira, filas, linha };
}

// The lines, a table's rows in one box whose last line break is after it,
// so that the text reads as the output; line `linha` is the first.
function linhasDoDesenho(ex, mostradas, linha, largo) {
    const { medida } = pagina;
    const { s } = ex;
    const novo = document.createDocumentFragment();
    // The text goes in as few nodes as it can, of PEDACO characters at
    // most, not a node a line (thousands, for a run drawn whole).
    let destino = novo;
    let pendente = '';
    const despejar = () => {
        for (let k = 0; k < pendente.length; k += PEDACO) destino.append(pendente.slice(k, k + PEDACO));
        pendente = '';
    };
    const escrever = (onde, texto) => {
        if (onde !== destino) despejar();
        destino = onde;
        pendente += texto;
    };
    const juntar = (onde, no) => {
        despejar();
        onde.append(no);
    };
    const caixas = [];
    let caixa = null;
    for (const [i, l] of mostradas.entries()) {
        const texto = ler(s, l.inicio, l.tabela ? Math.min(l.fim, l.inicio + largo) : l.fim);
        if (!l.tabela) {
            caixa = null;
            escrever(novo, texto + (l.quebra ? '\n' : ''));
            if (l.eco) juntar(novo, elemento('span', 'digitado', s.eco));
            continue;
        }
        if (!caixa) {
            caixa = caixaDaTabela(ex, mostradas, i, linha + i, largo);
            caixas.push(caixa);
            juntar(novo, caixa.no);
        }
        const ultima = !mostradas[i + 1]?.tabela;
        const rotulo = caixa.rotulos ? rotuloDaFileira(texto) : 0;
        if (rotulo) juntar(caixa.caixa, elemento('span', 'rotulo', texto.slice(0, rotulo)));
        escrever(caixa.caixa, rotulo ? texto.slice(rotulo) : texto);
        if (l.comprimento > largo) {
            const resto = elemento('span', 'resto');
            resto.style.width = `${(l.comprimento - largo) * medida.letra}px`;
            juntar(caixa.caixa, resto);
        }
        if (!ultima) escrever(caixa.caixa, '\n');
        if (ultima) {
            escrever(novo, l.quebra ? '\n' : '');
            caixa = null;
        }
    }
    despejar();
    return { novo, caixas };
}

// The box of the table whose first row drawn is mostradas[i], line `linha`:
// `caixa`, its label row `cima` if it keeps one in view (and `rotulos`, the
// labels), and `no`, the node that holds both.
function caixaDaTabela(ex, mostradas, i, linha, largo) {
    const { medida } = pagina;
    const { s } = ex;
    const base = parseFloat(getComputedStyle(ex.vista.saida).fontSize);
    const caixa = elemento('span', 'tabela');
    // One font for the box, by its widest row.
    let largura = 0;
    for (let j = i; mostradas[j]?.tabela; j++) largura = Math.max(largura, mostradas[j].comprimento);
    const fonte = (0.97 * base * medida.largura) / (largura * medida.letra);
    if (fonte < base && fonte >= FONTE_MINIMA) caixa.style.fontSize = `${fonte.toFixed(2)}px`;
    // Too wide to fit even shrunk: it scrolls sideways, by keys too, its row
    // labels and its label row kept in view.
    let rotulos = null;
    if (fonte < FONTE_MINIMA) {
        caixa.tabIndex = 0;
        caixa.setAttribute('role', 'group');
        caixa.setAttribute('aria-label', 'Tabela larga: role para os lados com as setas');
        caixa.classList.add('larga');
        rotulos = rotulosDaTabela(s, linha, largo);
    }
    let cima = null;
    caixa.addEventListener(
        'scroll',
        () => {
            ex.esquerda = caixa.scrollLeft;
            if (cima) cima.scrollLeft = caixa.scrollLeft;
            if (caixa.scrollLeft + 2 * caixa.clientWidth > largo * medida.letra && !ex.redesenho) {
                ex.redesenho = requestAnimationFrame(() => {
                    ex.redesenho = 0;
                    ex.desenho = null;
                    desenhar(ex);
                });
            }
        },
        { passive: true },
    );
    if (!rotulos) return { caixa, cima, rotulos, no: caixa };
    // Over the box's top row, as it scrolls: generated text, so that the
    // transcript's text stays the output's.
    const grade = elemento('span', 'grade');
    cima = elemento('span', 'rotulos');
    cima.setAttribute('aria-hidden', 'true');
    const canto = elemento('span', 'canto');
    canto.dataset.texto = rotulos.texto.slice(0, rotulos.canto);
    const colunas = elemento('span', 'colunas');
    colunas.dataset.texto = rotulos.texto.slice(rotulos.canto);
    // As wide as the rows, so that it scrolls as far as they do.
    colunas.style.minWidth = `${(largura - rotulos.canto) * medida.letra}px`;
    cima.append(canto, colunas);
    grade.append(cima, caixa);
    return { caixa, cima, rotulos, no: grade };
}

// Scrolls the transcript to row r of a run, `acima` px below the view's top.
function irParaFila(ex, r, acima = 0) {
    const { medida } = pagina;
    const { s } = ex;
    const { saida } = ex.vista;
    const { log } = ex.painel.el;
    if (!medir(saida)) return;
    log.scrollTop = saida.offsetTop + (r * medida.pxFila) / geometriaDe(s, log).escala - acima;
    // Anchored, so that the `acima` px are rows of the screen, not scaled.
    const y = log.getBoundingClientRect().top - saida.getBoundingClientRect().top;
    ex.ancora = { y, topo: Math.max(0, r - acima / medida.pxFila) };
    desenhar(ex);
}
