// Where a frame's main-thread time goes, scene by scene: a detailed trace of
// the real page (launcher, headless Chromium without a GPU) while the hero
// walks, and the main thread's self time summed by trace event, the largest
// first. The complement of bench/page.mjs: that one says how much, this one
// says what.
// usage: node bench/frame-parts.mjs [--size 1920x1080] [--scene day|night|sea|cave|camp] [--seconds N] [--top N]
import { startServer, openBrowser, newSavedRun, editSave, reloadAndContinue, walkSquare } from '../client/e2e/harness.mjs';
import { SCENES } from './scenes.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const [WIDTH, HEIGHT] = arg('size', '1280x720').split('x').map(Number);
const SCENE = arg('scene', 'day');
const SECONDS = Number(arg('seconds', 4));
const TOP = Number(arg('top', 25));
const CATEGORIES = [
  'toplevel', '__metadata', 'blink', 'cc', 'v8', 'devtools.timeline',
  'disabled-by-default-devtools.timeline', 'blink.console',
].join(',');

// Self time of each complete event on one thread: its duration less that of
// the events nested in it.
function selfTimes(events, thread) {
  const list = events.filter((e) => `${e.pid}/${e.tid}` === thread && e.ph === 'X' && e.dur >= 0)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const totals = new Map();
  const stack = [];
  const add = (name, us) => totals.set(name, (totals.get(name) || 0) + us);
  for (const e of list) {
    while (stack.length && stack.at(-1).end <= e.ts) stack.pop();
    const parent = stack.at(-1);
    if (parent) parent.child += e.dur;
    const entry = { e, end: e.ts + e.dur, child: 0 };
    stack.push(entry);
    e.__entry = entry;
  }
  for (const e of list) add(e.name, e.dur - e.__entry.child);
  return totals;
}

const server = await startServer();
const browser = await openBrowser({ width: WIDTH, height: HEIGHT });
try {
  const { page } = await newSavedRun(browser, server.url);
  await editSave(page, SCENES[SCENE]);
  await reloadAndContinue(page);
  await walkSquare(page, 2);
  const cdp = await page.context().newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  await cdp.send('Tracing.start', { categories: CATEGORIES, transferMode: 'ReportEvents' });
  const t0 = await page.evaluate(() => performance.now());
  const frames = await page.evaluate(() => {
    window.__frames = 0;
    const count = () => { window.__frames++; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  void frames;
  await walkSquare(page, SECONDS);
  const n = await page.evaluate(() => window.__frames);
  const t1 = await page.evaluate(() => performance.now());
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  await done;
  const names = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}/${e.tid}`, e.args.name);
  const busy = new Map();
  for (const e of events) {
    if (e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask') {
      const k = `${e.pid}/${e.tid}`;
      busy.set(k, (busy.get(k) || 0) + (e.dur || 0));
    }
  }
  const mainThread = [...busy].filter(([k]) => names.get(k) === 'CrRendererMain').sort((a, b) => b[1] - a[1])[0][0];
  const totals = selfTimes(events, mainThread);
  console.log(`${WIDTH} × ${HEIGHT}, ${SCENE}: ${n} frames in ${((t1 - t0) / 1000).toFixed(1)} s; main thread self time, ms a frame (wall)`);
  const rows = [...totals].sort((a, b) => b[1] - a[1]).slice(0, TOP);
  for (const [name, us] of rows) console.log(`${(us / 1000 / n).toFixed(3).padStart(8)}  ${name}`);
  const all = [...totals.values()].reduce((a, b) => a + b, 0);
  console.log(`${(all / 1000 / n).toFixed(3).padStart(8)}  (all)`);
} finally {
  await browser.close();
  await server.stop();
}
