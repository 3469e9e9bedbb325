// Boot against its floor: the warm reload to the unlocked title, and the
// same page loading the same files without starting the game (the main
// script fetched but not run, the three atlases loaded as the boot loads
// them), so the difference is what the game's own start costs. Run it on
// the launcher, and on any other server of the same tree for comparison.
// usage: node bench/boot-floor.mjs [--url URL] [--reloads N] [--size 1280x720]
//   without --url it starts the launcher (CONCH_LAUNCHER picks another build)
import { loadavg } from 'node:os';
import { startServer, openBrowser } from '../client/e2e/harness.mjs';
import { ATLAS_SOURCES } from '../client/src/shell/boot.js';

const arg = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const RELOADS = Number(arg('reloads', 9));
const [WIDTH, HEIGHT] = arg('size', '1280x720').split('x').map(Number);

// The moment a way into the game unlocks (the script locks it first).
const watchUnlock = () => {
  window.__doneAt = null;
  let locked = false;
  new MutationObserver(() => {
    const start = document.getElementById('startBtn');
    if (!locked) locked = start?.disabled === true;
    else if (window.__doneAt === null && !start.disabled) window.__doneAt = performance.now();
  }).observe(document, { subtree: true, childList: true, attributes: true });
};

// In place of the main script: a preload of it and the atlases' loads.
const filesOnly = (sources) => `<script>
  window.__doneAt = null;
  let left = ${sources.length};
  for (const src of ${JSON.stringify(sources)}) {
    const img = new Image();
    img.onload = () => { if (--left === 0) window.__doneAt = performance.now(); };
    img.src = src;
  }
</script>`;

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function reloads(page) {
  const out = [];
  await page.goto(page.__url);
  await page.waitForFunction(() => window.__doneAt !== null, null, { timeout: 30000, polling: 10 });
  for (let i = 0; i < RELOADS; i++) {
    await page.reload();
    await page.waitForFunction(() => window.__doneAt !== null, null, { timeout: 30000, polling: 10 });
    out.push(await page.evaluate(() => window.__doneAt));
    await page.waitForTimeout(300);
  }
  return out;
}

const given = arg('url', null);
const server = given ? { url: given, stop: async () => {} } : await startServer();
const browser = await openBrowser({ width: WIDTH, height: HEIGHT });
try {
  const game = await browser.context.newPage();
  await game.addInitScript(watchUnlock);
  game.__url = server.url;
  const bare = await browser.context.newPage();
  bare.__url = server.url;
  await bare.route(server.url, async (route) => {
    const res = await route.fetch();
    const html = (await res.text()).replace(/<script src="(game\.js[^"]*)"><\/script>/,
      (m, src) => `<link rel="preload" as="script" href="${src}">${filesOnly(Object.values(ATLAS_SOURCES))}`);
    await route.fulfill({ response: res, body: html });
  });
  // Alternating, so both see the same machine.
  const g = [];
  const b = [];
  for (let round = 0; round < 2; round++) {
    g.push(...await reloads(game));
    b.push(...await reloads(bare));
  }
  const line = (name, list) => console.log(`${name.padEnd(40)} median ${median(list).toFixed(0)} ms  (${Math.min(...list).toFixed(0)}–${Math.max(...list).toFixed(0)}, ${list.length} reloads)`);
  console.log(`${given || 'launcher'} at ${WIDTH} × ${HEIGHT}; load average ${loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  line('warm reload to the unlocked title', g);
  line('the same files, the game not started', b);
} finally {
  await browser.close();
  await server.stop();
}
