// The page in a real browser (Debian's chromium, driven by playwright-core),
// opened from file:// and from a local server on 127.0.0.1: the dialogues
// against what the native build prints for the same input, as shown on
// screen, the prompt before anything is typed, Parar, Salvar, no request
// leaving the page's origin, a phone's viewport, a large run's lines all
// reachable with few in the document, type-ahead, options that cannot go
// together, the bytes kept. Screenshots go beside the page.
// Settings, all optional: PAGINA (the built page), NATIVO (the directory of
// the native programs), CHROMIUM (the browser's binary, else found on PATH).
'use strict';
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const zlib = require('node:zlib');
const { abrirChromium } = require('./chromium.js');

const raiz = path.join(__dirname, '..', '..');
const pagina = path.resolve(process.env.PAGINA ?? path.join(raiz, 'build/web/divisibilidade-zn.html'));
const nativo = path.resolve(process.env.NATIVO ?? path.join(raiz, 'build/default'));
const capturas = path.join(path.dirname(pagina), 'capturas');
// A phone's window and a laptop's, where most tests look at the page.
const asDuasTelas = [
    { width: 360, height: 740 },
    { width: 1366, height: 768 },
];

// The colour of each pixel of a screenshot (chromium's PNG: 8 bits, RGB or
// RGBA, not interlaced), as [r, g, b].
function lerPng(png) {
    let largura = 0;
    let altura = 0;
    let bpp = 3;
    const dados = [];
    for (let p = 8; p < png.length; p += 12 + png.readUInt32BE(p)) {
        const tipo = png.toString('latin1', p + 4, p + 8);
        const corpo = png.subarray(p + 8, p + 8 + png.readUInt32BE(p));
        if (tipo === 'IHDR')
            [largura, altura, bpp] = [corpo.readUInt32BE(0), corpo.readUInt32BE(4), corpo[9] === 6 ? 4 : 3];
        if (tipo === 'IDAT') dados.push(corpo);
    }
    const cru = zlib.inflateSync(Buffer.concat(dados));
    const linha = largura * bpp;
    const px = Buffer.alloc(altura * linha);
    for (let y = 0; y < altura; y++) {
        const filtro = cru[y * (linha + 1)];
        for (let x = 0; x < linha; x++) {
            const a = x >= bpp ? px[y * linha + x - bpp] : 0;
            const b = y > 0 ? px[(y - 1) * linha + x] : 0;
            const c = x >= bpp && y > 0 ? px[(y - 1) * linha + x - bpp] : 0;
            const [pa, pb, pc] = [Math.abs(b - c), Math.abs(a - c), Math.abs(a + b - 2 * c)];
            const previsto = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filtro];
            px[y * linha + x] = cru[y * (linha + 1) + 1 + x] + previsto;
        }
    }
    return (x, y) => [...px.subarray(y * linha + x * bpp, y * linha + x * bpp + 3)];
}

// What the native program writes for this standard input.
function executarNativo(programa, argumentos, entrada) {
    const r = spawnSync(path.join(nativo, programa), argumentos, { input: entrada, maxBuffer: 1 << 30 });
    assert.equal(r.error, undefined, `the native ${programa} in ${nativo}`);
    return { saida: r.stdout, erro: r.stderr.toString('latin1'), status: r.status };
}

const dialogos = [
    // The README's examples.
    ['divisibilidade', [], '12 18'],
    ['divisibilidade', [], '-8 -12'],
    ['divisibilidade', [], '4 -6'],
    ['divisibilidade', [], '6 -4'],
    ['divisibilidade', [], '5 -5'],
    ['divisibilidade', [], '0 -5'],
    ['divisibilidade', [], '0 0'],
    ['divisibilidade', [], '-2147483648 -1'],
    ['divisibilidade', [], '65536 65537'],
    ['divisibilidade', ['--passos'], '252 198'],
    ['divisibilidade', ['--passos'], '-8 -12'],
    ['divisibilidade', ['--passos'], '-2147483648 2147483647'],
    // Bad and out-of-range input.
    ['divisibilidade', [], ''],
    ['divisibilidade', [], 'abc'],
    ['divisibilidade', [], '12 x'],
    ['divisibilidade', [], '- 5'],
    ['divisibilidade', [], '2147483648 1'],
    ['tabelas_zn', [], '2'],
    ['tabelas_zn', [], '0'],
    ['tabelas_zn', [], '-2'],
    ['tabelas_zn', [], '1'],
    ['tabelas_zn', [], '11'],
    ['tabelas_zn', ['--grade'], '3'],
    ['tabelas_zn', ['--grade'], '11'],
    ['tabelas_zn', ['--grade'], '1'],
    ['tabelas_zn', ['--inversos'], '12'],
    ['tabelas_zn', ['--inversos'], '1'],
    ['tabelas_zn', ['--inversos'], '11'],
    // --formato: the tables, --inversos and the Euclid table for documents.
    ['tabelas_zn', ['--formato=latex'], '5'],
    ['tabelas_zn', ['--formato=markdown', '--grade'], '3'],
    ['tabelas_zn', ['--inversos', '--formato=csv'], '12'],
    ['divisibilidade', ['--passos', '--formato=latex'], '-4 6'],
    ['divisibilidade', ['--formato=csv'], '12 18'],
    ['tabelas_zn', [], 'abc'],
    ['tabelas_zn', [], '-'],
    ['tabelas_zn', [], '-2147483649'],
];

let navegador;
let servidor;

before(async () => {
    navegador = await abrirChromium();
    servidor = http.createServer((pedido, resposta) => {
        if (pedido.url.split('#')[0] !== '/' + path.basename(pagina)) {
            resposta.writeHead(404).end();
            return;
        }
        resposta.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        resposta.end(fs.readFileSync(pagina));
    });
    await new Promise((pronto) => servidor.listen(0, '127.0.0.1', pronto));
    fs.mkdirSync(capturas, { recursive: true });
});

after(async () => {
    await navegador?.close();
    servidor?.close();
});

const origens = {
    'file://': () => 'file://' + pagina,
    servidor: () => `http://127.0.0.1:${servidor.address().port}/${path.basename(pagina)}`,
};

