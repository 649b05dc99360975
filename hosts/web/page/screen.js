// The screen: the canvas as large as its box allows, full screen, what a run
// that ended before it showed the screen said, and screenshots, which are
// downloaded.
import * as program from './program.js';
import { download } from './download.js';

let canvas, screen, stage, keyboard, message;

// The size of the canvas in device pixels for a box of w x h of them, at
// ratio device pixels a CSS pixel. Where a dot can have a CSS pixel or more,
// each dot is the largest whole number of device pixels that fits; below
// that, the screen is as large as fits, 8 x 5 device pixels at a time, so
// that its dots are as square as the device's pixels allow.
function canvasSize(w, h, ratio) {
  const fit = Math.min(w / canvas.width, h / canvas.height);
  if (fit >= ratio) {
    const scale = Math.floor(fit);
    return [canvas.width * scale, canvas.height * scale];
  }
  const m = Math.max(1, Math.floor(Math.min(w / 8, h / 5)));
  return [8 * m, 5 * m];
}

function fitCanvas() {
  // Below the folder's room, the screen and its keys fill the viewport's
  // height under what stands above them.
  stage.style.setProperty('--top', stage.getBoundingClientRect().top + window.scrollY + 'px');
  const ratio = window.devicePixelRatio || 1;
  const w = screen.clientWidth * ratio, h = screen.clientHeight * ratio;
  if (!w || !h) return;
  const [cw, ch] = canvasSize(w, h, ratio);
  canvas.style.width = (cw / ratio) + 'px';
  canvas.style.height = (ch / ratio) + 'px';
}

export function attach(screenCanvas, screenBox, stageBox, keyboardField, messageBox) {
  canvas = screenCanvas;
  screen = screenBox;
  stage = stageBox;
  keyboard = keyboardField;
  message = messageBox;
  // Any change of the box: the window, a turn of the device, the keys shown
  // or hidden, full screen; and of what stands above it (the header taking
  // another line), which moves the box without changing it.
  const observer = new ResizeObserver(fitCanvas);
  observer.observe(screen);
  observer.observe(document.querySelector('header'));
  window.addEventListener('resize', fitCanvas);
  fitCanvas();
}

// Text over the screen, or none.
export function showMessage(text) {
  message.textContent = text || '';
  message.hidden = !text;
}

export function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen();
  keyboard.focus({ preventScroll: true });
}

// The program's own picture of its screen, or the canvas when no program
// runs.
let shotNumber = 1;
export function screenshot() {
  const name = 'zired-' + String(shotNumber++).padStart(4, '0') + '.png';
  const bytes = program.screenshot();
  if (bytes) download(name, bytes);
  else canvas.toBlob((blob) => download(name, blob));
}
