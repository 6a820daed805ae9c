// The page in a real browser (Debian's chromium, driven by playwright-core),
// opened from file:// and from a local server on 127.0.0.1: the dialogues
// against what the native build prints for the same input, the prompt
// before anything is typed, Parar, Salvar, no request leaving the page's
// origin, a phone's viewport. Screenshots go beside the page.
// Settings, all optional: PAGINA (the built page), NATIVO (the directory of
// the native programs), CHROMIUM (the browser's binary, else found on PATH).
'use strict';
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const raiz = path.join(__dirname, '..', '..');
const pagina = path.resolve(process.env.PAGINA ?? path.join(raiz, 'build/web/divisibilidade-zn.html'));
const nativo = path.resolve(process.env.NATIVO ?? path.join(raiz, 'build/default'));
const capturas = path.join(path.dirname(pagina), 'capturas');

function naPath(nomes) {
    for (const nome of nomes) {
        for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
            const f = path.join(dir, nome);
            try {
                fs.accessSync(f, fs.constants.X_OK);
                return f;
            } catch {}
        }
    }
    throw new Error(`no ${nomes.join(' or ')} on PATH; set CHROMIUM`);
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
    ['tabelas_zn', ['--inversos'], '12'],
    ['tabelas_zn', ['--inversos'], '1'],
    ['tabelas_zn', ['--inversos'], '11'],
    ['tabelas_zn', [], 'abc'],
    ['tabelas_zn', [], '-'],
    ['tabelas_zn', [], '-2147483649'],
];

let navegador;
let servidor;

before(async () => {
    navegador = await chromium.launch({
        executablePath: process.env.CHROMIUM ?? naPath(['chromium', 'chromium-browser']),
        args: ['--disable-background-networking', '--disable-component-update', '--no-first-run'],
    });
    servidor = http.createServer((pedido, resposta) => {
        if (pedido.url !== '/' + path.basename(pagina)) {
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
        async function abrir(viewport = { width: 1000, height: 800 }) {
            await contexto?.close();
            contexto = await navegador.newContext({ viewport, acceptDownloads: true });
            pedidos = [];
            contexto.on('request', (r) => pedidos.push(r.url()));
            page = await contexto.newPage();
            await page.goto(url());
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
                return {
                    saida: saida.textContent,
                    digitado: digitado?.textContent ?? null,
                    antesDoDigitado,
                    erro: e.querySelector('.erro').textContent,
                    status: e.dataset.status,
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
                await assert.doesNotReject(
                    painel(programa).locator('.prompt').filter({ hasText: prompt }).waitFor(),
                );
                assert.equal(await painel(programa).locator('.prompt').textContent(), prompt);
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
            }
        });

        test('n = 46341 is stopped by Parar, the page answers meanwhile, and the next run works', async () => {
            await abrir();
            const p = await aba('tabelas_zn');
            await p.getByLabel('Entrada').fill('46341');
            await p.getByLabel('Entrada').press('Enter');
            const execucao = p.locator('.execucao').first();
            // Output shows as it comes, bounded, while the run goes on.
            await execucao.locator('.estado').filter({ hasText: /Executando… [0-9,]+ MB/ }).waitFor();
            assert.match(await execucao.locator('.saida').textContent(), /^Digite um numero: 46341\nTabela Z_46341 para adicao modular\n0 \+ 0 = 0\n/);
            await page.getByRole('tab', { name: 'divisibilidade' }).click();
            assert.equal(await page.getByRole('tab', { name: 'divisibilidade' }).getAttribute('aria-selected'), 'true');
            await aba('tabelas_zn');
            await p.getByRole('button', { name: 'Parar' }).click();
            await execucao.and(page.locator('[data-status="parado"]')).waitFor();
            const estado = await execucao.locator('.estado').textContent();
            assert.match(estado, /interrompida/);
            assert.match(estado, /só os primeiros 2 MB são mostrados/);
            assert.equal(Buffer.byteLength(await execucao.locator('.saida').textContent()), 2e6 + '46341\n'.length);
            assert.deepEqual(await dialogo('tabelas_zn', [], '2'), {
                saida: executarNativo('tabelas_zn', [], '2\n').saida.toString('latin1'),
                digitado: '2\n',
                antesDoDigitado: 'Digite um numero: ',
                erro: '',
                status: '0',
            });
        });

        test('keyboard alone: Tab reaches the field, Enter runs, Escape stops', async () => {
            await abrir();
            await page.evaluate(() => document.activeElement.blur());
            const focado = () => page.evaluate(() => document.activeElement?.id);
            for (let k = 0; k < 10 && (await focado()) !== 'entrada-divisibilidade'; k++) {
                await page.keyboard.press('Tab');
            }
            assert.equal(await focado(), 'entrada-divisibilidade');
            await page.keyboard.type('12 18');
            await page.keyboard.press('Enter');
            await painel('divisibilidade').locator('[data-status="0"]').waitFor();
            await page.getByRole('tab', { name: 'divisibilidade' }).focus();
            await page.keyboard.press('ArrowRight');
            assert.equal(await page.getByRole('tab', { name: 'tabelas_zn' }).getAttribute('aria-selected'), 'true');
            for (let k = 0; k < 10 && (await focado()) !== 'entrada-tabelas_zn'; k++) {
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

        test('Salvar after n = 300 gives what the native build writes, byte for byte', async () => {
            await abrir();
            await dialogo('tabelas_zn', [], '300');
            const p = painel('tabelas_zn');
            const [download] = await Promise.all([
                page.waitForEvent('download'),
                p.getByRole('button', { name: 'Salvar' }).click(),
            ]);
            const salvo = fs.readFileSync(await download.path());
            assert.ok(salvo.equals(executarNativo('tabelas_zn', [], '300\n').saida));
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
                    return {
                        pagina: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                        log: log.scrollWidth - log.clientWidth,
                    };
                });
                assert.equal(medidas.pagina, 0, `${programa}: the page scrolls sideways`);
                if (programa === 'tabelas_zn') {
                    assert.ok(medidas.log > 0, 'a wide grid scrolls inside the output area');
                }
                for (const controle of await page.locator('[role="tabpanel"]:not([hidden]) :is(button, .opcao), [role="tab"]').all()) {
                    const caixa = await controle.boundingBox();
                    assert.ok(caixa.height >= 44, 'controls are large enough to tap');
                }
                const nomeDaOrigem = origem === 'file://' ? 'arquivo' : 'servidor';
                await page.evaluate(() => window.scrollTo(0, 0));
                await page.screenshot({ path: path.join(capturas, `${nomeDaOrigem}-${programa}.png`) });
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
