// Runs the conformance table (test_conformance_web) in headless Chromium: the table runs in the
// page, and every input it asks for is sent here through Chromium's own input (the DevTools
// protocol), as a real mouse, keyboard or touch screen delivers it.
//   node conformance.js BUILD_DIR SITE_DIR [GTEST_FILTER]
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
};

async function main() {
  const [build, site, filter = '*'] = process.argv.slice(2);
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
  const gtestFilter = `${filter}-${Object.keys(NOT_HERE).join(':')}`;

  const server = await serve(root);
  const {browser, close} = await launch('chromium', {width: 800, height: 600, touch: true});
  let status = 1;
  try {
    const page = (await browser.pages())[0];
    await page.setViewport({width: 800, height: 600, hasTouch: true});
    const cdp = await page.createCDPSession();
    const done = new Promise((resolve) => page.exposeFunction('gombloDone', resolve));
    await page.exposeFunction('gombloDriver', async (json) => {
      const c = JSON.parse(json);
      if (c.do === 'mouse') {
        await cdp.send('Input.dispatchMouseEvent', {type: c.type, x: c.x, y: c.y, button: c.button,
          buttons: c.buttons, modifiers: c.modifiers, clickCount: c.clickCount});
      } else if (c.do === 'key') {
        await cdp.send('Input.dispatchKeyEvent', {type: c.type === 'keyDown' ? 'rawKeyDown' : 'keyUp',
          key: c.key, code: c.code, windowsVirtualKeyCode: c.keyCode, modifiers: c.modifiers,
          autoRepeat: c.autoRepeat});
      } else if (c.do === 'touch') {
        await cdp.send('Input.dispatchTouchEvent', {type: c.type, touchPoints: c.points});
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
          await cdp.send('Input.dispatchMouseEvent', {type, x: box.x, y: box.y, button: type === 'mouseMoved' ? 'none' : 'left',
            buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1});
        }
      }
    });
    page.on('console', (m) => console.log(m.text()));
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    await page.goto(`${server.address}?filter=${encodeURIComponent(gtestFilter)}`);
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
