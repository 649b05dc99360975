// What the page's user must know now, over the top of the screen, where the
// user looks: each notice once, by a name of its own, until it is dismissed
// or taken back, in the language chosen (its words are made again when the
// choice changes). A notice may offer actions beside its dismissal, as
// [text id, action] pairs, and hear of its dismissal.
import { text, onLanguage } from './texts.js';

let box = null;
const shown = new Map();   // name -> {element, words, actions}

function fill(notice) {
  const { element, words, actions } = notice;
  element.textContent = '';
  const line = document.createElement('span');
  line.textContent = words();
  element.append(line);
  for (const [id, act] of [...actions, ['dismiss', null]]) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text(id);
    b.onclick = () => {
      if (act) { act(); return; }
      take(notice.name);
      if (notice.dismissed) notice.dismissed();
    };
    element.append(b);
  }
}

// Shows the notice of this name, words a function giving its text; a notice
// of the same name already shown takes the new words.
export function show(name, words, actions = [], dismissed = null) {
  let notice = shown.get(name);
  if (!notice) {
    const element = document.createElement('div');
    element.className = 'notice';
    element.dataset.notice = name;
    box.append(element);
    notice = { name, element };
    shown.set(name, notice);
  }
  Object.assign(notice, { words, actions, dismissed });
  fill(notice);
}

export function take(name) {
  const notice = shown.get(name);
  if (!notice) return;
  notice.element.remove();
  shown.delete(name);
}

export const showing = (name) => shown.has(name);

export function attach(noticesBox) {
  box = noticesBox;
  onLanguage(() => { for (const notice of shown.values()) fill(notice); });
}
