// Things drawn from pictures painted once, in real Chromium with the real
// art: a thing with its shadow baked in, a picture cut out of its atlas, a
// mirrored frame of the hero, the camp fence's sides and rows and the
// fireflies put the same pixels on the scene as the calls they replace.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawingChecks } from './harness.mjs';

const LIMIT = { timeout: 120000 };

const ENTRY = `
import { art } from './shell/art.js';
import { loadArt } from './shell/boot.js';
import { S } from './shell/context.js';
import { sprite, shadow, drawAsset, drawFrame } from './shell/draw.js';
import { drawCampFence, paintFenceSide, fenceRuns, drawFenceRun } from './shell/fence.js';
import { campFenceSegments } from './sim/home.js';
import { drawFireflies } from './shell/effectslayer.js';

const artIn = new Promise((resolve) => {
  loadArt({ base: globalThis.CONCH_ART, extra: globalThis.CONCH_EXTRA_ART, motion: globalThis.CONCH_MOTION }, resolve);
});

// A scene of many colours, so that whatever is translucent shows.
const W = 160;
const H = 120;
function scene(w = W, h = H) {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const g = c.getContext('2d', { alpha: false });
  g.imageSmoothingEnabled = false;
  const img = g.createImageData(w, h);
  for (let i = 0; i < w * h; i++) {
    img.data.set([(i * 37) % 256, (i * 11 + (i >> 5)) % 256, (i * 73) % 256, 255], 4 * i);
  }
  g.putImageData(img, 0, 0);
  return g;
}

const pixels = (g) => g.getImageData(0, 0, g.canvas.width, g.canvas.height).data;

// The largest difference of two scenes, and how many bytes the first
// changed on the blank scene (a check that something was drawn at all).
function compare(a, b) {
  const blank = pixels(scene(a.canvas.width, a.canvas.height));
  const pa = pixels(a);
  const pb = pixels(b);
  let most = 0;
  let drawn = 0;
  for (let i = 0; i < pa.length; i++) {
    most = Math.max(most, Math.abs(pa[i] - pb[i]));
    if (pa[i] !== blank[i]) drawn++;
  }
  return { most, drawn };
}

window.bakedAgainstTwo = async (c) => {
  await artIn;
  // Animals stand still in their first frame while the game is paused.
  S.paused = true;
  S.started = !!c.hero;
  S.G = c.hero ? { area: 'home', p: c.hero } : null;
  const before = scene();
  const after = scene();
  before.globalAlpha = after.globalAlpha = c.alpha;
  shadow(before, c.type, c.x, c.y);
  before.globalAlpha = c.alpha * c.fade;
  drawAsset(before, c.key, c.x, c.y + c.stand, !!c.flip, c.scale);
  sprite(after, c.type, c.x, c.y, c.o);
  return compare(before, after);
};

// A hero's frame as it was drawn: moved to its anchor, mirrored about it.
window.frameAgainstTransform = async ({ key, x, y, flip }) => {
  await artIn;
  const f = art.MOTION[key];
  const before = scene();
  const after = scene();
  before.save();
  before.translate(Math.round(x), Math.round(y));
  if (flip) before.scale(-1, 1);
  before.drawImage(art.motionAtlas, f.x, f.y, f.w, f.h, -f.ax, -f.ay, f.w, f.h);
  before.restore();
  drawFrame(after, f, x, y, flip);
  return compare(before, after);
};

// A picture as it was drawn from its atlas: a part of the atlas laid at
// (left, top) from (x, y), mirrored about x by a transform.
function fromAtlas(ctx, e, x, y, flip, left, top, w, h) {
  ctx.save();
  ctx.translate(x, y);
  if (flip) ctx.scale(-1, 1);
  ctx.drawImage(e.extra ? art.extraAtlas : art.atlas, e.x, e.y, e.w, e.h, left, top, w, h);
  ctx.restore();
}

window.cutAgainstAtlas = async ({ key, x, y, flip, scale, alpha }) => {
  await artIn;
  const e = art.ART[key];
  const before = scene();
  const after = scene();
  before.globalAlpha = after.globalAlpha = alpha;
  const [left, top, w, h] = [-e.w / 2, -e.h, e.w, e.h].map((v) => Math.round(v * scale));
  fromAtlas(before, e, Math.round(x), Math.round(y), flip, left, top, w, h);
  drawAsset(after, key, x, y, flip, scale);
  return compare(before, after);
};

// A row of the fence: the fence picture stretched between the ends.
window.fenceRowAgainstAtlas = async (s) => {
  await artIn;
  const before = scene();
  const after = scene();
  fromAtlas(before, art.ART['landmark-fence'], 0, 0, false, Math.round(s.x1 - 3), Math.round(s.y1 - 21), Math.round(s.x2 - s.x1 + 6), 21);
  drawCampFence(after, s);
  return compare(before, after);
};

window.fenceAgainstRects = async (s) => {
  await artIn;
  const before = scene();
  const after = scene();
  paintFenceSide(before, Math.round(s.x1), Math.round(Math.min(s.y1, s.y2)), Math.round(Math.max(s.y1, s.y2)));
  drawCampFence(after, s);
  return compare(before, after);
};

// The camp's whole fence, from (ox, oy): run by run, against segment by segment.
window.fenceRunsAgainstSegments = async ({ ox, oy, w, h }) => {
  await artIn;
  const before = scene(w, h);
  const after = scene(w, h);
  before.translate(-ox, -oy);
  after.translate(-ox, -oy);
  // In the order of the draw list: by the y of the second end point.
  for (const s of [...campFenceSegments()].sort((a, b) => a.y2 - b.y2)) drawCampFence(before, s);
  const runs = fenceRuns(campFenceSegments());
  for (const r of [...runs].sort((a, b) => a.y - b.y)) drawFenceRun(after, r);
  return { ...compare(before, after), runs: runs.length, joined: runs.filter((r) => r.segments.length > 1).length };
};

window.firefliesAgainstFills = async ({ t, ox, oy, w, h }) => {
  await artIn;
  const before = scene(w, h);
  const after = scene(w, h);
  before.translate(-ox, -oy);
  after.translate(-ox, -oy);
  // Fourteen points about the camp, each a pixel filled at its opacity.
  before.fillStyle = '#e1eab0';
  for (let i = 0; i < 14; i++) {
    before.globalAlpha = (Math.sin(2 * t + i) + 1) * 0.25;
    before.fillRect(Math.round(1008 + 270 * Math.sin(0.13 * t + 8 * i)), Math.round(954 + 180 * Math.cos(0.19 * t + 5 * i)), 1, 1);
  }
  drawFireflies({ ctx: after, t, ox, oy, view: { w, h } });
  return compare(before, after);
};
`;

