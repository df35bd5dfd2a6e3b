// Starts Debian's own Chromium or Firefox headless for the page's tests, through puppeteer-core
// (which never downloads a browser), with a fresh profile each time, and serves the site on
// 127.0.0.1 only.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};

// The site's folder over HTTP on 127.0.0.1, on a free port; every request is written down.
async function serve(root) {
  const requests = [];
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) { res.writeHead(403); res.end(); return; }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                          'Cache-Control': 'no-cache'});
      res.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    address, requests,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--disable-features=Translate,MediaRouter,OptimizationHints',
  '--autoplay-policy=no-user-gesture-required'];

async function launch(browser, {width = 648, height = 497, ratio = 1, touch = false} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `gomblo-${browser}-`));
  const viewport = {width, height, deviceScaleFactor: ratio, hasTouch: touch};
  let instance;
  if (browser === 'chromium') {
    instance = await puppeteer.launch({
      executablePath: '/usr/bin/chromium', headless: true, defaultViewport: viewport,
      args: [...CHROMIUM_FLAGS, `--user-data-dir=${profile}`], userDataDir: profile,
      ignoreDefaultArgs: ['--enable-automation'],
    });
  } else {
    instance = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
      defaultViewport: viewport, userDataDir: profile,
      extraPrefsFirefox: {'network.proxy.type': 0, 'app.update.enabled': false,
                          'browser.shell.checkDefaultBrowser': false,
                          'dom.serviceWorkers.testing.enabled': true},
    });
  }
  const close = async () => {
    await instance.close().catch(() => {});
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser: instance, close};
}

// A page that keeps every console message and uncaught error, for the tests to check none.
async function openPage(instance, address) {
  const page = (await instance.pages())[0] || await instance.newPage();
  const problems = [];
  page.on('console', (m) => { if (['error', 'warn', 'warning'].includes(m.type())) problems.push(`console ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  await page.goto(address, {waitUntil: 'load'});
  return {page, problems};
}

module.exports = {serve, launch, openPage};
