// The real game page as a player meets it: served by the launcher, headless
// Chromium at 1280 × 720 without a GPU. Prints the warm reload to unlocked
// title buttons (median), then frames per second and main-thread time per
// frame from Chromium's own task accounting on the title card, walking by
// day, and walking at night in the rain with the camp fire and a torch lit,
// and the JS heap after each. Each walk is measured twice: at once after
// the page loads, and again after as much walking again: the first seconds
// after a load cost more than the play that follows.
// usage: node bench/page.mjs [seconds per scene]   (build the launcher first)
import { loadavg } from 'node:os';
import { startServer, openBrowser, editSave, reloadAndContinue } from '../client/e2e/harness.mjs';

const SECONDS = Number(process.argv[2]) || 6;
const RELOADS = 7;

// Notes the moment a way into the game unlocks, from navigation start: the
// page's script locks the buttons first (the markup has them open).
const watchUnlock = () => {
  window.__unlockedAt = null;
  let locked = false;
  const ready = () => {
    const start = document.getElementById('startBtn');
    const cont = document.getElementById('continueBtn');
    return (start && !start.disabled) || (cont && !cont.hidden && !cont.disabled);
  };
  new MutationObserver(() => {
    if (!locked) locked = document.getElementById('startBtn')?.disabled === true;
    else if (window.__unlockedAt === null && ready()) window.__unlockedAt = performance.now();
  }).observe(document, { subtree: true, childList: true, attributes: true });
};

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function unlocked(page) {
  await page.waitForFunction(() => window.__unlockedAt !== null, null, { timeout: 30000, polling: 10 });
  return page.evaluate(() => window.__unlockedAt);
}

// Frames and main-thread time over a scene; `act` plays while it is timed.
async function measure(page, cdp, act) {
  await page.evaluate(() => {
    if (window.__frames !== undefined) return; // one counter per page
    window.__frames = 0;
    const count = () => {
      window.__frames++;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  await page.waitForTimeout(500);
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const m0 = await metric();
  const f0 = await page.evaluate(() => window.__frames);
  await act();
  const m1 = await metric();
  const f1 = await page.evaluate(() => window.__frames);
  const seconds = m1.Timestamp - m0.Timestamp;
  const frames = f1 - f0;
  return {
    fps: frames / seconds,
    taskMs: ((m1.TaskDuration - m0.TaskDuration) * 1000) / frames,
    scriptMs: ((m1.ScriptDuration - m0.ScriptDuration) * 1000) / frames,
    styleLayoutMs: ((m1.RecalcStyleDuration - m0.RecalcStyleDuration + m1.LayoutDuration - m0.LayoutDuration) * 1000) / frames,
    heapMB: m1.JSHeapUsedSize / 2 ** 20,
    solid: await page.evaluate(() => document.documentElement.classList.contains('solid-glass')),
  };
}

// Walks a square around the hero's spot, a quarter of the time each way.
async function walk(page) {
  const leg = (SECONDS * 1000) / 4;
  for (const key of ['d', 's', 'a', 'w']) {
    await page.keyboard.down(key);
    await page.waitForTimeout(leg);
    await page.keyboard.up(key);
  }
}

// Rewrites the stored run, reloads and continues it.
async function continueWith(page, change) {
  await editSave(page, change);
  await reloadAndContinue(page);
  await page.waitForTimeout(1500);
}

const server = await startServer();
const browser = await openBrowser();
try {
  const page = await browser.context.newPage();
  await page.addInitScript(watchUnlock);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });

  await page.goto(server.url);
  const cold = await unlocked(page);
  const warm = [];
  for (let i = 0; i < RELOADS; i++) {
    await page.reload();
    warm.push(await unlocked(page));
  }

  // The title card as it stays: the first second after a load is not its rate.
  await page.waitForTimeout(2000);
  const rows = [];
  rows.push(['title card', await measure(page, cdp, () => page.waitForTimeout(SECONDS * 1000))]);

  // A new run, saved, then prepared for each scene.
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.waitForTimeout(500);
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await continueWith(page, 'G.time = 100; G.worldTime = 100; G.p.x = 1038; G.p.y = 1060;');
  rows.push(['walking by day', await measure(page, cdp, () => walk(page))]);
  await walk(page);
  rows.push(['  the same, after that much more walking', await measure(page, cdp, () => walk(page))]);

  // Day 3 after dusk is a rainy night; the fire burns and the torch is lit.
  // The night's raid is over, so no pack cuts the walk short.
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await continueWith(page, `G.time = 2 * 240 + 0.75 * 240; G.worldTime = G.time; G.dayAnnounced = 3; G.raidDay = 3;
    G.p.x = 1038; G.p.y = 1020; G.p.hp = 100; G.build.fire = true; G.fuel = 300; G.torch = 300;`);
  const dark = await page.evaluate(() => document.querySelector('.weather-card, #weatherLabel')?.textContent ?? '');
  rows.push(['walking at night in rain, fire and torch', await measure(page, cdp, () => walk(page))]);
  await walk(page);
  rows.push(['  the same, after that much more walking', await measure(page, cdp, () => walk(page))]);

  console.log(`load average before the scenes: ${loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  console.log(`cold load to unlocked title: ${cold.toFixed(0)} ms`);
  console.log(`warm reload to unlocked title: median ${median(warm).toFixed(0)} ms of ${RELOADS} (${warm.map((x) => x.toFixed(0)).join(', ')})`);
  if (dark) console.log(`night scene weather: ${dark.trim().replace(/\s+/g, ' ')}`);
  console.log('scene                                      fps   main-thread ms/frame  (script, style+layout)   JS heap MB   glass');
  for (const [name, r] of rows) {
    console.log(`${name.padEnd(42)} ${r.fps.toFixed(1).padStart(5)}   ${r.taskMs.toFixed(2).padStart(8)}   (${r.scriptMs.toFixed(2)}, ${r.styleLayoutMs.toFixed(2)})   ${r.heapMB.toFixed(1).padStart(14)}   ${r.solid ? 'solid' : 'blurred'}`);
  }
} finally {
  await browser.close();
  await server.stop();
}
