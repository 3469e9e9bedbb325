// A run stored at the edge of what a save may hold keeps loading in Chromium:
// play at a counter's limit, a world as full as it may be, a hero stored on
// the water. After each, the reload continues the run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  serveGame, withBrowser, newSavedRun, editSave, reloadAndContinue, storedSave, pauseToTitle, frames, buttonReady,
} from './harness.mjs';
import { LIMITS } from '../src/data/limits.js';

const LIMIT = { timeout: 180000 };
const game = serveGame('save-limits');
const SUMMARY = /^第 \d+ 天 · /;

const shown = (page, id) => page.$eval(`#${id}`, (el) => el.textContent.trim());

// Holds a key for n frames.
async function hold(page, key, n) {
  await page.keyboard.down(key);
  await frames(page, n);
  await page.keyboard.up(key);
}

// From the title card: reloads, checks the title card reads the stored run,
// continues it and saves again through the pause; the stored state after.
async function reloadContinues(page) {
  await page.reload();
  await buttonReady(page, 'continueBtn');
  assert.match(await shown(page, 'titleProgressSummary'), SUMMARY, 'the title card reads the save');
  await page.click('#continueBtn');
  await pauseToTitle(page);
  return storedSave(page);
}

// The edit is the source of a function of the stored G; the home world is
// authoritative, the top-level lists follow it.
const bindHome = 'for (const k of ["entities", "enemies", "traps", "seen"]) G[k] = G.worlds.home[k];';

test('gathering and a kill with the counters at their limit, then a reload', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await newSavedRun(browser, game.url);
  const max = LIMITS.counter.max;
  await editSave(page, `
    const tree = G.worlds.home.entities.find((e) => e.type === 'tree' && e.amount > 0);
    Object.assign(G.p, { x: tree.x, y: tree.y + 4 });
    G.stats.gathered = ${max};
    G.stats.kills = ${max};
    G.worlds.home.enemies.push({ id: 'w', type: 'wolf', x: tree.x + 14, y: tree.y + 4, hp: 1, hit: 0, attack: 0, wander: 0 });
    ${bindHome}`);
  await reloadAndContinue(page);
  await hold(page, 'e', 20);
  await hold(page, ' ', 10);
  await page.screenshot({ path: `${game.review}/counters-at-limit.png` });
  await pauseToTitle(page);
  const played = await storedSave(page);
  assert.ok(played.bag.wood > 0, 'gathered wood');
  assert.ok(played.worlds.home.entities.some((e) => e.type === 'loot'), 'the wolf fell and left loot');
  assert.deepEqual([played.stats.gathered, played.stats.kills], [max, max]);
  const again = await reloadContinues(page);
  assert.equal(again.stats.kills, max);
  assert.deepEqual(errors, []);
}));

test('a home world as full as a save may hold, without its cave entrance, loads and saves again', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await newSavedRun(browser, game.url);
  await editSave(page, `
    const list = G.worlds.home.entities.filter((e) => e.type !== 'portal');
    const tree = list.find((e) => e.type === 'tree');
    for (let i = 0; list.length < ${LIMITS.entities.max}; i++) list.push({ ...tree, id: 'filler-' + i });
    G.worlds.home.entities = list;
    ${bindHome}`);
  await reloadContinues(page);
  const G = await reloadContinues(page);
  const home = G.worlds.home.entities;
  assert.ok(home.length <= LIMITS.entities.max, `${home.length} things`);
  assert.equal(home.filter((e) => e.type === 'portal').length, 1, 'the cave entrance is back');
  assert.deepEqual(errors, []);
}));

test('a hero stored on the water comes ashore, walks, and the reload continues', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await newSavedRun(browser, game.url);
  for (const [x, y] of [[5, 5], [0, 0]]) {
    await editSave(page, `Object.assign(G.p, { x: ${x}, y: ${y} });`);
    await reloadAndContinue(page);
    await pauseToTitle(page);
    const ashore = (await storedSave(page)).p;
    assert.ok(ashore.x > x + 24 || ashore.y > y + 24, `moved ashore from (${x}, ${y}): ${ashore.x}, ${ashore.y}`);
    await page.click('#continueBtn');
    await page.screenshot({ path: `${game.review}/hero-ashore-from-${x}-${y}.png` });
    // Longer right and down than back: a square of equal legs at a steady
    // frame rate ends where it began.
    for (const [key, n] of [['d', 12], ['s', 12], ['a', 4], ['w', 4]]) await hold(page, key, n);
    await pauseToTitle(page);
    const G = await reloadContinues(page);
    assert.notDeepEqual([G.p.x, G.p.y], [ashore.x, ashore.y], 'he walks');
  }
  assert.deepEqual(errors, []);
}));
