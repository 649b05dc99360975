// Runs of the program: its code loaded and compiled once, a fresh instance
// for each run with its own copy of the folder, and the page's calls into the
// running instance, each by the name the program exports.
import * as folder from './folder.js';
import { beeper } from './audio.js';
import { frameShown, pressShown } from './measures.js';

// The running instance's copy of the folder is this folder of its own files.
const workDir = '/work';
// Its state folder, where the program keeps its recovery copies: a copy of
// the page's recovery store. Each copy's place (NAME.ptn beside NAME.lock)
// that a running program uses is held as a Web Lock of that name, which the
// browser lets go of however the tab ends (closed, crashed, discarded); a
// place another tab holds is shown to the program as taken (a folder where
// its lock file would be), and its copy is not.
const stateDir = '/state';
const recoveryDir = stateDir + '/zired/recovery';
const lockPrefix = 'zired-recovery/';
const placeOf = (name) => name.replace(/\.(ptn|lock)$/, '');

let run = null;        // the running instance: {module, fs, done, status}
let closed = false;    // the page has gone: no run starts, none wakes
let compiled = null;   // the program's compiled code, kept for every run
let canvas = null;
let print = () => {};

// 'started', 'opened' (the program waits for the user), 'ended' (status, and
// the lines it wrote when it ended before it opened, or null).
const listeners = { started: [], opened: [], ended: [] };
export function on(event, listener) {
  listeners[event].push(listener);
}
function tell(event, ...args) {
  for (const listener of listeners[event]) listener(...args);
}

// The canvas the program draws on, and where its output lines go.
export function attach(screenCanvas, printLine) {
  canvas = screenCanvas;
  print = printLine;
  folder.on('put', (name, bytes) => {
    if (!run || !run.fs) return;
    if (bytes) {
      run.fs.writeFile(workDir + '/' + name, bytes);
    } else {
      try { run.fs.unlink(workDir + '/' + name); } catch (e) { /* not there */ }
    }
  });
}

// The program's files: name.js, which defines createZired, and name.wasm.
export function load(name) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = name + '.js';
    script.onload = resolve;
    script.onerror = () => reject(new Error('cannot load ' + name + '.js'));
    document.head.append(script);
  }).then(async () => {
    compiled = await WebAssembly.compileStreaming(fetch(name + '.wasm'))
      .catch(async () => WebAssembly.compile(await (await fetch(name + '.wasm')).arrayBuffer()));
  });
}

export const running = () => run !== null && !closed;
const live = () => run && run.module && run.status === null;

// The places of the recovery store that running pages hold.
async function heldPlaces() {
  if (!navigator.locks) return new Set();
  const { held } = await navigator.locks.query();
  return new Set(held.map((l) => l.name).filter((n) => n.startsWith(lockPrefix))
    .map((n) => n.slice(lockPrefix.length)));
}

// The run holds the place it writes its copy in from its first copy on.
function holdPlaces(thisRun) {
  if (!navigator.locks) return;
  for (const place of thisRun.places) {
    if (thisRun.held.has(place)) continue;
    thisRun.held.set(place, null);
    navigator.locks.request(lockPrefix + place, () => new Promise((release) => {
      if (thisRun.held.has(place)) thisRun.held.set(place, release); else release();
    }));
  }
}

// The name in the folder of a path the program wrote (vodad.sav,
// /work/vodad.sav), or null for a path outside it.
export function folderName(path) {
  const name = path.startsWith(workDir + '/') ? path.slice(workDir.length + 1) : path;
  return folder.fileName(name);
}

// A save's temporary file, which the host's file layer names so
// (ZIRED-XXXXXX.$$$) and renames or removes before it is done with it.
const isTemporary = (name) => /^ZIRED-[0-9A-Z]{6}\.\$\$\$$/.test(name);

// The plain files of a folder of the program's whose names pass keep, name
// -> bytes.
function filesIn(fs, dir, keep) {
  const copy = new Map();
  for (const name of fs.readdir(dir)) {
    if (!keep(name) || isTemporary(name) || !fs.isFile(fs.stat(dir + '/' + name).mode)) continue;
    copy.set(name, fs.readFile(dir + '/' + name));
  }
  return copy;
}

