// Debian's chromium, found and started one way for the page's tests and its
// benchmark: the binary that CHROMIUM names, else chromium or
// chromium-browser on PATH, driven by playwright-core.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');

function caminhoDoChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const nome of ['chromium', 'chromium-browser']) {
        for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
            const f = path.join(dir, nome);
            try {
                fs.accessSync(f, fs.constants.X_OK);
                return f;
            } catch {}
        }
    }
    throw new Error('no chromium or chromium-browser on PATH; set CHROMIUM');
}

const abrirChromium = () =>
    chromium.launch({
        executablePath: caminhoDoChromium(),
        args: ['--disable-background-networking', '--disable-component-update', '--no-first-run'],
    });

module.exports = { abrirChromium, caminhoDoChromium };
