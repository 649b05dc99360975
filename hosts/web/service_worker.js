// The page's service worker: it keeps every file of one build (the program,
// the page and the example set) in a cache of that build's own, and serves
// the page from it, with the network or without. scripts/build-web writes
// the build's record below: its version, a hash of all its files, and each
// file with the SHA-256 of its bytes. A new build's worker takes only a
// whole set of its own files, and waits until the page lets it take over.
// Files of two builds never mix: each page is served from the set of the
// build it was loaded with (a page whose user stayed on it when the new
// build took over goes on with its own), and an older set goes once no page
// of it is open. Each set notes the pages it served (their client ids)
// under pagesKey, as the worker may be stopped and started at any time.
'use strict';
const build = null;
const cachePrefix = 'zired-';
const cacheName = cachePrefix + build.version;
const pagesKey = 'zired-pages-of-this-build';

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

// Each file, checked against the record: a server that already holds
// another build's file fails the install, and the set in use stays.
async function keepBuild() {
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(Object.entries(build.files).map(async ([name, sha256]) => {
      // The browser's cache may answer, once the server says the file is
      // the same: the page has just fetched most of them.
      const response = await fetch(name, { cache: 'no-cache' });
      if (!response.ok) throw new Error(name + ': ' + response.status);
      const bytes = await response.clone().arrayBuffer();
      if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== sha256) {
        throw new Error(name + ' is not the file of build ' + build.version);
      }
      await cache.put(name, response);
    }));
  } catch (e) {
    await caches.delete(cacheName);
    throw e;
  }
}

self.addEventListener('install', (e) => e.waitUntil(keepBuild()));

// The pages each set served: version -> [client id]. Read from the sets
// when the worker starts; the older builds' pages never change after this
// worker took over, only this build's own.
const pagesOf = new Map();
async function readPages() {
  for (const name of await caches.keys()) {
    if (!name.startsWith(cachePrefix)) continue;
    const kept = await (await caches.open(name)).match(pagesKey);
    pagesOf.set(name.slice(cachePrefix.length), kept ? await kept.json() : []);
  }
}
let pagesKnown = false;
const pagesRead = readPages().catch(() => {}).then(() => { pagesKnown = true; });

function notePages(version) {
  return caches.open(cachePrefix + version)
    .then((cache) => cache.put(pagesKey, new Response(JSON.stringify(pagesOf.get(version) || [])))).catch(() => {});
}

// The build whose page a client is, by the record.
function buildOf(clientId) {
  for (const [version, ids] of pagesOf) if (ids.includes(clientId)) return version;
  return null;
}

// The pages that are gone leave the record, and each set whose pages are all
// gone goes with them; on taking over, also the sets that no record names.
let sweeping = Promise.resolve();
function sweep(unnamedToo) {
  sweeping = sweeping.then(async () => {
    await pagesRead;
    const open = new Set((await self.clients.matchAll({ includeUncontrolled: true, type: 'window' }))
      .map((c) => c.id));
    for (const [version, ids] of pagesOf) {
      const left = ids.filter((id) => open.has(id));
      if (left.length === ids.length) continue;
      pagesOf.set(version, left);
      if (version === build.version) await notePages(version);
    }
    for (const name of await caches.keys()) {
      if (!name.startsWith(cachePrefix)) continue;
      const version = name.slice(cachePrefix.length);
      if (version === build.version) continue;
      const ids = pagesOf.get(version);
      if ((ids && ids.length === 0) || (!ids && unnamedToo)) {
        await caches.delete(name);
        pagesOf.delete(version);
      }
    }
  }).catch(() => {});
  return sweeping;
}

self.addEventListener('activate', (e) => e.waitUntil((async () => {
  await pagesRead;
  await sweep(true);
  await self.clients.claim();
})()));

// The page asks a waiting worker to take over when the user takes the new
// build.
self.addEventListener('message', (e) => {
  if (e.data === 'take over') self.skipWaiting();
});

let sweptAt = 0;

// A file of a build from that build's set; anything else (a query's own
// answer, a test's program) from the network. The page's address may carry
// a query (index.html?args=...), which is the page's own.
self.addEventListener('fetch', (e) => {
  const request = e.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name;
  try {
    name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || 'index.html';
  } catch (err) {
    return;
  }
  const ours = Object.prototype.hasOwnProperty.call(build.files, name);
  if (request.mode === 'navigate') {
    if (!ours) return;
    // The page about to open is of this build.
    if (e.resultingClientId) {
      e.waitUntil(pagesRead.then(() => {
        pagesOf.set(build.version, [...(pagesOf.get(build.version) || []), e.resultingClientId]);
        return notePages(build.version);
      }));
    }
  } else if (Date.now() - sweptAt > 2000) {
    // Now and then, the sets that closed pages no longer need go.
    sweptAt = Date.now();
    e.waitUntil(sweep(false));
  }
  const olderOf = () => {
    const version = request.mode === 'navigate' ? null : buildOf(e.clientId);
    return version && version !== build.version ? version : null;
  };
  // Until the record is read, the choice waits for it.
  if (pagesKnown && !ours && !olderOf()) return;
  e.respondWith(pagesRead.then(() => {
    const older = olderOf();
    if (!ours && !older) return fetch(request);
    return caches.open(older ? cachePrefix + older : cacheName).then((cache) => cache.match(name))
      .then((kept) => kept || fetch(request));
  }));
});
