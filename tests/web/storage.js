// The folder when the browser's storage goes under the page or is never
// there: the site's data cleared while the editor runs, the store reopened
// and the save kept across a crash; the store gone for good, where a save
// is never reported as kept and the page says so and offers the files; and
// a browser that blocks the site's storage, where the page starts with its
// folder in memory, says so, and offers downloads.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

module.exports = (t) => {
  const { sleep, waitFor } = t;
  const tests = {};
  const original = () => fs.readFileSync(path.join(t.root, 'examples/vodad.ptn'));

  // A dot, a pause in which the test takes the storage away, a save by the
  // right button and its message checked, then the run waits.
  const saving = (message) => ['wait 100', 'key enter', 'wait 1500', 'click left 105 25', 'wait 2500',
    'click right 580 215', 'wait 1000', `expect text 24 14 ${message}`, 'key enter', 'wait 60000', ''].join('\n');

  async function clearStore(page) {
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', { origin: t.base(), storageTypes: 'indexeddb' });
    await cdp.detach();
  }

  tests.storage_cleared = async () => {
    // Cleared: the store is taken again, and the save survives a crash.
    let page = await t.openPage('manual');
    await t.setFolder(page, { 'vodad.ptn': original(), 'save.zs': Buffer.from(saving('vodad.ptnに記録しました（何か押してね）')) });
    await page.evaluate(() => { window.run = window.zired.start([], { ZIRED_SCRIPT: 'save.zs' }); });
    await sleep(2000);
    await clearStore(page);
    await sleep(3500);
    const notices = await page.$$eval('#notices .notice', (n) => n.length);
    if (notices) throw new Error('a store taken again is no loss, yet the page says so');
    const cdp = await page.createCDPSession();
    cdp.send('Page.crash').catch(() => {});
    await sleep(500);
    page = await t.openPage('manual');
    const got = await t.pageFiles(page);
    if (!got['vodad.bak'] || !got['vodad.bak'].equals(original()) || got['vodad.ptn'].equals(original())) {
      throw new Error('after the crash the folder holds ' + Object.keys(got).join(', ') + ', not the save');
    }
    await page.close();

    // Gone for good: the save fails and is said, the page says that the
    // folder is no longer kept, and offers its files.
    page = await t.openPage('manual');
    await t.setFolder(page, { 'vodad.ptn': original(), 'save.zs': Buffer.from(saving('セーブファイルに書き込めない！（何か押してね）')) });
    await page.evaluate(() => { window.run = window.zired.start([], { ZIRED_SCRIPT: 'save.zs' }); });
    await sleep(2000);
    await page.evaluate(() => {
      indexedDB.open = () => { throw new DOMException('The user denied permission to access the database.', 'UnknownError'); };
    });
    await clearStore(page);
    await sleep(3500);
    if (await page.evaluate(() => window.zired.running()) !== true) {
      throw new Error('the save was reported as kept: the run ended with ' + await page.evaluate(() => window.run));
    }
    const said = await page.evaluate(() => [...document.querySelectorAll('#notices .notice')].map((n) => n.textContent).join('\n'));
    const words = (await import(path.join(t.root, 'hosts/web/page/texts_japanese.js'))).default;
    if (!said.includes(words.storageLost) || !said.includes(words.downloadAll)) {
      throw new Error('the page does not say that the folder is no longer kept: ' + said);
    }
    await page.close({ runBeforeUnload: false });
  };

  tests.storage_blocked = async () => {
    const page = await t.browser().newPage();
    try {
      await page.evaluateOnNewDocument(() => {
        const refuse = () => { throw new DOMException('Access is denied for this document.', 'SecurityError'); };
        Object.defineProperty(window, 'localStorage', { get: refuse });
        Object.defineProperty(window, 'indexedDB', { get: refuse });
      });
      await page.goto(t.base() + '/index.html?manual');
      await page.evaluate(() => window.zired.ready);
      const shown = await page.evaluate(() => ({
        files: window.zired.files.list(), kept: document.getElementById('kept').textContent,
        notices: [...document.querySelectorAll('#notices .notice')].map((n) => n.textContent).join('\n') }));
      const words = (await import(path.join(t.root, 'hosts/web/page/texts_japanese.js'))).default;
      if (!shown.files.includes('vodad.ptn') || shown.kept !== words.storageBlocked ||
          !shown.notices.includes(words.storageBlocked) || !shown.notices.includes(words.recoveryOff.split('（')[0])) {
        throw new Error('with storage blocked the page shows ' + JSON.stringify(shown));
      }
      // The editor saves into the folder in memory, and the files download.
      await page.evaluate((script) => window.zired.files.write('save.zs', new TextEncoder().encode(script)),
        saving('vodad.ptnに記録しました（何か押してね）').replace('key enter\nwait 60000', 'key enter\nwait 300\nkey esc\nkey enter\nkey esc'));
      const status = await page.evaluate(() => window.zired.start([], { ZIRED_SCRIPT: 'save.zs' }));
      const saved = await page.evaluate(() => [...window.zired.files.read('vodad.ptn')]);
      if (status !== 0 && status !== 1) throw new Error('the run in memory ended with ' + status);
      if (Buffer.from(saved).equals(original())) throw new Error('the save did not reach the folder in memory');
      const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-blocked-'));
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await page.$eval('#notices .notice button', (b) => b.click());
      await waitFor(page, () => true, 'nothing');
      for (let i = 0; i < 200 && !fs.existsSync(path.join(downloads, 'vodad.ptn')); i++) await sleep(25);
      if (!fs.existsSync(path.join(downloads, 'vodad.ptn')) ||
          !fs.readFileSync(path.join(downloads, 'vodad.ptn')).equals(Buffer.from(saved))) {
        throw new Error('the folder in memory did not download: ' + fs.readdirSync(downloads).join(', '));
      }
    } finally {
      await page.close({ runBeforeUnload: false });
    }
  };

  return tests;
};
