// What the island sounds like from where the hero stands: the scene the game
// builds from the state, the bed levels that follow from it, and which
// effects the rules' plain `port.sound(name)` calls let through a dialog.
import test from 'node:test';
import assert from 'node:assert/strict';
import { create } from '../src/audio.js';
import { bedTargets, isActive } from '../src/audio/levels.js';
import { audioScene } from '../src/audio/scene.js';
import { effectOptions } from '../src/audio/wiring.js';
import { camp } from '../src/data/world.js';
import { state, NOON, NIGHT, RAIN_DAY } from './tick-fixture.mjs';
import { ASSETS, flush, makePage } from './audio-fixture.mjs';

const PLAY = { started: true, paused: false, preview: false, hidden: false };
const SHORE = { x: 720, y: 1356 }; // only the probe to the south is over the sea
const POINT = { x: 644, y: 1368 }; // two probes over the sea
const near = (dx) => ({ x: camp.x + dx, y: camp.y });

function tent(patch = {}) {
  return { id: 7, type: 'tent', area: 'home', x: camp.x, y: camp.y, hp: 100, fuel: 0, ...patch };
}

// A playable state with the hero at the camp centre unless placed elsewhere.
const at = (patch = {}) => state({ ...patch, p: { ...camp, ...patch.p } });

function beds(G, page = PLAY) {
  const scene = audioScene(G, page);
  const levels = bedTargets(scene, isActive(scene, true));
  for (const k in levels) levels[k] = Math.round(levels[k] * 1000) / 1000;
  return levels;
}

const SILENT = { waves: 0, wind: 0, rain: 0, birds: 0, fire: 0, cave: 0 };

test('scene: bed levels from the hero\'s surroundings', () => {
  const cases = [
    ['inland at noon, no fire', {}, { ...SILENT, wind: 0.1, birds: 0.3 }],
    ['on the shore, one probe over the sea', { p: SHORE }, { ...SILENT, waves: 0.25, wind: 0.1, birds: 0.3 }],
    ['on a point, the surf at its full', { p: POINT }, { ...SILENT, waves: 0.5, wind: 0.1, birds: 0.3 }],
    ['at night the birds are quiet', { time: NIGHT }, { ...SILENT, wind: 0.1 }],
    ['beside the lit campfire', { build: { fire: true }, fuel: 60 }, { ...SILENT, wind: 0.1, birds: 0.3, fire: 0.6 }],
    ['halfway out of the fire\'s hearing', { build: { fire: true }, fuel: 60, p: near(57.5) }, { ...SILENT, wind: 0.1, birds: 0.3, fire: 0.3 }],
    ['a cold campfire is silent', { build: { fire: true }, fuel: 0 }, { ...SILENT, wind: 0.1, birds: 0.3 }],
    ['rain in the open', { time: RAIN_DAY }, { ...SILENT, wind: 0.38, rain: 0.55 }],
    ['rain heard from inside a tent', { time: RAIN_DAY, shelters: [tent()], insideShelter: 7 }, { ...SILENT, wind: 0.106, rain: 0.154 }],
    ['a fallen tent keeps no rain off', { time: RAIN_DAY, shelters: [tent({ hp: 0 })], insideShelter: 7 }, { ...SILENT, wind: 0.38, rain: 0.55 }],
    ['at sea', { area: 'sea' }, { ...SILENT, waves: 0.7, wind: 0.25 }],
    ['in the cave, even on a rainy day', { area: 'cave', time: RAIN_DAY }, { ...SILENT, cave: 0.7 }],
  ];
  for (const [name, patch, want] of cases) assert.deepEqual(beds(at(patch)), want, name);
});

test('scene: fires of the current area only, and the run\'s state', () => {
  const hearth = { id: 3, type: 'hearth', area: 'home', x: camp.x + 55, y: camp.y, hp: 120, fuel: 30 };
  const cases = [
    ['a burning hearth 55 away', [hearth], 0.5],
    ['a hearth without fuel', [{ ...hearth, fuel: 0 }], 0],
    ['a broken hearth', [{ ...hearth, hp: 0 }], 0],
    ['a hearth on another island', [{ ...hearth, area: 'pine' }], 0],
    ['a burning tent is no fire', [{ ...hearth, type: 'tent' }], 0],
    ['the nearer of two fires', [hearth, { ...hearth, id: 4, type: 'lodge', x: camp.x + 11 }], 0.9],
  ];
  for (const [name, shelters, want] of cases) {
    assert.equal(Math.round(audioScene(at({ shelters }), PLAY).fire * 100) / 100, want, name);
  }

  const G = at();
  assert.equal(audioScene(G, PLAY).ground, 'grass');
  assert.equal(audioScene(at({ p: { x: 1296, y: 552 } }), PLAY).ground, 'stone');
  assert.deepEqual(audioScene(null, PLAY), { started: false });
  assert.deepEqual(audioScene(G, { ...PLAY, started: false }), { started: false });
  // A dialog silences the beds unless it is the sound dialog; so does an ended run.
  assert.deepEqual(beds(G, { ...PLAY, paused: true }), SILENT);
  assert.equal(beds(G, { ...PLAY, paused: true, preview: true }).birds, 0.3);
  assert.deepEqual(beds(at({ dead: true })), SILENT);
  assert.deepEqual(beds(at({ won: true })), SILENT);
  assert.deepEqual(beds(G, { ...PLAY, hidden: true }), SILENT);
});

test('effects called by name: interface sounds play through a dialog, world sounds wait', async () => {
  const page = makePage();
  const engine = create({ env: page.env, document: page.document, storage: page.storage, assets: ASSETS });
  const sound = (name, options) => engine.effect(name, effectOptions(name, options));
  engine.unlock();
  const paused = audioScene(state({ time: NOON }), { ...PLAY, paused: true });
  engine.update(0, paused);
  await flush();
  for (const name of ['save', 'eat', 'craft', 'build', 'button', 'chop', 'hurt', 'day', 'chest']) sound(name);
  sound('pickup', { world: false }); // taken from a drying rack
  sound('chest', { world: false, gain: 2 }); // the beacon repaired; the chest above spent nothing
  await flush();
  assert.deepEqual(
    page.played().map((f) => f.match(/fx-(\w+)-/)[1]),
    ['save', 'eat', 'craft', 'build', 'button', 'pickup', 'chest'],
  );
  // Cooldowns hold for calls by name: a second save within 0.5 s is dropped.
  page.tick(0.3);
  sound('save');
  page.tick(0.3);
  sound('save');
  await flush();
  assert.equal(page.played().filter((f) => f.includes('fx-save-')).length, 2);
  assert.deepEqual(effectOptions('build', { world: false, gain: 0.45 }), { world: false, gain: 0.45 });
  assert.deepEqual(effectOptions('chop', 'loud'), { world: true });
});
