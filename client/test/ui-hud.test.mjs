// What the HUD says for a state: clocks, day and phase lines, the location
// banner, notices, interaction hints, the hotbar's slots and signature.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { state, NOON, NIGHT, RAIN_DAY } from './tick-fixture.mjs';
import { TILE, COLS, ROWS, SAND, camp, beacon, landmarks } from '../src/data/world.js';
import { homeTile } from '../src/sim/home.js';
import {
  clock, dayLine, phaseLine, locationOf, noticeOf, hintLabel, hotSlots, hotSignature, exploredPercent, tipOf,
  survivalLine, whole, percent,
} from '../src/ui/format.js';

test('clock rounds up to whole seconds and lets minutes run past 99', () => {
  for (const [s, text] of [[59.2, '01:00'], [-4, '00:00'], [0, '00:00'], [6000, '100:00'], [61, '01:01'], [NaN, '00:00'], [359.01, '06:00']]) {
    assert.equal(clock(s), text, `clock(${s})`);
  }
  assert.equal(whole(99.01), 100);
  assert.equal(percent(140), '100%');
  assert.equal(percent(-3), '0%');
});

test('day line and the phase bar count to sunset by day and to dawn by night', () => {
  const cases = [
    [0, '第 1 天 · 清晨', '距离日落 06:00', 0],
    [NOON, '第 1 天 · 白昼', `距离日落 ${clock((168 - 100) * 360 / 168)}`, 100 / 240 * 100],
    [150, '第 1 天 · 黄昏', `距离日落 ${clock((168 - 150) * 360 / 168)}`, 150 / 240 * 100],
    [NIGHT, '第 1 天 · 夜晚', '距离天亮 01:00', 75],
    [RAIN_DAY, '第 3 天 · 白昼', null, null],
  ];
  for (const [time, day, text, fill] of cases) {
    const G = state({ time });
    assert.equal(dayLine(G), day);
    const ph = phaseLine(G);
    if (text) assert.equal(ph.text, text, `time ${time}`);
    if (fill !== null) assert.ok(Math.abs(ph.fill - fill) < 1e-9);
  }
});

function findTile(pred) {
  for (let r = ROWS - 1; r >= 0; r--) {
    for (let c = 0; c < COLS; c++) {
      const x = c * TILE + TILE / 2;
      const y = r * TILE + TILE / 2;
      if (pred(x, y)) return { x, y };
    }
  }
  throw new Error('no such tile');
}

test('the location banner: camp, woods, landmarks, the south coast and other areas', () => {
  const far = (a, b, d) => Math.hypot(a.x - b.x, a.y - b.y) > d;
  const beach = findTile((x, y) => y > 1250 && homeTile(x, y) === SAND && far({ x, y }, beacon, 120) && landmarks.every((l) => far({ x, y }, l, 170)));
  const northBeach = findTile((x, y) => y < 1240 && y > 1100 && homeTile(x, y) === SAND && landmarks.every((l) => far({ x, y }, l, 170)));
  const cases = [
    [{ x: camp.x + 20, y: camp.y }, '南岸营地', 'SOUTHERN SHORE', '南岸 · 初醒之地'],
    [{ x: camp.x + 191, y: camp.y }, '雾林', 'THE MISTY WOODS', '雾林 · 向未知出发'],
    [{ x: camp.x + 190, y: camp.y }, '南岸营地'],
    [{ x: landmarks[0].x + 169, y: landmarks[0].y }, '潮汐沉船', 'THE TIDAL WRECK', '西岸 / 漂来的秘密'],
    [{ x: landmarks[2].x, y: landmarks[2].y + 170 }, '旧日矿坑', 'THE OLD QUARRY'],
    [{ x: beacon.x + 119, y: beacon.y }, '南岸海滩', 'SOUTHERN COAST', '南岸 · 海边信标与浅滩'],
    [beach, '南岸海滩'],
  ];
  for (const [p, name, english, sub] of cases) {
    const at = locationOf(state({ p }));
    assert.equal(at.name, name, `${p.x},${p.y}`);
    if (english) assert.equal(at.english, english);
    if (sub) assert.equal(at.sub, sub);
  }
  assert.notEqual(locationOf(state({ p: northBeach })).name, '南岸海滩', 'a beach north of the line');
  const pine = locationOf(state({ area: 'pine', p: { x: beacon.x, y: beacon.y } }));
  assert.deepEqual(pine, { name: '松风岛', english: 'PINEWIND ISLAND', sub: '林间猎场 · 皮革与蜂蜜' });
});

