// Focus order in a dialog for the gamepad: reading order by rows, and the
// d-pad's steps through a dialog shaped like the save manager.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readingOrder, nextFocus } from '../src/ui/padnav.js';

const box = (left, top, width = 80, height = 30) => ({ left, top, width, height });

// A close button high on the right, a 2 × 2 grid of slot cards with two
// buttons each, and an action row with a taller primary button, listed out
// of order as a page's markup may place them.
const DIALOG = {
  close: box(900, 10, 30, 30),
  autoLoad: box(100, 100), autoExport: box(200, 100),
  slot1Save: box(500, 100), slot1Load: box(600, 100),
  slot2Save: box(100, 200), slot3Save: box(500, 200), slot3Load: box(600, 200),
  exportAll: box(560, 300), back: box(840, 295, 90, 40), importFile: box(700, 300),
};
const names = Object.keys(DIALOG);
const rects = names.map((n) => DIALOG[n]);
const at = (name) => names.indexOf(name);

test('reading order: rows from the top, each from the left, rows joined by overlap', () => {
  assert.deepEqual(readingOrder(rects).map((i) => names[i]), [
    'close', 'autoLoad', 'autoExport', 'slot1Save', 'slot1Load', 'slot2Save', 'slot3Save', 'slot3Load',
    'exportAll', 'importFile', 'back',
  ]);
  assert.deepEqual(readingOrder([]), []);
});

test('the d-pad steps: sideways along the reading order, up and down to the nearest row in line', () => {
  const cases = [
    // [from, direction, to]
    ['autoExport', 'right', 'slot1Save'],
    ['slot1Load', 'right', 'slot2Save'], // the next row's start
    ['slot2Save', 'left', 'slot1Load'],
    ['close', 'left', 'close'], // first: stays
    ['back', 'right', 'back'], // last: stays
    ['slot1Load', 'down', 'slot3Load'], // same column
    ['autoExport', 'down', 'slot2Save'], // nearest in line in the next row
    ['slot3Save', 'down', 'exportAll'],
    ['back', 'up', 'slot3Load'],
    ['slot1Load', 'up', 'close'],
    ['close', 'up', 'close'], // nothing above
    ['importFile', 'down', 'importFile'], // nothing below
    ['exportAll', 'right', 'importFile'], // the taller button shares the row
  ];
  for (const [from, dir, to] of cases) {
    assert.equal(names[nextFocus(rects, at(from), dir)], to, `${from} ${dir}`);
  }
});

test('with nothing focused the first button in reading order is offered', () => {
  assert.equal(names[nextFocus(rects, -1, 'down')], 'close');
  assert.equal(nextFocus([], -1, 'down'), -1);
});
