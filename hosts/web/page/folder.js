// The folder: the program's files, name -> bytes, kept in the browser's
// storage (IndexedDB). What IndexedDB has not stored yet when the page goes
// away is kept in localStorage, and the next visit takes it in. Apart from
// it, in a store of its own, the program's recovery copies (its state
// folder), which are never the user's files.

const files = new Map();
const unsavedKey = 'zired-unsaved:';
let db = null;
const unstored = new Set();
// The recovery store: name -> bytes, as the program's state folder holds it.
const recovery = new Map();
const recoveryKey = 'zired-recovery:';
const recoveryUnstored = new Set();

// 'change': the folder's list changed; 'put': the page put a file into the
// folder or took one out (name, bytes or null), which a running program's
// copy follows. What the program itself changed comes in through
// takeFromProgram and is no 'put'.
const listeners = { change: [], put: [] };
export function on(event, listener) {
  listeners[event].push(listener);
}
function tell(event, ...args) {
  for (const listener of listeners[event]) listener(...args);
}

function openStore() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('zired', 2);
    request.onupgradeneeded = () => {
      for (const name of ['files', 'meta', 'recovery']) {
        if (!request.result.objectStoreNames.contains(name)) request.result.createObjectStore(name);
      }
    };
    request.onsuccess = () => {
      // A newer page in another tab may need the store: this one lets go.
      request.result.onversionchange = () => request.result.close();
      resolve(request.result);
    };
    request.onerror = () => reject(request.error);
  });
}

function transaction(store, work) {
  return new Promise((resolve, reject) => {
    const t = db.transaction(store, 'readwrite');
    work(t.objectStore(store));
    t.oncomplete = () => resolve();
    t.onerror = () => reject(t.error);
  });
}

function store(name) {
  unstored.add(name);
  const bytes = files.get(name);
  return transaction('files', (s) => (bytes ? s.put(bytes, name) : s.delete(name)))
    .then(() => { if (files.get(name) === bytes) unstored.delete(name); });
}

function readAll(storeName) {
  return new Promise((resolve, reject) => {
    const t = db.transaction(storeName, 'readonly');
    const s = t.objectStore(storeName);
    const keys = s.getAllKeys();
    const values = s.getAll();
    t.oncomplete = () => resolve(keys.result.map((k, i) => [k, values.result[i]]));
    t.onerror = () => reject(t.error);
  });
}

const base64 = {
  of: (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); },
  bytes: (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0)),
};

// A name the folder can hold: one plain file name, no folders.
function checkName(name) {
  if (typeof name !== 'string' || !name || name === '.' || name === '..' || /[\/\\\0]/.test(name)) {
    throw new Error('not a file name: ' + name);
  }
}

