// The mouse: relative motion, so that the drawn pointer never jumps. A click
// on the screen locks the pointer to the page; when the program moves its
// pointer, the mouse goes on from where the program put it. A finger or a pen
// is touch.js's: the mouse events the browser makes of them go nowhere.
import * as program from './program.js';
import { startAudio } from './audio.js';
import { lockEnded } from './keys.js';
import { notePress } from './measures.js';

let canvas;
let last = null;     // the page pointer when not locked, for its motion
const rest = { x: 0, y: 0 };
let lockWanted = false;
// The browser has locked the pointer here before; until it has, a refused
// lock means that this page gets none, and the mouse works unlocked.
let lockSeen = false;
let lockUnavailable = false;
const buttonsDown = new Set();
const buttonNames = { 0: 'left', 2: 'right' };

// The kind of the latest pointer event: a mouse event that follows one of a
// finger or a pen was made of it.
let pointerKind = 'mouse';
const fromTheMouse = () => pointerKind === 'mouse';

const locked = () => document.pointerLockElement === canvas;

function dotsPerPixel() {
  return canvas.width / canvas.getBoundingClientRect().width;
}

// Relative motion of (dx, dy) CSS pixels: the drawn pointer moves as far on
// the screen as shown, in whole dots; the rest waits for the next motion.
export function moveBy(dx, dy) {
  const k = dotsPerPixel();
  rest.x += dx * k; rest.y += dy * k;
  const ix = Math.trunc(rest.x), iy = Math.trunc(rest.y);
  rest.x -= ix; rest.y -= iy;
  if (ix || iy) program.sendMoveBy(ix, iy);
}

function move(e) {
  if (!fromTheMouse()) { last = null; return; }
  let dx, dy;
  if (locked()) {
    dx = e.movementX; dy = e.movementY;
  } else {
    if (!last) { last = { x: e.clientX, y: e.clientY }; return; }
    dx = e.clientX - last.x; dy = e.clientY - last.y;
    last = { x: e.clientX, y: e.clientY };
  }
  moveBy(dx, dy);
}

function lockRefused() {
  lockWanted = false;
  if (!lockSeen) lockUnavailable = true;
}

function askForLock() {
  lockWanted = true;
  try {
    const p = canvas.requestPointerLock();
    if (p && p.catch) p.catch(lockRefused);
  } catch (err) { lockRefused(); }
}

function press(e, keyboard) {
  const button = buttonNames[e.button];
  if (!button || !fromTheMouse()) return;
  e.preventDefault();
  keyboard.focus({ preventScroll: true });
  startAudio();
  // The press that asks for the lock only takes the mouse: after an Esc it
  // would answer the question that Esc asked. Its release goes nowhere too.
  if (program.running() && !locked() && canvas.requestPointerLock && !lockUnavailable) {
    askForLock();
    return;
  }
  buttonsDown.add(e.button);
  program.sendButton(button, true);
  if (button === 'left') notePress(e.timeStamp);
}

function release(e) {
  if (!buttonsDown.delete(e.button)) return;
  program.sendButton(buttonNames[e.button], false);
}

export function attach(screenCanvas, keyboard) {
  canvas = screenCanvas;
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) {
    window.addEventListener(type, (e) => { pointerKind = e.pointerType; }, true);
  }
  canvas.addEventListener('mousemove', move);
  canvas.addEventListener('mouseleave', () => { last = null; });
  canvas.addEventListener('mouseenter', (e) => { last = { x: e.clientX, y: e.clientY }; });
  canvas.addEventListener('mousedown', (e) => press(e, keyboard));
  window.addEventListener('mouseup', release);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  document.addEventListener('pointerlockerror', lockRefused);
  // The browser ends the lock on Esc and keeps that Esc: it is the program's.
  document.addEventListener('pointerlockchange', () => {
    if (locked()) { last = null; lockSeen = true; return; }
    if (!lockWanted) return;
    lockWanted = false;
    lockEnded();
  });
  program.on('ended', () => { if (locked()) document.exitPointerLock(); });
}
