// The durable copy of the saves in Chromium's IndexedDB: a save reported as
// made is in the copy, and on the next start it brings back what local
// storage lost (its write never reached the disk) or holds only older.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gameInBrowser, watchErrors, titleReady, buttonReady, frames, clearSaves } from './harness.mjs';

const LIMIT = { timeout: 300000 };
const AUTO = 'conch-cove-v1';

const game = gameInBrowser();

const raw = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);
const copied = (page, key) => page.evaluate((k) => new Promise((resolve, reject) => {
  const open = indexedDB.open('conch-cove-v1');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction('saves').objectStore('saves').get(k);
    get.onsuccess = () => {
      open.result.close();
      resolve(get.result ?? null);
    };
  };
}), key);

test('a save said to be made is in the durable copy, and a start brings back what local storage lost', LIMIT, async () => {
  const page = await game.browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(game.server.url);
  await clearSaves(page);
  await page.reload();
  await buttonReady(page, 'startBtn');
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  const older = await raw(page, AUTO);
  await frames(page, 40);
  await page.keyboard.press('p');
  await page.waitForFunction(() => document.getElementById('saveLabel').textContent.includes('已存档'));
  const saved = await raw(page, AUTO);
  assert.ok(saved !== older);
  assert.ok((await copied(page, AUTO)).text === saved, 'the durable copy holds the save');

  // Local storage as a crash leaves it: the last writes lost, the key holding
  // the run as saved before, or nothing at all.
  for (const lost of [older, null]) {
    await page.evaluate(([k, v]) => (v === null ? localStorage.removeItem(k) : localStorage.setItem(k, v)), [AUTO, lost]);
    await page.reload();
    await titleReady(page, 60000);
    assert.ok(await raw(page, AUTO) === saved, `brought back over ${lost === null ? 'nothing' : 'an older save'}`);
    assert.equal(await page.$eval('#continueBtn', (b) => b.hidden), false);
  }

  // A deleted save stays deleted: the copy follows the removal.
  await buttonReady(page, 'titleSavesBtn');
  await page.click('#titleSavesBtn');
  await page.click('[data-delete-save="auto"]');
  await page.click('#confirmDeleteSave');
  await page.waitForFunction(() => document.getElementById('saveFileStatus')?.textContent.startsWith('已删除'));
  await page.waitForFunction(() => new Promise((resolve) => {
    const open = indexedDB.open('conch-cove-v1');
    open.onsuccess = () => {
      const get = open.result.transaction('saves').objectStore('saves').get('conch-cove-v1');
      get.onsuccess = () => {
        open.result.close();
        resolve(get.result === undefined);
      };
    };
  }));
  await page.reload();
  await titleReady(page, 60000);
  assert.equal(await raw(page, AUTO), null);
  assert.deepEqual(errors, []);
  await page.close();
});
