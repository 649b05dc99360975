// The page offline and installed: the service worker (sw.js, which the build
// writes with the list of its files and their version) keeps the program,
// the page and the example set after the first visit, and the browser is
// asked to keep the folder. A new build is taken whole when the user says
// so: its worker waits until then, and the page reloads under it. A page
// that stays on the old build after all (its user chose to stay) goes on
// with the old build's files: the worker serves each page from the set of
// its own build, and keeps a set while a page of it is open.
import { text } from './texts.js';

async function askToKeep(note) {
  const storage = navigator.storage;
  let kept = false;
  try {
    kept = !!storage && !!storage.persist && ((await storage.persisted()) || (await storage.persist()));
  } catch (e) { /* refused */ }
  // A folder the browser does not store at all says so there already.
  if (note.dataset.text && note.dataset.text !== 'mayClear') return;
  note.dataset.text = 'mayClear';
  note.textContent = text('mayClear');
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
  // A waiting worker is a new build while this page runs an older one; so is
  // one that took over while this page stayed (its user chose to).
  let taking = false;
  const offerWaiting = () => { offer.hidden = !((registration.waiting && workers.controller) || taking); };
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    if (worker) worker.addEventListener('statechange', offerWaiting);
  });
  offerWaiting();
  takeIt.addEventListener('click', () => {
    if (registration.waiting) {
      taking = true;
      registration.waiting.postMessage('take over');
    } else if (taking) {
      location.reload();
    }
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
