// The things of a view are those that may show in it: a thing whose
// picture, or whose label, may fall inside the view stays, however far its
// foot point lies outside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { art } from '../src/shell/art.js';
import { S } from '../src/shell/context.js';
import { renderHooks } from '../src/shell/scene.js';
import { thingList, collectThings, moving } from '../src/shell/thingslayer.js';
import { flushText } from '../src/shell/textlayer.js';
import { landmarks } from '../src/data/world.js';
import { fakeTextLayer, pictureContext, fakeDocument } from './fake-canvas.mjs';

// Atlas pictures at the art's own sizes, each at a position of its own.
const SIZES = {
  'world-trap': [34, 17], 'actor-wolf': [46, 29],
  'shelter-tent': [84, 65], 'landmark-wreck': [101, 108], 'landmark-ruins': [106, 108],
  'world-tree': [54, 59], 'world-stump': [24, 18], 'landmark-mine': [112, 95],
};
const ATLAS = {};
art.ART = {};
Object.entries(SIZES).forEach(([key, [w, h]], i) => {
  art.ART[key] = { x: 200 * i, y: 0, w, h };
  ATLAS[`${200 * i},0`] = key;
});
art.atlas = {};
art.artReady = true;
fakeDocument(ATLAS);
renderHooks.shelterTypes = { tent: { name: '简易帐篷', hp: 100 } };
renderHooks.shelterHeight = () => 70;

const wreck = landmarks.find((l) => l.id === 'wreck');
const VIEW = { w: 400, h: 240 };

// One frame of a world holding `things`, seen from the view whose top-left
// world pixel is (ox, oy): the pictures drawn and the words shown.
function frame(things, ox, oy) {
  S.G = { area: 'home', p: { x: 0, y: 0 }, build: {}, entities: [], traps: [], enemies: [], shelters: [], ...things };
  S.view = VIEW;
  // A paused game shows every animal in its first frame.
  S.paused = true;
  S.cam = { x: ox, y: oy };
  const text = fakeTextLayer(800, 480, 1);
  const { ctx, shown } = pictureContext(ATLAS);
  for (const it of collectThings(thingList(), ox, oy, VIEW.w, VIEW.h)) it.fn(ctx, it.a, it.b);
  flushText(ox, oy, VIEW);
  return { pictures: new Set(shown), words: new Set(text.shown().map((t) => t.text)) };
}

// The view's top-left world pixel is (1000, 1000) unless a case says so.
const trap = (x, y) => ({ traps: [{ x, y }] });
const wolf = (x, y) => ({ enemies: [{ type: 'wolf', x, y, hp: 40, hit: 0 }] });
const entity = (type, x, y, amount = 3) => ({ entities: [{ id: 1, type, x, y, amount }] });
const tent = (x, y) => ({ shelters: [{ id: 's', type: 'tent', area: 'home', x, y, hp: 100, fuel: 0 }] });
const CASES = [
  // [why, world, view's top-left, picture, label, shows?]
  ['a trap whose picture pokes in at the left', trap(990, 1100), [1000, 1000], 'world-trap', null, true],
  ['a trap wholly past the left edge', trap(975, 1100), [1000, 1000], 'world-trap', null, false],
  ['a wolf half past the right edge', wolf(1410, 1100), [1000, 1000], 'actor-wolf', null, true],
  ['a wolf wholly past the right edge', wolf(1430, 1100), [1000, 1000], 'actor-wolf', null, false],
  ['a tree whose crown pokes in at the left', entity('tree', 1020, 1100), [1000, 1000], 'world-tree', null, true],
  ['a tree just past the left edge', entity('tree', 970, 1100), [1000, 1000], 'world-tree', null, false],
  ['a stump just past the top edge', entity('tree', 1200, 990, 0), [1000, 1000], 'world-stump', null, false],
  ['a stump standing in the view', entity('tree', 1200, 1100, 0), [1000, 1000], 'world-stump', null, true],
  // The mine is tall: its picture and its name reach far above its point.
  ['the mine standing well below the view, its top in it', entity('portal', 1200, 1320), [1000, 1000], 'landmark-mine', '深岩矿洞 · E 进入', true],
  ['the mine far below the view', entity('portal', 1200, 1480), [1000, 1000], 'landmark-mine', '深岩矿洞 · E 进入', false],
  ['a wolf whose feet stand a little below the bottom edge', wolf(1200, 1255), [1000, 1000], 'actor-wolf', null, true],
  // The tent stands below the view; its name, 70 above its point, is inside it.
  ['a tent below the view, its name in it', tent(1200, 1300), [1000, 1000], 'shelter-tent', '简易帐篷', true],
  ['a tent far below the view', tent(1200, 1400), [1000, 1000], 'shelter-tent', '简易帐篷', false],
  // A landmark's name stands 134 above its point, over its picture.
  ['the wreck below the view, its name in it', {}, [wreck.x - 200, wreck.y - 130 - VIEW.h], 'landmark-wreck', wreck.name, true],
  ['the wreck below the view, its name just under it', {}, [wreck.x - 200, wreck.y - 140 - VIEW.h], 'landmark-wreck', wreck.name, true],
  ['the wreck well below the view', {}, [wreck.x - 200, wreck.y - 175 - VIEW.h], 'landmark-wreck', wreck.name, false],
  ['the wreck well right of the view', {}, [wreck.x - 480, wreck.y - 100], 'landmark-wreck', wreck.name, false],
];

