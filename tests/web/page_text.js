// The page's own words: an upload that takes every file it can and names
// each one it refuses, settings refused before the start, and the page's
// buttons, questions, notices and folder in the language chosen, with
// <html lang> following it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

module.exports = (t) => {
  const { sleep, waitFor } = t;
  const tests = {};
  const tables = async () => {
    const load = async (name) => (await import(path.join(t.root, 'hosts/web/page', name))).default;
    return { ja: await load('texts_japanese.js'), en: await load('texts_english.js') };
  };

  // One bad name among good ones: the good ones are taken, and each refused
  // one is named, with why, where the user looks.
  tests.upload_names = async () => {
    const page = await t.openPage('manual');
    await t.setFolder(page, {});
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-names-'));
    const good = ['zgood.ptn', 'ﾊﾝｶｸ.ptn', 'x'.repeat(71) + '.ptn'];
    const bad = ['a\\b.ptn', '☃.ptn', 'y'.repeat(72) + '.ptn', '漢字'.repeat(19) + '.ptn', 'notes.txt'];
    for (const name of [...bad.slice(0, 2), ...good, ...bad.slice(2)]) fs.writeFileSync(path.join(tmp, name), name);
    await (await page.$('#upload')).uploadFile(...[...bad.slice(0, 2), ...good, ...bad.slice(2)].map((n) => path.join(tmp, n)));
    await waitFor(page, (n) => window.zired.files.list().length === n && window.zired.files.stored(),
      'the good files to be stored', 5000, good.length);
    const got = await page.evaluate(() => ({ names: window.zired.files.list(),
      output: document.getElementById('output').textContent,
      notices: [...document.querySelectorAll('#notices .notice')].map((n) => n.textContent).join('\n') }));
    if (got.names.sort().join() !== [...good].sort().join()) throw new Error('the folder holds ' + got.names.join(', '));
    for (const name of bad) {
      if (!got.output.includes(name) || !got.notices.includes(name)) throw new Error(`${name} was refused without a word`);
    }
    await page.close();
  };

  // A recording outside the folder and a setting the program does not have
  // are refused at the start, over the screen; no run starts.
  tests.setting_errors = async () => {
    for (const [query, said] of [['env=ZIRED_RECORD%3D..%2Fx.zs', 'ZIRED_RECORD=../x.zs'],
      ['env=ZIRED_RECORD%3D%2Ftmp%2Fx.zs', 'ZIRED_RECORD=/tmp/x.zs'], ['env=ZIRED_LANGG%3Den', 'ZIRED_LANGG']]) {
      const page = await t.openPage(query);
      await waitFor(page, () => !document.getElementById('message').hidden, `${query}: a message over the screen`);
      const shown = await page.evaluate(() => [document.getElementById('message').textContent,
        document.getElementById('state').dataset.state, window.zired.running()]);
      if (!shown[0].includes(said) || shown[1] !== 'cannot start' || shown[2]) {
        throw new Error(`${query}: the page shows ${JSON.stringify(shown)}`);
      }
      await page.close();
    }
  };

  // Every word of the page in the language chosen: the elements that name
  // theirs, the state, the folder's buttons and sizes, a question and a
  // notice, and <html lang>.
  tests.page_languages = async () => {
    const words = await tables();
    const page = await t.openPage('manual');
    let asked = '';
    page.on('dialog', (d) => { asked = d.message(); d.dismiss(); });
    try {
      await t.setFolder(page, { 'vodad.ptn': Buffer.from('x') });
      for (const language of ['en', 'ja']) {
        const table = words[language];
        await page.select('#language', language);
        await page.evaluate(() => window.zired.start(['-x'], {}));
        const got = await page.evaluate(() => {
          const of = (attr, get) => [...document.querySelectorAll(`[data-${attr}]`)].map((e) => [e.dataset[attr], get(e)]);
          return { lang: document.documentElement.lang,
            texts: of('text', (e) => e.textContent), titles: of('title', (e) => e.title),
            labels: of('label', (e) => e.getAttribute('aria-label')),
            state: document.getElementById('state').textContent,
            files: [...document.querySelectorAll('#files li')].map((li) => li.textContent) };
        });
        if (got.lang !== language) throw new Error(`${language}: <html lang> is ${got.lang}`);
        for (const [id, shown] of [...got.texts, ...got.titles, ...got.labels]) {
          if (shown !== table[id]) throw new Error(`${language}: ${id} shows ${JSON.stringify(shown)}, not ${JSON.stringify(table[id])}`);
        }
        if (got.state !== table.ended.replace('%1', '1')) throw new Error(`${language}: the state says ${got.state}`);
        if (got.files.join() !== 'vodad.ptn' + table.bytes.replace('%1', '1') + table.deleteFile) {
          throw new Error(`${language}: the folder shows ${got.files.join()}`);
        }
        await page.$eval('#files button', (b) => b.click());
        if (asked !== table.deleteQuestion.replace('%1', 'vodad.ptn')) throw new Error(`${language}: the page asked ${asked}`);
        const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zired-words-'));
        fs.writeFileSync(path.join(tmp, 'notes.txt'), 'x');
        await (await page.$('#upload')).uploadFile(path.join(tmp, 'notes.txt'));
        await sleep(200);
        const notice = await page.$eval('#notices .notice:last-child', (n) => [n.firstChild.textContent, n.lastChild.textContent]);
        if (notice.join() !== [table.notTaken.replace('%1', 'notes.txt'), table.dismiss].join()) {
          throw new Error(`${language}: the notice says ${notice}`);
        }
        await page.$eval('#notices .notice:last-child button', (b) => b.click());
      }
    } finally {
      await page.evaluate(() => localStorage.removeItem('zired-language'));
    }
  };

  return tests;
};
