// One program's tab and panel, made from the page's template: its summary,
// its options form (opcoes.js), its console (console.js), its buttons
// (botoes.js), and its first probe for the prompt (sonda.js). A panel's
// parts take `p`: its name, texts, program and elements, and `p.estado`,
// what changes in it (estado.js).
'use strict';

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
    const $ = (seletor) => painel.querySelector(seletor);
    const el = {
        aba,
        painel,
        log: $('.transcricao'),
        prompt: $('.prompt'),
        entrada: $('.entrada'),
        botaoExecutar: $('.executar'),
        aviso: $('.aviso'),
        uso: $('.uso'),
        opcoes: $('.opcoes'),
        parar: $('.parar'),
        salvar: $('.salvar'),
        copiar: $('.copiar'),
        limpar: $('.limpar'),
        motivo: $('.motivo'),
        botoes: $('.botoes'),
        linhaAtual: $('.linha-atual'),
        ajuda: $('.pedir-ajuda'),
        caixaConsole: $('.console'),
        espera: $('.espera'),
        esvaziar: $('.esvaziar'),
        dica: $('.dica'),
        anuncio: $('.anuncio'),
    };
    // `mudada`: the block of the option changed last.
    // `compilado`: the module, once compiled, for the runs that the page
    // makes itself.
    const p = {
        nome,
        texto,
        modulo,
        compilado: null,
        el,
        estado: novoPainel(),
        caixas: [],
        escolhas: [],
        mudada: null,
    };
    modulo.then(
        (m) => (p.compilado = m),
        () => {},
    );
    el.entrada.id = `entrada-${nome}`;
    $('label.oculto').htmlFor = el.entrada.id;
    // A screen reader says the program's prompt with the field.
    el.prompt.id = `prompt-${nome}`;
    el.dica.id = `dica-${nome}`;
    el.entrada.setAttribute('aria-describedby', `${el.prompt.id} ${el.dica.id}`);
    el.log.setAttribute('aria-label', `Transcrição de ${nome}`);
    $('.resumo').textContent = texto.resumo ?? '';
    $('.nota').textContent = texto.nota ?? '';
    $('.nota').hidden = !texto.nota;
    criarOpcoes(p, opcoes, valores);
    el.salvar.setAttribute('aria-describedby', `motivo-${nome}`);
    el.copiar.setAttribute('aria-describedby', `motivo-${nome}`);
    el.motivo.id = `motivo-${nome}`;
    criarConsole(p);
    criarBotoes(p);
    // The program's own help, as a run: it waits for the runs queued.
    el.ajuda.setAttribute('aria-describedby', `comando-ajuda-${nome}`);
    const comandoAjuda = elemento('span', 'oculto', `${nome} --help`);
    comandoAjuda.id = `comando-ajuda-${nome}`;
    el.ajuda.after(comandoAjuda);
    el.ajuda.addEventListener('click', () => comecar(p, pedida(p.estado.maquina, [p.nome, '--help'])));
    mostrarPrompt(p);
    mostrarSalvar(p);
    return {
        aba,
        painel,
        abrir(ativa) {
            aba.setAttribute('aria-selected', String(ativa));
            aba.tabIndex = ativa ? 0 : -1;
            painel.hidden = !ativa;
            if (ativa) {
                redesenhar(p);
                // Focused where it is: the page opens at its top.
                if (podeDigitar(p)) el.entrada.focus({ preventScroll: true });
            }
        },
        // Esc: the run stopped, and the lines typed ahead dropped.
        parar: () => {
            esvaziarFila(p);
            el.parar.click();
        },
    };
}
