// Gathering in Chromium: the hero stands by a tree, E chops it, the wood is
// carried and still there after a reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { startServer, openBrowser, watchErrors } from './harness.mjs';

const LIMIT = { timeout: 90000 };
const REVIEW = join(process.cwd(), '..', 'build', 'review', 'gather');
const AUTO = 'conch-cove-v1';

let server;

before(async () => {
  server = await startServer();
  mkdirSync(REVIEW, { recursive: true });
});

after(async () => {
  await server?.stop();
});

const ready = (page, id) => page.waitForFunction((which) => {
  const b = document.getElementById(which);
  return b && !b.hidden && !b.disabled;
}, id, { timeout: 20000 });

const bagOf = (page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)).bag, AUTO);

// Pausing saves the run; back on the title nothing more is written.
async function toTitle(page) {
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await ready(page, 'continueBtn');
}

test('E at a tree gives wood that survives a reload', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const page = await browser.context.newPage();
    const errors = watchErrors(page);
    await page.goto(server.url);
    await ready(page, 'startBtn');
    await page.click('#startBtn');
    await page.click('#prologueSkip');
    await toTitle(page);

    // Stand the hero just west of the tree nearest the camp.
    const tree = await page.evaluate((k) => {
      const G = JSON.parse(localStorage.getItem(k));
      const list = G.entities?.length ? G.entities : G.worlds.home.entities;
      const trees = list.filter((e) => e.type === 'tree' && e.amount > 0);
      trees.sort((a, b) => Math.hypot(a.x - 1038, a.y - 989) - Math.hypot(b.x - 1038, b.y - 989));
      G.p.x = trees[0].x - 20;
      G.p.y = trees[0].y + 2;
      localStorage.setItem(k, JSON.stringify(G));
      return trees[0];
    }, AUTO);
    await page.reload();
    await ready(page, 'continueBtn');
    await page.click('#continueBtn');
    await page.waitForFunction(() => document.getElementById('interactHint').textContent.includes('采集木材'));

    await page.keyboard.down('e');
    await page.waitForTimeout(1500);
    await page.keyboard.up('e');
    await page.screenshot({ path: join(REVIEW, 'chop.png') });
    await toTitle(page);
    const wood = (await bagOf(page)).wood;
    assert.ok(wood >= 1, `wood after chopping: ${wood}`);
    const after = await page.evaluate(([k, id]) => {
      const G = JSON.parse(localStorage.getItem(k));
      const list = G.entities?.length ? G.entities : G.worlds.home.entities;
      return list.find((e) => e.id === id).amount;
    }, [AUTO, tree.id]);
    assert.equal(after, tree.amount - wood, 'the tree lost what the bag gained');

    await page.reload();
    await ready(page, 'continueBtn');
    await page.click('#continueBtn');
    await toTitle(page);
    assert.equal((await bagOf(page)).wood, wood);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
