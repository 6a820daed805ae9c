// The console's model, with no DOM: the bytes that a run keeps, the index of
// their lines, the table rule, the rows that each line takes at a width, the
// rows-to-pixels geometry of a run in the transcript, and the document that
// Salvar and Copiar give. What it knows of the programs' output (headers,
// the shapes of a table's rows, a row's label) it asks of contrato.js. The
// page inlines both before its own script; under Node it is a CommonJS
// module, for the tests (testes/visor.test.js), that gives contrato.js's
// names too.
//
// Map:
//   the store        a run's blocks: novaSaida, acrescentar, receber, ler,
//                    liberar (what is kept of a run too long to keep)
//   the index        indexar (incremental), linhasDesde (over a window), linhaEm
//   the table rule   forma, the shape of a stored line: three lines of one
//                    shape in a row are a table; a grid's label row:
//                    rotulosDaTabela
//   headers          secaoDe: a stored line read as a header
//   geometry         geometria, filaNoTopo: a run's share of the layout height
//   the document     documento, extensao, nomeDoArquivo
//
// A line wider than the console wraps at its width, as in a terminal, and
// takes more rows; a table (three or more lines of one shape: a grid's rows,
// of one length, or Markdown or CSV rows) keeps its columns, one row each.
// The index holds every GRUPO-th line's start and the rows above it.
'use strict';

// Under Node, contrato.js's names, which the page's one script shares.
if (typeof module === 'object') Object.assign(globalThis, require('./contrato.js'));

const GRUPO = 64; // lines per entry of the line index
const SECOES = 50; // section headers listed per run, at most
const TABELAS = 4096; // tables whose label rows a run keeps in view, at most
const TELA = 8192; // bytes kept of a run's start, and after each header, once it gives its output up
const ULTIMAS_TELAS = 16384; // bytes kept of a run's end, then

// The rows that a line of text takes at `colunas` columns, as the console
// wraps it: at blanks, so that a number never breaks, and inside a word
// only when the word alone is wider than the console. Blanks at the end of
// a row hang past it.
function filasDoTexto(texto, colunas) {
    if (texto.length <= colunas) return 1;
    let filas = 1;
    let coluna = 0;
    for (const [, brancos, palavra] of texto.matchAll(/( +)|([^ ]+)/g)) {
        if (brancos) {
            coluna = Math.min(colunas, coluna + brancos.length);
            continue;
        }
        const w = palavra.length;
        if (coluna + w <= colunas) {
            coluna += w;
            continue;
        }
        if (coluna > 0) filas++;
        filas += Math.ceil(w / colunas) - 1;
        coluna = w % colunas || colunas;
    }
    return filas;
}

// A line's rows: one for a line that fits, else by its text (the echo's
// line is the prompt and the typed line).
function filasDaLinha(s, inicio, fim, comprimento, eco = false) {
    if (comprimento <= s.colunas) return 1;
    const texto = ler(s, inicio, fim) + (eco ? s.eco.slice(0, -1) : '');
    return filasDoTexto(texto, s.colunas);
}

// A run's store, its lines indexed for `colunas` columns. The typed line (the
// echo) ends the line that holds the prompt: `eco` is its text and `corte`
// where the read came.
// `marca` gives the line that stands for n bytes not kept.
function novaSaida(colunas, csv = false, marca = (n) => `[... ${n} bytes ...]`) {
    const s = {
        partes: [],
        inicios: [], // where each part starts
        guardados: 0, // bytes in the parts, the lines that mark gaps included
        fonte: 0, // bytes of the run's output up to the end of the last part
        escritos: 0,
        liberada: '', // why the run's output was let go but for its pieces (see liberar)
        marca,
        fimGuardado: true, // whether a freed run kept its last screens
        eco: null,
        corte: -1,
        csv,
        secoes: [],
        tabelas: [], // where each table starts: { linha, inicio }, the first TABELAS
        // Every field in this literal, the index's too, so that the object
        // keeps its fast form: fields added one by one past a few dozen
        // make it a dictionary, and the index runs at half its speed.
        ...indiceVazio(colunas),
    };
    return s;
}

function zerarIndice(s, colunas) {
    Object.assign(s, indiceVazio(colunas));
    s.secoes.length = 0;
    s.tabelas = [];
}

