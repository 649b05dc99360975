// The page used by touch alone, or by a pen alone, at a phone's viewport and
// a tablet's: the confirmation passed with the Enter on the screen, dots
// painted where they were touched, the right button by a long press and a
// two-finger tap (the pen: its barrel button and its eraser end), a file name
// typed on the device's keyboard with the composition shown where it goes,
// a save, and the leaving. The saved file must equal a native headless run of
// the same clicks. And the trackpad mode, by relative motion, remembered.
'use strict';
const fs = require('fs');
const path = require('path');

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

module.exports = (t) => {
  const { sleep, waitFor } = t;

  // The middle of dot (x, y) of the screen, in the page's CSS pixels.
  async function placeOf(page) {
    const b = await (await page.$('#canvas')).boundingBox();
    return (x, y) => ({ x: b.x + (x + 0.5) * b.width / 640, y: b.y + (y + 0.5) * b.height / 400 });
  }

  async function middleOf(page, selector) {
    const b = await (await page.$(selector)).boundingBox();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  }

  async function pointerIs(page, x, y, what) {
    const at = await page.evaluate(() => window.zired.pointer());
    if (at[0] !== x || at[1] !== y) throw new Error(`${what}: the pointer is at ${at}, not ${x},${y}`);
  }

  // A finger (or two) through the browser's touch events.
  class Finger {
    constructor(page, cdp, place) {
      Object.assign(this, { page, cdp, place });
    }
    send(type, points) {
      return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    }
    async touchAt(p, ms) {
      await this.send('touchStart', [p]);
      await sleep(ms);
      await this.send('touchEnd', []);
    }
    async tap(x, y) {
      await this.send('touchStart', [this.place(x, y)]);
      await sleep(40);
      await pointerIs(this.page, x, y, `a finger on ${x},${y}`);
      await this.send('touchEnd', []);
    }
    // The right button: a long press.
    right(x, y) {
      return this.touchAt(this.place(x, y), 700);
    }
    // The right button again: two fingers tapping together.
    async otherRight(x, y) {
      const p = this.place(x, y);
      await this.send('touchStart', [{ ...p, id: 0 }, { x: p.x - 40, y: p.y + 30, id: 1 }]);
      await sleep(80);
      await this.send('touchEnd', []);
    }
    async stroke(x0, y0, x1, y1) {
      const a = this.place(x0, y0), b = this.place(x1, y1);
      await this.send('touchStart', [a]);
      for (let i = 1; i <= 20; i++) {
        await sleep(16);
        await this.send('touchMove', [{ x: a.x + (b.x - a.x) * i / 20, y: a.y + (b.y - a.y) * i / 20 }]);
      }
      await sleep(30);
      await this.send('touchEnd', []);
    }
    async button(selector) {
      await this.touchAt(await middleOf(this.page, selector), 50);
    }
  }

  // A pen, through the browser's mouse events of a pen; its eraser end
  // through pointer events dispatched on the screen, which the browser's
  // input cannot make.
  class Pen {
    constructor(page, cdp, place) {
      Object.assign(this, { page, cdp, place });
    }
    send(type, p, button = 'none', buttons = 0) {
      return this.cdp.send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button, buttons,
        clickCount: type === 'mouseMoved' ? 0 : 1, pointerType: 'pen' });
    }
    async press(p, button, buttons, ms) {
      await this.send('mouseMoved', p);
      await this.send('mousePressed', p, button, buttons);
      await sleep(ms);
      await this.send('mouseReleased', p, button, 0);
    }
    async tap(x, y) {
      const p = this.place(x, y);
      await this.send('mouseMoved', p);
      await this.send('mousePressed', p, 'left', 1);
      await sleep(40);
      await pointerIs(this.page, x, y, `a pen on ${x},${y}`);
      await this.send('mouseReleased', p, 'left', 0);
    }
    // The barrel button.
    right(x, y) {
      return this.press(this.place(x, y), 'right', 2, 60);
    }
    // The eraser end.
    async otherRight(x, y) {
      const p = this.place(x, y);
      const eraser = (type, button, buttons) => this.page.evaluate((type, p, button, buttons) => {
        document.getElementById('screen').dispatchEvent(new PointerEvent(type, { pointerType: 'pen',
          pointerId: 77, isPrimary: true, clientX: p.x, clientY: p.y, button, buttons, bubbles: true }));
      }, type, p, button, buttons);
      await eraser('pointerdown', 5, 32);
      await sleep(60);
      await eraser('pointerup', 5, 0);
    }
    async stroke(x0, y0, x1, y1) {
      const a = this.place(x0, y0), b = this.place(x1, y1);
      await this.send('mouseMoved', a);
      await this.send('mousePressed', a, 'left', 1);
      for (let i = 1; i <= 20; i++) {
        await sleep(16);
        await this.send('mouseMoved', { x: a.x + (b.x - a.x) * i / 20, y: a.y + (b.y - a.y) * i / 20 }, 'left', 1);
      }
      await sleep(30);
      await this.send('mouseReleased', b, 'left', 0);
    }
    async button(selector) {
      await this.press(await middleOf(this.page, selector), 'left', 1, 50);
    }
  }

  const key = (input, name) => input.button(`#keys [data-key="${name}"]`);

  // The device's keyboard comes up with its button; what the input method
  // composes shows in the name field, from its first column on, until it is
  // committed.
  async function typeName(page, input, place) {
    await input.button('#typing');
    await sleep(100);
    const mode = await page.evaluate(() => [document.activeElement.id, document.activeElement.inputMode]);
    if (mode.join() !== 'keyboard,text') throw new Error('the keyboard button left the field ' + mode);
    const cdp = await page.createCDPSession();
    await cdp.send('Input.imeSetComposition', { text: 'たっち', selectionStart: 3, selectionEnd: 3 });
    await sleep(50);
    const shown = await page.evaluate(() => {
      const c = document.getElementById('composing');
      const b = c.getBoundingClientRect();
      return { hidden: c.hidden, text: c.textContent, x: b.left, y: b.top };
    });
    // The field starts at text column 26 of row 12: the corner of dot (200, 176).
    const field = place(199.5, 175.5), dot = place(1, 1).x - place(0, 0).x;
    if (shown.hidden || shown.text !== 'たっち' || Math.abs(shown.x - field.x) > dot ||
        Math.abs(shown.y - field.y) > dot) {
      throw new Error('the composition shows as ' + JSON.stringify(shown) + ', not at ' + JSON.stringify(field));
    }
    await cdp.send('Input.insertText', { text: 'タッチ' });
    await sleep(100);
    if (!(await page.$eval('#composing', (c) => c.hidden))) throw new Error('the committed text still shows');
    await input.button('#typing');
    await cdp.detach();
  }

  // One session of a touch-only (or pen-only) user, checked against the
  // native headless run of the same clicks.
  async function session(kind, viewport, args) {
    const page = await t.openPage('manual', viewport);
    const original = fs.readFileSync(path.join(t.root, 'examples/vodad.ptn'));
    await t.setFolder(page, { 'vodad.ptn': original });
    await page.evaluate((a) => { window.run = window.zired.start(a, {}); }, args);
    await waitFor(page, () => document.getElementById('state').dataset.state === 'opened',
      'the program to wait for the user');
    if (!(await page.evaluate(() => document.body.classList.contains('keys')))) {
      throw new Error('the keys on the screen do not show for a touch screen');
    }
    const cdp = await page.createCDPSession();
    const place = await placeOf(page);
    const input = kind === 'pen' ? new Pen(page, cdp, place) : new Finger(page, cdp, place);
    const script = ['wait 100'];
    const step = async (act, line, ms) => {
      await act();
      await sleep(ms);
      script.push(line, 'wait ' + ms);
    };
    await step(() => key(input, 'Enter'), 'key enter', 1500);
    // Cells (3, 2) and (10, 7), and a stroke along row 12 from cell 2 to 8.
    await step(() => input.tap(67, 45), 'click left 67 45', 150);
    await step(() => input.tap(137, 95), 'click left 137 95', 150);
    await step(() => input.stroke(57, 145, 117, 145), 'move 57 145\npress left\nglide 117 145 300\nrelease left', 200);
    // Fingers and pens take no pointer lock, and a stroke scrolls nothing.
    const after = await page.evaluate(() => [document.pointerLockElement, window.scrollX, window.scrollY]);
    if (after.join() !== ',0,0') throw new Error('after a stroke the lock and the scroll are ' + after);
    // Tool 7 by the right button turns the character clockwise; tool 6 by
    // the right button shifts it one dot to the right.
    await step(() => input.right(615, 184), 'click right 615 184', 800);
    await step(() => input.otherRight(582, 184), 'click right 582 184', 800);
    // Tool 14 by the left button asks for a name.
    await step(() => input.tap(580, 215), 'click left 580 215', 400);
    await step(() => typeName(page, input, place), 'type タッチ', 200);
    // Saved; its message waits for a key. Then leave without saving again.
    for (const [name, word, ms] of [['Enter', 'enter', 1200], ['Enter', 'enter', 300], ['Escape', 'esc', 300],
      ['Enter', 'enter', 300], ['Escape', 'esc', 300]]) {
      await step(() => key(input, name), 'key ' + word, ms);
    }
    const status = await t.runEnded(page);
    if (status !== 0) throw new Error('the run ended with status ' + status);
    const got = (await t.pageFiles(page))['タッチ.ptn'];
    if (!got) throw new Error('no タッチ.ptn in the folder');
    const want = t.nativeRun('zired', args, { ZIRED_SCRIPT: 'played.zs' },
      { 'vodad.ptn': original, 'played.zs': Buffer.from(script.join('\n') + '\n') });
    if (want.status !== 0) throw new Error('the native run ended with ' + want.status);
    if (!got.equals(fs.readFileSync(path.join(want.dir, 'タッチ.ptn')))) {
      throw new Error('タッチ.ptn differs from the native run of the same clicks');
    }
    if (got.equals(original)) throw new Error('the session changed nothing');
    await page.close();
  }

  const tests = {};
  tests.touch_phone = () => session('touch', phone, ['-m4']);
  tests.touch_tablet = () => session('touch', tablet, []);
  tests.pen_phone = () => session('pen', phone, []);
  tests.pen_tablet = () => session('pen', tablet, ['-m16']);

  // The trackpad mode, switched on the page: a finger moves the pointer by
  // relative motion wherever it touches, a tap clicks where the pointer is,
  // a finger that rests and then moves drags with the left button. The mode
  // stays after a reload.
  tests.trackpad = async () => {
    const page = await t.openPage('manual', tablet);
    try {
      const original = fs.readFileSync(path.join(t.root, 'examples/vodad.ptn'));
      await t.setFolder(page, { 'vodad.ptn': original });
      await t.startRun(page, [], {});
      const cdp = await page.createCDPSession();
      const place = await placeOf(page);
      const finger = new Finger(page, cdp, place);
      await key(finger, 'Enter');
      await sleep(1500);
      await finger.button('#trackpad');
      if ((await page.$eval('#trackpad', (b) => b.getAttribute('aria-pressed'))) !== 'true') {
        throw new Error('the trackpad button did not switch the mode on');
      }
      const perPixel = 640 / (await (await page.$('#canvas')).boundingBox()).width;
      const swipe = async (from, dx, dy, restMs = 0) => {
        await finger.send('touchStart', [from]);
        await sleep(restMs);
        for (let i = 1; i <= 10; i++) {
          await sleep(16);
          await finger.send('touchMove', [{ x: from.x + dx * i / 10, y: from.y + dy * i / 10 }]);
        }
        await finger.send('touchEnd', []);
        await sleep(100);
      };
      const script = ['wait 100', 'key enter', 'wait 1500'];
      const [x0, y0] = await page.evaluate(() => window.zired.pointer());
      // Far from the pointer: it moves by as much as the finger, from where it was.
      await swipe(place(500, 300), 100, 60);
      const [x1, y1] = await page.evaluate(() => window.zired.pointer());
      if (Math.abs(x1 - (x0 + 100 * perPixel)) > 1 || Math.abs(y1 - (y0 + 60 * perPixel)) > 1) {
        throw new Error(`a swipe of 100,60 px moved the pointer from ${x0},${y0} to ${x1},${y1}`);
      }
      script.push(`move ${x1} ${y1}`, 'wait 100');
      await finger.touchAt(place(600, 380), 60);
      await sleep(200);
      script.push(`click left ${x1} ${y1}`, 'wait 100');
      await pointerIs(page, x1, y1, 'a tap');
      // Resting, then moving: a stroke of the left button.
      await swipe(place(500, 350), 40, 0, 450);
      const [x2, y2] = await page.evaluate(() => window.zired.pointer());
      script.push('press left', `glide ${x2} ${y2} 200`, 'release left', 'wait 100');
      for (const [name, word] of [['Escape', 'esc'], ['Enter', 'enter'], ['Enter', 'enter'], ['Enter', 'enter']]) {
        await key(finger, name);
        await sleep(name === 'Enter' ? 600 : 300);
        script.push('key ' + word, 'wait 600');
      }
      const status = await t.runEnded(page);
      if (status !== 0) throw new Error('the run ended with status ' + status);
      const got = (await t.pageFiles(page))['vodad.ptn'];
      const want = t.nativeRun('zired', [], { ZIRED_SCRIPT: 'played.zs' },
        { 'vodad.ptn': original, 'played.zs': Buffer.from(script.join('\n') + '\n') });
      if (!got.equals(fs.readFileSync(path.join(want.dir, 'vodad.ptn'))) || got.equals(original)) {
        throw new Error('vodad.ptn differs from the native run of the same clicks');
      }
      await page.reload();
      await page.evaluate(() => window.zired.ready);
      if ((await page.$eval('#trackpad', (b) => b.getAttribute('aria-pressed'))) !== 'true') {
        throw new Error('the trackpad mode was not remembered');
      }
    } finally {
      // The mode goes with the test, however it ends: the next tests' fingers touch directly.
      await page.evaluate(() => localStorage.removeItem('zired-trackpad')).catch(() => {});
    }
  };

  // A touch laptop, whose pointer is fine: the keys are hidden at load, and
  // the first touch shows them, but only once it is over, so that the touch
  // lands on the dot under the finger.
  tests.first_touch = async () => {
    const page = await t.browser().newPage();
    try {
      // A touch screen with a fine pointer, as a laptop's: the browser's
      // emulation of touch makes the pointer coarse, which the page is told
      // it is not.
      await page.evaluateOnNewDocument(() => {
        const original = window.matchMedia;
        window.matchMedia = (query) => (/pointer: *coarse/.test(query) ? { matches: false } : original.call(window, query));
        localStorage.removeItem('zired-keys');
      });
      await page.setViewport({ width: 1280, height: 720, hasTouch: true });
      await page.goto(t.base() + '/index.html?manual');
      await page.evaluate(() => window.zired.ready);
      const original = fs.readFileSync(path.join(t.root, 'examples/vodad.ptn'));
      await t.setFolder(page, { 'vodad.ptn': original });
      await t.startRun(page, [], {});
      if (await page.evaluate(() => document.body.classList.contains('keys'))) {
        throw new Error('the keys show at load on a screen whose pointer is fine');
      }
      const cdp = await page.createCDPSession();
      const finger = new Finger(page, cdp, await placeOf(page));
      await page.keyboard.press('Enter');
      await sleep(1500);
      // Cell (16, 16) of the canvas.
      await finger.tap(197, 185);
      await sleep(200);
      if (!(await page.evaluate(() => document.body.classList.contains('keys')))) {
        throw new Error('the first touch did not show the keys');
      }
      await pointerIs(page, 197, 185, 'after the first touch');
    } finally {
      await page.evaluate(() => localStorage.removeItem('zired-keys')).catch(() => {});
      await page.close({ runBeforeUnload: false });
    }
  };

  // The device's keyboard comes up from its button, and a stroke after it
  // brings up none; a touch while the program waits for a file name does.
  tests.keyboard_on_stroke = async () => {
    const page = await t.openPage('manual', tablet);
    await t.setFolder(page, { 'vodad.ptn': fs.readFileSync(path.join(t.root, 'examples/vodad.ptn')) });
    await t.startRun(page, [], {});
    const cdp = await page.createCDPSession();
    const later = new Finger(page, cdp, await placeOf(page));
    await key(later, 'Enter');
    await sleep(1500);
    const mode = () => page.evaluate(() => [document.activeElement.id, document.activeElement.inputMode,
      document.getElementById('typing').getAttribute('aria-pressed')].join());
    await later.button('#typing');
    await sleep(100);
    if ((await mode()) !== 'keyboard,text,true') throw new Error('the keyboard button left ' + await mode());
    await later.stroke(100, 100, 140, 100);
    await sleep(200);
    if ((await mode()) !== 'keyboard,none,false') throw new Error('after a stroke the field is ' + await mode());
    // Tool 14 by the left button asks for a name: a touch then brings the
    // keyboard up.
    await later.tap(580, 215);
    await sleep(600);
    await later.touchAt(later.place(300, 300), 60);
    await sleep(100);
    if ((await mode()) !== 'keyboard,text,true') throw new Error('while a name is asked the field is ' + await mode());
    await page.close({ runBeforeUnload: false });
  };

  return tests;
};
