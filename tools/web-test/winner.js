// Plays level 7 to its end with the mouse in Chromium: every balloon into its basket until the
// bar is full; the winner dialog must then show modally in the page (its title read by screen
// readers), take Enter, and give the game back with Via enabled.
//   node winner.js SITE_DIR [--size WxH] [--ratio R] [--shots DIR]
'use strict';
const assert = require('assert');
const path = require('path');
const {withPage, runCheck} = require('./browsers');
const {GamePage} = require('./game_page');

async function main() {
  const argv = process.argv.slice(2);
  const o = {site: argv[0], width: 648, height: 497, ratio: 1, shots: null};
  for (let i = 1; i < argv.length; i += 2) {
    if (argv[i] === '--size') [o.width, o.height] = argv[i + 1].split('x').map(Number);
    else if (argv[i] === '--ratio') o.ratio = Number(argv[i + 1]);
    else if (argv[i] === '--shots') o.shots = argv[i + 1];
    else throw new Error(`unknown option ${argv[i]}`);
  }
  const tag = `winner-${o.width}x${o.height}`;
  const shot = (name) => (o.shots ? path.join(o.shots, `${tag}-${name}.png`) : undefined);
  await withPage(o.site, 'chromium', {width: o.width, height: o.height, ratio: o.ratio},
                 async ({page, problems}) => {
    const game = new GamePage(page);
    await game.started();
    await game.clickControl('Livello 7');
    await game.clickControl('Via');
    const dialogShown = () => page.evaluate(() => {
      const w = document.querySelector('.window[aria-modal="true"]');
      return !!w && !w.hidden;
    });
    let drops = 0;
    const end = Date.now() + 120000;
    while (!(await dialogShown())) {
      assert.ok(Date.now() < end, 'the level ends within two minutes');
      assert.strictEqual(await game.boxText(), null, 'no box comes while every balloon scores');
      const shown = await game.waitForBalloons(1).catch(() => []);
      for (const balloon of shown.slice(0, 1)) {
        const drop = game.target(balloon, balloon.colour);
        await game.mouseDrag(drop.from, drop.to, 4);
        ++drops;
      }
    }
    await game.frames(3);
    await game.shot(shot('dialog'));
    const dialog = await page.evaluate(() => {
      const w = document.querySelector('.window[aria-modal="true"]');
      return {caption: w.querySelector('.caption span').textContent,
              texts: [...w.querySelectorAll('.painted > div')].map((d) => d.textContent)};
    });
    console.log(`[${tag}] after ${drops} drops the winner dialog "${dialog.caption}" reads ${JSON.stringify(dialog.texts)}`);
    assert.ok(dialog.texts.length > 0, 'screen readers read the dialog\'s painted text');
    await page.keyboard.press('Enter');
    await game.frames(3);
    assert.ok(!(await dialogShown()), 'Enter closes the winner dialog');
    const viaEnabled = await page.evaluate(() =>
      [...document.querySelectorAll('button.control')].some((b) => b.textContent === 'Via' && !b.disabled));
    assert.ok(viaEnabled, 'Via can start a new round');
    await game.shot(shot('after'));
    assert.deepStrictEqual(problems, [], 'nothing reached the console as an error');
    console.log(`[${tag}] Enter closed it and Via is enabled again`);
  });
}

runCheck(main);
