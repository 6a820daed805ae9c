// The page: one tab per program, each a console. The programs read their
// numbers once, at the start, so a run starts when the line is typed, in a
// fresh Web Worker, with that line as its whole standard input. The prompt
// shown before that is the program's own: what it writes before its first
// read, in a probe run with the ticked options that stops there; a probe
// that ends without reading shows what it wrote beside the options, and the
// page offers no field until they change. A line typed while a run goes on
// waits in a queue and starts the next run, as a terminal's type-ahead does.
//
// The page's script is these files, in this order, in one scope:
//   contrato.js       what the page knows of the programs' output
//   progresso.js      the bytes that a run will write, when known ahead
//   leitor.js         a reader of the programs' LaTeX and Markdown tables
//   visor.js          a run's store, its line index, the table rule, the
//                     geometry and the document of Salvar
//   estado.js         what changes: the panel's machine (probe, run,
//                     queue) and the records of the page, a panel, a run
//   textos.js         the limits, the texts, sizes, elements
//   trabalhadores.js  the workers, the history, the indexer
//   desenho.js        the lines in view, as a terminal shows them
//   opcoes.js         a panel's options form and its command line
//   sonda.js          the probe for the prompt
//   console.js        the field, the queue, the transcript that follows
//   desfecho.js       a run's status line, its progress bar, and what is
//                     announced of it
//   secoes.js         a run's section bar
//   vista.js          a run's tables rendered ("Ver tabela"), HTML sanitised
//   execucao.js       one run, from its start to its end
//   botoes.js         Parar, Salvar, Copiar, Limpar
//   painel.js         one program's tab and panel
//   pagina.js         the tabs (the ARIA tabs pattern)
// A run's output is kept as the blocks that its worker sends, up to the
// Salvar limit; only the lines in view are in the document. A table keeps
// its columns, at a smaller font when that makes it fit, else scrolled
// sideways. A width change indexes a run again only when it comes near the
// view.
'use strict';

for (const e of document.querySelectorAll('.limite-salvar')) e.textContent = tamanho(LIMITE_SALVAR);
for (const e of document.querySelectorAll('.limite-historia')) e.textContent = tamanho(LIMITE_HISTORIA);

// The tabs: a click, or the arrows, Home and End on a tab, opens it.
const paineis = Object.entries(programas).map(([nome, dados]) => criarPainel(nome, dados));
pagina.ativo = paineis[0];
function abrir(p) {
    pagina.ativo = p;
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
    if (e.key === 'Escape') pagina.ativo.parar();
});
mostrarGuardados();
abrir(pagina.ativo);