test('the notice line shows the first that applies', () => {
  const cases = [
    [{ p: { hunger: 19.9, temp: 10 }, time: NIGHT }, '饥饿了，按 6 吃浆果，按 7 吃烤食'],
    [{ p: { hunger: 20, temp: 29 }, time: NIGHT }, '体温偏低，尽快返回篝火旁'],
    [{ time: NIGHT }, '夜幕降临 · 火光能驱赶野兽'],
    [{ time: 2 * 240 + 10 }, '天气预报 · 午后降雨，准备好木材'],
    [{ time: RAIN_DAY }, '雨正在带走体温 · 篝火旁更安全'],
    [{ time: NOON }, ''],
  ];
  for (const [patch, text] of cases) assert.equal(noticeOf(state(patch)), text, JSON.stringify(patch));
});

test('interaction hints by type, tools and the beacon day', () => {
  const G = state();
  const rich = state({ tools: { pick: true, spear: true }, build: { ...G.build, boat: true }, repaired: true, time: 4 * 240 + 10 });
  const cases = [
    [{ type: 'tree' }, G, '采集木材'],
    [{ type: 'ore' }, G, '铜矿 · 需要石镐'],
    [{ type: 'ore' }, rich, '开采铜矿'],
    [{ type: 'ore' }, state({ tools: { ironpick: true } }), '开采铜矿'],
    [{ type: 'fish' }, G, '鱼群 · 需要长矛'],
    [{ type: 'fish' }, rich, '浅滩捕鱼'],
    [{ type: 'beacon' }, G, '维修求救信标'],
    [{ type: 'beacon' }, state({ repaired: true, time: 3 * 240 }), '查看信标'],
    [{ type: 'beacon' }, rich, '呼叫救援'],
    [{ type: 'dock' }, G, '码头 · 先制作木帆船'],
    [{ type: 'dock' }, rich, '上船出海'],
    [{ type: 'port', name: '潮汐岛' }, G, '登岸 · 潮汐岛'],
    [{ type: 'shelter' }, G, '管理庇护所 / 升级 / 进入'],
    [{ type: 'wolf' }, G, '互动'],
  ];
  for (const [thing, S, text] of cases) assert.equal(hintLabel(thing, S), text, thing.type);
});

const slot = (G, key, selected = 0) => hotSlots(G, selected).find((s) => s.key === key);

