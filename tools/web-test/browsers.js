// Starts Debian's own Chromium or Firefox headless for the page's tests, through puppeteer-core
// (which never downloads a browser), with a fresh profile each time.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./serve');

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
  return {browser: instance, close, viewport};
}

// A page that keeps every console message and uncaught error, for the tests to check none.
async function openPage(instance, address, viewport) {
  const page = (await instance.pages())[0] || await instance.newPage();
  if (viewport) await page.setViewport(viewport);
  const problems = [];
  page.on('console', (m) => { if (['error', 'warn', 'warning'].includes(m.type())) problems.push(`console ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  // The page asks nothing of any other origin.
  page.on('request', (r) => {
    if (!r.url().startsWith(address) && !r.url().startsWith('data:')) problems.push(`request to ${r.url()}`);
  });
  await page.goto(address, {waitUntil: 'load'});
  return {page, problems};
}

// Serves the site, starts the browser and opens the game's page in it; runs `body` with the
// page, what reached its console and the server, then closes the browser and the server
// whatever happened.
async function withPage(site, browserName, launchOptions, body) {
  const server = await serve(path.resolve(site));
  const {browser, close, viewport} = await launch(browserName, launchOptions);
  try {
    const {page, problems} = await openPage(browser, server.address, viewport);
    return await body({page, problems, server});
  } finally {
    await close();
    await server.close().catch(() => {});
  }
}

// A check's own program: exits 0 when `main` is done, 1 with what went wrong when it throws.
function runCheck(main) {
  main().then(() => process.exit(0), (e) => {
    console.error(e && e.stack ? e.stack : e);
    process.exit(1);
  });
}

module.exports = {serve, launch, openPage, withPage, runCheck};