// What the program's state folder holds now, into the recovery store; a
// promise, kept when the store has it.
function takeRecovery(thisRun) {
  let copy;
  // Temporary files of a write under way are no copies.
  try { copy = filesIn(thisRun.fs, recoveryDir, (name) => /\.(ptn|lock)$/.test(name)); } catch (e) {
    return Promise.resolve();
  }
  holdPlaces(thisRun);
  return folder.takeRecovery(copy, thisRun.ownRecovery);
}

// What the program changed in its copy of the folder, into the folder; a
// promise, kept when the folder and the recovery store have it.
let taking = false;
export function takeFiles() {
  if (!run || !run.fs) return Promise.resolve();
  taking = true;
  try {
    run.recoveryStored = takeRecovery(run);
    return Promise.all([run.recoveryStored, folder.takeFromProgram(filesIn(run.fs, workDir, () => true))]);
  } finally {
    taking = false;
  }
}

// The program's folders are kept by the page: a file there is on disk once
// the page has stored it, and the program's fsync waits for that (the
// runtime's fsync asks the folder's type for syncfs; sync_library.js).
function keptFolder(fs) {
  return { ...fs.filesystems.MEMFS,
    syncfs: (mount, populate, done) => {
      takeFiles().then(() => folder.flush()).then(() => done(null), (e) => done(e));
    },
    syncNow: () => folder.flushNow() };
}

let takeScheduled = false;
function scheduleTake() {
  if (takeScheduled) return;
  takeScheduled = true;
  setTimeout(() => { takeScheduled = false; takeFiles(); }, 0);
}

// The program's writes reach the folder when it closes a file it wrote,
// renames or removes one. The page's own reading of the files is no change.
// A copy renamed into the state folder names a place of the run's own.
function watchFiles(fs, thisRun) {
  for (const op of ['close', 'rename', 'unlink']) {
    const original = fs[op];
    fs[op] = function (stream, to) {
      const result = original.apply(this, arguments);
      if (op === 'rename' && typeof to === 'string' && to.startsWith(recoveryDir + '/')) {
        thisRun.places.add(placeOf(to.slice(recoveryDir.length + 1)));
      }
      const written = op !== 'close' || (stream && (stream.flags & 3) !== 0);
      if (written && !taking) scheduleTake();
      return result;
    };
  }
}

// A run with these words and settings (ZIRED_* only); a promise of its exit
// status.
export function start(args, vars) {
  if (run) throw new Error('the program is running');
  if (closed) return new Promise(() => {});
  let finished;
  const done = new Promise((resolve) => { finished = resolve; });
  const thisRun = { fs: null, module: null, done, status: null, opened: false, lines: [],
    places: new Set(), held: new Map(), ownRecovery: new Set(), recoveryStored: Promise.resolve() };
  run = thisRun;
  tell('started');
  // The places go once the store no longer has their copies.
  const letPlacesGo = () => thisRun.recoveryStored.catch(() => {}).then(() => {
    for (const [place, release] of thisRun.held) if (release) release();
    thisRun.held.clear();
  });
  const end = (status) => {
    if (thisRun.status !== null) return;
    thisRun.status = status;
    if (run === thisRun) {
      takeFiles();
      run = null;
      beeper(0, 0);
      tell('ended', status, thisRun.opened ? null : thisRun.lines);
    }
    letPlacesGo();
    finished(status);
  };
  // Until the program opens its screen, its lines are also the run's own, for
  // the page to show where the screen would be.
  const say = (line) => {
    print(line);
    if (!thisRun.opened) thisRun.lines.push(line);
  };
  const module = {
    canvas,
    arguments: args,
    print: (t) => { say(t); console.log(t); },
    printErr: (t) => { say(t); console.error(t); },
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance));
      return {};
    },
    preRun: [(m) => {
      thisRun.fs = m.FS;
      thisRun.module = m;
      const kept = keptFolder(m.FS);
      m.FS.mkdir(workDir);
      m.FS.mount(kept, {}, workDir);
      for (const [name, bytes] of folder.entries()) m.FS.writeFile(workDir + '/' + name, bytes);
      m.FS.mkdirTree(stateDir);
      m.FS.mount(kept, {}, stateDir);
      m.FS.mkdirTree(recoveryDir, 0o700);
      for (const [name, bytes] of thisRun.recovery) {
        if (!thisRun.othersHold.has(placeOf(name))) {
          m.FS.writeFile(recoveryDir + '/' + name, bytes);
          thisRun.ownRecovery.add(name);
        } else if (/\.lock$/.test(name)) {
          m.FS.mkdir(recoveryDir + '/' + name);
        }
      }
      m.FS.chdir(workDir);
      m.zired_set_env({ XDG_STATE_HOME: stateDir, ...vars });
      watchFiles(m.FS, thisRun);
    }],
    // The page keeps this folder and the state folder alone: the program
    // writes no file elsewhere.
    onRuntimeInitialized: () => thisRun.module.ccall('web_keep_folder', null, ['string', 'string'],
      [workDir, recoveryDir]),
    // The host's word on the end, or the runtime's own (for an end before the
    // host started); main's return at its first sleep is no end.
    zired_finished: end,
    onExit: end,
    onAbort: () => end(-1),
    zired_beeper: beeper,
    zired_frame: frameShown,
    zired_opened: () => { thisRun.opened = true; thisRun.lines = []; tell('opened'); },
    zired_press_shown: pressShown,
  };
  thisRun.config = module;
  // The store as it is now, and the places other tabs hold, before the run.
  Promise.all([folder.recoveryFiles(), heldPlaces()]).then(([recovery, othersHold]) => {
    thisRun.recovery = recovery;
    thisRun.othersHold = othersHold;
    return closed ? null : createZired(module);
  }).catch((e) => { say('zired: ' + e); end(-1); });
  return done;
}

