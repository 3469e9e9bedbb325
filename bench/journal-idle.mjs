// Rebuilds of the journal panel's open tab over 10 s of idle play, per tab,
// in headless Chromium through the launcher. The goal is zero on the bag and
// crafting tabs; the camp tab shows the fire's clock and so rebuilds once a
// second while the fire burns. Prints figures only.
// usage: node bench/journal-idle.mjs   (after building build/conch-cove)
import { startServer, openBrowser } from '../client/e2e/harness.mjs';

const IDLE_MS = 10000;
const AUTO = 'conch-cove-v1';

const server = await startServer();
const browser = await openBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 20000 });
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  // Give the run a lit fire and a stocked bag so every tab has content.
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await page.waitForFunction(() => !document.getElementById('continueBtn').hidden);
  await page.evaluate((k) => {
    const G = JSON.parse(localStorage.getItem(k));
    Object.assign(G.p, { x: 1008, y: 926 });
    Object.assign(G.bag, { wood: 30, stone: 20, fiber: 10 });
    G.build.fire = true;
    G.fuel = 300;
    localStorage.setItem(k, JSON.stringify(G));
  }, AUTO);
  await page.reload();
  await page.waitForFunction(() => !document.getElementById('continueBtn').disabled, null, { timeout: 20000 });
  await page.click('#continueBtn');

  const idle = (ms) => page.evaluate((ms) => new Promise((done) => {
    let rebuilds = 0;
    let frames = 0;
    const watch = new MutationObserver((records) => {
      rebuilds += records.filter((m) => m.type === 'childList' && m.target.id === 'tabContent').length;
    });
    watch.observe(document.getElementById('tabContent'), { childList: true });
    const count = () => {
      frames++;
      if (performance.now() < end) requestAnimationFrame(count);
    };
    const end = performance.now() + ms;
    requestAnimationFrame(count);
    setTimeout(() => {
      watch.disconnect();
      done({ rebuilds, frames });
    }, ms);
  }), ms);
  const closed = await idle(IDLE_MS);
  console.log(`panel closed: ${closed.frames} frames in ${IDLE_MS / 1000} s (the machine's baseline)`);
  await page.keyboard.press('b');
  for (const tab of ['bag', 'craft', 'camp']) {
    await page.click(`[data-tab="${tab}"]`);
    await page.waitForTimeout(500);
    const r = await idle(IDLE_MS);
    console.log(`${tab.padEnd(5)} tab: ${r.rebuilds} rebuilds in ${IDLE_MS / 1000} s idle (${r.frames} frames)`);
  }
} finally {
  await browser.close();
  await server.stop();
}
