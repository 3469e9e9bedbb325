// The world drawn from its still picture in real Chromium with the real art:
// frame after frame, as things move, change, go, come and the view moves,
// the scene is what drawing every thing over the ground shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawingChecks } from './harness.mjs';

const LIMIT = { timeout: 180000 };


const ENTRY = `
import { loadArt } from './shell/boot.js';
import { compare } from '../e2e/pixels.mjs';
import { S } from './shell/context.js';
import { renderHooks } from './shell/scene.js';
import { makeCanvas } from './shell/pictures.js';
import { fresh } from './sim/state.js';
import { shelterTypes, shelterHeight } from './data/shelters.js';
import { generateTerrain, needGround, layBackdrop, layGround, drawAreaGlints, drawCampPatch, nameIslands, sceneTerrain } from './shell/groundlayer.js';
import { glintMask } from './shell/ground.js';
import { TILE, COLS } from './data/world.js';
import { draw, stillPaints } from './shell/stilllayer.js';
import { thingList, collectThings, drawArrows, drawRings } from './shell/thingslayer.js';

// The page's clock is the test's: the drawing and its check see one time.
let now = 1000;
performance.now = () => now;

const artIn = new Promise((resolve) => {
  loadArt({ base: globalThis.CONCH_ART, extra: globalThis.CONCH_EXTRA_ART, motion: globalThis.CONCH_MOTION }, resolve);
});

const VIEW = { w: 731, h: 411 };
const view = { ox: 640, oy: 760 };
const scene = makeCanvas(VIEW.w, VIEW.h);
const sceneCtx = scene.getContext('2d', { alpha: false });

function frameOf(ctx) {
  return { ctx, G: S.G, t: now / 1000, ox: view.ox, oy: view.oy, view: VIEW, area: { id: 'home', kind: 'island' }, home: true, cave: false };
}

function inWorld(ctx, fn) {
  ctx.imageSmoothingEnabled = false;
  ctx.save();
  ctx.translate(-view.ox, -view.oy);
  fn(frameOf(ctx));
  ctx.restore();
}

// Every thing drawn over the ground, in order, as the check.
const list = thingList();
function everyThing() {
  const c = makeCanvas(VIEW.w, VIEW.h);
  const ctx = c.getContext('2d', { alpha: false });
  inWorld(ctx, (f) => {
    needGround(f.ox, f.oy, VIEW.w, VIEW.h);
    layBackdrop(f);
    layGround(ctx);
    drawAreaGlints(ctx, { x0: f.ox, y0: f.oy, x1: f.ox + VIEW.w, y1: f.oy + VIEW.h }, f.t);
    drawCampPatch(ctx);
    drawArrows(ctx);
    for (const it of collectThings(list, f.ox, f.oy, VIEW.w, VIEW.h)) it.fn(ctx, it.a, it.b);
    nameIslands(f);
    drawRings(ctx);
  });
  return ctx;
}

const pixels = (ctx) => ctx.getImageData(0, 0, VIEW.w, VIEW.h).data;

// Draws n frames a sixtieth of a second apart, calling step(i) before each;
// compares the last with the check.
function frames(n, step = () => {}) {
  for (let i = 0; i < n; i++) {
    now += 1000 / 60;
    step(i);
    inWorld(sceneCtx, draw);
  }
  return { ...compare(pixels(sceneCtx), pixels(everyThing())), paints: stillPaints() };
}

const wolf = (x, y) => ({ type: 'wolf', x, y, hp: 40, hit: 0 });
// A thing of the kind standing well inside the view.
const inside = (G, pick) => G.entities.find((e) => e.amount > 0 && pick(e)
  && e.x > view.ox + 80 && e.x < view.ox + VIEW.w - 80 && e.y > view.oy + 100 && e.y < view.oy + VIEW.h - 20);

window.playThrough = async () => {
  await artIn;
  renderHooks.shelterTypes = shelterTypes;
  renderHooks.shelterHeight = (sh) => shelterHeight[sh.type] ?? shelterHeight.other;
  S.started = true;
  const G = fresh(4242);
  S.G = G;
  G.area = 'home';
  G.time = 100;
  G.worldTime = 100;
  Object.assign(G.build, { fire: true, wall: true, bench: true, kiln: true, farm: true });
  G.fuel = 300;
  G.shelters = [{ id: 's-1', type: 'tent', area: 'home', x: 880, y: 900, hp: 100, fuel: 0, stock: {}, ages: {}, dry: null }];
  G.enemies = [wolf(900, 1000), wolf(1150, 960), wolf(760, 1080)];
  G.p.x = 1010;
  G.p.y = 1010;
  generateTerrain('home');
  const steps = [];
  view.ox = 300;
  view.oy = 900;
  const check = (name, r) => steps.push({ name, ...r });
  check('the first frames', frames(40));
  check('settled', frames(10));
  check('wolves and the hero on the move', frames(12, (i) => {
    for (const w of G.enemies) { w.x += 2.5; w.y += i % 2 ? 1 : -1.5; }
    G.p.x += 1.5;
  }));
  // The hero just above a tree's foot, behind it: the tree fades.
  const tree = inside(G, (e) => e.type === 'tree');
  G.p.x = tree.x;
  G.p.y = tree.y - 20;
  check('the hero behind a tree', frames(2));
  G.p.x = 1010;
  G.p.y = 1010;
  check('the hero out from behind it', frames(2));
  check('the tree settled again', frames(40));
  tree.amount = 0;
  check('the tree felled', frames(1));
  check('its stump settled', frames(40));
  const rock = inside(G, (e) => e.type !== 'tree');
  G.entities.splice(G.entities.indexOf(rock), 1);
  check('a thing gone', frames(1));
  G.entities.push({ ...rock, id: 99999, x: rock.x + 40, y: rock.y + 10 });
  check('a thing come', frames(1));
  G.projectiles = [{ x: 1010, y: 990, tx: 1200, ty: 900, life: 0.1 }];
  check('an arrow in flight', frames(1));
  G.projectiles = [];
  const settledPaints = frames(40).paints;
  check('settled at last: no square painted again', frames(30));
  steps.at(-1).repainted = steps.at(-1).paints - settledPaints;
  // The same world read again from its save: the same things, new records.
  G.entities = G.entities.map((e) => ({ ...e }));
  check('the world loaded again', frames(2));
  steps.at(-1).repainted = steps.at(-1).paints - settledPaints;
  view.ox += 300;
  view.oy += 140;
  check('the view moved on', frames(1));
  check('the view moved on, painted', frames(20));
  // A rock in the water, over a tile's glint as it sways.
  const mask = glintMask(sceneTerrain());
  let coastal = null;
  for (let i = COLS * 10; i < mask.length && !coastal; i++) {
    if (mask[i] && i % COLS > 10) coastal = { id: 99998, type: 'rock', x: TILE * (i % COLS) + 9, y: TILE * Math.floor(i / COLS) + 18, amount: 3 };
  }
  if (!coastal) return null;
  G.entities.push(coastal);
  view.ox = Math.round(coastal.x - VIEW.w / 2);
  view.oy = Math.round(coastal.y - VIEW.h / 2);
  check('by the water', frames(40));
  check('by the water, the glints moved on', frames(7));
  return steps;
};
`;

const checks = drawingChecks(ENTRY, LIMIT);

test('the world from its still picture is every thing drawn over the ground', LIMIT, async () => {
  const { page, errors } = await checks.open();
  const steps = await page.evaluate(() => window.playThrough());
  assert.ok(steps, 'the island has water that glints');
  for (const s of steps) assert.equal(s.most, 0, `${s.name}: ${(s.share * 100).toFixed(3)}% of bytes differ, by up to ${s.most}`);
  // The still picture was painted and drawn from, not only every thing.
  assert.ok(steps[0].paints > 0, 'squares were painted');
  for (const s of steps.filter((s) => s.repainted !== undefined)) assert.equal(s.repainted, 0, `${s.name}: ${s.repainted} squares painted again`);
  assert.deepEqual(errors, []);
  await page.close();
});
