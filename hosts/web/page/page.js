// The page around the program: its buttons and command line, its leaving,
// and window.zired for people and tests who script the page. The rest is a
// module each: the folder (folder.js, shown by folder_view.js), the runs of
// the program (program.js), the mouse (pointer.js), fingers and pens
// (touch.js), keys and text (keys.js), the keys on the screen (screen_keys.js),
// the beeper (audio.js), the screen (screen.js), the page offline
// (offline.js), the page's words in both languages (texts.js), its notices
// (notices.js), the work kept for the user (kept_work.js) and the
// benchmarks' measures (measures.js).
import * as folder from './folder.js';
import * as folderView from './folder_view.js';
import * as program from './program.js';
import * as pointer from './pointer.js';
import * as touch from './touch.js';
import * as keys from './keys.js';
import * as screenKeys from './screen_keys.js';
import * as screen from './screen.js';
import * as offline from './offline.js';
import * as notices from './notices.js';
import * as keptWork from './kept_work.js';
import { text, setLanguage, languages, onLanguage } from './texts.js';
import { startAudio } from './audio.js';
import { measures } from './measures.js';
import settingNames from './setting_names.js';

const params = new URLSearchParams(location.search);
// The program's files: zired (the editor) unless a test names another.
const programName = /^[a-z_]+$/.test(params.get('program') || '') ? params.get('program') : 'zired';
const element = (id) => document.getElementById(id);
const canvas = element('canvas');
const keyboard = element('keyboard');
const output = element('output');
const state = element('state');
const wordsField = element('words');
const startButton = element('start');
const languageField = element('language');

function print(line) {
  output.textContent += line + '\n';
  output.scrollTop = output.scrollHeight;
  // What a start recovered is also told beside the folder, where it is.
  if (/recovered from a session that ended unexpectedly/.test(line)) folderView.notice(line);
  keptWork.read(line);
}

// The line of the state beside the buttons: its name (for tests and tools,
// in data-state) and its words, which follow the language.
let stateWords = () => '';
function setState(name, words) {
  state.dataset.state = name;
  stateWords = words;
  state.textContent = words();
}
onLanguage(() => { state.textContent = stateWords(); });

program.attach(canvas, print);
screen.attach(canvas, element('screen'), element('stage'), keyboard, element('message'));
pointer.attach(canvas, keyboard);
touch.attach(canvas, element('screen'), keyboard);
keys.attach(keyboard, element('screen'));
screenKeys.attach(keyboard, canvas, element('composing'));
notices.attach(element('notices'));
// A file an upload refused is named in the output and over the screen.
folderView.attach(element('files'), element('upload'), element('examples'),
  (line) => { print(line); notices.show('upload:' + line, () => line); });

// A folder the browser does not store is said over the screen and over the
// folder, with its files offered for download.
const keptNote = element('kept');
folder.on('storage', (kind, why) => {
  const words = kind === 'blocked' ? 'storageBlocked' : 'storageLost';
  const download = [['downloadAll', folderView.downloadAll]];
  // Dismissed, a loss is taken in: the editor's saves go into the folder in
  // memory from then on, where until then they fail.
  notices.show('storage', () => text(words), download, folder.lossTakenIn);
  notices.show('recovery', () => text('recoveryOff', why));
  keptNote.dataset.text = words;
  keptNote.textContent = text(words);
  keptNote.hidden = false;
});

// The start button says what it does now.
const showStart = () => { startButton.dataset.text = program.running() ? 'restart' : 'start'; startButton.textContent = text(startButton.dataset.text); };
program.on('started', () => {
  screen.showMessage('');
  setState('running', () => text('running'));
  showStart();
});
program.on('opened', () => setState('opened', () => text('runningOpened')));
program.on('ended', (status, early) => {
  setState('ended', () => text('ended', status));
  // A run that never showed its screen says why where the screen would be.
  if (early && (status !== 0 || early.length)) {
    screen.showMessage(text('endedEarly', status) + '\n\n' + early.join('\n'));
  }
  showStart();
});

function splitWords(words) {
  if (Array.isArray(words)) return words.map(String);
  return String(words || '').split(/\s+/).filter((w) => w);
}

// A setting the page cannot take, said in the page's words.
class SettingError extends Error {}
const refused = (id, ...values) => new SettingError(text(id, ...values));

// NAME=VALUE,NAME=VALUE or an object; only the program's own settings, by
// the names of its table (setting_names.js, which the build writes from it).
// A recording goes into the folder, which alone the page keeps.
function settings(env) {
  const out = {};
  const pair = (p) => {
    if (!p.includes('=')) throw refused('notPair', p);
    return [p.slice(0, p.indexOf('=')), p.slice(p.indexOf('=') + 1)];
  };
  const pairs = typeof env === 'string' ? env.split(',').filter((p) => p).map(pair) : Object.entries(env || {});
  for (const [name, value] of pairs) {
    if (!/^ZIRED_[A-Z0-9_]+$/.test(name)) throw refused('notSetting', name);
    if (!settingNames.includes(name)) throw refused('unknownSetting', name, settingNames.join(', '));
    if (name === 'ZIRED_RECORD' && value !== '' && !folder.fileName(String(value))) {
      throw refused('recordOutside', value);
    }
    out[name] = String(value);
  }
  return out;
}

