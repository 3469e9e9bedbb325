// Opening the save manager with the automatic save, all three manual slots
// and both recovery backups holding a crowded late game (its home island at
// the entity limit, on the camp ground that loading clears), against the
// same six entries holding a new game's state: the
// dialog's rows in Node, then the real dialog in Chromium, from the title
// card and during a run (where opening it saves first). Prints figures; the
// goal is a dialog as quick with crowded saves as with light ones.
// usage: node bench/saves-dialog.mjs [--node-only]
import { loadavg } from 'node:os';
import { crowdedGame } from './late-game.mjs';
import { fresh } from '../client/src/sim/state.js';
import { createSaves } from '../client/src/save/index.js';
import { storedJSON, RECOVERY_FORMAT, RECOVERY_VERSION } from '../client/src/save/store.js';
import { PROGRESS_KEYS, recoveryKey, RECOVERY_KINDS } from '../client/src/save/keys.js';
import { createManager } from '../client/src/ui/savemanager.js';

const SAVED_AT = 1_765_900_000_000;

function stateText(G) {
  G.savedAt = SAVED_AT;
  return storedJSON(G);
}

// Every progress key holding the text: bare for the save and the slots, in
// its envelope for the backups.
function entries(text) {
  const backups = new Set(RECOVERY_KINDS.map(recoveryKey));
  return Object.fromEntries(PROGRESS_KEYS.map((key) => [key, backups.has(key)
    ? JSON.stringify({ format: RECOVERY_FORMAT, version: RECOVERY_VERSION, reason: 'load', capturedAt: SAVED_AT, data: text })
    : text]));
}

const light = stateText(fresh(24785));
const crowded = stateText(crowdedGame());
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// The rows a fresh page builds (nothing remembered yet), and again once shown.
function nodeRows(text) {
  const stored = new Map(Object.entries(entries(text)));
  const storage = { getItem: (k) => stored.get(k) ?? null, setItem: (k, v) => stored.set(k, v), removeItem: (k) => stored.delete(k) };
  const cold = [];
  const warm = [];
  for (let i = 0; i < 5; i++) {
    const { store, transfer } = createSaves({ storage, session: { started: false } });
    const manager = createManager({ store, transfer, storage, ui: {}, session: { started: false, ready: true }, report: {} });
    let t = performance.now();
    if (manager.rows().length !== 6) throw new Error('six rows expected');
    cold.push(performance.now() - t);
    t = performance.now();
    manager.rows();
    warm.push(performance.now() - t);
  }
  return { cold: median(cold), warm: median(warm) };
}

console.log(`load average ${loadavg()[0].toFixed(2)} (other work on this machine inflates the figures)`);
console.log(`a light save ${(light.length / 1024).toFixed(0)} K characters, a crowded one ${(crowded.length / 1024).toFixed(0)} K`);
for (const [name, text] of [['light', light], ['crowded', crowded]]) {
  const r = nodeRows(text);
  console.log(`Node, six ${name.padEnd(7)} saves: rows first shown ${r.cold.toFixed(1)} ms, shown again ${r.warm.toFixed(1)} ms`);
}

if (!process.argv.includes('--node-only')) {
  const { startServer, openBrowser, buttonReady } = await import('../client/e2e/harness.mjs');
  const server = await startServer();
  const browser = await openBrowser();
  // Clicks a button and times it until the dialog holds the six rows; the
  // dialog is built inside the click, so one task covers it.
  const openTimed = (page, id) => page.evaluate((which) => {
    const t = performance.now();
    document.getElementById(which).click();
    const rows = document.querySelectorAll('.save-row').length;
    const ms = performance.now() - t;
    document.querySelector('[data-close]').click();
    return { ms, rows };
  }, id);
  const LONG = { timeout: 600000 };
  try {
    const page = await browser.context.newPage();
    for (const [name, text] of [['light', light], ['crowded', crowded]]) {
      await page.goto(server.url);
      await page.evaluate((all) => {
        localStorage.clear();
        for (const [k, v] of Object.entries(all)) localStorage.setItem(k, v);
      }, entries(text));
      await page.reload({ waitUntil: 'commit', ...LONG });
      await page.waitForFunction(() => {
        const b = document.getElementById('continueBtn');
        return b && !b.hidden && !b.disabled;
      }, null, { ...LONG, polling: 50 });
      // The page's first button press wakes the sound; that is not the dialog's cost.
      await page.evaluate(() => {
        document.getElementById('zoomIn').click();
        document.getElementById('zoomOut').click();
      });
      const title = [];
      for (let i = 0; i < 3; i++) title.push(await openTimed(page, 'titleSavesBtn'));
      await page.click('#continueBtn', LONG);
      await page.waitForFunction(() => document.getElementById('startOverlay').hidden, null, LONG);
      await buttonReady(page, 'saveBtn');
      const run = [];
      for (let i = 0; i < 3; i++) run.push(await openTimed(page, 'saveBtn'));
      if ([...title, ...run].some((r) => r.rows !== 6)) throw new Error('the dialog did not show six rows');
      const fmt = (list) => list.map((r) => `${r.ms.toFixed(0)}`).join(' / ');
      console.log(`Chromium, six ${name.padEnd(7)} saves: opened from the title ${fmt(title)} ms, during the run ${fmt(run)} ms (first / second / third)`);
    }
  } finally {
    await browser.close();
    await server.stop();
  }
}
