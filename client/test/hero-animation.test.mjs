import { test } from 'node:test';
import assert from 'node:assert/strict';
import { counts, create, face, trigger, advance, sample } from '../src/hero-animation.js';

const walkPixels = (state, pixels, running = false) => {
  const seen = [];
  for (let i = 0; i < pixels; i++) {
    advance(state, 1 / 60, { dx: 1, dy: 0, distance: 1, running });
    seen.push(sample(state).index);
  }
  return seen;
};

test('a new state stands idle facing the viewer and shows the first idle frame', () => {
  const s = create();
  assert.deepEqual(s, { clock: 0, distance: 0, mode: 'idle', dir: 'front', facing: 1, action: null });
  assert.deepEqual(sample(s), { mode: 'idle', index: 0, dir: 'front', flip: false, key: 'front-idle-0' });
  assert.equal(Object.values(counts).reduce((a, b) => a + b), 44);
});

test('facing picks the dominant axis and keeps the last horizontal side', () => {
  const cases = [
    [[3, 1], 'side', 1],
    [[-3, 1], 'side', -1],
    [[0.005, -0.005], 'side', -1], // too short to turn anything
    [[0, 5], 'front', -1], // no horizontal part: the side facing stays
    [[1, -3], 'back', 1],
    [[2, 2], 'side', 1], // a tie is a side view
  ];
  const s = create();
  for (const [[dx, dy], dir, facing] of cases) {
    face(s, dx, dy);
    assert.deepEqual([s.dir, s.facing], [dir, facing], `after (${dx}, ${dy})`);
  }
  face(s, { dx: -1, dy: 0 });
  assert.deepEqual([s.dir, s.facing], ['side', -1]);
  assert.equal(sample(s).flip, true);
  assert.equal(sample(s).key, 'side-idle-0');
});

test('only actions with a priority can be triggered, and a target turns the hero', () => {
  const s = create();
  for (const name of ['idle', 'walk', 'run', 'dance', 'toString']) {
    assert.equal(trigger(s, name, 0.5), false, name);
  }
  assert.equal(s.action, null);
  assert.equal(trigger(s, 'chop', 0.34, { dx: -4, dy: 1 }), true);
  assert.deepEqual([s.mode, s.dir, s.facing], ['chop', 'side', -1]);
  assert.deepEqual(s.action, { name: 'chop', duration: 0.34, elapsed: 0 });
});

test('the same action restarts only after 75 % of it has played', () => {
  const s = create();
  trigger(s, 'chop', 1);
  advance(s, 0.7);
  assert.equal(trigger(s, 'chop', 1), false);
  assert.equal(s.action.elapsed, 0.7);
  advance(s, 0.1);
  assert.equal(trigger(s, 'chop', 1), true);
  assert.equal(s.action.elapsed, 0);
});

test('priorities decide who interrupts whom', () => {
  const cases = [
    // running, new, accepted
    ['chop', 'hurt', true],
    ['attack', 'hurt', true],
    ['pickup', 'hurt', true],
    ['attack', 'pickup', false],
    ['chop', 'mine', true], // equal priority, another name
    ['punch', 'attack', true],
    ['hurt', 'attack', false],
    ['death', 'hurt', false],
    ['death', 'attack', false],
  ];
  for (const [running, next, accepted] of cases) {
    const s = create();
    trigger(s, running, 0.5);
    assert.equal(trigger(s, next, 0.5), accepted, `${next} over ${running}`);
    assert.equal(s.action.name, accepted ? next : running);
  }
});

test('an action lasts at least 0.1 seconds and then gives way to idle or movement', () => {
  const s = create();
  trigger(s, 'hurt', 0.02);
  assert.equal(s.action.duration, 0.1);
  advance(s, 0.05);
  assert.equal(sample(s).key, 'front-hurt-1');
  advance(s, 0.049);
  assert.equal(s.mode, 'hurt');
  advance(s, 0.002);
  assert.equal(s.action, null);
  assert.equal(s.mode, 'idle');

  trigger(s, 'pickup', 0.5);
  advance(s, 0.6, { dx: 0, dy: -1, distance: 2, running: true });
  assert.deepEqual([s.mode, s.dir], ['run', 'back']);
});

