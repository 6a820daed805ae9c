// The page: one tab per program, each a console. The programs read their
// numbers once, at the start, so a run starts when the line is typed, in a
// fresh Web Worker, with that line as its whole standard input. The prompt
// shown before that is the program's own: what it writes before its first
// read, in a probe run that stops there.
'use strict';

const LIMITE_TELA = 2e6; // bytes of output kept on screen, per run
const LIMITE_SALVAR = 256e6; // bytes of output kept for Salvar, last run only
const PEDACO = 4096; // characters of output in one text node

const programas = JSON.parse(document.getElementById('programas').textContent);
const urlDoTrabalhador = URL.createObjectURL(
    new Blob([document.getElementById('trabalhador').textContent], { type: 'text/javascript' }),
);
const formato = new Intl.NumberFormat('pt-BR', { maximumFractionDigits: 1 });
function tamanho(n) {
    if (n < 1e6) return `${formato.format(n)} bytes`;
    return n < 1e9 ? `${formato.format(n / 1e6)} MB` : `${formato.format(n / 1e9)} GB`;
}
for (const e of document.querySelectorAll('.limite-tela')) e.textContent = tamanho(LIMITE_TELA);
for (const e of document.querySelectorAll('.limite-salvar')) e.textContent = tamanho(LIMITE_SALVAR);

function elemento(tipo, classe, texto = '') {
    const e = document.createElement(tipo);
    e.className = classe;
    e.textContent = texto;
    return e;
}

function iniciar(bytes, argumentos, entrada, sonda, aoReceber) {
    const t = new Worker(urlDoTrabalhador);
    t.onmessage = ({ data }) => aoReceber(data);
    t.onerror = (e) => aoReceber({ tipo: 'falha', mensagem: e.message });
    t.postMessage({ bytes, argumentos, entrada, sonda, guardar: LIMITE_SALVAR + 1 });
    return t;
}

