// The page of the browser build in headless Chromium: the window-comparison
// scripts played in the page against the native headless run, a session of
// real input events against the native replay of its recording, Japanese
// text through the input method, the folder across a reload, an upload
// and a download, and the language the page hands on. touch.js,
// viewports.js and offline.js hold the page by touch and pen, on every
// viewport and offline; serve_web.js the server.
//
//   node run.js [TEST...]     (from scripts/test-web, after scripts/build-web)
//
// CHROMIUM names the browser (default: chromium on PATH).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { serve, launch } = require('./browser');

const root = path.resolve(__dirname, '../..');
const site = path.join(root, 'build-web/site');
const native = path.join(root, 'build');
const fixtures = path.join(root, 'tests/fixtures');

// ---- The page, served from a copy of the site with the test driver --------

function testSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-site-'));
  fs.cpSync(site, dir, { recursive: true });
  for (const f of ['zired_driver.js', 'zired_driver.wasm']) {
    fs.copyFileSync(path.join(root, 'build-web/cmake', f), path.join(dir, f));
  }
  return dir;
}

// ---- Native runs ------------------------------------------------------------

// Reads the "#!" lines of a test script.
function scriptHeader(file) {
  const header = { program: 'zired', args: [], env: {}, copies: [], status: 0 };
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const m = /^#! (\w+): (.*)$/.exec(line);
    if (!m) continue;
    if (m[1] === 'program') header.program = m[2];
    if (m[1] === 'args') header.args = m[2].split(/\s+/).filter((w) => w);
    if (m[1] === 'env') header.env[m[2].slice(0, m[2].indexOf('='))] = m[2].slice(m[2].indexOf('=') + 1);
    if (m[1] === 'copy') header.copies.push(m[2].split(/\s+/));
    if (m[1] === 'status') header.status = Number(m[2]);
  }
  return header;
}

// Runs the native program headless in a fresh directory holding files; gives
// the directory and the exit status.
function nativeRun(program, args, env, files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-native-'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
  const exe = program === 'driver' ? path.join(native, 'tests/zired_driver') : path.join(native, 'zired');
  // Its recovery copies, if any, in a state folder of its own.
  const state = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-state-'));
  const r = spawnSync(exe, args, { cwd: dir, env: { ...process.env, ZIRED_HOST: 'headless',
    XDG_STATE_HOME: state, ...env }, timeout: 120000 });
  fs.rmSync(state, { recursive: true, force: true });
  return { dir, status: r.status };
}

function filesOf(dir) {
  const out = {};
  for (const name of fs.readdirSync(dir)) out[name] = fs.readFileSync(path.join(dir, name));
  return out;
}

// ---- The page -----------------------------------------------------------------

let browser, base, served;

const pages = [];

// A viewport of a phone or a tablet also emulates its touch screen.
async function openPage(query, viewport = { width: 1300, height: 900 }) {
  const page = await browser.newPage();
  pages.push(page);
  await page.setViewport(viewport);
  page.on('pageerror', (e) => console.log('page error: ' + e.message + ' ' + e.stack));
  if (process.env.ZIRED_WEB_DEBUG) page.on('console', (m) => console.log('console: ' + m.text()));
  await page.goto(base + '/index.html?' + query);
  await page.evaluate(() => window.zired.ready);
  return page;
}

// The folder emptied, then holding these files.
async function setFolder(page, files) {
  await page.evaluate(async (files) => {
    for (const name of window.zired.files.list()) await window.zired.files.remove(name);
    for (const [name, bytes] of Object.entries(files)) await window.zired.files.write(name, new Uint8Array(bytes));
  }, Object.fromEntries(Object.entries(files).map(([n, b]) => [n, [...b]])));
}

async function pageFiles(page) {
  const files = await page.evaluate(() => Object.fromEntries(
    window.zired.files.list().map((n) => [n, [...window.zired.files.read(n)]])));
  return Object.fromEntries(Object.entries(files).map(([n, b]) => [n, Buffer.from(b)]));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, test, what, ms = 10000, ...args) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    if (await page.evaluate(test, ...args)) return;
    await sleep(20);
  }
  throw new Error('timed out waiting for ' + what);
}

