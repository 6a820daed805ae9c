// How many bytes a run of tabelas_zn will write, when the page can know it
// before the run: the tables and the powers, whose lines have a shape fixed
// by n, each number's digits counted. A table's results are known in bulk:
// those of the addition are each residue n times over; those of a row i of
// the multiplication are the multiples of g = gcd(i, n), each g times. A
// power's results are not, so its lines are known only in a grid (fixed
// widths) or on a blank sheet. testes/progresso.test.js checks the counts
// against the bytes that the real program writes.
'use strict';

const digitos = (x) => String(x).length;

// The digits of every x in [a, b), a >= 0.
function somaDigitos(a, b) {
    let soma = 0;
    for (let l = 1, de = 0, ate = 10; de < b; l++, de = ate, ate *= 10) {
        soma += l * Math.max(0, Math.min(b, ate) - Math.max(a, de));
    }
    return soma;
}

// The digits of every multiple of g in [0, n).
function somaMultiplos(g, n) {
    const ate = (x) => Math.ceil(x / g); // multiples of g in [0, x)
    let soma = 0;
    for (let l = 1, de = 0, fim = 10; de < n; l++, de = fim, fim *= 10) {
        soma += l * (ate(Math.min(n, fim)) - ate(de));
    }
    return soma;
}

function phi(m) {
    let r = m;
    for (let p = 2; p * p <= m; p++) {
        if (m % p) continue;
        while (m % p === 0) m /= p;
        r -= r / p;
    }
    return m > 1 ? r - r / m : r;
}

// The digits of i * j mod n over every pair of Z_n: phi(n / g) rows have
// gcd g with n.
function somaProdutos(n) {
    let soma = 0;
    const parcela = (g) => phi(n / g) * g * somaMultiplos(g, n);
    for (let g = 1; g * g <= n; g++) {
        if (n % g === 0) soma += parcela(g) + (g * g < n ? parcela(n / g) : 0);
    }
    return soma;
}

// The bytes that `tabelas_zn ARGS` writes for n (no prompt), or null when
// the page cannot know them before the run.
function bytesPrevistos(args, n) {
    const tem = (o) => args.includes(o);
    const valor = (o) => args.find((a) => a.startsWith(`${o}=`))?.slice(o.length + 1);
    const formato = valor('--formato') ?? 'texto';
    // Which results --lacunas leaves blank, and so how many digits go, the
    // seed decides.
    if (tem('--inversos') || tem('--ordens') || tem('--documento') || valor('--lacunas') !== undefined) {
        return null;
    }
    if (formato === 'markdown' || formato === 'html') return grades(args, n, formato);
    if (formato === 'latex') return latex(args, n);
    if (formato !== 'texto' && formato !== 'csv') return null;
    const csv = formato === 'csv';
    const fimDeLinha = csv ? 2 : 1;
    const branco = tem('--em-branco');
    const grade = tem('--grade');
    const cabecalho = (nome) => `Tabela Z_${n} para ${nome}`.length + fimDeLinha;
    const w = digitos(Math.max(0, n - 1));
    // A table or the powers: rows i of Z_n, `colunas` columns from `de`,
    // its results' digits `resultados` (null: unknown).
    const tabela = (nome, de, resultados) => {
        const colunas = n - de;
        if (n <= 0 || colunas <= 0) return cabecalho(nome);
        if (csv) {
            const rotulos = 1 + colunas + somaDigitos(de, n) + fimDeLinha;
            const linhas = somaDigitos(0, n) + n * colunas + n * fimDeLinha;
            if (!branco && resultados === null) return null;
            return cabecalho(nome) + rotulos + linhas + (branco ? 0 : resultados);
        }
        if (grade) return cabecalho(nome) + (n + 2) * (w + 2 + colunas * (w + 1) + fimDeLinha);
        if (!branco && resultados === null) return null;
        // "i + j = r": the digits of i and j, the blanks and signs, the result.
        const linhas = colunas * somaDigitos(0, n) + n * somaDigitos(de, n) + 7 * n * colunas;
        return cabecalho(nome) + linhas + (branco ? 0 : resultados);
    };
    if (tem('--potencias')) return tabela('potencias modulares', 1, null);
    const operacao = valor('--operacao');
    const partes = [];
    if (operacao !== 'multiplicacao') partes.push(tabela('adicao modular', 0, n * somaDigitos(0, n)));
    if (operacao !== 'adicao') partes.push(tabela('multiplicacao modular', 0, n > 0 ? somaProdutos(n) : 0));
    if (partes.includes(null)) return null;
    // CSV parts a table from the next by a blank line.
    return partes.reduce((a, b) => a + b, 0) + (csv ? fimDeLinha * (partes.length - 1) : 0);
}

