// A teacher's bookmark in Chromium, with real input through the DevTools protocol:
//   ?lock=1        no full screen before the child's first gesture; after a click the page is
//                  full screen; F11 and a storm of random keys without the chord leave it so
//                  and end nothing; when the browser leaves full screen on its own the next
//                  click asks for it again; one Ctrl+Shift+Q does nothing, twice ends the game:
//                  full screen left, the page says it has ended and plays no more; its button
//                  starts it again, locked. A tap, then the four corners touched clockwise,
//                  end it too.
//   ?fullscreen=1  full screen after the first click; F11 leaves it and further clicks do not
//                  ask again; the chord ends nothing.
//   neither, or values the game does not take: no full screen at a click, as ever.
//   offline:       with the server stopped, ?lock=1 still loads from the service worker, locked.
// Nothing may reach the console as an error. Chromium only: headless Firefox refuses every
// request for full screen (fullscreenerror), gesture or not, so there it could only show that
// the request was made.
//   node school.js SITE_DIR [--seed N] [--shots DIR]
'use strict';
const assert = require('assert');
const path = require('path');
const {withPage, runCheck} = require('./browsers');
const {GamePage, sleep} = require('./game_page');
const {random} = require('./random');

// A spot of the game's own background, right of the baskets and under the score bar.
const EMPTY = {x: 610, y: 480};
// Keys a child bangs; Q comes with any modifiers but the chord's exact two.
const STORM_KEYS = ['a', 'q', 'Q', 'x', '1', 'Tab', ' ', 'Enter', 'Escape', 'Backspace',
  'ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'F11', 'Home'];
const STORM_MODIFIERS = [[], ['Shift'], ['Control'], ['Alt'], ['Control', 'Alt'],
  ['Shift', 'Alt'], ['Control', 'Shift', 'Alt']];

const fullScreen = (page) => page.evaluate(() => !!document.fullscreenElement);
const ended = (page) => page.evaluate(() => document.documentElement.dataset.ended === 'yes');

async function waitFullScreen(page, on, what) {
  await page.waitForFunction((want) => !!document.fullscreenElement === want, {timeout: 5000}, on)
    .catch(() => { throw new Error(`${what}: the page is${on ? ' not' : ''} full screen`); });
}

// Long enough for a request for full screen the page would make to be granted.
async function settle(game) {
  await sleep(400);
  await game.frames();
}

async function clickEmpty(game) {
  const p = game.at(EMPTY.x, EMPTY.y);
  await game.page.mouse.click(p.x, p.y);
}

async function chord(page, times) {
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  for (let i = 0; i < times; ++i) await page.keyboard.press('KeyQ');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
}

// A box brought up by a round the storm started takes the keys, as on the desktop: a grown-up
// answers it first.
async function answerBoxes(page, game) {
  for (let i = 0; i < 5 && (await game.boxText()) !== null; ++i) {
    await page.keyboard.press('Enter');
    await game.frames();
  }
}

async function start(page, address, query) {
  await page.goto(address + query, {waitUntil: 'load'});
  const game = new GamePage(page);
  await game.started();
  return game;
}

async function locked(page, address, rnd, shot) {
  let game = await start(page, address, '?lock=1');
  assert.ok(!(await fullScreen(page)), 'no full screen before a gesture');
  await clickEmpty(game);
  await waitFullScreen(page, true, '?lock=1 after a click');
  await game.started();  // fitted again to the screen
  await game.shot(shot('lock-1-full-screen'));
  console.log(`?lock=1: full screen after the first click (${game.viewport.width}x${game.viewport.height})`);

  await page.keyboard.press('F11');
  await settle(game);
  assert.ok(await fullScreen(page), 'F11 does not leave a locked game\'s full screen');

  let keys = 0;
  for (; keys < 300; ++keys) {
    const mods = STORM_MODIFIERS[Math.floor(rnd() * STORM_MODIFIERS.length)];
    const key = STORM_KEYS[Math.floor(rnd() * STORM_KEYS.length)];
    for (const m of mods) await page.keyboard.down(m);
    await page.keyboard.press(key);
    for (const m of [...mods].reverse()) await page.keyboard.up(m);
  }
  await settle(game);
  assert.ok(!(await ended(page)), 'a storm of keys without the chord does not end the game');
  // Esc is the browser's, and a real one may have taken the page out: the next click asks back.
  await clickEmpty(game);
  await waitFullScreen(page, true, 'after the storm and a click');
  console.log(`?lock=1: F11 and ${keys} random keys leave it full screen and playing`);

  await page.evaluate(() => document.exitFullscreen());
  await waitFullScreen(page, false, 'the browser leaving full screen');
  await clickEmpty(game);
  await waitFullScreen(page, true, 'the click after the browser left full screen');
  console.log('?lock=1: left by the browser, full screen again at the next click');

  await answerBoxes(page, game);
  await chord(page, 1);
  await sleep(2100);  // the chord's second press comes too late: a new first one
  await chord(page, 1);
  await settle(game);
  assert.ok(!(await ended(page)), 'Ctrl+Shift+Q pressed once, or twice 2 s apart, ends nothing');
  await sleep(2100);
  await answerBoxes(page, game);
  await chord(page, 2);
  await page.waitForFunction(() => document.documentElement.dataset.ended === 'yes', {timeout: 5000});
  await waitFullScreen(page, false, 'the chord');
  const shown = await page.evaluate(() => ({
    app: document.getElementById('app').hidden,
    ended: !document.getElementById('ended').hidden,
    text: document.getElementById('ended').innerText,
  }));
  assert.ok(shown.app && shown.ended, 'the game gives way to the page that says it has ended');
  assert.match(shown.text, /Gomblo è finito/);
  await game.shot(shot('lock-2-ended'));
  // Ended for good: no gesture asks for full screen, no key reaches the game.
  await page.mouse.click(20, 20);
  await page.keyboard.press('F11');
  await settle(game);
  assert.ok(!(await fullScreen(page)), 'an ended game asks for no full screen');
  console.log('?lock=1: Ctrl+Shift+Q twice leaves full screen and ends the game');
  // Playing again loads the same address: locked again.
  await page.click('#again');
  await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', {timeout: 20000});
  assert.ok(page.url().endsWith('?lock=1') && !(await ended(page)), '"Gioca ancora" starts the game again');
  await clickEmpty(game);
  await waitFullScreen(page, true, 'the game played again after a click');
  console.log('?lock=1: "Gioca ancora" starts it again, locked');

  // The touch way out, after a tap gave full screen.
  game = await start(page, address, '?lock=1');
  await game.fingerTap(EMPTY.x, EMPTY.y);
  await waitFullScreen(page, true, '?lock=1 after a tap');
  const size = await page.evaluate(() => ({w: innerWidth, h: innerHeight}));
  const cdp = await page.createCDPSession();
  for (const [x, y] of [[2, 2], [size.w - 3, 2], [size.w - 3, size.h - 3], [2, size.h - 3]]) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id: 7}]});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }
  await cdp.detach();
  await page.waitForFunction(() => document.documentElement.dataset.ended === 'yes', {timeout: 5000});
  await waitFullScreen(page, false, 'the four corners');
  console.log('?lock=1: a tap gives full screen, the four corners in turn end the game');
}

