// The page's own words in the language chosen (texts_japanese.js,
// texts_english.js: one table each, by the same names), as the program has
// its texts in both: the page's buttons, questions, notices and folder follow
// the choice at once, and <html lang> with them. An element of the page
// names its words by data-text (its text), data-title (its hover text) and
// data-label (its name for assistive tools).
import japanese from './texts_japanese.js';
import english from './texts_english.js';

const tables = { ja: japanese, en: english };
export const languages = Object.keys(tables);
let chosen = 'ja';
const listeners = [];

// The text of id, each %1, %2 and %3 in it standing for the values given.
export function text(id, ...values) {
  const words = tables[chosen][id];
  if (words === undefined) throw new Error('no text ' + id);
  return words.replace(/%([1-3])/g, (_, n) => String(values[n - 1] ?? ''));
}

export const language = () => chosen;

// The words of the page's own elements, in the language chosen.
function showWords() {
  document.documentElement.lang = chosen;
  for (const e of document.querySelectorAll('[data-text]')) e.textContent = text(e.dataset.text);
  for (const e of document.querySelectorAll('[data-title]')) e.title = text(e.dataset.title);
  for (const e of document.querySelectorAll('[data-label]')) e.setAttribute('aria-label', text(e.dataset.label));
}

export function setLanguage(name) {
  if (!tables[name]) return;
  chosen = name;
  showWords();
  for (const l of listeners) l(chosen);
}

// listener(language) whenever the choice changes, for words that a module
// put on the page itself.
export function onLanguage(listener) {
  listeners.push(listener);
}