// The language of the page's words and of the editor's texts, kept for the
// next visit; a run is handed it as ZIRED_LANG unless its settings name one.
const languageKey = 'zired-language';
try {
  if (languages.includes(localStorage.getItem(languageKey))) languageField.value = localStorage.getItem(languageKey);
} catch (e) { /* no storage: the default */ }
setLanguage(languageField.value);
languageField.onchange = () => {
  setLanguage(languageField.value);
  try { localStorage.setItem(languageKey, languageField.value); } catch (e) { /* kept for this visit only */ }
};

// The folder and the program: enough for the first start. The rest of the
// example set, the icons and the service worker's copies come after the
// first frame, or at once when no run starts by itself.
const startable = Promise.all([folder.load(), program.load(programName)]);
let firstFrame;
const firstFrameShown = new Promise((resolve) => { firstFrame = resolve; });
program.on('opened', () => firstFrame());
program.on('ended', () => firstFrame());
const afterFirst = params.has('manual') ? startable : startable.then(() => firstFrameShown);
const ready = startable.then(() => afterFirst).then(() => folder.loadRest());

// A setting or a word the page cannot take is said where the screen would
// be, as the program's own errors are.
function cannotStart(e) {
  firstFrame();
  const line = e instanceof SettingError ? e.message : 'zired: ' + e.message;
  print(line);
  screen.showMessage(line);
  setState('cannot start', () => text('cannotStart'));
}

async function start(words, env) {
  if (program.running()) throw new Error('the program is running');
  await startable;
  let vars;
  try {
    vars = settings(env);
  } catch (e) {
    cannotStart(e);
    throw e;
  }
  if (!('ZIRED_LANG' in vars)) vars.ZIRED_LANG = languageField.value;
  return program.start(splitWords(words), vars);
}
const startHere = (words, env) => start(words, env).catch(() => {});

startButton.onclick = async () => {
  startAudio();
  if (program.running()) {
    if (!confirm(text('restartQuestion'))) return;
    await program.breakOff();
  }
  startHere(wordsField.value, params.get('env') || '');
  keyboard.focus({ preventScroll: true });
};
element('break').onclick = () => { program.sendBreak(); keyboard.focus({ preventScroll: true }); };
element('shot').onclick = screen.screenshot;
element('full').onclick = screen.toggleFullScreen;

// The program's end also comes back from the promise of its last wait, as the
// runtime's ExitStatus: no error of the page.
window.addEventListener('unhandledrejection', (e) => {
  if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
});

window.addEventListener('beforeunload', (e) => {
  if (!program.running()) return;
  e.preventDefault();
  e.returnValue = '';
});
// Leaving anyway: what the program has written, and what IndexedDB has not
// stored yet, go to localStorage at once; the next visit takes them in.
window.addEventListener('pagehide', () => {
  program.pageClosing();
  folder.keepUnstored();
});
// Back from the browser's cache of pages once left: the program stopped for
// good then, so the page starts afresh.
window.addEventListener('pageshow', (e) => { if (e.persisted) location.reload(); });
// Hidden, the page may be discarded with no word at all (a phone does so with
// a tab in the background): the recovery copy is written and kept at once.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState !== 'hidden') return;
  program.pageHidden();
  folder.keepRecoveryUnstored();
});

window.zired = {
  files: {
    list: folder.names,
    read: (name) => { program.takeFiles(); return folder.has(name) ? new Uint8Array(folder.bytesOf(name)) : null; },
    write: folder.write,
    remove: folder.remove,
    // Every file is in IndexedDB.
    stored: folder.stored,
  },
  // The recovery store's names, as this page last read or wrote it.
  recovery: folder.recoveryNames,
  start,
  running: program.running,
  pointer: program.pointer,
  ready,
  measures,
};

// The editor on a copy that was kept, saving to its save file, with the
// rest of the command line as it stands.
async function openKept(file, save) {
  startAudio();
  if (program.running()) await program.breakOff();
  const words = splitWords(wordsField.value).filter((w) => !/^-[ls]/i.test(w));
  startHere([...words, '-l' + file, '-s' + save], params.get('env') || '');
  keyboard.focus({ preventScroll: true });
}
keptWork.attach(element('kept-work'), element('kept-list'), element('kept-later'), program.folderName, openKept);

// The menu of a narrow or low viewport: the command line and the buttons,
// folded away so that the screen comes first.
const menuButton = element('menu');
const controls = element('controls');
function openMenu(open) {
  controls.classList.toggle('open', open);
  menuButton.setAttribute('aria-expanded', String(open));
}
menuButton.onclick = () => openMenu(!controls.classList.contains('open'));
controls.addEventListener('click', (e) => { if (e.target.closest('button')) openMenu(false); });
element('to-folder').onclick = () => element('folder').scrollIntoView({ behavior: 'smooth' });

// The web app's manifest and the icons, which only an installed page or a
// tab's title shows: after the first frame, so that the first visit
// fetches what the screen needs first.
function addIcons() {
  for (const [rel, href] of [['manifest', 'manifest.webmanifest'], ['icon', 'icons/zired-192.png'],
    ['apple-touch-icon', 'icons/zired-192.png']]) {
    const link = document.querySelector(`link[rel="${rel}"]`) || document.head.appendChild(document.createElement('link'));
    link.rel = rel;
    link.href = href;
  }
}

startable.then(() => {
  setState('ready', () => text('ready'));
  if (params.has('args')) wordsField.value = params.get('args');
  keptWork.offer();
  if (!params.has('manual')) startHere(wordsField.value, params.get('env') || '');
}, cannotStart);
ready.then(() => {
  addIcons();
  offline.attach(element('update'), element('update-now'), element('kept'));
}, () => {});