test('a thing is drawn when its picture or its label may show, and left out when neither can', () => {
  for (const [why, world, [ox, oy], picture, label, shows] of CASES) {
    const { pictures, words } = frame(world, ox, oy);
    if (label) assert.equal(words.has(label), shows, `${why}: its label`);
    // A thing kept for its label is drawn whole; its picture costs nothing off the view.
    assert.equal(pictures.has(picture), shows, `${why}: its picture`);
  }
});

// Which of the hero, a wolf and a tree standing around him is drawn when:
// the drawing order of one frame (in the cave, where no camp stands).
function drawOrder(wolfAt, treeAt) {
  const hero = { x: 1200, y: 1100 };
  S.G = {
    area: 'cave', p: hero, build: {}, traps: [], shelters: [],
    entities: treeAt ? [{ id: 7, type: 'tree', x: hero.x + treeAt[0], y: hero.y + treeAt[1], amount: 3 }] : [],
    enemies: [{ type: 'wolf', x: hero.x + wolfAt[0], y: hero.y + wolfAt[1], hp: 40, hit: 0 }],
  };
  S.view = VIEW;
  const items = collectThings(thingList(), 1000, 1000, VIEW.w, VIEW.h);
  return items.map((it) => (it.a === S.G.enemies[0] ? 'wolf' : it.a === S.G.entities[0] ? 'tree' : moving(it) ? 'hero' : 'other'));
}

test('a creature close in front of the hero is drawn under him; elsewhere the foot points decide', () => {
  const CASES = [
    // [why, wolf from the hero, tree from the hero or none, order]
    ['a wolf a step in front, overlapping him', [6, 12], null, ['wolf', 'hero']],
    ['a wolf just in front and a little aside', [-30, 25], null, ['wolf', 'hero']],
    ['a wolf 40 in front, where a deer would still reach up over him', [0, 40], null, ['wolf', 'hero']],
    ['a wolf behind him', [4, -10], null, ['wolf', 'hero']],
    ['a wolf well in front, clear of his body', [0, 50], null, ['hero', 'wolf']],
    ['a wolf in front but well off to his side', [70, 12], null, ['hero', 'wolf']],
    ['a tree in front of him still covers him', [0, 50], [0, 10], ['hero', 'tree', 'wolf']],
  ];
  for (const [why, wolfAt, treeAt, order] of CASES) assert.deepEqual(drawOrder(wolfAt, treeAt), order, why);
});

test('the camp fire\'s dashed spot says what goes there until the fire is built', () => {
  const at = [1008 - 200, 954 - 120];
  assert.ok(frame({ build: {} }, ...at).words.has('篝火 · E'), 'an empty spot');
  assert.ok(!frame({ build: { fire: true }, fuel: 30 }, ...at).words.has('篝火 · E'), 'a fire built');
  assert.ok(frame({ build: { fire: true } }, ...at).words.has('南岸营地'), 'the camp keeps its name');
});
