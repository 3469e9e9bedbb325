// JS heap of the game page after ten minutes of play in headless Chromium.
// Time is accelerated: every animation frame is a full 50 ms step delivered
// as fast as the page can draw it, while the hero walks a small square by the
// camp fire (held keys; the fire keeps the night from killing the hero) and
// the HUD, minimap and automatic save run on their usual intervals.
// Prints the heap after a forced collection against the target.
// usage: node bench/hud-heap.mjs [minutes]   (needs a built tree in build/game)
import { createServer } from 'node:http';
import { readFileSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir, loadavg } from 'node:os';
import { join, dirname, extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '../client/node_modules/playwright-core/index.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const tree = process.env.CONCH_TREE || join(root, 'build', 'game');
const MINUTES = Number(process.argv[2]) || 10;
const TARGET_MB = 60;
const STEP_MS = 50;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png', '.svg': 'image/svg+xml', '.json': 'application/json', '.webp': 'image/webp', '.mp3': 'audio/mpeg', '.webmanifest': 'application/manifest+json' };

// Frames come from a virtual clock: every callback asked for before a frame
// runs in that frame with its time, as the browser does. The walk turns every
// second, round a square that stays within the fire's light.
const ACCELERATE = `
(() => {
  let now = 0;
  let frames = 0;
  let queue = [];
  const keys = ['a', 'w', 'd', 's'];
  window.__frames = () => frames;
  performance.now = () => now;
  const flush = () => {
    const run = queue;
    queue = [];
    now += ${STEP_MS};
    frames++;
    if (window.__walk && frames % 20 === 0) {
      const i = (frames / 20) % keys.length;
      const prev = keys[(i + keys.length - 1) % keys.length];
      window.dispatchEvent(new KeyboardEvent('keyup', { key: prev }));
      window.dispatchEvent(new KeyboardEvent('keydown', { key: keys[i] }));
    }
    for (const fn of run) fn(now);
  };
  window.requestAnimationFrame = (fn) => {
    if (!queue.length) setTimeout(flush, 0);
    queue.push(fn);
    return queue.length;
  };
})();`;

function serve() {
  const substitute = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(req.url.split('?')[0]);
    const file = join(tree, path === '/' ? 'index.html' : path);
    if (existsSync(file)) {
      res.writeHead(200, { 'content-type': TYPES[extname(file)] || 'application/octet-stream' });
      res.end(readFileSync(file));
      return;
    }
    // A tree without the hero's motion atlas still plays; the hero is then unseen.
    if (path === '/assets/motion/atlas.png') {
      substitute.push(path);
      res.writeHead(200, { 'content-type': 'image/png' });
      res.end(readFileSync(join(tree, 'assets', 'atlas.png')));
      return;
    }
    res.writeHead(404);
    res.end();
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, substitute, url: `http://127.0.0.1:${server.address().port}/` })));
}

const mb = (bytes) => (bytes / 1048576).toFixed(1);

const { server, substitute, url } = await serve();
const profile = mkdtempSync(join(tmpdir(), 'conch-heap-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1280, height: 720 },
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  await context.addInitScript(ACCELERATE);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  const heap = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    return cdp.send('Runtime.getHeapUsage');
  };
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 30000 });
  await page.click('#startBtn');
  // The run again, with the camp fire built and fuelled for the whole time.
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await page.evaluate(() => {
    const G = JSON.parse(localStorage.getItem('conch-cove-v1'));
    G.build.fire = true;
    G.fuel = 10000;
    localStorage.setItem('conch-cove-v1', JSON.stringify(G));
  });
  await page.reload();
  await page.waitForFunction(() => !document.getElementById('continueBtn').disabled, null, { timeout: 30000 });
  await page.click('#continueBtn');
  const before = await heap();
  await page.evaluate(() => { window.__walk = true; });
  const frames = (MINUTES * 60 * 1000) / STEP_MS;
  const t0 = Date.now();
  await page.waitForFunction((n) => window.__frames() >= n, frames, { timeout: 0, polling: 1000 });
  const wall = (Date.now() - t0) / 1000;
  const after = await heap();
  const day = await page.$eval('#dayText', (el) => el.textContent);
  const paused = await page.$eval('#modalOverlay', (el) => !el.hidden);
  const label = await page.$eval('#saveLabel', (el) => el.textContent);
  const saved = await page.evaluate(() => localStorage.getItem('conch-cove-v1')?.length ?? 0);
  const last = await page.evaluate(() => JSON.parse(localStorage.getItem('conch-cove-v1') || '{}'));
  const played = last.worldTime;
  console.log(`played ${MINUTES} min of frames (${frames} steps of ${STEP_MS} ms) in ${wall.toFixed(0)} s wall; now "${day}"${paused ? ' (a dialog is open)' : ''}, save label "${label}", save ${(saved / 1024).toFixed(0)} KiB, world clock at the last save ${Number(played).toFixed(0)} s, health ${Math.round(last.p?.hp)}`);
  console.log(`JS heap used after start:     ${mb(before.usedSize)} MB (of ${mb(before.totalSize)} MB reserved)`);
  console.log(`JS heap used after ${MINUTES} min:    ${mb(after.usedSize)} MB (of ${mb(after.totalSize)} MB reserved)   target < ${TARGET_MB} MB: ${after.usedSize / 1048576 < TARGET_MB ? 'met' : 'MISSED'}`);
  if (substitute.length) console.log('note: the tree has no hero motion atlas; the base atlas stood in for it');
  if (errors.length) console.log(`page errors: ${errors.join(' | ')}`);
  console.log(`load average ${loadavg().map((x) => x.toFixed(1)).join(' ')}`);
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
