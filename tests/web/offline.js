// The page offline: after one visit its service worker holds the program,
// the page and the example set, so that with the network gone the page
// starts, edits and saves, and the folder keeps the saved file.
'use strict';
const fs = require('fs');
const path = require('path');

module.exports = (t) => {
  const tests = {};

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

  return tests;
};
