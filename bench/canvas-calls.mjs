// Canvas calls a frame on the scene, scene by scene, while the hero walks:
// every method of the 2D context and the state setters that cross into the
// browser, counted on the real page (launcher, headless Chromium). Each
// call has a fixed cost whatever it draws, so the count is a noise-free
// complement of the times bench/page.mjs measures.
// With --time it counts nothing and times instead the page's frame callbacks
// (the game's step and its drawing; the rasterising comes after them):
// median and 90th percentile, which a busy machine skews less than a mean.
// usage: node bench/canvas-calls.mjs [--size 1920x1080] [--scenes day,night,sea,cave,camp] [--seconds N] [--callers | --time]
//   (CONCH_LAUNCHER picks another build; --callers counts by calling function
//   too, readable with a build made with CONCH_PLAIN=1)
import { startServer, openBrowser, newSavedRun, editSave, reloadAndContinue, walkSquare } from '../client/e2e/harness.mjs';
import { SCENES } from './scenes.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const [WIDTH, HEIGHT] = arg('size', '1920x1080').split('x').map(Number);
const NAMES = arg('scenes', Object.keys(SCENES).join(',')).split(',');
const SECONDS = Number(arg('seconds', 4));
const CALLERS = process.argv.includes('--callers');
const TIME = process.argv.includes('--time');

// Counts calls on the scene canvas (#game) only, by name; frames by the
// page's own animation frames.
const countCalls = ({ callers, time }) => {
  const P = CanvasRenderingContext2D.prototype;
  const tally = (window.__calls = {});
  window.__times = [];
  window.__counting = false;
  if (time) {
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (fn) => raf((t) => {
      const t0 = performance.now();
      fn(t);
      if (window.__counting) window.__times.push(performance.now() - t0);
    });
  }
  // The first frame of the stack outside this wrapper: its function's name.
  const caller = () => (callers ? ' ← ' + (new Error().stack.split('\n')[4] || '').trim().split(' ')[1] : '');
  const note = (name) => {
    const k = name + caller();
    tally[k] = (tally[k] || 0) + 1;
  };
  const onScene = (ctx) => window.__counting && ctx.canvas.id === 'game';
  for (const name of time ? [] : Object.getOwnPropertyNames(P)) {
    const d = Object.getOwnPropertyDescriptor(P, name);
    if (typeof d.value === 'function' && name !== 'constructor') {
      const real = d.value;
      P[name] = function (...args) {
        if (onScene(this)) note(name);
        return real.apply(this, args);
      };
    } else if (d.set) {
      const real = d.set;
      Object.defineProperty(P, name, {
        ...d,
        set(v) {
          if (onScene(this)) note(name + '=');
          real.call(this, v);
        },
      });
    }
  }
  window.__frames = 0;
  const frame = () => {
    if (window.__counting) window.__frames++;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
};

const server = await startServer();
const browser = await openBrowser({ width: WIDTH, height: HEIGHT });
try {
  const { page } = await newSavedRun(browser, server.url);
  await page.addInitScript(countCalls, { callers: CALLERS, time: TIME });
  console.log(`${WIDTH} × ${HEIGHT}: ${TIME ? 'ms in the frame callbacks' : 'scene canvas calls'} a frame while walking`);
  for (const name of NAMES) {
    await editSave(page, SCENES[name]);
    await reloadAndContinue(page);
    await walkSquare(page, 1);
    await page.evaluate(() => {
      for (const k in window.__calls) delete window.__calls[k];
      window.__times.length = 0;
      window.__frames = 0;
      window.__counting = true;
    });
    await walkSquare(page, SECONDS);
    const { calls, frames, times } = await page.evaluate(() => {
      window.__counting = false;
      return { calls: window.__calls, frames: window.__frames, times: window.__times };
    });
    if (TIME) {
      const sorted = times.sort((a, b) => a - b);
      const at = (q) => sorted[Math.floor(q * (sorted.length - 1))];
      console.log(`${name.padEnd(6)} median ${at(0.5).toFixed(2)} ms, 90th percentile ${at(0.9).toFixed(2)} ms over ${sorted.length} frames`);
      await page.keyboard.press('p');
      await page.click('#saveExit');
      continue;
    }
    const rows = Object.entries(calls).map(([k, v]) => [k, v / frames]).sort((a, b) => b[1] - a[1]);
    const total = rows.reduce((s, [, v]) => s + v, 0);
    console.log(`\n${name}: ${total.toFixed(0)} calls a frame over ${frames} frames`);
    for (const [k, v] of rows) if (v >= 0.5) console.log(`  ${k.padEnd(CALLERS ? 48 : 24)} ${v.toFixed(1).padStart(7)}`);
    await page.keyboard.press('p');
    await page.click('#saveExit');
  }
} finally {
  await browser.close();
  await server.stop();
}
