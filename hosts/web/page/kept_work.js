// Work the program kept for the user, and what else it says only on its
// standard error, shown where the page's user looks. The program's lines
// (in either language they carry the English words read here) tell of a
// recovered copy or a break's copy (NAME.sav, .sa1 ...), of a copy kept away
// from its save file, and of a save that kept no backup. Each kept copy is
// offered over the screen, with "Open it" (the editor on the copy, saving to
// its save file) and "Later", and again at each visit until it is opened or
// leaves the folder: the list is kept in localStorage, which a page that goes
// away still writes at once.
import * as folder from './folder.js';
import * as notices from './notices.js';
import { text, onLanguage } from './texts.js';

const keptKey = 'zired-kept-work';
// The program's lines, as it writes them.
const lines = [
  { kind: 'recovered', pattern: /the unsaved work is kept in (.+?) \(recovered from a session that ended unexpectedly at (.+?)(?:; it could not be kept beside (.+))?\)$/ },
  { kind: 'elsewhere', pattern: /the unsaved work is kept in (.+?) \(it could not be kept beside (.+?): (.*)\)$/ },
  { kind: 'kept', pattern: /the unsaved work is kept in (.+)$/ },
  { kind: 'noBackup', pattern: /no backup of (.+?) could be kept as (.+?) \((.*)\); the save goes on without one$/ },
];

let box, list, later;
let kept = [];            // [{file, save, when}], the newest last
let toFolderName = (p) => p;
let openIt = () => {};
const said = new Set();   // what was told once already in this page
let deferred = false;     // "Later": no more offers in this visit but for new copies

function remember() {
  try { localStorage.setItem(keptKey, JSON.stringify(kept)); } catch (e) { /* kept for this visit */ }
}

function recall() {
  try {
    const words = JSON.parse(localStorage.getItem(keptKey) || '[]');
    if (Array.isArray(words)) kept = words.filter((k) => k && typeof k.file === 'string');
  } catch (e) { /* none */ }
}

// The save file of a kept copy whose line does not name it: the copy's name
// with the pattern file's extension (vodad.sav, vodad.sa1: vodad.ptn).
const saveOf = (file) => file.replace(/\.(sav|sa[1-9])$/i, '') + '.ptn';

function add(file, save, when) {
  kept = kept.filter((k) => k.file !== file);
  kept.push({ file, save: save || saveOf(file), when: when || '' });
  remember();
}

// The copies in the folder, over the screen; none: the dialog goes. (A copy
// the program has just written reaches the folder a moment after its line.)
function show() {
  list.textContent = '';
  const present = kept.filter((k) => folder.has(k.file));
  for (const k of present) {
    const li = document.createElement('li');
    const words = document.createElement('span');
    words.textContent = k.when ? text('keptRecovered', k.file, k.when) : text('keptBreak', k.file);
    const open = document.createElement('button');
    open.type = 'button';
    open.textContent = text('keptOpen');
    open.title = text('keptOpenTitle', k.file, k.save);
    open.onclick = () => {
      kept = kept.filter((other) => other !== k);
      remember();
      box.hidden = true;
      openIt(k.file, k.save);
    };
    li.append(words, open);
    list.append(li);
  }
  box.hidden = present.length === 0;
}

// A line of the program's standard error.
export function read(line) {
  for (const { kind, pattern } of lines) {
    const m = pattern.exec(line);
    if (!m) continue;
    const [, first, second, third] = m;
    if (kind === 'noBackup') {
      const name = 'no-backup:' + first;
      if (!said.has(name)) notices.show(name, () => text('noBackup', toFolderName(first), toFolderName(second), third));
      said.add(name);
      return;
    }
    const file = toFolderName(first);
    if (!file) return;
    // The save file as the program names it, which may lie outside the
    // folder (the page cannot keep the work there).
    if (kind === 'recovered') add(file, third, second);
    else add(file, kind === 'elsewhere' ? second : null, '');
    if (kind === 'elsewhere' && !said.has('elsewhere:' + file)) {
      said.add('elsewhere:' + file);
      notices.show('elsewhere:' + file, () => text('keptElsewhere', file, second, third));
    }
    deferred = false;
    show();
    return;
  }
}

// The kept copies the last visits left that are still in the folder, shown
// now.
export function offer() {
  kept = kept.filter((k) => folder.has(k.file));
  remember();
  show();
}

// The names in the list, for tests.
export const names = () => kept.map((k) => k.file);

// dialog: the box over the screen, its list and its "Later"; folderName
// turns a path the program wrote into a name of the folder (or null);
// open(file, save) starts the editor on a copy.
export function attach(dialog, listBox, laterButton, folderName, open) {
  box = dialog;
  list = listBox;
  later = laterButton;
  toFolderName = folderName;
  openIt = open;
  recall();
  later.onclick = () => { box.hidden = true; deferred = true; };
  onLanguage(() => { if (!box.hidden) show(); });
  // A copy comes into the folder after its line, or leaves it.
  folder.on('change', () => { if (kept.length && !deferred) show(); });
}
