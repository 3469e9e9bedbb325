// World labels and the large map's words: none covers another, none is cut by
// the view's edge or hidden under a card, the text layer moves by a transform
// while its words stay, each drawn once, and every map colour reads on its
// plate.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { placeLabels, labelBox, overlaps } from '../src/shell/labelplace.js';
import { flushText, fontSize } from '../src/shell/textlayer.js';
import { drawLabel, drawFloat } from '../src/shell/labels.js';
import { layMapLabels, MAP_TEXT, MARK_COLORS, ENTITY_MARKS } from '../src/shell/map.js';
import { lootDrop } from '../src/data/animals.js';
import { WORLD_W, WORLD_H } from '../src/data/world.js';
import { widthOf, fakeTextLayer } from './fake-canvas.mjs';

// The words shown, with their boxes.
const inked = (text) => text.shown()
  .map((t) => ({ ...t, box: labelBox(t.x, t.y, widthOf(t.text, fontSize(t.font)), fontSize(t.font)) }));

function assertApart(list) {
  for (let i = 0; i < list.length; i++) {
    for (let j = i + 1; j < list.length; j++) {
      assert.ok(!overlaps(list[i].box, list[j].box), `"${list[i].text}" covers "${list[j].text}"`);
    }
  }
}

test('after one swing fells three wolves, the drops, their prompts and a nearby name never cover each other', () => {
  const text = fakeTextLayer(1280, 720, 1);
  const view = { w: 731, h: 411 };
  // Three fell in a heap; a fourth lay a step further off.
  const wolves = [{ x: 1118, y: 1040 }, { x: 1124, y: 1046 }, { x: 1112, y: 1034 }, { x: 1120, y: 1062 }];
  for (const w of wolves) drawLabel('战利品 · E', w.x, w.y - 29, '#ebdca5');
  drawLabel('营地储物箱', 1092, 1008, '#e8d9ae');
  for (const w of wolves) drawFloat({ text: lootDrop.text, x: w.x, y: w.y - lootDrop.floatAbove, color: '#fff', life: 1 });
  for (const w of wolves) drawFloat({ text: '-34', x: w.x, y: w.y - 24, color: '#f99', life: 1 });
  flushText(800, 800, view);
  const drawn = inked(text);
  const words = drawn.filter((t) => t.text !== '-34');
  assertApart(words);
  for (const text of ['战利品 · E', '营地储物箱', lootDrop.text]) {
    assert.ok(words.some((t) => t.text === text), `"${text}" is still said`);
  }
  assert.equal(words.filter((t) => t.text === '战利品 · E').length, 1, 'drops lying together have one label');
  // Short-lived numbers go where they rise (to the nearest screen pixel),
  // crossing what they cross.
  const numbers = drawn.filter((t) => t.text === '-34');
  assert.equal(numbers.length, wolves.length);
  for (const w of wolves) {
    assert.ok(numbers.some((t) => Math.abs(t.x - w.x) <= 0.5 && Math.abs(t.y - (w.y - 24)) <= 0.5), `a number over the wolf at ${w.x}, ${w.y}`);
  }
});

test('a label the view or a card would cut moves into view when it can, else is left out', () => {
  const bounds = { x0: 0, y0: 0, x1: 400, y1: 300 };
  const card = { x0: 0, y0: 0, x1: 140, y1: 120 };
  const cases = [
    // [label's spot, shown?, why]
    [{ x: 200, y: 4 }, true, 'a few pixels over the top: moved down into view'],
    [{ x: 200, y: -40 }, false, 'far above the top: left out'],
    [{ x: 396, y: 150 }, true, 'a little past the right edge: moved left'],
    [{ x: 200, y: 330 }, false, 'far below the bottom: left out'],
    [{ x: 100, y: 100 }, false, 'under the time card: left out'],
    [{ x: 150, y: 60 }, false, 'half under the card: left out, not moved out from under it'],
    [{ x: 200, y: 150 }, true, 'in the open: where it is'],
  ];
  for (const [spot, shown, why] of cases) {
    const label = { text: '潮汐沉船', ...spot, width: 36, size: 9 };
    placeLabels([label], { bounds, keepOut: [card], reach: 20 });
    assert.equal(label.shown, shown, why);
    if (!shown) continue;
    const box = labelBox(label.px, label.py, label.width, label.size);
    assert.ok(box.x0 >= bounds.x0 && box.y0 >= bounds.y0 && box.x1 <= bounds.x1 && box.y1 <= bounds.y1, `${why}: wholly in view`);
    assert.ok(!overlaps(box, card), `${why}: clear of the card`);
    assert.ok(Math.abs(label.px - spot.x) <= 20 && Math.abs(label.py - spot.y) <= 20, `${why}: near its thing`);
  }
});

