import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { update } from '../src/sim/tick.js';
import { updateWild } from '../src/sim/wild.js';
import { damage } from '../src/sim/hurt.js';
import { litAt, safeShelter, closestShelter, hasRoof, isDark, fireWarm } from '../src/sim/surroundings.js';
import {
  state, input, recorder, resetPort, run, close, DT, NOON, NIGHT, RAIN_DAY, RAIN_NIGHT,
} from './tick-fixture.mjs';

afterEach(resetPort);

const START = { x: 1038, y: 989 };
const AWAY = { x: 1300, y: 1100 }; // open ground, far from the camp fire
const DARK_TEXT = '黑暗正在靠近！点燃火把、火塘或进入庇护所';

function shelter(type, at, extra = {}) {
  const hp = { tent: 180, hut: 360, lodge: 650, hearth: 120 }[type];
  return { id: `s-${type}`, type, area: 'home', x: at.x, y: at.y, hp, fuel: 0, stock: {}, dry: null, ...extra };
}

test('darkness: first 9 damage just after 10 seconds, then every 3; a torch resets the count', (t) => {
  t.mock.method(Math, 'random', () => 0.999); // no night wolf joins in
  for (const [armour, hit] of [[false, 9], [true, 5.4]]) {
    const calls = recorder();
    const G = state({ time: NIGHT, p: AWAY, tools: armour ? { armor: true } : {} });
    const hits = [];
    let hp = G.p.hp;
    run(G, 16.5, input(), (i) => {
      if (G.p.hp < hp) hits.push([i * DT, hp - G.p.hp]);
      hp = G.p.hp;
    });
    assert.equal(hits.length, 3, JSON.stringify(hits));
    assert.ok(hits[0][0] >= 10 && hits[0][0] <= 10.05 + 1e-9, `first at ${hits[0][0]}`); // step 200 or 201, by rounding
    close(hits[1][0] - hits[0][0], 3, 0.051);
    close(hits[2][0] - hits[1][0], 3, 0.051);
    for (const [, lost] of hits) close(lost, hit, 1e-9);
    assert.deepEqual(calls.toasts().filter((t) => t === DARK_TEXT).length, 3);
  }
  const G = state({ time: NIGHT, p: AWAY });
  run(G, 9);
  G.torch = 4;
  run(G, 3.95);
  assert.equal(G.darkExposure, 0);
  run(G, 9.5);
  assert.equal(G.p.hp, 100, 'the count started again when the torch went out');
  run(G, 0.6);
  assert.equal(G.p.hp, 91);
});

test('light and dark: sea, cave lantern, torch, camp fire, burning hearth or lodge, shelter', () => {
  const cases = [
    // [what, patch, lit]
    ['open night', { time: NIGHT, p: AWAY }, false],
    ['at sea', { time: NIGHT, area: 'sea', p: { x: 1000, y: 800 } }, true],
    ['cave without the lantern', { time: NIGHT, area: 'cave', p: { x: 400, y: 1150 } }, false],
    ['cave with the lantern', { time: NIGHT, area: 'cave', tools: { lantern: true }, p: { x: 400, y: 1150 } }, true],
    ['torch', { time: NIGHT, torch: 1, p: AWAY }, true],
    ['camp fire at 99.9', { time: NIGHT, build: { fire: true }, fuel: 5, p: { x: 1008 + 99.9, y: 954 } }, true],
    ['camp fire at 100', { time: NIGHT, build: { fire: true }, fuel: 5, p: { x: 1008 + 100, y: 954 } }, false],
    ['burning hearth at 90', { time: NIGHT, p: AWAY, shelters: [shelter('hearth', { x: AWAY.x + 90, y: AWAY.y }, { fuel: 9 })] }, true],
    ['cold hearth', { time: NIGHT, p: AWAY, shelters: [shelter('hearth', { x: AWAY.x + 20, y: AWAY.y })] }, false],
    ['burning lodge', { time: NIGHT, p: AWAY, shelters: [shelter('lodge', { x: AWAY.x + 20, y: AWAY.y }, { fuel: 9 })] }, true],
    ['burning hut gives no light', { time: NIGHT, p: AWAY, shelters: [shelter('hut', { x: AWAY.x + 20, y: AWAY.y }, { fuel: 9 })] }, false],
    ['hearth of another area', { time: NIGHT, p: AWAY, shelters: [shelter('hearth', AWAY, { fuel: 9, area: 'pine' })] }, false],
    ['broken hearth', { time: NIGHT, p: AWAY, shelters: [shelter('hearth', AWAY, { fuel: 9, hp: 0 })] }, false],
  ];
  for (const [what, patch, lit] of cases) {
    const G = state(patch);
    assert.equal(litAt(G), lit, what);
    assert.equal(isDark(G), !lit, what);
  }
  const G = state({ time: NIGHT, p: AWAY, shelters: [shelter('tent', { x: AWAY.x + 30, y: AWAY.y })], insideShelter: 's-tent' });
  assert.equal(isDark(G), false, 'sheltering is never dark');
  assert.equal(isDark(state({ time: NOON, p: AWAY })), false, 'day is never dark');
});