test('action frames follow the share of the duration played and stop on the last', () => {
  const s = create();
  trigger(s, 'mine', 0.6);
  const seen = [];
  for (let i = 0; i < 6; i++) {
    seen.push(sample(s).index);
    advance(s, 0.1);
  }
  assert.deepEqual(seen, [0, 1, 2, 3, 4, 5]);
});

test('movement during an action counts its distance but does not turn the hero', () => {
  const s = create();
  trigger(s, 'attack', 0.5, { dx: 0, dy: -1 });
  advance(s, 0.1, { dx: 5, dy: 0, distance: 5 });
  assert.deepEqual([s.dir, s.distance, s.mode], ['back', 5, 'attack']);
});

test('walk frames follow the distance: 48 pixels a cycle, 54 when running', () => {
  const s = create();
  const walk = walkPixels(s, 48);
  assert.deepEqual(walk.slice(0, 7), [0, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(walk.filter((_, i) => i % 8 === 7), [1, 2, 3, 4, 5, 0]); // after 8, 16, … 48 pixels
  assert.deepEqual([...new Set(walk.slice(0, 47))], [0, 1, 2, 3, 4, 5]);
  assert.deepEqual(sample(s), { mode: 'walk', index: 0, dir: 'side', flip: false, key: 'side-walk-0' });

  const r = create();
  const run = walkPixels(r, 54, true);
  assert.equal(run[52], 5);
  assert.equal(run[53], 0);
  assert.equal(sample(r).key, 'side-run-0');

  // The cycle does not depend on the step rate.
  const slow = create();
  for (let i = 0; i < 100; i++) advance(slow, 0.01, { dx: 1, dy: 0, distance: 0.2 });
  assert.equal(sample(slow).index, 2);
});

test('standing still keeps the walked distance and shows idle', () => {
  const s = create();
  walkPixels(s, 20);
  advance(s, 0.5, { dx: 1, dy: 0, distance: 0 });
  assert.equal(s.mode, 'idle');
  advance(s, 0.5, { dx: 1, dy: 0, distance: 0.0005 });
  assert.equal(s.mode, 'idle');
  assert.equal(s.distance, 20);
  advance(s, 0.1, { dx: 1, dy: 0, distance: 1 });
  assert.equal(sample(s).key, 'side-walk-2'); // 21 pixels in
});

test('idle blinks for 0.15 seconds every 3.8 seconds', () => {
  const cases = [
    [0, 0],
    [3.6, 0],
    [3.7, 1],
    [3.79, 1],
    [3.85, 0],
    [7.5, 1],
  ];
  for (const [clock, index] of cases) {
    const s = create();
    advance(s, clock);
    assert.equal(sample(s).index, index, `at ${clock} s`);
  }
});

test('death never ends and keeps its last frame', () => {
  const s = create();
  face(s, -1, 0);
  assert.equal(trigger(s, 'death', 1), true);
  for (let i = 0; i < 100; i++) advance(s, 0.05, { dx: 1, dy: 0, distance: 3 });
  assert.equal(s.action.name, 'death');
  assert.deepEqual(sample(s), { mode: 'death', index: 1, dir: 'side', flip: true, key: 'side-death-1' });
  assert.equal(trigger(s, 'hurt', 0.34), false);
});

test('bad numbers neither corrupt the clock nor make an endless action', () => {
  const s = create();
  trigger(s, 'chop', Number.NaN);
  assert.equal(s.action.duration, 0.1);
  advance(s, Number.NaN, { dx: 1, dy: 0, distance: 'x' });
  assert.deepEqual([s.clock, s.distance], [0, 0]);
  advance(s, 0.2);
  assert.equal(s.action, null);
});
