import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ZOOM_LEVELS, initialScale, viewSize, zoomLabel, stepZoom, canZoomIn, canZoomOut, cameraFor, screenToWorld,
} from '../src/shell/view.js';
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

test('a pointer converts to the world point under it', () => {
  const box = { left: 100, top: 50, width: 700, height: 400 };
  const view = { w: 400, h: 229 };
  const cam = { x: 838, y: 786 };
  assert.deepEqual(screenToWorld(100, 50, box, view, cam), { x: 838, y: 786 });
  const p = screenToWorld(450, 250, box, view, cam);
  assert.equal(p.x, 838 + 200);
  assert.ok(Math.abs(p.y - (786 + 114.5)) < 1e-9);
});
