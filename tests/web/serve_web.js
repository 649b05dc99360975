// scripts/serve-web: each file in Brotli to a browser that takes it, gzipped
// to one that takes only gzip and as it is to one that takes neither, an
// unchanged file answered with 304, and nothing outside the site.
'use strict';
const http = require('http');
const zlib = require('zlib');
const { serveWeb } = require('./browser');

module.exports = () => {
  const get = (port, name, headers = {}) => new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: name, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });

  const tests = {};
  tests.serve_web = async () => {
    const server = await serveWeb();
    const { port } = server;
    try {
      const plain = await get(port, '/zired.wasm');
      const packed = await get(port, '/zired.wasm', { 'Accept-Encoding': 'gzip, deflate' });
      const brotli = await get(port, '/zired.wasm', { 'Accept-Encoding': 'gzip, deflate, br' });
      if (plain.status !== 200 || plain.headers['content-encoding'] || plain.headers['content-type'] !== 'application/wasm') {
        throw new Error('without gzip: ' + JSON.stringify(plain.headers));
      }
      if (packed.headers['content-encoding'] !== 'gzip' || !zlib.gunzipSync(packed.body).equals(plain.body) ||
          packed.body.length * 1.5 > plain.body.length) {
        throw new Error('with gzip: ' + JSON.stringify(packed.headers) + ', ' + packed.body.length + ' bytes');
      }
      if (brotli.headers['content-encoding'] !== 'br' || !zlib.brotliDecompressSync(brotli.body).equals(plain.body) ||
          brotli.body.length >= packed.body.length) {
        throw new Error('with br: ' + JSON.stringify(brotli.headers) + ', ' + brotli.body.length + ' bytes');
      }
      const again = await get(port, '/zired.wasm', { 'Accept-Encoding': 'gzip', 'If-None-Match': packed.headers.etag });
      if (again.status !== 304 || again.body.length) throw new Error('an unchanged file came again: ' + again.status);
      const refused = await get(port, '/zired.wasm', { 'Accept-Encoding': 'gzip;q=0' });
      if (refused.headers['content-encoding']) throw new Error('gzip;q=0 was sent gzip');
      for (const name of ['/../README.md', '/%2e%2e/README.md', '/..%2fREADME.md', '/page/../../README.md']) {
        const outside = await get(port, name);
        if (outside.status !== 404) throw new Error(`${name}: ${outside.status}`);
      }
    } finally {
      server.stop();
    }
  };
  return tests;
};
