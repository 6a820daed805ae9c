// Figures of the web page in Debian's chromium: the time from opening the
// page (file://) to its prompt on screen (the median), and, while tabelas_zn
// writes n = 46341 as lines and as a grid, the time from a click on a tab to
// the tab being shown (the slowest of all the clicks).
// Usage: node pagina.js PAGE.html RUNS; prints the three figures in ms.
// With n1000 after RUNS: prints the time from Enter to the status line on
// screen for tabelas_zn 1000 (the median of RUNS, in ms), the renderer's
// resident memory, in MB, after 12 such runs in one page, and then the
// slowest of 7 keys typed in the field, from keydown to the frame after the
// one that shows it, in ms, and last the time of a width change from 1366 to
// 360 px with those 12 runs in the page: from the resize event to the frame
// after the one that redraws, in ms.
// With n5 after RUNS: the time from Enter to the status line on screen for
// tabelas_zn 5, the median of RUNS, in ms; with n10000, the same for
// tabelas_zn 10000, each run in a fresh page, then, each run paired with
// one of the page's own tabelas_zn module (beside the page) under Node
// (web/executar_wasm, to /dev/null, from its start to its end), that
// median and the ratio of the two.
// With fim after RUNS: for runs of tabelas_zn typed in turn in one page, the
// blank px between each run's last line drawn and its status line, at
// 1366 x 768 and 360 x 740; a * marks a status line not wholly in view.
// With vista after RUNS: at 360 x 740 and 1366 x 768, where things are on
// the page: the h1's top and the scroll position when the page opens; during
// the page's first run, tabelas_zn 46341, the tops and bottoms of its status
// line, of the field and of the queue (after 5 and Enter), the top of the
// button bar and the window's height; and the Tab presses from --operacao
// to the field after 8 runs (6 of n = 100, 2 of --grade 100).
// With memoria after RUNS: the page's renderer's resident memory, in MB,
// after 12 runs of tabelas_zn 1000 in one page, then after an n = 10000,
// and the most it held during that run (sampled every 50 ms).
'use strict';
const fs = require('node:fs');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { abrirChromium } = require(path.join(__dirname, '..', 'web', 'testes', 'chromium.js'));

const [pagina, vezes = '7', modo = ''] = process.argv.slice(2);
const mediana = (v) => {
    const s = [...v].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The resident memory of the renderers that this process's browser started,
// in MB: all of them, or (`maior`) the largest, the page's, which holds its
// runs (the others are the browser's own, some 230 MB).
function memoriaDosRenderizadores(maior = false) {
    const pais = new Map();
    const renderizadores = [];
    for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
        try {
            pais.set(pid, fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
            if (fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) renderizadores.push(pid);
        } catch {}
    }
    const nosso = (pid) => {
        for (let p = pid; p && p !== '0'; p = pais.get(p)) if (p === String(process.pid)) return true;
        return false;
    };
    let kb = 0;
    let pagina = 0;
    for (const pid of renderizadores.filter(nosso)) {
        const r = Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0);
        kb += r;
        pagina = Math.max(pagina, r);
    }
    return (maior ? pagina : kb) / 1024;
}

// The page at 1366 x 740 on tabelas_zn's tab, the time of each Enter kept
// in window.inicioDoEnter.
async function tabelasComEnter(navegador) {
    const page = await (await navegador.newContext({ viewport: { width: 1366, height: 740 } })).newPage();
    await page.goto('file://' + path.resolve(pagina));
    await page.getByRole('tab', { name: 'tabelas_zn' }).click();
    await page.evaluate(() => {
        document.addEventListener(
            'keydown',
            (e) => e.key === 'Enter' && (window.inicioDoEnter = performance.now()),
            true,
        );
    });
    return page;
}

