// The page's service worker: it keeps every file of one build (the program,
// the page and the example set) in a cache of that build's own, and serves
// the page from it, with the network or without. scripts/build-web writes
// the build's record below: its version, a hash of all its files, and each
// file with the SHA-256 of its bytes. A new build's worker takes only a
// whole set of its own files, and waits until the page lets it take over;
// it then removes the older sets, so that files of two builds never mix.
'use strict';
const build = null;
const cachePrefix = 'zired-';
const cacheName = cachePrefix + build.version;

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

self.addEventListener('activate', (e) => e.waitUntil((async () => {
  for (const name of await caches.keys()) {
    if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
  }
  await self.clients.claim();
})()));

// The page asks a waiting worker to take over when the user takes the new
// build.
self.addEventListener('message', (e) => {
  if (e.data === 'take over') self.skipWaiting();
});

// A file of the build from its set; anything else (a query's own answer, a
// test's program) from the network. The page's address may carry a query
// (index.html?args=...), which is the page's own.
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
  if (!Object.prototype.hasOwnProperty.call(build.files, name)) return;
  e.respondWith(caches.open(cacheName).then((cache) => cache.match(name))
    .then((kept) => kept || fetch(request)));
});
