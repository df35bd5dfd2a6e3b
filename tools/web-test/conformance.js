// Runs the conformance table (test_conformance_web) in headless Chromium: the table runs in the
// page, and every input it asks for is sent here through Chromium's own input (the DevTools
// protocol), as a real mouse, keyboard or touch screen delivers it.
//   node conformance.js BUILD_DIR SITE_DIR [--browser chromium|firefox] [GTEST_FILTER]
// In Firefox the input goes through puppeteer's mouse and keyboard (WebDriver BiDi), and the
// rows that need a touch screen say they are skipped: Firefox takes no touch input from here.
// Exits with GoogleTest's status; its output is printed as it comes.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve} = require('./serve');
const {launch} = require('./browsers');

// Rows the page cannot run, and why.
const NOT_HERE = {
  'Conformance.TheCloseBoxHidesAFormAndEndsTheProgramFromTheMainOne':
    'the page is the main window: it has no close box, and a program in a page does not end',
  'Conformance.F11OnANativeControlReachesTheLayerNotTheControl':
    'F11 asks the browser for its own full screen: the page is always the layer\'s full screen',
  'Conformance.FullScreenAndBackWithADragAtTheZoomedScale':
    'F11 is the browser\'s own full screen, which only changes the viewport the page fits',
  'Conformance.AMouseTheWindowSystemMadeOfATouchReachesNoControl':
    'the page cancels every touch\'s start, so the browser makes no mouse of a touch for it',
};

// The DevTools protocol's input calls done with puppeteer's own mouse and keyboard, for a
// browser driven through WebDriver BiDi.
function viaPuppeteer(page) {
  const MODIFIERS = [[1, 'Alt'], [2, 'Control'], [8, 'Shift']];
  // A key's release waits for the next input, so that a press told as a repetition comes
  // while the key is still down, which is how the browser tells one.
  let releaseDue = null;
  return async (method, p) => {
    if (releaseDue && !(method === 'Input.dispatchKeyEvent' && p.autoRepeat && p.key === releaseDue)) {
      await page.keyboard.up(releaseDue);
      releaseDue = null;
    }
    const held = MODIFIERS.filter(([bit]) => p.modifiers & bit).map(([, key]) => key);
    for (const key of held) await page.keyboard.down(key);
    if (method === 'Input.dispatchMouseEvent') {
      await page.mouse.move(p.x, p.y);
      if (p.type === 'mousePressed') await page.mouse.down({button: p.button, clickCount: p.clickCount});
      if (p.type === 'mouseReleased') await page.mouse.up({button: p.button, clickCount: p.clickCount});
    } else if (method === 'Input.dispatchKeyEvent') {
      if (p.type === 'keyUp') releaseDue = p.key;
      else await page.keyboard.down(p.key);
    } else {
      throw new Error(`${method} is not to be had in this browser`);
    }
    for (const key of held.reverse()) await page.keyboard.up(key);
  };
}

// Rows Firefox cannot be given from here, and why.
const NOT_IN_FIREFOX = {
  'Each/DoubleClick.*': 'WebDriver BiDi\'s mouse carries no click count, and Firefox counts none ' +
    'for it (every press has detail 1): a real double click there was not tried',
};

async function main() {
  const args = process.argv.slice(2);
  let browserName = 'chromium';
  const at = args.indexOf('--browser');
  if (at >= 0) browserName = args.splice(at, 2)[1];
  const [build, site, filter = '*'] = args;
  const firefox = browserName === 'firefox';
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'gomblo-conformance-'));
  for (const f of ['gomblo.css', 'liberation-sans-regular.woff2', 'liberation-sans-bold.woff2']) {
    fs.copyFileSync(path.join(site, f), path.join(root, f));
  }
  for (const f of ['test_conformance_web.js', 'test_conformance_web.wasm']) {
    fs.copyFileSync(path.join(build, 'tests/conformance', f), path.join(root, f));
  }
  for (const f of ['index.html', 'start.js']) {
    fs.copyFileSync(path.join(__dirname, 'conformance_page', f), path.join(root, f));
  }
  for (const [row, why] of Object.entries(NOT_HERE)) console.log(`[  SKIPPED ] ${row}: ${why}`);
  const notHere = firefox ? {...NOT_HERE, ...NOT_IN_FIREFOX} : NOT_HERE;
  if (firefox) {
    for (const [row, why] of Object.entries(NOT_IN_FIREFOX)) console.log(`[  SKIPPED ] ${row}: ${why}`);
  }
  const gtestFilter = `${filter}-${Object.keys(notHere).join(':')}`;

  const server = await serve(root);
  const {browser, close} = await launch(browserName, {width: 800, height: 600, touch: !firefox});
  let status = 1;
  try {
    const page = (await browser.pages())[0];
    await page.setViewport({width: 800, height: 600, hasTouch: !firefox});
    const cdp = firefox ? null : await page.createCDPSession();
    const send = firefox ? viaPuppeteer(page) : (method, params) => cdp.send(method, params);
    const done = new Promise((resolve) => page.exposeFunction('gombloDone', resolve));
    await page.exposeFunction('gombloDriver', async (json) => {
      const c = JSON.parse(json);
      if (c.do === 'mouse') {
        await send('Input.dispatchMouseEvent', {type: c.type, x: c.x, y: c.y, button: c.button,
          buttons: c.buttons, modifiers: c.modifiers, clickCount: c.clickCount});
      } else if (c.do === 'key') {
        await send('Input.dispatchKeyEvent', {type: c.type === 'keyDown' ? 'rawKeyDown' : 'keyUp',
          key: c.key, code: c.code, windowsVirtualKeyCode: c.keyCode, modifiers: c.modifiers,
          autoRepeat: c.autoRepeat});
      } else if (c.do === 'touch') {
        await send('Input.dispatchTouchEvent', {type: c.type, touchPoints: c.points});
      } else if (c.do === 'closeBox') {
        // The close box in the window's caption bar, clicked with the mouse.
        const box = await page.evaluate((form) => {
          const w = [...document.querySelectorAll('.window')].find((e) =>
            e.querySelector(`#caption-${form}`));
          const b = w && w.querySelector('.caption .close');
          if (!b || !b.getClientRects().length) return null;
          const r = b.getBoundingClientRect();
          return {x: r.left + r.width / 2, y: r.top + r.height / 2};
        }, c.form);
        if (!box) throw new Error('this window has no close box');
        for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
          await send('Input.dispatchMouseEvent', {type, x: box.x, y: box.y, button: type === 'mouseMoved' ? 'none' : 'left',
            buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1});
        }
      }
    });
    page.on('console', (m) => console.log(m.text()));
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    await page.goto(`${server.address}?filter=${encodeURIComponent(gtestFilter)}${firefox ? '&touch=no' : ''}`);
    status = await Promise.race([done, new Promise((resolve) => setTimeout(() => resolve('timeout'), 600000))]);
    if (status === 'timeout') {
      console.log('the table did not finish within 10 minutes');
      status = 1;
    }
  } finally {
    await close();
    await server.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
  return status;
}

main().then((status) => process.exit(status ? 1 : 0), (e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