test('shelter look-ups: inside within 60, nearest dwelling within range, roof at 42', () => {
  const tent = shelter('tent', { x: AWAY.x + 40, y: AWAY.y });
  const hut = shelter('hut', { x: AWAY.x - 30, y: AWAY.y });
  const hearth = shelter('hearth', { x: AWAY.x + 5, y: AWAY.y });
  const G = state({ p: AWAY, shelters: [tent, hut, hearth], insideShelter: 's-tent' });
  assert.equal(safeShelter(G), tent);
  assert.equal(closestShelter(G), hut, 'nearest dwelling; a hearth is none');
  assert.equal(closestShelter(G, 20), null);
  assert.equal(hasRoof(G), true);
  hut.hp = 0;
  assert.equal(closestShelter(G), tent, 'broken ones do not count');
  assert.equal(hasRoof(G), true, 'tent at 40');
  G.p.x -= 21;
  assert.equal(hasRoof(G), false);
  assert.equal(safeShelter(G), null, '61 away');
  G.p.x = AWAY.x;
  tent.area = 'pine';
  assert.equal(safeShelter(G), null, 'another area');
});

test('damage: shelter, invulnerability, armour, then health', () => {
  const hut = () => shelter('hut', { x: START.x + 10, y: START.y });
  const cases = [
    // [what, patch, n, hp after, invuln after, shelter hp after]
    ['plain bite', {}, 12, 88, 1.1],
    ['armour takes 40 %', { tools: { armor: true } }, 12, 100 - 7.2, 1.1],
    ['invulnerable', { p: { invuln: 0.5 } }, 12, 100, 0.5],
    ['sheltered in a hut', { shelters: [hut()], insideShelter: 's-hut', tools: { armor: true } }, 21, 100, 0, 360 - 14.7],
    ['sheltered while invulnerable', { shelters: [hut()], insideShelter: 's-hut', p: { invuln: 1 } }, 10, 100, 1, 353],
    ['a broken hut shelters no more', { shelters: [{ ...hut(), hp: 0 }], insideShelter: 's-hut' }, 10, 90, 1.1, 0],
  ];
  for (const [what, patch, n, hp, invuln, shelterHp] of cases) {
    const calls = recorder();
    const G = state({ ...patch, p: { ...START, ...patch.p } });
    damage(G, n);
    close(G.p.hp, hp, 1e-9, what);
    close(G.p.invuln, invuln, 1e-12, what);
    if (shelterHp !== undefined) close(G.shelters[0].hp, shelterHp, 1e-9, what);
    const struck = hp < 100;
    assert.deepEqual(calls.of('sound'), struck ? [['hurt']] : [], what);
    assert.deepEqual(calls.of('heroAction'), struck ? [['hurt', 0.34]] : [], what);
    if (struck) assert.deepEqual(calls.of('burst'), [[{ x: START.x, y: START.y }, '#dd9588', 7]], what);
  }
  // A second bite inside 1.1 s takes nothing; after it, the bite lands.
  const G = state({ p: START });
  damage(G, 12);
  run(G, 1);
  damage(G, 12);
  assert.equal(G.p.hp, 88);
  run(G, 0.15);
  damage(G, 12);
  assert.equal(G.p.hp, 76);
  // The last bite fells the hero, once.
  const calls = recorder();
  const L = state({ p: { ...START, hp: 5 } });
  damage(L, 9);
  assert.deepEqual([L.p.hp, L.dead, L.deathDelay, L.p.invuln], [0, true, 1.05, 0]);
  assert.equal(calls.of('save').length, 1);
  damage(L, 9);
  assert.equal(calls.of('save').length, 1);
});

