// A storm of hostile input on the page in Chromium: the mouse with every button, the wheel,
// modifiers, double clicks and drags; one to three fingers, cancelled touches; Tab, Space,
// Enter, Esc, the arrows and F11; boxes answered or left open. Then the page must be alive,
// have logged no error, and a round must still score.
//   node storm.js SITE_DIR [--seconds N] [--seed N] [--shots DIR]
// A failure prints its seed; --seed replays the same input.
'use strict';
const assert = require('assert');
const path = require('path');
const {withPage, runCheck} = require('./browsers');
const {GamePage, sleep} = require('./game_page');
const {random} = require('./random');

const KEYS = ['Tab', 'Space', 'Enter', 'Escape', 'ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'F11'];
const MODIFIERS = ['Shift', 'Control', 'Alt'];
const BUTTONS = ['left', 'right', 'middle'];

async function storm(page, game, rnd, seconds) {
  const cdp = await page.createCDPSession();
  const pick = (list) => list[Math.floor(rnd() * list.length)];
  const point = () => ({x: rnd() * game.viewport.width, y: rnd() * game.viewport.height});
  const end = Date.now() + seconds * 1000;
  let events = 0;
  const fingers = new Map();
  while (Date.now() < end) {
    const what = rnd();
    const held = rnd() < 0.2 ? pick(MODIFIERS) : null;
    if (held) await page.keyboard.down(held);
    if (what < 0.35) {
      const a = point(), b = point(), button = pick(BUTTONS);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down({button});
      const second = pick(BUTTONS.filter((b) => b !== button));
      if (rnd() < 0.3) await page.mouse.down({button: second});  // a second button
      const steps = 1 + Math.floor(rnd() * 6);
      for (let i = 1; i <= steps; ++i) await page.mouse.move(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
      await page.mouse.up({button});
      await page.mouse.up({button: second}).catch(() => {});  // up only if it went down
    } else if (what < 0.45) {
      const p = point();
      await page.mouse.click(p.x, p.y, {button: pick(BUTTONS), clickCount: rnd() < 0.5 ? 2 : 1});
    } else if (what < 0.5) {
      const p = point();
      await page.mouse.move(p.x, p.y);
      await page.mouse.wheel({deltaY: (rnd() - 0.5) * 400});
    } else if (what < 0.75) {
      // Fingers go down, move and lift (Chromium's touch input takes the fingers still down each
      // time), or the browser cancels them all.
      const r = rnd();
      if (r < 0.08) {
        if (fingers.size) await cdp.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
        fingers.clear();
      } else {
        const before = fingers.size;
        if (r < 0.35 && fingers.size < 3) fingers.set(Math.floor(rnd() * 1000), point());
        else if (r < 0.8) for (const id of fingers.keys()) fingers.set(id, point());
        else fingers.delete([...fingers.keys()][0]);
        const touchPoints = [...fingers].map(([id, p]) => ({x: p.x, y: p.y, id}));
        // A new finger comes with touchStart, a lifted one with touchEnd listing those left.
        const type = fingers.size > before ? 'touchStart' : fingers.size < before ? 'touchEnd' : 'touchMove';
        if (touchPoints.length || before) await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
      }
    } else if (what < 0.97) {
      const key = pick(KEYS);
      if (key === 'F11') await page.keyboard.press(key);
      else await page.keyboard.press(key === 'Space' ? ' ' : key);
    } else {
      // Leave whatever is open as it is for a moment, a box included.
      await sleep(300 + rnd() * 1200);
    }
    if (held) await page.keyboard.up(held);
    ++events;
  }
  if (fingers.size) await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
  return events;
}

async function main() {
  const argv = process.argv.slice(2);
  const o = {site: argv[0], seconds: 45, seed: Date.now() % 1000000, shots: null};
  for (let i = 1; i < argv.length; i += 2) {
    if (argv[i] === '--seconds') o.seconds = Number(argv[i + 1]);
    else if (argv[i] === '--seed') o.seed = Number(argv[i + 1]);
    else if (argv[i] === '--shots') o.shots = argv[i + 1];
    else throw new Error(`unknown option ${argv[i]}`);
  }
  console.log(`storm: seed ${o.seed}, ${o.seconds} s`);
  await withPage(o.site, 'chromium', {width: 800, height: 600, touch: true}, async ({page, problems}) => {
    const game = new GamePage(page);
    await game.started();
    const events = await storm(page, game, random(o.seed), o.seconds);
    console.log(`storm: ${events} events`);

    // Alive: it still paints and answers; then close whatever is open and play a round.
    for (let i = 0; i < 5 && (await page.evaluate(() => !!document.querySelector('.box') ||
        !!document.querySelector('.window[aria-modal="true"]:not([hidden])'))); ++i) {
      await page.keyboard.press('Enter');
      await game.frames();
      await sleep(200);
    }
    await game.frames();
    const viaEnabled = await page.evaluate(() =>
      [...document.querySelectorAll('button.control')].some((b) => b.textContent === 'Via' && !b.disabled));
    if (viaEnabled) await game.clickControl('Via');
    let scored = false;
    for (let attempt = 0; attempt < 4 && !scored; ++attempt) {
      const before = await game.barFill();
      const balloon = (await game.waitForBalloons(1, 8000))[0];
      const drop = game.target(balloon, balloon.colour);
      await game.mouseDrag(drop.from, drop.to);
      const passed = await page.evaluate(() => !!document.querySelector('.box'));
      scored = passed || (await game.barFill()) > before;
      if (!scored && passed === false) await sleep(200);
    }
    await game.shot(o.shots ? path.join(o.shots, 'storm-after.png') : undefined);
    assert.ok(scored, 'a round still scores after the storm');
    assert.deepStrictEqual(problems, [], 'nothing reached the console as an error');
    console.log('storm: the page is alive, logged no error, and a round still scores');
  }).catch((e) => {
    console.error(`storm: failed with seed ${o.seed} (replay: --seed ${o.seed})`);
    throw e;
  });
}

runCheck(main);