for (const [origem, url] of Object.entries(origens)) {
    describe(`the page from ${origem}`, () => {
        let contexto;
        let page;
        let pedidos;

        // A fresh page with every request it makes recorded.
        async function abrir(viewport = { width: 1000, height: 800 }, endereco = '') {
            await contexto?.close();
            contexto = await navegador.newContext({
                viewport,
                acceptDownloads: true,
                permissions: ['clipboard-read', 'clipboard-write'],
            });
            pedidos = [];
            contexto.on('request', (r) => pedidos.push(r.url()));
            page = await contexto.newPage();
            await page.goto(url() + endereco);
        }

        const painel = (programa) => page.locator(`[role="tabpanel"]:has(#entrada-${programa})`);

        async function aba(programa) {
            await page.getByRole('tab', { name: programa, exact: true }).click();
            return painel(programa);
        }

        // Types a line at the prompt, with the given options checked, and
        // waits for the run to end; returns what its transcript shows.
        async function dialogo(programa, opcoes, linha) {
            const p = await aba(programa);
            for (const caixa of await p.getByRole('checkbox').all()) {
                const nome = await caixa.getAttribute('value');
                await caixa.setChecked(opcoes.includes(nome));
            }
            // An option with a value, --nome=valor, picked in its list.
            for (const escolha of await p.getByRole('combobox').all()) {
                const nome = await escolha.getAttribute('name');
                const dada = opcoes.find((o) => o.startsWith(`${nome}=`));
                await escolha.selectOption(dada ? dada.slice(nome.length + 1) : { index: 0 });
            }
            // An option that takes any text, --nome=texto, typed in its field.
            for (const campo of await p.locator('input[type="text"][name^="--"]').all()) {
                const nome = await campo.getAttribute('name');
                const dada = opcoes.find((o) => o.startsWith(`${nome}=`));
                await campo.fill(dada ? dada.slice(nome.length + 1) : '');
            }
            const antes = await p.locator('.execucao').count();
            await p.getByLabel('Entrada').fill(linha);
            await p.getByLabel('Entrada').press('Enter');
            const execucao = p.locator('.execucao').nth(antes);
            await execucao.and(page.locator('[data-status]')).waitFor();
            return execucao.evaluate((e) => {
                const saida = e.querySelector('.saida').cloneNode(true);
                const digitado = saida.querySelector('.digitado');
                const antesDoDigitado = digitado ? saida.textContent.split(digitado.textContent)[0] : null;
                digitado?.remove();
                // What is on screen: the article's rendered text (hidden
                // parts are left out), the output's, and the status line's.
                const visto = e.innerText;
                const erro = e.querySelector('.erro');
                return {
                    saida: saida.textContent,
                    digitado: digitado?.textContent ?? null,
                    antesDoDigitado,
                    erro: erro.textContent,
                    status: e.dataset.status,
                    saidaVisivel: e.querySelector('.saida').innerText,
                    erroVisivel:
                        erro.checkVisibility({ visibilityProperty: true, opacityProperty: true }) &&
                        visto.includes(erro.innerText),
                    estado: e.querySelector('.estado').innerText,
                };
            });
        }

        before(() => abrir());
        after(() => contexto?.close());

        test('the prompt is on screen, and the field focused, before anything is typed', async () => {
            await abrir();
            for (const [programa, prompt] of [
                ['divisibilidade', 'Digite dois numeros: '],
                ['tabelas_zn', 'Digite um numero: '],
            ]) {
                if (programa !== 'divisibilidade') await aba(programa);
                await assert.doesNotReject(painel(programa).locator('.prompt').filter({ hasText: prompt }).waitFor());
                assert.equal(await painel(programa).locator('.prompt').textContent(), prompt);
                // The field is described by the prompt, for a screen reader.
                const descricao = await painel(programa)
                    .getByLabel('Entrada')
                    .evaluate((e) =>
                        e
                            .getAttribute('aria-describedby')
                            .split(' ')
                            .map((id) => document.getElementById(id)?.textContent)
                            .join(''),
                    );
                assert.equal(descricao, prompt);
                const focado = await page.evaluate(() => document.activeElement?.id);
                assert.equal(focado, `entrada-${programa}`);
            }
        });

        test('each dialogue shows what the native build prints, the typed line after the prompt', async () => {
            await abrir();
            for (const [programa, opcoes, linha] of dialogos) {
                const nome = `${programa} ${opcoes.join(' ')} <<< "${linha}"`;
                const esperado = executarNativo(programa, opcoes, `${linha}\n`);
                const visto = await dialogo(programa, opcoes, linha);
                assert.equal(visto.saida, esperado.saida.toString('latin1'), nome);
                assert.equal(visto.erro, esperado.erro, nome);
                assert.equal(visto.status, String(esperado.status), nome);
                const prompt = programa === 'divisibilidade' ? 'Digite dois numeros: ' : 'Digite um numero: ';
                assert.equal(visto.digitado, `${linha}\n`, nome);
                assert.equal(visto.antesDoDigitado, prompt, nome);
                // On screen: the output with the typed line, standard error
                // where there is some, and the status as a sentence.
                assert.equal(
                    visto.saidaVisivel,
                    prompt + `${linha}\n` + esperado.saida.toString('latin1').slice(prompt.length),
                    nome,
                );
                assert.equal(visto.erroVisivel, esperado.erro !== '', `${nome}: standard error on screen`);
                const status = esperado.status === 0 ? 'Concluído.' : `Terminou com erro (código ${esperado.status}).`;
                assert.ok(visto.estado.startsWith(status), `${nome}: "${visto.estado}" shown, not ${status}`);
            }
        });

        test('n = 46341 is stopped by Parar, the page answers meanwhile, and the next run works', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            await p.getByLabel('Entrada').fill('46341');
            await p.getByLabel('Entrada').press('Enter');
            const execucao = p.locator('.execucao').first();
            // Output shows as it comes, bounded, while the run goes on.
            await execucao
                .locator('.estado')
                .filter({ hasText: /Executando… [0-9,]+ MB/ })
                .waitFor();
            await p.getByRole('button', { name: 'Tabela Z_46341 para adicao modular' }).click();
            assert.match(await emVista(p), /Tabela Z_46341 para adicao modular\n0 \+ 0 = 0\n0 \+ 1 = 1\n/);
            await page.getByRole('tab', { name: 'divisibilidade' }).click();
            assert.equal(await page.getByRole('tab', { name: 'divisibilidade' }).getAttribute('aria-selected'), 'true');
            await aba('tabelas_zn');
            await p.getByRole('button', { name: 'Parar' }).click();
            await execucao.and(page.locator('[data-status="parado"]')).waitFor();
            const estado = await execucao.locator('.estado').textContent();
            assert.match(estado, /^Interrompido\. Saída: [0-9,]+ [MG]B/);
            // What is kept is in the document only as far as it is in view.
            assert.ok((await execucao.locator('.saida').textContent()).length < 200e3);
            const { saida, digitado, antesDoDigitado, erro, status } = await dialogo('tabelas_zn', [], '2');
            assert.deepEqual(
                { saida, digitado, antesDoDigitado, erro, status },
                {
                    saida: executarNativo('tabelas_zn', [], '2\n').saida.toString('latin1'),
                    digitado: '2\n',
                    antesDoDigitado: 'Digite um numero: ',
                    erro: '',
                    status: '0',
                },
            );
        });

        test('n = 10000, past the Salvar limit: both tables among the sections, the real last line, the gaps marked', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                const p = await aba('tabelas_zn');
                await p.getByLabel('Entrada').fill('10000');
                await p.getByLabel('Entrada').press('Enter');
                const execucao = p.locator('.execucao').first();
                await execucao.and(page.locator('[data-status="0"]')).waitFor({ timeout: 60000 });
                assert.match(
                    await execucao.locator('.estado').innerText(),
                    /3,7 GB escritos; guardados só o começo, o de cada seção e o fim \(\d+,\d KB\)/,
                );
                assert.match(
                    await p.locator('[aria-live="polite"]').textContent(),
                    /Concluído\. A saída foi cortada: só o começo, o de cada seção e o fim foram guardados\./,
                );
                const secoes = ['Tabela Z_10000 para adicao modular', 'Tabela Z_10000 para multiplicacao modular'];
                assert.deepEqual(await execucao.locator('.secoes button').allInnerTexts(), [...secoes, 'Fim da saída']);
                // The end of the run is on screen, and Fim da saída shows it
                // again after a section.
                await fimEmVista(p, '9999 * 9999 = 1');
                await p.getByRole('button', { name: secoes[1] }).click();
                assert.match(await emVista(p), /Tabela Z_10000 para multiplicacao modular\n0 \* 0 = 0\n0 \* 1 = 0\n/);
                await p.getByRole('button', { name: 'Fim da saída' }).click();
                await fimEmVista(p, '9999 * 9999 = 1');
                const texto = await execucao.locator('.saida').textContent();
                const lacunas = [...texto.matchAll(/\n\[… ([\d,]+) GB da saída não guardados aqui …\]\n/g)];
                assert.deepEqual(
                    lacunas.map((m) => m[1]),
                    ['1,9', '1,9'],
                );
                assert.ok(texto.length < 100e3);
            }
        });

        test('keyboard alone: Tab reaches the field, Enter runs, Escape stops', async () => {
            await abrir();
            await page.evaluate(() => document.activeElement.blur());
            const focado = () => page.evaluate(() => document.activeElement?.id);
            for (let k = 0; k < 24 && (await focado()) !== 'entrada-divisibilidade'; k++) {
                await page.keyboard.press('Tab');
            }
            assert.equal(await focado(), 'entrada-divisibilidade');
            await page.keyboard.type('12 18');
            await page.keyboard.press('Enter');
            await painel('divisibilidade').locator('[data-status="0"]').waitFor();
            await page.getByRole('tab', { name: 'divisibilidade' }).focus();
            for (const [tecla, aberta] of [
                ['End', 'tabelas_zn'],
                ['Home', 'divisibilidade'],
                ['ArrowLeft', 'tabelas_zn'],
                ['ArrowLeft', 'divisibilidade'],
                ['ArrowRight', 'tabelas_zn'],
            ]) {
                await page.keyboard.press(tecla);
                assert.equal(
                    await page.getByRole('tab', { name: aberta }).getAttribute('aria-selected'),
                    'true',
                    tecla,
                );
                assert.equal(await page.evaluate(() => document.activeElement?.id), `aba-${aberta}`, tecla);
            }
            for (let k = 0; k < 24 && (await focado()) !== 'entrada-tabelas_zn'; k++) {
                await page.keyboard.press('Tab');
            }
            assert.equal(await focado(), 'entrada-tabelas_zn');
            const p = painel('tabelas_zn');
            await page.keyboard.type('46341');
            await page.keyboard.press('Enter');
            await p.locator('.estado').filter({ hasText: /MB/ }).waitFor();
            await page.keyboard.press('Escape');
            await p.locator('[data-status="parado"]').waitFor();
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'entrada-tabelas_zn');
        });

        // What Salvar writes to a file, and what Copiar puts on the clipboard:
        // each type's text.
        async function salvo(p) {
            const [download] = await Promise.all([
                page.waitForEvent('download'),
                p.getByRole('button', { name: 'Salvar' }).click(),
            ]);
            return { nome: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
        }
        async function copiado(p) {
            await p.getByRole('button', { name: 'Copiar' }).click();
            await p
                .locator('.aviso')
                .filter({ hasText: /^Copiado: / })
                .waitFor();
            return page.evaluate(async () => {
                const r = {};
                for (const item of await navigator.clipboard.read()) {
                    for (const tipo of item.types) r[tipo] = await (await item.getType(tipo)).text();
                }
                return r;
            });
        }

        test('Salvar after n = 300 gives what the operand form writes, byte for byte', async () => {
            await abrir();
            await dialogo('tabelas_zn', [], '300');
            const { bytes } = await salvo(painel('tabelas_zn'));
            assert.ok(bytes.equals(executarNativo('tabelas_zn', ['300'], '').saida));
        });

        test('the status line counts the bytes that Salvar saves; a run that wrote nothing cannot be saved', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            await dialogo('tabelas_zn', [], '5');
            const estado = await p.locator('.estado').last().innerText();
            const { bytes } = await salvo(p);
            assert.equal(estado, `Concluído. Saída: ${bytes.length} bytes, toda guardada.`);
            assert.match(await p.locator('.aviso').innerText(), new RegExp(`^Salvo: ${bytes.length} bytes em`));
            await dialogo('tabelas_zn', [], 'abc');
            assert.match(
                await p.locator('.estado').last().innerText(),
                /^Terminou com erro \(código 1\)\. Nenhuma saída\.$/,
            );
            assert.equal(await p.getByRole('button', { name: 'Salvar' }).isDisabled(), true);
            assert.equal(await p.getByRole('button', { name: 'Copiar' }).isDisabled(), true);
            assert.match(await p.locator('.motivo').innerText(), /não escreveu nada depois do prompt/);
        });

        test('Ver tabela shows an HTML run as tables, Salvar keeps the text; the sanitiser keeps only tables', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                const p = await aba('tabelas_zn');
                await dialogo('tabelas_zn', ['--formato=html', '--inversos'], '12');
                const execucao = p.locator('.execucao').last();
                const ver = execucao.getByRole('button', { name: 'Ver tabela' });
                assert.equal(await ver.getAttribute('aria-pressed'), 'false');
                await ver.click();
                assert.equal(await ver.getAttribute('aria-pressed'), 'true');
                const tabelas = execucao.getByRole('table');
                assert.equal(await tabelas.count(), 2);
                // Each table's title, the paragraph kept with it.
                assert.equal(await execucao.locator('.vista-html p').first().innerText(), 'Inversos em Z12');
                assert.match(
                    await execucao.locator('.vista-html p').last().innerText(),
                    /^Z12: φ\(12\) = 4 elementos invertíveis/,
                );
                // The view is read from its top: its start in the window.
                const inicio = await p.evaluate((q) => {
                    const c = q.querySelector('.vista-html').getBoundingClientRect();
                    const l = q.querySelector('[role="log"]').getBoundingClientRect();
                    return { topo: c.top, log: l.top, fim: Math.min(l.bottom, innerHeight) };
                });
                assert.ok(
                    inicio.topo >= inicio.log - 1 && inicio.topo < inicio.fim - 20,
                    `${viewport.width} px: ${JSON.stringify(inicio)}`,
                );
                assert.equal(await execucao.locator('.saida').isVisible(), false);
                const { bytes } = await salvo(p);
                assert.equal(
                    bytes.toString('latin1'),
                    executarNativo('tabelas_zn', ['--formato=html', '--inversos', '12'], '').saida.toString('latin1'),
                );
                await ver.click();
                assert.equal(await execucao.locator('.saida').isVisible(), true);
                assert.equal(await tabelas.count(), 0);
                // A run taller than the console: its tables read from the top.
                await dialogo('tabelas_zn', ['--formato=html'], '40');
                await p.locator('.execucao').last().getByRole('button', { name: 'Ver tabela' }).click();
                const topo = await p.evaluate((q) => {
                    const c = [...q.querySelectorAll('.vista-html p')][0].getBoundingClientRect();
                    const l = q.querySelector('[role="log"]').getBoundingClientRect();
                    return c.top >= l.top && c.bottom <= Math.min(l.bottom, innerHeight);
                });
                assert.ok(topo, `${viewport.width} px: the first title in view`);
            }
            // LaTeX and Markdown, read by the page's reader, as tables too.
            await abrir();
            for (const [opcoes, linha, tabelas, celula] of [
                [['--formato=latex'], '40', 30, ['39', '37', '38']],
                [['--formato=markdown', '--grade'], '3', 2, ['2', '0', '1']],
            ]) {
                await dialogo('tabelas_zn', opcoes, linha);
                const execucao = painel('tabelas_zn').locator('.execucao').last();
                await execucao.getByRole('button', { name: 'Ver tabela' }).click();
                const vistas = execucao.getByRole('table');
                assert.equal(await vistas.count(), tabelas, opcoes.join(' '));
                // The last row of the addition: its label and its last cells.
                const ultima = await vistas
                    .nth(tabelas / 2 - 1)
                    .locator('tr')
                    .last()
                    .evaluate((tr) => [...tr.cells].map((c) => c.textContent));
                assert.deepEqual([ultima[0], ...ultima.slice(-2)], celula, opcoes.join(' '));
            }
            // Hostile markup: no script runs, no handler, link, source or
            // style stays, and no element beyond the tables' markup.
            const hostil = [
                '<script>window.atacado = 1</script>',
                '<img src=x onerror="window.atacado = 2">',
                '<table onclick="window.atacado = 3" style="background: url(http://exemplo.com/)" border="9">',
                '<caption onmouseover="x()">ok</caption><tr><td style="position: fixed"><a href="javascript:alert(1)">z</a></td>',
                '<th scope="javascript:x" colspan="99">h</th></tr></table>',
                '<svg><script>window.atacado = 4</script><a xlink:href="javascript:x">s</a></svg>',
                '<iframe srcdoc="<script>parent.atacado = 5</script>"></iframe>',
                '<style>body { display: none }</style><template><img src onerror="window.atacado = 6"></template>',
                '<math><mi xlink:href="javascript:x">m</mi></math><form action="http://exemplo.com"><input></form>',
                '<p class="nome" id="x" onclick="y()">p</p><noscript><img src=x></noscript>',
                '<table><tr><th width="99999" height="300">w</th><td height="3">v</td></tr></table>',
                '<object data="x"></object><base href="http://exemplo.com/"><meta http-equiv="refresh" content="0">',
            ].join('\n');
            const r = await page.evaluate(async (html) => {
                const d = document.createElement('div');
                d.append(window.saneado(html));
                document.body.append(d);
                await new Promise((pronto) => setTimeout(pronto, 200));
                const elementos = [...d.querySelectorAll('*')];
                const atributos = elementos.flatMap((e) =>
                    [...e.attributes].map((a) => `${e.localName}[${a.name}=${a.value}]`),
                );
                d.remove();
                return {
                    atacado: window.atacado ?? null,
                    nomes: [...new Set(elementos.map((e) => e.localName))].sort(),
                    atributos,
                    texto: d.textContent,
                };
            }, hostil);
            assert.equal(r.atacado, null);
            assert.deepEqual(r.nomes, ['caption', 'p', 'table', 'tbody', 'td', 'th', 'tr']);
            assert.deepEqual(r.atributos, ['p[class=nome]']);
            assert.doesNotMatch(r.texto, /atacado|display/);
            assert.match(r.texto, /ok/);
        });

        test('Salvar and Copiar give the document alone, as the operand form writes it, in every format', async () => {
            await abrir();
            const formatos = await painel('tabelas_zn')
                .getByLabel('--formato')
                .locator('option')
                .evaluateAll((o) => o.map((e) => e.value));
            const casos = [
                ['divisibilidade', [], '-12 18'],
                ['divisibilidade', ['--passos', '--formato=latex'], '252 198'],
                ['divisibilidade', [], 'abc'],
                ['tabelas_zn', ['--inversos', '--formato=csv'], '12'],
                ['tabelas_zn', ['--grade', '--formato=markdown'], '3'],
                ['tabelas_zn', ['--formato=latex'], '5'],
                ['tabelas_zn', ['--grade'], '4'],
                ...(formatos.includes('html') ? [['tabelas_zn', ['--formato=html'], '4']] : []),
            ];
            for (const [programa, opcoes, linha] of casos) {
                const nome = `${programa} ${opcoes.join(' ')} ${linha}`;
                await dialogo(programa, opcoes, linha);
                const esperado = executarNativo(programa, [...opcoes, ...linha.split(' ')], '').saida;
                const p = painel(programa);
                // A run that wrote nothing after its prompt has nothing to save.
                if (!esperado.length) {
                    assert.equal(await p.getByRole('button', { name: 'Salvar' }).isDisabled(), true, nome);
                    continue;
                }
                const arquivo = await salvo(p);
                assert.equal(arquivo.bytes.toString('latin1'), esperado.toString('latin1'), nome);
                assert.equal(
                    arquivo.nome,
                    `${programa}${opcoes.join('')}_${linha.replace(/ /g, '_')}${
                        {
                            '--formato=latex': '.tex',
                            '--formato=csv': '.csv',
                            '--formato=markdown': '.md',
                            '--formato=html': '.html',
                        }[opcoes.find((o) => o.startsWith('--formato')) ?? ''] ?? '.txt'
                    }`,
                );
                const area = await copiado(p);
                assert.equal(area['text/plain'], esperado.toString('latin1'), nome);
                // A format's table pastes as a table only from HTML.
                if (opcoes.includes('--formato=html')) {
                    assert.match(area['text/html'], /<p[^>]*>[^]*<table[^>]*>[^]*<\/table>/, nome);
                } else {
                    assert.equal(area['text/html'], undefined, nome);
                }
            }
        });

        test('Salvar of a whole document gives a file that pdflatex compiles', async () => {
            await abrir();
            const pdflatex = spawnSync('pdflatex', ['--version']).status === 0;
            const casos = [
                [
                    'divisibilidade',
                    ['--documento', '--passos', '--formato=latex', '--titulo=Lista 1: exercícios'],
                    '252 198',
                ],
                ['tabelas_zn', ['--documento', '--em-branco', '--formato=latex'], '7'],
                ['tabelas_zn', ['--documento', '--formato=html', '--titulo=Z_7 & <mais>'], '7'],
            ];
            for (const [programa, opcoes, linha] of casos) {
                const nome = `${programa} ${opcoes.join(' ')} ${linha}`;
                await dialogo(programa, opcoes, linha);
                const esperado = executarNativo(programa, [...opcoes, ...linha.split(' ')], '').saida;
                const arquivo = await salvo(painel(programa));
                assert.equal(arquivo.bytes.toString('latin1'), esperado.toString('latin1'), nome);
                if (!pdflatex || !opcoes.includes('--formato=latex')) continue;
                const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'documento-'));
                fs.writeFileSync(path.join(dir, 'd.tex'), arquivo.bytes);
                const r = spawnSync('pdflatex', ['-halt-on-error', '-interaction=nonstopmode', 'd.tex'], {
                    cwd: dir,
                });
                assert.equal(r.status, 0, `${nome}: ${r.stdout}`);
                fs.rmSync(dir, { recursive: true, force: true });
            }
        });

        test('Limpar clears the history', async () => {
            await abrir();
            await dialogo('divisibilidade', [], '12 18');
            await dialogo('divisibilidade', [], '4 -6');
            const p = painel('divisibilidade');
            assert.equal(await p.locator('.execucao').count(), 2);
            await p.getByRole('button', { name: 'Limpar' }).click();
            assert.equal(await p.locator('.execucao').count(), 0);
            assert.equal(await p.getByRole('button', { name: 'Salvar' }).isDisabled(), true);
        });

        test('on a 360 x 740 phone only the output scrolls sideways; one screenshot per tab', async () => {
            await abrir({ width: 360, height: 740 });
            for (const [programa, opcoes, linha] of [
                ['divisibilidade', ['--passos'], '252 198'],
                ['tabelas_zn', ['--grade'], '40'],
            ]) {
                await dialogo(programa, opcoes, linha);
                const medidas = await page.evaluate(() => {
                    const log = document.querySelector(`[role="tabpanel"]:not([hidden]) [role="log"]`);
                    const tabela = log.querySelector('.tabela');
                    return {
                        pagina: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                        log: log.scrollWidth - log.clientWidth,
                        tabela: tabela ? tabela.scrollWidth - tabela.clientWidth : 0,
                    };
                });
                assert.equal(medidas.pagina, 0, `${programa}: the page scrolls sideways`);
                if (programa === 'tabelas_zn') {
                    assert.equal(medidas.log, 0, 'the console itself does not scroll sideways');
                    assert.ok(medidas.tabela > 0, 'a wide grid scrolls sideways inside the console');
                }
                // Each option's description lies below its control, clear of it.
                const sobrepostas = await page.evaluate(() =>
                    [...document.querySelectorAll('[role="tabpanel"]:not([hidden]) .opcao-bloco')]
                        .filter((bloco) => {
                            const controle = bloco.querySelector('input, select').getBoundingClientRect();
                            const descricao = bloco.querySelector('.descricao')?.getBoundingClientRect();
                            return descricao && descricao.top < controle.bottom;
                        })
                        .map((bloco) => bloco.querySelector('input, select'))
                        .map((c) => c.name || c.value),
                );
                assert.deepEqual(sobrepostas, [], `${programa}: descriptions overlap their controls`);
                // Every option the page offers has its description.
                const semDescricao = await page.evaluate(() =>
                    [...document.querySelectorAll('[role="tabpanel"]:not([hidden]) .opcao-bloco')]
                        .filter((bloco) => !bloco.querySelector('.descricao')?.textContent.trim())
                        .map((bloco) => bloco.querySelector('input, select'))
                        .map((c) => c.name || c.value),
                );
                assert.deepEqual(semDescricao, [], `${programa}: options with no description`);
                for (const controle of await page
                    .locator('[role="tabpanel"]:not([hidden]) :is(button, .opcao):visible, [role="tab"]')
                    .all()) {
                    const caixa = await controle.boundingBox();
                    assert.ok(caixa.height >= 44, 'controls are large enough to tap');
                }
                const nomeDaOrigem = origem === 'file://' ? 'arquivo' : 'servidor';
                await page.evaluate(() => window.scrollTo(0, 0));
                await page.screenshot({ path: path.join(capturas, `${nomeDaOrigem}-${programa}.png`) });
            }
        });

        // The rendered text of what is in view of the transcript: the text
        // whose box crosses the log's box.
        const emVista = (p) =>
            p.locator('[role="log"]').evaluate((log) => {
                const caixa = log.getBoundingClientRect();
                const linhas = [];
                const andar = document.createTreeWalker(log, NodeFilter.SHOW_TEXT);
                const r = document.createRange();
                for (let n = andar.nextNode(); n; n = andar.nextNode()) {
                    if (n.textContent === '\n' && linhas.length) {
                        linhas.push('\n');
                        continue;
                    }
                    r.selectNodeContents(n);
                    for (const q of r.getClientRects()) {
                        if (q.bottom > caixa.top + 1 && q.top < caixa.bottom - 1 && q.height > 0) {
                            linhas.push(n.textContent);
                            break;
                        }
                    }
                }
                return linhas.join('');
            });
        const elementos = () => page.evaluate(() => document.getElementsByTagName('*').length);

        test('n = 1000: every line reachable, the sections one tap away, few elements', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            let mais = 0;
            const contar = setInterval(async () => {
                mais = Math.max(mais, await elementos().catch(() => 0));
            }, 20);
            await dialogo('tabelas_zn', [], '1000');
            clearInterval(contar);
            // Followed to the end, as a terminal does.
            assert.match(await emVista(p), /999 \* 998 = 2\n999 \* 999 = 1\n/);
            const estado = await p.locator('.estado').last().innerText();
            assert.equal(estado, 'Concluído. Saída: 31,3 MB, toda guardada.');
            await p.getByRole('button', { name: 'Tabela Z_1000 para multiplicacao modular' }).click();
            assert.match(await emVista(p), /Tabela Z_1000 para multiplicacao modular\n0 \* 0 = 0\n0 \* 1 = 0\n/);
            await p.getByRole('button', { name: 'Tabela Z_1000 para adicao modular' }).click();
            assert.match(await emVista(p), /Tabela Z_1000 para adicao modular\n0 \+ 0 = 0\n/);
            // The middle, by a drag of the scroll bar: lines at once.
            await p.locator('[role="log"]').evaluate((log) => (log.scrollTop = log.scrollHeight / 2));
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            assert.match(await emVista(p), /\n\d+ [+*] \d+ = \d+\n\d+ [+*] \d+ = \d+\n/);
            await p.getByRole('button', { name: 'Fim da saída' }).click();
            assert.match(await emVista(p), /999 \* 999 = 1\n/);
            mais = Math.max(mais, await elementos());
            assert.ok(mais < 3000, `${mais} elements in the document`);
            assert.ok((await p.locator('.saida').last().textContent()).length < 100e3);
        });

        test('a screen reader hears the command, the first lines and the status of n = 1000', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            await dialogo('tabelas_zn', [], '1000');
            const anuncio = await p.locator('[aria-live="polite"]').textContent();
            assert.ok(anuncio.length < 1000, `${anuncio.length} characters announced`);
            assert.match(anuncio, /^\$ tabelas_zn.*Tabela Z_1000 para adicao modular\n0 \+ 0 = 0\n/s);
            assert.match(anuncio, /Concluído\.$/);
            assert.equal(await p.locator('[role="log"]').getAttribute('aria-live'), 'off');
            const arvore = await p.locator('[role="log"]').ariaSnapshot();
            assert.ok(arvore.length < 20e3, `the log's accessibility tree has ${arvore.length} characters`);
        });

        test('on a 360 x 740 phone grids fit or scroll inside the console, and long lines wrap', async () => {
            await abrir({ width: 360, height: 740 });
            await dialogo('tabelas_zn', ['--grade'], '12');
            const grade = await painel('tabelas_zn')
                .locator('[role="log"]')
                .evaluate((log) => {
                    const tabelas = [...log.querySelectorAll('.tabela')];
                    const direita = log.getBoundingClientRect().right;
                    return {
                        tabelas: tabelas.length,
                        larga: tabelas.some((t) => t.scrollWidth > t.clientWidth) || log.scrollWidth > log.clientWidth,
                        fora: tabelas.some((t) => t.getBoundingClientRect().right > direita),
                        fonte: Math.min(...tabelas.map((t) => parseFloat(getComputedStyle(t).fontSize))),
                        // Every grid row (" 0 |  0  1 ...", "---+---") is in a table.
                        soltas: [...log.querySelectorAll('.saida')].some((saida) => {
                            const copia = saida.cloneNode(true);
                            for (const t of copia.querySelectorAll('.tabela')) t.remove();
                            return /[|+]/.test(copia.textContent.replace(/Tabela Z_12 para .*\n/g, ''));
                        }),
                    };
                });
            assert.ok(grade.tabelas > 0 && !grade.larga && !grade.fora && !grade.soltas, JSON.stringify(grade));
            assert.ok(grade.fonte >= 10, `a font of ${grade.fonte} px`);
            assert.match(await emVista(painel('tabelas_zn')), / \* \|  0  1  2  3  4  5  6  7  8  9 10 11\n/);
            await dialogo('divisibilidade', ['--passos'], '-2147483648 2147483647');
            const largos = await painel('divisibilidade').evaluate((p) =>
                [...p.querySelectorAll('*')]
                    .filter((e) => !e.closest('.tabela, .oculto') && e.scrollWidth > e.clientWidth && e.clientWidth > 0)
                    .map((e) => e.className || e.tagName),
            );
            assert.deepEqual(largos, []);
            assert.match(
                await emVista(painel('divisibilidade')),
                /Bezout: -1 = 1 \* \(-2147483648\) \+ 1 \* 2147483647\n/,
            );
        });

        // What overflows its box outside a table and the section bar, which
        // scroll sideways.
        const largos = (p) =>
            p.evaluate((q) =>
                [...q.querySelectorAll('*')]
                    .filter(
                        (e) =>
                            !e.closest('.tabela, .secoes, .oculto') &&
                            e.scrollWidth > e.clientWidth &&
                            e.clientWidth > 0,
                    )
                    .map((e) => e.className || e.tagName),
            );
        // Where the line that begins with `texto` lies below the run's
        // section bar, in px (0: right below it).
        const abaixoDaBarra = (execucao, texto) =>
            execucao.evaluate((e, texto) => {
                const barra = e.querySelector('.secoes').getBoundingClientRect().bottom;
                const andar = document.createTreeWalker(e.querySelector('.saida'), NodeFilter.SHOW_TEXT);
                const nos = [];
                for (let n = andar.nextNode(); n; n = andar.nextNode()) nos.push(n);
                let i = `\n${nos.map((n) => n.textContent).join('')}`.indexOf(`\n${texto}`);
                if (i < 0) return null;
                for (const n of nos) {
                    if (i >= n.textContent.length) {
                        i -= n.textContent.length;
                        continue;
                    }
                    const r = document.createRange();
                    r.setStart(n, i);
                    r.setEnd(n, i + 1);
                    return r.getBoundingClientRect().top - barra;
                }
                return null;
            }, texto);
        const quadros = () =>
            page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

        test('after runs of n = 1000, a window narrowed to 360 px redraws the run in view at its width', async () => {
            await abrir({ width: 1366, height: 740 });
            for (let k = 0; k < 3; k++) await dialogo('tabelas_zn', [], '1000');
            const p = painel('tabelas_zn');
            await page.setViewportSize({ width: 360, height: 740 });
            await quadros();
            assert.deepEqual(await largos(p), []);
            // A scroll, to the middle of the last run: its lines at once.
            await p
                .locator('.execucao')
                .last()
                .locator('.saida')
                .evaluate((s) => {
                    const log = s.closest('[role="log"]');
                    log.scrollTop = s.offsetTop + s.offsetHeight / 2;
                });
            await quadros();
            assert.match(await emVista(p), /\n\d+ [+*] \d+ = \d+\n\d+ [+*] \d+ = \d+\n/);
            // The header that wraps at 360 px is where its section says, and
            // the rows after it follow on.
            const ultima = p.locator('.execucao').last();
            await ultima.getByRole('button', { name: 'Tabela Z_1000 para multiplicacao modular' }).click();
            await quadros();
            const fila = await ultima.locator('.saida').evaluate((s) => parseFloat(getComputedStyle(s).lineHeight));
            const distancia = await abaixoDaBarra(ultima, 'Tabela Z_1000 para multiplicacao modular');
            assert.ok(distancia !== null && distancia >= -1 && distancia < fila, `${distancia} px below the bar`);
            assert.match(await emVista(p), /Tabela Z_1000 para multiplicacao modular\n0 \* 0 = 0\n0 \* 1 = 0\n/);
            await ultima.getByRole('button', { name: 'Fim da saída' }).click();
            await quadros();
            assert.match(await emVista(p), /999 \* 998 = 2\n999 \* 999 = 1\n/);
            // A line in view wraps at the new width: one row is under 360 px.
            const largura = await ultima
                .locator('.saida')
                .evaluate((s) => Math.max(...[...s.getClientRects()].map((r) => r.width)));
            assert.ok(largura <= 360, `${largura} px`);
            // The older runs, scrolled to, are drawn at the new width too.
            const primeira = p.locator('.execucao').first();
            await primeira.getByRole('button', { name: 'Tabela Z_1000 para multiplicacao modular' }).click();
            await quadros();
            const antiga = await abaixoDaBarra(primeira, 'Tabela Z_1000 para multiplicacao modular');
            assert.ok(antiga !== null && antiga >= -1 && antiga < fila, `${antiga} px below the bar`);
        });

        test('a bar that scrolls marks the side with more; past the limit a line says the run goes on', async () => {
            await abrir({ width: 360, height: 740 });
            const p = await aba('tabelas_zn');
            await p.getByLabel('Entrada').fill('46341');
            await p.getByLabel('Entrada').press('Enter');
            const corrente = p.locator('.corrente');
            await corrente.waitFor();
            const { dentro, caixa } = await emJanela(p, '.corrente');
            assert.ok(dentro, caixa);
            assert.match(await corrente.innerText(), /a saída continua/);
            const barra = p.locator('.secoes').last();
            const marcas = () =>
                barra.evaluate((b) => ({
                    direita: getComputedStyle(b, '::after').content,
                    esquerda: getComputedStyle(b, '::before').content,
                }));
            assert.deepEqual(await marcas(), { direita: '"›"', esquerda: 'none' });
            await p.getByRole('button', { name: 'Parar' }).click();
            await p.locator('[data-status="parado"]').waitFor();
            assert.equal(await corrente.isVisible(), false);
            await barra.evaluate((b) => (b.scrollLeft = b.scrollWidth));
            await page.waitForTimeout(100);
            assert.deepEqual(await marcas(), { direita: 'none', esquerda: '"‹"' });
        });

        test('the section bar is one row that scrolls, every label whole, at 360 px and at 400 % zoom', async () => {
            // 400 % of a 1366 x 768 window: 342 x 192 CSS px.
            for (const viewport of [
                { width: 360, height: 740 },
                { width: 342, height: 192 },
            ]) {
                await abrir(viewport);
                for (const [opcoes, linha] of [
                    [[], '1000'],
                    [['--inversos'], '12'],
                ]) {
                    await dialogo('tabelas_zn', opcoes, linha);
                    const barra = painel('tabelas_zn').locator('.execucao').last().locator('.secoes');
                    const botoes = barra.locator('button');
                    assert.ok((await botoes.count()) > 1, `${opcoes} ${linha}`);
                    const topos = new Set();
                    for (const b of await botoes.all()) {
                        await b.evaluate((e) => e.scrollIntoView({ block: 'nearest', inline: 'nearest' }));
                        const caixa = await b.evaluate((e) => {
                            const r = e.getBoundingClientRect();
                            const bar = e.parentNode.getBoundingClientRect();
                            return {
                                topo: Math.round(r.top - bar.top),
                                esquerda: r.left,
                                direita: r.right,
                                cortado: e.scrollWidth > e.clientWidth,
                            };
                        });
                        topos.add(caixa.topo);
                        assert.ok(
                            caixa.esquerda >= 0 && caixa.direita <= viewport.width && !caixa.cortado,
                            `${await b.innerText()}: ${JSON.stringify(caixa)}`,
                        );
                    }
                    assert.equal(topos.size, 1, 'one row of buttons');
                    // The output keeps at least half of the transcript.
                    const [altura, log] = await barra.evaluate((e) => [
                        e.offsetHeight,
                        e.closest('[role="log"]').clientHeight,
                    ]);
                    assert.ok(altura <= log / 2, `the bar takes ${altura} px of ${log}`);
                }
            }
        });

        test('at 360 px a Markdown or CSV table is one table, at one font, no row wrapped', async () => {
            await abrir({ width: 360, height: 740 });
            for (const [programa, opcoes, linha, linhas] of [
                ['divisibilidade', ['--passos', '--formato=markdown'], '1134903170 701408733', /^\|/],
                ['tabelas_zn', ['--formato=csv'], '12', /,/],
            ]) {
                await dialogo(programa, opcoes, linha);
                // The rows of the native output's first table.
                const nativas = executarNativo(programa, opcoes, `${linha}\n`).saida.toString('latin1').split('\n');
                const de = nativas.findIndex((l, i) => i > 0 && linhas.test(l));
                const ate = nativas.findIndex((l, i) => i > de && !linhas.test(l));
                const filas = ate - de;
                const tabelas = await painel(programa)
                    .locator('.execucao')
                    .last()
                    .locator('.tabela')
                    .evaluateAll((v) =>
                        v.map((t) => ({
                            linhas: t.textContent.split('\n').length,
                            fonte: getComputedStyle(t).fontSize,
                            filas: Math.round(t.clientHeight / parseFloat(getComputedStyle(t).lineHeight)),
                        })),
                    );
                assert.ok(tabelas.length >= 1, programa);
                // Each table's rows: one row of the screen each, at one font.
                for (const t of tabelas) assert.ok(t.linhas >= filas && t.filas === t.linhas, JSON.stringify(t));
                assert.equal(new Set(tabelas.map((t) => t.fonte)).size, 1, JSON.stringify(tabelas));
            }
        });

        test('Enter before the probe of new options answers waits for it, and a usage error keeps the line', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            await p.getByLabel('Entrada').waitFor();
            // Ticked and typed in one task, before any probe can answer.
            const marcar = (nomes) =>
                p.evaluate((q, nomes) => {
                    for (const c of q.querySelectorAll('input[type="checkbox"]')) {
                        if (c.checked !== nomes.includes(c.value)) c.click();
                    }
                    const e = q.querySelector('.entrada');
                    e.value = '12';
                    e.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
                }, nomes);
            await marcar(['--grade', '--inversos']);
            await p.locator('.uso').waitFor({ state: 'visible' });
            await page.waitForTimeout(300);
            assert.equal(await p.locator('.execucao').count(), 0);
            assert.match(
                await p.locator('.espera').innerText(),
                /^Na fila, a executar em seguida:\n12\n.*não executada/,
            );
            // Options that work run it; so does a first line at new options.
            await p.getByRole('checkbox', { name: '--grade' }).uncheck();
            await p.locator('.execucao[data-status]').first().waitFor();
            await marcar(['--grade']);
            await p.locator('.execucao[data-status]').nth(1).waitFor();
            const runs = await p
                .locator('.execucao')
                .evaluateAll((v) => v.map((e) => [e.dataset.status, e.querySelector('.comando').textContent]));
            assert.deepEqual(runs, [
                ['0', '$ tabelas_zn --inversos'],
                ['0', '$ tabelas_zn --grade'],
            ]);
            assert.equal(await p.locator('.espera').isVisible(), false);
            // Back to the pair that fails: told again at once, with no run.
            await marcar(['--grade', '--inversos']);
            await p.locator('.uso').waitFor({ state: 'visible' });
            assert.equal(await p.locator('.execucao').count(), 2);
        });

        test('at 360 px a number never breaks across rows, step lines are no table, and the rows are as indexed', async () => {
            await abrir({ width: 360, height: 740 });
            for (const [programa, opcoes, linha] of [
                ['divisibilidade', ['--passos'], '1134903170 1836311903'],
                ['divisibilidade', ['--passos', '--formato=csv'], '1134903170 1836311903'],
                ['tabelas_zn', ['--inversos'], '30'],
            ]) {
                const nome = `${programa} ${opcoes} ${linha}`;
                await dialogo(programa, opcoes, linha);
                const r = await painel(programa)
                    .locator('.execucao')
                    .last()
                    .locator('.saida')
                    .evaluate((saida) => {
                        const partidos = [];
                        const intervalo = document.createRange();
                        const andar = document.createTreeWalker(saida, NodeFilter.SHOW_TEXT);
                        for (let no = andar.nextNode(); no; no = andar.nextNode()) {
                            for (const m of no.textContent.matchAll(/-?\d+/g)) {
                                intervalo.setStart(no, m.index);
                                intervalo.setEnd(no, m.index + m[0].length);
                                const topos = new Set([...intervalo.getClientRects()].map((q) => Math.round(q.top)));
                                if (topos.size > 1) partidos.push(m[0]);
                            }
                        }
                        const estilo = getComputedStyle(saida);
                        const altura =
                            saida.clientHeight - parseFloat(estilo.paddingTop) - parseFloat(estilo.paddingBottom);
                        return {
                            partidos,
                            tabelas: saida.querySelectorAll('.tabela').length,
                            filas: altura / parseFloat(estilo.lineHeight),
                            indexadas: Number(saida.dataset.filas),
                        };
                    });
                assert.deepEqual(r.partidos, [], `${nome}: numbers split`);
                if (!opcoes.includes('--formato=csv') && programa === 'divisibilidade') {
                    assert.equal(r.tabelas, 0, `${nome}: step lines drawn as a table`);
                }
                assert.equal(Math.round(r.filas), r.indexadas, `${nome}: rows on screen and indexed`);
            }
        });

        test("a wide grid's row labels run as one column, their edge unbroken from row to row", async () => {
            await abrir({ width: 360, height: 740 });
            await dialogo('tabelas_zn', ['--grade'], '60');
            const lacunas = await painel('tabelas_zn')
                .locator('.tabela.larga')
                .first()
                .evaluate((t) => {
                    const r = [...t.querySelectorAll('.rotulo')].map((e) => e.getBoundingClientRect());
                    return r.slice(1).map((q, k) => Math.round((q.top - r[k].bottom) * 10) / 10);
                });
            assert.ok(lacunas.length > 10);
            // (but across the rule under the label row, which has none)
            assert.ok(lacunas.filter((x) => x !== 0).length <= 1, `the labels touch: ${lacunas}`);
        });

        test('a grid too wide to fit scrolls sideways to its last column', async () => {
            await abrir({ width: 360, height: 740 });
            await dialogo('tabelas_zn', ['--grade'], '200');
            const linhas = executarNativo('tabelas_zn', ['--grade'], '200\n').saida.toString('latin1').split('\n');
            const p = painel('tabelas_zn');
            await p.getByRole('button', { name: 'Tabela Z_200 para adicao modular' }).click();
            const tabela = p.locator('.tabela').first();
            assert.ok(await tabela.evaluate((t) => t.scrollWidth > 3 * t.clientWidth));
            // Focusable, with a name, and scrolled by the arrow keys.
            assert.equal(await tabela.getAttribute('tabindex'), '0');
            assert.match(await tabela.getAttribute('aria-label'), /Tabela larga/);
            await tabela.focus();
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('ArrowRight');
            // (A smooth scroll: its first frames.)
            await page.waitForTimeout(300);
            assert.equal(await page.evaluate(() => document.activeElement?.className), 'tabela larga');
            assert.ok((await tabela.evaluate((t) => t.scrollLeft)) > 0, 'the arrow keys scroll it');
            await tabela.evaluate((t) => (t.scrollLeft = t.scrollWidth));
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            // The rows are drawn again out to their ends, where the view is.
            const texto = await p
                .locator('.tabela')
                .first()
                .evaluate((t) => ({
                    linhas: t.textContent.split('\n'),
                    rolado: t.scrollLeft + t.clientWidth >= t.scrollWidth - 1,
                }));
            assert.ok(texto.rolado);
            assert.ok(texto.linhas.includes(linhas[1]) && texto.linhas.includes(linhas[3]), linhas[1]);
        });

        test('a wide grid keeps its row labels and its label row in view, scrolled down and sideways', async () => {
            for (const [viewport, opcoes] of [
                [{ width: 360, height: 740 }, ['--grade']],
                [{ width: 1366, height: 768 }, ['--grade', '--formato=markdown']],
            ]) {
                await abrir(viewport);
                await dialogo('tabelas_zn', opcoes, '200');
                const linhas = executarNativo('tabelas_zn', opcoes, '200\n').saida.toString('latin1').split('\n');
                const rotulos = linhas.find((l) => /^(?:\| )? *\+ \|/.test(l));
                const p = painel('tabelas_zn');
                await p.getByRole('button', { name: /Tabela Z_200 para adi/ }).click();
                // Down some 60 rows, then right.
                await p.locator('[role="log"]').evaluate((log) => log.scrollBy(0, 1200));
                await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
                const tabela = p.locator('.tabela.larga').first();
                await tabela.evaluate((t) => (t.scrollLeft = 900));
                await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
                const r = await p.evaluate((q) => {
                    const caixa = (e) => e.getBoundingClientRect();
                    const log = caixa(q.querySelector('[role="log"]'));
                    const barra = caixa(q.querySelector('.secoes'));
                    const grade = [...q.querySelectorAll('.grade')].find((g) => {
                        const c = caixa(g);
                        return c.top < log.bottom && c.bottom > log.top;
                    });
                    const t = grade.querySelector('.tabela');
                    const cima = grade.querySelector('.rotulos');
                    const visiveis = [...t.querySelectorAll('.rotulo')].filter((e) => {
                        const c = caixa(e);
                        return c.top >= caixa(cima).bottom - 1 && c.bottom <= log.bottom + 1;
                    });
                    return {
                        log: log.toJSON(),
                        barra: barra.toJSON(),
                        cima: caixa(cima).toJSON(),
                        tabela: caixa(t).toJSON(),
                        esquerda: [t.scrollLeft, cima.scrollLeft],
                        fontes: [getComputedStyle(t).fontSize, getComputedStyle(cima).fontSize],
                        texto:
                            cima.querySelector('.canto').dataset.texto + cima.querySelector('.colunas').dataset.texto,
                        linhas: visiveis.map((e) => [e.textContent, caixa(e).left]),
                    };
                });
                const nome = `${viewport.width}: ${JSON.stringify(r).slice(0, 600)}`;
                // The label row: under the section bar, inside the console,
                // scrolled with the grid, at its font.
                assert.ok(r.cima.top >= r.barra.bottom - 1 && r.cima.bottom <= r.log.bottom, nome);
                assert.ok(Math.abs(r.cima.left - r.tabela.left) < 1, nome);
                assert.ok(r.esquerda[0] > 0 && r.esquerda[0] === r.esquerda[1], nome);
                assert.equal(r.fontes[0], r.fontes[1], nome);
                assert.ok(rotulos.startsWith(r.texto), nome);
                // The rows in view, each with its label at the grid's left
                // edge, in order.
                assert.ok(r.linhas.length >= 10, nome);
                for (const [texto, esquerda] of r.linhas) {
                    assert.match(texto, /^(?:\| )? *(?:\*\*)?\d+(?:\*\*)? \| $/, nome);
                    assert.ok(esquerda >= r.tabela.left && esquerda <= r.tabela.left + 4, nome);
                }
                const numeros = r.linhas.map(([texto]) => Number(texto.replace(/\D/g, '')));
                assert.ok(numeros[0] > 40, nome);
                assert.deepEqual(
                    numeros,
                    numeros.map((_, i) => numeros[0] + i),
                );
            }
        });

        test("under a wide grid's label row no row shows in part; its focus mark is whole", async () => {
            const quadros = () =>
                page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            for (const [viewport, pequena] of [
                [{ width: 360, height: 740 }, '16'],
                [{ width: 1366, height: 768 }, '60'],
            ]) {
                await abrir(viewport);
                await dialogo('tabelas_zn', ['--grade', '--operacao=adicao'], '100');
                const p = painel('tabelas_zn');
                const log = p.locator('[role="log"]');
                // The grid's rows scrolled up under its label row by 3.4
                // rows, then by 7.
                for (const filas of [3.4, 7]) {
                    await log.evaluate((l, filas) => {
                        const g = l.querySelector('.grade').getBoundingClientRect();
                        const barra = l.querySelector('.secoes').getBoundingClientRect();
                        l.scrollBy(0, g.top - barra.bottom + filas * 20);
                    }, filas);
                    await quadros();
                    const r = await log.evaluate((l) => {
                        const cima = l.querySelector('.rotulos').getBoundingClientRect();
                        const vista = l.getBoundingClientRect();
                        const filas = [...l.querySelectorAll('.tabela .rotulo')]
                            .map((e) => e.getBoundingClientRect())
                            .filter((c) => c.bottom > cima.top && c.top < vista.bottom)
                            .map((c) => [c.top, c.bottom]);
                        return { cima: [cima.top, cima.bottom], filas };
                    });
                    const nome = `${viewport.width} px, ${filas} rows: ${JSON.stringify(r).slice(0, 300)}`;
                    assert.ok(r.filas.length > 5, nome);
                    for (const [topo, fundo] of r.filas) {
                        assert.ok(fundo <= r.cima[1] + 0.5 || topo >= r.cima[1] - 0.5, nome);
                    }
                }
                // A grid that is focused from the keyboard: its mark in view
                // along its top, over the label row, and along its bottom.
                await dialogo('tabelas_zn', ['--grade', '--operacao=adicao'], pequena);
                await p.getByLabel('Entrada').focus();
                for (let k = 0; k < 20 && !(await page.evaluate(() => document.activeElement.matches('.larga'))); k++)
                    await page.keyboard.press('Shift+Tab');
                const grade = p.locator('.grade').last();
                for (const borda of ['top', 'bottom']) {
                    await grade.evaluate((g, borda) => {
                        const l = g.closest('[role="log"]');
                        const c = g.getBoundingClientRect();
                        const v = l.getBoundingClientRect();
                        const barra = l.querySelector('.execucao:last-child .secoes:not([hidden])');
                        const alto = barra ? barra.getBoundingClientRect().height : 0;
                        l.scrollBy(0, borda === 'top' ? c.top - v.top - alto - 10 : c.bottom - v.bottom + 10);
                    }, borda);
                    await quadros();
                    const c = await grade.boundingBox();
                    const y = Math.round(borda === 'top' ? c.y + 1 : c.y + c.height - 2);
                    const cor = lerPng(await page.screenshot());
                    const fora = [];
                    for (let x = Math.ceil(c.x + 8); x < c.x + c.width - 8; x += 7) {
                        const [r, g, b] = cor(x, y);
                        if (Math.abs(r - 0xe0) > 24 || Math.abs(g - 0xa4) > 24 || b > 40) fora.push([x, r, g, b]);
                    }
                    assert.deepEqual(fora, [], `${viewport.width} px, ${borda} at y ${y} of ${JSON.stringify(c)}`);
                }
            }
        });

        test('options that cannot go together show the message and its status at once, and no run starts', async () => {
            await abrir({ width: 360, height: 740 });
            const p = await aba('tabelas_zn');
            await p.getByRole('checkbox', { name: '--grade' }).check();
            await p.getByRole('checkbox', { name: '--inversos' }).check();
            const uso = p.locator('.uso');
            await uso.waitFor({ state: 'visible' });
            const nativo = executarNativo('tabelas_zn', ['--grade', '--inversos'], '');
            assert.equal(await uso.locator('.mensagem').innerText(), nativo.erro.trimEnd());
            assert.equal(await uso.locator('.status-uso').innerText(), `Status ${nativo.status}.`);
            // Each option on one line, at a phone's width.
            for (const opcao of await uso.locator('.opcao-inteira').all()) {
                const linhas = await opcao.evaluate((e) => new Set([...e.getClientRects()].map((r) => r.top)).size);
                assert.equal(linhas, 1, await opcao.innerText());
            }
            assert.ok((await uso.locator('.opcao-inteira').count()) >= 3);
            assert.equal(await p.getByLabel('Entrada').isVisible(), false);
            await page.keyboard.press('Enter');
            assert.equal(await p.locator('.execucao').count(), 0);
            // The message points to --help: the tab's Ajuda button shows it.
            await p.getByRole('button', { name: 'Ajuda' }).click();
            const ajuda = p.locator('.execucao[data-status="0"]');
            await ajuda.waitFor();
            assert.equal(await ajuda.locator('.comando').innerText(), '$ tabelas_zn --help');
            assert.equal(
                await ajuda.locator('.saida').evaluate((e) => {
                    const c = e.cloneNode(true);
                    for (const m of c.querySelectorAll('.manual')) m.remove();
                    return c.textContent;
                }),
                executarNativo('tabelas_zn', ['--help'], '').saida.toString('latin1'),
            );
            assert.equal(await p.locator('.execucao').count(), 1);
            await p.getByRole('checkbox', { name: '--grade' }).uncheck();
            await p.locator('.prompt').filter({ hasText: 'Digite um numero: ' }).waitFor();
            assert.equal(await p.getByLabel('Entrada').isVisible(), true);
            assert.equal(await uso.isVisible(), false);
            // What each option does, by its long option's name.
            for (const nome of ['--grade', '--inversos']) {
                const caixa = p.getByRole('checkbox', { name: nome, exact: true });
                const descricao = await caixa.evaluate(
                    (c) => document.getElementById(c.getAttribute('aria-describedby'))?.innerText,
                );
                assert.match(descricao ?? '', /[áéíóúâêôãç]/, `${nome}: ${descricao}`);
            }
            assert.match(
                await painel('divisibilidade').locator('.nota').textContent(),
                /MDC\(4, -6\) = -2.*--euclidiana.*MDC\(4, -6\) = 2/,
            );
        });

        test('Ajuda on each tab: the help from its first line, a text with no sections, wrapped under itself', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                for (const programa of ['divisibilidade', 'tabelas_zn']) {
                    const p = await aba(programa);
                    // From the keyboard, after a run: the focus stays on Ajuda.
                    await dialogo(programa, [], programa === 'tabelas_zn' ? '40' : '12 18');
                    await p.getByRole('button', { name: 'Ajuda' }).focus();
                    await page.keyboard.press('Enter');
                    const ajuda = p.locator('.execucao').last();
                    await ajuda.and(page.locator('[data-status="0"]')).waitFor();
                    await page.waitForTimeout(200);
                    assert.equal(await ajuda.locator('.comando').innerText(), `$ ${programa} --help`);
                    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Ajuda');
                    assert.equal(await ajuda.locator('.secao').count(), 0, 'no section buttons');
                    const nativo = executarNativo(programa, ['--help'], '').saida.toString('latin1');
                    const r = await ajuda.evaluate((e) => {
                        const log = e.closest('[role="log"]').getBoundingClientRect();
                        const saida = e.querySelector('.saida');
                        const primeira = saida.firstElementChild.getBoundingClientRect();
                        // Each row of a wrapped line against the line's first
                        // character that is not blank.
                        const recuos = [];
                        const faixa = document.createRange();
                        for (const l of saida.querySelectorAll('.linha-ajuda')) {
                            const texto = [...l.childNodes].find((n) => n.nodeType === Node.TEXT_NODE);
                            if (!texto) continue;
                            faixa.selectNodeContents(texto);
                            const filas = [...faixa.getClientRects()].filter((q) => q.width > 0);
                            for (const q of filas.slice(1)) recuos.push(Math.round(q.left - filas[0].left));
                        }
                        const c = saida.cloneNode(true);
                        for (const m of c.querySelectorAll('.manual')) m.remove();
                        return {
                            primeira: primeira.top >= log.top && primeira.bottom <= Math.min(log.bottom, innerHeight),
                            texto: c.textContent,
                            visto: saida.innerText,
                            recuos,
                        };
                    });
                    assert.equal(r.texto, nativo);
                    assert.ok(r.primeira, `${programa}, ${viewport.width} px: the first line in view`);
                    assert.ok(
                        r.recuos.every((x) => x >= 0),
                        `${programa}, ${viewport.width} px: rows that wrap under their text: ${r.recuos}`,
                    );
                    if (viewport.width === 360) assert.ok(r.recuos.length > 10, 'lines wrap on a phone');
                    assert.doesNotMatch(r.visto, /Manual completo: man/);
                    assert.match(r.visto, new RegExp(`man ${programa}, que se lê num terminal`));
                }
            }
        });

        test('after 8 runs, each section bar and each wide grid is one Tab stop; the arrows move in a bar', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                for (const grade of [false, false, false, false, false, false, true, true]) {
                    await dialogo('tabelas_zn', grade ? ['--grade'] : [], '100');
                }
                const p = painel('tabelas_zn');
                // From the last of the options' controls.
                await p.locator('.opcoes').locator('input, select').last().focus();
                // Each stop: its section bar (or -1) and whether it is a wide grid.
                const paradas = [];
                for (let k = 0; k < 60; k++) {
                    await page.keyboard.press('Tab');
                    const onde = await page.evaluate(() => {
                        const a = document.activeElement;
                        const barras = [...document.querySelectorAll('#painel-tabelas_zn [role="toolbar"]')];
                        return {
                            id: a.id,
                            barra: barras.indexOf(a.closest('[role="toolbar"]')),
                            grade: a.classList.contains('larga'),
                            visivel: a.checkVisibility(),
                        };
                    });
                    if (onde.id === 'entrada-tabelas_zn') break;
                    paradas.push(onde);
                }
                const barras = paradas.filter((x) => x.barra >= 0).map((x) => x.barra);
                assert.equal(new Set(barras).size, barras.length, `${viewport.width} px: one stop per bar: ${barras}`);
                assert.equal(barras.length, 8, `${viewport.width} px: a stop for each run's bar`);
                assert.ok(
                    paradas.length <= 2 + 8 + paradas.filter((x) => x.grade).length,
                    `${viewport.width} px: ${paradas.length} Tabs: ${JSON.stringify(paradas)}`,
                );
                // Within the last bar: the arrows, Home and End, wrapping
                // round; Tab leaves it and Shift+Tab comes back to the button
                // focused last.
                const ultima = p.locator('[role="toolbar"]').last();
                const nomes = await ultima.locator('button').allInnerTexts();
                await ultima.locator('button').first().focus();
                const focado = () => page.evaluate(() => document.activeElement.textContent);
                for (const [tecla, k] of [
                    ['ArrowRight', 1],
                    ['End', nomes.length - 1],
                    ['ArrowRight', 0],
                    ['ArrowLeft', nomes.length - 1],
                    ['Home', 0],
                    ['ArrowRight', 1],
                ]) {
                    await page.keyboard.press(tecla);
                    assert.equal(await focado(), nomes[k], tecla);
                }
                await page.keyboard.press('Tab');
                assert.equal(await ultima.evaluate((b) => b.contains(document.activeElement)), false, 'Tab leaves');
                await page.keyboard.press('Shift+Tab');
                assert.equal(await focado(), nomes[1], 'Shift+Tab comes back');
                const rotulos = await p.locator('[role="toolbar"]').evaluateAll((v) => v.map((b) => b.ariaLabel));
                assert.equal(new Set(rotulos).size, rotulos.length, `one name per bar: ${rotulos}`);
            }
        });

        test('a run of known size: its bar, in view, moved at most every 250 ms, to the bytes it writes', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                // The bytes expected are those that the run writes, the native's.
                for (const [opcoes, linha] of [
                    [[], '300'],
                    [['--grade'], '300'],
                    [['--formato=csv', '--operacao=multiplicacao'], '301'],
                    [['--potencias', '--grade'], '200'],
                    [['--potencias', '--formato=markdown'], '150'],
                    [['--formato=html'], '120'],
                    [['--em-branco'], '97'],
                    [['--formato=latex'], '40'],
                    [['--potencias', '--formato=latex', '--colunas=5'], '33'],
                ]) {
                    await dialogo('tabelas_zn', opcoes, linha);
                    const ultima = painel('tabelas_zn').locator('.execucao').last();
                    const { previstos, escritos } = await ultima.evaluate((e) => ({ ...e.dataset }));
                    const nativo = executarNativo('tabelas_zn', opcoes, `${linha}\n`).saida.length;
                    assert.deepEqual([Number(previstos), Number(escritos)], [nativo, nativo], `${opcoes} ${linha}`);
                }
                await dialogo('tabelas_zn', ['--inversos'], '12');
                const sem = await painel('tabelas_zn').locator('.execucao').last().getAttribute('data-previstos');
                assert.equal(sem, null, 'no size known for --inversos');
                // A long run: the bar in the window, its value moved rarely.
                const p = await aba('tabelas_zn');
                await p.getByRole('checkbox', { name: '--inversos' }).uncheck();
                await p.locator('.prompt').filter({ hasText: 'Digite' }).waitFor();
                await p.locator('.anuncio').evaluate((e) => (e.textContent = ''));
                await p.getByLabel('Entrada').fill('46341');
                await page.evaluate(() => {
                    window.movidas = [];
                    new MutationObserver((m) => window.movidas.push(...m.map(() => performance.now()))).observe(
                        document.getElementById('painel-tabelas_zn'),
                        { attributes: true, attributeFilter: ['aria-valuenow'], subtree: true },
                    );
                });
                await p.getByLabel('Entrada').press('Enter');
                const barra = p.getByRole('progressbar').last();
                await barra.waitFor();
                await page.waitForTimeout(2000);
                const { dentro, caixa } = await emJanela(p, '.andamento');
                assert.ok(dentro, `${viewport.width} px: ${caixa}`);
                const valor = Number(await barra.getAttribute('aria-valuenow'));
                assert.ok(valor > 0 && valor < 100, `aria-valuenow ${valor}`);
                assert.match(await barra.innerText(), new RegExp(`^${valor} %(, faltam .* s)?$`));
                const movidas = await page.evaluate(() => window.movidas);
                const passos = movidas.slice(1).map((t, k) => t - movidas[k]);
                assert.ok(movidas.length >= 3 && Math.min(...passos) >= 240, `moved at ${passos}`);
                const anuncios = await p.locator('.anuncio p').allInnerTexts();
                assert.ok(anuncios.filter((a) => /%/.test(a)).length <= 1, `announced: ${anuncios}`);
                await p.getByRole('button', { name: 'Parar' }).click();
                await p.locator('.execucao[data-status="parado"]').waitFor();
                assert.equal(await barra.isVisible(), false, 'no bar once stopped');
            }
        });

        test('Esc and the queue button drop the lines typed ahead; an option typed in the line gets a hint', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                const p = await aba('tabelas_zn');
                await p.getByLabel('Entrada').focus();
                await page.keyboard.type('46341\n2\n3\n');
                const tirar = p.getByRole('button', { name: 'Tirar as 2 linhas da fila' });
                const { dentro, caixa } = await emJanela(p, '.esvaziar');
                assert.ok(dentro, `${viewport.width} px: ${caixa}`);
                await tirar.click();
                assert.equal(await p.locator('.espera').isVisible(), false);
                assert.equal(await page.evaluate(() => document.activeElement.id), 'entrada-tabelas_zn');
                await page.keyboard.type('4\n');
                await p.getByRole('button', { name: 'Tirar da fila' }).waitFor();
                await page.keyboard.press('Escape');
                await p.locator('[data-status="parado"]').waitFor();
                await page.waitForTimeout(300);
                assert.equal(await p.locator('.execucao').count(), 1, 'no queued line ran');
                assert.equal(await p.locator('.espera').isVisible(), false);
                // An option typed after the numbers: the hint, with the field.
                const dica = p.locator('.dica');
                await p.getByLabel('Entrada').fill('12 18 --passos');
                await p.getByLabel('Entrada').dispatchEvent('input');
                assert.match(await dica.innerText(), /opções vão nas caixas acima: aqui, --passos é só texto/);
                const descrito = await p
                    .getByLabel('Entrada')
                    .evaluate((e) => e.getAttribute('aria-describedby').includes('dica-'));
                assert.ok(descrito);
                await p.getByLabel('Entrada').fill('-12 18');
                await p.getByLabel('Entrada').dispatchEvent('input');
                assert.equal(await dica.isVisible(), false, 'a negative number is no option');
            }
        });

        test('lines typed during a run wait and start the next runs, in order; Parar stops one', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            await p.getByLabel('Entrada').focus();
            await page.keyboard.type('46341\n2\n3\n');
            // Shown, and told to a screen reader, since the field is empty again.
            assert.equal(
                await p.getByRole('status', { name: 'Linhas na fila' }).innerText(),
                'Na fila, a executar em seguida:\n2\n3',
            );
            await p.locator('.estado').filter({ hasText: /MB/ }).waitFor();
            await p.getByRole('button', { name: 'Parar' }).click();
            await p.locator('.execucao').nth(2).and(page.locator('[data-status]')).waitFor();
            const runs = await p
                .locator('.execucao')
                .evaluateAll((v) => v.map((e) => [e.dataset.status, e.querySelector('.saida').textContent]));
            assert.deepEqual(runs.slice(1), [
                ['0', executarNativo('tabelas_zn', [], '2\n').saida.toString('latin1').replace(': ', ': 2\n')],
                ['0', executarNativo('tabelas_zn', [], '3\n').saida.toString('latin1').replace(': ', ': 3\n')],
            ]);
            assert.equal(runs[0][0], 'parado');
            assert.equal(await p.locator('.espera').isVisible(), false);
        });

        // The end of the last run on screen: its last line in view of the
        // transcript, its status line wholly inside the transcript and the
        // window, clear of the buttons' bar.
        async function fimEmVista(p, ultimaLinha) {
            assert.ok((await emVista(p)).includes(`${ultimaLinha}\n`), `${ultimaLinha} in view`);
            const caixas = await p.evaluate((q) => {
                const caixa = (e) => e.getBoundingClientRect().toJSON();
                return {
                    estado: caixa([...q.querySelectorAll('.estado')].pop()),
                    log: caixa(q.querySelector('[role="log"]')),
                    botoes: caixa(q.querySelector('.botoes')),
                    janela: innerHeight,
                };
            });
            const { estado, log, botoes, janela } = caixas;
            assert.ok(
                estado.top >= Math.max(0, log.top) &&
                    estado.bottom <= Math.min(janela, log.bottom, botoes.top) &&
                    estado.height > 0,
                `the status line in view: ${JSON.stringify(caixas)}`,
            );
        }

        test('the end of every run in view: after 12 then 2000, at a phone and a laptop, and by End, wheel, bar', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                const p = await aba('tabelas_zn');
                await dialogo('tabelas_zn', [], '12');
                await fimEmVista(p, '11 * 11 = 1');
                await dialogo('tabelas_zn', [], '2000');
                await fimEmVista(p, '1999 * 1999 = 1');
                const log = p.locator('[role="log"]');
                const quadros = () =>
                    page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
                const meio = () => log.evaluate((e) => (e.scrollTop = e.scrollHeight / 2));
                for (const [como, ir] of [
                    ['End', () => log.press('End')],
                    ['the wheel', () => log.hover().then(() => page.mouse.wheel(0, 1e7))],
                    ['the scroll bar', () => log.evaluate((e) => (e.scrollTop = e.scrollHeight))],
                ]) {
                    await meio();
                    await quadros();
                    assert.doesNotMatch(await emVista(p), /1999 \* 1999 = 1\n/, como);
                    await ir();
                    for (let k = 0; k < 20 && !(await emVista(p)).includes('1999 * 1999 = 1\n'); k++) await quadros();
                    assert.match(await emVista(p), /1999 \* 1999 = 1\n/, `by ${como}, ${viewport.width} px`);
                }
            }
        });

        test('on a phone, after Enter the output, the field and Parar are in the window; Executar runs a line', async () => {
            await abrir({ width: 360, height: 740 });
            const p = await aba('tabelas_zn');
            const dentro = (seletor) =>
                p.locator(seletor).evaluate((e) => {
                    const r = e.getBoundingClientRect();
                    return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight + 0.5;
                });
            await p.getByLabel('Entrada').fill('5');
            await p.getByRole('button', { name: 'Executar' }).click();
            await p.locator('.execucao[data-status="0"]').waitFor();
            // The transcript wholly in the window, the run's output in it.
            assert.equal(await dentro('[role="log"]'), true, 'the transcript');
            assert.match(await emVista(p), /4 \* 3 = 2\n4 \* 4 = 1\n/);
            await fimEmVista(p, '4 * 4 = 1');
            assert.equal(await dentro('.entrada'), true, 'the field');
            // During a long run, scrolled back to the top of the page.
            await p.getByLabel('Entrada').fill('46341');
            await p.getByLabel('Entrada').press('Enter');
            await p.locator('.estado').last().filter({ hasText: /MB/ }).waitFor();
            assert.equal(await dentro('.entrada'), true, 'the field during the run');
            await page.evaluate(() => window.scrollTo(0, 0));
            assert.equal(await dentro('.parar'), true, 'Parar at the top of the page');
            await p.getByRole('button', { name: 'Parar' }).click();
            await p.locator('.execucao[data-status="parado"]').waitFor();
        });

        // Where an element lies in the window, and whether it is wholly in
        // it, above the button bar when that bar is fixed at the bottom.
        const emJanela = (p, seletor) =>
            p.evaluate((q, sel) => {
                const e = [...q.querySelectorAll(sel)].pop();
                const r = e.getBoundingClientRect();
                const barra = q.querySelector('.botoes').getBoundingClientRect();
                const fundo =
                    getComputedStyle(q.querySelector('.botoes')).position === 'sticky' ? barra.top : innerHeight;
                return {
                    dentro: r.height > 0 && r.top >= 0 && r.bottom <= Math.min(innerHeight, fundo) + 0.5,
                    caixa: `${sel}: ${Math.round(r.top)}-${Math.round(r.bottom)}, bar ${Math.round(barra.top)}, window ${innerHeight}`,
                };
            }, seletor);

        test("the page's first run, long: the status line, the queue and the field stay in the window", async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                // The page opens at its top, the field focused all the same.
                const abertura = await page.evaluate(() => ({
                    h1: document.querySelector('h1').getBoundingClientRect().top,
                    y: scrollY,
                    focado: document.activeElement.id,
                }));
                assert.deepEqual(
                    { ...abertura, h1: abertura.h1 >= 0 },
                    { h1: true, y: 0, focado: 'entrada-divisibilidade' },
                );
                const p = await aba('tabelas_zn');
                const entrada = p.getByLabel('Entrada');
                await entrada.fill('46341');
                await entrada.press('Enter');
                await p.locator('.estado').last().filter({ hasText: /MB/ }).waitFor();
                await page.waitForTimeout(300);
                for (const seletor of ['.estado', '.entrada']) {
                    const { dentro, caixa } = await emJanela(p, seletor);
                    assert.ok(dentro, `${viewport.width} px, during the run: ${caixa}`);
                }
                // A line typed ahead: the queue and the field in view.
                await entrada.fill('5');
                await entrada.press('Enter');
                await p.locator('.espera').waitFor();
                await page.waitForTimeout(300);
                for (const seletor of ['.estado', '.espera', '.entrada']) {
                    const { dentro, caixa } = await emJanela(p, seletor);
                    assert.ok(dentro, `${viewport.width} px, a line queued: ${caixa}`);
                }
                await p.getByRole('button', { name: 'Parar' }).click();
                await p.locator('.execucao[data-status="0"]').waitFor();
                await page.waitForTimeout(300);
                for (const seletor of ['.estado', '.entrada']) {
                    const { dentro, caixa } = await emJanela(p, seletor);
                    assert.ok(dentro, `${viewport.width} px, after the runs: ${caixa}`);
                }
            }
        });

        test('the options lie in columns: their boxes line up, and no description overlaps a control', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                for (const programa of ['divisibilidade', 'tabelas_zn']) {
                    await aba(programa);
                    const r = await painel(programa).evaluate((q) => {
                        const caixa = (e) => e.getBoundingClientRect();
                        const blocos = [...q.querySelectorAll('.opcao-bloco')];
                        const colunas = getComputedStyle(q.querySelector('.opcoes')).gridTemplateColumns.split(
                            ' ',
                        ).length;
                        const xs = new Set(blocos.map((b) => Math.round(caixa(b.querySelector('.opcao')).left)));
                        const sobrepostos = blocos.filter((b) => {
                            const d = b.querySelector('.descricao');
                            const c = b.querySelector('input, select');
                            return d && c && caixa(d).top < caixa(c).bottom - 1;
                        });
                        return {
                            colunas,
                            xs: [...xs],
                            sobrepostos: sobrepostos.map((b) => b.textContent.slice(0, 20)),
                        };
                    });
                    assert.ok(r.xs.length <= r.colunas, `${programa}, ${viewport.width} px: ${JSON.stringify(r)}`);
                    assert.deepEqual(r.sobrepostos, [], `${programa}, ${viewport.width} px`);
                }
            }
        });

        test('options refused together: the message beside the option ticked, in the window, as an alert', async () => {
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                const p = await aba('tabelas_zn');
                await p.getByRole('checkbox', { name: '--grade' }).check();
                const inversos = p.getByRole('checkbox', { name: '--inversos' });
                await inversos.check();
                const alerta = p.getByRole('alert');
                await alerta.filter({ hasText: /--inversos/ }).waitFor();
                const perto = await inversos.evaluate((c) => {
                    const bloco = c.closest('.opcao-bloco').getBoundingClientRect();
                    const uso = c.closest('.painel').querySelector('.uso').getBoundingClientRect();
                    return { distancia: Math.round(uso.top - bloco.bottom), fundo: uso.bottom, janela: innerHeight };
                });
                assert.ok(
                    perto.distancia >= 0 && perto.distancia < 40,
                    `${viewport.width} px: ${JSON.stringify(perto)}`,
                );
                assert.ok(perto.fundo <= perto.janela, `${viewport.width} px: ${JSON.stringify(perto)}`);
                assert.equal(await page.evaluate(() => document.activeElement.value), '--inversos');
            }
        });

        test('after 12 runs of n = 1000 the page keeps them under its bound, with few elements', async () => {
            await abrir();
            for (let k = 0; k < 12; k++) await dialogo('tabelas_zn', [], '1000');
            await fimEmVista(painel('tabelas_zn'), '999 * 999 = 1');
            const guardados = Number(await page.locator('body').getAttribute('data-guardados'));
            // One budget: the latest runs whole, the oldest freed to their pieces.
            assert.ok(guardados > 3 * 31e6 && guardados <= 100e6, `${guardados} bytes kept`);
            assert.match(await page.locator('footer').innerText(), /no máximo 100 MB/);
            const estados = await painel('tabelas_zn').locator('.estado').allInnerTexts();
            assert.match(estados[0], /o resto foi liberado para que o histórico caiba em 100 MB/);
            assert.match(estados[11], /toda guardada/);
            assert.ok((await elementos()) < 3000);
            await painel('tabelas_zn').getByLabel('Entrada').type('12');
            assert.equal(await painel('tabelas_zn').getByLabel('Entrada').inputValue(), '12');
        });

        test('a run of a few KB, made in the page, ends as a run in a worker does', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            for (const linha of ['5', '12']) {
                const { saida } = await dialogo('tabelas_zn', [], linha);
                assert.equal(saida, executarNativo('tabelas_zn', [], `${linha}\n`).saida.toString('latin1'));
                assert.equal(await p.getByRole('button', { name: 'Parar' }).isDisabled(), true, linha);
                assert.equal(await p.getByRole('button', { name: 'Salvar' }).isEnabled(), true, linha);
                assert.equal(await p.locator('.prompt').textContent(), 'Digite um numero: ', linha);
                assert.equal(await p.evaluate((e) => e.classList.contains('executando')), false, linha);
                assert.equal(await page.evaluate(() => document.activeElement.id), 'entrada-tabelas_zn', linha);
            }
        });

        test('a run freed far above the view shows its start, sections and end when scrolled to', async () => {
            // Runs of 2.7 MB in 6 MB: the third frees the first, with the
            // second between it and the view.
            await abrir(undefined, '#limite=6000000');
            for (let k = 0; k < 3; k++) await dialogo('tabelas_zn', [], '300');
            const primeira = painel('tabelas_zn').locator('.execucao').first();
            assert.match(await primeira.locator('.estado').innerText(), /liberado para que o histórico caiba em 6 MB/);
            await primeira.locator('.saida').evaluate((s) => s.scrollIntoView());
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            const texto = await primeira.locator('.saida').textContent();
            assert.match(texto, /^Digite um numero: 300\nTabela Z_300 para adicao modular\n0 \+ 0 = 0\n/);
            assert.match(
                texto,
                /\n\[… [\d,]+ MB da saída não guardados aqui …\]\nTabela Z_300 para multiplicacao modular\n/,
            );
            assert.match(texto, /\n299 \* 299 = 1\n$/);
            const caixa = await primeira.locator('.saida').boundingBox();
            const log = await painel('tabelas_zn').locator('[role="log"]').boundingBox();
            assert.ok(caixa.y < log.y + log.height && caixa.y + caixa.height > log.y, JSON.stringify([caixa, log]));
        });

        test('with the limits lowered, older runs and a run past the Salvar limit keep their start, sections and end', async () => {
            // One budget of 10 MB, as the page says. An address can only
            // lower it.
            await abrir(undefined, '#limite=1000000000000');
            assert.match(await page.locator('footer').innerText(), /no máximo 100 MB.*em 100 MB/s);
            await abrir(undefined, '#limite=10000000');
            assert.match(await page.locator('footer').innerText(), /no máximo 10 MB.*em 10 MB/s);
            const p = await aba('tabelas_zn');
            const guardados = async () => Number(await page.locator('body').getAttribute('data-guardados'));
            for (let k = 0; k < 3; k++) await dialogo('tabelas_zn', [], '500');
            assert.ok((await guardados()) <= 10e6, `${await guardados()} bytes kept`);
            const velha = p.locator('.execucao').first();
            assert.match(
                await velha.locator('.estado').innerText(),
                /guardados só o começo, o de cada seção e o fim .* o resto foi liberado para que o histórico caiba em 10 MB/,
            );
            // Freed for the history: its start, the second table's header,
            // its end, a line at each gap.
            const velhaTexto = await velha.locator('.saida').textContent();
            assert.match(velhaTexto, /^Digite um numero: 500\nTabela Z_500 para adicao modular\n0 \+ 0 = 0\n/);
            assert.match(
                velhaTexto,
                /\n\[… [\d,]+ MB da saída não guardados aqui …\]\nTabela Z_500 para multiplicacao modular\n0 \* 0 = 0\n/,
            );
            assert.match(velhaTexto, /\n\[… [\d,]+ MB da saída não guardados aqui …\]\n(\d+ \* \d+ = \d+\n)+$/);
            assert.match(velhaTexto, /\n499 \* 499 = 1\n$/);
            assert.equal(await p.getByRole('button', { name: 'Salvar' }).isEnabled(), true);
            // A run past the Salvar limit frees what it kept at once, and
            // keeps the pieces that its worker sends.
            await dialogo('tabelas_zn', [], '1000');
            const ultima = p.locator('.execucao').last();
            assert.match(
                await ultima.locator('.estado').innerText(),
                /31,3 MB escritos; guardados só o começo, o de cada seção e o fim \(\d+,\d KB\), o resto foi liberado por passar de 10 MB/,
            );
            const cortada = await ultima.locator('.saida').textContent();
            const lacunas = [...cortada.matchAll(/\n\[… ([\d,]+) MB da saída não guardados aqui …\]\n/g)];
            assert.equal(lacunas.length, 2, cortada.slice(0, 300));
            assert.ok(Math.abs(lacunas.reduce((soma, m) => soma + parseFloat(m[1].replace(',', '.')), 0) - 31.3) < 0.2);
            assert.match(cortada, /^Digite um numero: 1000\nTabela Z_1000 para adicao modular\n(0 \+ \d+ = \d+\n)+\[…/);
            assert.match(cortada, /…\]\nTabela Z_1000 para multiplicacao modular\n0 \* 0 = 0\n/);
            assert.match(cortada, /\n999 \* 999 = 1\n$/);
            assert.deepEqual(await ultima.locator('.secoes button').allInnerTexts(), [
                'Tabela Z_1000 para adicao modular',
                'Tabela Z_1000 para multiplicacao modular',
                'Fim da saída',
            ]);
            assert.match(
                await p.locator('[aria-live="polite"]').textContent(),
                /A saída foi cortada: só o começo, o de cada seção e o fim foram guardados/,
            );
            assert.ok((await guardados()) <= 10e6);
            const salvar = p.getByRole('button', { name: 'Salvar' });
            assert.equal(await salvar.isDisabled(), true);
            assert.match(await p.locator('.motivo').innerText(), /Salvar e Copiar não estão disponíveis: .*10 MB/);
            const antes = await guardados();
            await p.getByRole('button', { name: 'Limpar' }).click();
            assert.ok((await guardados()) < antes);
            assert.equal(await guardados(), 0);
        });

        test("every option of the programs' help is on the page, described, with its values", async () => {
            await abrir();
            for (const programa of ['divisibilidade', 'tabelas_zn']) {
                const p = await aba(programa);
                const ajuda = executarNativo(programa, ['--help'], '').saida.toString('latin1');
                const opcoes = [...ajuda.matchAll(/^ +(?:-\w, +)?(--[a-z][a-z-]*)/gm)]
                    .map((m) => m[1])
                    .filter((o) => o !== '--help' && o !== '--version');
                assert.ok(opcoes.length >= 2, programa);
                for (const o of opcoes) {
                    const controle = p.getByLabel(o);
                    const descricao = await controle.evaluate(
                        (e) => document.getElementById(e.getAttribute('aria-describedby'))?.textContent ?? '',
                    );
                    assert.ok(descricao.length > 20, `${programa} ${o}: "${descricao}"`);
                    if (o === '--formato') {
                        const valores = await controle.locator('option').evaluateAll((l) => l.map((e) => e.value));
                        assert.deepEqual(valores.slice(0, 4), ['texto', 'latex', 'markdown', 'csv']);
                        // Each value is described, html as a table for a word processor.
                        for (const v of valores.slice(1)) assert.ok(descricao.includes(`${v}: `), `${o} ${v}`);
                        if (valores.includes('html')) assert.match(descricao, /processador de texto/);
                    }
                    // An option with no default (--operacao) is left out by its first choice.
                    if (o === '--operacao') {
                        assert.deepEqual(await controle.locator('option').evaluateAll((l) => l.map((e) => e.value)), [
                            '',
                            'adicao',
                            'multiplicacao',
                        ]);
                    }
                }
            }
        });

        test('section buttons show headers as plain text, in every format', async () => {
            await abrir();
            for (const formato of ['texto', 'latex', 'markdown', 'csv', 'html']) {
                const p = await aba('tabelas_zn');
                if (!(await p.getByLabel('--formato').locator(`option[value="${formato}"]`).count())) continue;
                const opcoes = formato === 'texto' ? [] : [`--formato=${formato}`];
                await dialogo('tabelas_zn', opcoes, '60');
                const rotulos = await p
                    .locator('.execucao')
                    .last()
                    .locator('.secao')
                    .evaluateAll((b) => b.map((e) => e.textContent));
                assert.equal(rotulos.length, 3, `${formato}: ${rotulos}`);
                assert.match(rotulos[0], /^Tabela Z_60 para adi(c|ç)(a|ã)o modular$/, formato);
                assert.match(rotulos[1], /^Tabela Z_60 para multiplica(c|ç)(a|ã)o modular$/, formato);
                await dialogo('tabelas_zn', [...opcoes, '--inversos'], '60');
                const inversos = await p
                    .locator('.execucao')
                    .last()
                    .locator('.secao')
                    .evaluateAll((b) => b.map((e) => e.textContent));
                assert.deepEqual(inversos.slice(0, 2), ['Inversos em Z_60', 'Divisores de zero em Z_60'], formato);
            }
        });

        test('--formato latex for Z_5: the transcript as native, Salvar the document alone', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            const lista = p.getByLabel('--formato');
            await lista.selectOption('latex');
            await p.getByLabel('Entrada').fill('5');
            await p.getByLabel('Entrada').press('Enter');
            await p.locator('.execucao[data-status]').waitFor();
            const esperado = executarNativo('tabelas_zn', ['--formato=latex'], '5\n').saida;
            const saida = await p.locator('.execucao .saida').evaluate((e) => {
                const c = e.cloneNode(true);
                c.querySelector('.digitado')?.remove();
                return c.textContent;
            });
            assert.equal(saida, esperado.toString('latin1'));
            const [download] = await Promise.all([
                page.waitForEvent('download'),
                p.getByRole('button', { name: 'Salvar' }).click(),
            ]);
            assert.equal(download.suggestedFilename(), 'tabelas_zn--formato=latex_5.tex');
            const documento = executarNativo('tabelas_zn', ['--formato=latex', '5'], '').saida;
            assert.ok(!documento.toString('latin1').startsWith('Digite'));
            assert.ok(fs.readFileSync(await download.path()).equals(documento));
        });

        test('Salvar names the file by the options and the line', async () => {
            await abrir();
            await dialogo('tabelas_zn', ['--grade'], '12');
            const [download] = await Promise.all([
                page.waitForEvent('download'),
                painel('tabelas_zn').getByRole('button', { name: 'Salvar' }).click(),
            ]);
            assert.equal(download.suggestedFilename(), 'tabelas_zn--grade_12.txt');
            assert.ok(
                fs
                    .readFileSync(await download.path())
                    .equals(executarNativo('tabelas_zn', ['--grade', '12'], '').saida),
            );
        });

        test('screenshots of both tabs on a phone and a laptop', async () => {
            for (const [largura, altura] of [
                [360, 740],
                [1366, 768],
            ]) {
                await abrir({ width: largura, height: altura });
                for (const [programa, opcoes, linha] of [
                    ['divisibilidade', ['--passos'], '-12 18'],
                    ['tabelas_zn', ['--grade'], '12'],
                ]) {
                    await dialogo(programa, opcoes, linha);
                    await page.evaluate(() => window.scrollTo(0, 0));
                    const nome = `${origem === 'file://' ? 'arquivo' : 'servidor'}-${programa}-${largura}x${altura}.png`;
                    await page.screenshot({ path: path.join(capturas, nome) });
                }
            }
        });

        test('after each run, Parar and Esc the keys go to the field, and the stopped worker is ended', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            const campo = p.getByLabel('Entrada');
            const trabalhadores = () => page.locator('body').getAttribute('data-trabalhadores');
            // After a run that ends by itself.
            await campo.fill('5');
            await campo.press('Enter');
            await p.locator('.execucao[data-status="0"]').waitFor();
            await page.keyboard.type('12');
            assert.equal(await campo.inputValue(), '12');
            await campo.fill('');
            // After Parar (a click moves the focus to it) and after Esc.
            for (const [como, parar] of [
                ['Parar', () => p.getByRole('button', { name: 'Parar' }).click()],
                ['Esc', () => page.keyboard.press('Escape')],
            ]) {
                await campo.fill('46341');
                await campo.press('Enter');
                await p.locator('.estado').last().filter({ hasText: /MB/ }).waitFor();
                assert.ok(Number(await trabalhadores()) >= 1, como);
                await parar();
                await p.locator('.execucao[data-status="parado"]').last().waitFor();
                await page.keyboard.type('34');
                assert.equal(await campo.inputValue(), '34', como);
                await campo.fill('');
                await page.waitForFunction(() => document.body.dataset.trabalhadores === '0');
            }
        });

        test('a dark theme that reads, and a selected tab that stands out in forced colours', async () => {
            await abrir();
            await dialogo('tabelas_zn', ['--grade'], '4');
            // WCAG's contrast ratio of each text against the page's background.
            const contrastes = () =>
                page.evaluate(() => {
                    const luz = (cor) => {
                        const [r, g, b] = cor.match(/[\d.]+/g).map(Number);
                        const c = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
                        return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b);
                    };
                    const fundo = luz(getComputedStyle(document.body).backgroundColor);
                    const r = { fundo: getComputedStyle(document.body).backgroundColor };
                    for (const s of [
                        'body',
                        'footer',
                        '.descricao',
                        '.resumo',
                        '.salvar',
                        '.aba[aria-selected="true"]',
                    ]) {
                        const e = document.querySelector(s);
                        const f = getComputedStyle(e).backgroundColor;
                        const atras = f === 'rgba(0, 0, 0, 0)' ? fundo : luz(f);
                        const l = luz(getComputedStyle(e).color);
                        r[s] = (Math.max(l, atras) + 0.05) / (Math.min(l, atras) + 0.05);
                    }
                    return r;
                });
            await page.emulateMedia({ colorScheme: 'dark' });
            const escuro = await contrastes();
            assert.notEqual(escuro.fundo, 'rgb(253, 252, 248)');
            for (const [s, c] of Object.entries(escuro)) {
                if (s !== 'fundo') assert.ok(c >= 4.5, `dark: ${s} at ${c.toFixed(2)}:1`);
            }
            await page.screenshot({
                path: path.join(capturas, `${origem === 'file://' ? 'arquivo' : 'servidor'}-escuro.png`),
            });
            await page.emulateMedia({ colorScheme: 'light', forcedColors: 'active' });
            const abas = await page.getByRole('tab').evaluateAll((l) =>
                l.map((e) => {
                    const s = getComputedStyle(e);
                    return `${s.borderTopWidth} ${s.textDecorationLine} ${s.borderTopColor}`;
                }),
            );
            assert.equal(new Set(abas).size, 2, `the tabs look alike in forced colours: ${abas}`);
            await page.emulateMedia({ forcedColors: 'none' });
        });

        test('axe-core finds nothing at WCAG 2.2 AA and its best practices, at both sizes, after a wide grid', async () => {
            const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
            for (const viewport of asDuasTelas) {
                await abrir(viewport);
                await dialogo('divisibilidade', ['--passos'], '-12 18');
                await dialogo('tabelas_zn', ['--grade'], '40');
                await page.addScriptTag({ content: axe });
                const r = await page.evaluate(() =>
                    axe.run(document, {
                        runOnly: {
                            type: 'tag',
                            values: ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa', 'best-practice'],
                        },
                    }),
                );
                const violacoes = r.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target).join(', ')})`);
                assert.deepEqual(violacoes, [], `${viewport.width} px`);
            }
        });

        test('no request leaves the page origin', async () => {
            await abrir();
            await dialogo('divisibilidade', [], '12 18');
            await dialogo('tabelas_zn', ['--grade'], '3');
            // The page's own origin, or from file:// the page alone; blob:
            // and data: URLs are made in the page.
            const proprio = new URL(url());
            for (const r of pedidos) {
                const u = new URL(r);
                const daPagina =
                    u.protocol === 'blob:' ||
                    u.protocol === 'data:' ||
                    (u.protocol === 'file:' ? u.pathname === proprio.pathname : u.origin === proprio.origin);
                assert.ok(daPagina, `a request to ${r}`);
            }
            assert.ok(pedidos.length > 0, 'requests are recorded');
        });
    });
}