// Markdown and HTML: every table a grid whose cells are as wide as n - 1
// (HTML's header row alone writes its numbers as they are), each titled
// with its accents as entities.
function grades(args, n, formato) {
    const tem = (o) => args.includes(o);
    const operacao = args.find((a) => a.startsWith('--operacao='))?.slice(11);
    const w = digitos(Math.max(0, n - 1));
    const titulos = {
        '+': 'adi&ccedil;&atilde;o modular',
        '*': 'multiplica&ccedil;&atilde;o modular',
        '^': 'pot&ecirc;ncias modulares',
    };
    const simbolos = { '+': '+', '*': '&middot;', '^': 'a<sup>k</sup>' };
    const tabela = (op) => {
        const de = op === '^' ? 1 : 0;
        const colunas = Math.max(0, n - de);
        const vazia = n <= 0 || colunas === 0;
        if (formato === 'markdown') {
            // Each line: the labels' column, as wide as a bold label ("**"
            // twice), then each column's.
            const titulo = `Tabela Z<sub>${n}</sub> para ${titulos[op]}`.length + 2;
            return titulo + (vazia ? 0 : (n + 2) * (w + 9 + colunas * (w + 3)) + 1);
        }
        // HTML: the title a paragraph; every column as wide as n - 1 in CSS
        // pixels (the label row says so); a blank cell empty.
        const menos = n < 0 ? '&minus;' : ''; // a negative n's sign, as an entity
        const titulo = `<p style="page-break-after: avoid">Tabela Z<sub>${menos}${Math.abs(n)}</sub> para ${
            titulos[op]
        }</p>\n`.length;
        if (vazia) return titulo;
        const largura = Math.max(34, 12 * w + 10);
        const abre = '<table border="1" cellpadding="2" style="border-collapse: collapse; text-align: right">\n'.length;
        const cabeca =
            '<thead align="right">\n<tr></tr>\n</thead>\n<tbody align="right">\n'.length +
            `<th scope="col" width="${largura}" height="30"></th>`.length +
            simbolos[op].length +
            colunas * `<th scope="col" width="${largura}"></th>`.length +
            somaDigitos(de, n);
        const celula = tem('--em-branco') ? 0 : w;
        const fileira =
            '<tr><th scope="row" height="30"></th></tr>\n'.length + w + colunas * ('<td></td>'.length + celula);
        return titulo + abre + cabeca + n * fileira + '</tbody>\n</table>\n'.length;
    };
    if (tem('--potencias')) return tabela('^');
    return (operacao !== 'multiplicacao' ? tabela('+') : 0) + (operacao !== 'adicao' ? tabela('*') : 0);
}

// The digits of a, a + s, ..., a + (m - 1) s (a >= 0, s >= 1): each term
// has one, and one more for each power of ten that it reaches.
function progressao(a, s, m) {
    let soma = Math.max(0, m);
    for (let p = 10; m > 0 && a + (m - 1) * s >= p; p *= 10) soma += m - Math.max(0, Math.ceil((p - a) / s));
    return soma;
}

