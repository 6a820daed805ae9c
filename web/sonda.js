// A panel's probe: a run with the ticked options that stops at its first
// read, so that the prompt shown is the program's own. A probe that ends
// without reading (options that cannot go together) shows what it wrote
// beside the options, and the panel offers no field until they change.
'use strict';

function mostrarPrompt(p) {
    const e = p.estado;
    encerrar(e.sonda);
    e.sonda = null;
    sondando(e.maquina);
    const linhaDeComando = argumentos(p).join(' ');
    if (e.prompts.has(linhaDeComando)) {
        responder(p, e.prompts.get(linhaDeComando));
        return;
    }
    aplicar(p, null);
    const saidas = [];
    const erros = [];
    const t = iniciar(p.modulo, argumentos(p), '', { sonda: true }, (m) => {
        if (m.tipo === 'saida') saidas.push(m.bloco);
        if (m.tipo === 'erro') erros.push(m.bloco);
        if (m.tipo === 'leitura' || m.tipo === 'fim' || m.tipo === 'falha') {
            const d = new TextDecoder();
            const junto = (partes) => partes.map((x) => d.decode(x, { stream: true })).join('') + d.decode();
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
            if (m.tipo !== 'falha') e.prompts.set(linhaDeComando, achado);
            encerrar(t);
            if (e.sonda === t) {
                e.sonda = null;
                responder(p, achado);
            }
        }
    });
    e.sonda = t;
}

function responder(p, achado) {
    aplicar(p, achado);
    comecar(p, respondida(p.estado.maquina, !achado.mensagem, argumentos(p)));
}

// A probe's message: its text with each option kept on one line, and its
// status (the panel's Ajuda button gives the help it points to).
function aplicar(p, achado) {
    const { prompt, uso, linhaAtual } = p.el;
    prompt.textContent = achado?.prompt ?? '';
    uso.textContent = '';
    const mensagem = achado?.mensagem ?? '';
    const texto = elemento('pre', 'mensagem');
    for (const [k, parte] of mensagem.split(/(--?[A-Za-z][\w=-]*)/).entries()) {
        texto.append(k % 2 ? elemento('span', 'opcao-inteira', parte) : parte);
    }
    uso.append(texto);
    if (achado?.status !== undefined) uso.append(elemento('p', 'status-uso', `Status ${achado.status}.`));
    // Beside the option that was changed last, where the student looks.
    if (mensagem && p.mudada) p.mudada.after(uso);
    uso.hidden = !mensagem;
    linhaAtual.hidden = !!mensagem;
}
