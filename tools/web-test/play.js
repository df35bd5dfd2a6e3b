// Plays the page in a real browser with real input, judged from screenshots:
//   node play.js SITE_DIR [--browser chromium|firefox] [--size WxH] [--ratio R] [--shots DIR]
// Via at level 7, a balloon released; a right drop raises the bar, a wrong one does not; in
// Chromium a finger's drag scores too; twelve balloons bring the loss box, Enter closes it and
// the new round runs; screen readers find the seven levels (Chromium's accessibility tree);
// then, with the server stopped, the page loads again from the service worker and still plays.
// Nothing may reach the console as an error, and the page asks no other origin for anything.
'use strict';
const assert = require('assert');
const path = require('path');
const {withPage, runCheck} = require('./browsers');
const {GamePage, sleep} = require('./game_page');

function options(argv) {
  const o = {site: argv[0], browser: 'chromium', width: 648, height: 497, ratio: 1, shots: null};
  for (let i = 1; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (flag === '--browser') o.browser = value;
    else if (flag === '--size') [o.width, o.height] = value.split('x').map(Number);
    else if (flag === '--ratio') o.ratio = Number(value);
    else if (flag === '--shots') o.shots = value;
    else throw new Error(`unknown option ${flag}`);
  }
  if (!o.site) throw new Error('usage: node play.js SITE_DIR [options]');
  return o;
}

async function main() {
  const o = options(process.argv.slice(2));
  const tag = `${o.browser}-${o.width}x${o.height}`;
  const shot = (name) => (o.shots ? path.join(o.shots, `${tag}-${name}.png`) : undefined);
  const log = (what) => console.log(`[${tag}] ${what}`);
  const touch = o.browser === 'chromium';
  await withPage(o.site, o.browser, {width: o.width, height: o.height, ratio: o.ratio, touch},
                 async ({page, problems, server}) => {
    const game = new GamePage(page);
    await game.started();
    assert.deepStrictEqual(game.viewport, {width: o.width, height: o.height}, 'the viewport asked for');
    assert.strictEqual(await page.title(), 'Quilbora', 'the page is titled with the main window');
    log('started');

    if (o.browser === 'chromium') {
      const tree = await page.accessibility.snapshot({interestingOnly: true});
      const names = [];
      const walk = (n) => { if (n.role === 'radio') names.push(n.name); (n.children || []).forEach(walk); };
      walk(tree);
      assert.deepStrictEqual(names.sort(), [1, 2, 3, 4, 5, 6, 7].map((n) => `Livello ${n}`),
                             'screen readers read the seven levels');
      const flat = JSON.stringify(tree);
      assert.ok(flat.includes('Metti ogni palloncino'), 'screen readers read the instructions');
      log('the accessibility tree names the seven levels and the instructions');
    }

    await game.clickControl('Livello 7');
    await game.clickControl('Via');
    const first = (await game.waitForBalloons(1))[0];
    log(`a ${first.colour} balloon is out`);
    const empty = await game.barFill(shot('1-first-balloon'));
    assert.strictEqual(empty, 0, 'the bar starts empty');

    const right = game.target(first, first.colour);
    await game.mouseDrag(right.from, right.to);
    const afterRight = await game.barFill(shot('2-right-drop'));
    assert.ok(afterRight > 0, 'a right drop raises the bar');
    log(`a right drop with the mouse: ${afterRight} bar pixels`);

    const second = (await game.waitForBalloons(1))[0];
    const wrongColour = second.colour === 'red' ? 'blue' : 'red';
    const wrong = game.target(second, wrongColour);
    await game.mouseDrag(wrong.from, wrong.to);
    const afterWrong = await game.barFill(shot('3-wrong-drop'));
    assert.strictEqual(afterWrong, afterRight, 'a wrong drop leaves the bar as it was');
    log('a wrong drop leaves the bar');

    let score = afterWrong;
    if (touch) {
      const third = (await game.waitForBalloons(1))[0];
      const byFinger = game.target(third, third.colour);
      await game.fingerDrag(byFinger.from, byFinger.to);
      score = await game.barFill(shot('4-finger-drop'));
      assert.ok(score > afterWrong, 'a finger\'s right drop raises the bar');
      log(`a right drop with a finger: ${score} bar pixels`);
    }

    await game.waitForBox(20000);
    await game.shot(shot('5-loss-box'));
    assert.match(await game.boxText(), /./, 'the loss box says something');
    log(`the loss box: "${await game.boxText()}"`);
    await page.keyboard.press('Enter');
    await game.frames();
    assert.strictEqual(await game.boxText(), null, 'Enter closes the box');
    const again = await game.waitForBalloons(1, 4000);
    assert.ok(again.length >= 1, 'the new round releases balloons');
    assert.strictEqual(await game.barFill(shot('6-new-round')), 0, 'the new round starts with an empty bar');
    log('Enter closed it and the new round runs');

    // The second visit, with no server at all.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await server.close();
    await page.reload({waitUntil: 'load'});
    await game.started();
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller),
              'the service worker served the page');
    await game.clickControl('Via');
    await game.waitForBalloons(1, 6000);
    await game.shot(shot('7-offline'));
    log('with the server stopped the page loads again and plays');

    assert.deepStrictEqual(problems, [], 'nothing reached the console as an error');
    log('no console errors');
  });
}

runCheck(main);
