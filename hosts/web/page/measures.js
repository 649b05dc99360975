// Measures for the benchmarks (ZIRED_MEASURE=1): when the first frame came,
// and each press of the left button to the paint that shows its dot: a
// click of the mouse, a tap (from the lift that makes it, and from the touch
// going down) and a stroke (from the first move that makes it one).

export const measures = { firstFrame: -1, presses: [] };
let pressAt = -1;
let pressDownAt = -1;
let pressKind = 'click';

export function frameShown() {
  if (measures.firstFrame < 0) measures.firstFrame = performance.now();
}

// A press of the left button reached the program; its event came at time,
// and the touch that made it went down at downAt.
export function notePress(time, kind = 'click', downAt = time) {
  pressAt = time;
  pressKind = kind;
  pressDownAt = downAt;
}

// The dot under a press of the left button has changed in the canvas; the
// browser shows it at its next paint.
export function pressShown(retraces) {
  if (pressAt < 0) return;
  const at = pressAt, downAt = pressDownAt, kind = pressKind;
  const drawn = performance.now() - at;
  pressAt = -1;
  requestAnimationFrame(() => {
    const now = performance.now();
    measures.presses.push({ kind, ms: now - at, fromDownMs: now - downAt, drawnMs: drawn, retraces });
  });
}
