// What the page says and how far it keeps: the limits of what runs keep,
// the texts on each program and its options, a size as the page writes it,
// and the page's elements, each made with its class and text.
'use strict';

// One budget for the output that all runs keep, the run in progress among
// them, small enough for a phone's tab: past it the oldest runs are freed
// first, down to their pieces, and a run that passes it alone keeps only
// its pieces (and cannot be saved). It can be lowered for a test, by the
// page's address (#limite=BYTES); the page then states the lowered figure.
// An address can only lower it: a link must not make the page keep more
// than it says.
const ORCAMENTO = 100e6;
const LIMITE_PEDIDO = Number(new URLSearchParams(location.hash.slice(1)).get('limite'));
const LIMITE_SALVAR = LIMITE_PEDIDO > 0 && LIMITE_PEDIDO < ORCAMENTO ? LIMITE_PEDIDO : ORCAMENTO;
const LIMITE_HISTORIA = LIMITE_SALVAR; // bytes kept by all runs together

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
            '--lacunas': 'deixa em branco P % dos resultados de cada par, sorteados; a primeira linha diz a semente',
            '--semente': 'a semente do sorteio das lacunas: a mesma folha em qualquer máquina',
            '--respostas': 'com --lacunas e a mesma semente, o gabarito: as lacunas marcadas',
            '--formato': 'os resultados (e os passos) numa tabela para um documento',
            '--documento':
                'um documento inteiro, em LaTeX ou HTML: o título, na folha do aluno uma linha para o nome e a turma, e os resultados',
            '--titulo': 'o título do documento',
            '--lote': 'lê os pares da entrada, um por linha, sem perguntar, e responde a cada um',
            '--separador': 'com CSV, o que separa os campos: , ou ; (o de uma planilha em português)',
        },
    },
    tabelas_zn: {
        resumo: 'Lê n e escreve as tabelas de adição e de multiplicação de Zₙ.',
        opcoes: {
            '--grade': 'cada tabela como uma grade (tábua de Cayley): uma linha por i, uma coluna por j',
            '--inversos': 'em vez das tabelas, os elementos invertíveis, os divisores de zero e suas contagens',
            '--em-branco': 'deixa os resultados em branco: a folha do aluno, com o mesmo leiaute do gabarito',
            '--lacunas': 'deixa em branco P % dos resultados de cada tabela, sorteados; a primeira linha diz a semente',
            '--semente': 'a semente do sorteio das lacunas: a mesma folha em qualquer máquina',
            '--respostas': 'com --lacunas e a mesma semente, o gabarito: as lacunas marcadas',
            '--operacao': 'só a tabela dessa operação: adição ou multiplicação',
            '--potencias': 'em vez das tabelas, as potências de cada a de Zₙ, de a¹ a aⁿ⁻¹',
            '--ordens':
                'em vez das tabelas, a ordem de cada elemento invertível, o expoente λ(n) e as raízes primitivas',
            '--formato': 'as tabelas (ou os inversos) para um documento',
            '--documento':
                'um documento inteiro, em LaTeX ou HTML: o título, na folha do aluno uma linha para o nome e a turma, e as tabelas',
            '--titulo': 'o título do documento',
            '--separador': 'com CSV, o que separa os campos: , ou ; (o de uma planilha em português)',
            '--colunas':
                'com LaTeX, no máximo K colunas em cada pedaço de uma grade: para uma página deitada, duas colunas ou uma lista',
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

const formato = new Intl.NumberFormat('pt-BR', { maximumFractionDigits: 1 });
function tamanho(n) {
    if (n < 1e3) return `${n} bytes`;
    if (n < 1e6) return `${formato.format(n / 1e3)} KB`;
    return n < 1e9 ? `${formato.format(n / 1e6)} MB` : `${formato.format(n / 1e9)} GB`;
}

function elemento(tipo, classe, texto = '') {
    const e = document.createElement(tipo);
    e.className = classe;
    e.textContent = texto;
    return e;
}
