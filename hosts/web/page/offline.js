// The page offline and installed: the service worker (sw.js, which the build
// writes with the list of its files and their version) keeps the program,
// the page and the example set after the first visit, and the browser is
// asked to keep the folder. A new build is taken whole when the user says
// so: its worker waits until then, and the page reloads under it.

// Said on the page when the browser would not promise to keep the folder.
const mayClear = 'The browser has not agreed to keep this folder: it may clear it when ' +
  'space runs short. Download the files you want to keep.';

async function askToKeep(note) {
  const storage = navigator.storage;
  let kept = false;
  try {
    kept = !!storage && !!storage.persist && ((await storage.persisted()) || (await storage.persist()));
  } catch (e) { /* refused */ }
  note.textContent = kept ? '' : mayClear;
  note.hidden = kept;
}

async function register(offer, takeIt) {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  let registration;
  try {
    registration = await workers.register('sw.js');
  } catch (e) {
    return;  // not here (a page from a file, a browser that refuses)
  }
  // A waiting worker is a new build while this page runs an older one.
  const offerWaiting = () => { offer.hidden = !(registration.waiting && workers.controller); };
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    if (worker) worker.addEventListener('statechange', offerWaiting);
  });
  offerWaiting();
  let taking = false;
  takeIt.addEventListener('click', () => {
    if (!registration.waiting) return;
    taking = true;
    registration.waiting.postMessage('take over');
  });
  // Closing the page asks first while the program runs, as any leaving does.
  workers.addEventListener('controllerchange', () => { if (taking) location.reload(); });
}

// Called once the page has everything it needs, so that the worker finds the
// files in the browser's cache instead of fetching them a second time.
export function attach(offer, takeIt, keptNote) {
  askToKeep(keptNote);
  register(offer, takeIt);
}
