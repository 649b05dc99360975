// The folder: the program's files, name -> bytes, kept in the browser's
// storage (IndexedDB). What IndexedDB has not stored yet when the page goes
// away is kept in localStorage, and the next visit takes it in. Apart from
// it, in a store of its own, the program's recovery copies (its state
// folder), which are never the user's files.
//
// The store reopens itself when its connection goes (the site's data
// cleared, a newer page's upgrade), and writes again what it no longer
// holds. Where the browser gives the page no storage at all, or the store
// cannot be had again, the folder is held in memory only, and 'storage'
// tells the page so.

const files = new Map();
const unsavedKey = 'zired-unsaved:';
let db = null;
const unstored = new Set();
// The recovery store: name -> bytes, as the program's state folder holds it.
const recovery = new Map();
const recoveryKey = 'zired-recovery:';
const recoveryUnstored = new Set();
// 'stored': IndexedDB keeps the folder; 'blocked': the browser gives the page
// no storage; 'lost': the store went and could not be had again.
let kind = 'stored';
let lossTold = false;  // the user has taken in that the folder is lost
const pending = new Set();
const firstExamples = ['vodad.ptn', 'zired.mag'];

// 'change': the folder's list changed; 'put': the page put a file into the
// folder or took one out (name, bytes or null), which a running program's
// copy follows. What the program itself changed comes in through
// takeFromProgram and is no 'put'. 'storage': the folder is no longer kept
// (kind, why), or kept again ('stored').
const listeners = { change: [], put: [], storage: [] };
export function on(event, listener) {
  listeners[event].push(listener);
}
function tell(event, ...args) {
  for (const listener of listeners[event]) listener(...args);
}

// localStorage, which a browser that blocks the site's data refuses with an
// exception at every touch.
const local = {
  get: (key) => { try { return localStorage.getItem(key); } catch (e) { return null; } },
  set: (key, value) => { try { localStorage.setItem(key, value); } catch (e) { /* full or refused */ } },
  remove: (key) => { try { localStorage.removeItem(key); } catch (e) { /* refused */ } },
  keys: () => { try { return Object.keys(localStorage); } catch (e) { return []; } },
};

// The store; made anew (made: true) where the browser holds none.
function openStore() {
  return new Promise((resolve, reject) => {
    let made = false;
    const request = indexedDB.open('zired', 2);
    request.onupgradeneeded = (e) => {
      made = e.oldVersion === 0;
      for (const name of ['files', 'meta', 'recovery']) {
        if (!request.result.objectStoreNames.contains(name)) request.result.createObjectStore(name);
      }
    };
    request.onsuccess = () => {
      const opened = request.result;
      // A newer page in another tab may need the store: this one lets go,
      // and takes it again at its next write.
      opened.onversionchange = () => opened.close();
      opened.onclose = () => { if (db === opened) db = null; };
      resolve({ opened, made });
    };
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('the store is held by another page'));
  });
}

function transaction(store, work) {
  return new Promise((resolve, reject) => {
    if (!db) { reject(new Error('no store')); return; }
    const t = db.transaction(store, 'readwrite');
    work(t.objectStore(store));
    t.oncomplete = () => resolve();
    t.onerror = () => reject(t.error);
    t.onabort = () => reject(t.error || new Error('aborted'));
  });
}

function goneToMemory(why) {
  if (kind !== 'stored') return;
  kind = 'lost';
  db = null;
  tell('storage', 'lost', String(why && why.message || why));
}

// The store once more, after its connection went: where it is new (the
// site's data was cleared), everything the page holds goes into it again.
let reopening = null;
function reopen() {
  if (!reopening) {
    reopening = openStore().then(async ({ opened, made }) => {
      db = opened;
      if (made) {
        for (const name of files.keys()) unstored.add(name);
        for (const name of recovery.keys()) recoveryUnstored.add(name);
        await transaction('meta', (s) => s.put(1, 'examples'));
      }
      await Promise.all([...unstored].map((n) => transaction('files', (s) => put(s, n, files.get(n))))
        .concat([...recoveryUnstored].map((n) => transaction('recovery', (s) => put(s, n, recovery.get(n))))));
    }).finally(() => { reopening = null; });
  }
  return reopening;
}

const put = (s, name, bytes) => (bytes ? s.put(bytes, name) : s.delete(name));

// One write of the store, tried again on a store opened afresh; a failure
// then holds the folder in memory from now on. A promise, kept when the
// write is done (or the folder is in memory).
function keep(storeName, name, map, notStored, done) {
  notStored.add(name);
  const bytes = map.get(name);
  const finished = () => {
    if (map.get(name) !== bytes) return;
    notStored.delete(name);
    if (done) done();
  };
  if (kind !== 'stored') return Promise.resolve();
  const write = transaction(storeName, (s) => put(s, name, bytes))
    .catch(() => reopen().then(() => transaction(storeName, (s) => put(s, name, bytes))))
    .then(finished, goneToMemory);
  pending.add(write);
  write.finally(() => pending.delete(write));
  return write;
}

const store = (name) => keep('files', name, files, unstored);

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
const isFileName = (name) => typeof name === 'string' && name !== '' && name !== '.' && name !== '..' &&
  !/[\/\\\0]/.test(name);

function checkName(name) {
  if (!isFileName(name)) throw new Error('not a file name: ' + name);
}