function indiceVazio(colunas) {
    return {
        colunas,
        grupos: [0, 0], // line k*GRUPO starts at grupos[2k], rows above it grupos[2k+1]
        linhas: 0, // complete lines
        filas: 0, // their rows
        visto: 0, // bytes indexed
        inicioLinha: 0,
        anterior: -1, // the last complete line's shape (see forma); -1 after the echo
        corrida: 0, // lines of that shape in a row
        penultima: 0, // the rows of the last two lines
        ultima: 0,
        inicioDaPenultima: 0, // where the last two lines start
        inicioDaUltima: 0,
        celula: 0, // what celulas says of the line being read, so far
        ecoFechado: false,
        linhaDoEco: -1,
    };
}

function parteDe(s, p) {
    let a = 0;
    let b = s.inicios.length - 1;
    while (a < b) {
        const m = (a + b + 1) >> 1;
        if (s.inicios[m] <= p) a = m;
        else b = m - 1;
    }
    return a;
}

function ler(s, de, ate) {
    ate = Math.min(ate, s.guardados);
    if (ate <= de) return '';
    let texto = '';
    const d = new TextDecoder();
    for (let k = parteDe(s, de); k < s.partes.length && s.inicios[k] < ate; k++) {
        const p = s.partes[k];
        const i = s.inicios[k];
        texto += d.decode(p.subarray(Math.max(0, de - i), Math.min(p.length, ate - i)), { stream: true });
    }
    return texto + d.decode();
}

// The next line break at or after p and before `ate`, or -1.
function quebraDesde(s, p, ate) {
    for (let k = parteDe(s, p); k < s.partes.length && s.inicios[k] < ate; k++) {
        const i = s.partes[k].indexOf(10, Math.max(0, p - s.inicios[k]));
        if (i >= 0) return s.inicios[k] + i < ate ? s.inicios[k] + i : -1;
    }
    return -1;
}

// The last line break at or after `de` and before `ate`, or -1.
function ultimaQuebra(s, de, ate) {
    for (let k = parteDe(s, Math.max(0, ate - 1)); k >= 0 && s.inicios[k] + s.partes[k].length > de; k--) {
        const p = s.partes[k];
        const i = s.inicios[k];
        const q = p.subarray(0, Math.min(p.length, ate - i)).lastIndexOf(10);
        if (q >= 0) return i + q >= de ? i + q : -1;
    }
    return -1;
}

function byteEm(s, p) {
    const k = parteDe(s, p);
    return s.partes[k][p - s.inicios[k]];
}

// What the first INICIO bytes of a line (from inicio, before fim) hold: a
// "|" (124), as a grid's row right after its label; a " & " (38), as a
// LaTeX row after its first cell (an HTML entity has no blank after its
// "&"); else 0. A line is never read through.
function celulas(s, inicio, fim) {
    const ate = Math.min(fim, inicio + INICIO);
    let antes = -1;
    let amp = false;
    for (let k = parteDe(s, inicio); k < s.partes.length && s.inicios[k] < ate; k++) {
        const p = s.partes[k];
        const i = s.inicios[k];
        for (let j = Math.max(0, inicio - i), f = Math.min(p.length, ate - i); j < f; j++) {
            const c = p[j];
            if (c === 124) return 124;
            if (amp && c === 32) return 38;
            amp = c === 38 && antes === 32;
            antes = c;
        }
    }
    return 0;
}

// A line's shape, for the table rule (contrato.js's formaDaLinha): what it
// needs read from the store, and only that.
function forma(s, inicio, fim, primeiro = byteEm(s, inicio), c = undefined) {
    if (fim <= inicio) return FORMA.VAZIA;
    const virgulas = s.csv ? ler(s, inicio, fim).split(',').length - 1 : 0;
    const cabeca = formaPeloInicio(primeiro) ? ler(s, inicio, Math.min(fim, inicio + INICIO)) : '';
    return formaDaLinha(primeiro, fim - inicio, virgulas, cabeca, c ?? celulas(s, inicio, fim));
}

