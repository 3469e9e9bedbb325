// Page-start costs of the simulation: the title island from its fixed seed,
// new games, and the initialisation chain over a loaded record.
// usage: node bench/sim-start.mjs
import { fresh, initExpedition } from '../client/src/sim/state.js';
import { TITLE_SEED } from '../client/src/data/state.js';

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

function timed(runs, f) {
  const out = [];
  for (let i = 0; i < runs; i++) {
    const t = performance.now();
    f(i);
    out.push(performance.now() - t);
  }
  return out;
}

const [first] = timed(1, () => fresh(TITLE_SEED));
const news = timed(40, (i) => fresh(1000 + i));
const saved = JSON.stringify(fresh(TITLE_SEED));
const loads = timed(40, () => initExpedition(JSON.parse(saved)));

console.log(`first fresh (${TITLE_SEED}, cold caches): ${first.toFixed(1)} ms`);
console.log(`fresh, median of 40 seeds:              ${median(news).toFixed(2)} ms (max ${Math.max(...news).toFixed(2)})`);
console.log(`chain over a saved record, median:      ${median(loads).toFixed(2)} ms`);
console.log(`saved record size:                      ${saved.length} bytes`);