const checks = drawingChecks(ENTRY, LIMIT);

// Each thing as sprite draws it, and what that was before: its shadow, then
// its picture (standing `stand` below the point, mirrored, scaled, faded).
const still = (type, key, o = {}) => ({ type, key, o, stand: 3, fade: 1, alpha: 1, scale: 1 });
const CASES = [
  still('tree', 'world-tree', { variant: 1 }),
  still('tree', 'world-pine', { variant: 3 }),
  still('rock', 'world-rock'),
  still('bush', 'world-bush'),
  still('chest', 'world-chest-open', { empty: true }),
  still('loot', 'world-box'),
  still('beacon', 'world-beacon-lit', { lit: true }),
  still('bed', 'actor-bed'),
  still('port', 'world-dock'),
  still('trap', 'world-trap'),
  still('kiln', 'world-kiln'),
  // A tree hiding the hero fades; its shadow does not.
  { ...still('tree', 'world-tree', { variant: 1 }), fade: 0.5, hero: { x: 81, y: 70 } },
  // A struck beast, drawn translucent, shows its own shadow through it.
  { ...still('rock', 'world-rock'), alpha: 0.55 },
  { type: 'wolf', key: 'actor-wolf', o: { facing: 1 }, stand: 2, fade: 1, alpha: 1, scale: 1 },
  { type: 'wolf', key: 'actor-wolf', o: { facing: -1 }, stand: 2, fade: 1, alpha: 1, scale: 1, flip: true },
  { type: 'guardian', key: 'actor-boar', o: { facing: -1 }, stand: 3, fade: 1, alpha: 1, scale: 1.7, flip: true },
];
// Points on whole pixels and between them.
const POINTS = [{ x: 80, y: 100 }, { x: 80.5, y: 99.5 }, { x: 79.4, y: 100.6 }];