async function n1000(navegador) {
    const tempos = [];
    const page = await tabelasComEnter(navegador);
    const entrada = page.getByLabel('Entrada').last();
    for (let k = 0; k < Math.max(12, Number(vezes)); k++) {
        await page.locator('#entrada-tabelas_zn:visible').waitFor();
        await entrada.fill('1000');
        const antes = await page.locator('#painel-tabelas_zn .execucao[data-status]').count();
        await entrada.press('Enter');
        const fim = await page.waitForFunction(
            (n) =>
                document.querySelectorAll('#painel-tabelas_zn .execucao[data-status]').length > n &&
                performance.now() - window.inicioDoEnter,
            antes,
            { polling: 'raf' },
        );
        if (k < Number(vezes)) tempos.push(await fim.jsonValue());
    }
    await page.waitForTimeout(1000);
    // Then a key typed in the field, from its keydown to the frame that shows it.
    await page.evaluate(() => {
        const e = document.getElementById('entrada-tabelas_zn');
        window.teclas = [];
        e.addEventListener('keydown', (k) => {
            const t = k.timeStamp;
            requestAnimationFrame(() => requestAnimationFrame(() => window.teclas.push(performance.now() - t)));
        });
    });
    await entrada.pressSequentially('1234567', { delay: 50 });
    await page.waitForTimeout(200);
    const tecla = Math.max(...(await page.evaluate(() => window.teclas)));
    await page.evaluate(() => {
        window.giro = new Promise((pronto) =>
            addEventListener('resize', ({ timeStamp }) =>
                requestAnimationFrame(() => requestAnimationFrame(() => pronto(performance.now() - timeStamp))),
            ),
        );
    });
    await page.setViewportSize({ width: 360, height: 740 });
    const giro = await page.evaluate(() => window.giro);
    console.log(mediana(tempos).toFixed(0), memoriaDosRenderizadores().toFixed(0), tecla.toFixed(0), giro.toFixed(0));
}

// The end of each run in view: in one page, tabelas_zn with each n of a
// sequence typed in turn; after each run, the blank px between the last
// line drawn of its output and its status line (0 when its last line is
// right above it), and whether the status line is wholly in the window.
async function fim(navegador, largura, altura, sequencia) {
    const page = await (await navegador.newContext({ viewport: { width: largura, height: altura } })).newPage();
    await page.goto('file://' + path.resolve(pagina));
    await page.getByRole('tab', { name: 'tabelas_zn' }).click();
    const vazios = [];
    for (const [k, n] of sequencia.entries()) {
        await page.locator('#entrada-tabelas_zn:visible').waitFor();
        await page.getByLabel('Entrada').last().fill(String(n));
        await page.getByLabel('Entrada').last().press('Enter');
        await page.locator('#painel-tabelas_zn .execucao[data-status]').nth(k).waitFor();
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        vazios.push(
            await page.evaluate(() => {
                const execucao = [...document.querySelectorAll('#painel-tabelas_zn .execucao')].pop();
                const log = execucao.parentNode.getBoundingClientRect();
                const estado = execucao.querySelector('.estado').getBoundingClientRect();
                const andar = document.createTreeWalker(execucao.querySelector('.saida'), NodeFilter.SHOW_TEXT);
                const r = document.createRange();
                let fundo = -Infinity;
                for (let no = andar.nextNode(); no; no = andar.nextNode()) {
                    r.selectNodeContents(no);
                    for (const q of r.getClientRects()) if (q.height > 0) fundo = Math.max(fundo, q.bottom);
                }
                const vazio = Math.round(Math.min(estado.top, log.bottom) - Math.max(fundo, log.top));
                const inteiro =
                    estado.top >= Math.max(0, log.top) && estado.bottom <= Math.min(innerHeight, log.bottom);
                return `${vazio}${inteiro ? '' : '*'}`;
            }),
        );
    }
    await page.context().close();
    return vazios.join(' ');
}

// The renderer's memory after 12 runs of n = 1000, then an n = 10000.
async function memoria(navegador) {
    const page = await tabelasComEnter(navegador);
    const entrada = page.getByLabel('Entrada').last();
    const rodar = async (n, k) => {
        await page.locator('#entrada-tabelas_zn:visible').waitFor();
        await entrada.fill(String(n));
        await entrada.press('Enter');
        await page.locator('#painel-tabelas_zn .execucao[data-status]').nth(k).waitFor({ timeout: 600000 });
    };
    for (let k = 0; k < 12; k++) await rodar(1000, k);
    await page.waitForTimeout(1000);
    const depoisDe12 = memoriaDosRenderizadores(true);
    let pico = 0;
    const amostras = setInterval(() => (pico = Math.max(pico, memoriaDosRenderizadores(true))), 50);
    await rodar(10000, 12);
    await page.waitForTimeout(1000);
    clearInterval(amostras);
    const depois = memoriaDosRenderizadores(true);
    console.log(depoisDe12.toFixed(0), depois.toFixed(0), Math.max(pico, depois).toFixed(0));
}

