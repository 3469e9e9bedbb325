import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { calendar } from '../src/journey.js';
import {
  day, phase, night, phaseName, season, rain, fog, weatherNow, countdown, darkness,
  worldNow, advanceWorld, onNewDay, jumpToDawn,
} from '../src/sim/time.js';
import { weatherView } from '../src/sim/weather.js';
import { installPort, resetPort } from '../src/sim/port.js';

const close = (a, b, eps = 1e-9) => assert.ok(Math.abs(a - b) < eps, `${a} ≉ ${b}`);

afterEach(resetPort);

test('calendar conversions and their examples', () => {
  assert.deepEqual([calendar.day, calendar.daylight, calendar.daylightSeconds, calendar.nightSeconds], [240, 168, 360, 72]);
  for (const [t, r] of [[0, 0], [84, 180], [168, 360], [200, 392], [240, 432], [480 + 84, 864 + 180]]) {
    close(calendar.toReal(t), r);
  }
  close(calendar.advance(100, 60), 128);
  close(calendar.advance(160, 30), 180 + 6 / 7);
  close(calendar.advance(230, 20), 244 + 2 / 3);
  close(calendar.advance(160, 60), 210 + 6 / 7); // resting across sunset
  close(calendar.advance(100, 0.05), 100 + 0.05 * 168 / 360); // one tick
  assert.equal(calendar.untilSunset(0), 360);
  assert.equal(calendar.untilSunset(120), 102.857142857);
  assert.equal(calendar.untilSunset(168), 0);
  assert.equal(calendar.untilSunset(200), 0);
});

test('toReal and fromReal are inverse', () => {
  for (let t = 0; t < 2400; t += 3.7) close(calendar.fromReal(calendar.toReal(t)), t, 1e-9 * Math.max(1, t));
  for (let r = 0; r < 4320; r += 5.3) close(calendar.toReal(calendar.fromReal(r)), r, 1e-9 * Math.max(1, r));
});

const at = (time, area = 'home') => ({ time, area });

test('day, phase, night and the names of the day', () => {
  assert.equal(day(at(0)), 1);
  assert.equal(day(at(239.99)), 1);
  assert.equal(day(at(240)), 2);
  close(phase(at(300)), 0.25);
  assert.ok(!night(at(167.9)));
  assert.equal(phaseName(at(167.9)), '黄昏');
  assert.ok(night(at(168)));
  assert.equal(phaseName(at(168)), '夜晚');
  assert.deepEqual([0, 47.9, 48, 119.9, 120].map((t) => phaseName(at(t))), ['清晨', '清晨', '白昼', '白昼', '黄昏']);
});

test('seasons cycle every five days', () => {
  const of = (d) => season(at((d - 1) * 240 + 10));
  assert.deepEqual([1, 5, 6, 10, 11, 15, 16, 20, 21, 26].map(of), ['温和季', '温和季', '雨季', '雨季', '霜季', '霜季', '旱季', '旱季', '温和季', '雨季']);
});

test('rain falls in its window on every third day and through the rainy season, never in the cave', () => {
  const rainsAt = (d, unit, area) => rain(at((d - 1) * 240 + unit, area));
  for (const d of [3, 6, 7, 9, 10, 12, 26, 30, 46]) {
    assert.ok(rainsAt(d, 37, 'home') && rainsAt(d, 208, 'sea'), `day ${d}`);
    assert.ok(!rainsAt(d, 36, 'home') && !rainsAt(d, 208.9, 'home'), `day ${d} window`);
    assert.ok(!rainsAt(d, 100, 'cave'));
  }
  for (const d of [1, 2, 4, 5, 11, 13, 22]) assert.ok(!rainsAt(d, 100, 'home'), `day ${d} is dry`);
});

