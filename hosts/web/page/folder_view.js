// The folder on the page: its files with a download link and a delete button
// each, the upload and "Restore the examples". What would replace a file of
// the folder asks first, and keeps the file it replaces as its backup. An
// upload takes every file it can and names each one it refuses, with why.
import * as folder from './folder.js';
import { download } from './download.js';
import { text, onLanguage } from './texts.js';

// The kinds of file the program reads.
const taken = /\.(ptn|mag|efs)$/i;
// The most bytes a name of a file that the editor opens has, in Shift_JIS.
const nameBytes = 75;

// A line about the folder that the user should see there (work recovered
// from a session that ended unexpectedly), shown above its files.
let shownNotice = '';
let shownList = null;
export function notice(line) {
  shownNotice = line;
  if (shownList) show(shownList);
}

function show(list) {
  shownList = list;
  list.textContent = '';
  if (shownNotice) {
    const li = document.createElement('li');
    li.className = 'notice';
    li.textContent = shownNotice;
    list.append(li);
  }
  for (const name of folder.names()) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    a.textContent = name;
    a.href = '#';
    a.onclick = (e) => { e.preventDefault(); download(name, folder.bytesOf(name)); };
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = text('bytes', folder.bytesOf(name).length);
    const del = document.createElement('button');
    del.textContent = text('deleteFile');
    del.onclick = () => { if (confirm(text('deleteQuestion', name))) folder.remove(name); };
    li.append(a, size, del);
    list.append(li);
  }
}

// Names as a sentence lists them: "a, b and c".
const listed = (names) => (names.length > 1 ? names.slice(0, -1).join(', ') + text('and') : '') + names[names.length - 1];

// The Shift_JIS bytes of each character the code page has (the browser's
// decoder, read backwards once).
let sjisBytes = null;
function sjisLength(name) {
  if (!sjisBytes) {
    sjisBytes = new Map();
    const decoder = new TextDecoder('shift_jis');
    for (let b = 0x20; b < 0xe0; b++) {
      if (b < 0x80 || b >= 0xa1) sjisBytes.set(decoder.decode(new Uint8Array([b])), 1);
    }
    for (const [low, high] of [[0x81, 0x9f], [0xe0, 0xfc]]) {
      for (let lead = low; lead <= high; lead++) {
        for (let trail = 0x40; trail <= 0xfc; trail++) {
          if (trail === 0x7f) continue;
          const c = decoder.decode(new Uint8Array([lead, trail]));
          if (c !== '\ufffd' && !sjisBytes.has(c)) sjisBytes.set(c, 2);
        }
      }
    }
  }
  let n = 0;
  for (const c of name) {
    if (!sjisBytes.has(c)) return -1;
    n += sjisBytes.get(c);
  }
  return n;
}

// Why the editor could never open a file of this name, as a text id, or null.
function refusal(name) {
  if (!taken.test(name)) return 'notTaken';
  if (!folder.fileName(name)) return 'notTakenName';
  const n = sjisLength(name);
  if (n < 0) return 'notTakenSjis';
  if (n > nameBytes) return 'notTakenLong';
  return null;
}

async function upload(files, print) {
  for (const file of files) {
    const refused = refusal(file.name);
    if (refused) { print(text(refused, file.name)); continue; }
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (folder.replaces(file.name, bytes) && !confirm(text('replaceQuestion', file.name, folder.backupName(file.name)))) {
      print(text('notReplaced', file.name));
      continue;
    }
    await folder.replace(file.name, bytes);
  }
}

async function restoreExamples() {
  const examples = await folder.examples();
  const changed = examples.filter(([name, bytes]) => folder.replaces(name, bytes)).map(([name]) => name);
  if (changed.length && !confirm(text('restoreQuestion', listed(changed), listed(changed.map(folder.backupName)),
    text(changed.length > 1 ? 'restoreAre' : 'restoreIs')))) {
    return;
  }
  await Promise.all(examples.map(([name, bytes]) => folder.replace(name, bytes)));
}

// Every file of the folder into the browser's downloads.
export function downloadAll() {
  for (const name of folder.names()) download(name, folder.bytesOf(name));
}

export function attach(list, uploadButton, examplesButton, print) {
  folder.on('change', () => show(list));
  onLanguage(() => show(list));
  examplesButton.onclick = () => restoreExamples();
  uploadButton.onchange = async (e) => {
    await upload(e.target.files, print);
    e.target.value = '';
  };
}
