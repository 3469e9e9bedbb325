// Two pages of the game in one browser profile: whichever closes first, and
// whether the older one sits paused or reloads, the newer progress stays the
// automatic save and the older page's run is kept as the before-load backup.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { gameInBrowser, watchErrors, titleReady, buttonReady, frames, clearSaves } from './harness.mjs';

const LIMIT = { timeout: 300000 };
const REVIEW = join(process.cwd(), '..', 'build', 'review', 'saves');
const AUTO = 'conch-cove-v1';
const BACKUP = 'conch-cove-v1-before-load';
const ELSEWHERE_LABEL = '未存档：游戏已在其他页面打开';

const game = gameInBrowser();
mkdirSync(REVIEW, { recursive: true });

const raw = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);
const storedTime = async (page) => JSON.parse(await raw(page, AUTO)).time;
const backupTime = async (page) => JSON.parse(JSON.parse(await raw(page, BACKUP)).data).time;
const label = (page) => page.$eval('#saveLabel', (el) => el.textContent.trim());

async function openPage() {
  const page = await game.browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(game.server.url);
  await titleReady(page, 60000);
  return { page, errors };
}

// A first page on an empty origin starts a run, saves it and pauses.
async function firstPage() {
  const first = await openPage();
  await clearSaves(first.page);
  await first.page.reload();
  await buttonReady(first.page, 'startBtn');
  await first.page.click('#startBtn');
  await first.page.click('#prologueSkip');
  await frames(first.page, 30);
  await first.page.keyboard.press('p');
  await first.page.waitForSelector('#saveExit');
  return first;
}

// A second page continues the stored run and plays on past it.
async function secondPage() {
  const second = await openPage();
  await buttonReady(second.page, 'continueBtn');
  await second.page.click('#continueBtn');
  await frames(second.page, 60);
  return second;
}

// The older page has stepped aside: it says so and kept its run as the backup.
async function assertAside(page, olderTime) {
  await page.waitForSelector('#continueNewer', { timeout: 10000 });
  assert.equal(await label(page), ELSEWHERE_LABEL);
  assert.equal(await backupTime(page), olderTime);
}

test('the older page steps aside at the newer save; closing it first, then the newer page, keeps the newer progress', LIMIT, async () => {
  const a = await firstPage();
  const older = await storedTime(a.page);
  const b = await secondPage();
  await b.page.keyboard.press('p'); // saves the newer progress
  await b.page.waitForSelector('#saveExit');
  const newerText = await raw(b.page, AUTO);
  const newer = JSON.parse(newerText).time;
  assert.ok(newer > older, `${newer} > ${older}`);

  await assertAside(a.page, older);
  await a.page.screenshot({ path: join(REVIEW, 'elsewhere-1280.png') });
  await a.page.close({ runBeforeUnload: true });
  await frames(b.page, 5);
  assert.equal(await raw(b.page, AUTO), newerText, 'the older page wrote nothing on closing');
  assert.equal(await backupTime(b.page), older);

  await b.page.close({ runBeforeUnload: true });
  const c = await openPage();
  assert.ok(await storedTime(c.page) >= newer);
  await buttonReady(c.page, 'continueBtn');
  await c.page.click('#continueBtn');
  assert.ok(await storedTime(c.page) >= newer);
  assert.deepEqual([...a.errors, ...b.errors, ...c.errors], []);
  await c.page.close();
});

test('the newer page closing first; the paused older page offers the newer save and reloads into it', LIMIT, async () => {
  const a = await firstPage();
  const older = await storedTime(a.page);
  const b = await secondPage();
  await b.page.close({ runBeforeUnload: true }); // its unload saves the newer progress
  await frames(a.page, 5);
  const newer = await storedTime(a.page);
  assert.ok(newer > older, `${newer} > ${older}`);

  // The paused page was told by the storage event, before any save of its own.
  await assertAside(a.page, older);
  // Its autosave and unload save never write over the newer progress.
  await a.page.evaluate(() => dispatchEvent(new Event('beforeunload')));
  assert.equal(await storedTime(a.page), newer);

  await a.page.click('#continueNewer');
  await a.page.waitForSelector('#modalOverlay[hidden]', { state: 'attached' });
  await frames(a.page, 10);
  assert.equal(await label(a.page), '✓ 已存档');
  assert.ok(await storedTime(a.page) >= newer);
  assert.equal(await backupTime(a.page), older, 'the page\'s own run is still kept');

  await a.page.reload();
  await buttonReady(a.page, 'continueBtn');
  await a.page.click('#continueBtn');
  assert.ok(await storedTime(a.page) >= newer);
  assert.deepEqual([...a.errors, ...b.errors], []);
  await a.page.close({ runBeforeUnload: true });
});
