// Records the automatic player saved on its way (the first campfire, the
// boat built, the beacon repaired) load in the real page, go on, and take a
// few seconds of real keys without an error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, withBrowser, watchErrors, titleReady, buttonReady, frames, AUTO_SAVE } from './harness.mjs';
import { playSeed } from '../../bench/autoplay/run.js';

const LIMIT = { timeout: 300000 };
const MOMENTS = [[1, 'the first campfire'], [8, 'the boat built'], [11, 'the beacon repaired']];

let server;
const saved = new Map();

before(async () => {
  playSeed(1000, {
    until: 11,
    onObjective(event, page) {
      if (MOMENTS.some(([k]) => k === event.objective)) saved.set(event.objective, page.saveText());
    },
  });
  server = await startServer();
}, LIMIT);

after(async () => {
  await server?.stop();
}, LIMIT);

const shownObjective = (page) => page.$eval('#peekCount', (el) => el.textContent.trim());

test('the records played to the first campfire, the boat and the beacon continue in the page and play on', LIMIT, () => withBrowser(async (browser) => {
  const page = await browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(server.url);
  await titleReady(page);
  for (const [k, what] of MOMENTS) {
    const text = saved.get(k);
    assert.ok(text, `a record at ${what}`);
    await page.evaluate(([key, value]) => localStorage.setItem(key, value), [AUTO_SAVE, text]);
    // A busy machine loads slowly.
    await page.reload({ timeout: 120000 });
    await buttonReady(page, 'continueBtn');
    await page.click('#continueBtn');
    await frames(page, 5);
    // The card names the objective after the one just reached.
    assert.equal(await shownObjective(page), `当前目标 · ${String(k + 1).padStart(2, '0')} / 12`, what);
    const before = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)).p, AUTO_SAVE);
    for (const key of ['s', 'd', 'w', 'a']) {
      await page.keyboard.down(key);
      await frames(page, 20);
      await page.keyboard.up(key);
    }
    await page.keyboard.press('p'); // the pause saves
    const after = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), AUTO_SAVE);
    assert.ok(after.time > JSON.parse(text).time, `${what}: the world went on`);
    assert.notDeepEqual([after.p.x, after.p.y], [before.x, before.y], `${what}: the hero walked`);
    assert.equal(after.dead, false);
    await page.keyboard.press('p');
    // The action keys; whatever they open is closed again.
    for (const key of ['e', ' ', 'f', 'Shift']) await page.keyboard.press(key);
    await frames(page, 10);
    await page.keyboard.press('Escape');
    const paused = await page.$eval('#saveExit', (el) => el.getClientRects().length > 0).catch(() => false);
    if (!paused) await page.keyboard.press('p');
    // Back to the title, so no save of this run overwrites the next record.
    await page.click('#saveExit');
    await buttonReady(page, 'continueBtn');
  }
  assert.deepEqual(errors, []);
}));
