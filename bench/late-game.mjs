// A late-game state for the save benchmarks: all six areas visited and fully
// explored, 100 shelters with stocked boxes, full stores.
import { fresh, bindCurrentWorld } from '../client/src/sim/state.js';
import { makeWorld } from '../client/src/sim/areas.js';
import { areas } from '../client/src/data/areas.js';
import { COLS, ROWS, camp } from '../client/src/data/world.js';
import { LIMITS } from '../client/src/data/limits.js';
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

// The late game with its home island holding the most entities a world may,
// the extra nodes all standing on one camp-ground point, which loading must
// clear. Six such saves still fit in a browser's local storage (about five
// million characters), so the home world's creatures and traps stay few.
export function crowdedGame() {
  const G = lateGame();
  const kinds = ['tree', 'rock', 'bush', 'fiber'];
  const list = G.worlds.home.entities;
  for (let i = list.length; i < LIMITS.entities.max; i++) {
    list.push({ id: `crowd-${i}`, type: kinds[i % kinds.length], x: camp.x + 40, y: camp.y + 40, amount: 3, max: 3, ready: 0 });
  }
  G.visited = Array.from({ length: LIMITS.visited.max }, (_, i) => `crowd-visit-${i}`);
  bindCurrentWorld(G);
  return G;
}