function criarPainel(nome, { opcoes, wasm }) {
    const bytes = Uint8Array.from(atob(wasm), (c) => c.charCodeAt(0));
    const aba = elemento('button', 'aba', nome);
    Object.assign(aba, { type: 'button', id: `aba-${nome}`, tabIndex: -1 });
    aba.setAttribute('role', 'tab');
    aba.setAttribute('aria-selected', 'false');
    aba.setAttribute('aria-controls', `painel-${nome}`);
    const painel = document.getElementById('modelo-painel').content.firstElementChild.cloneNode(true);
    painel.id = `painel-${nome}`;
    painel.setAttribute('aria-labelledby', aba.id);
    const $ = (s) => painel.querySelector(s);
    const [log, prompt, entrada, aviso] = [$('.transcricao'), $('.prompt'), $('.entrada'), $('.aviso')];
    const [parar, salvar, limpar, linhaAtual] = [$('.parar'), $('.salvar'), $('.limpar'), $('.linha-atual')];
    entrada.id = `entrada-${nome}`;
    $('label.oculto').htmlFor = entrada.id;
    log.setAttribute('aria-label', `Transcrição de ${nome}`);
    const caixas = opcoes.map((o) => {
        const rotulo = elemento('label', 'opcao');
        const caixa = Object.assign(document.createElement('input'), { type: 'checkbox', value: o });
        rotulo.append(caixa, ` ${o}`);
        $('.opcoes').append(rotulo);
        caixa.addEventListener('change', mostrarPrompt);
        return caixa;
    });
    if (opcoes.length === 0) $('.opcoes').hidden = true;

    const prompts = new Map(); // command line -> the prompt it writes
    let sonda = null;
    let atual = null; // the run in progress
    let ultima = null; // the last run, for Salvar

    const argumentos = () => [nome, ...caixas.filter((c) => c.checked).map((c) => c.value)];

    function mostrarPrompt() {
        sonda?.terminate();
        sonda = null;
        const chave = argumentos().join(' ');
        if (prompts.has(chave)) {
            prompt.textContent = prompts.get(chave);
            return;
        }
        prompt.textContent = '';
        const partes = [];
        const t = iniciar(bytes, argumentos(), '', true, (m) => {
            if (m.tipo === 'saida') partes.push(m.bloco);
            if (m.tipo === 'leitura' || m.tipo === 'fim' || m.tipo === 'falha') {
                const d = new TextDecoder();
                const texto = partes.map((p) => d.decode(p, { stream: true })).join('') + d.decode();
                prompts.set(chave, texto);
                t.terminate();
                if (sonda === t) {
                    prompt.textContent = texto;
                    sonda = null;
                }
            }
        });
        sonda = t;
    }

    function executar(linha) {
        if (atual) return;
        const artigo = elemento('article', 'execucao');
        const saida = elemento('pre', 'saida');
        const erro = elemento('pre', 'erro');
        const estado = elemento('p', 'estado', 'Executando…');
        const args = argumentos();
        artigo.append(elemento('div', 'comando', `$ ${args.join(' ')}`), saida, erro, estado);
        erro.hidden = true;
        log.append(artigo);
        log.scrollTop = log.scrollHeight;
        const decodificar = new TextDecoder();
        const decodificarErro = new TextDecoder();
        const execucao = { partes: [], escritos: 0, mostrados: 0, estado, artigo, linha };
        // Like a terminal, the transcript follows the output, unless it was
        // scrolled up to read; redrawn at most once a frame.
        let pintura = 0;
        let seguir = false;
        const pintar = () => {
            pintura ||= requestAnimationFrame(() => {
                pintura = 0;
                estado.textContent = `Executando… ${tamanho(execucao.escritos)} escritos`;
                if (seguir) log.scrollTop = log.scrollHeight;
                seguir = false;
            });
        };
        execucao.fim = (descricao) => {
            cancelAnimationFrame(pintura);
            execucao.trabalhador.terminate();
            const notas = [descricao];
            if (execucao.escritos > execucao.mostrados) {
                notas.push(`Saída: ${tamanho(execucao.escritos)} escritos; só os primeiros ${tamanho(execucao.mostrados)} são mostrados, o resto não aparece aqui.`);
            }
            if (execucao.escritos > LIMITE_SALVAR) {
                notas.push(`Passa de ${tamanho(LIMITE_SALVAR)}: grande demais para Salvar.`);
            }
            estado.textContent = notas.join(' ');
            log.scrollTop = log.scrollHeight;
            atual = null;
            parar.disabled = true;
            salvar.disabled = false;
            linhaAtual.hidden = false;
            mostrarPrompt();
            if (!painel.hidden) entrada.focus();
        };
        execucao.trabalhador = iniciar(bytes, args, `${linha}\n`, false, (m) => {
            seguir ||= log.scrollHeight - log.scrollTop - log.clientHeight < 40;
            if (m.tipo === 'saida') {
                execucao.escritos = m.escritos;
                if (m.bloco.length) execucao.partes.push(m.bloco);
                const resta = LIMITE_TELA - execucao.mostrados;
                if (resta > 0 && m.bloco.length) {
                    const parte = m.bloco.subarray(0, resta);
                    // In pieces: the browser paints only the pieces in view,
                    // where one text of a grid's 280 KB rows would be painted
                    // whole, and slowly.
                    const t = decodificar.decode(parte, { stream: true });
                    for (let k = 0; k < t.length; k += PEDACO) saida.append(t.slice(k, k + PEDACO));
                    execucao.mostrados += parte.length;
                }
                pintar();
            } else if (m.tipo === 'leitura') {
                saida.append(elemento('span', 'digitado', `${linha}\n`));
            } else if (m.tipo === 'erro') {
                erro.hidden = false;
                erro.append(decodificarErro.decode(m.bloco, { stream: true }));
            } else if (m.tipo === 'fim') {
                artigo.dataset.status = m.status;
                execucao.fim(`Status de saída: ${m.status}.`);
            } else if (m.tipo === 'falha') {
                execucao.fim(`O programa falhou: ${m.mensagem}`);
            }
        });
        atual = ultima = execucao;
        aviso.textContent = '';
        parar.disabled = false;
        salvar.disabled = true;
        linhaAtual.hidden = true;
    }

    entrada.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' && !atual) {
            e.preventDefault();
            executar(entrada.value);
            entrada.value = '';
        }
    });
    parar.addEventListener('click', () => {
        if (atual) {
            atual.artigo.dataset.status = 'parado';
            atual.fim('Execução interrompida.');
        }
    });
    salvar.addEventListener('click', () => {
        if (!ultima) return;
        if (ultima.escritos > LIMITE_SALVAR) {
            aviso.textContent = `Não foi salvo: a saída tem ${tamanho(ultima.escritos)}, mais que o limite de ${tamanho(LIMITE_SALVAR)}.`;
            return;
        }
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob(ultima.partes, { type: 'text/plain' }));
        a.download = `${nome}-${ultima.linha.replace(/[^0-9A-Za-z-]+/g, '_')}.txt`;
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
        const parcial = ultima.artigo.dataset.status === 'parado' ? ' (saída parcial: a execução foi interrompida)' : '';
        aviso.textContent = `Salvo: ${tamanho(ultima.escritos)} em ${a.download}${parcial}.`;
    });
    limpar.addEventListener('click', () => {
        for (const a of [...log.children]) if (a !== atual?.artigo) a.remove();
        if (ultima !== atual) ultima = null;
        salvar.disabled = true;
        aviso.textContent = '';
        entrada.focus();
    });

    mostrarPrompt();
    return {
        aba,
        painel,
        abrir(ativa) {
            aba.setAttribute('aria-selected', String(ativa));
            aba.tabIndex = ativa ? 0 : -1;
            painel.hidden = !ativa;
            if (ativa) entrada.focus();
        },
        parar: () => parar.click(),
    };
}

const paineis = Object.entries(programas).map(([nome, dados]) => criarPainel(nome, dados));
let ativo = paineis[0];
function abrir(p) {
    ativo = p;
    for (const q of paineis) q.abrir(q === p);
}
for (const [k, p] of paineis.entries()) {
    document.getElementById('abas').append(p.aba);
    document.getElementById('paineis').append(p.painel);
    p.aba.addEventListener('click', () => abrir(p));
    p.aba.addEventListener('keydown', (e) => {
        const passo = { ArrowRight: 1, ArrowLeft: -1 }[e.key];
        if (passo) {
            const q = paineis[(k + passo + paineis.length) % paineis.length];
            abrir(q);
            q.aba.focus();
        }
    });
}
document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') ativo.parar();
});
abrir(ativo);