test('walking only moves the text layer, by whole device pixels; a word is drawn once, moved, hidden and shown again', () => {
  // 640 × 360 CSS pixels at a pixel ratio of 2; 731 world pixels across makes
  // a screen pixel of no whole number of world pixels.
  const text = fakeTextLayer(640, 360, 2);
  const { root, calls } = text;
  const view = { w: 731, h: 411 };
  const sx = 1280 / view.w;
  const sy = 720 / view.h;
  const frame = (ox, oy, extra) => {
    drawLabel('南岸营地', 1008, 907, '#eee3b8');
    drawLabel('营地储物箱', 946, 964, '#e8d9ae');
    extra?.();
    flushText(ox, oy, view);
  };
  // The pane counts in device pixels: its scroll offset is the camera's.
  const { pane } = root;
  const shift = () => [pane.scrollLeft, pane.scrollTop];
  frame(700, 700);
  const first = calls.texts.length;
  assert.ok(first > 0);
  assert.deepEqual([pane.style.width, pane.style.height, pane.style.transform], ['1280px', '720px', 'scale(0.5, 0.5)'], 'the layer\'s device pixels, scaled onto it');
  assert.ok(parseFloat(pane.style['--reach-w']) >= (WORLD_W - view.w) * sx + 1280, 'it scrolls to the world\'s right edge');
  assert.ok(parseFloat(pane.style['--reach-h']) >= (WORLD_H - view.h) * sy + 720, 'and to its bottom');
  const before = text.shown();
  for (const [ox, oy] of [[703, 700], [705, 697], [690, 712]]) {
    frame(ox, oy);
    assert.equal(calls.texts.length, first, `no redraw at ${ox}, ${oy}`);
    const [dx, dy] = shift();
    assert.ok(Number.isInteger(dx) && Number.isInteger(dy), `whole device pixels: ${dx}, ${dy}`);
    assert.ok(Math.abs(dx - ox * sx) <= 0.5 && Math.abs(dy - oy * sy) <= 0.5, 'moved with the camera');
    assert.deepEqual(text.shown(), before, 'the words stay where they stand in the world');
  }
  // A number floating up is drawn once, then only moved as it rises and fades.
  const rise = (y, life) => () => drawFloat({ text: '+3 木材', x: 1000, y, color: '#fff', life });
  frame(690, 712, rise(950, 1));
  const drawnWithFloat = calls.texts.length;
  assert.ok(drawnWithFloat > first);
  frame(690, 712, rise(940, 0.5));
  assert.equal(calls.texts.length, drawnWithFloat, 'the number moved, not drawn again');
  const float = text.shown().find((t) => t.text === '+3 木材');
  assert.ok(Math.abs(float.y - 940) <= 0.5 && float.alpha === 0.5, `risen and faded: ${JSON.stringify(float)}`);
  // Gone, it is hidden; back, it shows again without being drawn again.
  frame(690, 712);
  assert.deepEqual(text.shown().map((t) => t.text).sort(), before.map((t) => t.text).sort());
  frame(690, 712, rise(930, 1));
  assert.equal(calls.texts.length, drawnWithFloat, 'shown again, not drawn again');
  assert.ok(text.shown().some((t) => t.text === '+3 木材' && t.alpha === 1));
});

test('the large map words all stand apart, off the marks and inside the map, at any size', () => {
  // The old quarry's landmark and the cave's mouth share a spot; the hero is
  // close by; a landmark sits at the map's top edge.
  const labels = [
    { text: '营地', x: 252, y: 238, color: MARK_COLORS.camp },
    { text: '旧日矿坑', x: 382, y: 197, color: MARK_COLORS.landmark },
    { text: '矿洞入口', x: 382, y: 197, color: ENTITY_MARKS.portal.color },
    { text: '苔石遗迹', x: 312, y: 3, color: MARK_COLORS.landmark },
    { text: '你在这里', x: 372, y: 207, color: MARK_COLORS.hero },
  ];
  // At the sizes the map shows at on a desktop every word finds a spot; on a
  // phone's narrow map a word with no room left is left out.
  for (const [w, all] of [[504, true], [488, true], [1008, true], [300, false]]) {
    const scale = w / 504;
    const h = 396 * scale;
    const laid = layMapLabels(labels, w, h, scale, (t) => widthOf(t, MAP_TEXT.size));
    const boxes = laid.map((l) => ({ text: l.text, shown: l.shown, box: labelBox(l.px, l.py, l.width, l.size) }));
    if (all) assert.deepEqual(boxes.filter((b) => !b.shown).map((b) => b.text), [], `every word shown at ${w}`);
    assert.ok(boxes.find((b) => b.text === '你在这里').shown, `the hero's word first at ${w}`);
    assertApart(boxes.filter((b) => b.shown));
    for (const b of boxes.filter((x) => x.shown)) {
      assert.ok(b.box.x0 >= 0 && b.box.y0 >= 0 && b.box.x1 <= w && b.box.y1 <= h, `"${b.text}" inside the map at ${w}`);
      for (const l of labels) {
        const half = 4 * scale;
        const mark = { x0: l.x * scale - half, y0: l.y * scale - half, x1: l.x * scale + half, y1: l.y * scale + half };
        assert.ok(!overlaps(b.box, mark), `"${b.text}" off the mark of "${l.text}" at ${w}`);
      }
    }
  }
});

// Contrast as the web's accessibility guidelines reckon it.
const luminance = (hex) => {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
    .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};

test('every map label colour reads on its plate', () => {
  const colors = [...Object.values(MARK_COLORS), ...Object.values(ENTITY_MARKS).map((m) => m.color)];
  for (const c of colors) assert.ok(contrast(c, MAP_TEXT.plate) >= 4.5, `${c} on ${MAP_TEXT.plate}: ${contrast(c, MAP_TEXT.plate).toFixed(2)}`);
});