// The real mouse, moved so that the drawn pointer reaches dot (x, y): the page
// takes relative motion, one CSS pixel per dot at the canvas's scale.
class Mouse {
  constructor(page) {
    this.page = page;
  }
  async init() {
    const box = await (await this.page.$('#canvas')).boundingBox();
    this.perDot = box.width / 640;
    this.x = box.x + box.width / 2;
    this.y = box.y + box.height / 2;
    this.box = box;
    await this.page.mouse.move(this.x, this.y);
  }
  async by(dx, dy) {
    // Unless the pointer is locked, back to the middle first when the motion
    // would leave the canvas.
    const locked = await this.page.evaluate(() => document.pointerLockElement !== null);
    const nx = this.x + dx * this.perDot, ny = this.y + dy * this.perDot;
    if (!locked && (nx < this.box.x + 2 || ny < this.box.y + 2 || nx > this.box.x + this.box.width - 2 ||
        ny > this.box.y + this.box.height - 2)) {
      await this.page.mouse.move(this.box.x - 5, this.box.y - 5);
      this.x = this.box.x + this.box.width / 2 - dx * this.perDot / 2;
      this.y = this.box.y + this.box.height / 2 - dy * this.perDot / 2;
      await this.page.mouse.move(this.x, this.y);
    }
    this.x += dx * this.perDot;
    this.y += dy * this.perDot;
    await this.page.mouse.move(this.x, this.y, { steps: 4 });
    await sleep(30);
  }
  async to(x, y) {
    if (process.env.ZIRED_WEB_DEBUG) console.log('to', x, y);
    const [px, py] = await this.page.evaluate(() => window.zired.pointer());
    if (px !== x || py !== y) await this.by(x - px, y - py);
    const at = await this.page.evaluate(() => window.zired.pointer());
    if (at[0] !== x || at[1] !== y) throw new Error(`the pointer is at ${at}, not ${x},${y}`);
  }
  // The first click on the screen, away from the editor's areas, locks the
  // pointer to the page.
  async take() {
    await this.to(300, 380);
    await this.clickHere();
    await waitFor(this.page, () => document.pointerLockElement !== null, 'the pointer lock');
  }
  async click(x, y, button = 'left') {
    await this.to(x, y);
    await this.clickHere(button);
  }
  async clickHere(button = 'left') {
    await this.page.mouse.down({ button });
    await sleep(80);
    await this.page.mouse.up({ button });
    await sleep(80);
  }
}

async function key(page, name, ms = 60) {
  await page.keyboard.press(name);
  await sleep(ms);
}

async function startRun(page, args, env) {
  await page.evaluate((args, env) => { window.run = window.zired.start(args, env); }, args, env);
  await waitFor(page, () => document.getElementById('state').dataset.state === 'opened',
    'the program to wait for the user');
  await page.focus('#keyboard');
}

const runEnded = (page) => page.evaluate(() => window.run);

// Esc, yes to leaving, yes to saving, and the message acknowledged: the run
// must end with status 0. The folder's files after it.
async function leaveAndSave(page) {
  await key(page, 'Escape', 200);
  await key(page, 'Enter', 200);
  await key(page, 'Enter', 1000);
  await key(page, 'Enter', 200);
  const status = await runEnded(page);
  if (status !== 0) throw new Error('the run ended with status ' + status);
  return pageFiles(page);
}

// ---- The tests ------------------------------------------------------------------

// A run of the editor in a fresh page on the example set alone, past the
// start-up confirmation, the mouse taken: the page, its mouse and the
// example's bytes.
async function startOnExample(env = {}) {
  const page = await openPage('manual');
  const original = fs.readFileSync(path.join(root, 'examples/vodad.ptn'));
  await setFolder(page, { 'vodad.ptn': original });
  await startRun(page, [], env);
  const mouse = new Mouse(page);
  await mouse.init();
  await key(page, 'Enter', 1500);
  await mouse.take();
  return { page, mouse, original };
}

const tests = {};

