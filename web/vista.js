// A run's tables, rendered: "Ver tabela" shows the output of --formato
// html, latex or markdown as tables, the raw text kept for Salvar and
// Copiar. LaTeX and Markdown are read by leitor.js and built as text. HTML
// is parsed apart (DOMParser runs no script) and rebuilt, element by
// element, from the markup that the programs write alone: tables and their
// parts, paragraphs, the title, sub- and superscripts, each with only the
// attributes and values that the programs give it. Any other element goes,
// its text kept, but those whose content is code or a document's head, which
// go whole.
'use strict';

const PERMITIDOS = {
    TABLE: {
        border: ['1'],
        cellpadding: ['2'],
        style: ['border-collapse: collapse; text-align: right'],
    },
    CAPTION: {},
    THEAD: { align: ['right'] },
    TBODY: { align: ['right'] },
    TR: {},
    // A column's width in CSS pixels, from the width of its numbers.
    TH: { scope: ['col', 'row'], width: /^\d{1,4}$/, height: ['30'] },
    TD: { height: ['30'] },
    P: { class: ['nome'], style: ['page-break-after: avoid'] },
    H1: {},
    SUB: {},
    SUP: {},
};
const DESCARTADOS = new Set(['HEAD', 'SCRIPT', 'STYLE', 'TEMPLATE', 'NOSCRIPT', 'IFRAME', 'OBJECT', 'SVG', 'MATH']);

// The fragment of the elements allowed in `html`, made anew.
function saneado(html) {
    const origem = new DOMParser().parseFromString(html, 'text/html');
    const copiar = (de, para) => {
        for (const no of de.childNodes) {
            if (no.nodeType === Node.TEXT_NODE) {
                para.append(no.data);
                continue;
            }
            if (no.nodeType !== Node.ELEMENT_NODE || DESCARTADOS.has(no.nodeName.toUpperCase())) continue;
            const regras = PERMITIDOS[no.nodeName];
            if (!regras) {
                copiar(no, para);
                continue;
            }
            const e = document.createElement(no.nodeName.toLowerCase());
            for (const [nome, valores] of Object.entries(regras)) {
                const v = no.getAttribute(nome);
                const aceito = valores instanceof RegExp ? valores.test(v ?? '') : valores.includes(v);
                if (v !== null && aceito) e.setAttribute(nome, v);
            }
            copiar(no, e);
            para.append(e);
        }
    };
    const fragmento = document.createDocumentFragment();
    copiar(origem.body, fragmento);
    return fragmento;
}

const VISTA_MAXIMA = 4e6; // bytes of output rendered at most

// The reader's blocks as elements: a paragraph, or a table whose first row
// and first column are its labels.
function blocosLidos(blocos) {
    const fragmento = document.createDocumentFragment();
    for (const b of blocos) {
        if (b.tipo === 'paragrafo') {
            fragmento.append(elemento('p', '', b.texto));
            continue;
        }
        const tabela = document.createElement('table');
        tabela.setAttribute('border', '1');
        for (const [i, fileira] of b.fileiras.entries()) {
            const tr = tabela.insertRow();
            for (const [j, celula] of fileira.entries()) {
                const c = elemento(i === 0 || j === 0 ? 'th' : 'td', '', celula);
                if (c.localName === 'th') c.scope = i === 0 ? 'col' : 'row';
                tr.append(c);
            }
        }
        fragmento.append(tabela);
    }
    return fragmento;
}

// The switch of a run whose output is tables for a document, once it
// ended, kept whole.
function oferecerVista(ex) {
    const { s } = ex;
    const { artigo, saida, secoes } = ex.vista;
    const formato = formatoDe(ex.args);
    if (!['html', 'latex', 'markdown'].includes(formato) || ex.ajuda || s.liberada || bytesDoDocumento(s) === 0) return;
    if (bytesDoDocumento(s) > VISTA_MAXIMA) return;
    const botao = elemento('button', 'ver-tabela', 'Ver tabela');
    botao.type = 'button';
    botao.setAttribute('aria-pressed', 'false');
    let vista = null;
    botao.addEventListener('click', () => {
        const ver = !vista;
        botao.setAttribute('aria-pressed', String(ver));
        if (ver) {
            const d = new TextDecoder();
            const texto =
                documento(s)
                    .map((b) => d.decode(b, { stream: true }))
                    .join('') + d.decode();
            vista = elemento('div', 'vista-html');
            vista.append(formato === 'html' ? saneado(texto) : blocosLidos(lerTabelas(texto, formato)));
            saida.after(vista);
            // Read from its top, as the help is.
            const e = ex.painel.estado;
            e.seguindo = false;
            ex.painel.el.log.scrollTop = artigo.offsetTop;
            e.posto = ex.painel.el.log.scrollTop;
        } else {
            vista.remove();
            vista = null;
        }
        saida.hidden = secoes.hidden = ver;
        if (!ver) mostrarSecoes(ex);
        desenhar(ex);
    });
    artigo.querySelector('.comando').after(botao);
}
