// A tab closed while the program starts or edits: the program stops for
// good, and the process the browser keeps for the site (its service worker
// lives there) costs nothing from then on.
'use strict';

module.exports = (t) => {
  const { sleep, waitFor } = t;
  const tests = {};

  // The CPU time of every renderer of the browser over ms, in % of a core.
  async function renderersOver(ms) {
    const cpu = async () => {
      const cdp = await t.browser().target().createCDPSession();
      const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
      await cdp.detach();
      return processInfo.filter((p) => p.type === 'renderer');
    };
    const before = await cpu();
    const started = Date.now();
    await sleep(ms);
    const after = await cpu();
    const wall = Date.now() - started;
    return after.map((p) => {
      const q = before.find((b) => b.id === p.id);
      return q ? ((p.cpuTime - q.cpuTime) * 1000 / wall) * 100 : 0;
    });
  }

  // A first visit (a site of its own, where the service worker is new and
  // shares the page's process), closed at its first frame and in the editor,
  // as a user closes a tab: leaving asks, and the user leaves.
  tests.closed_tab_sleeps = async () => {
    const cases = [['at the first frame', '127.0.0.2'], ['in the editor', '127.0.0.3']];
    for (const [when, host] of cases) {
      const server = await t.serve(t.served(), host);
      const page = await t.browser().newPage();
      try {
        page.on('dialog', (d) => d.accept());
        await page.goto(`http://${host}:${server.address().port}/index.html`);
        await page.waitForFunction(() => window.zired && window.zired.measures.firstFrame >= 0,
          { timeout: 20000, polling: 5 });
        if (when === 'in the editor') {
          await page.focus('#keyboard');
          await page.keyboard.press('Enter');
          await sleep(1500);
        }
        await page.close({ runBeforeUnload: true });
        await sleep(500);
        const used = await renderersOver(2000);
        if (used.some((u) => u > 20)) {
          throw new Error(`closed ${when}, the browser's renderers use ${used.map((u) => u.toFixed(0) + ' %').join(', ')}`);
        }
      } finally {
        if (!page.isClosed()) await page.close({ runBeforeUnload: false });
        server.close();
      }
    }
  };

  return tests;
};
