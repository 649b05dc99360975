// The page installed and offline: its manifest and icons; after one visit
// its service worker holds the program, the page and the example set, so
// that with the network gone the page starts, edits and saves, and the
// folder keeps the saved file; a new build is taken whole or not at all.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

module.exports = (t) => {
  const tests = {};

  // The manifest the page names, with the program's icon at 192 and 512
  // dots, each a PNG of its size.
  tests.installable = async () => {
    const page = await t.openPage('manual');
    const got = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const sizes = [];
      for (const icon of manifest.icons) {
        const bytes = new DataView(await (await fetch(icon.src)).arrayBuffer());
        sizes.push([icon.sizes, bytes.getUint32(0), bytes.getUint32(16), bytes.getUint32(20)]);
      }
      return { display: manifest.display, start: manifest.start_url, sizes };
    });
    const png = 0x89504e47;
    const want = JSON.stringify([['192x192', png, 192, 192], ['512x512', png, 512, 512]]);
    if (got.display !== 'standalone' || !got.start || JSON.stringify(got.sizes) !== want) {
      throw new Error('the manifest says ' + JSON.stringify(got));
    }
  };

  tests.offline = async () => {
    const page = await t.openPage('manual');
    await t.waitFor(page, () => navigator.serviceWorker.controller !== null,
      'the service worker to keep the page', 20000);
    await page.setOfflineMode(true);
    await page.reload();
    await page.evaluate(() => window.zired.ready);
    // Truly offline: what the worker does not keep cannot be fetched.
    const fetched = await page.evaluate(() => fetch('zired_driver.js').then(() => true, () => false));
    if (fetched) throw new Error('the page still reaches the network');
    const original = fs.readFileSync(path.join(t.root, 'examples/vodad.ptn'));
    // A dot, a save to the save file, its message, then leave without saving.
    const script = ['wait 100', 'key enter', 'wait 1500', 'click left 105 25', 'click right 580 215',
      'wait 1000', 'key enter', 'key esc', 'key enter', 'key esc', ''].join('\n');
    await t.setFolder(page, { 'vodad.ptn': original, 'played.zs': Buffer.from(script) });
    const status = await page.evaluate(() => window.zired.start([], { ZIRED_SCRIPT: 'played.zs' }));
    if (status !== 0) throw new Error('the run offline ended with status ' + status);
    await t.waitFor(page, () => window.zired.files.stored(), 'the folder to be stored');
    await page.reload();
    await page.evaluate(() => window.zired.ready);
    const got = await t.pageFiles(page);
    if (!got['vodad.ptn'] || got['vodad.ptn'].equals(original) || !got['vodad.bak']) {
      throw new Error('offline, the save is not in the folder: ' + Object.keys(got).join(', '));
    }
    await page.setOfflineMode(false);
  };

  // A new build on the server: the page goes on with the whole of the build
  // it has, offers the new one, and takes it whole when told to; the older
  // build's files are gone from the browser then.
  tests.new_build = async () => {
    const file = (name) => path.join(t.served(), name);
    const kept = { 'page.css': fs.readFileSync(file('page.css')), 'sw.js': fs.readFileSync(file('sw.js')) };
    const page = await t.openPage('manual');
    try {
      await t.waitFor(page, () => navigator.serviceWorker.controller !== null, 'the service worker', 20000);
      const css = Buffer.concat([kept['page.css'], Buffer.from('\n/* the new build */\n')]);
      const hash = (b) => crypto.createHash('sha256').update(b).digest('hex');
      fs.writeFileSync(file('page.css'), css);
      fs.writeFileSync(file('sw.js'), kept['sw.js'].toString()
        .replace(hash(kept['page.css']), hash(css)).replace(/"version": "(\w+)"/, '"version": "$1new"'));
      const style = () => fetch('page.css').then((r) => r.text()).then((s) => s.includes('the new build'));
      await page.reload();
      await page.evaluate(() => window.zired.ready);
      await t.waitFor(page, () => !document.getElementById('update').hidden, 'the offer of the new build', 20000);
      if (await page.evaluate(style)) throw new Error('the new build\'s page.css came before it was taken');
      const reloaded = page.waitForNavigation();
      await page.click('#update-now');
      await reloaded;
      await page.evaluate(() => window.zired.ready);
      if (!(await page.evaluate(style))) throw new Error('the new build\'s page.css did not come with it');
      const sets = await page.evaluate(() => caches.keys());
      if (sets.length !== 1 || !/new$/.test(sets[0])) throw new Error('the browser keeps ' + sets.join(', '));
    } finally {
      for (const [name, bytes] of Object.entries(kept)) fs.writeFileSync(file(name), bytes);
    }
  };

  // A new build taken while the program runs, and the user stays on the
  // page when leaving asks: the page goes on with the files of its own
  // build (its stylesheet, the examples), never the new build's, and the
  // old build's set goes once no page of it is open.
  tests.stay_on_old_build = async () => {
    const file = (name) => path.join(t.served(), name);
    const kept = { 'page.css': fs.readFileSync(file('page.css')), 'sw.js': fs.readFileSync(file('sw.js')) };
    let page = await t.openPage('manual');
    try {
      await t.waitFor(page, () => navigator.serviceWorker.controller !== null, 'the service worker', 20000);
      const css = Buffer.concat([kept['page.css'], Buffer.from('\n/* the newer build */\n')]);
      const hash = (b) => crypto.createHash('sha256').update(b).digest('hex');
      fs.writeFileSync(file('page.css'), css);
      fs.writeFileSync(file('sw.js'), kept['sw.js'].toString()
        .replace(hash(kept['page.css']), hash(css)).replace(/"version": "(\w+)"/, '"version": "$1newer"'));
      const style = () => fetch('page.css').then((r) => r.text()).then((s) => s.includes('the newer build'));
      await page.reload();
      await page.evaluate(() => window.zired.ready);
      await t.waitFor(page, () => !document.getElementById('update').hidden, 'the offer of the new build', 20000);
      await t.setFolder(page, { 'wait.zs': Buffer.from('wait 60000\n') });
      await page.evaluate(() => { window.zired.start([], { ZIRED_SCRIPT: 'wait.zs' }); });
      await t.waitFor(page, () => window.zired.running(), 'the run');
      let asked = 0;
      page.on('dialog', (d) => { asked++; d.dismiss(); });
      await page.click('#update-now');
      for (let i = 0; i < 250 && !asked; i++) await t.sleep(20);
      if (!asked) throw new Error('taking the new build did not ask before leaving');
      await t.sleep(500);
      if (await page.evaluate(style)) throw new Error('the page that stayed was given the new build\'s page.css');
      const example = await page.evaluate(() => fetch('examples/list.txt').then((r) => r.ok));
      if (!example) throw new Error('the page that stayed cannot fetch the examples');
      const sets = await page.evaluate(() => caches.keys());
      if (sets.length !== 2) throw new Error('while the old page is open the browser keeps ' + sets.join(', '));
      await page.close({ runBeforeUnload: false });
      page = await t.openPage('manual');
      if (!(await page.evaluate(style))) throw new Error('a new page was not given the new build');
      await t.sleep(2100);
      await page.evaluate(() => fetch('page.css'));
      await t.waitFor(page, () => caches.keys().then((k) => k.length === 1 && /newer$/.test(k[0])),
        'the old build\'s set to go', 5000);
    } finally {
      for (const [name, bytes] of Object.entries(kept)) fs.writeFileSync(file(name), bytes);
    }
  };

  return tests;
};
