// Cost of the placement preview's rule work each frame on a full home
// island: the refusal at the pointer and the free spot offered beside it,
// (a) with the pointer sweeping over the ground while the hero stands (a new
// pointer cell nearly every frame) and (b) with the hero walking as well (the
// grid of fitting points built again at each new hero cell). Prints figures
// only; the goals are a median under 0.1 ms for (a) and under 4 ms for (b).
// usage: node bench/placement.mjs
import { fresh, readyForPlay } from '../client/src/sim/state.js';
import { generateTerrain } from '../client/src/sim/terrain.js';
import { placementRefusal, freeSpot } from '../client/src/sim/placement.js';
import { TITLE_SEED } from '../client/src/data/state.js';

const FRAMES = 4000;

generateTerrain('home');
const G = readyForPlay(fresh(TITLE_SEED));
for (let i = 0; i < 30; i++) {
  G.shelters.push({ id: `s-${i}`, type: 'tent', area: 'home', x: 700 + 23 * i, y: 600 + 17 * i, hp: 180 });
}

function run(walk) {
  const samples = [];
  let offered = 0;
  for (let i = 0; i < FRAMES; i++) {
    const a = (i / 400) * 2 * Math.PI;
    if (walk) {
      G.p.x = 1008 + 300 * Math.cos(a / 4);
      G.p.y = 760 + 200 * Math.sin(a / 4);
    }
    const pointer = { x: G.p.x + 150 * Math.cos(3 * a), y: G.p.y + 110 * Math.sin(2 * a) };
    const t0 = performance.now();
    if (placementRefusal(G, pointer) && freeSpot(G, pointer)) offered++;
    samples.push(performance.now() - t0);
  }
  samples.sort((x, y) => x - y);
  const at = (q) => samples[Math.floor(samples.length * q)].toFixed(4);
  console.log(`${walk ? 'hero walking ' : 'hero standing'}: median ${at(0.5)} ms, p99 ${at(0.99)} ms, max ${at(0.999)} ms; a spot offered in ${offered} of ${FRAMES} frames`);
}

G.p.x = 1300;
G.p.y = 700;
run(false);
run(true);
