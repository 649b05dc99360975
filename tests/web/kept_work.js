// Work kept for the user, shown where the page's user looks: a tab closed
// while it edits (its break's copy) and a tab that crashed (its recovery
// copy, recovered by the next start), each offered over the screen with
// "Open it" and "Later", again at the next visit, until it is opened; "Open
// it" starts the editor on the copy, saving to the save file. And what else
// the program says only on standard error, told once.
'use strict';
const fs = require('fs');
const path = require('path');

module.exports = (t) => {
  const { sleep, waitFor } = t;
  const tests = {};
  const original = () => fs.readFileSync(path.join(t.root, 'examples/vodad.ptn'));
  const edit = ['wait 100', 'key enter', 'wait 1500', 'click left 105 25', 'wait 60000', ''].join('\n');

  // A tab that edits, then waits; its recovery copy stored.
  async function editing(files) {
    const page = await t.openPage('manual');
    page.on('dialog', (d) => d.accept());
    await t.setFolder(page, { ...files, 'edit.zs': Buffer.from(edit) });
    await page.evaluate(() => { window.run = window.zired.start([], { ZIRED_SCRIPT: 'edit.zs' }); });
    await waitFor(page, () => window.zired.recovery().some((n) => /\.ptn$/.test(n)), 'the recovery copy', 8000);
    return page;
  }

  // The copies the dialog offers, and whether it covers the screen.
  const offered = (page) => page.evaluate(() => {
    const box = document.getElementById('kept-work');
    const b = box.getBoundingClientRect(), c = document.getElementById('canvas').getBoundingClientRect();
    return { shown: !box.hidden, over: b.left <= c.left && b.top <= c.top && b.right >= c.right && b.bottom >= c.bottom,
      items: [...document.querySelectorAll('#kept-list li')].map((li) => li.querySelector('span').textContent),
      buttons: [...document.querySelectorAll('#kept-work button')].map((b) => b.textContent) };
  });

  tests.kept_work = async () => {
    const words = (await import(path.join(t.root, 'hosts/web/page/texts_japanese.js'))).default;
    // Closed while it edits: the break's copy, vodad.sav.
    let page = await editing({ 'vodad.ptn': original() });
    await page.close({ runBeforeUnload: true });
    page = await t.openPage('manual');
    let got = await offered(page);
    if (!got.shown || !got.over || got.items.join() !== words.keptBreak.replace('%1', 'vodad.sav')) {
      throw new Error('after a closed tab the next visit offers ' + JSON.stringify(got));
    }
    await page.close();
    // Crashed while it edits: the next start recovers its copy as vodad.sa1,
    // and both are offered.
    page = await editing(await t.pageFiles(await t.openPage('manual')));
    const cdp = await page.createCDPSession();
    cdp.send('Page.crash').catch(() => {});
    await sleep(500);
    page = await t.openPage('');
    await waitFor(page, () => document.querySelectorAll('#kept-list li').length === 2, 'both copies offered');
    got = await offered(page);
    if (!got.over || !/vodad\.sav/.test(got.items[0]) || !/^vodad\.sa1/.test(got.items[1]) ||
        !got.items[1].startsWith(words.keptRecovered.split('%2')[0].replace('%1', 'vodad.sa1')) ||
        got.buttons.join() !== [words.keptOpen, words.keptOpen, words.keptLater].join()) {
      throw new Error('after a crashed tab the next start offers ' + JSON.stringify(got));
    }
    // Later: the dialog goes, and comes again at the next visit.
    await page.click('#kept-later');
    if ((await offered(page)).shown) throw new Error('Later left the dialog over the screen');
    page.on('dialog', (d) => d.accept());
    await page.reload();
    await page.evaluate(() => window.zired.ready);
    if ((await offered(page)).items.length !== 2) throw new Error('the next visit does not offer the copies again');
    // Open it: the editor on vodad.sa1, saving to vodad.ptn.
    const sa1 = (await t.pageFiles(page))['vodad.sa1'];
    await page.$$eval('#kept-list button', (b) => b[1].click());
    await waitFor(page, () => document.getElementById('state').dataset.state === 'opened', 'the run on the copy');
    await page.focus('#keyboard');
    for (const [k, ms] of [['Enter', 1500], ['Escape', 300], ['Enter', 300], ['Enter', 1000], ['Enter', 300]]) {
      await page.keyboard.press(k);
      await sleep(ms);
    }
    const after = await t.pageFiles(page);
    if (!after['vodad.ptn'].equals(sa1) || after['vodad.ptn'].equals(original())) {
      throw new Error('Open it did not save the copy\'s work to vodad.ptn');
    }
    got = await offered(page);
    await page.reload();
    await page.evaluate(() => window.zired.ready);
    got = await offered(page);
    if (got.items.length !== 1 || !/vodad\.sav/.test(got.items[0])) {
      throw new Error('an opened copy is offered again: ' + JSON.stringify(got));
    }
    await page.close();
  };

  // A break whose work cannot be kept beside the save file (one outside the
  // folder): the page says where it went, once, and offers that copy. A
  // save that kept no backup is told once, however often the program says
  // it (its line as the program writes it).
  tests.told_once = async () => {
    const words = (await import(path.join(t.root, 'hosts/web/page/texts_english.js'))).default;
    const page = await t.openPage('manual');
    try {
      await page.select('#language', 'en');
      await t.setFolder(page, { 'vodad.ptn': original(), 'edit.zs': Buffer.from(edit.replace('wait 60000', 'wait 300\nbreak')) });
      await page.evaluate(() => window.zired.start(['-s../away.ptn'], { ZIRED_SCRIPT: 'edit.zs' }));
      const notices = () => page.$$eval('#notices .notice span', (n) => n.map((e) => e.textContent));
      let said = await notices();
      const elsewhere = said.filter((s) => s.startsWith(words.keptElsewhere.split(' %2')[0].replace('%1', 'zired.sav')));
      if (elsewhere.length !== 1 || !elsewhere[0].includes('../away.ptn')) throw new Error('the page says ' + said.join(' | '));
      if (!(await offered(page)).items.some((i) => i.startsWith('zired.sav'))) throw new Error('zired.sav is not offered');
      // The line as the program's English table has it, so that a change of
      // its words shows here.
      const table = fs.readFileSync(path.join(t.root, 'editor/texts_english.cpp'), 'utf8');
      const row = /\{error_no_backup,\s*"([^"]*)\\n"\}/.exec(table);
      if (!row) throw new Error('no line error_no_backup in the program\'s English table');
      const line = row[1].replace('%1', 'vodad.ptn').replace('%2', 'vodad.bak').replace('%3', 'Permission denied');
      await page.evaluate((line) => import('./page/kept_work.js').then((m) => { m.read(line); m.read(line); }), line);
      said = await notices();
      const told = said.filter((s) => s === words.noBackup.replace('%1', 'vodad.ptn').replace('%2', 'vodad.bak').replace('%3', 'Permission denied'));
      if (told.length !== 1) throw new Error('a save without a backup is told ' + told.length + ' times: ' + said.join(' | '));
    } finally {
      await page.evaluate(() => localStorage.removeItem('zired-language'));
    }
  };

  return tests;
};
