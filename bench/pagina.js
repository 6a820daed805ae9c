// Figures of the web page in Debian's chromium: the time from opening the
// page (file://) to its prompt on screen, and, while tabelas_zn writes
// n = 46341, the time from a click on a tab to the tab being shown.
// Usage: node pagina.js PAGE.html RUNS; prints the two medians in ms.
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
    const clique = [];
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
        await page.getByRole('tab', { name: 'tabelas_zn' }).click();
        await page.getByLabel('Entrada').last().fill('46341');
        await page.getByLabel('Entrada').last().press('Enter');
        await page.locator('.estado').filter({ hasText: /MB/ }).waitFor();
        const aba = page.getByRole('tab', { name: 'divisibilidade' });
        const caixa = await aba.boundingBox();
        const t = await page.evaluate(() => performance.now());
        await page.mouse.click(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
        const fim = await page.waitForFunction(
            () => document.querySelector('#aba-divisibilidade[aria-selected="true"]') && performance.now(),
            null,
            { polling: 'raf' },
        );
        clique.push((await fim.jsonValue()) - t);
        await contexto.close();
    }
    await navegador.close();
    console.log(mediana(abrir).toFixed(0), mediana(clique).toFixed(0));
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