// The label row of the table that holds line k, if it has one: its first
// `largura` characters and the length of its corner.
function rotulosDaTabela(s, k, largura) {
    let a = 0;
    let b = s.tabelas.length - 1;
    if (b < 0 || s.tabelas[0].linha > k) return null;
    while (a < b) {
        const m = (a + b + 1) >> 1;
        if (s.tabelas[m].linha <= k) a = m;
        else b = m - 1;
    }
    // Past the last table kept, a later one may hold line k.
    if (a === TABELAS - 1) return null;
    const { inicio } = s.tabelas[a];
    const q = quebraDesde(s, inicio, Math.min(s.guardados, inicio + largura + 1));
    const texto = ler(s, inicio, q >= 0 ? q : Math.min(s.guardados, inicio + largura));
    const canto = rotuloDaFileira(texto);
    if (!canto || /\d/.test(texto.slice(0, canto))) return null;
    return { texto, canto };
}

// A header in the store: only lines that begin as one can are read, so that
// a grid's rows cost nothing here.
function secaoDe(s, inicio, fim, primeiro) {
    if (!abreCabecalho(primeiro)) return null;
    return secaoDoTexto(ler(s, inicio, Math.min(fim, inicio + LINHA_DO_CABECALHO)));
}

// One complete line: its rows, the table rule (three lines of one shape in
// a row are a table, of one row each, and so the two before it become rows of
// one), its header, a new index entry every GRUPO lines.
function fecharLinha(s, fim, comprimento, quebra, primeiro, c) {
    const f = quebra ? forma(s, s.inicioLinha, fim, primeiro, c) : comprimento;
    s.corrida = f === s.anterior ? s.corrida + 1 : 1;
    s.anterior = f;
    // A table's row from its third on takes one row, whatever its length.
    let filas = 1;
    if (s.corrida < 3) {
        filas = quebra
            ? filasDaLinha(s, s.inicioLinha, fim, comprimento)
            : filasDaLinha(s, s.inicioLinha, fim, comprimento, true);
    }
    if (s.corrida >= 3) {
        s.filas += 1;
        if (s.corrida === 3) {
            if (s.tabelas.length < TABELAS) s.tabelas.push({ linha: s.linhas - 2, inicio: s.inicioDaPenultima });
            const a = s.penultima - 1;
            const b = s.ultima - 1;
            s.filas -= a + b;
            const g = s.grupos.length - 2;
            const antes = (g / 2) * GRUPO - (s.linhas - 2); // of the two, those above the last entry
            if (antes > 0) s.grupos[g + 1] -= a + (antes > 1 ? b : 0);
        }
    } else {
        s.filas += filas;
    }
    s.penultima = s.ultima;
    s.ultima = filas;
    s.inicioDaPenultima = s.inicioDaUltima;
    s.inicioDaUltima = s.inicioLinha;
    if (quebra && comprimento && s.secoes.length < SECOES) {
        const texto = secaoDe(s, s.inicioLinha, fim, primeiro);
        if (texto) s.secoes.push({ linha: s.linhas, inicio: s.inicioLinha, texto });
    }
    s.linhas++;
    s.inicioLinha = fim + quebra;
    if (s.linhas % GRUPO === 0) s.grupos.push(s.inicioLinha, s.filas);
}

function fecharEco(s) {
    s.ecoFechado = true;
    s.celula = 0;
    s.linhaDoEco = s.linhas;
    s.anterior = -1;
    fecharLinha(s, s.corte, s.corte - s.inicioLinha + s.eco.length - 1, 0);
    s.anterior = -1;
}

