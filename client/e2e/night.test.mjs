// The night's shade in real Chromium: laid over the scene in pieces (plain
// shade, pictures of the shade around the still lights, the hero's square),
// it is the shade of the whole view with every pool cut out, laid at once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawingChecks } from './harness.mjs';

const LIMIT = { timeout: 120000 };

// Cutting the pools in another order rounds the 8-bit alpha differently by
// a level or two; a piece laid twice or left out differs by far more.
const CLOSE = 3;

const ENTRY = `
import { draw, lightsOf, shadeColor, RAIN_WASH } from './shell/nightlayer.js';
import { cutPool } from './shell/light.js';
import { makeCanvas } from './shell/pictures.js';
import { phase, rain, darkness } from './sim/time.js';

const VIEW = { w: 731, h: 411 };
function scene() {
  const c = makeCanvas(VIEW.w, VIEW.h);
  const ctx = c.getContext('2d', { alpha: false });
  // A scene of stripes, so a shade laid twice or missed shows on any colour.
  for (let x = 0; x < VIEW.w; x += 16) {
    ctx.fillStyle = ['#d9c38a', '#3f7a52', '#9fd2d6', '#ffffff'][(x / 16) % 4];
    ctx.fillRect(x, 0, 16, VIEW.h);
  }
  return c;
}

function frameOf(ctx, G, ox, oy) {
  const cave = G.area === 'cave';
  return { ctx, G, t: 0, ox, oy, view: VIEW, area: { kind: cave ? 'cave' : 'island' }, home: G.area === 'home', cave };
}

// The shade of the view at once: one overlay, every pool cut out of it, the
// wash over it, laid over the scene.
function atOnce(G, ox, oy) {
  const c = scene();
  const f = frameOf(c.getContext('2d'), G, ox, oy);
  const d = Math.round(darkness(phase(G), f.cave) * 255) / 255;
  const o = makeCanvas(VIEW.w, VIEW.h);
  const g = o.getContext('2d');
  g.fillStyle = shadeColor(d);
  g.fillRect(0, 0, VIEW.w, VIEW.h);
  g.globalCompositeOperation = 'destination-out';
  for (const p of lightsOf(f)) cutPool(g, p.x - ox, p.y - oy, p.r, p.s);
  g.globalCompositeOperation = 'source-over';
  if (rain(G) && !f.cave) {
    g.fillStyle = RAIN_WASH;
    g.fillRect(0, 0, VIEW.w, VIEW.h);
  }
  f.ctx.drawImage(o, 0, 0);
  return c;
}

function inPieces(G, ox, oy) {
  const c = scene();
  draw(frameOf(c.getContext('2d'), G, ox, oy));
  return c;
}

window.piecesAgainstOnce = (G, ox, oy) => {
  const a = atOnce(G, ox, oy).getContext('2d').getImageData(0, 0, VIEW.w, VIEW.h).data;
  // Twice: the second frame lays the pictures the first one painted.
  inPieces(G, ox, oy);
  const b = inPieces(G, ox, oy).getContext('2d').getImageData(0, 0, VIEW.w, VIEW.h).data;
  let most = 0;
  let shaded = 0;
  for (let i = 0; i < a.length; i++) most = Math.max(most, Math.abs(a[i] - b[i]));
  // How much of the view the shade darkened at all, so a check of a view
  // with no shade in it cannot pass for one.
  const plain = scene().getContext('2d').getImageData(0, 0, VIEW.w, VIEW.h).data;
  for (let i = 0; i < a.length; i += 4) if (a[i] !== plain[i] || a[i + 1] !== plain[i + 1]) shaded++;
  return { most, shaded: shaded / (a.length / 4) };
};
`;

const DAY = 240;
const night = (day) => (day - 1) * DAY + 0.8 * DAY;
const shelter = (type, x, y, extra = {}) => ({ id: type + x, type, area: 'home', x, y, hp: 100, fuel: 200, ...extra });

// Frames: the state's lights and the view's top-left world point.
const CASES = [
  ['by the camp fire, two shelters that share a picture, the beacon lit',
    { area: 'home', time: night(2), p: { x: 1010, y: 1000 }, torch: 50, fuel: 100, repaired: true,
      shelters: [shelter('tent', 880, 900), shelter('hut', 1005, 900), shelter('lodge', 1500, 1200)] }, 660, 800],
  ['the hero at the edge of a picture, half of it out of the view',
    { area: 'home', time: night(2), p: { x: 1250, y: 1180 }, torch: 0, fuel: 100, repaired: false,
      shelters: [shelter('hut', 1500, 1200), shelter('tent', 1560, 1330, { fuel: 0 })] }, 1000, 1000],
  ['a rainy night: the wash over shade and pools alike',
    { area: 'home', time: night(3), p: { x: 1038, y: 1020 }, torch: 30, fuel: 100, repaired: false, shelters: [] }, 672, 830],
  // The hero stands still by two shelters while one of them goes out.
  ['by two lit shelters',
    { area: 'home', time: night(2), p: { x: 1010, y: 1000 }, torch: 50, fuel: 0, repaired: false,
      shelters: [shelter('tent', 880, 900), shelter('hut', 1005, 900)] }, 660, 800],
  ['one of them out, the hero where he stood',
    { area: 'home', time: night(2), p: { x: 1010, y: 1000 }, torch: 50, fuel: 0, repaired: false,
      shelters: [shelter('tent', 880, 900, { fuel: 0 }), shelter('hut', 1005, 900)] }, 660, 800],
  // The same lights at dusk: the pictures painted in the night are laid at
  // the darkness of the moment.
  ['the same at dusk, the hero a step on',
    { area: 'home', time: DAY + 0.64 * DAY, p: { x: 1013, y: 1001 }, torch: 50, fuel: 0, repaired: false,
      shelters: [shelter('tent', 880, 900, { fuel: 0 }), shelter('hut', 1005, 900)] }, 660, 800],
  // Far from the camp, where the hero's square is painted once and then
  // only copied, wherever the hero walks.
  ['alone in the dark with a torch',
    { area: 'home', time: night(2), p: { x: 400, y: 500 }, torch: 50, fuel: 0, repaired: false, shelters: [] }, 100, 300],
  ['alone in the dark, a few steps on',
    { area: 'home', time: night(2), p: { x: 407.4, y: 503.6 }, torch: 50, fuel: 0, repaired: false, shelters: [] }, 104, 301],
  ['in the cave, the hero by the corner of the world',
    { area: 'cave', time: 100, p: { x: 30, y: 20 }, torch: 0, fuel: 0, repaired: false, shelters: [] }, 0, 0],
];

const checks = drawingChecks(ENTRY, LIMIT);

test('the night laid in pieces is the night laid at once', LIMIT, async () => {
  const { page, errors } = await checks.open();
  for (const [name, G, ox, oy] of CASES) {
    const r = await page.evaluate(([g, x, y]) => window.piecesAgainstOnce(g, x, y), [G, ox, oy]);
    assert.ok(r.shaded > 0.5, `${name}: the shade covers ${(r.shaded * 100).toFixed(0)}% of the view`);
    assert.ok(r.most <= CLOSE, `${name}: pixels differ by up to ${r.most} levels`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
