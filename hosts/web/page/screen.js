// The screen: the canvas at the largest whole scale that fits, full screen,
// and screenshots, which are downloaded.
import * as program from './program.js';
import { download } from './download.js';

let canvas, screen, keyboard;

// The largest whole number of device pixels a dot that fits. The canvas's
// own size is the machine's screen.
function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const w = screen.clientWidth * ratio, h = screen.clientHeight * ratio;
  const scale = Math.max(1, Math.floor(Math.min(w / canvas.width, h / canvas.height)));
  canvas.style.width = (canvas.width * scale / ratio) + 'px';
  canvas.style.height = (canvas.height * scale / ratio) + 'px';
}

export function attach(screenCanvas, screenBox, keyboardField) {
  canvas = screenCanvas;
  screen = screenBox;
  keyboard = keyboardField;
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  fitCanvas();
}

export function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (screen.requestFullscreen) screen.requestFullscreen();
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