// Indexes up to `quantos` more bytes; says whether some are left.
function indexar(s, quantos = Infinity) {
    const limite = Math.min(s.guardados, s.visto + quantos);
    for (let k = parteDe(s, s.visto); k < s.partes.length && s.inicios[k] < limite; k++) {
        const p = s.partes[k];
        const base = s.inicios[k];
        const fimDaParte = Math.min(p.length, limite - base);
        let i = Math.max(0, s.visto - base);
        // The bytes four at a time where they lie at a multiple of four.
        const palavras = p.byteOffset % 4 === 0 ? new Uint32Array(p.buffer, p.byteOffset, p.length >> 2) : null;
        while (i < fimDaParte) {
            if (base + i === s.corte && !s.ecoFechado) fecharEco(s);
            const fim = s.corte > base + i && !s.ecoFechado ? Math.min(fimDaParte, s.corte - base) : fimDaParte;
            for (; i < fim; i++) {
                if (palavras !== null && (i & 3) === 0) {
                    // Past the words with no line break, "|" or "&" (each a
                    // zero byte of the word xor that byte four times).
                    const ultima = fim >> 2;
                    let w = i >> 2;
                    while (w < ultima) {
                        const x = palavras[w];
                        const q = x ^ 0x0a0a0a0a;
                        const b = x ^ 0x7c7c7c7c;
                        const a = x ^ 0x26262626;
                        if ((((q - 0x01010101) & ~q) | ((b - 0x01010101) & ~b) | ((a - 0x01010101) & ~a)) & 0x80808080)
                            break;
                        w++;
                    }
                    i = w << 2;
                    if (i >= fim) break;
                }
                const byte = p[i];
                // What celulas reads of a line, as the line goes by: its
                // first "|", or the blank after its first " & ".
                if (byte === 124) {
                    if (s.celula === 0 && base + i < s.inicioLinha + INICIO) s.celula = 124;
                    continue;
                }
                if (byte === 38) {
                    const j = base + i;
                    if (s.celula === 0 && j > s.inicioLinha && j + 1 < s.inicioLinha + INICIO) {
                        if (i > 0 && p[i - 1] === 32 && i + 1 < p.length && p[i + 1] === 32) s.celula = 38;
                    }
                    continue;
                }
                if (byte !== 10) continue;
                const inicio = s.inicioLinha;
                const c = s.celula;
                s.celula = 0;
                if (inicio < base) {
                    fecharLinha(s, base + i, base + i - inicio, 1, byteEm(s, inicio));
                    continue;
                }
                const ini = inicio - base;
                const primeiro = p[ini];
                if (
                    c === 0 &&
                    !s.csv &&
                    i > ini &&
                    i - ini <= s.colunas &&
                    (primeiro === 32 || (primeiro >= 48 && primeiro <= 57))
                ) {
                    // A line of text that fits, with no cells and no header
                    // (a number or a blank first): what fecharLinha does for
                    // it, in place.
                    s.corrida = 1;
                    s.anterior = NaN;
                    s.filas++;
                    s.penultima = s.ultima;
                    s.ultima = 1;
                    s.inicioDaPenultima = s.inicioDaUltima;
                    s.inicioDaUltima = inicio;
                    s.linhas++;
                    s.inicioLinha = base + i + 1;
                    if (s.linhas % GRUPO === 0) s.grupos.push(s.inicioLinha, s.filas);
                    continue;
                }
                fecharLinha(s, base + i, i - ini, 1, primeiro, c);
            }
            s.visto = base + i;
        }
    }
    if (s.visto === s.corte && !s.ecoFechado) fecharEco(s);
    return s.visto < s.guardados;
}

function reindexar(s, colunas) {
    zerarIndice(s, colunas);
    indexar(s);
}

// Keeps one block of output, the next bytes of the run's output. The read,
// where it came, is marked by `lido`.
function acrescentar(s, bloco) {
    inserir(s, bloco);
    s.fonte += bloco.length;
}

function inserir(s, bloco) {
    s.inicios.push(s.guardados);
    s.partes.push(bloco);
    s.guardados += bloco.length;
}

function lido(s, linha) {
    s.eco = `${linha}\n`;
    s.corte = s.guardados;
    indexar(s);
}

// Keeps a block that starts at byte `posicao` of the run's output: after
// the bytes not kept, if some were left out before it, a line that says
// how many (`s.marca`); bytes kept already are left out.
function receber(s, bloco, posicao = s.fonte) {
    if (posicao < s.fonte) {
        bloco = bloco.subarray(Math.min(bloco.length, s.fonte - posicao));
        posicao = s.fonte;
    }
    marcarFalta(s, posicao);
    if (bloco.length) acrescentar(s, bloco);
}

function marcarFalta(s, ate) {
    if (ate <= s.fonte) return;
    const aberta = s.guardados > 0 && byteEm(s, s.guardados - 1) !== 10;
    inserir(s, new TextEncoder().encode(`${aberta ? '\n' : ''}${s.marca(ate - s.fonte)}\n`));
    s.fonte = ate;
}

