// The page around the program: the folder in the browser's storage, the runs
// of the program (a fresh instance each), the canvas with its mouse and keys,
// the beeper through Web Audio, and window.zired for people and tests who
// script the page.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  // The program's files: zired (the editor) unless a test names another.
  const program = /^[a-z_]+$/.test(params.get('program') || '') ? params.get('program') : 'zired';
  const canvas = document.getElementById('canvas');
  const screen = document.getElementById('screen');
  const keyboard = document.getElementById('keyboard');
  const output = document.getElementById('output');
  const state = document.getElementById('state');
  const wordsField = document.getElementById('words');
  // The kinds of the window host's pending input.
  const pending = { move: 0, move_by: 1, button: 2, key: 3, hold: 4, brk: 5, close: 6, shot: 7 };

  // ---- The folder: name -> bytes, kept in IndexedDB ----------------------

  const folder = new Map();
  const unsavedKey = 'zired-unsaved:';  // files not yet in IndexedDB when the page went away
  let db = null;
  let unstored = new Set();

  function openStore() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open('zired', 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore('files');
        request.result.createObjectStore('meta');
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function transaction(store, work) {
    return new Promise((resolve, reject) => {
      const t = db.transaction(store, 'readwrite');
      work(t.objectStore(store));
      t.oncomplete = () => resolve();
      t.onerror = () => reject(t.error);
    });
  }

  function store(name) {
    unstored.add(name);
    const bytes = folder.get(name);
    return transaction('files', (s) => (bytes ? s.put(bytes, name) : s.delete(name)))
      .then(() => { if (folder.get(name) === bytes) unstored.delete(name); });
  }

  function readAll(storeName) {
    return new Promise((resolve, reject) => {
      const t = db.transaction(storeName, 'readonly');
      const s = t.objectStore(storeName);
      const keys = s.getAllKeys();
      const values = s.getAll();
      t.oncomplete = () => resolve(keys.result.map((k, i) => [k, values.result[i]]));
      t.onerror = () => reject(t.error);
    });
  }

  const base64 = {
    of: (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); },
    bytes: (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0)),
  };

  // A name the folder can hold: one plain file name, no folders.
  function checkName(name) {
    if (typeof name !== 'string' || !name || name === '.' || name === '..' || /[\/\\\0]/.test(name)) {
      throw new Error('not a file name: ' + name);
    }
  }

  async function restoreExamples() {
    const list = await (await fetch('examples/list.txt')).text();
    const names = list.split('\n').filter((n) => n);
    await Promise.all(names.map(async (n) => {
      const bytes = new Uint8Array(await (await fetch('examples/' + encodeURIComponent(n))).arrayBuffer());
      await writeFile(n, bytes);
    }));
  }

  async function loadFolder() {
    db = await openStore();
    for (const [name, bytes] of await readAll('files')) folder.set(name, new Uint8Array(bytes));
    // Files that the page could not store before it went away last time.
    for (let i = localStorage.length - 1; i >= 0; i--) {
      const key = localStorage.key(i);
      if (!key || !key.startsWith(unsavedKey)) continue;
      const name = key.slice(unsavedKey.length);
      const value = localStorage.getItem(key);
      if (value === '') folder.delete(name); else folder.set(name, base64.bytes(value));
      await store(name);
      localStorage.removeItem(key);
    }
    const meta = new Map(await readAll('meta'));
    if (!meta.get('examples')) {
      await restoreExamples();
      await transaction('meta', (s) => s.put(1, 'examples'));
    }
    showFiles();
  }

  // The running instance's copy of the folder is /work in its own file system.
  function writeFile(name, bytes) {
    checkName(name);
    bytes = new Uint8Array(bytes);
    folder.set(name, bytes);
    if (run && run.fs) run.fs.writeFile('/work/' + name, bytes);
    showFiles();
    return store(name);
  }

  function removeFile(name) {
    checkName(name);
    folder.delete(name);
    if (run && run.fs) { try { run.fs.unlink('/work/' + name); } catch (e) { /* not there */ } }
    showFiles();
    return store(name);
  }

  function same(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // What the program changed in its copy of the folder, into the folder.
  let taking = false;
  function takeProgramFiles() {
    if (!run || !run.fs) return;
    taking = true;
    try {
      takeFrom(run.fs);
    } finally {
      taking = false;
    }
    showFiles();
  }

  function takeFrom(fs) {
    const seen = new Set();
    for (const name of fs.readdir('/work')) {
      if (name === '.' || name === '..') continue;
      const st = fs.stat('/work/' + name);
      if (!fs.isFile(st.mode)) continue;
      seen.add(name);
      const bytes = fs.readFile('/work/' + name);
      if (!same(bytes, folder.get(name))) { folder.set(name, bytes); store(name); }
    }
    for (const name of [...folder.keys()]) {
      if (!seen.has(name)) { folder.delete(name); store(name); }
    }
  }

  let takeScheduled = false;
  function scheduleTake() {
    if (takeScheduled) return;
    takeScheduled = true;
    setTimeout(() => { takeScheduled = false; takeProgramFiles(); }, 0);
  }

  function showFiles() {
    const list = document.getElementById('files');
    list.textContent = '';
    for (const name of [...folder.keys()].sort()) {
      const li = document.createElement('li');
      const a = document.createElement('a');
      a.textContent = name;
      a.href = '#';
      a.onclick = (e) => { e.preventDefault(); download(name, folder.get(name)); };
      const size = document.createElement('span');
      size.className = 'size';
      size.textContent = folder.get(name).length + ' B';
      const del = document.createElement('button');
      del.textContent = 'delete';
      del.onclick = () => { if (confirm('Delete ' + name + '?')) removeFile(name); };
      li.append(a, size, del);
      list.append(li);
    }
  }

  function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // ---- Runs of the program -------------------------------------------------

  let run = null;        // the running instance: {module, fs, done}
  let compiled = null;   // the program's compiled code, kept for every run

  function loadProgram() {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = program + '.js';
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + program + '.js'));
      document.head.append(script);
    }).then(async () => {
      compiled = await WebAssembly.compileStreaming(fetch(program + '.wasm'))
        .catch(async () => WebAssembly.compile(await (await fetch(program + '.wasm')).arrayBuffer()));
    });
  }

  function print(text) {
    output.textContent += text + '\n';
    output.scrollTop = output.scrollHeight;
  }

  function splitWords(words) {
    if (Array.isArray(words)) return words.map(String);
    return String(words || '').split(/\s+/).filter((w) => w);
  }

  // NAME=VALUE,NAME=VALUE or an object; only the program's own settings.
  function settings(env) {
    const out = {};
    const pairs = typeof env === 'string'
      ? env.split(',').filter((p) => p).map((p) => [p.slice(0, p.indexOf('=')), p.slice(p.indexOf('=') + 1)])
      : Object.entries(env || {});
    for (const [name, value] of pairs) {
      if (!/^ZIRED_[A-Z0-9_]+$/.test(name)) throw new Error('not a ZIRED_ setting: ' + name);
      out[name] = String(value);
    }
    return out;
  }

  async function start(words, env) {
    if (run) throw new Error('the program is running');
    await ready;
    const args = splitWords(words);
    const vars = settings(env);
    let finished;
    const done = new Promise((resolve) => { finished = resolve; });
    const thisRun = { fs: null, module: null, done, status: null };
    run = thisRun;
    state.textContent = 'running';
    document.getElementById('start').textContent = 'Restart';
    const end = (status) => {
      if (thisRun.status !== null) return;
      thisRun.status = status;
      if (run === thisRun) {
        takeProgramFiles();
        run = null;
        beeper(0, 0);
        state.textContent = 'ended with status ' + status;
        document.getElementById('start').textContent = 'Start';
        if (document.pointerLockElement === canvas) document.exitPointerLock();
      }
      finished(status);
    };
    const module = {
      canvas,
      arguments: args,
      print: (t) => { print(t); console.log(t); },
      printErr: (t) => { print(t); console.error(t); },
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance));
        return {};
      },
      preRun: [(m) => {
        thisRun.fs = m.FS;
        thisRun.module = m;
        m.FS.mkdir('/work');
        for (const [name, bytes] of folder) m.FS.writeFile('/work/' + name, bytes);
        m.FS.chdir('/work');
        Object.assign(m.ENV, vars);
        watchFiles(m.FS);
      }],
      // The host's word on the end, or the runtime's own (for an end before the
      // host started); main's return at its first sleep is no end.
      zired_finished: end,
      onExit: end,
      onAbort: () => end(-1),
      zired_beeper: beeper,
      zired_frame: frameShown,
      zired_opened: () => { state.textContent = 'running (click the screen for the mouse)'; },
      zired_press_shown: pressShown,
    };
    createZired(module).catch((e) => { print('zired: ' + e); end(-1); });
    return done;
  }

  // The program's writes reach the folder when it closes a file it wrote,
  // renames or removes one. The page's own reading of the files is no change.
  function watchFiles(fs) {
    for (const op of ['close', 'rename', 'unlink']) {
      const original = fs[op];
      fs[op] = function (stream) {
        const result = original.apply(this, arguments);
        const written = op !== 'close' || (stream && (stream.flags & 3) !== 0);
        if (written && !taking) scheduleTake();
        return result;
      };
    }
  }

  function call(name, types, args) {
    if (!run || !run.module || run.status !== null) return 0;
    const m = run.module;
    const result = m.ccall(name, 'number', types, args);
    if (m.zired_wake) m.zired_wake();
    return result;
  }
  const input = (kind, a, b) => call('web_input', ['number', 'number', 'number'], [kind, a || 0, b || 0]);

  // ---- The mouse: relative motion, so that the drawn pointer never jumps ---

  let last = null;     // the page pointer when not locked, for its motion
  const rest = { x: 0, y: 0 };
  let lockWanted = false;
  // An Esc key and the lock's end this close together are one Esc, whichever
  // of the two the browser reports first.
  const escapeSameMs = 300;
  let lastEscape = -1;
  let escapeFromLock = false;

  function dotsPerPixel() {
    const r = canvas.getBoundingClientRect();
    return 640 / r.width;
  }

  canvas.addEventListener('mousemove', (e) => {
    let dx, dy;
    if (document.pointerLockElement === canvas) {
      dx = e.movementX; dy = e.movementY;
    } else {
      if (!last) { last = { x: e.clientX, y: e.clientY }; return; }
      dx = e.clientX - last.x; dy = e.clientY - last.y;
      last = { x: e.clientX, y: e.clientY };
    }
    const k = dotsPerPixel();
    rest.x += dx * k; rest.y += dy * k;
    const ix = Math.trunc(rest.x), iy = Math.trunc(rest.y);
    rest.x -= ix; rest.y -= iy;
    if (ix || iy) input(pending.move_by, ix, iy);
  });
  canvas.addEventListener('mouseleave', () => { last = null; });
  canvas.addEventListener('mouseenter', (e) => { last = { x: e.clientX, y: e.clientY }; });

  const buttonsDown = new Set();
  canvas.addEventListener('mousedown', (e) => {
    if (e.button !== 0 && e.button !== 2) return;
    e.preventDefault();
    keyboard.focus({ preventScroll: true });
    startAudio();
    if (run && document.pointerLockElement !== canvas && canvas.requestPointerLock) {
      lockWanted = true;
      try {
        const p = canvas.requestPointerLock();
        if (p && p.catch) p.catch(() => { lockWanted = false; });
      } catch (err) { lockWanted = false; }
    }
    buttonsDown.add(e.button);
    input(pending.button, e.button === 0 ? 0 : 1, 1);
    if (e.button === 0) pressAt = e.timeStamp;
  });
  window.addEventListener('mouseup', (e) => {
    if (!buttonsDown.delete(e.button)) return;
    input(pending.button, e.button === 0 ? 0 : 1, 0);
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  document.addEventListener('pointerlockerror', () => { lockWanted = false; });
  // The browser ends the lock on Esc and keeps that Esc: it is the program's.
  document.addEventListener('pointerlockchange', () => {
    if (document.pointerLockElement === canvas) { last = null; return; }
    if (!lockWanted) return;
    lockWanted = false;
    if (performance.now() - lastEscape > escapeSameMs && document.hasFocus() && run) {
      lastEscape = performance.now();
      escapeFromLock = true;
      call('web_key', ['string', 'number', 'number'], ['Escape', 1, 0]);
    }
  });

  // ---- Keys and text -------------------------------------------------------

  keyboard.addEventListener('keydown', (e) => {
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
    if (call('web_key', ['string', 'number', 'number'], [e.key, 1, e.repeat ? 1 : 0])) e.preventDefault();
  });
  keyboard.addEventListener('keyup', (e) => {
    if (e.key === 'Tab') call('web_key', ['string', 'number', 'number'], ['Tab', 0, 0]);
  });
  keyboard.addEventListener('blur', () => call('web_key', ['string', 'number', 'number'], ['focus_lost', 0, 0]));
  // Typed text, and the text an input method commits.
  keyboard.addEventListener('input', (e) => {
    if (e.isComposing) return;
    if (e.data && (e.inputType === 'insertText' || e.inputType === 'insertReplacementText')) {
      call('web_text', ['string'], [e.data]);
    }
    if (!e.isComposing) keyboard.value = '';
  });
  keyboard.addEventListener('compositionend', (e) => {
    if (e.data) call('web_text', ['string'], [e.data]);
    keyboard.value = '';
  });
  screen.addEventListener('mousedown', () => keyboard.focus({ preventScroll: true }));

  // ---- Sound ---------------------------------------------------------------

  let audio = null, oscillator = null, gain = null, silentTimer = 0;
  const tone = { hz: 0, on: 0 };

  // Browsers start sound only after the user's first click or key.
  function startAudio() {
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

  function beeper(hz, on) {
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

  // ---- The screen ----------------------------------------------------------

  // The largest whole number of device pixels a dot that fits.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = screen.clientWidth * ratio, h = screen.clientHeight * ratio;
    const scale = Math.max(1, Math.floor(Math.min(w / 640, h / 400)));
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (400 * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  fitCanvas();

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (screen.requestFullscreen) screen.requestFullscreen();
    keyboard.focus({ preventScroll: true });
  }

  let shotNumber = 1;
  function screenshot() {
    const name = 'zired-' + String(shotNumber++).padStart(4, '0') + '.png';
    if (run && run.module && run.status === null &&
        run.module.ccall('web_screenshot', 'number', ['string'], ['/tmp/shot.png']) === 0) {
      download(name, run.fs.readFile('/tmp/shot.png'));
      run.fs.unlink('/tmp/shot.png');
      return;
    }
    canvas.toBlob((blob) => download(name, blob));
  }

  // ---- Measures for the benchmarks (ZIRED_MEASURE=1) -----------------------

  let pressAt = -1;
  const measures = { firstFrame: -1, presses: [] };
  function frameShown() {
    if (measures.firstFrame < 0) measures.firstFrame = performance.now();
  }
  // The dot under a press of the left button has changed in the canvas; the
  // browser shows it at its next paint.
  function pressShown(retraces) {
    if (pressAt < 0) return;
    const at = pressAt;
    const drawn = performance.now() - at;
    pressAt = -1;
    requestAnimationFrame(() => {
      measures.presses.push({ ms: performance.now() - at, drawnMs: drawn, retraces });
    });
  }

  // ---- The page's buttons, closing, and window.zired ----------------------

  // A restart breaks the running program off, as the STOP key does (its
  // unsaved work goes to the break's copy), and starts anew once it has ended.
  document.getElementById('start').onclick = async () => {
    startAudio();
    if (run) {
      if (!confirm('Break the running program off and start again? Unsaved work is kept in the break\'s copy.')) return;
      const old = run;
      input(pending.brk);
      await Promise.race([old.done, new Promise((r) => setTimeout(r, 3000))]);
      if (run === old) {
        // It no longer polls: it is let go where nobody sees it.
        takeProgramFiles();
        run = null;
        old.status = -1;
        if (old.module) old.module.zired_context = document.createElement('canvas').getContext('2d');
      }
    }
    start(wordsField.value, params.get('env') || '');
    keyboard.focus({ preventScroll: true });
  };
  document.getElementById('break').onclick = () => { input(pending.brk); keyboard.focus({ preventScroll: true }); };
  document.getElementById('shot').onclick = screenshot;
  document.getElementById('full').onclick = toggleFullScreen;
  document.getElementById('examples').onclick = () => restoreExamples();
  document.getElementById('upload').onchange = async (e) => {
    for (const file of e.target.files) {
      if (!/\.(ptn|mag|efs)$/i.test(file.name)) { print('not taken: ' + file.name); continue; }
      await writeFile(file.name, new Uint8Array(await file.arrayBuffer()));
    }
    e.target.value = '';
  };

  // The program's end also comes back from the promise of its last wait, as the
  // runtime's ExitStatus: no error of the page.
  window.addEventListener('unhandledrejection', (e) => {
    if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
  });

  window.addEventListener('beforeunload', (e) => {
    if (!run) return;
    e.preventDefault();
    e.returnValue = '';
  });
  // Leaving anyway: what the program has written, and what IndexedDB has not
  // stored yet, go to localStorage at once; the next visit takes them in.
  window.addEventListener('pagehide', () => {
    if (run && run.module && run.status === null) {
      try { run.module.ccall('web_page_closing', null, [], []); } catch (e) { /* not built in */ }
      takeProgramFiles();
    }
    for (const name of unstored) {
      const bytes = folder.get(name);
      try { localStorage.setItem(unsavedKey + name, bytes ? base64.of(bytes) : ''); } catch (e) { /* full */ }
    }
  });

  const ready = Promise.all([loadFolder(), loadProgram()]);

  window.zired = {
    files: {
      list: () => [...folder.keys()].sort(),
      read: (name) => { takeProgramFiles(); return folder.has(name) ? new Uint8Array(folder.get(name)) : null; },
      write: writeFile,
      remove: removeFile,
      // Every file is in IndexedDB.
      stored: () => unstored.size === 0,
    },
    start,
    running: () => run !== null,
    pointer: () => (run && run.module ? [run.module._web_pointer_x(), run.module._web_pointer_y()] : null),
    ready,
    measures,
  };

  ready.then(() => {
    state.textContent = 'ready';
    if (params.has('args')) wordsField.value = params.get('args');
    if (!params.has('manual')) start(wordsField.value, params.get('env') || '');
  }, (e) => { print('zired: ' + e.message); state.textContent = 'cannot start'; });
})();
