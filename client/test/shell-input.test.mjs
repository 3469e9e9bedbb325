import { test } from 'node:test';
import assert from 'node:assert/strict';
import { normKey, moveVector, keepsKey } from '../src/shell/keys.js';
import { stickVector } from '../src/shell/input.js';

test('key names: single characters lower-cased, others kept', () => {
  const cases = [['W', 'w'], ['w', 'w'], [' ', ' '], ['ArrowUp', 'ArrowUp'], ['Shift', 'Shift'], ['Escape', 'Escape'], ['+', '+'], ['E', 'e'], [undefined, '']];
  for (const [key, want] of cases) assert.equal(normKey(key), want, String(key));
});

test('movement keys combine into a heading; opposite keys cancel', () => {
  assert.deepEqual(moveVector({ d: true }), { x: 1, y: 0 });
  assert.deepEqual(moveVector({ ArrowLeft: true, w: true }), { x: -1, y: -1 });
  assert.deepEqual(moveVector({ a: true, d: true, s: true }), { x: 0, y: 1 });
  assert.deepEqual(moveVector({ w: false, e: true }), { x: 0, y: 0 });
});

test('fields that take typing keep every key; a checkbox or radio keeps only Space', () => {
  const cases = [
    // [element, key, kept]
    [{ tagName: 'INPUT', type: 'text' }, 'p', true],
    [{ tagName: 'INPUT' }, 'm', true],
    [{ tagName: 'INPUT', type: 'number' }, 'e', true],
    [{ tagName: 'select' }, 'ArrowDown', true],
    [{ tagName: 'TEXTAREA' }, ' ', true],
    [{ tagName: 'DIV', isContentEditable: true }, 'p', true],
    [{ tagName: 'INPUT', type: 'checkbox' }, ' ', true],
    [{ tagName: 'INPUT', type: 'checkbox' }, 'p', false],
    [{ tagName: 'INPUT', type: 'checkbox' }, 'm', false],
    [{ tagName: 'INPUT', type: 'radio' }, 'd', false],
    [{ tagName: 'INPUT', type: 'file' }, 'p', false],
    [{ tagName: 'BUTTON' }, 'p', false],
    [{ tagName: 'CANVAS' }, 'p', false],
    [null, 'p', false],
  ];
  for (const [el, key, kept] of cases) assert.equal(keepsKey(el, key), kept, `${JSON.stringify(el)} ${key}`);
});

test('the touch stick holds its knob within the radius; a half tilt gives half speed', () => {
  assert.deepEqual(stickVector(14, 0), { x: 14, y: 0, vx: 0.5, vy: 0 });
  const far = stickVector(0, -56);
  assert.deepEqual(far, { x: 0, y: -28, vx: 0, vy: -1 });
  const diag = stickVector(30, 40);
  assert.ok(Math.abs(Math.hypot(diag.vx, diag.vy) - 1) < 1e-12);
  assert.ok(Math.abs(diag.x - 16.8) < 1e-12 && Math.abs(diag.y - 22.4) < 1e-12);
});
