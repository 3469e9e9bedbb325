// Every record the save rules accept must, once loaded, played for a few
// seconds and saved, give a record they accept again: the game never writes
// a save it would refuse to read.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createSaves, validSave } from '../src/save/index.js';
import { LIMITS } from '../src/save/limits.js';
import { readyForPlay } from '../src/sim/state.js';
import { installPort, resetPort } from '../src/sim/port.js';
import { update } from '../src/sim/tick.js';
import { rng } from '../src/sim/rng.js';
import { freshState, memoryStorage, session } from './save-helpers.mjs';

const deer = (i) => ({ id: `d-${i}`, type: 'deer', x: 400 + (i % 20) * 10, y: 400 + Math.floor(i / 20) * 10, hp: 30 });
const fill = (list, n, make) => {
  while (list.length < n) list.push(make(list.length));
};

// Changes that push an accepted record to the edge of what the rules allow.
// Each is drawn independently, so the cases also meet in combinations.
const EDGES = [
  ['200 creatures at home, none of them a resident', (s) => {
    s.worlds.home.enemies = [];
    fill(s.worlds.home.enemies, LIMITS.animals, deer);
    s.enemies = s.worlds.home.enemies;
  }],
  ['calendar time just under its limit', (s, r) => { s.time = LIMITS.time - r() * 0.5; }],
  ['world time just under its limit', (s, r) => { s.worldTime = LIMITS.time - r() * 0.5; }],
  ['an older record without a world clock', (s) => { delete s.worldTime; }],
  ['a depleted node due back at the largest amount', (s) => {
    Object.assign(s.worlds.home.entities[0], { amount: 0, max: LIMITS.entityAmountBelow - 1, ready: 0 });
  }],
  ['a depleted node whose stored full amount is out of bounds', (s) => {
    Object.assign(s.worlds.home.entities[1], { amount: 0, max: 1e9, ready: 0 });
  }],
  ['the camp fire at its stored limit', (s) => { s.build.fire = true; s.fuel = LIMITS.campFuel; }],
  ['the hero on the map edge', (s) => { s.p.x = 0; s.p.y = 0; }],
  ['in the cave', (s) => { s.area = 'cave'; s.p.x = 360; s.p.y = 1190; }],
];

const CASES = 60;
const PLAY_SECONDS = 3;
const DT = 0.05;

function play(G, seconds) {
  const keys = { d: true, s: true };
  const input = { started: true, paused: false, keys, joy: { x: 0, y: 0 }, pointerMove: null };
  for (let t = 0; t < seconds; t += DT) update(G, DT, input);
}

test('accepted, loaded, played and saved gives an accepted record again', () => {
  const names = ['toast', 'sound', 'save', 'burst', 'float', 'heroAction', 'animate', 'clearInput', 'updateUI'];
  installPort(Object.fromEntries(names.map((n) => [n, () => {}])));
  try {
    const r = rng(16);
    for (let i = 0; i < CASES; i++) {
      const record = freshState();
      // The first cases take each change alone, the rest a random mix.
      const chosen = i < EDGES.length ? [EDGES[i]] : EDGES.filter(() => r() < 0.4);
      for (const [, change] of chosen) change(record, r);
      const what = chosen.map(([name]) => name).join(' + ') || 'a fresh record';
      const text = JSON.stringify(record);

      const G = validSave(JSON.parse(text));
      assert.ok(G, `accepted to begin with: ${what}`);
      readyForPlay(G);
      play(G, PLAY_SECONDS);
      const storage = memoryStorage();
      const { store } = createSaves({ storage, session: session(G) });
      assert.equal(store.save(), true, `saved: ${what}`);
      const again = validSave(JSON.parse(storage.getItem('conch-cove-v1')));
      assert.ok(again, `accepted after a save: ${what}`);
    }
  } finally {
    resetPort();
  }
});
