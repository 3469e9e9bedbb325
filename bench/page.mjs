// The real game page as a player meets it: served by the launcher, headless
// Chromium without a GPU, at 1280 × 720 unless told. Prints the warm reload
// to unlocked title buttons (median), then frames per second and main-thread
// time per frame from Chromium's own task accounting and from a trace of
// the threads' CPU time, and the main thread's CPU time as the system
// counts it: the title card's first
// second after the unlock and after it, a new run's first second, then
// walking by day, at night in the rain with the camp fire and a torch lit,
// at sea, in the cave, in a late-game camp under a night raid and in a
// late run the automatic player reached (seed 1000, beacon repaired), each
// measured at once after its load and again after as much walking again
// (the first seconds after a load cost more than the play that follows).
// usage: node bench/page.mjs [--seconds N] [--size 1920x1080] [--shots DIR] [--reloads N]
//   (build the launcher first; CONCH_LAUNCHER picks another build)
import { loadavg } from 'node:os';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startServer, openBrowser, editSave, walkSquare } from '../client/e2e/harness.mjs';
import { SCENES } from './scenes.mjs';
import { traced } from './trace.mjs';
import { playSeed } from './autoplay/run.js';

const arg = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const SECONDS = Number(arg('seconds', 6));
const RELOADS = Number(arg('reloads', 7));
const [WIDTH, HEIGHT] = arg('size', '1280x720').split('x').map(Number);
const SHOTS = arg('shots', null);

// Notes the moment a way into the game unlocks, from navigation start (the
// page's script locks the buttons first; the markup has them open), and
// counts frames with their times from the start of the page.
const watchPage = () => {
  window.__unlockedAt = null;
  window.__frameTimes = [];
  const count = (t) => {
    window.__frameTimes.push(t);
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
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

// The page is driven as a player drives it, with the mouse and the keys,
// and only asked questions besides. Playwright's own waiting and clicking
// would leave listeners on the page's window (a touchstart that may cancel
// scrolling among them), and with those the browser works out its layers
// again each time a pane scrolls, which no player's browser does.
const settle = (page, check, arg) => page.evaluate(([source, a]) => new Promise((done, fail) => {
  const ready = new Function('a', `return (${source})(a)`);
  const until = performance.now() + 30000;
  const poll = () => {
    const value = ready(a);
    if (value !== null && value !== false && value !== undefined) done(value);
    else if (performance.now() > until) fail(new Error(`never ready: ${source}`));
    else setTimeout(poll, 10);
  };
  poll();
}), [check.toString(), arg]);

const unlocked = (page) => settle(page, () => window.__unlockedAt);

// The middle of the button with the id, once it is shown and enabled.
const buttonAt = (page, id) => settle(page, (which) => {
  const b = document.getElementById(which);
  const r = b && !b.hidden && !b.disabled && b.getBoundingClientRect();
  return r && r.width > 0 ? [r.left + r.width / 2, r.top + r.height / 2] : null;
}, id);

async function press(page, id) {
  const [x, y] = await buttonAt(page, id);
  await page.mouse.click(x, y);
}

// Says so when something left a listener that may cancel scrolling on the
// page's window: the figures would then not be a player's.
async function checkListeners(cdp) {
  const { result } = await cdp.send('Runtime.evaluate', { expression: 'window' });
  const { listeners } = await cdp.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
  const blocking = listeners.filter((l) => /^(touch|wheel|mousewheel)/.test(l.type) && !l.passive);
  if (blocking.length) console.log(`warning: the window has ${blocking.map((l) => l.type).join(', ')} listeners that may cancel scrolling`);
}

const metric = async (cdp) => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));

// CPU ms of each renderer's main thread as the system counts it (a page's
// work that no trace event wraps is counted here too).
let browserCdp = null;
async function rendererMainThreads() {
  const { processInfo } = await browserCdp.send('SystemInfo.getProcessInfo');
  const out = new Map();
  for (const p of processInfo) {
    if (p.type !== 'renderer') continue;
    try {
      const fields = readFileSync(`/proc/${p.id}/task/${p.id}/stat`, 'utf8').split(') ')[1].split(' ');
      out.set(p.id, (Number(fields[11]) + Number(fields[12])) * (1000 / 100));
    } catch {
      // a renderer that ended meanwhile
    }
  }
  return out;
}

// Frames and main-thread time while `act` plays, from the moment of the call.
async function measure(page, cdp, act) {
  const m0 = await metric(cdp);
  const os0 = await rendererMainThreads();
  const t0 = await page.evaluate(() => performance.now());
  const cpu = await traced(cdp, act);
  const m1 = await metric(cdp);
  const os1 = await rendererMainThreads();
  const t1 = await page.evaluate(() => performance.now());
  // The busiest renderer is the game page's.
  const osMain = Math.max(0, ...[...os1].map(([id, ms]) => ms - (os0.get(id) ?? ms)));
  const frames = await page.evaluate(([a, b]) => window.__frameTimes.filter((t) => t > a && t <= b).length, [t0, t1]);
  return {
    fps: (frames * 1000) / (t1 - t0),
    taskMs: ((m1.TaskDuration - m0.TaskDuration) * 1000) / frames,
    cpuMs: cpu.main / frames,
    osMs: osMain / frames,
    compositorMs: cpu.compositor / frames,
    scriptMs: ((m1.ScriptDuration - m0.ScriptDuration) * 1000) / frames,
    styleLayoutMs: ((m1.RecalcStyleDuration - m0.RecalcStyleDuration + m1.LayoutDuration - m0.LayoutDuration) * 1000) / frames,
    heapMB: m1.JSHeapUsedSize / 2 ** 20,
    solid: await page.evaluate(() => document.documentElement.classList.contains('solid-glass')),
  };
}