test('wetness and spirit rates', () => {
  const roofed = (at) => [shelter('tent', { x: at.x + 30, y: at.y })];
  const wet = [
    // [what, patch, wet per second]
    ['rain in the open', { time: RAIN_DAY, p: AWAY }, 0.7],
    ['rain with the raincoat', { time: RAIN_DAY, tools: { coat: true }, p: AWAY }, 0.15],
    ['rain under a roof', { time: RAIN_DAY, p: AWAY, shelters: roofed(AWAY) }, -0.5],
    ['dry weather', { time: NOON, p: AWAY }, -0.5],
  ];
  for (const [what, patch, rate] of wet) {
    const G = run(state({ ...patch, p: { ...patch.p, wet: 50 } }), 1);
    close(G.p.wet, 50 + rate, 1e-9, what);
  }
  const fire = { build: { fire: true }, fuel: 100 };
  const mood = [
    // [what, patch, spirit per second]
    ['calm day', { time: NOON, p: AWAY }, 0.055],
    ['sheltering', { time: NIGHT, p: AWAY, shelters: roofed(AWAY), insideShelter: 's-tent' }, 0.35],
    ['by the fire at night', { time: NIGHT, ...fire, p: START }, 0.14],
    ['dark', { time: NIGHT, p: AWAY }, -0.42],
    ['night with a torch', { time: NIGHT, torch: 50, p: AWAY }, -0.08],
    ['cave with the lantern by day', { time: NOON, area: 'cave', tools: { lantern: true }, p: { x: 400, y: 1150 } }, -0.08],
    ['soaked on a calm day', { time: NOON, p: { ...AWAY, wet: 80 } }, 0.055 - 0.08],
  ];
  for (const [what, patch, rate] of mood) {
    const G = run(state({ ...patch, p: { sanity: 50, ...patch.p } }), 1);
    close(G.p.sanity, 50 + rate, 1e-9, what);
  }
});

test('seasons and shelter warmth', () => {
  const FROST = 10 * 240 + 100; // day 11, by day, no rain
  const DRY = 15 * 240 + 100; // day 16
  const cases = [
    // [what, patch, temp per second, hunger per second]
    ['frost in the open', { time: FROST, p: AWAY }, 0.22 - 0.2, -0.05],
    ['frost with the raincoat', { time: FROST, tools: { coat: true }, p: AWAY }, 0.22 - 0.07, -0.05],
    ['frost under a roof', { time: FROST, p: AWAY, shelters: [shelter('tent', AWAY)] }, 0.22 + 0.35, -0.05],
    ['dry season in the open', { time: DRY, p: AWAY }, 0.22, -0.075],
    ['dry season under a roof', { time: DRY, p: AWAY, shelters: [shelter('tent', AWAY)] }, 0.22 + 0.35, -0.05],
    ['a burning hut at 80 warms', { time: NOON, p: AWAY, shelters: [shelter('hut', { x: AWAY.x + 80, y: AWAY.y }, { fuel: 9 })] }, 0.22 + 0.35, -0.05],
    ['a burning hearth does not', { time: NOON, p: AWAY, shelters: [shelter('hearth', { x: AWAY.x + 20, y: AWAY.y }, { fuel: 9 })] }, 0.22, -0.05],
  ];
  for (const [what, patch, temp, hunger] of cases) {
    const G = run(state({ ...patch, p: { temp: 50, hunger: 50, ...patch.p } }), 1);
    close(G.p.temp, 50 + temp, 1e-9, `${what}: temp`);
    close(G.p.hunger, 50 + hunger, 1e-9, `${what}: hunger`);
  }
  assert.equal(fireWarm(state({ time: FROST, build: { fire: true }, fuel: 1, p: START })), true);
  // The fire's reach is strict: one pixel short of 100 warms, 100 does not.
  for (const [dy, warm] of [[99.9, true], [100, false]]) {
    assert.equal(fireWarm(state({ time: FROST, build: { fire: true }, fuel: 1, p: { x: 1008, y: 954 + dy } })), warm, `at ${dy}`);
  }
});