test('hotbar slots: badges, the low marker at 20 %, broken and never-made tools', () => {
  const G = state({ tools: { axe: true, pick: true, bow: true }, durability: { axe: 20, pick: 21, spear: 0 } });
  G.bag.arrow = 7;
  G.bag.berry = 4;
  const axe = slot(G, 'axe');
  assert.deepEqual(axe.badge, { text: '20%', low: true });
  assert.equal(axe.title, '2 石斧 · 耐久 20% · 耗尽后需要重新制作');
  assert.deepEqual(slot(G, 'pick').badge, { text: '21%', low: false });
  const spear = slot(G, 'spear');
  assert.match(spear.className, /tool-broken/);
  assert.deepEqual(spear.badge, { text: '0%', low: true });
  assert.equal(spear.title, '4 长矛 · 耐久 0% · 已损坏，点击重新制作');
  const bow = slot(G, 'bow');
  assert.deepEqual(bow.badge, { text: '箭7', label: '剩余箭矢 7 支' });
  assert.equal(bow.title, '5 猎弓 · 永久使用 · 剩余箭矢 7 支');
  assert.deepEqual(slot(G, 'berry').badge, { text: '4' });
  assert.equal(slot(G, 'hand').badge, null);
  assert.equal(slot(G, 'fire').badge, null);
  const fresh = state();
  assert.deepEqual(slot(fresh, 'axe').badge, { text: '·' });
  // Not in hand reads as not available: never made, or worn out; owned reads plain.
  const availability = (S) => Object.fromEntries(hotSlots(S, -1).map((s) => [s.key, s.className]));
  assert.deepEqual(availability(fresh), {
    hand: 'slot', axe: 'slot tool-unmade', pick: 'slot tool-unmade', spear: 'slot tool-unmade',
    bow: 'slot tool-unmade', berry: 'slot', meal: 'slot', fire: 'slot', bandage: 'slot',
  });
  assert.deepEqual(Object.entries(availability(G)).filter(([, c]) => c !== 'slot'), [['spear', 'slot tool-broken']]);
  assert.equal(slot(fresh, 'axe').title, '2 石斧 · 尚未制作');
  const iron = state({ tools: { axe: true, ironaxe: true }, durability: { axe: 80 } });
  assert.equal(slot(iron, 'axe').title, '2 石斧 · 耐久 80% · 采集优先使用铁斧，不消耗此工具耐久');
  assert.deepEqual(hotSlots(G, 3).map((s) => s.className.includes('selected')), [false, false, false, true, false, false, false, false, false]);
});

test('the hotbar signature follows what the slots show and nothing else', () => {
  const G = state();
  const base = hotSignature(G, 0);
  const changes = [
    (S) => hotSignature(S, 1),
    (S) => { S.bag.berry += 1; return hotSignature(S, 0); },
    (S) => { S.bag.arrow = 3; return hotSignature(S, 0); },
    (S) => { S.bag.bandage = 1; return hotSignature(S, 0); },
    (S) => { S.tools.axe = true; return hotSignature(S, 0); },
    (S) => { S.durability = { axe: 50 }; return hotSignature(S, 0); },
    (S) => { S.weapon = 'bow'; return hotSignature(S, 0); },
  ];
  for (const change of changes) assert.notEqual(change(state()), base);
  G.bag.wood = 40;
  G.p.x += 30;
  G.time += 10;
  assert.equal(hotSignature(G, 0), base);
});

test('explored share, journal tip and the survival line', () => {
  const G = state({ seen: new Array(COLS * ROWS).fill(0) });
  G.seen.fill(1, 0, 2772);
  assert.equal(exploredPercent(G), 50);
  G.seen.fill(1, 2772, 2772 + 28);
  assert.equal(exploredPercent(G), 51); // 50.5 % rounds to nearest
  const cases = [
    [{ area: 'sea' }, /^WASD 驾驶帆船/],
    [{ area: 'cave' }, /^矿洞出口在南侧梯子/],
    [{ fuel: 59.2, build: { fire: true } }, /^篝火剩余 01:00。按 8 添加两份木材，延长 75 秒。$/],
    [{ fuel: 0, build: { fire: true } }, /^篝火熄灭了。/],
    [{ fuel: 0, build: {} }, /^先采集，再建造。/],
    // On another island the fire spoken of is the camp's at home.
    [{ area: 'pine', fuel: 59.2, build: { fire: true } }, /^螺湾营地 · 篝火剩余 01:00。按 8 添加两份木材，延长 75 秒。$/],
    [{ area: 'tide', fuel: 0, build: { fire: true } }, /^螺湾营地 · 篝火熄灭了。/],
  ];
  for (const [patch, re] of cases) assert.match(tipOf(state(patch)), re);
  assert.equal(survivalLine(state({ p: { wet: 12.2 }, torch: 0 })), '温和季 · 潮湿 13% · T 点燃火把');
  assert.equal(survivalLine(state({ p: { wet: 0 }, torch: 90, time: 5 * 240 + 10 })), '雨季 · 潮湿 0% · 火把 01:30');
});
