// Keys and text: the page's hidden input field has the focus while the
// screen has; keys that type no text go to the program by their names, and
// text, typed or committed by an input method, as text. F11 and F12 are the
// page's own, as in the desktop window.
import * as program from './program.js';
import { startAudio } from './audio.js';
import { screenshot, toggleFullScreen } from './screen.js';

// An Esc key and the end of the pointer lock this close together are one
// Esc, whichever of the two the browser reports first.
const escapeSameMs = 300;
let lastEscape = -1;
let escapeFromLock = false;

// The browser ended the pointer lock, as it does on Esc, and kept that Esc:
// it is the program's.
export function lockEnded() {
  if (performance.now() - lastEscape > escapeSameMs && document.hasFocus() && program.running()) {
    lastEscape = performance.now();
    escapeFromLock = true;
    program.sendKey('Escape', true, false);
  }
}

function keyDown(e) {
  startAudio();
  if (e.isComposing || e.keyCode === 229) return;
  if (e.key === 'F11') { e.preventDefault(); if (!e.repeat) toggleFullScreen(); return; }
  if (e.key === 'F12') { e.preventDefault(); if (!e.repeat) screenshot(); return; }
  // Ctrl-C and the like stay the browser's.
  if ((e.ctrlKey || e.metaKey || e.altKey) && e.key !== 'Pause') return;
  if (e.key === 'Escape') {
    const same = escapeFromLock && performance.now() - lastEscape <= escapeSameMs;
    lastEscape = performance.now();
    escapeFromLock = false;
    if (same) { e.preventDefault(); return; }
  }
  if (program.sendKey(e.key, true, e.repeat)) e.preventDefault();
}

export function attach(keyboard, screen) {
  keyboard.addEventListener('keydown', keyDown);
  keyboard.addEventListener('keyup', (e) => {
    if (e.key === 'Tab') program.sendKey('Tab', false, false);
  });
  keyboard.addEventListener('blur', () => program.sendKey('focus_lost', false, false));
  // Typed text, and the text an input method commits.
  keyboard.addEventListener('input', (e) => {
    if (e.isComposing) return;
    if (e.data && (e.inputType === 'insertText' || e.inputType === 'insertReplacementText')) {
      program.sendText(e.data);
    }
    keyboard.value = '';
  });
  keyboard.addEventListener('compositionend', (e) => {
    if (e.data) program.sendText(e.data);
    keyboard.value = '';
  });
  screen.addEventListener('mousedown', () => keyboard.focus({ preventScroll: true }));
}
