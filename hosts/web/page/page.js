// The page around the program: its buttons and command line, its leaving,
// and window.zired for people and tests who script the page. The rest is a
// module each: the folder (folder.js, shown by folder_view.js), the runs of
// the program (program.js), the mouse (pointer.js), fingers and pens
// (touch.js), keys and text (keys.js), the keys on the screen (screen_keys.js),
// the beeper (audio.js), the screen (screen.js), the page offline
// (offline.js) and the benchmarks' measures (measures.js).
import * as folder from './folder.js';
import * as folderView from './folder_view.js';
import * as program from './program.js';
import * as pointer from './pointer.js';
import * as touch from './touch.js';
import * as keys from './keys.js';
import * as screenKeys from './screen_keys.js';
import * as screen from './screen.js';
import * as offline from './offline.js';
import { startAudio } from './audio.js';
import { measures } from './measures.js';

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

function print(text) {
  output.textContent += text + '\n';
  output.scrollTop = output.scrollHeight;
  // What a start recovered is also told beside the folder, where it is.
  if (/recovered from a session that ended unexpectedly/.test(text)) folderView.notice(text);
}

program.attach(canvas, print);
screen.attach(canvas, element('screen'), element('stage'), keyboard, element('message'));
pointer.attach(canvas, keyboard);
touch.attach(canvas, element('screen'), keyboard);
keys.attach(keyboard, element('screen'));
screenKeys.attach(keyboard, canvas, element('composing'));
folderView.attach(element('files'), element('upload'), element('examples'), print);

program.on('started', () => {
  screen.showMessage('');
  state.textContent = 'running';
  startButton.textContent = 'Restart';
});
program.on('opened', () => { state.textContent = 'running (touch the screen, or click the screen for the mouse)'; });
program.on('ended', (status, early) => {
  state.textContent = 'ended with status ' + status;
  // A run that never showed its screen says why where the screen would be.
  if (early && (status !== 0 || early.length)) {
    screen.showMessage('zired ended with status ' + status + ' before it showed its screen.\n\n' + early.join('\n'));
  }
  startButton.textContent = 'Start';
});

function splitWords(words) {
  if (Array.isArray(words)) return words.map(String);
  return String(words || '').split(/\s+/).filter((w) => w);
}

// NAME=VALUE,NAME=VALUE or an object; only the program's own settings.
function settings(env) {
  const out = {};
  const pair = (p) => {
    if (!p.includes('=')) throw new Error('not NAME=VALUE: ' + p);
    return [p.slice(0, p.indexOf('=')), p.slice(p.indexOf('=') + 1)];
  };
  const pairs = typeof env === 'string' ? env.split(',').filter((p) => p).map(pair) : Object.entries(env || {});
  for (const [name, value] of pairs) {
    if (!/^ZIRED_[A-Z0-9_]+$/.test(name)) throw new Error('not a ZIRED_ setting: ' + name);
    out[name] = String(value);
  }
  return out;
}

// The language of the editor's texts, kept for the next visit; a run is
// handed it as ZIRED_LANG unless its settings name one.
const languageKey = 'zired-language';
try {
  if (['ja', 'en'].includes(localStorage.getItem(languageKey))) languageField.value = localStorage.getItem(languageKey);
} catch (e) { /* no storage: the default */ }
languageField.onchange = () => {
  try { localStorage.setItem(languageKey, languageField.value); } catch (e) { /* kept for this visit only */ }
};

const ready = Promise.all([folder.load(), program.load(programName)]);

// A setting or a word the page cannot take is said where the screen would
// be, as the program's own errors are.
function cannotStart(e) {
  print('zired: ' + e.message);
  screen.showMessage('zired: ' + e.message);
  state.textContent = 'cannot start';
}

async function start(words, env) {
  if (program.running()) throw new Error('the program is running');
  await ready;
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
    if (!confirm('Break the running program off and start again? Unsaved work is kept in the break\'s copy.')) return;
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

ready.then(() => {
  state.textContent = 'ready';
  if (params.has('args')) wordsField.value = params.get('args');
  if (!params.has('manual')) startHere(wordsField.value, params.get('env') || '');
  offline.attach(element('update'), element('update-now'), element('kept'));
}, cannotStart);
