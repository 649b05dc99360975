// The beeper through Web Audio: a square wave, silent until the program
// sounds it.

let audio = null, oscillator = null, gain = null, silentTimer = 0;
const tone = { hz: 0, on: 0 };

// Browsers start sound only after the user's first click or key.
export function startAudio() {
  if (audio || !window.AudioContext) return;
  audio = new AudioContext();
  oscillator = audio.createOscillator();
  oscillator.type = 'square';
  gain = audio.createGain();
  gain.gain.value = 0;
  oscillator.connect(gain).connect(audio.destination);
  oscillator.start();
  beeper(tone.hz, tone.on);
}

export function beeper(hz, on) {
  tone.hz = hz; tone.on = on;
  if (!audio) return;
  const sounding = on && hz > 0 && hz < audio.sampleRate / 2;
  if (sounding) {
    clearTimeout(silentTimer);
    silentTimer = 0;
    if (audio.state !== 'running') audio.resume();
    oscillator.frequency.setValueAtTime(hz, audio.currentTime);
    gain.gain.setValueAtTime(0.06, audio.currentTime);
  } else {
    gain.gain.setValueAtTime(0, audio.currentTime);
    // A silent page lets the sound device go, so that it costs nothing.
    if (!silentTimer) silentTimer = setTimeout(() => { silentTimer = 0; audio.suspend(); }, 3000);
  }
}