// Gives up all of a run's bytes but what a reader looks for in them: its
// first screen, each header with the screen after it, and, with
// `ultimas`, its last screens, each piece to a line's end (from a line's
// start, for the last screens); a line stands for each gap. A run that goes on adds
// its next pieces by `receber`.
function liberar(s, motivo, ultimas = true) {
    if (s.liberada) return false;
    // Its headers, from all that it kept.
    indexar(s);
    const total = s.guardados;
    // To a line's end, unless the line is longer than half a screen.
    const aparar = (de, ate) => {
        if (ate >= total) return ate;
        const q = ultimaQuebra(s, de, ate);
        return q - de >= (ate - de) / 2 ? q + 1 : ate;
    };
    const pedacos = [[0, aparar(0, Math.min(total, TELA))]];
    for (const { inicio } of s.secoes) pedacos.push([inicio, aparar(inicio, Math.min(total, inicio + TELA))]);
    if (ultimas && total > TELA) {
        const de = total - ULTIMAS_TELAS;
        const q = quebraDesde(s, de, total);
        pedacos.push([q >= 0 && q + 1 < total ? q + 1 : de, total]);
    }
    pedacos.sort((x, y) => x[0] - y[0]);
    const partes = s.partes;
    const inicios = s.inicios;
    const antigo = { inicios };
    const leitura = s.corte;
    Object.assign(s, { partes: [], inicios: [], guardados: 0, fonte: 0, liberada: motivo, corte: -1 });
    for (const [de, ate] of pedacos) {
        if (ate <= s.fonte) continue;
        const inicio = Math.max(de, s.fonte);
        marcarFalta(s, inicio);
        if (leitura >= inicio && leitura <= ate) s.corte = s.guardados + leitura - inicio;
        const bloco = new Uint8Array(ate - inicio);
        let p = 0;
        for (let k = parteDe(antigo, inicio); k < partes.length && inicios[k] < ate; k++) {
            const parte = partes[k].subarray(
                Math.max(0, inicio - inicios[k]),
                Math.min(partes[k].length, ate - inicios[k]),
            );
            bloco.set(parte, p);
            p += parte.length;
        }
        acrescentar(s, bloco);
    }
    reindexar(s, s.colunas);
    return true;
}

// The lines from line `linha`, which starts at p: where each ends, its length
// and rows, with the index's table rule (given the two lines before, where
// there are).
function linhasDesde(s, linha, p, quantas, antes = []) {
    const lista = [];
    const ate = Math.min(s.guardados, s.visto);
    let inicio = p;
    while (lista.length < quantas && inicio <= ate) {
        if (linha + lista.length === s.linhaDoEco) {
            const comprimento = s.corte - inicio + s.eco.length - 1;
            lista.push({ inicio, fim: s.corte, quebra: 0, comprimento, eco: true });
            inicio = s.corte;
            continue;
        }
        const q = quebraDesde(s, inicio, ate);
        if (q < 0) {
            if (ate > inicio) lista.push({ inicio, fim: ate, quebra: 0, comprimento: ate - inicio, aberta: true });
            break;
        }
        lista.push({ inicio, fim: q, quebra: 1, comprimento: q - inicio });
        inicio = q + 1;
    }
    const todas = [...antes, ...lista];
    const conta = (l) => l && !l.eco && !l.aberta;
    for (let i = antes.length; i < todas.length; i++) {
        const l = todas[i];
        l.forma ??= forma(s, l.inicio, l.fim);
        const mesma = (j) =>
            conta(todas[j]) && (todas[j].forma ??= forma(s, todas[j].inicio, todas[j].fim)) === l.forma;
        l.tabela =
            conta(l) &&
            ((mesma(i - 1) && mesma(i - 2)) || (mesma(i - 1) && mesma(i + 1)) || (mesma(i + 1) && mesma(i + 2)));
    }
    for (const l of lista) l.filas = l.tabela ? 1 : filasDaLinha(s, l.inicio, l.fim, l.comprimento, l.eco);
    return lista;
}

