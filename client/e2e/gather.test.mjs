// Gathering in Chromium: the hero stands by a tree, E chops it, the wood is
// carried and still there after a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, storedSave, pauseToTitle, reloadAndContinue, newSavedRun, AUTO_SAVE,
} from './harness.mjs';

const LIMIT = { timeout: 90000 };
const game = serveGame('gather');

test('E at a tree gives wood that survives a reload', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);

    // Stand the hero just west of a tree near the camp.
    const tree = await page.evaluate((k) => {
      const G = JSON.parse(localStorage.getItem(k));
      const list = G.entities?.length ? G.entities : G.worlds.home.entities;
      // A tree standing alone, so nothing else is nearer the hero beside it.
      const trees = list.filter((e) => e.type === 'tree' && e.amount > 0
        && list.every((o) => o === e || Math.hypot(o.x - e.x, o.y - e.y) > 70));
      trees.sort((a, b) => Math.hypot(a.x - 1038, a.y - 989) - Math.hypot(b.x - 1038, b.y - 989));
      G.p.x = trees[0].x - 20;
      G.p.y = trees[0].y + 2;
      localStorage.setItem(k, JSON.stringify(G));
      return trees[0];
    }, AUTO_SAVE);
    await reloadAndContinue(page);
    await page.waitForFunction(() => document.getElementById('interactHint').textContent.includes('采集木材'));

    await page.keyboard.down('e');
    await page.waitForTimeout(1500);
    await page.keyboard.up('e');
    await page.screenshot({ path: join(game.review, 'chop.png') });
    await pauseToTitle(page);
    const wood = (await storedSave(page)).bag.wood;
    assert.ok(wood >= 1, `wood after chopping: ${wood}`);
    const after = await page.evaluate(([k, id]) => {
      const G = JSON.parse(localStorage.getItem(k));
      const list = G.entities?.length ? G.entities : G.worlds.home.entities;
      return list.find((e) => e.id === id).amount;
    }, [AUTO_SAVE, tree.id]);
    assert.equal(after, tree.amount - wood, 'the tree lost what the bag gained');

    await reloadAndContinue(page);
    await pauseToTitle(page);
    assert.equal((await storedSave(page)).bag.wood, wood);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
