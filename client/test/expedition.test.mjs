import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as X from '../src/expedition.js';
import { fresh, initExpedition } from '../src/sim/state.js';
import { itemKeys } from '../src/sim/items.js';

const dist = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
const tileOf = (map, p) => map[Math.floor(p.y / 24) * 84 + Math.floor(p.x / 24)];

test('the expedition data: areas, ports, items, recipes, animals', () => {
  assert.deepEqual(X.areas.map((a) => a.id), ['home', 'sea', 'pine', 'tide', 'cave', 'ruins']);
  assert.deepEqual(X.ports.map((p) => p.id), ['home', 'pine', 'tide', 'ruins']);
  assert.equal(X.version, 2);
  assert.deepEqual(X.questItems, ['part', 'prism', 'lens']);
  assert.deepEqual(Object.keys(X.names), Object.keys(X.descriptions));
  assert.equal(Object.keys(X.names)[0], 'meat');
  assert.equal(Object.keys(X.names).at(-1), 'seed');
  assert.equal(X.recipes.length, 19);
  assert.deepEqual([X.recipes[0].id, X.recipes.at(-1).id], ['bow', 'farm']);
  for (const r of X.recipes) {
    for (const k of [...Object.keys(r.cost), ...Object.keys(r.output || {})]) assert.ok(itemKeys.includes(k), `${r.id}: ${k}`);
  }
  assert.deepEqual(Object.keys(X.animal), ['deer', 'rabbit', 'crab', 'wolf', 'boar', 'guardian']);
});

test('terrain of the other areas', () => {
  assert.equal(X.terrain('home'), null);
  assert.equal(X.terrain('nowhere'), null);
  for (const a of X.areas.slice(1)) assert.equal(X.terrain(a.id).length, 5544);
  const sea = X.terrain('sea');
  for (const p of X.ports) {
    assert.equal(tileOf(sea, { x: p.cx, y: p.cy }), 2, `${p.id} island centre`);
    assert.equal(tileOf(sea, p), 0, `${p.id} dock lies on water`);
  }
  const cave = X.terrain('cave');
  assert.equal(tileOf(cave, { x: 360, y: 1190 }), 2, 'cave arrival on the floor');
  assert.equal(tileOf(cave, { x: 1560, y: 420 }), 2, 'prism chamber');
  assert.equal(tileOf(cave, { x: 100, y: 100 }), 0);
  const ruins = X.terrain('ruins');
  assert.equal(ruins[20 * 84 + 40], 3, 'paving in the north');
  assert.ok(X.terrain('tide').includes(1) && !X.terrain('pine').includes(3));
  for (const id of ['pine', 'tide', 'ruins']) assert.ok(tileOf(X.terrain(id), { x: 1008, y: 1320 }) > 0, `${id} arrival on land`);
});

test('sea world: four ports and four drifting salvage, no creatures', () => {
  const w = X.makeWorld('sea', 5);
  assert.deepEqual(w.entities.map((e) => [e.id, e.type, e.dest ?? null]), [
    ['sea-0', 'port', 'home'], ['sea-1', 'port', 'pine'], ['sea-2', 'port', 'tide'], ['sea-3', 'port', 'ruins'],
    ['sea-4', 'salvage', null], ['sea-5', 'salvage', null], ['sea-6', 'salvage', null], ['sea-7', 'salvage', null],
  ]);
  assert.equal(w.entities[1].name, '松风岛');
  assert.deepEqual([w.enemies, w.traps, w.seen], [[], [], []]);
});

test('island worlds: scatter on firm ground away from the blocked points, fixed sites and residents', () => {
  for (const id of ['pine', 'tide', 'cave', 'ruins']) {
    const w = X.makeWorld(id, 24785);
    const map = X.terrain(id);
    const area = X.areas.find((a) => a.id === id);
    const blocked = [area.spawn, area.dock, area.exit, { x: 1560, y: 420 }, { x: 1536, y: 336 }].filter(Boolean);
    const fixed = new Set(['exit', 'prism', 'dock', 'relic', 'ruinCache']);
    const scattered = w.entities.filter((e) => !fixed.has(e.type) && !(id === 'cave' && e.amount === 10));
    assert.ok(scattered.length > 50, id);
    for (const e of scattered) {
      assert.ok(tileOf(map, e) >= 2, `${id} ${e.id} on firm ground`);
      assert.ok(blocked.every((b) => dist(b, e) >= 90));
      assert.equal(e.amount, id === 'cave' ? 8 : 6);
    }
    w.entities.forEach((e, i) => assert.equal(e.id, `${id}-${i}`));
  }
  const cave = X.makeWorld('cave', 1);
  assert.deepEqual(cave.entities.filter((e) => e.amount === 10).map((e) => [e.type, e.x, e.y]), [
    ['coal', 480, 1090], ['coal', 590, 1090], ['iron', 700, 1090], ['iron', 810, 1090], ['crystal', 920, 1090],
  ]);
  assert.ok(cave.entities.some((e) => e.type === 'exit' && e.x === 360 && e.y === 1270));
  assert.ok(cave.entities.some((e) => e.type === 'prism' && e.amount === 1));
  assert.equal(cave.enemies.length, 0);

  const ruins = X.makeWorld('ruins', 1);
  assert.deepEqual(ruins.entities.slice(-3).map((e) => e.type), ['dock', 'relic', 'ruinCache']);
  assert.deepEqual(ruins.enemies.map((c) => [c.id, c.type, c.homeX, c.homeY, c.hp]), [['ruins-guardian', 'guardian', 1512, 450, 180]]);

  const pine = X.makeWorld('pine', 1);
  assert.deepEqual(pine.enemies.map((c) => c.type), ['deer', 'rabbit', 'deer', 'rabbit', 'boar', 'deer', 'rabbit']);
  assert.deepEqual(pine.enemies.map((c) => [c.homeX, c.homeY]), [[780, 780], [950, 780], [1120, 780], [780, 930], [950, 930], [1120, 930], [780, 1080]]);
  assert.deepEqual(pine.enemies.map((c) => c.id), [0, 1, 2, 3, 4, 5, 6].map((i) => `pine-animal-${i}`));
  assert.deepEqual(X.makeWorld('tide', 1).enemies.map((c) => c.type), ['crab', 'crab', 'crab', 'crab']);
  assert.equal(X.makeWorld('home', 1), null);
});

test('same-seed worlds do not depend on the order they are visited in', () => {
  const seed = 24785;
  const first = fresh(seed);
  for (const id of ['pine', 'tide', 'ruins', 'cave', 'sea']) {
    first.area = id;
    initExpedition(first);
  }
  const last = fresh(seed);
  for (const id of ['sea', 'cave', 'ruins', 'tide', 'pine']) {
    last.area = id;
    initExpedition(last);
  }
  for (const id of ['pine', 'tide', 'ruins', 'cave', 'sea']) {
    assert.deepEqual(first.worlds[id], last.worlds[id], id);
    assert.deepEqual(first.worlds[id], X.makeWorld(id, seed), id);
  }
  assert.notDeepEqual(X.makeWorld('pine', seed + 1).entities, first.worlds.pine.entities);
});
