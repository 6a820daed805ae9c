// A panel's buttons: Parar stops the run in progress; Salvar and Copiar
// give the last run's document (the output after the read, the bytes that
// the operand form writes, with no prompt), and say why when they cannot;
// Limpar clears the transcript but for the run in progress.
'use strict';

function criarBotoes(p) {
    const { parar, salvar, copiar, limpar, aviso, entrada, log } = p.el;
    const e = p.estado;
    parar.addEventListener('click', () => {
        if (e.atual) {
            marcarStatus(e.atual, 'parado');
            terminarExecucao(e.atual, 'Interrompido.');
        }
    });
    const parcial = () => (e.ultima.status === 'parado' ? ' (saída parcial: a execução foi interrompida)' : '');
    const bytesDe = (blocos) => blocos.reduce((soma, b) => soma + b.length, 0);
    salvar.addEventListener('click', () => {
        if (!e.ultima || e.ultima.s.liberada) return;
        const blocos = documento(e.ultima.s);
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob(blocos, { type: 'text/plain' }));
        a.download = nomeDoArquivo(e.ultima.args, e.ultima.linha);
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
        aviso.textContent = `Salvo: ${tamanho(bytesDe(blocos))} em ${a.download}${parcial()}.`;
    });
    // An HTML table goes to the clipboard as rich text too, so that a word
    // processor pastes it as a table.
    copiar.addEventListener('click', async () => {
        if (!e.ultima || e.ultima.s.liberada) return;
        const blocos = documento(e.ultima.s);
        const tipos = { 'text/plain': new Blob(blocos, { type: 'text/plain' }) };
        if (formatoDe(e.ultima.args) === 'html') tipos['text/html'] = new Blob(blocos, { type: 'text/html' });
        const texto = `${tamanho(bytesDe(blocos))}${parcial()}`;
        try {
            if (!navigator.clipboard?.write) throw new Error('o navegador não dá acesso à área de transferência');
            await navigator.clipboard.write([new ClipboardItem(tipos)]);
            aviso.textContent = `Copiado: ${texto}.`;
        } catch (erro) {
            aviso.textContent = `Não foi possível copiar: ${String(erro.message || erro).replace(/\.+$/, '')}.`;
        }
    });
    limpar.addEventListener('click', () => {
        e.execucoes = e.execucoes.filter((ex) => {
            if (ex === e.atual || ex.vista.artigo.parentNode !== log) return true;
            ex.vista.artigo.remove();
            pagina.historia.splice(pagina.historia.indexOf(ex), 1);
            return false;
        });
        mostrarGuardados();
        if (e.ultima !== e.atual) e.ultima = null;
        mostrarSalvar(p);
        aviso.textContent = '';
        entrada.focus();
    });
}

function mostrarSalvar(p) {
    const { ultima, atual } = p.estado;
    const { salvar, copiar, motivo } = p.el;
    let porque = '';
    if (ultima && !atual && ultima.s.liberada)
        porque = `Salvar e Copiar não estão disponíveis: a saída desta execução foi liberada ${ultima.s.liberada}.`;
    else if (ultima && !atual && bytesDoDocumento(ultima.s) === 0)
        porque = 'Salvar e Copiar não estão disponíveis: esta execução não escreveu nada depois do prompt.';
    motivo.textContent = porque;
    salvar.disabled = copiar.disabled = !ultima || !!atual || !!porque;
}
