// Start-up with the most home entities a save may hold, all standing on one
// point of the camp ground, which the initialisation must clear: the chain in
// Node, and the time the real page takes to reach its title card with such an
// automatic save and a recovery backup of it, then one title refresh.
// usage: node bench/camp-crowd.mjs [--node-only]
import { loadavg } from 'node:os';
import { fresh } from '../client/src/sim/state.js';
import { validSave } from '../client/src/save/index.js';
import { LIMITS } from '../client/src/save/limits.js';
import { camp } from '../client/src/data/world.js';

const TYPES = ['tree', 'rock', 'bush', 'fiber'];

// A saved record whose home world holds the limit of entities; `place(i)`
// puts the i-th added one.
function crowded(place) {
  const G = fresh(24785);
  const list = G.worlds.home.entities;
  for (let i = list.length; i < LIMITS.entities.max; i++) {
    list.push({ id: `crowd-${i}`, type: TYPES[i % TYPES.length], x: 0, y: 0, amount: 3, max: 3, ready: 0, ...place(i) });
  }
  return JSON.stringify(G);
}

const onCamp = crowded(() => ({ x: camp.x + 40, y: camp.y + 40 }));
const spread = crowded((i) => ({ x: 150 + (i * 37) % 1700, y: 150 + ((i * 53) % 1250) }));
const usual = JSON.stringify(fresh(24785));

function chain(text) {
  const t = performance.now();
  const G = validSave(JSON.parse(text));
  if (!G) throw new Error('the record was refused');
  return performance.now() - t;
}

console.log(`load average ${loadavg()[0].toFixed(2)} (other work on this machine inflates the figures)`);
for (const [name, text] of [['usual new game', usual], ['3,500 spread over the map', spread], ['3,500 on one camp-ground point', onCamp]]) {
  const times = [chain(text), chain(text), chain(text)].sort((a, b) => a - b);
  console.log(`read + initialise, ${name.padEnd(32)} median ${times[1].toFixed(0)} ms`);
}

if (!process.argv.includes('--node-only')) {
  const { startServer, openBrowser } = await import('../client/e2e/harness.mjs');
  const server = await startServer();
  const browser = await openBrowser();
  try {
    const page = await browser.context.newPage();
    await page.goto(server.url);
    const titleUp = () => page.waitForFunction(() => {
      const b = document.getElementById('continueBtn');
      return !b.hidden && !b.disabled;
    }, null, { timeout: 300000, polling: 50 });
    for (const [name, text] of [['usual new game', usual], ['3,500 on one camp-ground point', onCamp]]) {
      await page.evaluate((t) => {
        localStorage.clear();
        localStorage.setItem('conch-cove-v1', t);
        const backup = { format: 'conch-cove-recovery', version: 1, reason: 'restart', capturedAt: 1, data: t };
        localStorage.setItem('conch-cove-v1-before-restart', JSON.stringify(backup));
      }, text);
      await page.reload({ waitUntil: 'commit', timeout: 300000 });
      await titleUp();
      const toTitle = await page.evaluate(() => performance.now());
      // A refresh of the title card: back from the saves dialog.
      const refresh = await page.evaluate(() => {
        const t = performance.now();
        document.getElementById('titleSavesBtn').click();
        document.querySelector('[data-close]').click();
        return performance.now() - t;
      });
      console.log(`Chromium, ${name.padEnd(32)} time to title ${toTitle.toFixed(0)} ms, saves dialog open and closed ${refresh.toFixed(0)} ms`);
    }
  } finally {
    await browser.close();
    await server.stop();
  }
}
