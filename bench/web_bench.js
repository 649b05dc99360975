// The page of the browser build measured in headless Chromium: what it
// transfers, what a first visit through scripts/serve-web costs before its
// first frame and after it, navigation to its first frame, the idle CPU of
// the editor on a browser where it is the only page, and a click, a tap and
// a stroke to the frame that shows the dot. Prints a section of
// BENCHMARKS.md on standard output; bench/report puts it in.
//
//   node bench/web_bench.js [IDLE_SECONDS] [LOADS] [PRESSES]
//
// Needs scripts/build-web and tests/web's packages (npm ci in tests/web).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const http = require('http');
const root = path.resolve(__dirname, '..');
const site = path.join(root, 'build-web/site');
const { serve, serveWeb, launch } = require(path.join(root, 'tests/web/browser'));
const idleSeconds = Number(process.argv[2] || 10);
const loads = Number(process.argv[3] || 5);
const presses = Number(process.argv[4] || 20);
const frameMs = 1000 / 60;

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const kb = (n) => (n / 1024).toFixed(0);

// A file of the site as the server sends it to a browser that takes Brotli.
function packed(name) {
  const file = path.join(site, name);
  return fs.statSync(fs.existsSync(file + '.br') ? file + '.br' : file).size;
}

async function cpuTimes(browser) {
  const cdp = await browser.target().createCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  return processInfo;
}

// The cells of the canvas that the clicks and the taps paint, one each.
const cell = (k) => [37 + 10 * (k % 30), 55 + 10 * Math.floor(k / 30)];

