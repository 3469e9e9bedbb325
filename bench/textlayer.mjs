// How often the world's words are drawn while the hero walks, on the real
// page served by the launcher: a count, so it holds on a busy machine where
// frame times do not. Each word is drawn once into a canvas of its own and
// then only moved; walks the scenes of bench/page.mjs and prints per scene
// the frames, the frames that drew a word, the words drawn per frame, and
// the milliseconds a frame spent in drawing them.
// usage: node bench/textlayer.mjs [seconds per scene]   (build the launcher first)
// CONCH_VIEWPORT=1920x1080 measures another window size; CONCH_LAUNCHER
// another build.
import { startServer, openBrowser, editSave, reloadAndContinue, buttonReady, pauseToTitle, walkSquare } from '../client/e2e/harness.mjs';
import { SCENES } from './scenes.mjs';

const SECONDS = Number(process.argv[2]) || 6;
const [WIDTH, HEIGHT] = (process.env.CONCH_VIEWPORT || '1280x720').split('x').map(Number);

// Counts the words' drawing calls and the time spent in them, frame by
// frame (installed before the page's own script runs).
const countLayerCalls = () => {
  const tally = { frames: 0, redrawn: 0, words: 0, ms: 0, busy: false };
  window.__layer = tally;
  const proto = CanvasRenderingContext2D.prototype;
  for (const name of ['fillText']) {
    const real = proto[name];
    proto[name] = function counted(...args) {
      if (!this.canvas.classList?.contains('word')) return real.apply(this, args);
      const t = performance.now();
      const out = real.apply(this, args);
      tally.ms += performance.now() - t;
      if (name === 'fillText') tally.words++;
      tally.busy = true;
      return out;
    };
  }
  const frame = () => {
    if (window.__counting) {
      tally.frames++;
      if (tally.busy) tally.redrawn++;
    }
    tally.busy = false;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
};

const walk = (page) => walkSquare(page, SECONDS);

async function measure(page) {
  await page.evaluate(() => {
    Object.assign(window.__layer, { frames: 0, redrawn: 0, words: 0, ms: 0, busy: false });
    window.__counting = true;
  });
  await walk(page);
  return page.evaluate(() => {
    window.__counting = false;
    return { ...window.__layer };
  });
}

async function continueWith(page, change) {
  await pauseToTitle(page);
  await editSave(page, change);
  await reloadAndContinue(page);
  await page.waitForTimeout(1500);
}

const server = await startServer();
const browser = await openBrowser({ width: WIDTH, height: HEIGHT });
try {
  const page = await browser.context.newPage();
  await page.addInitScript(countLayerCalls);
  await page.goto(server.url);
  await buttonReady(page, 'startBtn');
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.waitForTimeout(500);
  const rows = [];
  for (const [name, change] of [['walking by day', SCENES.day], ['walking at night in rain, fire and torch', SCENES.night],
    ['at sea', SCENES.sea], ['in the cave', SCENES.cave], ['late camp, night raid', SCENES.camp]]) {
    await continueWith(page, change);
    rows.push([name, await measure(page)]);
  }
  console.log(`world words while walking at ${WIDTH} × ${HEIGHT}`);
  console.log('scene                                      frames   drew words   fillText/frame   ms/frame');
  for (const [name, r] of rows) {
    const share = `${r.redrawn} (${Math.round((100 * r.redrawn) / Math.max(1, r.frames))}%)`;
    console.log(`${name.padEnd(42)} ${String(r.frames).padStart(6)}   ${share.padStart(9)}   ${(r.words / Math.max(1, r.frames)).toFixed(1).padStart(11)}   ${(r.ms / Math.max(1, r.frames)).toFixed(3).padStart(8)}`);
  }
} finally {
  await browser.close();
  await server.stop();
}