// The name as a file of the folder, or null when it names none.
export const fileName = (name) => (isFileName(name) ? name : null);

function same(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// The names of the example set.
async function exampleNames() {
  const list = await (await fetch('examples/list.txt')).text();
  return list.split('\n').filter((n) => n);
}

async function fetchExamples(names) {
  return Promise.all(names.map(async (n) => {
    const bytes = new Uint8Array(await (await fetch('examples/' + encodeURIComponent(n))).arrayBuffer());
    return [n, bytes];
  }));
}

// The example set, as [name, bytes] pairs.
export async function examples() {
  return fetchExamples(await exampleNames());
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
const storeRecovery = (name) => keep('recovery', name, recovery, recoveryUnstored,
  () => local.remove(recoveryKey + name));

// The recovery store as the last pages left it (name -> bytes).
export async function recoveryFiles() {
  await readRecovery();
  return new Map(recovery);
}

async function readRecovery() {
  if (!db) return;
  let all;
  try { all = await readAll('recovery'); } catch (e) { return; }
  for (const [name, bytes] of all) {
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
  for (const key of local.keys()) {
    if (!key.startsWith(prefix)) continue;
    const name = key.slice(prefix.length);
    const value = local.get(key);
    if (value === null) continue;
    if (value === '') map.delete(name); else map.set(name, base64.bytes(value));
    await storeOne(name);
    local.remove(key);
  }
}

let firstVisit = false;

// The folder as the last visit left it; on the first visit, the files of
// the example set that the first start reads (the rest come with loadRest).
// Without storage, the folder is held in memory, and 'storage' says so.
export async function load() {
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
    db = (await openStore()).opened;
  } catch (e) {
    kind = 'blocked';
    tell('storage', 'blocked', String(e && e.message || e));
  }
  let meta = new Map();
  if (db) {
    for (const [name, bytes] of await readAll('files')) files.set(name, new Uint8Array(bytes));
    await readRecovery();
    // Recovery copies, then files, that a page going away could not store.
    await takeKept(recoveryKey, recovery, storeRecovery);
    await takeKept(unsavedKey, files, store);
    meta = new Map(await readAll('meta'));
  }
  firstVisit = !meta.get('examples');
  if (firstVisit) await addExamples(firstExamples);
  tell('change');
}

// Examples into the names that are free: a file the last visit left stays.
async function addExamples(names) {
  const fresh = (await fetchExamples(names)).filter(([name]) => !files.has(name));
  await Promise.all(fresh.map(([name, bytes]) => write(name, bytes)));
}

// The rest of the example set on the first visit; then the first visit is
// done and the next has the folder as it is.
export async function loadRest() {
  if (!firstVisit) return;
  firstVisit = false;
  await addExamples((await exampleNames()).filter((n) => !firstExamples.includes(n)));
  if (kind === 'stored') await keepMeta('examples', 1);
}

const keepMeta = (name, value) => keep('meta', name, new Map([[name, value]]), new Set());

export const names = () => [...files.keys()].sort();
export const entries = () => files.entries();
export const has = (name) => files.has(name);
// The folder's own bytes: for the page to show or hand on, never to change.
export const bytesOf = (name) => files.get(name);
// Every file is in IndexedDB.
export const stored = () => kind === 'stored' && unstored.size === 0;
// 'stored', 'blocked' or 'lost'.
export const storage = () => kind;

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
// folder: the files it changed, wrote or removed. A promise, kept when they
// are stored.
export function takeFromProgram(copy) {
  const stores = [];
  for (const [name, bytes] of copy) {
    if (!same(bytes, files.get(name))) { files.set(name, bytes); stores.push(store(name)); }
  }
  for (const name of [...files.keys()]) {
    if (!copy.has(name)) { files.delete(name); stores.push(store(name)); }
  }
  tell('change');
  return Promise.all(stores);
}

// Every write so far is done and the store is there (a write finds it gone,
// and opens it again): a promise, broken while the folder is lost and the
// user has not taken that in. A folder that the user knows is in memory
// (blocked from the start, or a loss taken in) has nothing more to lose.
export async function flush() {
  if (kind === 'stored') await keepMeta('kept', Date.now());
  await Promise.allSettled([...pending]);
  if (!flushNow()) throw new Error('the folder is no longer stored');
}

// The same, at once, for a call that cannot wait.
export const flushNow = () => kind !== 'lost' || lossTold;

// The user has taken in that the folder is lost: it is held in memory now.
export function lossTakenIn() {
  lossTold = true;
}

// The names of map not stored yet, under prefix in localStorage at once.
function keepInStorage(prefix, names, map) {
  for (const name of names) {
    const bytes = map.get(name);
    local.set(prefix + name, bytes ? base64.of(bytes) : '');
  }
}

// The page is hidden and may be discarded without another word: the
// recovery copies not stored yet go to localStorage at once (each word there
// goes again once IndexedDB has the copy).
export const keepRecoveryUnstored = () => { if (kind === 'stored') keepInStorage(recoveryKey, recoveryUnstored, recovery); };

// The page goes away: what is not stored yet goes to localStorage at once.
export function keepUnstored() {
  if (kind !== 'stored') return;
  keepRecoveryUnstored();
  keepInStorage(unsavedKey, unstored, files);
}
