// A browser without WebAssembly, and a site whose program file does not load: the page shows
// its message, in Italian with English below, instead of a blank page, and throws nothing.
//   node failure.js SITE_DIR [--shots DIR]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve} = require('./serve');
const {launch, runCheck} = require('./browsers');

async function check(browser, address, prepare, name, shots) {
  const page = await browser.newPage();
  const thrown = [];
  page.on('pageerror', (e) => thrown.push(e.message));
  await prepare(page);
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => !document.getElementById('failure').hidden, {timeout: 10000});
  const shown = await page.evaluate(() => ({
    it: document.querySelector('#failure p[lang="it"]').innerText,
    en: document.querySelector('#failure p[lang="en"]').innerText,
    app: document.getElementById('app').hidden,
  }));
  assert.match(shown.it, /Gomblo non può partire/, `${name}: the Italian message`);
  assert.match(shown.en, /Gomblo cannot start/, `${name}: the English one below it`);
  assert.ok(shown.app, `${name}: nothing of the game is left half drawn`);
  assert.deepStrictEqual(thrown, [], `${name}: nothing thrown`);
  if (shots) await page.screenshot({path: path.join(shots, `failure-${name}.png`)});
  console.log(`${name}: the message shows, and nothing was thrown`);
  await page.close();
}

async function main() {
  const argv = process.argv.slice(2);
  const site = path.resolve(argv[0]);
  const shots = argv[1] === '--shots' ? argv[2] : null;
  // The site with its program file gone, as a server that lost it serves it.
  const broken = fs.mkdtempSync(path.join(os.tmpdir(), 'gomblo-broken-'));
  fs.cpSync(site, broken, {recursive: true});
  fs.rmSync(path.join(broken, 'gomblo.wasm'));
  fs.rmSync(path.join(broken, 'sw.js'));
  const whole = await serve(site);
  const lost = await serve(broken);
  const {browser, close} = await launch('chromium');
  try {
    await check(browser, whole.address,
                (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }),
                'no-webassembly', shots);
    await check(browser, lost.address, async () => {}, 'file-missing', shots);
  } finally {
    await close();
    await whole.close();
    await lost.close();
    fs.rmSync(broken, {recursive: true, force: true});
  }
}

runCheck(main);