// A first visit through scripts/serve-web on a fresh profile, until the
// page shows its first frame, and on until its service worker holds the
// whole build: the bytes of the answers' bodies that the server's log
// tells, before the first frame and after it (the bench asks the server for
// a name of no file as soon as the frame is there, and its line in the log
// parts the two), and the files it sent.
async function firstVisit() {
  const server = await serveWeb();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-bench-'));
  // The server and the browser end with the visit, also when it fails.
  let browser;
  try {
    browser = await launch(profile);
    const page = await browser.newPage();
    await page.setViewport({ width: 1300, height: 900 });
    await page.goto(`http://127.0.0.1:${server.port}/index.html`);
    await page.waitForFunction(() => window.zired && window.zired.measures.firstFrame >= 0,
      { timeout: 30000, polling: 2 });
    await new Promise((resolve) => http.get({ host: '127.0.0.1', port: server.port, path: '/the-first-frame-is-shown' },
      (res) => { res.resume(); res.on('end', resolve); }));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await sleep(1500);
  } finally {
    if (browser) await browser.close();
    server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const visit = { before: 0, after: 0, answers: 0, full: 0 };
  let shown = false;
  for (const m of server.log().matchAll(/"GET ([^ ]*) [^"]*" (\d+) (\d+)/g)) {
    if (m[1] === '/the-first-frame-is-shown') { shown = true; continue; }
    visit.answers++;
    if (m[2] === '200') visit.full++;
    visit[shown ? 'after' : 'before'] += Number(m[3]);
  }
  return visit;
}

// A page of its own at the viewport given, the editor started with the
// measures on, at its start-up confirmation.
async function measuredRun(browser, base, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(base + '/index.html?manual');
  await page.evaluate(() => window.zired.ready);
  // The work an earlier page of the benchmark left is offered over the
  // screen: later.
  await page.evaluate(() => document.getElementById('kept-later').click());
  await page.evaluate(() => { window.run = window.zired.start([], { ZIRED_MEASURE: '1' }); });
  await page.waitForFunction(() => window.zired.measures.firstFrame >= 0);
  return page;
}

// Taps and strokes on a tablet's touch screen, each on its own cell, timed
// as the clicks are: a tap's left button goes down when the finger lifts (a
// still finger may yet become a long press), a stroke's when the finger
// first moves past the slop of a tap.
async function touches(browser, base) {
  const page = await measuredRun(browser, base, { width: 1024, height: 768, isMobile: true, hasTouch: true });
  const cdp = await page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tapAt = async (p) => {
    await touch('touchStart', [p]);
    await sleep(60);
    await touch('touchEnd', []);
  };
  const enter = await (await page.$('#keys [data-key="Enter"]')).boundingBox();
  await tapAt({ x: enter.x + enter.width / 2, y: enter.y + enter.height / 2 });
  await sleep(2500);
  const box = await (await page.$('#canvas')).boundingBox();
  const at = (k) => { const [x, y] = cell(k); return { x: box.x + (x + 0.5) * box.width / 640, y: box.y + (y + 0.5) * box.height / 400 }; };
  for (let k = 0; k < presses; k++) {
    await tapAt(at(k));
    await sleep(250);
  }
  // Strokes: down, a still moment, then moves of 4 CSS pixels a frame, each
  // from a cell of its own that no tap or stroke before it has painted
  // (three cells apart, from row 5 on).
  const strokeAt = (j) => ({ x: box.x + (37.5 + 30 * (j % 10)) * box.width / 640,
    y: box.y + (75.5 + 20 * Math.floor(j / 10)) * box.height / 400 });
  for (let j = 0; j < presses; j++) {
    const p = strokeAt(j);
    await touch('touchStart', [p]);
    await sleep(40);
    for (let i = 1; i <= 6; i++) {
      await touch('touchMove', [{ x: p.x + 4 * i, y: p.y }]);
      await sleep(16);
    }
    await touch('touchEnd', []);
    await sleep(250);
  }
  const taken = await page.evaluate(() => window.zired.measures.presses);
  await page.close({ runBeforeUnload: false });
  return { taps: taken.filter((p) => p.kind === 'tap'), strokes: taken.filter((p) => p.kind === 'stroke') };
}

// The renderer processes of the browser by id.
const renderers = async (browser) => new Set((await cpuTimes(browser)).filter((p) => p.type === 'renderer').map((p) => p.id));

// The idle editor on a browser of its own where it is the only page: every
// other page closed, and their renderers given time to go. What remains:
// the page's renderer and its service worker's (one process for the site,
// or two; Chromium may also keep a spare renderer for the next page), and
// the browser's other processes.
async function idle(base) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-bench-'));
  const browser = await launch(profile);
  try {
    const blank = await browser.pages();
    const page = await measuredRun(browser, base, { width: 1300, height: 900 });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    for (const p of blank) await p.close();
    await sleep(2000);
    const left = await renderers(browser);
    await page.focus('#keyboard');
    await page.keyboard.press('Enter');
    await sleep(2500);
    const pageCdp = await page.createCDPSession();
    await pageCdp.send('Performance.enable');
    const metrics = async () => Object.fromEntries(
      (await pageCdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    await page.evaluate(() => {
      // The program's sleeps end on timers; their number is its wakeups.
      window.zired_timers = 0;
      const original = window.setTimeout;
      window.setTimeout = function () { window.zired_timers++; return original.apply(this, arguments); };
    });
    const metricsBefore = await metrics();
    const before = await cpuTimes(browser);
    const wallBefore = Date.now();
    await sleep(idleSeconds * 1000);
    const after = await cpuTimes(browser);
    const wall = (Date.now() - wallBefore) / 1000;
    const metricsAfter = await metrics();
    const used = (keep) => {
      let sum = 0;
      for (const p of after) {
        const q = before.find((b) => b.id === p.id);
        if (q && keep(p)) sum += p.cpuTime - q.cpuTime;
      }
      return (sum / wall) * 100;
    };
    const result = {
      renderers: used((p) => p.type === 'renderer'), count: left.size, all: used(() => true),
      mainThread: ((metricsAfter.TaskDuration - metricsBefore.TaskDuration) / wall) * 100,
      script: ((metricsAfter.ScriptDuration - metricsBefore.ScriptDuration) / wall) * 100,
      wakeups: (await page.evaluate(() => window.zired_timers)) / wall,
    };
    await page.close({ runBeforeUnload: false });
    return result;
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-bench-'));
  const browser = await launch(profile);
  const version = await browser.version();

  // Navigation to the first frame: the start-up summary of the default
  // command line, from the start of the navigation. The first load fills the
  // folder with the examples and the browser's cache; it is not counted.
  const firsts = [];
  for (let i = 0; i <= loads; i++) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1300, height: 900 });
    await page.goto(base + '/index.html');
    await page.waitForFunction(() => window.zired && window.zired.measures.firstFrame >= 0,
      { timeout: 20000 });
    const ms = await page.evaluate(() => window.zired.measures.firstFrame);
    if (i > 0) firsts.push(ms);
    await page.evaluate(() => { window.onbeforeunload = null; });
    await page.close({ runBeforeUnload: false });
  }

  // Clicks on the canvas.
  const page = await measuredRun(browser, base, { width: 1300, height: 900 });
  await page.focus('#keyboard');
  await page.keyboard.press('Enter');
  await sleep(2500);
  const box = await (await page.$('#canvas')).boundingBox();
  const perDot = box.width / 640;
  // The drawn pointer moves by relative motion: from the middle of the
  // screen to the canvas cell (k, 3), then a press and a release.
  let [px, py] = await page.evaluate(() => window.zired.pointer());
  let mx = box.x + box.width / 2, my = box.y + box.height / 2;
  await page.mouse.move(mx, my);
  // The first click only locks the pointer to the page.
  await page.mouse.down();
  await page.mouse.up();
  await page.waitForFunction(() => document.pointerLockElement !== null);
  for (let k = 0; k < presses; k++) {
    const [tx, ty] = cell(k);
    mx += (tx - px) * perDot;
    my += (ty - py) * perDot;
    await page.mouse.move(mx, my, { steps: 2 });
    await sleep(100);
    [px, py] = await page.evaluate(() => window.zired.pointer());
    await page.mouse.down();
    await sleep(120);
    await page.mouse.up();
    await sleep(150);
  }
  const taken = await page.evaluate(() => window.zired.measures.presses);
  await page.close({ runBeforeUnload: false });
  const touched = await touches(browser, base);
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
  const still = await idle(base);
  server.close();
  const visit = await firstVisit();

  const wasm = packed('zired.wasm'), js = packed('zired.js');
  const pageFiles = ['index.html', 'page.css',
    ...fs.readdirSync(path.join(site, 'page')).filter((n) => n.endsWith('.js')).map((n) => 'page/' + n)]
    .reduce((sum, n) => sum + packed(n), 0);
  const raw = (n) => fs.statSync(path.join(site, n)).size;
  const examples = fs.readFileSync(path.join(site, 'examples/list.txt'), 'utf8').split('\n').filter((n) => n)
    .reduce((sum, n) => sum + packed('examples/' + n), 0);
  const figures = (list, key = 'ms') => {
    const v = list.map((p) => p[key]);
    return { median: median(v), worst: Math.max(...v), n: v.length };
  };
  const frames = (ms) => (ms / frameMs).toFixed(1);
  const click = figures(taken), clickDrawn = median(taken.map((p) => p.drawnMs));
  const retraces = Math.max(...taken.map((p) => p.retraces));
  const tap = figures(touched.taps), tapDown = figures(touched.taps, 'fromDownMs');
  const tapDrawn = median(touched.taps.map((p) => p.drawnMs));
  const stroke = figures(touched.strokes);
  const touchRetraces = Math.max(...[...touched.taps, ...touched.strokes].map((p) => p.retraces));
  const firstMedian = median(firsts);
  const mark = (ok) => (ok ? 'met' : 'missed');
  const idleValue = `${still.renderers.toFixed(2)} % of a core for the ${still.count} renderers left (the page's ` +
    'and its service worker\'s, and any spare one Chromium keeps for a next page), of which the page\'s main ' +
    `thread ${still.mainThread.toFixed(2)} % and scripts and the program ${still.script.toFixed(2)} %; ` +
    `${still.wakeups.toFixed(1)} wakeups a second. All of Chromium's processes: ${still.all.toFixed(2)} %`;

  console.log(`## The page in the browser

Measured by \`bench/web_bench.js\` in headless ${version} (software drawing,
\`--disable-gpu\`), serving \`build-web/site/\` from this machine.

| Figure | Value | Aim | |
|---|---|---|---|
| Transfer, Brotli: \`zired.wasm\` + \`zired.js\` | ${kb(wasm)} KB + ${kb(js)} KB = ${kb(wasm + js)} KB (raw ${kb(raw('zired.wasm'))} KB + ${kb(raw('zired.js'))} KB; the page's own files ${kb(pageFiles)} KB more) | at most 700 KB | ${mark(wasm + js <= 700 * 1024)} |
| A first visit through \`scripts/serve-web\`, to the first frame | ${kb(visit.before)} KB | at most 300 KB | ${mark(visit.before <= 300 * 1024)} |
| The same visit after its first frame, until the whole build is kept for offline use | ${kb(visit.after)} KB (in all ${visit.answers} answers, ${visit.full} of them files, the rest "not modified") | | |
| Navigation to the first frame (median of ${firsts.length} loads) | ${firstMedian.toFixed(0)} ms (${firsts.map((v) => v.toFixed(0)).join(', ')}) | at most 1.5 s | ${mark(firstMedian <= 1500)} |
| Idle CPU of the page in the editor over ${idleSeconds} s, the only page of its browser | ${idleValue} | at most 1 % | ${mark(still.renderers <= 1)} |
| A click to the frame that shows its dot (${click.n} clicks) | ${click.median.toFixed(1)} ms median (${clickDrawn.toFixed(1)} ms of it to the canvas), ${click.worst.toFixed(1)} ms worst (${frames(click.worst)} frames of 60 Hz); at most ${retraces} retrace(s) of machine time | at most 2 frames | ${mark(click.worst <= 2 * frameMs)} |
| A tap to the frame that shows its dot, from the lift (${tap.n} taps of 60 ms, a tablet's 1024 x 768 touch screen) | ${tap.median.toFixed(1)} ms median (${tapDrawn.toFixed(1)} ms of it to the canvas), ${tap.worst.toFixed(1)} ms worst (${frames(tap.worst)} frames) | at most 2 frames | ${mark(tap.worst <= 2 * frameMs)} |
| The same taps, from the touch going down | ${tapDown.median.toFixed(1)} ms median, ${tapDown.worst.toFixed(1)} ms worst (${frames(tapDown.worst)} frames): the tap's own 60 ms and the lift's wait | none of its own: a still finger waits for its lift, and the aim is the lift's, above | |
| A stroke to the frame that shows its first dot, from its first move (${stroke.n} strokes) | ${stroke.median.toFixed(1)} ms median, ${stroke.worst.toFixed(1)} ms worst (${frames(stroke.worst)} frames); at most ${touchRetraces} retrace(s) of machine time for taps and strokes | at most 2 frames | ${mark(stroke.worst <= 2 * frameMs)} |

- The transfer is what a browser that takes Brotli fetches for the
  program; the example set (${kb(examples)} KB) comes once, on the first visit.
- The first visit is counted at the server: the bodies of its answers,
  each file in Brotli as \`scripts/build-web\` packed it. Before the first
  frame: the page, its scripts, the program and the two files of the
  example set that the default command line reads at its start
  (\`vodad.ptn\`, and \`zired.mag\`, whose presence \`-e\` asks). After
  it: the rest of the example set, the manifest and the icons, and the
  service worker, which asks again for what the page has and is told "not
  modified" for all of it, and fetches the rest (the larger icon) once.
  Later visits, online or not, fetch nothing but the service worker's own
  check for a new build.
- The first frame is the start-up summary of the default command line
  (\`-e -t\`), timed from the start of the navigation; the compiled program
  is not kept between loads.
- The idle CPU is measured on a browser of its own whose other pages are
  closed and whose renderers for them are gone: the renderers left are the
  page's and its service worker's (Chromium may run both in one process);
  "all of Chromium's processes" adds the browser's own, its GPU process
  (software drawing here) and its network and storage services. Idle, the
  program sleeps on a timer until input comes or its next step is due (the
  same steps as the desktop window and the headless replay); frames go to
  the canvas only when the screen changed, and only the rows that did. The
  sound device is let go after 3 s of silence.
- A click is timed from the browser's mouse event to the first paint after
  the frame that changed the dot went into the canvas; a tap from the
  touch event that ends it (a still finger may yet become a long press or
  a stroke: its left button goes down when it lifts) and from the touch
  that began it; a stroke from the move that takes the finger past the
  slop of a tap (10 CSS pixels), which presses the left button on the dot
  first touched. "To the canvas" is the part until the frame is in the
  canvas, the program's own; the rest is the browser's wait for its next
  paint.`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