// Where the status line, the field and the queue are, during a first run.
async function vista(navegador, largura, altura) {
    const page = await (await navegador.newContext({ viewport: { width: largura, height: altura } })).newPage();
    await page.goto('file://' + path.resolve(pagina));
    await page.locator('.prompt').first().filter({ hasText: /./ }).waitFor();
    const abertura = await page.evaluate(() => ({
        h1: Math.round(document.querySelector('h1').getBoundingClientRect().top),
        scrollY: Math.round(scrollY),
    }));
    await page.getByRole('tab', { name: 'tabelas_zn' }).click();
    await page.locator('#entrada-tabelas_zn:visible').waitFor();
    const entrada = page.locator('#entrada-tabelas_zn');
    await entrada.fill('46341');
    await entrada.press('Enter');
    await page.waitForTimeout(1500);
    await entrada.fill('5');
    await entrada.press('Enter');
    await page.waitForTimeout(500);
    const posicoes = await page.evaluate(() => {
        const p = document.getElementById('painel-tabelas_zn');
        const caixa = (e) => {
            const r = e.getBoundingClientRect();
            return `${Math.round(r.top)}-${Math.round(r.bottom)}`;
        };
        return {
            estado: caixa([...p.querySelectorAll('.estado')].pop()),
            campo: caixa(p.querySelector('.entrada')),
            fila: caixa(p.querySelector('.espera')),
            barra: Math.round(p.querySelector('.botoes').getBoundingClientRect().top),
            janela: innerHeight,
        };
    });
    await page.getByRole('button', { name: 'Parar' }).click();
    await page.locator('.execucao[data-status]').nth(1).waitFor();
    for (const [k, [grade, n]] of [...Array(6).fill([false, 100]), [true, 100], [true, 100]].entries()) {
        await page.getByRole('checkbox', { name: '--grade' }).setChecked(grade);
        await page.locator('#entrada-tabelas_zn:visible').waitFor();
        await entrada.fill(String(n));
        await entrada.press('Enter');
        await page
            .locator('#painel-tabelas_zn .execucao[data-status]')
            .nth(k + 2)
            .waitFor();
    }
    await page.waitForTimeout(300);
    await page.locator('#painel-tabelas_zn select[name="--operacao"]').focus();
    let tabs = 0;
    while (tabs < 200 && (await page.evaluate(() => document.activeElement.id)) !== 'entrada-tabelas_zn') {
        await page.keyboard.press('Tab');
        tabs++;
    }
    await page.context().close();
    return { ...abertura, ...posicoes, tabs };
}

// The fixed cost of a run: from Enter to the status line on screen for
// tabelas_zn 5, the median of RUNS.
async function n5(navegador) {
    const page = await tabelasComEnter(navegador);
    const tempos = [];
    for (let k = 0; k < Number(vezes); k++) {
        await page.locator('#entrada-tabelas_zn:visible').waitFor();
        await page.waitForTimeout(200);
        await page.getByLabel('Entrada').last().fill('5');
        await page.getByLabel('Entrada').last().press('Enter');
        const fim = await page.waitForFunction(
            (n) =>
                document.querySelectorAll('#painel-tabelas_zn .execucao[data-status]').length > n &&
                performance.now() - window.inicioDoEnter,
            k,
            { polling: 'raf' },
        );
        tempos.push(await fim.jsonValue());
    }
    console.log(mediana(tempos).toFixed(0));
}

