// A whole run played by the automatic player from the new run to the rescue,
// by the rules alone: the hero first left to fall and woken at the camp,
// then every objective in its turn, the beacon repaired, the choice to stay,
// and the signal sent a day later. What it saves on the way loads again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { playSeed } from '../../bench/autoplay/run.js';
import { validSave } from '../src/save/index.js';
import { quest } from '../src/sim/quest.js';

const SEED = 1000;

test('a new run is played from the fall and the wake through all twelve objectives to the rescue', { timeout: 240000 }, () => {
  const reached = [];
  const saved = new Map();
  let stayed = false;
  const { result, page } = playSeed(SEED, {
    neglect: true,
    stay: true,
    onObjective(event, p) {
      reached.push(event);
      saved.set(event.objective, p.saveText());
    },
    onStep(p) {
      if (p.G.staying) stayed = true;
    },
  });
  const G = page.G;
  assert.equal(result.outcome, 'rescued', JSON.stringify(result));
  assert.deepEqual(reached.map((e) => e.objective), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]);
  for (let i = 1; i < reached.length; i++) {
    assert.ok(reached[i].day >= reached[i - 1].day && reached[i].minutes >= reached[i - 1].minutes, 'days and minutes only grow');
  }
  // The fall: recorded as a defeat, the hero woken at the camp.
  assert.ok(G.stats.deaths >= 1 && page.records.includes('defeat'));
  // Staying first, then the beacon's own rescue, from day 5 on.
  assert.ok(stayed, 'the player chose to stay before sending the signal');
  assert.equal(G.won && G.rescued, true);
  assert.equal(G.homecoming.source, 'beacon');
  assert.ok(result.day >= 5);
  assert.equal(quest(G).title, '你已平安归家');
  // Each moment's record loads as a save, standing where it was saved.
  for (const [k, text] of [[1, saved.get(1)], [8, saved.get(8)], [11, saved.get(11)]]) {
    const state = validSave(JSON.parse(text));
    assert.ok(state, `the record of objective ${k} loads`);
    assert.ok(quest(state).index > k, `the record of objective ${k} is past it`);
  }
  assert.equal(validSave(JSON.parse(saved.get(11))).repaired, true);
});