test('shelter upkeep: fuel everywhere, tents wear in the rain here only', () => {
  const here = shelter('tent', AWAY, { id: 'a', fuel: 10 });
  const there = shelter('tent', AWAY, { id: 'b', fuel: 0.5, area: 'pine' });
  const G = run(state({ time: RAIN_DAY, p: { x: AWAY.x + 300, y: AWAY.y }, shelters: [here, there] }), 2);
  close(here.fuel, 8, 1e-9);
  assert.equal(there.fuel, 0);
  close(here.hp, 180 - 0.07, 1e-9);
  assert.equal(there.hp, 180);
  assert.equal(G.shelters.length, 2);
});

test('sheltering: moving leaves; a siege wears the dwelling down and puts the hero out', () => {
  let calls = recorder();
  const tent = shelter('tent', { x: AWAY.x + 20, y: AWAY.y });
  const G = state({ p: AWAY, shelters: [tent], insideShelter: 's-tent' });
  update(G, DT, input({ keys: { d: true } }));
  assert.equal(G.insideShelter, null);
  assert.deepEqual(calls.toasts(), ['离开庇护所']);

  for (const [type, rate] of [['hut', 4], ['lodge', 1.5]]) {
    calls = recorder();
    const home = shelter(type, { x: AWAY.x + 20, y: AWAY.y });
    const wolf = (dx, hp = 30) => ({ type: 'wolf', x: home.x + dx, y: home.y, hp, hit: 0, attack: 0, wander: 0 });
    const H = state({ time: NIGHT, p: AWAY, shelters: [home], insideShelter: home.id });
    H.enemies.push(wolf(50), wolf(-60), wolf(71), wolf(10, 0));
    // The upkeep alone, so the wolves hold their places.
    for (let i = 0; i < 20; i++) updateWild(H, DT);
    close(home.hp, { hut: 360, lodge: 650 }[type] - 2 * rate, 1e-9, type);
  }
  calls = recorder();
  const weak = shelter('hut', { x: AWAY.x + 20, y: AWAY.y }, { hp: 0.3 });
  const W = state({ time: NIGHT, p: AWAY, shelters: [weak], insideShelter: weak.id });
  W.enemies.push({ type: 'wolf', x: weak.x, y: weak.y + 30, hp: 30 });
  run(W, 0.2);
  assert.equal(weak.hp, 0);
  assert.equal(W.insideShelter, null);
  assert.deepEqual(calls.toasts(), ['庇护所被破坏了！离开并寻找安全地点']);
});

test('apparitions fade all at once when spirit rises above 45; the clock runs', () => {
  const G = state({ p: { ...AWAY, sanity: 44 } });
  const list = G.enemies;
  const others = list.length;
  const far = { x: AWAY.x - 400, y: AWAY.y }; // beyond their chase, within sight
  list.push({ type: 'shadow', ...far, hp: 10 }, { type: 'shadow', x: far.x + 5, y: far.y, hp: 10 });
  run(G, 1);
  assert.equal(G.enemies.length, others + 2);
  close(G.shadowClock, 1, 1e-9);
  G.p.sanity = 46;
  update(G, DT, input());
  assert.equal(G.enemies.length, others);
  assert.equal(G.enemies, list, 'the area keeps its one creature list');
});
