// Figures of the web page in Debian's chromium: the time from opening the
// page (file://) to its prompt on screen (the median); the time from Enter
// on n = 1000 in tabelas_zn's field (31 MB of lines) to the run's status
// line on screen (the median); and, while tabelas_zn writes n = 46341 as
// lines and as a grid, the time from a click on a tab to the tab being
// shown (the slowest of all the clicks).
// Usage: node pagina.js PAGE.html RUNS; prints the four figures in ms: the
// prompt, n = 1000, the slowest click on the lines and on the grid.
'use strict';
const path = require('node:path');
const { chromium } = require(path.join(__dirname, '..', 'web', 'node_modules', 'playwright-core'));

const [pagina, vezes = '7'] = process.argv.slice(2);
const mediana = (v) => {
    const s = [...v].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

(async () => {
    const navegador = await chromium.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--disable-background-networking', '--no-first-run'],
    });
    const abrir = [];
    const mil = [];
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
        // n = 1000: from Enter to the status line that gives the run's exit
        // status, as the user sees it, once a frame.
        await page.getByRole('tab', { name: 'tabelas_zn' }).click();
        const campo = page.getByLabel('Entrada').last();
        await campo.fill('1000');
        const enter = await page.evaluate(() => performance.now());
        await campo.press('Enter');
        const fim = await page.waitForFunction(
            () => {
                const estados = document.querySelectorAll('.estado');
                const ultimo = estados[estados.length - 1];
                return ultimo && /status\D*\d/i.test(ultimo.textContent) && performance.now();
            },
            null,
            { polling: 'raf', timeout: 120000 },
        );
        mil.push((await fim.jsonValue()) - enter);
        // The lines, then the grid, whose rows of 280 KB cost the most to
        // show: a click on the other tab, and one back.
        for (const grade of [false, true]) {
            await page.getByRole('tab', { name: 'tabelas_zn' }).click();
            await page.getByRole('checkbox', { name: '--grade' }).setChecked(grade);
            await page.getByLabel('Entrada').last().fill('46341');
            await page.getByLabel('Entrada').last().press('Enter');
            await page.locator('.estado').filter({ hasText: /MB/ }).last().waitFor();
            for (const nome of ['divisibilidade', 'tabelas_zn']) {
                const caixa = await page.getByRole('tab', { name: nome }).boundingBox();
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
    console.log(mediana(abrir).toFixed(0), mediana(mil).toFixed(0), pior(clique), pior(cliqueGrade));
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
