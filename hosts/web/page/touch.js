// Fingers and pens on the screen (Pointer Events). Directly, a finger or a
// pen puts the drawn pointer on the dot it touches, through the mouse
// driver, and holds the left button while it stays down; a long press, a
// two-finger tap, a pen's barrel button or its eraser end are the right
// button. In the trackpad mode a finger moves the pointer by relative motion
// instead, as a laptop's pad does. The mouse is pointer.js's.
import * as program from './program.js';
import { moveBy } from './pointer.js';
import { startAudio } from './audio.js';
import { notePress } from './measures.js';

// A finger that goes no further than this (CSS pixels) stays where it
// touched: a tap, or a long press.
const slop = 10;
const longPressMs = 500;
// Two fingers down this close together are one gesture, and they tap when
// they are lifted within tapMs.
const secondFingerMs = 300;
const tapMs = 500;
// In the trackpad mode a finger resting this long holds the left button.
const holdMs = 300;
// A click lasts as long as a script's, so that the program, which reads the
// buttons between its own steps, sees it.
const clickMs = 60;
// After a button changes, and between the dots of a stroke's way from where
// it was first touched, the program is given this long to see the pointer
// where it is (it takes the page's input once a millisecond of its time).
const stepMs = 8;
// The way from the first touch to where the stroke starts, in steps of at
// most this many dots, so that it paints every cell it crosses.
const wayDots = 4;
const modeKey = 'zired-trackpad';

let canvas, box, keyboard;
let trackpad = false;
const fingers = new Map();   // pointerId -> {x0, y0, x, y} in client pixels
let gesture = null;          // the fingers' gesture under way
const buttons = { left: false, right: false };
let releaseTimer = 0;
let lastDot = [0, 0];
const listeners = [];        // told of each touch and of the mode

// ---- What goes to the program, in order ---------------------------------

// Moves and buttons of fingers and pens. Each goes at once unless a step
// must pass first, after a button or a dot of a stroke's way; a move that
// waits gives way to a newer one, unless it is itself a dot of the way.
const queue = [];
let steppedAt = -Infinity;
let queueTimer = 0;

function feed() {
  while (queue.length && !queueTimer) {
    const wait = steppedAt + stepMs - performance.now();
    const item = queue[0];
    if (wait > 0) {
      queueTimer = setTimeout(() => { queueTimer = 0; feed(); }, wait);
      return;
    }
    queue.shift();
    if (item.button) {
      program.sendButton(item.button, item.down);
      if (item.button === 'left' && item.down) notePress(item.time, item.kind, item.downAt);
    } else {
      program.sendMoveTo(item.x, item.y);
    }
    if (item.button || item.way) steppedAt = performance.now();
  }
}

function sendMove(x, y, way = false) {
  lastDot = [x, y];
  const last = queue[queue.length - 1];
  if (last && !last.button && !last.way) queue.pop();
  queue.push({ x, y, way });
  feed();
}

// time: when the event that makes the change came; kind and downAt, for the
// measures: 'tap' or 'stroke', and when its touch went down.
function button(name, down, time, kind = 'tap', downAt = time) {
  if (buttons[name] === down) return;
  buttons[name] = down;
  queue.push({ button: name, down, time, kind, downAt });
  feed();
}

function dotAt(e) {
  const r = canvas.getBoundingClientRect();
  const clamp = (v, n) => Math.max(0, Math.min(n - 1, Math.floor(v)));
  return [clamp((e.clientX - r.left) * canvas.width / r.width, canvas.width),
    clamp((e.clientY - r.top) * canvas.height / r.height, canvas.height)];
}

const moveTo = (e) => sendMove(...dotAt(e));

// A click's release still to come goes first.
function finishClick() {
  if (!releaseTimer) return;
  clearTimeout(releaseTimer);
  releaseTimer = 0;
  button('left', false);
  button('right', false);
}

function click(name, time, downAt = time) {
  finishClick();
  button(name, true, time, 'tap', downAt);
  releaseTimer = setTimeout(() => { releaseTimer = 0; button(name, false); }, clickMs);
}

const moved = (f) => Math.hypot(f.x - f.x0, f.y - f.y0) > slop;

// ---- Fingers --------------------------------------------------------------

// The first finger starts a gesture: 'pending' until it moves, lifts or
// rests; 'left' while it holds the left button; 'two' for two fingers;
// 'moving' (trackpad) while it only moves the pointer; 'ignored' for the
// rest of a gesture that is nothing more.
function fingerDown(e) {
  fingers.set(e.pointerId, { x0: e.clientX, y0: e.clientY, x: e.clientX, y: e.clientY });
  if (!gesture) {
    finishClick();
    const g = { kind: 'pending', id: e.pointerId, at: e.timeStamp, timer: 0 };
    gesture = g;
    if (!trackpad) moveTo(e);
    g.timer = setTimeout(() => rested(g), trackpad ? holdMs : longPressMs);
    return;
  }
  clearTimeout(gesture.timer);
  if (gesture.kind === 'pending' && fingers.size === 2 && e.timeStamp - gesture.at <= secondFingerMs) {
    gesture.kind = 'two';
  } else if (gesture.kind === 'pending' || gesture.kind === 'two') {
    gesture.kind = 'ignored';
  }
}

// The finger has rested: directly a long press, a right click where it
// touched; on the trackpad the left button, held for a drag.
function rested(g) {
  if (gesture !== g || g.kind !== 'pending') return;
  if (trackpad) {
    g.kind = 'left';
    button('left', true, performance.now());
  } else {
    g.kind = 'ignored';
    click('right', performance.now());
  }
}