// A restart breaks the running program off, as the STOP key does (its
// unsaved work goes to the break's copy); a program that no longer polls is
// let go where nobody sees it.
export async function breakOff() {
  if (!run) return;
  const old = run;
  sendBreak();
  await Promise.race([old.done, new Promise((r) => setTimeout(r, 3000))]);
  if (run === old) {
    takeFiles();
    run = null;
    old.status = -1;
    if (old.module) old.module.zired_context = document.createElement('canvas').getContext('2d');
  }
}

function call(name, types, args) {
  if (!live()) return 0;
  const m = run.module;
  const result = m.ccall(name, 'number', types, args);
  if (m.zired_wake) m.zired_wake();
  return result;
}

// Relative motion of the mouse, in screen dots.
export const sendMoveBy = (dx, dy) => call('web_move_by', ['number', 'number'], [dx, dy]);
// A finger or a pen on the screen's dot (x, y).
export const sendMoveTo = (x, y) => call('web_move_to', ['number', 'number'], [x, y]);
// 'left' or 'right', down or up.
export const sendButton = (button, down) => call('web_button', ['string', 'number'], [button, down ? 1 : 0]);
// The STOP key.
export const sendBreak = () => call('web_break', [], []);
// A key by the browser's name of it; true when the program keeps it from
// the browser. 'focus_lost' lets a held Tab go.
export const sendKey = (name, down, repeat) =>
  call('web_key', ['string', 'number', 'number'], [name, down ? 1 : 0, repeat ? 1 : 0]) !== 0;
// Text typed or composed.
export const sendText = (text) => call('web_text', ['string'], [text]);

// Where the text cursor stands, [column, row] from 0, or null while it is
// hidden or no program runs.
export function textCursor() {
  const at = live() ? run.module._web_text_cursor() : -1;
  return at < 0 ? null : [at % 80, Math.floor(at / 80)];
}

// The driver's pointer [x, y], or null.
export const pointer = () => (run && run.module ? [run.module._web_pointer_x(), run.module._web_pointer_y()] : null);

// The screen as the program shows it, without the pointer, as PNG bytes; null
// when no program can give it.
export function screenshot() {
  if (!live() || run.module.ccall('web_screenshot', 'number', ['string'], ['/tmp/shot.png']) !== 0) {
    return null;
  }
  const bytes = run.fs.readFile('/tmp/shot.png');
  run.fs.unlink('/tmp/shot.png');
  return bytes;
}

// The program's word that the page goes away or is hidden, then what it has
// written into the folder.
function tellAndTake(name) {
  if (!live()) return;
  try { run.module.ccall(name, null, [], []); } catch (e) { /* not built in */ }
  takeFiles();
}

// The page goes away: a program that runs keeps its unsaved work now, and
// what it has written goes into the folder. Then it sleeps for good, at
// whatever step of its start it is, and no run starts any more: a closed
// page can live on in a process the browser keeps for the site.
export function pageClosing() {
  closed = true;
  if (run && run.config) run.config.zired_closing = true;
  tellAndTake('web_page_closing');
}

// The page is hidden: the recovery copy is written and stored at once.
export const pageHidden = () => tellAndTake('web_page_hidden');
