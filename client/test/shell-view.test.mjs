import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ZOOM_LEVELS, initialScale, viewSize, zoomLabel, stepZoom, canZoomIn, canZoomOut, cameraFor, cameraLift, screenToWorld,
} from '../src/shell/view.js';
import { middleCover } from '../src/shell/arrange.js';
import { WORLD_W, WORLD_H } from '../src/data/world.js';

test('the drawing buffer is the box over the zoom, never below 180 × 100', () => {
  const cases = [
    [[700, 400, 1.75], { w: 400, h: 229 }],
    [[200, 100, 2.25], { w: 180, h: 100 }],
    [[1280, 720, 1.75], { w: 731, h: 411 }],
    [[1281, 721, 1.4], { w: 915, h: 515 }],
    [[0, 0, 1.6], { w: 180, h: 100 }],
  ];
  for (const [args, want] of cases) assert.deepEqual(viewSize(...args), want, args.join(' '));
});

test('zoom steps through its five levels with their labels and stops at the ends', () => {
  assert.deepEqual(ZOOM_LEVELS.map(zoomLabel), ['70%', '80%', '88%', '100%', '113%']);
  assert.equal(stepZoom(1.75, 1), 2);
  assert.equal(stepZoom(1.75, -1), 1.6);
  assert.equal(stepZoom(2.25, 1), 2.25);
  assert.equal(stepZoom(1.4, -1), 1.4);
  assert.equal(canZoomIn(2.25), false);
  assert.equal(canZoomOut(1.4), false);
  assert.equal(canZoomIn(2) && canZoomOut(1.6), true);
  assert.equal(initialScale(699), 1.6);
  assert.equal(initialScale(700), 1.75);
});

test('the camera keeps the hero 12 pixels above centre and stops at the world edges', () => {
  const view = { w: 400, h: 200 };
  assert.deepEqual(cameraFor(1000, 800, view, WORLD_W, WORLD_H), { x: 800, y: 712 });
  assert.deepEqual(cameraFor(10, 10, view, WORLD_W, WORLD_H), { x: 0, y: 0 });
  assert.deepEqual(cameraFor(2010, 1580, view, WORLD_W, WORLD_H), { x: WORLD_W - 400, y: WORLD_H - 200 });
  // A view wider than the world stays at 0 rather than going negative.
  assert.deepEqual(cameraFor(1000, 800, { w: 2400, h: 1700 }, WORLD_W, WORLD_H), { x: 0, y: 0 });
});

// The play area and its fixed cards as the page lays them out (CSS pixels,
// measured in Chromium): the hero's foot on screen between them.
const card = (x, y, w, h) => ({ x, y, w, h });
const LAYOUTS = [
  ['1280 × 720', [1280, 639], 1.75, [card(12, 12, 244, 213), card(939, 12, 329, 34), card(1142, 58, 126, 124),
    card(360, 460, 560, 167), card(12, 540, 104, 32), card(12, 580, 165, 47)]],
  ['1920 × 1080', [1920, 999], 1.75, [card(12, 12, 244, 213), card(1579, 12, 329, 34), card(1782, 58, 126, 124),
    card(680, 820, 560, 167), card(12, 900, 104, 32), card(12, 940, 165, 47)]],
  // A phone upright: the left cards and the touch buttons reach past the middle.
  ['390 × 844, touch', [390, 746], 1.6, [card(8, 8, 203, 213), card(246, 8, 136, 75), card(294, 84, 88, 93),
    card(8, 619, 374, 119), card(8, 467, 104, 32), card(20, 513, 92, 92), card(166, 533, 208, 72)]],
  ['844 × 390, sideways', [844, 309], 1.6, [card(12, 12, 244, 177), card(648, 12, 184, 75),
    card(200, 182, 444, 115), card(12, 210, 104, 32), card(12, 250, 165, 47)]],
];
// The hero's picture reaches this far above his foot point (world pixels).
const HERO_HEIGHT = 40;

test('the hero stands in the middle of what the cards leave free, clear of the bottom panel', () => {
  const hero = { x: 1000, y: 800 };
  for (const [why, [w, h], scale, cards] of LAYOUTS) {
    const cover = middleCover(cards, w, h);
    const view = viewSize(w, h, scale);
    const cam = cameraFor(hero.x, hero.y, view, WORLD_W, WORLD_H, undefined, cameraLift(cover, scale));
    const css = h / view.h;
    const foot = (hero.y - Math.floor(cam.y)) * css;
    const head = foot - HERO_HEIGHT * css;
    const below = h - cover.bottom - foot;
    assert.ok(head > cover.top && below > 0, `${why}: the hero between the cards (${cover.top} < ${head}, ${foot} < ${h - cover.bottom})`);
    // The foot stands a little above the band's middle, so the body is centred in it.
    assert.ok(Math.abs(below - (foot - cover.top) - 2 * 12 * css) <= 2 * css, `${why}: room below ${below}, above ${foot - cover.top}`);
  }
  // With no card over the middle the hero keeps to 12 above the view's centre.
  assert.equal(cameraLift(middleCover([], 1280, 639), 1.75), 12);
  assert.equal(cameraLift(null, 1.75), 12);
});

test('a pointer converts to the world point under it', () => {
  const box = { left: 100, top: 50, width: 700, height: 400 };
  const view = { w: 400, h: 229 };
  const cam = { x: 838, y: 786 };
  assert.deepEqual(screenToWorld(100, 50, box, view, cam), { x: 838, y: 786 });
  const p = screenToWorld(450, 250, box, view, cam);
  assert.equal(p.x, 838 + 200);
  assert.ok(Math.abs(p.y - (786 + 114.5)) < 1e-9);
});
