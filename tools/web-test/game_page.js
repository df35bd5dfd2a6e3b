// The game's page as a player sees it: where the layout's places are on the screen at the
// page's zoom, what a screenshot shows there, and real input (the mouse, a finger, keys).
'use strict';
const {PNG} = require('pngjs');

// The game's client area, its balloons (left, top, width, height, colour) and baskets.
const LAYOUT = {width: 648, height: 497};
const BALLOONS = [
  [56, 16, 49, 65, 'red'], [240, 88, 49, 65, 'red'], [400, 168, 49, 65, 'red'],
  [288, 8, 41, 57, 'yellow'], [384, 72, 41, 57, 'yellow'], [128, 136, 41, 57, 'yellow'],
  [168, 32, 41, 65, 'lightblue'], [488, 96, 41, 65, 'lightblue'], [216, 160, 41, 65, 'lightblue'],
  [432, 8, 41, 57, 'blue'], [32, 104, 41, 57, 'blue'], [320, 128, 41, 57, 'blue'],
];
const BASKETS = {lightblue: [24, 376, 97, 89], red: [160, 376, 97, 89],
                 yellow: [296, 376, 97, 89], blue: [432, 376, 97, 89]};
const BAR = [560, 16, 23, 417];
const BAR_FILL = [0x00, 0x78, 0xd7];
const BACKGROUND = [0xf0, 0xf0, 0xf0];
// Where a balloon is grabbed and where it lands are measured from its corner plus this.
const DROP_OFFSET = 50;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class GamePage {
  constructor(page) {
    this.page = page;
  }

  // The zoom for the viewport the page really has.
  fit(viewport) {
    this.viewport = viewport;
    // The layer's full-screen zoom: the largest factor at which the layout fits, centred.
    const widthBinds = viewport.width * LAYOUT.height <= viewport.height * LAYOUT.width;
    this.factor = widthBinds ? viewport.width / LAYOUT.width : viewport.height / LAYOUT.height;
    this.offsetX = Math.floor((viewport.width - Math.round(LAYOUT.width * this.factor)) / 2);
    this.offsetY = Math.floor((viewport.height - Math.round(LAYOUT.height * this.factor)) / 2);
  }

  // A layout point on the page, in CSS pixels.
  at(x, y) { return {x: this.offsetX + x * this.factor, y: this.offsetY + y * this.factor}; }

  async started() {
    await this.page.waitForFunction(() => document.documentElement.dataset.started === 'yes' &&
                                    document.querySelector('.window canvas'), {timeout: 20000});
    this.fit(await this.page.evaluate(() => ({width: innerWidth, height: innerHeight})));
    await this.frames(3);
  }

  // Waits for the page to have painted what it was asked to.
  async frames(n = 2) {
    for (let i = 0; i < n; ++i) {
      await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
  }

  async shot(path) {
    const buffer = await this.page.screenshot(path ? {path} : {});
    const png = PNG.sync.read(Buffer.from(buffer));
    const ratio = png.width / this.viewport.width;
    return {
      png, ratio,
      // The colour at a layout point, from the screenshot's device pixels.
      colour: (x, y) => {
        const p = this.at(x, y);
        const i = (Math.floor(p.y * ratio) * png.width + Math.floor(p.x * ratio)) * 4;
        return [png.data[i], png.data[i + 1], png.data[i + 2]];
      },
    };
  }

  // How much of the score bar shows filled, in screenshot pixels of the fill colour.
  async barFill(path) {
    const s = await this.shot(path);
    const a = this.at(BAR[0], BAR[1]), b = this.at(BAR[0] + BAR[2], BAR[1] + BAR[3]);
    let filled = 0;
    for (let y = Math.floor(a.y * s.ratio); y < Math.floor(b.y * s.ratio); ++y) {
      for (let x = Math.floor(a.x * s.ratio); x < Math.floor(b.x * s.ratio); ++x) {
        const i = (y * s.png.width + x) * 4;
        if (Math.abs(s.png.data[i] - BAR_FILL[0]) < 8 && Math.abs(s.png.data[i + 1] - BAR_FILL[1]) < 8 &&
            Math.abs(s.png.data[i + 2] - BAR_FILL[2]) < 8) ++filled;
      }
    }
    return filled;
  }

  // The balloons a screenshot shows at their starting places (a pixel of their body that is
  // not the window's colour).
  async balloonsShown(path) {
    const s = await this.shot(path);
    return BALLOONS.map((b, index) => ({index, left: b[0], top: b[1], colour: b[4]}))
      .filter((b) => {
        const c = s.colour(b.left + BALLOONS[b.index][2] / 2, b.top + BALLOONS[b.index][3] / 3);
        return c.some((v, i) => Math.abs(v - BACKGROUND[i]) > 12);
      });
  }

  async waitForBalloons(count, timeout = 8000) {
    const end = Date.now() + timeout;
    for (;;) {
      const shown = await this.balloonsShown();
      if (shown.length >= count) return shown;
      if (Date.now() > end) throw new Error(`no ${count} balloons shown within ${timeout} ms`);
      await sleep(150);
    }
  }

  // Where a balloon grabbed at its drop point must go to land in `colour`'s basket.
  target(balloon, colour) {
    const basket = BASKETS[colour];
    return {from: {x: balloon.left + DROP_OFFSET / 2, y: balloon.top + DROP_OFFSET / 2},
            to: {x: basket[0] + basket[2] / 2 - DROP_OFFSET / 2, y: basket[1] + basket[3] / 2 - DROP_OFFSET / 2}};
  }

  async mouseDrag(from, to, steps = 12) {
    const a = this.at(from.x, from.y), b = this.at(to.x, to.y);
    await this.page.mouse.move(a.x, a.y);
    await this.page.mouse.down();
    for (let i = 1; i <= steps; ++i) {
      await this.page.mouse.move(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
    }
    await this.page.mouse.up();
    await this.frames();
  }

  // A finger through Chromium's own touch input.
  async fingerDrag(from, to, steps = 12) {
    const cdp = await this.page.createCDPSession();
    const a = this.at(from.x, from.y), b = this.at(to.x, to.y);
    const point = (p) => [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(a)});
    for (let i = 1; i <= steps; ++i) {
      const p = {x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps};
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(p)});
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await cdp.detach();
    await this.frames();
  }

  async fingerTap(x, y) {
    const cdp = await this.page.createCDPSession();
    const p = this.at(x, y);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: p.x, y: p.y, id: 2}]});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await cdp.detach();
    await this.frames();
  }

  // Clicks a control's element, found by its accessible name or its text, with the mouse.
  async clickControl(name) {
    const box = await this.page.evaluate((n) => {
      const el = [...document.querySelectorAll('.control')].find(
        (e) => e.getAttribute('aria-label') === n || e.textContent === n);
      if (!el) return null;
      const r = el.getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    }, name);
    if (!box) throw new Error(`no control ${name}`);
    await this.page.mouse.click(box.x, box.y);
    await this.frames();
  }

  async boxText() {
    return this.page.evaluate(() => {
      const box = document.querySelector('.box');
      return box && box.style.visibility !== 'hidden' ? box.querySelector('p').textContent : null;
    });
  }

  async waitForBox(timeout) {
    await this.page.waitForFunction(() => {
      const box = document.querySelector('.box');
      return box && box.style.visibility !== 'hidden';
    }, {timeout});
    await this.frames();
  }
}

module.exports = {GamePage, BALLOONS, BASKETS, sleep};