test('fog only on day 4, and the weather view picks its kind by priority', () => {
  assert.ok(fog(at(3 * 240 + 10)));
  assert.ok(!fog(at(23 * 240 + 10)));
  assert.equal(weatherNow(at(3 * 240 + 10)).key, 'fog');
  assert.equal(weatherNow(at(3 * 240 + 10, 'cave')).key, 'cave');
  assert.equal(weatherNow(at(2 * 240 + 100)).key, 'rain');
  assert.equal(weatherView().key, 'clear');
  assert.equal(weatherView({ foggy: true, windy: true }).key, 'wind');
  assert.equal(weatherView({ raining: true, windy: true }).key, 'rain');
  assert.deepEqual(weatherView({ underground: true, raining: true, dark: true }), {
    key: 'cave', label: '地下', alt: '地下', src: 'assets/weather/weather-cave.svg',
    cycleKey: 'night', cycleAlt: '黑夜', cycleSrc: 'assets/weather/cycle-night.svg',
  });
  assert.deepEqual(
    [weatherView({ foggy: true }).label, weatherView().label, weatherView().cycleAlt, weatherView().cycleSrc],
    ['薄雾', '晴朗', '白天', 'assets/weather/cycle-day.svg'],
  );
});

test('darkness follows its curve through the day', () => {
  for (const [p, d] of [[0.65, 0.16], [0.7, 0.32], [0.75, 0.67], [0.764, 0.76], [0.95, 0.76], [0.05, 0.04], [0.5, 0], [0.6, 0], [0.08, 0]]) {
    close(darkness(p), d);
  }
  assert.equal(darkness(0.5, true), 0.84);
});

test('HUD countdown: seconds to sunset by day, to dawn at night', () => {
  close(countdown(at(120)), 102.857142857);
  assert.equal(countdown(at(200)), 40);
});

test('advancing the world moves both clocks and clears expired loot', () => {
  const G = { time: 100, worldTime: 500, area: 'home', entities: [], worlds: {} };
  advanceWorld(G, 0.05);
  close(G.time, 100 + 0.05 * 168 / 360);
  close(G.worldTime, 500.05);

  const old = { time: 160, entities: [{ type: 'loot', id: 'x', expiresAt: 520 }], worlds: {} };
  assert.equal(worldNow(old), 160, 'no world clock: the calendar time stands in');
  advanceWorld(old, 360);
  close(old.time, 366.4); // through the night into the next day
  assert.equal(old.worldTime, 520);
  assert.equal(old.entities.length, 0);
});

test('the new day is announced once, strays vanish, residents and living boars stay', () => {
  const said = [];
  installPort({ toast: (t) => said.push(['toast', t]), sound: (n) => said.push(['sound', n]), save: () => said.push(['save']) });
  const enemies = [
    { id: 'home-hunt-0', type: 'deer', homeX: 1, homeY: 1, hp: 0 },
    { type: 'wolf', hp: 30 },
    { type: 'boar', hp: 40 },
    { type: 'boar', hp: 0 },
  ];
  const G = { time: 480, dayAnnounced: 2, repaired: false, stats: { nights: 0 }, enemies };
  assert.equal(onNewDay(G), true);
  assert.deepEqual(said, [['toast', '第 3 天：午后有雨，准备好燃料或雨披'], ['sound', 'day'], ['save']]);
  assert.equal(G.dayAnnounced, 3);
  assert.equal(G.stats.nights, 2);
  assert.deepEqual(G.enemies.map((c) => c.type), ['deer', 'boar']);
  assert.equal(G.enemies, enemies, 'the bound list is changed in place');
  assert.equal(onNewDay(G), false);
  assert.equal(said.length, 3);

  const texts = [];
  installPort({ toast: (t) => texts.push(t) });
  for (const [time, repaired] of [[1200, true], [1440, true], [1440, false], [720, true]]) {
    onNewDay({ time, dayAnnounced: 1, repaired, stats: {}, enemies: [] });
  }
  assert.deepEqual(texts, [
    '第 5 天：救援船已接近！去南岸海边的信标呼叫救援',
    '第 5 天：救援船已接近！去南岸海边的信标呼叫救援',
    '第 7 天：你又撑过了一夜。',
    '第 4 天：你又撑过了一夜。',
  ]);
});

test('sleeping at unit 200 of day 2 wakes at the dawn of day 3, 40 seconds later', () => {
  const texts = [];
  installPort({ toast: (t) => texts.push(t) });
  const G = { time: 440, worldTime: 900, dayAnnounced: 2, stats: {}, enemies: [], entities: [], worlds: {} };
  assert.equal(jumpToDawn(G), 40);
  assert.deepEqual([G.time, G.worldTime], [480, 940]);
  onNewDay(G);
  assert.deepEqual(texts, ['第 3 天：午后有雨，准备好燃料或雨披']);
});
