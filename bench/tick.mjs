// Cost of one survival step on a full home island: every scattered resource
// and extra, the residents and a pack of wolves, forty shelters over the
// islands, a burning camp fire, the hero walking. Prints figures only.
// usage: node bench/tick.mjs
import { fresh, readyForPlay } from '../client/src/sim/state.js';
import { update } from '../client/src/sim/tick.js';
import { TITLE_SEED } from '../client/src/data/state.js';

const STEP = 0.05; // the frame loop's capped step; a 60 Hz frame is smaller
const STEPS = 6000;

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

function quantile(xs, q) {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(s.length * q))];
}

function fullIsland(time) {
  const G = readyForPlay(fresh(TITLE_SEED));
  G.time = time;
  G.worldTime = time;
  G.dayAnnounced = Math.floor(time / 240) + 1;
  G.build.fire = true;
  G.fuel = 360;
  const areas = ['home', 'pine', 'tide', 'ruins'];
  for (let i = 0; i < 40; i++) {
    const type = ['tent', 'hut', 'lodge', 'hearth'][i % 4];
    G.shelters.push({ id: `s-${i}`, type, area: areas[i % 4], x: 300 + 37 * i, y: 400 + 19 * i, hp: 300, fuel: 600, stock: {}, dry: null });
  }
  for (let i = 0; i < 12; i++) G.enemies.push({ type: 'wolf', x: 400 + 90 * i, y: 600, hp: 30, hit: 0, attack: 0, wander: 0 });
  // A few depleted resources waiting to regrow.
  G.entities.forEach((e, i) => {
    if (i % 7 === 0) {
      e.amount = 0;
      e.ready = time + 1e6;
    }
  });
  return G;
}

function measure(label, G) {
  const keys = { d: true, s: true };
  const input = { started: true, paused: false, keys, joy: { x: 0, y: 0 }, pointerMove: null };
  const times = [];
  const cpu0 = process.cpuUsage();
  for (let i = 0; i < STEPS; i++) {
    G.p.hp = 100; // darkness must not end the walk early
    // Walk a square so the hero keeps moving across the island.
    const leg = Math.floor(i / 80) % 4;
    keys.d = leg === 0;
    keys.s = leg === 1;
    keys.a = leg === 2;
    keys.w = leg === 3;
    const t = performance.now();
    update(G, STEP, input);
    times.push(performance.now() - t);
  }
  const cpu = process.cpuUsage(cpu0);
  const warm = times.slice(STEPS / 10);
  const us = (ms) => `${(ms * 1000).toFixed(1)} µs`;
  console.log(`${label.padEnd(32)} median ${us(median(warm))}, p95 ${us(quantile(warm, 0.95))}, `
    + `CPU mean ${((cpu.user + cpu.system) / STEPS).toFixed(1)} µs (target: median under 300 µs)`);
  if (G.dead) console.log('  (the hero fell during the run: figures are not representative)');
}

const G = fullIsland(100);
console.log(`home: ${G.entities.length} entities, ${G.enemies.length} creatures, ${G.shelters.length} shelters; ${STEPS} steps of ${STEP} s`);
measure('day, by the camp', G);
const wild = fullIsland(2 * 240 + 175);
wild.p.x = 600;
wild.p.y = 700;
measure('night in the rain, in the wild', wild);
// A hundred shelters on the home island, their boxes holding food that ages
// every step, hearths burning, the hero carrying a torch at night in the rain.
const camp = fullIsland(2 * 240 + 175);
camp.shelters = [];
for (let i = 0; i < 100; i++) {
  const type = ['tent', 'hut', 'lodge', 'hearth', 'icebox', 'dryer'][i % 6];
  camp.shelters.push({
    id: `s-${i}`, type, area: 'home', x: 300 + 13 * i, y: 500 + 7 * i, hp: 100, fuel: 600,
    stock: { meat: 3, fish: 2, wood: 5 }, ages: { meat: 10, fish: 10 }, dry: null,
  });
}
camp.torch = 480;
measure('100 home shelters, night, rain', camp);