async function fullScreenOnly(page, address) {
  const game = await start(page, address, '?fullscreen=1');
  assert.ok(!(await fullScreen(page)), 'no full screen before a gesture');
  await clickEmpty(game);
  await waitFullScreen(page, true, '?fullscreen=1 after a click');
  await page.keyboard.press('F11');
  await waitFullScreen(page, false, 'F11 with ?fullscreen=1');
  await clickEmpty(game);
  await settle(game);
  assert.ok(!(await fullScreen(page)), 'once left, a click does not ask for full screen again');
  await page.keyboard.press('F11');
  await waitFullScreen(page, true, 'F11 again');
  await chord(page, 2);
  await settle(game);
  assert.ok(!(await ended(page)), 'the chord ends no game that is not locked');
  console.log('?fullscreen=1: full screen after the first click, F11 leaves and takes it back');
}

async function asEver(page, address) {
  for (const query of ['', '?lock=yes&fullscreen=2', '?lock&fullscreen=%31', '?lock=0&fullscreen=false']) {
    const game = await start(page, address, query);
    await clickEmpty(game);
    await page.keyboard.press('ArrowLeft');
    await settle(game);
    assert.ok(!(await fullScreen(page)), `"${query}": no full screen asked for`);
    await chord(page, 2);
    await settle(game);
    assert.ok(!(await ended(page)), `"${query}": the chord ends nothing`);
    await page.keyboard.press('F11');
    await waitFullScreen(page, true, `"${query}": F11`);
  }
  console.log('no option, or values the game does not take: the page plays as ever');
}

async function offline(page, address, server) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await server.close();
  const game = await start(page, address, '?lock=1');
  assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the service worker served the page');
  await clickEmpty(game);
  await waitFullScreen(page, true, 'offline ?lock=1 after a click');
  console.log('offline: ?lock=1 loads from the service worker, locked');
}

async function main() {
  const argv = process.argv.slice(2);
  const o = {site: argv[0], seed: Date.now() % 1000000, shots: null};
  for (let i = 1; i < argv.length; i += 2) {
    if (argv[i] === '--seed') o.seed = Number(argv[i + 1]);
    else if (argv[i] === '--shots') o.shots = argv[i + 1];
    else throw new Error(`unknown option ${argv[i]}`);
  }
  if (!o.site) throw new Error('usage: node school.js SITE_DIR [--seed N] [--shots DIR]');
  const shot = (name) => (o.shots ? path.join(o.shots, `school-${name}.png`) : undefined);
  console.log(`school: seed ${o.seed}`);
  await withPage(o.site, 'chromium', {touch: true}, async ({page, problems, server}) => {
    await locked(page, server.address, random(o.seed), shot);
    await fullScreenOnly(page, server.address);
    await asEver(page, server.address);
    await offline(page, server.address, server);
    assert.deepStrictEqual(problems, [], 'nothing reached the console as an error');
    console.log('school: no console errors');
  }).catch((e) => {
    console.error(`school: failed with seed ${o.seed} (replay: --seed ${o.seed})`);
    throw e;
  });
}

runCheck(main);
