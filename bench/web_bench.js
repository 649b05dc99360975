// The page of the browser build measured in headless Chromium: what it
// transfers (gzipped), what a first visit through scripts/serve-web costs,
// navigation to its first frame, the idle CPU of the editor, and a click and
// a tap to the frame that shows its dot. Prints a section of BENCHMARKS.md
// on standard output; bench/report puts it in.
//
//   node bench/web_bench.js [IDLE_SECONDS] [LOADS] [PRESSES]
//
// Needs scripts/build-web and tests/web's packages (npm ci in tests/web).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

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

function gzipped(name) {
  return zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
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
// page shows its first frame and its service worker holds the whole build:
// the bytes of the answers' bodies that the server's log tells, and the
// files it sent.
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
    await page.waitForFunction(() => window.zired && window.zired.measures.firstFrame >= 0 &&
      navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await sleep(1000);
  } finally {
    if (browser) await browser.close();
    server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  let bytes = 0, answers = 0, full = 0;
  for (const m of server.log().matchAll(/"GET [^"]*" (\d+) (\d+)/g)) {
    answers++;
    if (m[1] === '200') full++;
    bytes += Number(m[2]);
  }
  return { bytes, answers, full };
}

// A page of its own at the viewport given, the editor started with the
// measures on, at its start-up confirmation.
async function measuredRun(browser, base, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(base + '/index.html?manual');
  await page.evaluate(() => window.zired.ready);
  await page.evaluate(() => { window.run = window.zired.start([], { ZIRED_MEASURE: '1' }); });
  await page.waitForFunction(() => window.zired.measures.firstFrame >= 0);
  return page;
}

// Taps on a tablet's touch screen, each on its own cell, timed as the
// clicks are: the left button goes down when the finger lifts.
async function taps(browser, base) {
  const page = await measuredRun(browser, base, { width: 1024, height: 768, isMobile: true, hasTouch: true });
  const cdp = await page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tapAt = async (p) => {
    await touch('touchStart', [p]);
    await sleep(80);
    await touch('touchEnd', []);
  };
  const enter = await (await page.$('#keys [data-key="Enter"]')).boundingBox();
  await tapAt({ x: enter.x + enter.width / 2, y: enter.y + enter.height / 2 });
  await sleep(2500);
  const box = await (await page.$('#canvas')).boundingBox();
  for (let k = 0; k < presses; k++) {
    const [x, y] = cell(k);
    await tapAt({ x: box.x + (x + 0.5) * box.width / 640, y: box.y + (y + 0.5) * box.height / 400 });
    await sleep(250);
  }
  const taken = await page.evaluate(() => window.zired.measures.presses);
  await page.close({ runBeforeUnload: false });
  return taken;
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

  // The editor, idle, then clicks on the canvas.
  const page = await measuredRun(browser, base, { width: 1300, height: 900 });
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
  const mainThread = ((metricsAfter.TaskDuration - metricsBefore.TaskDuration) / wall) * 100;
  const script = ((metricsAfter.ScriptDuration - metricsBefore.ScriptDuration) / wall) * 100;
  const wakeups = (await page.evaluate(() => window.zired_timers)) / wall;
  const used = (type) => {
    let sum = 0;
    for (const p of after) {
      const q = before.find((b) => b.id === p.id);
      if (q && (!type || p.type === type)) sum += p.cpuTime - q.cpuTime;
    }
    return (sum / wall) * 100;
  };
  const idleRenderer = used('renderer');
  const idleAll = used(null);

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
  const tapped = await taps(browser, base);
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  const visit = await firstVisit();

  const wasm = gzipped('zired.wasm'), js = gzipped('zired.js');
  const page_files = ['index.html', 'page.css',
    ...fs.readdirSync(path.join(site, 'page')).filter((n) => !n.endsWith('.gz')).map((n) => 'page/' + n)].reduce((s, n) => s + gzipped(n), 0);
  const raw = (n) => fs.statSync(path.join(site, n)).size;
  const examples = ['demo.ptn', 'vodad.ptn', 'zired.mag', 'rokum.mag', 'vodad.efs']
    .reduce((sum, n) => sum + (fs.existsSync(path.join(site, 'examples', n)) ? gzipped('examples/' + n) : 0), 0);
  const clicks = taken.map((p) => p.ms);
  const clickMedian = median(clicks), clickWorst = Math.max(...clicks);
  const clickDrawn = median(taken.map((p) => p.drawnMs));
  const retraces = Math.max(...taken.map((p) => p.retraces));
  const tapMs = tapped.map((p) => p.ms);
  const tapMedian = median(tapMs), tapWorst = Math.max(...tapMs);
  const tapDrawn = median(tapped.map((p) => p.drawnMs));
  const tapRetraces = Math.max(...tapped.map((p) => p.retraces));
  const firstMedian = median(firsts);
  const mark = (ok) => (ok ? 'met' : 'missed');

  console.log(`## The page in the browser

Measured by \`bench/web_bench.js\` in headless ${version} (software drawing,
\`--disable-gpu\`), serving \`build-web/site/\` from this machine.

| Figure | Value | Aim | |
|---|---|---|---|
| Transfer, gzipped: \`zired.wasm\` + \`zired.js\` | ${kb(wasm)} KB + ${kb(js)} KB = ${kb(wasm + js)} KB (raw ${kb(raw('zired.wasm'))} KB + ${kb(raw('zired.js'))} KB; the page's own files ${kb(page_files)} KB more) | at most 700 KB | ${mark(wasm + js <= 700 * 1024)} |
| A first visit through \`scripts/serve-web\`, to the first frame and the whole build kept for offline use | ${kb(visit.bytes)} KB in ${visit.answers} answers (${visit.full} files, the rest "not modified") | about the gzipped transfer above, the page's own files and the example set | ${mark(visit.bytes <= (wasm + js + page_files + examples) * 1.1)} |
| Navigation to the first frame (median of ${firsts.length} loads) | ${firstMedian.toFixed(0)} ms (${firsts.map((v) => v.toFixed(0)).join(', ')}) | at most 1.5 s | ${mark(firstMedian <= 1500)} |
| Idle CPU of the page in the editor over ${idleSeconds} s | ${idleRenderer.toFixed(2)} % of a core for the page's renderer, of which its main thread ${mainThread.toFixed(2)} % and scripts and the program ${script.toFixed(2)} %; ${wakeups.toFixed(1)} wakeups a second (all of Chromium's processes: ${idleAll.toFixed(2)} %) | at most 1 % | ${mark(idleRenderer <= 1)} |
| A click to the frame that shows its dot (${clicks.length} clicks) | ${clickMedian.toFixed(1)} ms median (${clickDrawn.toFixed(1)} ms of it to the canvas), ${clickWorst.toFixed(1)} ms worst (${(clickWorst / frameMs).toFixed(1)} frames of 60 Hz); at most ${retraces} retrace(s) of machine time | at most 2 frames | ${mark(clickWorst <= 2 * frameMs)} |
| A tap to the frame that shows its dot (${tapMs.length} taps, a tablet's 1024 x 768 touch screen) | ${tapMedian.toFixed(1)} ms median (${tapDrawn.toFixed(1)} ms of it to the canvas), ${tapWorst.toFixed(1)} ms worst (${(tapWorst / frameMs).toFixed(1)} frames of 60 Hz); at most ${tapRetraces} retrace(s) of machine time | at most 2 frames | ${mark(tapWorst <= 2 * frameMs)} |

- The transfer is what a browser fetches for the program; the example set
  (${kb(examples)} KB gzipped) comes once, on the first visit.
- The first visit is counted at the server: the bodies of its answers,
  each file gzipped as \`scripts/build-web\` packed it; the page's own
  fetches and then its service worker's, which asks again for what the
  page has and is told "not modified" for all of it, and fetches the rest
  (the larger icon) once. Later visits, online or not, fetch nothing but the
  service worker's own check for a new build.
- The first frame is the start-up summary of the default command line
  (\`-e -t\`), timed from the start of the navigation; the compiled program
  is not kept between loads.
- Idle, the program sleeps on a timer until input comes or its next step
  is due (the same steps as the desktop window and the headless replay);
  frames go to the canvas only when the screen changed, and only the rows
  that did. The sound device is let go after 3 s of silence. The program's
  own share of the idle page is its scripts'; the rest is the renderer's own
  work while the program sleeps.
- A click is timed from the browser's mouse event to the first paint after
  the frame that changed the dot went into the canvas; a tap from the
  touch event that ends it (until the finger lifts, moves or rests, a touch
  may still become a stroke or the right button) to the same paint. "To
  the canvas" is the part until the frame is in the canvas, the program's
  own; the rest is the browser's wait for its next paint, which here
  comes at once after a click and only at the browser's next frame after
  a tap.`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
