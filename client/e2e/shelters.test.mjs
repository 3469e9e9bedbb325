// Shelters in Chromium: a tent chosen in the blueprint dialog and placed with
// the mouse, a rest inside it, the tent still standing after a reload, and
// loot beside it taken by E before the tent's menu.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, storedSave, pauseToTitle, reloadAndContinue, newSavedRun, AUTO_SAVE, heroOnPage,
} from './harness.mjs';
import { initExpedition, readyForPlay } from '../src/sim/state.js';
import { canPlace } from '../src/sim/shelters.js';

const LIMIT = { timeout: 120000 };
const HERO = { x: 1150, y: 1060 };
const game = serveGame('shelters');

test('a tent placed with the mouse, rested in, kept over a reload, and loot beside it taken by E', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    await page.evaluate(([k, hero]) => {
      const G = JSON.parse(localStorage.getItem(k));
      Object.assign(G.bag, { wood: 20, fiber: 10 });
      Object.assign(G.p, hero, { hunger: 80 });
      // Clear ground around the hero, whatever the island's scatter.
      const clear = (list) => list.filter((e) => Math.hypot(e.x - hero.x, e.y - hero.y) > 100);
      if (G.entities?.length) G.entities = clear(G.entities);
      if (G.worlds?.home?.entities) G.worlds.home.entities = clear(G.worlds.home.entities);
      localStorage.setItem(k, JSON.stringify(G));
    }, [AUTO_SAVE, HERO]);
    await reloadAndContinue(page);

    await page.click('#buildBtn');
    await page.waitForSelector('[data-build="tent"]');
    await page.screenshot({ path: join(game.review, 'blueprints.png') });
    await page.click('[data-build="tent"]');
    // One placement hint at a time: the opening toast, then the status line
    // once the toast has faded.
    const hints = () => page.evaluate(() => [...document.querySelectorAll('#buildStatus:not([hidden]), #toast.show')]
      .map((e) => e.textContent).filter((text) => text.includes('帆布棚')));
    assert.deepEqual(await hints(), ['选择空地搭建帆布棚 · 点击放置 / Esc 取消']);
    await page.waitForFunction(() => !document.getElementById('buildStatus').hidden);
    assert.deepEqual(await hints(), ['搭建帆布棚 · 点击空地 / Esc取消']);

    // Placeable points within reach of the interaction key, found with the
    // game's own rule on the stored island, nearest first.
    const G = readyForPlay(initExpedition(await storedSave(page)));
    const spots = [];
    for (let dy = -40; dy <= 40; dy += 10) {
      for (let dx = -40; dx <= 40; dx += 10) {
        if (Math.hypot(dx, dy) <= 36 && canPlace(G, { x: G.p.x + dx, y: G.p.y + dy })) spots.push([dx, dy]);
      }
    }
    spots.sort((a, b) => Math.hypot(...a) - Math.hypot(...b));
    assert.ok(spots.length > 0, 'some open ground near the hero');
    const box = await heroOnPage(page);
    let placed = false;
    for (const [dx, dy] of spots.slice(0, 6)) {
      await page.mouse.move(box.x + dx * box.scale, box.y + dy * box.scale);
      await page.mouse.down();
      await page.mouse.up();
      placed = await page.waitForFunction(() => document.getElementById('toast').textContent.includes('搭建完成'), null, { timeout: 2000 })
        .then(() => true, () => false);
      if (placed) break;
    }
    assert.ok(placed, 'the tent was placed');
    assert.equal(await page.$eval('#buildStatus', (s) => s.hidden), true, 'placement mode ends');

    await page.keyboard.press('e');
    await page.waitForSelector('[data-action="rest"]');
    await page.screenshot({ path: join(game.review, 'tent-dialog.png') });
    await page.click('[data-action="rest"]');
    await page.waitForSelector('[data-action="rest"]');
    await page.keyboard.press('Escape');
    await pauseToTitle(page);
    const after = await storedSave(page);
    assert.equal(after.shelters.length, 1);
    assert.equal(after.shelters[0].type, 'tent');
    assert.deepEqual([after.bag.wood, after.bag.fiber], [8, 2]);
    assert.ok(after.p.hunger <= 68.01, `rest cost 12 hunger: ${after.p.hunger}`);

    await reloadAndContinue(page);
    await pauseToTitle(page);
    assert.equal((await storedSave(page)).shelters[0].id, after.shelters[0].id);

    // Loot that fell beside the tent: E takes it, and the next E opens the tent.
    await page.evaluate((k) => {
      const G = JSON.parse(localStorage.getItem(k));
      const tent = G.shelters[0];
      const drop = { id: 'drop-1-wolf', type: 'loot', x: tent.x + 24, y: tent.y + 6, amount: 1, max: 1, ready: null, expiresAt: G.worldTime + 400, loot: { meat: 2, hide: 1 } };
      G.worlds.home.entities.push(drop);
      G.entities.push(structuredClone(drop));
      Object.assign(G.p, { x: tent.x + 12, y: tent.y });
      localStorage.setItem(k, JSON.stringify(G));
    }, AUTO_SAVE);
    await reloadAndContinue(page);
    await page.waitForFunction(() => document.getElementById('interactHint').textContent.includes('拾取战利品'));
    await page.keyboard.press('e');
    await page.waitForFunction(() => document.getElementById('interactHint').textContent.includes('管理庇护所'));
    await page.waitForTimeout(600); // the pickup's cooldown
    await page.keyboard.press('e');
    await page.waitForSelector('[data-action="rest"]');
    await page.keyboard.press('Escape');
    await pauseToTitle(page);
    const looted = await storedSave(page);
    assert.deepEqual([looted.bag.meat, looted.bag.hide], [(after.bag.meat || 0) + 2, (after.bag.hide || 0) + 1]);
    assert.equal(looted.worlds.home.entities.find((e) => e.id === 'drop-1-wolf').amount, 0);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
