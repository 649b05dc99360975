// Keys on the screen, for a page used by touch: a row of buttons, each the
// key its data-key names (as KeyboardEvent.key gives it), a button that
// brings up the device's own keyboard for file names, and the switch of the
// trackpad mode. The text an input method composes is shown where it will
// go, at the program's text cursor, until it is committed.
import * as program from './program.js';
import * as touch from './touch.js';
import { startAudio } from './audio.js';

let keyboard, canvas, composing;
const keysKey = 'zired-keys';

// A key goes down; Tab also stays held until the button is let go. Space and
// the letters are typed text, as they come from the device's keyboard.
function press(key) {
  startAudio();
  if (key.length === 1) program.sendText(key);
  else program.sendKey(key, true, false);
}

function letGo(key) {
  if (key === 'Tab') program.sendKey('Tab', false, false);
}

function attachKey(button) {
  const key = button.dataset.key;
  let down = false;
  const up = () => {
    if (!down) return;
    down = false;
    letGo(key);
  };
  // The press keeps the focus where it is: the device's keyboard stays up.
  button.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    button.setPointerCapture(e.pointerId);
    if (down) return;
    down = true;
    press(key);
  });
  button.addEventListener('pointerup', up);
  button.addEventListener('pointercancel', up);
  // A press from the keyboard or an assistive tool, which comes as a click
  // alone.
  button.addEventListener('click', (e) => {
    if (e.detail !== 0) return;
    press(key);
    letGo(key);
  });
}

function showKeys(shown, remember) {
  document.body.classList.toggle('keys', shown);
  document.getElementById('keys-shown').setAttribute('aria-pressed', String(shown));
  if (remember) {
    try { localStorage.setItem(keysKey, shown ? '1' : '0'); } catch (e) { /* not kept */ }
  }
}

// The device's keyboard: the hidden field takes text from it while asked
// to; otherwise a touch on the screen brings up none.
function setMode(button, on) {
  button.setAttribute('aria-pressed', String(on));
  keyboard.setAttribute('inputmode', on ? 'text' : 'none');
}

function setTyping(button, on) {
  setMode(button, on);
  // A field that has the focus takes its new mode at its next focus.
  keyboard.blur();
  keyboard.focus({ preventScroll: true });
}

// The composed text over the cell of the text cursor, in the size of the
// screen's text; the field follows, so that the input method's own window
// stands beside it. Without a cursor, at the left of the status line.
function showComposing(text) {
  if (!text) {
    composing.hidden = true;
    keyboard.style.left = keyboard.style.top = keyboard.style.width = keyboard.style.height = '';
    return;
  }
  const [column, row] = program.textCursor() || [13, 23];
  const dot = canvas.clientWidth / canvas.width;
  const left = canvas.offsetLeft + column * 8 * dot, top = canvas.offsetTop + row * 16 * dot;
  composing.textContent = text;
  composing.style.left = left + 'px';
  composing.style.top = top + 'px';
  composing.style.fontSize = composing.style.height = 16 * dot + 'px';
  composing.hidden = false;
  Object.assign(keyboard.style, { left: left + 'px', top: top + 'px', width: '2px',
    height: 16 * dot + 'px' });
}

export function attach(keyboardField, screenCanvas, composingText) {
  keyboard = keyboardField;
  canvas = screenCanvas;
  composing = composingText;
  for (const button of document.querySelectorAll('#keys button[data-key]')) attachKey(button);
  document.getElementById('keys').addEventListener('contextmenu', (e) => e.preventDefault());

  // Shown for a touch screen, and from the first touch on; the header's
  // button shows and hides them, and that is remembered.
  let chosen = null;
  try { chosen = localStorage.getItem(keysKey); } catch (e) { /* no storage */ }
  showKeys(chosen !== null ? chosen === '1' : matchMedia('(pointer: coarse)').matches, false);
  const keysButton = document.getElementById('keys-shown');
  keysButton.addEventListener('click', () => {
    chosen = document.body.classList.contains('keys') ? '0' : '1';
    showKeys(chosen === '1', true);
  });

  const typing = document.getElementById('typing');
  typing.addEventListener('pointerdown', (e) => e.preventDefault());
  typing.addEventListener('click', () => setTyping(typing, typing.getAttribute('aria-pressed') !== 'true'));

  const trackpad = document.getElementById('trackpad');
  const showMode = () => trackpad.setAttribute('aria-pressed', String(touch.trackpadOn()));
  trackpad.addEventListener('pointerdown', (e) => e.preventDefault());
  trackpad.addEventListener('click', () => touch.setTrackpad(!touch.trackpadOn()));
  touch.on((what) => {
    if (what === 'mode') {
      showMode();
    } else if (what === 'down') {
      // A stroke brings up no keyboard: the device's keyboard is up while
      // the program waits for typed text (its text cursor shows), and
      // otherwise only from its button until the next touch of the screen.
      const wanted = program.textCursor() !== null;
      if (wanted !== (keyboard.getAttribute('inputmode') === 'text')) {
        setMode(typing, wanted);
        keyboard.blur();
      }
    } else if (chosen === null && !document.body.classList.contains('keys')) {
      showKeys(true, false);
    }
  });
  showMode();

  keyboard.addEventListener('compositionstart', () => showComposing(''));
  keyboard.addEventListener('compositionupdate', (e) => showComposing(e.data));
  keyboard.addEventListener('compositionend', () => showComposing(''));
  keyboard.addEventListener('blur', () => showComposing(''));
}
