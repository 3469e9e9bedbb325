// A late-game state for the save benchmarks: all six areas visited and fully
// explored, 100 shelters with stocked boxes, full stores.
import { fresh } from '../client/src/sim/state.js';
import { makeWorld } from '../client/src/sim/areas.js';
import { areas } from '../client/src/data/areas.js';
import { COLS, ROWS } from '../client/src/data/world.js';
import { shelterTypes } from '../client/src/data/shelters.js';

export function lateGame() {
  const G = fresh(24785);
  G.time = 240 * 30 + 100;
  G.worldTime = G.time * 1.8;
  const explored = Array(COLS * ROWS).fill(1);
  for (const { id } of areas) {
    if (!G.worlds[id]) G.worlds[id] = makeWorld(id, G.seed);
    G.worlds[id].seen = explored.slice();
    G.progress[id] = true;
  }
  G.seen = G.worlds.home.seen;
  const types = Object.keys(shelterTypes);
  G.shelters = Array.from({ length: 100 }, (_, i) => ({
    id: `s-${1765900000000 + i}-${i}`, type: types[i % types.length], area: areas[i % areas.length].id,
    x: 200 + (i % 10) * 160, y: 200 + Math.floor(i / 10) * 120, hp: 100, fuel: 300,
    stock: { wood: 40, stone: 20, meat: 6, berry: 12 }, ages: { meat: 30, berry: 80 }, dry: null,
  }));
  for (const k of Object.keys(G.bag)) G.bag[k] = 50;
  for (const k of Object.keys(G.storage)) G.storage[k] = 900;
  return G;
}
