// Cost of choosing the interaction target on a full home island with a
// hundred loot bundles lying about, the hero walking a loop across the camp
// and the woods. Prints figures only; the goal is a median under 0.05 ms.
// usage: node bench/nearest.mjs
import { fresh, readyForPlay } from '../client/src/sim/state.js';
import { nearest } from '../client/src/sim/gather.js';
import { TITLE_SEED } from '../client/src/data/state.js';

const CALLS = 20000;
const BATCH = 50; // calls per timing sample, so the clock's grain does not dominate

const G = readyForPlay(fresh(TITLE_SEED));
G.build.fire = true;
G.build.farm = true;
for (let i = 0; i < 100; i++) {
  G.entities.push({
    id: `drop-${i}-w${i}`, type: 'loot', x: 500 + 11 * i, y: 700 + 5 * (i % 40), amount: 1, max: 1,
    loot: { meat: 2, hide: 1 }, expiresAt: 1e9, ready: Infinity,
  });
}
for (let i = 0; i < 40; i++) {
  G.shelters.push({ id: `s-${i}`, type: 'tent', area: i % 2 ? 'home' : 'pine', x: 300 + 37 * i, y: 400 + 19 * i, hp: 300 });
}

const samples = [];
let found = 0;
for (let i = 0; i < CALLS / BATCH; i++) {
  const t0 = performance.now();
  for (let j = 0; j < BATCH; j++) {
    const a = ((i * BATCH + j) % 400) / 400 * 2 * Math.PI;
    G.p.x = 1008 + 420 * Math.cos(a);
    G.p.y = 900 + 300 * Math.sin(a);
    if (nearest(G)) found++;
  }
  samples.push((performance.now() - t0) / BATCH);
}
samples.sort((a, b) => a - b);
const median = samples[samples.length >> 1];
const p99 = samples[Math.floor(samples.length * 0.99)];
console.log(`entities ${G.entities.length}, shelters ${G.shelters.length}, targets found in ${found} of ${CALLS} calls`);
console.log(`nearest(): median ${(median * 1000).toFixed(1)} µs, p99 ${(p99 * 1000).toFixed(1)} µs (goal: median under 50 µs)`);
