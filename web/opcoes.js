// A panel's options form: a check box for each option that the program's
// help lists, named by its long option, and a list for each option with a
// value; each with its description beside it. A change probes the program
// again (sonda.js). And the command line that the form gives.
'use strict';

function criarOpcoes(p, opcoes, valores) {
    const { nome, texto } = p;
    const campo = p.el.opcoes;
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
        campo.append(bloco);
        controle.addEventListener('change', () => {
            p.mudada = bloco;
            mostrarPrompt(p);
        });
        return controle;
    };
    p.caixas = opcoes.map((o) => {
        const rotulo = elemento('label', 'opcao');
        const caixa = Object.assign(document.createElement('input'), { type: 'checkbox', value: o });
        rotulo.append(caixa, ` ${o}`);
        return opcao(o, rotulo, caixa);
    });
    // An option with a value is a choice among the values that the help
    // lists, its default first; the default is not written out. An option
    // with no default ("" first) is left out by its first choice. One whose
    // help lists no values (null) takes any text, left out when empty.
    p.escolhas = Object.entries(valores).map(([o, lista]) => {
        const rotulo = elemento('label', 'opcao', `${o} `);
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
    if (opcoes.length + p.escolhas.length === 0) campo.hidden = true;
}

// The command line of the ticked options.
function argumentos(p) {
    return [
        p.nome,
        ...p.caixas.filter((c) => c.checked).map((c) => c.value),
        ...p.escolhas
            .filter((e) => (e.type === 'text' ? e.value !== '' : e.selectedIndex > 0))
            .map((e) => `${e.name}=${e.value}`),
    ];
}
