// What the page's tests and its benchmark share: the site served on
// 127.0.0.1 from a folder or by scripts/serve-web, and headless Chromium
// started on a profile of its own.
'use strict';
const fs = require('fs');
const path = require('path');
const http = require('http');
const { spawn, spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm' };

// Serves the files of dir on a free port of 127.0.0.1 (or another address
// of the loopback, a site of its own for the browser); resolves to the server.
function serve(dir, host = '127.0.0.1') {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(req.url.split('?')[0]);
    const file = path.join(dir, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, host, () => resolve(server)));
}

// scripts/serve-web on a free port; resolves to { port, log(), stop() },
// log() giving what it has written to standard error so far.
function serveWeb() {
  const server = spawn(path.resolve(__dirname, '../../scripts/serve-web'), ['0'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  server.stderr.on('data', (d) => { log += d; });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({ port: Number(m[1]), log: () => log, stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('serve-web ended with ' + code)));
  });
}

// CHROMIUM names the browser; otherwise chromium found on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// Headless Chromium with no network of its own on the profile folder given;
// the sandbox is turned off only for root, where Chromium needs it so.
function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), args, headless: true,
    protocolTimeout: 60000 });
}

module.exports = { serve, serveWeb, launch };
