// The recorder stands in for a canvas: the box it notes holds whatever the
// drawing would cover, and its number changes when, and only when, the
// drawing would.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Recorder } from '../src/shell/recorder.js';

const picture = (w, h) => ({ width: w, height: h });
const TREE = picture(54, 63);
const STUMP = picture(24, 18);

function record(draw) {
  const r = new Recorder();
  draw(r);
  return { box: r.drawn ? [r.x0, r.y0, r.x1, r.y1] : null, sig: r.sig };
}

const holds = (box, [x0, y0, x1, y1]) => box[0] <= x0 && box[1] <= y0 && box[2] >= x1 && box[3] >= y1;

test('the box holds what each kind of call would cover', () => {
  const CASES = [
    // [why, drawing, the pixels it covers]
    ['a whole picture', (c) => c.drawImage(TREE, 10, 20), [10, 20, 64, 83]],
    ['a picture scaled', (c) => c.drawImage(TREE, 10, 20, 27, 30), [10, 20, 37, 50]],
    ['a part of a picture', (c) => c.drawImage(TREE, 5, 5, 12, 27, -6, -22, 12, 27), [-6, -22, 6, 5]],
    ['a rectangle', (c) => c.fillRect(3, 4, 5, 6), [3, 4, 8, 10]],
    ['a rectangle moved and turned a quarter', (c) => { c.translate(100, 50); c.rotate(Math.PI / 2); c.fillRect(0, 0, 20, 4); }, [96, 50, 100, 70]],
    ['a thick line round an arc', (c) => { c.lineWidth = 3; c.beginPath(); c.arc(50, 40, 25, -1, 1); c.stroke(); }, [23.5, 13.5, 76.5, 66.5]],
    ['an ellipse filled', (c) => { c.beginPath(); c.ellipse(20, 30, 40, 12, 0, 0, 7); c.fill(); }, [-20, 18, 60, 42]],
    ['a dashed outline', (c) => { c.setLineDash([3, 3]); c.strokeRect(0.5, 0.5, 40, 29); }, [0, 0, 41, 30]],
  ];
  for (const [why, draw, covered] of CASES) {
    const { box } = record(draw);
    assert.ok(box && holds(box, covered), `${why}: ${box} holds ${covered}`);
    // Grown for soft edges, but not by much.
    assert.ok(box[2] - box[0] <= covered[2] - covered[0] + 6, `${why}: ${box} is close`);
  }
});

test('what was saved is restored, and a drawing of nothing has no box', () => {
  const { box } = record((c) => {
    c.save();
    c.translate(500, 500);
    c.globalAlpha = 0.5;
    c.restore();
    c.drawImage(STUMP, 0, 0);
  });
  assert.deepEqual(box, [-1, -1, 25, 19]);
  assert.equal(record((c) => { c.beginPath(); c.clip(); }).box, null);
});

test('the number changes with the drawing, and only with it', () => {
  const tree = (c, x = 10, y = 20) => c.drawImage(TREE, x, y);
  const base = record((c) => tree(c)).sig;
  assert.equal(record((c) => tree(c)).sig, base, 'the same drawing');
  assert.equal(record((c) => { c.fillStyle = '#123'; c.strokeStyle = '#456'; tree(c); }).sig, base, 'colours no call used');
  const CHANGES = [
    ['moved a pixel', (c) => tree(c, 11)],
    ['another picture', (c) => c.drawImage(STUMP, 10, 20)],
    ['faded', (c) => { c.globalAlpha = 0.5; tree(c); }],
    ['mirrored', (c) => { c.scale(-1, 1); tree(c, -64); }],
    ['with a spark over it', (c) => { tree(c); c.fillStyle = '#ffe6a3'; c.fillRect(18, 5, 1, 2); }],
  ];
  for (const [why, draw] of CHANGES) assert.notEqual(record(draw).sig, base, why);
  const spark = (color) => record((c) => { c.fillStyle = color; c.fillRect(18, 5, 1, 2); }).sig;
  assert.notEqual(spark('#ffe6a3'), spark('#ffe6a4'), 'another colour');
});