// A stroke starts on the dot first touched, and goes the way the finger went
// before it was one.
function startStroke(e) {
  const [x0, y0] = lastDot;
  const [x1, y1] = dotAt(e);
  button('left', true, e.timeStamp, 'stroke', gesture.at);
  const steps = Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0)) / wayDots);
  for (let i = 1; i <= steps; i++) {
    sendMove(Math.round(x0 + (x1 - x0) * i / steps), Math.round(y0 + (y1 - y0) * i / steps), true);
  }
}

function fingerMove(e) {
  const f = fingers.get(e.pointerId);
  if (!f || !gesture) return;
  const dx = e.clientX - f.x, dy = e.clientY - f.y;
  f.x = e.clientX; f.y = e.clientY;
  if (gesture.kind === 'two' || gesture.kind === 'ignored') {
    if (moved(f)) gesture.kind = 'ignored';
    return;
  }
  if (e.pointerId !== gesture.id) return;
  if (gesture.kind === 'pending') {
    if (!moved(f)) return;
    clearTimeout(gesture.timer);
    if (trackpad) {
      gesture.kind = 'moving';
      moveBy(f.x - f.x0, f.y - f.y0);
    } else {
      gesture.kind = 'left';
      startStroke(e);
    }
    return;
  }
  if (trackpad) moveBy(dx, dy);
  else moveTo(e);
}

function fingerUp(e, cancelled) {
  if (!fingers.delete(e.pointerId) || !gesture) return;
  const g = gesture;
  if (g.kind === 'pending') {
    if (!cancelled) click('left', e.timeStamp, g.at);
    g.kind = 'ignored';
  } else if (g.kind === 'left' && e.pointerId === g.id) {
    button('left', false);
    g.kind = 'ignored';
  }
  if (fingers.size > 0) return;
  if (g.kind === 'two' && !cancelled && e.timeStamp - g.at <= tapMs) click('right', e.timeStamp);
  clearTimeout(g.timer);
  gesture = null;
}

// ---- Pens -----------------------------------------------------------------

// The pen's buttons as the mouse's: the tip is the left button, the barrel
// button (alone or with the tip) and the eraser end the right one. A pen
// that hovers moves the pointer too.
function penButtons(e) {
  const right = (e.buttons & (2 | 32)) !== 0;
  moveTo(e);
  button(right ? 'left' : 'right', false);
  button(right ? 'right' : 'left', right || (e.buttons & 1) !== 0, e.timeStamp);
}

// ---- The page -------------------------------------------------------------

function down(e) {
  if (e.pointerType === 'mouse') return;
  e.preventDefault();
  startAudio();
  for (const l of listeners) l('down');
  keyboard.focus({ preventScroll: true });
  // The stroke stays the screen's when it leaves it; a pointer the browser
  // did not make has nothing to capture.
  try { box.setPointerCapture(e.pointerId); } catch (err) { /* not a live pointer */ }
  if (e.pointerType === 'pen') {
    finishClick();
    penButtons(e);
  } else {
    fingerDown(e);
  }
}

function move(e) {
  if (e.pointerType === 'pen') penButtons(e);
  else if (e.pointerType === 'touch') fingerMove(e);
}

function up(e, cancelled) {
  if (e.pointerType === 'mouse') return;
  startAudio();
  if (e.pointerType === 'touch') {
    fingerUp(e, cancelled);
  } else if (cancelled) {
    button('left', false);
    button('right', false);
  } else {
    penButtons(e);
  }
  // What a touch changes on the page around the screen (the keys shown)
  // waits until the touch is over, so that the screen never moves under a
  // finger or a pen that is down.
  if (!gesture && !(e.pointerType === 'pen' && e.buttons)) for (const l of listeners) l('touch');
}

export const trackpadOn = () => trackpad;

// The trackpad mode, switched on the page and remembered.
export function setTrackpad(on) {
  trackpad = on;
  try { localStorage.setItem(modeKey, on ? '1' : '0'); } catch (err) { /* not kept */ }
  for (const l of listeners) l('mode');
}

// listener('down') as a finger or a pen comes down, before the page's field
// takes the focus; listener('touch') when a touch is over; listener('mode')
// when the trackpad mode changes.
export function on(listener) {
  listeners.push(listener);
}

// The screen's whole box takes fingers and pens: a touch beside the canvas
// is on its nearest dot.
export function attach(screenCanvas, screenBox, keyboardField) {
  canvas = screenCanvas;
  box = screenBox;
  keyboard = keyboardField;
  try { trackpad = localStorage.getItem(modeKey) === '1'; } catch (err) { /* no storage */ }
  box.addEventListener('pointerdown', down);
  box.addEventListener('pointermove', move);
  // The browser holds a finger's moves back to its next frame; its raw
  // update comes at once, so that a stroke starts the moment the finger
  // leaves the place it touched.
  box.addEventListener('pointerrawupdate', (e) => {
    if (e.pointerType === 'touch' && gesture && gesture.kind === 'pending') fingerMove(e);
  });
  box.addEventListener('pointerup', (e) => up(e, false));
  box.addEventListener('pointercancel', (e) => up(e, true));
  // A long press is the right button, never the browser's menu.
  box.addEventListener('contextmenu', (e) => e.preventDefault());
  // A new run starts with no button down.
  program.on('started', () => {
    clearTimeout(releaseTimer);
    clearTimeout(queueTimer);
    releaseTimer = queueTimer = 0;
    queue.length = 0;
    buttons.left = buttons.right = false;
    fingers.clear();
    if (gesture) clearTimeout(gesture.timer);
    gesture = null;
  });
}