// Each window-comparison script, played in the page in real time, leaves the
// same files as the native headless run.
tests.window_scripts = async () => {
  const dir = path.join(root, 'tests/e2e/window');
  for (const name of fs.readdirSync(dir).filter((n) => n.endsWith('.zs')).sort()) {
    const file = path.join(dir, name);
    if (!/^#! window: compare/m.test(fs.readFileSync(file, 'utf8'))) continue;
    const h = scriptHeader(file);
    const inputs = {};
    for (const [from, to] of h.copies) inputs[to || path.basename(from)] = fs.readFileSync(path.join(fixtures, from));
    const want = nativeRun(h.program, h.args, { ...h.env, ZIRED_SCRIPT: file }, inputs);
    if (want.status !== h.status) throw new Error(`${name}: the native run ended with ${want.status}`);
    const program = h.program === 'driver' ? 'zired_driver' : 'zired';
    const page = await openPage('manual&program=' + program);
    await setFolder(page, { ...inputs, 'played.zs': fs.readFileSync(file) });
    const status = await page.evaluate((a, e) => window.zired.start(a, e), h.args,
      { ...h.env, ZIRED_SCRIPT: 'played.zs' });
    if (status !== h.status) throw new Error(`${name}: the page's run ended with ${status}`);
    const got = await pageFiles(page);
    delete got['played.zs'];
    const expected = filesOf(want.dir);
    for (const n of Object.keys(expected)) {
      if (!got[n]) throw new Error(`${name}: the page wrote no ${n}`);
      if (!got[n].equals(expected[n])) throw new Error(`${name}: ${n} differs from the native run`);
    }
    for (const n of Object.keys(got)) if (!expected[n]) throw new Error(`${name}: the page also wrote ${n}`);
    await page.close();
  }
};

// Real mouse and keys: confirm, paint, the line tool (which glides the
// pointer into the canvas) and a move after it, then leave and save. The
// recording of the session, replayed natively, saves the same file.
tests.input_session = async () => {
  const { page, mouse, original } = await startOnExample({ ZIRED_RECORD: 'session.zs' });
  // A stroke and a dot in the left colour, a dot in the right one.
  await mouse.to(35, 25);
  await page.mouse.down();
  await sleep(60);
  await mouse.by(40, 20);
  await page.mouse.up();
  await sleep(60);
  await mouse.click(105, 45);
  await mouse.click(125, 45, 'right');
  // Tab swaps the colours and stays the program's: the focus does not move.
  await key(page, 'Tab');
  if (!(await page.evaluate(() => document.activeElement.id === 'keyboard'))) {
    throw new Error('Tab moved the focus off the screen');
  }
  await mouse.click(145, 45);
  // The line tool glides the pointer into the canvas; the mouse moves on from there.
  await mouse.click(384, 184);
  await sleep(800);
  const [gx, gy] = await page.evaluate(() => window.zired.pointer());
  await page.mouse.move(mouse.x + 7 * mouse.perDot, mouse.y + 4 * mouse.perDot, { steps: 3 });
  mouse.x += 7 * mouse.perDot;
  mouse.y += 4 * mouse.perDot;
  await sleep(60);
  const [mx, my] = await page.evaluate(() => window.zired.pointer());
  if (mx !== gx + 7 || my !== gy + 4) {
    throw new Error(`after the glide to ${gx},${gy} a move of 7,4 dots ended at ${mx},${my}`);
  }
  await mouse.click(55, 155);
  await mouse.to(145, 195);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
  await sleep(100);
  await mouse.click(200, 200, 'right');
  await sleep(200);
  const got = await leaveAndSave(page);
  if (got['vodad.ptn'].equals(original)) throw new Error('the session saved nothing new');
  const replay = nativeRun('zired', [], { ZIRED_SCRIPT: 'session.zs' },
    { 'vodad.ptn': original, 'session.zs': got['session.zs'] });
  if (replay.status !== 0) throw new Error('the native replay ended with ' + replay.status);
  const want = filesOf(replay.dir);
  for (const n of ['vodad.ptn', 'vodad.bak']) {
    if (!got[n] || !got[n].equals(want[n])) throw new Error(`${n} differs from the native replay`);
  }
  await page.close();
};

// Text committed by the input method reaches the file dialog's name field in
// Shift_JIS, and the set is saved under that Japanese name.
tests.japanese_name = async () => {
  const { page, mouse } = await startOnExample();
  await mouse.click(580, 215);
  await sleep(300);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.imeSetComposition', { text: 'ぶろっく', selectionStart: 4, selectionEnd: 4 });
  await sleep(50);
  await cdp.send('Input.insertText', { text: 'ブロック' });
  await sleep(300);
  await key(page, 'Enter', 1200);
  await key(page, 'Enter', 200);
  await key(page, 'Escape', 200);
  await key(page, 'Enter', 200);
  await key(page, 'Escape', 200);
  const status = await runEnded(page);
  if (status !== 0) throw new Error('the run ended with status ' + status);
  const names = await page.evaluate(() => window.zired.files.list());
  if (!names.includes('ブロック.ptn')) throw new Error('no ブロック.ptn in ' + names.join(', '));
  const saved = await page.evaluate(() => window.zired.files.read('ブロック.ptn').length);
  if ((saved - 244) % 1090 !== 0) throw new Error('ブロック.ptn has ' + saved + ' bytes');
  await page.close();
};

// The language chosen on the page is kept across a reload and handed to the
// next run as ZIRED_LANG: the start-up's confirmation in English, then in
// Japanese again (the choice that the other tests find).
tests.language = async () => {
  let page = await openPage('manual');
  await page.select('#language', 'en');
  await page.close();
  page = await openPage('manual');
  for (const [language, confirmation] of [['en', '[OK?]'], ['ja', '[確認]']]) {
    const shown = await page.$eval('#language', (s) => s.value);
    if (shown !== language) throw new Error('the page chose ' + shown + ', not ' + language);
    await setFolder(page, { 'lang.zs': Buffer.from(`wait 100\nexpect text 8 1 ${confirmation}\nkey esc\n`) });
    const status = await page.evaluate(() => window.zired.start('-lnone',
      { ZIRED_HOST: 'headless', ZIRED_SCRIPT: 'lang.zs' }));
    if (status !== 1) throw new Error(`${language}: the run ended with ${status}, not the 1 of Esc`);
    await page.select('#language', 'ja');
  }
  await page.close();
};

// An uploaded file survives a reload and downloads as the same bytes; the
// first visit holds the example set.
tests.folder = async () => {
  const page = await openPage('manual');
  const examples = fs.readdirSync(path.join(root, 'examples')).sort();
  const first = await page.evaluate(() => window.zired.files.list());
  if (first.join() !== examples.join()) throw new Error('the first visit holds ' + first.join(', '));
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-files-'));
  const bytes = Buffer.from(Array.from({ length: 3000 }, (_, i) => (i * 37 + 11) & 255));
  fs.writeFileSync(path.join(tmp, 'mine.ptn'), bytes);
  fs.writeFileSync(path.join(tmp, 'notes.txt'), 'not a pattern file');
  const upload = await page.$('#upload');
  await upload.uploadFile(path.join(tmp, 'mine.ptn'), path.join(tmp, 'notes.txt'));
  await waitFor(page, () => window.zired.files.list().includes('mine.ptn') && window.zired.files.stored(),
    'the upload to be stored');
  await page.reload();
  await page.evaluate(() => window.zired.ready);
  const names = await page.evaluate(() => window.zired.files.list());
  if (names.includes('notes.txt')) throw new Error('a .txt file was taken');
  const kept = Buffer.from(await page.evaluate(() => [...(window.zired.files.read('mine.ptn') || [])]));
  if (!kept.equals(bytes)) throw new Error('mine.ptn did not survive the reload');
  const downloads = path.join(tmp, 'downloads');
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.evaluate(() => [...document.querySelectorAll('#files a')].find((a) => a.textContent === 'mine.ptn').click());
  const target = path.join(downloads, 'mine.ptn');
  for (let i = 0; i < 200 && !fs.existsSync(target); i++) await sleep(25);
  if (!fs.existsSync(target) || !fs.readFileSync(target).equals(bytes)) {
    throw new Error('the download of mine.ptn is not its bytes');
  }
  await page.close();
};

// An upload over a file of the folder, and "Restore the examples" over
// edited files, ask first: no leaves the folder as it was, yes keeps each
// file they replace as its backup. A file that is the same is no question.
tests.replacing_asks = async () => {
  const page = await openPage('manual');
  const example = (name) => fs.readFileSync(path.join(root, 'examples', name));
  const edited = (name) => Buffer.concat([example(name), Buffer.from('edited')]);
  let answer = false;
  let questions = 0;
  page.on('dialog', (d) => { questions++; if (answer) d.accept(); else d.dismiss(); });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-upload-'));
  fs.writeFileSync(path.join(tmp, 'vodad.ptn'), Buffer.from('uploaded'));
  const before = { 'vodad.ptn': edited('vodad.ptn'), 'vodad.efs': edited('vodad.efs'), 'demo.ptn': example('demo.ptn') };
  const restored = { ...before, 'vodad.ptn': example('vodad.ptn'), 'vodad.efs': example('vodad.efs'),
    'zired.mag': example('zired.mag'), 'rokum.mag': example('rokum.mag'),
    'vodad.bak': edited('vodad.ptn'), 'vodad.efs.bak': edited('vodad.efs') };
  const cases = [
    { what: 'restoring the examples', act: () => page.$eval('#examples', (b) => b.click()), yes: restored },
    { what: 'an upload', act: async () => (await page.$('#upload')).uploadFile(path.join(tmp, 'vodad.ptn')),
      yes: { ...before, 'vodad.ptn': Buffer.from('uploaded'), 'vodad.bak': edited('vodad.ptn') } },
  ];
  for (const c of cases) {
    for (const yes of [false, true]) {
      const want = yes ? c.yes : before;
      await setFolder(page, before);
      answer = yes;
      questions = 0;
      await c.act();
      const what = `${c.what}, answered ${yes ? 'yes' : 'no'}`;
      for (let i = 0; i < 250 && questions === 0; i++) await sleep(20);
      if (questions !== 1) throw new Error(`${what}: ${questions} questions`);
      await waitFor(page, (n) => window.zired.files.list().length === n && window.zired.files.stored(),
        `${what}: the folder`, 5000, Object.keys(want).length);
      const got = await pageFiles(page);
      if (Object.keys(got).sort().join() !== Object.keys(want).sort().join()) {
        throw new Error(`${what}: the folder holds ${Object.keys(got).sort().join(', ')}`);
      }
      for (const n of Object.keys(want)) if (!got[n].equals(want[n])) throw new Error(`${what}: ${n} differs`);
    }
  }
  // Over the examples themselves, restoring asks nothing and keeps no backup.
  await setFolder(page, Object.fromEntries(Object.keys(restored).filter((n) => !/\.bak$/.test(n))
    .map((n) => [n, example(n)])));
  questions = 0;
  await page.$eval('#examples', (b) => b.click());
  await sleep(500);
  const names = await page.evaluate(() => window.zired.files.list());
  if (questions !== 0 || names.some((n) => /\.bak$/.test(n))) {
    throw new Error(`restoring the examples over themselves asked ${questions} questions: ${names.join(', ')}`);
  }
};

// Leaving the page with unsaved work asks first; leaving anyway keeps the
// work in the break's copy beside the save file, and the next visit has it.
tests.leaving = async () => {
  const { page, mouse, original } = await startOnExample();
  await mouse.click(35, 25);
  await sleep(200);
  let asked = '';
  page.on('dialog', (d) => { asked = d.type(); d.accept(); });
  await page.reload();
  await page.evaluate(() => window.zired.ready);
  if (asked !== 'beforeunload') throw new Error('leaving did not ask first');
  const got = await pageFiles(page);
  if (!got['vodad.ptn'].equals(original)) throw new Error('leaving changed vodad.ptn');
  const copy = got['vodad.sav'];
  if (!copy || copy.equals(original) || copy.length !== original.length) {
    throw new Error('no copy of the unsaved work in vodad.sav: ' + Object.keys(got).join(', '));
  }
};

// When the browser ends the pointer lock (as it does on Esc, keeping the key
// itself), the program gets its Esc: here the exit question, then no save.
tests.lock_end_is_escape = async () => {
  const { page, mouse, original } = await startOnExample();
  await mouse.click(300, 380);
  await sleep(200);
  if (!(await page.evaluate(() => document.pointerLockElement !== null))) {
    throw new Error('a click on the screen did not lock the pointer');
  }
  await page.evaluate(() => document.exitPointerLock());
  await sleep(300);
  await key(page, 'Enter', 300);
  await key(page, 'Escape', 300);
  const status = await runEnded(page);
  if (status !== 0) throw new Error('the run ended with status ' + status);
  const got = await pageFiles(page);
  if (!got['vodad.ptn'].equals(original) || got['vodad.bak']) throw new Error('the run saved');
};

// The click that takes the mouse back after Esc ended the lock only locks
// it again: it never reaches the program, where it would answer the exit
// question that Esc asked with yes (and the save question next with no).
tests.click_that_takes_the_mouse = async () => {
  const { page, mouse, original } = await startOnExample();
  await mouse.click(105, 45);
  await page.evaluate(() => document.exitPointerLock());
  await sleep(300);
  await mouse.clickHere();
  await sleep(200);
  if (!(await page.evaluate(() => document.pointerLockElement !== null))) {
    throw new Error('the click did not lock the pointer again');
  }
  // No to the exit question, then leave and save: the painting is kept.
  await key(page, 'Escape', 300);
  const got = await leaveAndSave(page);
  if (got['vodad.ptn'].equals(original)) {
    throw new Error('the click that took the mouse back answered the exit question: the painting is lost');
  }
};

// A save to a name outside the page's folder, which the page never keeps,
// is refused as a file that cannot be opened, never reported as saved: from
// the command line and from the save dialog.
tests.save_outside_the_folder = async () => {
  const page = await openPage('manual');
  const original = fs.readFileSync(path.join(root, 'examples/vodad.ptn'));
  const rightSave = 'click right 580 215';
  const dialogSave = (name) => `click left 580 215\nwait 300\ntype ${name}\nkey enter\nwait 1000`;
  const cases = [
    { args: ['-l../lost'], save: rightSave },
    { args: ['-l/elsewhere/x'], save: rightSave },
    { args: ['-l/tmp/x'], save: rightSave },
    { args: [], save: dialogSave('../dlg') },
    { args: [], save: dialogSave('/tmp/dlg') },
  ];
  for (const c of cases) {
    const script = ['wait 100', 'key enter', 'wait 1500', 'click left 105 25', c.save, 'wait 50',
      'expect text 24 14 セーブファイルがオープンできない！（何か押してね）', 'click left 300 380',
      'wait 50', 'key esc', 'key enter', 'key esc', ''].join('\n');
    await setFolder(page, { 'vodad.ptn': original, 'played.zs': Buffer.from(script) });
    const status = await page.evaluate((a) => window.zired.start(a, { ZIRED_SCRIPT: 'played.zs' }), c.args);
    const what = c.args.join(' ') + ' ' + c.save.split('\n').join('; ');
    if (status !== 0) throw new Error(`${what}: the save was not refused (status ${status})`);
    const got = await pageFiles(page);
    if (Object.keys(got).sort().join() !== 'played.zs,vodad.ptn' || !got['vodad.ptn'].equals(original)) {
      throw new Error(`${what}: the folder holds ${Object.keys(got).join(', ')}`);
    }
  }
};

// Where the browser refuses the pointer lock, only the click that asked for
// it is kept from the program: the mouse works unlocked after it.
tests.refused_lock = async () => {
  const page = await openPage('manual');
  await page.evaluate(() => {
    HTMLCanvasElement.prototype.requestPointerLock = () => Promise.reject(new Error('refused'));
  });
  const original = fs.readFileSync(path.join(root, 'examples/vodad.ptn'));
  await setFolder(page, { 'vodad.ptn': original });
  await startRun(page, [], {});
  const mouse = new Mouse(page);
  await mouse.init();
  await key(page, 'Enter', 1500);
  await mouse.click(300, 380);
  await mouse.click(105, 45);
  if ((await leaveAndSave(page))['vodad.ptn'].equals(original)) throw new Error('the click did not paint');
};

// ---- The recovery copy -------------------------------------------------------

// The set after a click on canvas cell (0, 0) of the example, as a break
// keeps it natively.
function paintedExample(original) {
  const paint = 'key enter\nwait 1500\nclick left 35 25\nwait 100\nbreak\n';
  const run = nativeRun('zired', [], { ZIRED_SCRIPT: 'paint.zs' }, { 'vodad.ptn': original, 'paint.zs': paint });
  return fs.readFileSync(path.join(run.dir, 'vodad.sav'));
}

// The tab's renderer crashes, as an ended or discarded tab goes: no event,
// no last word.
async function crash(page) {
  const cdp = await page.createCDPSession();
  // The answer never comes: the page is gone.
  cdp.send('Page.crash').catch(() => {});
  await sleep(500);
}

// A fresh tab's start that only recovers (it leaves at the start-up
// summary): its status, its folder and what the page shows of the folder.
async function recoveringStart() {
  const page = await openPage('manual');
  await page.evaluate(() => window.zired.files.write('leave.zs',
    new TextEncoder().encode('wait 100\nkey esc\n')));
  const status = await page.evaluate(() => window.zired.start([], { ZIRED_SCRIPT: 'leave.zs' }));
  const files = await pageFiles(page);
  const shown = await page.evaluate(() => document.getElementById('files').textContent);
  return { page, status, files, shown };
}

const copyStored = (page) => waitFor(page, () => window.zired.recovery().some((n) => /\.ptn$/.test(n)),
  'the recovery copy to be stored', 5000);

// A tab that crashes a second after its last change keeps that work: the
// next visit's start recovers it into the folder as vodad.sav and says so
// beside the files. Until then, a start in another tab takes no copy of a
// tab that is still running, nor removes it.
tests.crashed_tab_is_recovered = async () => {
  const { page, mouse, original } = await startOnExample();
  const want = paintedExample(original);
  await mouse.click(35, 25);
  await sleep(1100);
  await copyStored(page);
  const other = await recoveringStart();
  if (other.status !== 1 || other.files['vodad.sav'] || /recovered/.test(other.shown)) {
    throw new Error('a start beside a running tab took its copy: ' + Object.keys(other.files).join(', '));
  }
  await other.page.reload();
  await other.page.evaluate(() => window.zired.ready);
  if (!(await other.page.evaluate(() => window.zired.recovery().some((n) => /\.ptn$/.test(n))))) {
    throw new Error('a start beside a running tab removed its copy');
  }
  await crash(page);
  const next = await recoveringStart();
  if (next.status !== 1) throw new Error('the recovering start ended with status ' + next.status);
  if (!next.files['vodad.sav'] || !next.files['vodad.sav'].equals(want)) {
    throw new Error('the crashed tab\'s work is not in vodad.sav: ' + Object.keys(next.files).join(', '));
  }
  if (!next.files['vodad.ptn'].equals(original)) throw new Error('the recovery changed vodad.ptn');
  if (!/vodad\.sav \(recovered from a session that ended unexpectedly at /.test(next.shown)) {
    throw new Error('the files panel does not tell of the recovery: ' + next.shown);
  }
  if (await next.page.evaluate(() => window.zired.recovery().length) !== 0) {
    throw new Error('the recovered copy stays in the store');
  }
};

// A tab hidden at once after a change writes its copy then, without waiting
// for its second: discarded while hidden (no unload event, as a phone
// discards a tab in the background), its work is recovered all the same.
tests.hidden_tab_is_recovered = async () => {
  const { page, mouse, original } = await startOnExample();
  const want = paintedExample(original);
  await mouse.click(35, 25);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await sleep(100);
  await crash(page);
  const next = await recoveringStart();
  if (!next.files['vodad.sav'] || !next.files['vodad.sav'].equals(want)) {
    throw new Error('the hidden tab\'s work is not in vodad.sav: ' + Object.keys(next.files).join(', '));
  }
};

// What IndexedDB had not stored when a page went away waits in localStorage:
// the next visit takes it into the folder and the recovery store (an empty
// word removes the name) and clears the words.
tests.kept_in_local_storage = async () => {
  const page = await openPage('manual');
  await setFolder(page, { 'gone.ptn': Buffer.from('old') });
  const visit = async (words) => {
    await page.evaluate((words) => { for (const [k, v] of Object.entries(words)) localStorage.setItem(k, v); }, words);
    await page.reload();
    await page.evaluate(() => window.zired.ready);
    const left = await page.evaluate(() => Object.keys(localStorage).filter((k) => /^zired-(unsaved|recovery):/.test(k)));
    if (left.length) throw new Error('the words stay in localStorage: ' + left.join(', '));
    return { files: await pageFiles(page), recovery: await page.evaluate(() => window.zired.recovery()) };
  };
  const bytes = Buffer.from('kept bytes');
  let got = await visit({ 'zired-unsaved:kept.ptn': bytes.toString('base64'), 'zired-unsaved:gone.ptn': '',
    'zired-recovery:kept.ptn': bytes.toString('base64') });
  if (Object.keys(got.files).join() !== 'kept.ptn' || !got.files['kept.ptn'].equals(bytes)) {
    throw new Error('the folder holds ' + Object.keys(got.files).join(', '));
  }
  if (!got.recovery.includes('kept.ptn')) throw new Error('the recovery store holds ' + got.recovery.join(', '));
  got = await visit({ 'zired-recovery:kept.ptn': '' });
  if (got.recovery.includes('kept.ptn')) throw new Error('an empty word left kept.ptn in the recovery store');
};

// The tests of the page by touch and pen, offline and on every viewport
// share the helpers above.
const shared = { root, served: () => served, browser: () => browser, base: () => base, serve, sleep, waitFor, openPage, setFolder, pageFiles, startRun,
  runEnded, nativeRun, filesOf };
for (const more of ['./touch', './offline', './viewports', './serve_web', './closing', './page_text', './storage', './kept_work']) Object.assign(tests, require(more)(shared));

async function main() {
  const chosen = process.argv.slice(2);
  const dir = testSite();
  served = dir;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-chromium-'));
  let server = null;
  let failed = 0;
  // The server, Chromium and their folders go however the tests end.
  try {
    server = await serve(dir);
    base = 'http://127.0.0.1:' + server.address().port;
    browser = await launch(profile);
    // The folder's first visit is seen by the first page of a fresh profile.
    const order = ['folder', 'window_scripts', 'input_session', 'japanese_name', 'leaving',
      'lock_end_is_escape', 'click_that_takes_the_mouse', 'refused_lock', 'save_outside_the_folder',
      'replacing_asks', 'language', 'touch_phone', 'touch_tablet', 'pen_phone', 'pen_tablet', 'trackpad',
      'viewports', 'start_errors', 'installable', 'offline', 'new_build', 'serve_web',
      'crashed_tab_is_recovered', 'hidden_tab_is_recovered', 'kept_in_local_storage', 'closed_tab_sleeps',
      'sideways', 'first_touch', 'keyboard_on_stroke', 'upload_names', 'setting_errors', 'page_languages', 'stay_on_old_build',
      'storage_cleared', 'storage_blocked', 'kept_work', 'told_once'];
    for (const name of order) {
      if (chosen.length && !chosen.includes(name)) continue;
      const started = Date.now();
      try {
        await tests[name]();
        console.log(`ok   web/${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
      } catch (e) {
        failed++;
        console.log(`FAIL web/${name}: ${e.message}`);
        for (const page of pages) if (!page.isClosed()) console.log('  the page says: ' + await page.evaluate(() => document.getElementById('state').textContent).catch(() => '(no answer)'));
      }
      for (const page of pages.splice(0)) if (!page.isClosed()) await page.close();
    }
  } finally {
    if (browser) await browser.close().catch(() => browser.process()?.kill('SIGKILL'));
    if (server) server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
