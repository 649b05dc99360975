// The screen on every viewport, from a phone held upright to a 4K monitor,
// turned from one to the other in the same page, with and without the keys
// on the screen: the canvas lies wholly inside the viewport, keeps the
// screen's 8:5, and is a whole number of dots where a dot has a pixel or
// more. And errors at start said where the screen would be.
'use strict';

module.exports = (t) => {
  const { sleep, waitFor } = t;
  const tests = {};

  // [width, height, device scale, the canvas's width in CSS pixels without
  // the keys, or 0 where it depends on the height of the page's header].
  const viewports = [
    [320, 568, 2, 320], [568, 320, 2, 0], [390, 844, 3, 0], [844, 390, 3, 0],
    [768, 1024, 2, 640], [1024, 768, 1, 640], [800, 600, 1, 640], [600, 800, 1, 0],
    [1280, 720, 1, 640], [1366, 768, 1, 640], [1920, 1080, 1, 1280], [1080, 1920, 1, 640],
    [2560, 1440, 1, 1920], [3840, 2160, 1, 3200], [2160, 3840, 1, 1280], [1920, 1080, 2, 1600],
  ];

  tests.viewports = async () => {
    const page = await t.openPage('manual');
    try {
      for (const keys of [false, true]) {
        if (keys !== (await page.evaluate(() => document.body.classList.contains('keys')))) {
          await page.click('#keys-shown');
        }
        for (const [width, height, deviceScaleFactor, want] of viewports) {
          const what = `${width}x${height} at ${deviceScaleFactor}${keys ? ' with the keys' : ''}`;
          await page.setViewport({ width, height, deviceScaleFactor });
          await sleep(100);
          const box = await page.evaluate(() => {
            window.scrollTo(0, 0);
            const r = document.getElementById('canvas').getBoundingClientRect();
            const s = document.getElementById('screen').getBoundingClientRect();
            return { x: r.left, y: r.top, w: r.width, h: r.height, ratio: window.devicePixelRatio,
              fill: Math.max(r.width / s.width, r.height / s.height) };
          });
          if (box.x < 0 || box.y < 0 || box.x + box.w > width + 0.01 || box.y + box.h > height + 0.01) {
            throw new Error(`${what}: the canvas lies at ${JSON.stringify(box)}, not inside the viewport`);
          }
          if (Math.abs(box.w * 5 - box.h * 8) > 8 / box.ratio) throw new Error(`${what}: the canvas is ${box.w}x${box.h}`);
          const dot = (box.w * box.ratio) / 640;
          if (dot >= box.ratio && dot !== Math.floor(dot)) throw new Error(`${what}: a dot is ${dot} device pixels`);
          if (!keys && want && Math.abs(box.w - want) > 0.01) throw new Error(`${what}: the canvas is ${box.w} wide, not ${want}`);
          // Below a whole scale, as large as its box allows.
          if (dot < box.ratio && box.fill < 0.97) throw new Error(`${what}: the canvas fills ${box.fill} of its box`);
        }
      }
    } finally {
      await page.evaluate(() => localStorage.removeItem('zired-keys'));
    }
  };

  // A setting the page cannot take and an option the program refuses: each
  // is said over the screen, and the next start that opens the screen takes
  // the words away.
  tests.start_errors = async () => {
    const cases = [
      ['env=NOT_OURS%3D1', /not a ZIRED_ setting: NOT_OURS/],
      ['env=ZIRED_SCALE', /not NAME=VALUE: ZIRED_SCALE/],
      ['args=-x', /before it showed its screen[^]*オプションの指定が間違っています '-x'/],
    ];
    for (const [query, said] of cases) {
      const page = await t.openPage(query);
      await waitFor(page, () => !document.getElementById('message').hidden, `${query}: a message over the screen`);
      const shown = await page.evaluate(() => {
        const m = document.getElementById('message').getBoundingClientRect();
        const c = document.getElementById('canvas').getBoundingClientRect();
        return { text: document.getElementById('message').textContent,
          over: m.left <= c.left && m.top <= c.top && m.right >= c.right && m.bottom >= c.bottom };
      });
      if (!said.test(shown.text) || !shown.over) throw new Error(`${query}: the screen says ${JSON.stringify(shown)}`);
      await page.close();
    }
    const page = await t.openPage('manual');
    await page.evaluate(() => window.zired.start(['-x'], {}));
    await t.startRun(page, [], {});
    if (!(await page.$eval('#message', (m) => m.hidden))) throw new Error('the message stays over a run that started');
  };

  // A phone on its side, once the run has started and whatever the status
  // says: the screen and its keys lie inside the viewport, a dot has a
  // device pixel or more, and the command line and the buttons wait in the
  // menu, one tap away, as the folder is.
  tests.sideways = async () => {
    for (const [width, height, deviceScaleFactor] of [[915, 412, 2.625], [640, 360, 3], [568, 320, 2]]) {
      const what = `${width}x${height} at ${deviceScaleFactor}`;
      const page = await t.openPage('manual', { width, height, deviceScaleFactor, isMobile: true, hasTouch: true });
      await t.startRun(page, [], {});
      await page.evaluate(() => {
        document.getElementById('state').textContent = 'a status that says a great deal more than fits '.repeat(6);
        document.getElementById('update').hidden = false;
      });
      await sleep(300);
      const got = await page.evaluate(() => {
        const box = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
        return { canvas: box('canvas'), keys: box('keys'), words: box('words'), ratio: devicePixelRatio,
          scrolled: window.scrollY };
      });
      for (const name of ['canvas', 'keys']) {
        const [l, top, r, b] = got[name];
        if (l < 0 || top < 0 || r > width + 0.01 || b > height + 0.01 || r - l < 1) {
          throw new Error(`${what}: the ${name} lie at ${got[name].map(Math.round)}, not inside the viewport`);
        }
      }
      const dot = (got.canvas[2] - got.canvas[0]) * got.ratio / 640;
      if (dot < 1) throw new Error(`${what}: a dot is ${dot.toFixed(2)} device pixels`);
      if (got.words[2] - got.words[0] > 0) throw new Error(`${what}: the command line stands above the screen`);
      await page.click('#menu');
      const shown = await page.$eval('#words', (w) => w.getBoundingClientRect().width > 0);
      if (!shown) throw new Error(`${what}: the menu does not show the command line`);
      await page.click('#menu');
      await page.click('#to-folder');
      await sleep(800);
      const folder = await page.$eval('#folder', (f) => f.getBoundingClientRect().top);
      if (folder < 0 || folder > height / 2) throw new Error(`${what}: the folder button left the folder at ${folder}`);
      await page.close({ runBeforeUnload: false });
    }
  };

  return tests;
};