test('a thing with its shadow baked in paints what its shadow and then its picture painted', LIMIT, async () => {
  const { page, errors } = await checks.open();
  for (const c of CASES) {
    for (const p of POINTS) {
      const r = await page.evaluate((k) => window.bakedAgainstTwo(k), { ...c, ...p });
      const name = `${c.type} ${c.key}${c.flip ? ' mirrored' : ''} at ${p.x}, ${p.y} (opacity ${c.alpha}, fade ${c.fade})`;
      assert.ok(r.drawn > 200, `${name}: nothing drawn`);
      assert.ok(r.most <= 1, `${name}: differs by ${r.most} levels`);
    }
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('a picture cut out of its atlas, mirrored, scaled or faded, paints what the part of the atlas painted', LIMIT, async () => {
  const { page, errors } = await checks.open();
  const PICTURES = [
    { key: 'shelter-tent', scale: 1 },
    { key: 'world-kiln', scale: 1 },
    { key: 'icon-bow', scale: 0.65 },
    { key: 'actor-boar', scale: 1.7 },
    { key: 'actor-boar', scale: 1 },
  ];
  for (const c of PICTURES.flatMap((p) => [{ ...p, flip: false }, { ...p, flip: true }])) {
    for (const alpha of [1, 0.55]) {
      for (const p of POINTS) {
        const r = await page.evaluate((k) => window.cutAgainstAtlas(k), { ...c, ...p, alpha });
        const name = `${c.key}${c.flip ? ' mirrored' : ''} × ${c.scale} at ${p.x}, ${p.y}, opacity ${alpha}`;
        assert.ok(r.drawn > 200, `${name}: nothing drawn`);
        // A canvas keeps its pixels premultiplied: a translucent edge laid
        // from it may round a level away from the atlas's own.
        assert.ok(r.most <= 1, `${name}: differs by ${r.most} levels`);
      }
    }
  }
  for (const s of [{ x1: 20, y1: 60, x2: 130, y2: 60 }, { x1: 10.6, y1: 40.4, x2: 77.3, y2: 40.4 }]) {
    const r = await page.evaluate((k) => window.fenceRowAgainstAtlas(k), s);
    assert.ok(r.drawn > 200, `row ${JSON.stringify(s)}: nothing drawn`);
    assert.ok(r.most <= 1, `row ${JSON.stringify(s)}: differs by ${r.most} levels`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('a frame of the hero drawn as one copy, mirrored or not, paints what the moved and mirrored frame painted', LIMIT, async () => {
  const { page, errors } = await checks.open();
  for (const key of ['side-walk-2', 'front-idle-0', 'back-run-1']) {
    for (const flip of [false, true]) {
      for (const p of POINTS) {
        const r = await page.evaluate((k) => window.frameAgainstTransform(k), { key, flip, ...p });
        assert.ok(r.drawn > 200, `${key}${flip ? ' mirrored' : ''}: nothing drawn`);
        assert.ok(r.most === 0, `${key}${flip ? ' mirrored' : ''} at ${p.x}, ${p.y}: differs by ${r.most} levels`);
      }
    }
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('a side of the camp fence, and a row of segments, drawn as one picture paint what rails, posts and segments painted', LIMIT, async () => {
  const { page, errors } = await checks.open();
  for (const s of [{ x1: 40, y1: 30, x2: 40, y2: 55 }, { x1: 90.4, y1: 20.6, x2: 90.4, y2: 80.5 }, { x1: 120, y1: 90, x2: 120, y2: 40 }]) {
    const r = await page.evaluate((k) => window.fenceAgainstRects(k), s);
    assert.ok(r.drawn > 200, `${JSON.stringify(s)}: nothing drawn`);
    assert.ok(r.most <= 1, `${JSON.stringify(s)}: differs by ${r.most} levels`);
  }
  // Segments ending at one y that touch are one picture: each half of the
  // top row, each half of the bottom row with its side's last segment.
  const r = await page.evaluate(() => window.fenceRunsAgainstSegments({ ox: 800, oy: 770, w: 420, h: 350 }));
  assert.ok(r.drawn > 5000, 'the fence is drawn');
  assert.ok(r.most <= 1, `the fence run by run differs by ${r.most} levels`);
  assert.equal(r.joined, 4);
  assert.deepEqual(errors, []);
  await page.close();
});

test('fireflies copied as dots paint what pixels filled at their opacity painted', LIMIT, async () => {
  const { page, errors } = await checks.open();
  // The whole swarm in view, and a view that cuts it.
  for (const view of [{ ox: 700, oy: 740, w: 620, h: 430 }, { ox: 1000, oy: 900, w: 200, h: 150 }]) {
    let drawn = 0;
    for (const t of [0.3, 7.9, 41.25, 1234.5]) {
      const r = await page.evaluate((k) => window.firefliesAgainstFills(k), { t, ...view });
      assert.ok(r.most <= 1, `at ${t} s in ${JSON.stringify(view)}: differs by ${r.most} levels`);
      drawn += r.drawn;
    }
    assert.ok(drawn > 8, `fireflies drawn in ${JSON.stringify(view)}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
