// Creatures and sailing in Chromium: a wolf fought off with the spear and
// its loot picked up; a voyage to Pinewind and back with a reload at sea,
// the island's gathered tree still gathered on the second landing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, storedSave, pauseToTitle, reloadAndContinue, newSavedRun, editSave,
} from './harness.mjs';

const LIMIT = { timeout: 240000 };
const WAIT = { timeout: 60000 };

const game = serveGame('beasts');

const hint = (page, text) => page.waitForFunction(
  (t) => document.getElementById('interactHint').textContent.includes(t), text, WAIT);

const toastSays = (page, text) => page.waitForFunction(
  (t) => document.getElementById('toast').textContent.includes(t), text, WAIT);

// Changes the stored run, then reloads the page and continues it.
async function resumeWith(page, change) {
  await editSave(page, change);
  await reloadAndContinue(page);
}

const newRun = (browser) => newSavedRun(browser, game.url);

// The scatter may grow a plant on a dock; clears the dock's reach.
const clearDock = (area) => `
  G.worlds.${area}.entities = G.worlds.${area}.entities.filter((e) => e.type === 'dock'
    || Math.hypot(e.x - 1008, e.y - 1345) > 90);`;

test('a wolf beside the hero bites, falls to the spear and leaves loot that E picks up', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const { page, errors } = await newRun(browser);
    // Noon on open ground east of the camp, the spear in hand, a wolf close by.
    await resumeWith(page, `
      G.time = 100; G.worldTime = 100;
      G.p.x = 1300; G.p.y = 1100;
      G.tools.spear = true; G.durability = { ...G.durability, spear: 100 };
      const home = G.worlds.home;
      home.entities = home.entities.filter((e) => Math.hypot(e.x - 1300, e.y - 1100) > 120);
      home.enemies.push({ type: 'wolf', x: 1316, y: 1100, hp: 64, hit: 0, attack: 0, wander: 0 });
    `);
    await page.keyboard.down(' ');
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(game.review, 'wolf-fight.png') });
    await hint(page, '拾取战利品');
    await page.keyboard.up(' ');
    await page.screenshot({ path: join(game.review, 'wolf-loot.png') });
    await page.keyboard.press('e');
    await page.waitForFunction(() => !document.getElementById('interactHint').textContent.includes('拾取战利品'), null, WAIT);
    await pauseToTitle(page);
    const G = await storedSave(page);
    assert.equal(G.stats.kills, 1);
    assert.equal(G.stats.hunted, 0, 'a wolf is not game');
    assert.deepEqual([G.bag.meat, G.bag.hide], [2, 1]);
    assert.ok(G.p.hp < 100, `bitten: health ${G.p.hp}`);
    assert.ok(G.durability.spear < 100, 'the spear wore');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('sailing to Pinewind and back keeps its world, over a reload at sea', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const { page, errors } = await newRun(browser);
    await resumeWith(page, `G.build.boat = true; G.p.x = 1008; G.p.y = 1345; G.time = 100; G.worldTime = 100;
      ${clearDock('home')}`);
    await hint(page, '上船出海');
    await page.keyboard.press('e');
    await toastSays(page, '抵达 螺海');
    await page.screenshot({ path: join(game.review, 'sea.png') });
    await pauseToTitle(page);
    let G = await storedSave(page);
    assert.deepEqual([G.area, G.p.x, G.p.y, G.stats.voyages], ['sea', 450, 1372, 1]);

    // Reload at sea, the boat moved up to Pinewind's port.
    await resumeWith(page, 'G.p.x = 1470; G.p.y = 1290;');
    await hint(page, '登岸 · 松风岛');
    await page.keyboard.press('e');
    await toastSays(page, '抵达 松风岛');
    await page.screenshot({ path: join(game.review, 'pinewind.png') });
    await pauseToTitle(page);
    G = await storedSave(page);
    assert.equal(G.area, 'pine');
    const list = G.worlds.pine.entities;
    // A tree standing alone, so it is the thing in reach beside it.
    const trees = list.filter((e) => e.type === 'tree' && Math.hypot(e.x - 1008, e.y - 1345) > 90
      && list.every((o) => o === e || Math.hypot(o.x - e.x, o.y - e.y) > 70));
    trees.sort((a, b) => Math.hypot(a.x - 1008, a.y - 1320) - Math.hypot(b.x - 1008, b.y - 1320));
    const tree = trees[0];

    await resumeWith(page, `G.p.x = ${tree.x - 20}; G.p.y = ${tree.y + 2}; ${clearDock('pine')}`);
    await hint(page, '采集木材');
    await page.keyboard.press('e');
    await page.waitForTimeout(800);
    await pauseToTitle(page);
    G = await storedSave(page);
    const chopped = G.worlds.pine.entities.find((e) => e.id === tree.id).amount;
    assert.equal(chopped, tree.amount - G.bag.wood, 'the tree lost what the bag gained');
    assert.ok(G.bag.wood > 0);
    const before = G.worlds.pine.entities.map((e) => [e.id, e.type, e.x, e.y, e.amount]);

    // Back out to sea from Pinewind's dock, then land again.
    await resumeWith(page, 'G.p.x = 1008; G.p.y = 1345;');
    await hint(page, '上船出海');
    await page.keyboard.press('e');
    await toastSays(page, '抵达 螺海');
    await pauseToTitle(page);
    G = await storedSave(page);
    assert.deepEqual([G.area, G.p.x, G.p.y], ['sea', 1470, 1322]);
    await resumeWith(page, 'G.p.y = 1290;'); // the port is 72 north of where the boat starts
    await hint(page, '登岸 · 松风岛');
    await page.keyboard.press('e');
    await toastSays(page, '抵达 松风岛');
    await pauseToTitle(page);
    G = await storedSave(page);
    assert.equal(G.area, 'pine');
    const after = G.worlds.pine.entities.map((e) => [e.id, e.type, e.x, e.y, e.amount]);
    assert.deepEqual(after, before, 'the island as it was left, the tree still chopped');
    assert.equal(G.stats.voyages, 2);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
