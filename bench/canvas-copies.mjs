// What copying pictures onto a scene costs the main thread, on a page of its
// own in headless Chromium without a GPU: a scene canvas the size of the
// game's at 1920 × 1080 (world pixels, scaled up by CSS, smoothing off)
// gets a ground copied over it each frame, then a number of small
// translucent pictures. Each case names how the copies are made:
//   ground whole: the whole world-sized ground laid at an offset (what the
//     view does not show falls outside the scene)
//   ground part: the view's part of the ground, as a source rectangle
//   pictures whole: 120 small canvases, each laid whole
//   pictures part: 120 parts of one canvas holding them all
//   pictures part of an image: 120 parts of one decoded image
//   pictures whole, cut by a clip: 120 whole canvases, each under a clip
// Chromium copies a whole canvas at a whole-pixel offset by a fast path and
// a part of one pixel by pixel through a slower one: the game's drawing
// relies on the difference, and this shows whether a browser still has it.
// usage: node bench/canvas-copies.mjs [--seconds N] [--rounds N]
import { openBrowser } from '../client/e2e/harness.mjs';
import { traced } from './trace.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const SECONDS = Number(arg('seconds', 1.5));
const ROUNDS = Number(arg('rounds', 3));

const VIEW = { w: 1097, h: 617 };
const WORLD = 2400;
const PICTURE = { w: 48, h: 80, count: 120 };

const CASES = [
  ['ground whole, no pictures', { ground: 'whole', pictures: 'none' }],
  ['ground part, no pictures', { ground: 'part', pictures: 'none' }],
  ['ground whole, pictures whole', { ground: 'whole', pictures: 'whole' }],
  ['ground whole, pictures part', { ground: 'whole', pictures: 'part' }],
  ['ground whole, pictures part of an image', { ground: 'whole', pictures: 'image' }],
  ['ground whole, pictures whole, cut by a clip', { ground: 'whole', pictures: 'clip' }],
];

// The page's frame loop: the case in window.__case, frames in window.__frames.
const setUp = ({ view, world, picture }) => {
  const scene = document.getElementById('scene');
  scene.width = view.w;
  scene.height = view.h;
  const ctx = scene.getContext('2d', { alpha: false });
  const canvas = (w, h, paint) => {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    paint(c.getContext('2d'));
    return c;
  };
  const ground = canvas(world, world, (g) => {
    for (let y = 0; y < world; y += 40) {
      g.fillStyle = `hsl(${(y * 7) % 360} 30% 40%)`;
      g.fillRect(0, y, world, 40);
    }
  });
  const blob = (g, x, y) => {
    g.fillStyle = '#3a6a4c';
    g.beginPath();
    g.ellipse(x + picture.w / 2, y + picture.h / 2, picture.w / 2, picture.h / 2, 0, 0, 7);
    g.fill();
  };
  const pictures = Array.from({ length: picture.count }, () => canvas(picture.w, picture.h, (g) => blob(g, 0, 0)));
  const columns = 12;
  const sheet = canvas(columns * picture.w, Math.ceil(picture.count / columns) * picture.h, (g) => {
    for (let i = 0; i < picture.count; i++) blob(g, (i % columns) * picture.w, Math.floor(i / columns) * picture.h);
  });
  const image = new Image();
  sheet.toBlob((b) => { image.src = URL.createObjectURL(b); });
  window.__case = { ground: 'whole', pictures: 'none' };
  window.__frames = 0;
  const frame = (t) => {
    window.__frames++;
    const c = window.__case;
    const o = Math.floor(t / 16) % 300;
    ctx.imageSmoothingEnabled = false;
    if (c.ground === 'whole') ctx.drawImage(ground, -o, -o);
    else ctx.drawImage(ground, o, o, view.w, view.h, 0, 0, view.w, view.h);
    for (let i = 0; i < picture.count && c.pictures !== 'none'; i++) {
      const x = (i * 97 + o) % (view.w - picture.w);
      const y = (i * 53) % (view.h - picture.h);
      const sx = (i % columns) * picture.w;
      const sy = Math.floor(i / columns) * picture.h;
      if (c.pictures === 'whole') ctx.drawImage(pictures[i], x, y);
      else if (c.pictures === 'part') ctx.drawImage(sheet, sx, sy, picture.w, picture.h, x, y, picture.w, picture.h);
      else if (c.pictures === 'image' && image.complete && image.naturalWidth) {
        ctx.drawImage(image, sx, sy, picture.w, picture.h, x, y, picture.w, picture.h);
      } else if (c.pictures === 'clip') {
        ctx.save();
        ctx.beginPath();
        ctx.rect(x, y, picture.w, picture.h / 2);
        ctx.clip();
        ctx.drawImage(pictures[i], x, y);
        ctx.restore();
      }
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
};

const browser = await openBrowser({ width: 1920, height: 1080 });
try {
  const page = await browser.context.newPage();
  await page.setContent('<style>body{margin:0}canvas{display:block;width:100vw;height:100vh;image-rendering:pixelated}</style><canvas id="scene"></canvas>');
  await page.evaluate(setUp, { view: VIEW, world: WORLD, picture: PICTURE });
  const cdp = await page.context().newCDPSession(page);
  const results = new Map(CASES.map(([name]) => [name, []]));
  // Cases take turns, round after round, so that a busy moment of the
  // machine falls on all of them alike.
  for (let round = 0; round < ROUNDS; round++) {
    for (const [name, c] of CASES) {
      await page.evaluate((k) => { window.__case = k; }, c);
      await page.waitForTimeout(300);
      const f0 = await page.evaluate(() => window.__frames);
      const { main: ms } = await traced(cdp, () => page.waitForTimeout(SECONDS * 1000));
      const f1 = await page.evaluate(() => window.__frames);
      results.get(name).push(ms / Math.max(1, f1 - f0));
    }
  }
  console.log(`main-thread CPU ms a frame, scene ${VIEW.w} × ${VIEW.h} shown at 1920 × 1080, ${PICTURE.count} pictures of ${PICTURE.w} × ${PICTURE.h}; ${ROUNDS} rounds`);
  for (const [name, list] of results) {
    const sorted = [...list].sort((a, b) => a - b);
    console.log(`${name.padEnd(46)} median ${sorted[sorted.length >> 1].toFixed(2)}   (${list.map((v) => v.toFixed(2)).join(', ')})`);
  }
} finally {
  await browser.close();
}