// LaTeX: every table a grid of cells as wide as n - 1, in pieces that fit
// a page, each tabular's font and widths set from n. The pieces' columns
// are parts of about one size, of at most those that fit the text (or
// --colunas); their bands of rows, the most that leave the fewest pages
// and fill each at least 70 %. Each piece after the first has a line that
// says which rows and columns it holds. Sizes in pt, and hundredths of a
// pt for the heights, as the program lays them out.
function latex(args, n) {
    const tem = (o) => args.includes(o);
    const operacao = args.find((a) => a.startsWith('--operacao='))?.slice(11);
    // --colunas as the program reads it, else a usage error: no bar.
    const pedido = args.find((a) => a.startsWith('--colunas='))?.slice(10);
    const maximoPedido = pedido === undefined ? 0 : /^\+?\d{1,10}$/.test(pedido) ? Number(pedido) : 0;
    if (pedido !== undefined && !(maximoPedido >= 1 && maximoPedido <= 2147483647)) return null;
    const w = digitos(Math.max(0, n - 1));
    const titulos = {
        '+': ' para adi\\c{c}\\~ao modular',
        '*': ' para multiplica\\c{c}\\~ao modular',
        '^': ' para pot\\^encias modulares',
    };
    const cantos = { '+': '$+$', '*': '$\\cdot$', '^': '$a^k$' };
    const porParte = (x, maximo) => Math.floor((x - 1) / Math.floor((x - 1) / maximo + 1)) + 1;
    const fileira = 1740; // a row, with its rule
    const pedacoAlem = 200 + 2130; // the double rule and the line over a piece
    const paginacao = (fileiras, pedacosDeColunas) => {
        const pedacos = (Math.floor((n - 1) / fileiras) + 1) * pedacosDeColunas;
        const pedaco = (fileiras + 1) * fileira + pedacoAlem;
        const porPagina = Math.max(1, 1 + Math.floor((55200 - pedaco) / (pedaco + 390)));
        return { paginas: Math.floor((pedacos - 1) / porPagina) + 1, cheia: porPagina * (pedaco + 390) };
    };
    const fileirasPorPedaco = (pedacosDeColunas) => {
        let menos = Infinity;
        for (let h = 1; h <= 26; h++) menos = Math.min(menos, paginacao(porParte(n, h), pedacosDeColunas).paginas);
        let melhor = 0;
        let maisCheia = -1;
        for (let h = 26; h >= 1; h--) {
            const fileiras = porParte(n, h);
            const p = paginacao(fileiras, pedacosDeColunas);
            if (p.paginas > menos + Math.floor(menos / 50)) continue;
            if (p.paginas === 1 || 10 * p.cheia >= 7 * 55200) return fileiras;
            if (p.cheia > maisCheia) [melhor, maisCheia] = [fileiras, p.cheia];
        }
        return melhor;
    };
    const z = `$Z_{${n}}$`;
    const tabela = (op) => {
        const cabecalho = `\\par\\bigskip\\noindent\nTabela ${z}${titulos[op]}\\par\\nobreak\\medskip\n`.length;
        const de = op === '^' ? 1 : 0;
        const colunas = n - de;
        if (colunas < 1) return cabecalho;
        const fonte = w <= 3 ? 9 : w === 4 ? 8 : w === 5 ? 7 : 6;
        const entrelinha = fonte + 2;
        const digito = { 6: 3667, 7: 3987, 8: 4251, 9: 4625 }[fonte];
        const celula = Math.max(14, Math.floor((w * digito + 999) / 1000) + 1);
        const separacao = w <= 3 ? 3 : 2;
        const coluna = celula + 2 * separacao + 1;
        const maximo = maximoPedido > 0 ? maximoPedido : Math.floor((345 - 2 - coluna) / coluna);
        const porPedaco = porParte(colunas, maximo);
        const pedacos = Math.floor((colunas - 1) / porPedaco) + 1;
        const fileiras = fileirasPorPedaco(pedacos);
        const esticar = Math.floor((1700 + entrelinha - 1) / entrelinha);
        const estica = `${Math.floor(esticar / 100)}.${String(esticar % 100).padStart(2, '0')}`;
        // Each band of rows has a piece for each part of the columns: its
        // opening and label row, its rows, its end, and, but for the first,
        // a line over it that names its first and last row and column.
        const abertura = (k) =>
            (
                `{\\fontsize{${fonte}}{${entrelinha}}\\selectfont\\setlength{\\tabcolsep}{${separacao}pt}` +
                `\\renewcommand{\\arraystretch}{${estica}}\n\\noindent\\begin{tabular}{|r||*{${k}}{r|}}\n\\hline\n` +
                `\\makebox[${celula}pt][r]{${cantos[op]}} \\\\ \\hline\\hline\n\\end{tabular}\\par}\n`
            ).length +
            k * ` & \\makebox[${celula}pt][r]{}`.length;
        const continuacao = (
            `\\smallskip\n\\par\\noindent{\\footnotesize Tabela ${z}${titulos[op]}` +
            ' (continua\\c{c}\\~ao: linhas  a , colunas  a )}\\par\\nobreak\\smallskip\n'
        ).length;
        const ultimo = colunas - (pedacos - 1) * porPedaco; // the last part's columns
        const bandas = Math.floor((n - 1) / fileiras) + 1;
        const q = Math.floor(n / bandas); // the first n % bandas bands a row taller
        const m = n % bandas;
        // The digits of the bands' first and last rows, and of the parts'
        // first and last columns.
        const dasFileiras =
            progressao(0, q + 1, m) +
            progressao(q, q + 1, m) +
            progressao(m * (q + 1), q, bandas - m) +
            progressao(m * (q + 1) + q - 1, q, bandas - m);
        const dasColunas =
            progressao(de, porPedaco, pedacos - 1) +
            progressao(de + porPedaco - 1, porPedaco, pedacos - 1) +
            digitos(de + colunas - ultimo) +
            digitos(de + colunas - 1);
        const primeira =
            digitos(0) +
            digitos((m > 0 ? q + 1 : q) - 1) +
            digitos(de) +
            digitos(de + Math.min(porPedaco, colunas) - 1);
        return (
            cabecalho +
            bandas * ((pedacos - 1) * abertura(porPedaco) + abertura(ultimo) + somaDigitos(de, n)) +
            n * (pedacos * (w + ' \\\\ \\hline\n'.length) + colunas * (3 + w)) +
            (bandas * pedacos - 1) * continuacao +
            pedacos * dasFileiras +
            bandas * dasColunas -
            primeira
        );
    };
    const total = tem('--potencias')
        ? tabela('^')
        : (operacao !== 'multiplicacao' ? tabela('+') : 0) + (operacao !== 'adicao' ? tabela('*') : 0);
    return total + 1; // the line that ends the output
}

// The n of a line that tabelas_zn reads as one, with its prompt's bytes:
// the bytes that the whole run writes, or null.
function bytesDaExecucao(args, linha, prompt) {
    const m = /^\s*([+-]?\d{1,10})\s*$/.exec(linha);
    const fora = (x) => x < -2147483648 || x > 2147483647;
    if (args[0] !== 'tabelas_zn' || !m || prompt === undefined || fora(Number(m[1]))) return null;
    const n = bytesPrevistos(args.slice(1), Number(m[1]));
    return n === null ? null : prompt.length + n;
}

if (typeof module === 'object') module.exports = { bytesPrevistos, bytesDaExecucao };
