// The ordinary save of a late-game state in headless Chromium, into the
// page's real local storage: what the player's browser pays every 12 s and
// after every lasting action. Prints the save's cost against its target.
// usage: node bench/save-browser.mjs [runs]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir, loadavg } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from '../client/node_modules/esbuild/lib/main.js';
import { chromium } from '../client/node_modules/playwright-core/index.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const RUNS = Number(process.argv[2]) || 200;
const TARGET_MS = 5;
const ORIGIN = 'http://save-bench.test/';

const entry = `
import { lateGame } from './bench/late-game.mjs';
import { captureWorld } from './client/src/sim/state.js';
import { cleanLoot } from './client/src/sim/loot.js';
import { createStore, storedJSON } from './client/src/save/store.js';
import { validSave } from './client/src/save/index.js';
import { pageStorage } from './client/src/save/browser.js';

function stats(list) {
  const s = [...list].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return { min: s[0], median: at(0.5), p95: at(0.95), max: s[s.length - 1] };
}

window.runBench = (runs) => {
  localStorage.clear();
  const G = lateGame();
  const store = createStore({ storage: pageStorage, validSave, session: { started: true, state: G }, world: { captureWorld, cleanLoot } });
  for (let i = 0; i < 20; i++) store.save();
  // Each round: the ordinary save, then the same record written as plain
  // JSON (two bytes a character once any Chinese name is in it) and as the
  // ASCII JSON the save uses, so all three meet the same conditions.
  const saving = [];
  const plain = [];
  const ascii = [];
  const check = [];
  const SCRATCH = 'conch-cove-bench-scratch';
  const timed = (list, fn) => {
    const t = performance.now();
    fn();
    list.push(performance.now() - t);
  };
  for (let i = 0; i < runs; i++) {
    timed(saving, () => {
      if (!store.save()) throw new Error('save failed');
    });
    // The comparisons write a key of their own: a text the store did not
    // write under the automatic save would make it step aside.
    G.savedAt = i; // storage skips a write of the very same text
    timed(plain, () => localStorage.setItem(SCRATCH, JSON.stringify(G)));
    G.savedAt = i + 0.5;
    timed(ascii, () => localStorage.setItem(SCRATCH, storedJSON(G)));
    localStorage.removeItem(SCRATCH);
    // What the check before every save costs: the stored text read back.
    timed(check, () => localStorage.getItem('conch-cove-v1'));
  }
  const reading = [];
  for (let i = 0; i < Math.min(runs, 50); i++) timed(reading, () => store.readSave());
  return { bytes: storedJSON(G).length, save: stats(saving), read: stats(reading), plain: stats(plain), ascii: stats(ascii), check: stats(check) };
};
`;

const bundled = await build({
  stdin: { contents: entry, resolveDir: root },
  bundle: true, format: 'iife', write: false, charset: 'utf8', logLevel: 'warning',
});
const profile = mkdtempSync(join(tmpdir(), 'conch-save-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  await context.route(`${ORIGIN}**`, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><meta charset="utf-8">' }));
  const page = await context.newPage();
  await page.goto(ORIGIN);
  await page.addScriptTag({ content: bundled.outputFiles[0].text });
  const r = await page.evaluate((runs) => window.runBench(runs), RUNS);
  const fmt = (o) => `min ${o.min.toFixed(2)} ms, median ${o.median.toFixed(2)} ms, p95 ${o.p95.toFixed(2)} ms, max ${o.max.toFixed(2)} ms`;
  console.log(`load average ${loadavg()[0].toFixed(2)} (other work on this machine inflates the figures)`);
  console.log(`late-game save in Chromium, ${(r.bytes / 1024).toFixed(0)} K characters into local storage`);
  console.log(`save():     ${fmt(r.save)}  (target median under ${TARGET_MS} ms: ${r.save.median < TARGET_MS ? 'met' : 'missed'})`);
  console.log(`serialise + setItem, plain JSON:   ${fmt(r.plain)}`);
  console.log(`serialise + setItem, ASCII JSON:   ${fmt(r.ascii)}`);
  console.log(`readSave(): ${fmt(r.read)}`);
  console.log(`getItem of the automatic save (the check before a save): ${fmt(r.check)}`);
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