function same(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// The example set, as [name, bytes] pairs.
export async function examples() {
  const list = await (await fetch('examples/list.txt')).text();
  const names = list.split('\n').filter((n) => n);
  return Promise.all(names.map(async (n) => {
    const bytes = new Uint8Array(await (await fetch('examples/' + encodeURIComponent(n))).arrayBuffer());
    return [n, bytes];
  }));
}

// The name that keeps a file's previous version. A pattern file's is the
// editor's own: the extension becomes "bak" (vodad.ptn, vodad.bak). Other
// files add ".bak" (vodad.efs.bak), so that theirs never takes the place of
// a pattern file's backup.
export function backupName(name) {
  if (!/\.ptn$/i.test(name)) return name + '.bak';
  return name.slice(0, name.lastIndexOf('.')) + '.bak';
}

// 1 when putting bytes under name replaces a file that differs.
export const replaces = (name, bytes) => files.has(name) && !same(files.get(name), bytes);

// Puts bytes under name; a different file of that name is kept as its
// backup first. A promise, kept when both are stored.
export async function replace(name, bytes) {
  checkName(name);
  if (replaces(name, bytes)) await write(backupName(name), files.get(name));
  await write(name, bytes);
}

// A recovery copy stored; once it is, the word kept in localStorage for a
// page that went away first is no longer needed.
function storeRecovery(name) {
  recoveryUnstored.add(name);
  const bytes = recovery.get(name);
  return transaction('recovery', (s) => (bytes ? s.put(bytes, name) : s.delete(name)))
    .then(() => {
      if (recovery.get(name) !== bytes) return;
      recoveryUnstored.delete(name);
      localStorage.removeItem(recoveryKey + name);
    });
}

// The recovery store as the last pages left it (name -> bytes).
export async function recoveryFiles() {
  await readRecovery();
  return new Map(recovery);
}

async function readRecovery() {
  for (const [name, bytes] of await readAll('recovery')) {
    if (!recoveryUnstored.has(name)) recovery.set(name, new Uint8Array(bytes));
  }
}

// What a running program's state folder holds now (name -> bytes), into the
// recovery store: the copies it wrote, changed or removed there. Only the
// names it has had are its own: another page's copies stay.
// A promise, kept when the store has them.
export function takeRecovery(copy, own) {
  const stores = [];
  for (const [name, bytes] of copy) {
    own.add(name);
    if (!same(bytes, recovery.get(name))) { recovery.set(name, bytes); stores.push(storeRecovery(name)); }
  }
  for (const name of own) {
    if (!copy.has(name) && recovery.has(name)) { recovery.delete(name); stores.push(storeRecovery(name)); }
  }
  return Promise.all(stores);
}

export const recoveryNames = () => [...recovery.keys()].sort();

// The words that keepInStorage left under prefix, into map (an empty word is
// a file removed), each stored, then taken out of localStorage.
async function takeKept(prefix, map, storeOne) {
  for (let i = localStorage.length - 1; i >= 0; i--) {
    const key = localStorage.key(i);
    if (!key || !key.startsWith(prefix)) continue;
    const name = key.slice(prefix.length);
    const value = localStorage.getItem(key);
    if (value === '') map.delete(name); else map.set(name, base64.bytes(value));
    await storeOne(name);
    localStorage.removeItem(key);
  }
}

// The folder as the last visit left it; the example set on the first visit.
export async function load() {
  db = await openStore();
  for (const [name, bytes] of await readAll('files')) files.set(name, new Uint8Array(bytes));
  await readRecovery();
  // Recovery copies, then files, that a page going away could not store.
  await takeKept(recoveryKey, recovery, storeRecovery);
  await takeKept(unsavedKey, files, store);
  const meta = new Map(await readAll('meta'));
  if (!meta.get('examples')) {
    // Into the names that are free: a file the last visit left stays.
    const fresh = (await examples()).filter(([name]) => !files.has(name));
    await Promise.all(fresh.map(([name, bytes]) => write(name, bytes)));
    await transaction('meta', (s) => s.put(1, 'examples'));
  }
  tell('change');
}

export const names = () => [...files.keys()].sort();
export const entries = () => files.entries();
export const has = (name) => files.has(name);
// The folder's own bytes: for the page to show or hand on, never to change.
export const bytesOf = (name) => files.get(name);
// Every file is in IndexedDB.
export const stored = () => unstored.size === 0;

// A promise, kept when the file is stored.
export function write(name, bytes) {
  checkName(name);
  bytes = new Uint8Array(bytes);
  files.set(name, bytes);
  tell('put', name, bytes);
  tell('change');
  return store(name);
}

export function remove(name) {
  checkName(name);
  files.delete(name);
  tell('put', name, null);
  tell('change');
  return store(name);
}

// What the program's copy of the folder holds now (name -> bytes), into the
// folder: the files it changed, wrote or removed.
export function takeFromProgram(copy) {
  for (const [name, bytes] of copy) {
    if (!same(bytes, files.get(name))) { files.set(name, bytes); store(name); }
  }
  for (const name of [...files.keys()]) {
    if (!copy.has(name)) { files.delete(name); store(name); }
  }
  tell('change');
}

// The names of map not stored yet, under prefix in localStorage at once.
function keepInStorage(prefix, names, map) {
  for (const name of names) {
    const bytes = map.get(name);
    try { localStorage.setItem(prefix + name, bytes ? base64.of(bytes) : ''); } catch (e) { /* full */ }
  }
}

// The page is hidden and may be discarded without another word: the
// recovery copies not stored yet go to localStorage at once (each word there
// goes again once IndexedDB has the copy).
export const keepRecoveryUnstored = () => keepInStorage(recoveryKey, recoveryUnstored, recovery);

// The page goes away: what is not stored yet goes to localStorage at once.
export function keepUnstored() {
  keepRecoveryUnstored();
  keepInStorage(unsavedKey, unstored, files);
}