// From Enter to the status line of tabelas_zn 10000, in a fresh page each.
async function n10000(navegador) {
    const tempos = [];
    const soNode = [];
    const modulo = path.join(path.dirname(path.resolve(pagina)), 'tabelas_zn');
    const executarWasm = path.join(__dirname, '..', 'web', 'executar_wasm');
    for (let k = 0; k < Number(vezes); k++) {
        const page = await tabelasComEnter(navegador);
        await page.locator('#entrada-tabelas_zn:visible').waitFor();
        await page.waitForTimeout(300);
        await page.getByLabel('Entrada').last().fill('10000');
        await page.getByLabel('Entrada').last().press('Enter');
        const fim = await page.waitForFunction(
            () =>
                document.querySelector('#painel-tabelas_zn .execucao[data-status]') &&
                performance.now() - window.inicioDoEnter,
            null,
            { polling: 'raf', timeout: 600000 },
        );
        tempos.push(await fim.jsonValue());
        await page.context().close();
        const t = performance.now();
        const r = spawnSync(executarWasm, [modulo], { input: '10000\n', stdio: ['pipe', 'ignore', 'inherit'] });
        if (r.status !== 0) throw new Error(`tabelas_zn under Node: status ${r.status}`);
        soNode.push(performance.now() - t);
    }
    const [a, b] = [mediana(tempos), mediana(soNode)];
    console.log(a.toFixed(0), b.toFixed(0), (a / b).toFixed(2));
}

(async () => {
    const navegador = await abrirChromium();
    if (modo === 'n10000') {
        await n10000(navegador);
        await navegador.close();
        return;
    }
    if (modo === 'n5') {
        await n5(navegador);
        await navegador.close();
        return;
    }
    if (modo === 'n1000') {
        await n1000(navegador);
        await navegador.close();
        return;
    }
    if (modo === 'memoria') {
        await memoria(navegador);
        await navegador.close();
        return;
    }
    if (modo === 'vista') {
        for (const [largura, altura] of [
            [360, 740],
            [1366, 768],
        ]) {
            console.log(`${largura}x${altura}`, JSON.stringify(await vista(navegador, largura, altura)));
        }
        await navegador.close();
        return;
    }
    if (modo === 'fim') {
        for (const [largura, altura] of [
            [1366, 768],
            [360, 740],
        ]) {
            for (const sequencia of [
                [12, 2000],
                [12, 300, 700, 1000, 2000],
            ]) {
                console.log(
                    `${largura}x${altura} ${sequencia.join(',')}: ${await fim(navegador, largura, altura, sequencia)}`,
                );
            }
        }
        await navegador.close();
        return;
    }
    const abrir = [];
    const clique = [];
    const cliqueGrade = [];
    for (let k = 0; k < Number(vezes); k++) {
        const contexto = await navegador.newContext();
        const page = await contexto.newPage();
        await page.goto('file://' + path.resolve(pagina), { waitUntil: 'commit' });
        // performance.now() counts from the start of the navigation; the
        // check runs once a frame, when what is set is on screen.
        const prompt = await page.waitForFunction(
            () => document.querySelector('.prompt')?.textContent && performance.now(),
            null,
            { polling: 'raf' },
        );
        abrir.push(await prompt.jsonValue());
        // The lines, then the grid, whose rows of 280 KB cost the most to
        // show: a click on the other tab, and one back.
        for (const grade of [false, true]) {
            await page.getByRole('tab', { name: 'tabelas_zn' }).click();
            await page.getByRole('checkbox', { name: '--grade' }).setChecked(grade);
            await page.getByLabel('Entrada').last().fill('46341');
            await page.getByLabel('Entrada').last().press('Enter');
            await page.locator('.estado').filter({ hasText: /MB/ }).last().waitFor();
            for (const nome of ['divisibilidade', 'tabelas_zn']) {
                // The window follows the end of the run: the tab is brought
                // back into view before the click is timed.
                const aba = page.getByRole('tab', { name: nome });
                await aba.scrollIntoViewIfNeeded();
                const caixa = await aba.boundingBox();
                const t = await page.evaluate(() => performance.now());
                await page.mouse.click(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
                const fim = await page.waitForFunction(
                    (n) => document.querySelector(`#aba-${n}[aria-selected="true"]`) && performance.now(),
                    nome,
                    { polling: 'raf' },
                );
                (grade ? cliqueGrade : clique).push((await fim.jsonValue()) - t);
            }
            await page.getByRole('button', { name: 'Parar' }).click();
        }
        await contexto.close();
    }
    await navegador.close();
    const pior = (v) => Math.max(...v).toFixed(0);
    console.log(mediana(abrir).toFixed(0), pior(clique), pior(cliqueGrade));
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
