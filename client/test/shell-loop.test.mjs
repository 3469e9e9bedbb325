import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createLoop, stepSeconds } from '../src/shell/loop.js';
import { effects, burst, float, stepEffects, clearEffects } from '../src/shell/effects.js';

test('the step is the elapsed time, capped at 0.05 s, 0 when not a number', () => {
  assert.equal(stepSeconds(16, 0), 0.016);
  assert.equal(stepSeconds(5000, 0), 0.05); // first frame: last is 0
  assert.equal(stepSeconds(60000 + 1000, 1000), 0.05); // a tab hidden for a minute
  assert.equal(stepSeconds(undefined, 0), 0);
  assert.equal(stepSeconds(10, 20), 0);
});

function recorder(state) {
  const calls = [];
  const hook = (name) => (...a) => calls.push([name, ...a]);
  const loop = createLoop({
    input: hook('input'), update: hook('update'), sound: hook('sound'), effects: hook('effects'), render: hook('render'),
    hideToast: hook('hideToast'), ui: hook('ui'), mini: hook('mini'), save: hook('save'),
    request: hook('request'), started: () => state.started, paused: () => state.paused,
  });
  return { loop, calls };
}

test('one frame runs its steps in order and requests the next', () => {
  const { loop, calls } = recorder({ started: true, paused: false });
  loop.frame(1000);
  // Devices are read before the step that uses them.
  assert.deepEqual(calls.map((c) => c[0]), ['input', 'update', 'sound', 'effects', 'render', 'request']);
  assert.equal(calls[0][1], 0.05);
  assert.equal(calls[1][1], 0.05);
});

test('paused frames freeze effects but still draw; the interface needs a run', () => {
  const state = { started: false, paused: true };
  const { loop, calls } = recorder(state);
  let now = 0;
  for (let i = 0; i < 30; i++) loop.frame((now += 50)); // 1.5 s of frames
  const names = calls.map((c) => c[0]);
  assert.equal(names.filter((n) => n === 'effects').length, 0);
  assert.equal(names.filter((n) => n === 'render').length, 30);
  assert.equal(names.filter((n) => n === 'ui').length, 0);
  assert.equal(names.filter((n) => n === 'mini').length, 2);
  state.started = true;
  for (let i = 0; i < 5; i++) loop.frame((now += 50));
  assert.ok(calls.some((c) => c[0] === 'ui'));
});

test('interface, minimap and save run on their intervals of frame time', () => {
  const { loop, calls } = recorder({ started: true, paused: false });
  let now = 0;
  for (let i = 0; i < 250; i++) loop.frame((now += 50)); // 12.5 s
  const count = (n) => calls.filter((c) => c[0] === n).length;
  assert.equal(count('ui'), 50); // every fifth frame: 0.25 s > 0.24
  assert.equal(count('mini'), 22); // every eleventh frame: 0.55 s > 0.5
  assert.equal(count('save'), 1);
});

test('the toast fades when its timer runs out', () => {
  const { loop, calls } = recorder({ started: true, paused: false });
  loop.toastTimer = 0.08;
  loop.frame(50);
  assert.ok(!calls.some((c) => c[0] === 'hideToast'));
  loop.frame(100);
  assert.equal(calls.filter((c) => c[0] === 'hideToast').length, 1);
  loop.frame(150);
  assert.equal(calls.filter((c) => c[0] === 'hideToast').length, 1);
});

test('particles fall and expire; floating texts rise and expire', () => {
  clearEffects();
  const fixed = () => 0.5;
  burst({ x: 10, y: 20 }, '#fff', 3, fixed);
  float('+3 木材', { x: 5, y: 5 });
  assert.equal(effects.particles.length, 3);
  assert.deepEqual(effects.particles[0], { x: 10, y: 20, vx: 0, vy: -32.5, life: 0.65, color: '#fff' });
  stepEffects(0.1);
  const p = effects.particles[0];
  assert.ok(Math.abs(p.y - (20 - 3.25)) < 1e-9 && Math.abs(p.vy - (-32.5 + 6)) < 1e-9);
  assert.ok(Math.abs(effects.floats[0].y - 3.8) < 1e-9);
  stepEffects(0.6);
  assert.equal(effects.particles.length, 0);
  assert.equal(effects.floats.length, 1);
  stepEffects(0.5);
  assert.equal(effects.floats.length, 0);
});
