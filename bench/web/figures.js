// The page's figures against a bare page, in one run, in the same browser (Chromium):
//   node bench/web/figures.js SITE_DIR [--runs N]
// 1. load to the first complete paint, interleaved with the bare page (bare.html: the main
//    window's three texts in the same fonts on a canvas of the same size), medians;
// 2. everything the first visit transfers, each file gzip-compressed;
// 3. memory after load: the JS heap and WebAssembly's memory, against the bare page's;
// 4. idle: timers and animation frames asked for in 5 s with no round running;
// 5. a drag move's repaint at 1920 x 1080, pixel ratio 2, against a whole repaint.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const tools = path.join(__dirname, '../../tools/web-test');
const {serve} = require(path.join(tools, 'serve'));
const {launch} = require(path.join(tools, 'browsers'));
const {GamePage, sleep} = require(path.join(tools, 'game_page'));

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Before any script of the page: counts timers and frames asked for, times each frame's
// callbacks, and keeps the WebAssembly memory the page makes.
function instrument() {
  window.__asked = {timers: 0, frames: 0};
  window.__frameTimes = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) => { ++window.__asked.frames; return raf((t) => {
    const start = performance.now(); f(t); window.__frameTimes.push(performance.now() - start); }); };
  for (const name of ['setTimeout', 'setInterval']) {
    const original = window[name].bind(window);
    window[name] = (...args) => { ++window.__asked.timers; return original(...args); };
  }
  const keep = (result) => {
    const exports = (result.instance || result).exports;
    for (const k in exports) if (exports[k] instanceof WebAssembly.Memory) window.__wasmMemory = exports[k];
    return result;
  };
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = (...a) => streaming(...a).then(keep);
  const plain = WebAssembly.instantiate;
  WebAssembly.instantiate = (...a) => plain(...a).then(keep);
}

async function visit(browser, url, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => performance.getEntriesByName('gomblo-first-paint').length > 0, {timeout: 20000});
  return page;
}

async function main() {
  const site = path.resolve(process.argv[2]);
  const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 9;
  // The bare page beside the site's own files (its fonts and style).
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'gomblo-bench-'));
  fs.cpSync(site, root, {recursive: true});
  for (const f of ['bare.html', 'bare.js']) fs.copyFileSync(path.join(__dirname, f), path.join(root, f));
  const server = await serve(root);
  const {browser, close} = await launch('chromium');
  const viewport = {width: 648, height: 497, deviceScaleFactor: 1};
  try {
    // 1 and 3.
    const times = {game: [], bare: []};
    const memory = {game: [], bare: []};
    for (let i = 0; i < runs; ++i) {
      for (const [name, url] of [['game', server.address], ['bare', server.address + 'bare.html']]) {
        const page = await visit(browser, url, viewport);
        times[name].push(await page.evaluate(() => performance.getEntriesByName('gomblo-first-paint')[0].startTime));
        const cdp = await page.createCDPSession();
        await cdp.send('HeapProfiler.collectGarbage');
        await cdp.send('Performance.enable');
        const metrics = (await cdp.send('Performance.getMetrics')).metrics;
        const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
        const wasm = await page.evaluate(() => (window.__wasmMemory ? window.__wasmMemory.buffer.byteLength : 0));
        memory[name].push({heap, wasm});
        await page.close();
      }
    }
    const kib = (b) => (b / 1024).toFixed(1);
    const g = median(times.game), b = median(times.bare);
    console.log(`1. load to first complete paint (median of ${runs}): game ${g.toFixed(0)} ms, bare ${b.toFixed(0)} ms, ratio ${(g / b).toFixed(2)}`);
    const heapG = median(memory.game.map((m) => m.heap)), heapB = median(memory.bare.map((m) => m.heap));
    const wasmG = median(memory.game.map((m) => m.wasm));
    console.log(`3. memory: game JS heap ${kib(heapG)} KiB + WebAssembly ${kib(wasmG)} KiB = ${kib(heapG + wasmG)} KiB; bare JS heap ${kib(heapB)} KiB; ratio ${((heapG + wasmG) / heapB).toFixed(2)} (JS heaps alone ${(heapG / heapB).toFixed(2)})`);

    // 2. The first visit ends with the service worker holding every file of the site: each one
    // counted once, as a server that compresses would send it.
    let total = 0;
    const rows = [];
    for (const p of fs.readdirSync(site).map((f) => '/' + f)) {
      const file = path.join(root, p);
      const raw = fs.readFileSync(file);
      const gz = zlib.gzipSync(raw, {level: 9}).length;
      total += gz;
      rows.push(`   ${p.padEnd(34)} ${kib(raw.length).padStart(7)} KiB  gzip ${kib(gz).padStart(6)} KiB`);
    }
    console.log(`2. transferred on the first visit, gzip-compressed: ${kib(total)} KiB`);
    rows.sort().forEach((r) => console.log(r));

    // 4. Idle, after the first paint.
    const idle = await visit(browser, server.address, viewport);
    await sleep(1000);
    const before = await idle.evaluate(() => ({...window.__asked}));
    await sleep(5000);
    const after = await idle.evaluate(() => ({...window.__asked}));
    console.log(`4. idle for 5 s with no round: ${after.timers - before.timers} timers, ${after.frames - before.frames} animation frames asked for`);
    await idle.close();

    // 5. At 1920 x 1080, pixel ratio 2: a drag move's repaint against a whole repaint.
    const big = await visit(browser, server.address, {width: 1920, height: 1080, deviceScaleFactor: 2});
    const game = new GamePage(big);
    await game.started();
    await game.clickControl('Via');
    const balloon = (await game.waitForBalloons(1))[0];
    const drop = game.target(balloon, balloon.colour);
    const a = game.at(drop.from.x, drop.from.y);
    await big.mouse.move(a.x, a.y);
    await big.mouse.down();
    // The first moves fill the pictures at this size; the measured ones only copy them.
    for (let i = 0; i < 5; ++i) { await big.mouse.move(a.x + i, a.y + i); await game.frames(1); }
    await big.evaluate(() => { window.__frameTimes = []; });
    for (let i = 0; i < 60; ++i) { await big.mouse.move(a.x + 5 + (i % 20) * 3, a.y + 5 + i); await game.frames(1); }
    const moves = await big.evaluate(() => window.__frameTimes.filter((t) => t > 0.05));
    await big.mouse.up();
    const wholes = [];
    for (let i = 0; i < 15; ++i) {
      // A new viewport size repaints the whole window.
      await big.evaluate(() => { window.__frameTimes = []; });
      await big.setViewport({width: 1920, height: i % 2 ? 1080 : 1079, deviceScaleFactor: 2});
      await game.frames(3);
      wholes.push(Math.max(...await big.evaluate(() => window.__frameTimes)));
    }
    const m = median(moves), w = median(wholes);
    console.log(`5. at 1920 x 1080, ratio 2: a drag move's repaint ${m.toFixed(2)} ms (median of ${moves.length}), a whole repaint ${w.toFixed(2)} ms (median of ${wholes.length}), ratio ${(m / w).toFixed(3)}`);
    await big.close();
  } finally {
    await close();
    await server.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
}

main().then(() => process.exit(0), (e) => { console.error(e && e.stack ? e.stack : e); process.exit(1); });
