// Measures for the benchmarks (ZIRED_MEASURE=1): when the first frame came,
// and each press of the left button to the paint that shows its dot.

export const measures = { firstFrame: -1, presses: [] };
let pressAt = -1;

export function frameShown() {
  if (measures.firstFrame < 0) measures.firstFrame = performance.now();
}

// A press of the left button reached the program; its event came at time.
export function notePress(time) {
  pressAt = time;
}

// The dot under a press of the left button has changed in the canvas; the
// browser shows it at its next paint.
export function pressShown(retraces) {
  if (pressAt < 0) return;
  const at = pressAt;
  const drawn = performance.now() - at;
  pressAt = -1;
  requestAnimationFrame(() => {
    measures.presses.push({ ms: performance.now() - at, drawnMs: drawn, retraces });
  });
}