// Line k: where it starts, the rows above it, and the two lines before it.
function linhaEm(s, k) {
    const g = Math.min(Math.floor(Math.max(0, k - 2) / GRUPO), s.grupos.length / 2 - 1);
    let linha = g * GRUPO;
    let p = s.grupos[2 * g];
    let filas = s.grupos[2 * g + 1];
    const contexto = [];
    if (g > 0) {
        const h = 2 * (g - 1);
        contexto.push(...linhasDesde(s, linha - GRUPO, s.grupos[h], GRUPO).slice(-2));
    }
    const lista = linhasDesde(s, linha, p, k - linha + 2, contexto);
    for (const l of lista) {
        if (linha === k) break;
        filas += l.filas;
        p = l.fim + l.quebra;
        contexto.push(l);
        linha++;
    }
    return { linha, p, filas, contexto: contexto.slice(-2) };
}

// The rows of the whole run, its open last line included.
function filasAoTodo(s) {
    const aberta = Math.min(s.guardados, s.visto) - s.inicioLinha;
    return s.filas + (aberta > 0 ? filasDaLinha(s, s.inicioLinha, s.inicioLinha + aberta, aberta) : 0);
}

// A run's box in the transcript, in px. Layout has a height limit (2^25 px
// in chromium), so the runs share `alturaMaxima` px: a run taller than its
// share is laid out at that height, and `escala` rows' px go to one px of
// the box. `fila` is a row's height and `tela` the view's.
function geometria(total, { fila, tela, alturaMaxima, execucoes }) {
    const altura = Math.min(total * fila, Math.max(2 * tela, alturaMaxima / Math.max(1, execucoes)));
    const escala = total * fila > altura ? (total * fila - tela) / (altura - tela) : 1;
    return { fila, tela, total, altura, escala };
}

// The row at the top of the view, y px below the top of the run's box (0
// when the box starts lower). Up to the last screen of the box, in
// proportion, or 1:1 from an anchor (the row that a y showed last, so that a
// scroll moves rows as it moves px); from there on the rows end with the
// box, so that the run's last row is at its bottom, wherever the view's
// bottom lies below it (the status line, the next run).
function filaNoTopo({ fila, tela, total, altura, escala }, y, ancora = null) {
    y = Math.min(Math.max(0, y), altura);
    const ultimaTela = altura - tela;
    if (y >= ultimaTela) return Math.max(0, total - (altura - y) / fila);
    let topo = (y * escala) / fila;
    if (escala > 1 && ancora && Math.abs(y - ancora.y) < 2 * tela && y > 0) {
        topo = ancora.topo + (y - ancora.y) / fila;
    }
    return Math.min(Math.max(0, topo), Math.max(0, total - (altura - y) / fila));
}

// The document of a run, as the operand form writes it: the output after
// the read, so that the prompt of the dialogue is left out; a run that
// never read (its options gave an error) keeps all.
function documento(s) {
    const de = Math.max(0, s.corte);
    const blocos = [];
    for (let k = parteDe(s, de); k < s.partes.length; k++) {
        const i = s.inicios[k];
        const p = s.partes[k];
        blocos.push(de > i ? p.subarray(de - i) : p);
    }
    return blocos;
}

// The file name's extension of an output, by its --formato.
const extensao = (args) => EXTENSOES[formatoDe(args)] ?? '.txt';

// Salvar's name: the command line, then the typed line, each run of other
// characters one "_": "divisibilidade_-12_18.txt", so that a negative
// operand does not read as an option.
function nomeDoArquivo(args, linha) {
    const digitado = linha.trim().replace(/[^0-9A-Za-z-]+/g, '_');
    return `${args.join('')}${digitado ? `_${digitado}` : ''}${extensao(args)}`;
}

if (typeof module === 'object') {
    module.exports = {
        ...require('./contrato.js'),
        GRUPO,
        SECOES,
        filasDoTexto,
        novaSaida,
        acrescentar,
        lido,
        ler,
        indexar,
        reindexar,
        receber,
        marcarFalta,
        liberar,
        TELA,
        ULTIMAS_TELAS,
        linhasDesde,
        linhaEm,
        filasAoTodo,
        forma,
        rotulosDaTabela,
        geometria,
        filaNoTopo,
        documento,
        extensao,
        nomeDoArquivo,
    };
}