const walk = (page, seconds = SECONDS) => walkSquare(page, seconds);

async function shot(page, name) {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, `${name}-${WIDTH}x${HEIGHT}.png`) });
}

// Rewrites the stored run, reloads, continues it, then measures its first
// second, the walk that follows, and as much walking again after more.
async function scene(page, cdp, rows, name, change) {
  await page.keyboard.press('p');
  await press(page, 'saveExit');
  await buttonAt(page, 'continueBtn');
  await editSave(page, change);
  await page.reload();
  await press(page, 'continueBtn');
  rows.push([`${name}, first second`, await measure(page, cdp, () => page.waitForTimeout(1000))]);
  rows.push([`${name}, walking`, await measure(page, cdp, () => walk(page))]);
  await walk(page);
  rows.push(['  the same, after as much more walking', await measure(page, cdp, () => walk(page))]);
  await shot(page, name.replace(/[^a-z]+/g, '-'));
}

// The stored record of a run the automatic player played to an objective,
// as a scene's body: the whole stored state becomes that record.
function playedRecord(seed, objective) {
  let text = null;
  playSeed(seed, { until: objective, onObjective: (e, p) => { if (e.objective === objective) text = p.saveText(); } });
  return `for (const k of Object.keys(G)) delete G[k]; Object.assign(G, ${text});`;
}

if (SHOTS) mkdirSync(SHOTS, { recursive: true });
const server = await startServer();
const browser = await openBrowser({ width: WIDTH, height: HEIGHT });
try {
  const page = await browser.context.newPage();
  await page.addInitScript(watchPage);
  const cdp = await page.context().newCDPSession(page);
  browserCdp = await browser.context.browser().newBrowserCDPSession();
  await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });

  await page.goto(server.url);
  const cold = await unlocked(page);
  const warm = [];
  for (let i = 0; i < RELOADS; i++) {
    await page.reload();
    warm.push(await unlocked(page));
  }
  const rows = [];
  // The title card from its unlock: the first second, then as it stays.
  await page.reload();
  await unlocked(page);
  rows.push(['title card, first second', await measure(page, cdp, () => page.waitForTimeout(1000))]);
  rows.push(['title card, the next seconds', await measure(page, cdp, () => page.waitForTimeout(SECONDS * 1000))]);
  await shot(page, 'title');

  // A new run from its first second, saved, then prepared for each scene.
  await press(page, 'startBtn');
  await press(page, 'prologueSkip');
  rows.push(['new run, first second', await measure(page, cdp, () => page.waitForTimeout(1000))]);
  await scene(page, cdp, rows, 'by day', SCENES.day);
  await scene(page, cdp, rows, 'night, rain, fire and torch', SCENES.night);
  await scene(page, cdp, rows, 'at sea', SCENES.sea);
  await scene(page, cdp, rows, 'in the cave', SCENES.cave);
  await scene(page, cdp, rows, 'late camp, night raid', SCENES.camp);
  const raid = await page.evaluate(() => JSON.parse(localStorage.getItem('conch-cove-v1'))?.raidDay);
  // A late run as the automatic player left it, not edited: seed 1000 played
  // to the repaired beacon.
  await scene(page, cdp, rows, 'played, beacon repaired', playedRecord(1000, 11));
  await checkListeners(cdp);

  console.log(`${WIDTH} × ${HEIGHT}; load average after the scenes: ${loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  console.log(`cold load to unlocked title: ${cold.toFixed(0)} ms`);
  console.log(`warm reload to unlocked title: median ${median(warm).toFixed(0)} ms of ${RELOADS} (${warm.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`late camp: raid of day ${raid} came`);
  console.log('main thread: task (wall) ms a frame, as Chromium counts it; CPU ms a frame of the main thread and the compositors, from a trace;');
  console.log('main thread CPU ms a frame as the system counts it (in 10 ms ticks: a rough figure over a short run)');
  console.log('scene                                      fps   main task  main CPU  main CPU (system)  compositor CPU  (script, style+layout)  JS heap MB  glass');
  for (const [name, r] of rows) {
    console.log(`${name.padEnd(42)} ${r.fps.toFixed(1).padStart(5)} ${r.taskMs.toFixed(2).padStart(10)} ${r.cpuMs.toFixed(2).padStart(9)} ${r.osMs.toFixed(2).padStart(18)} ${r.compositorMs.toFixed(2).padStart(15)}   (${r.scriptMs.toFixed(2)}, ${r.styleLayoutMs.toFixed(2)}) ${r.heapMB.toFixed(1).padStart(12)}  ${r.solid ? 'solid' : 'blurred'}`);
  }
} finally {
  await browser.close();
  await server.stop();
}
