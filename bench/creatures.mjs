// Cost of the survival step with sixty creatures in the area (residents and
// strays of every kind, some chasing, some fleeing, a few traps, the fence
// and the burning camp fire on the home island), and of generating each
// area's world from a seed. Prints figures only; the goals are a step
// median under 0.5 ms and any world under 20 ms.
// usage: node bench/creatures.mjs
import { fresh, readyForPlay } from '../client/src/sim/state.js';
import { update } from '../client/src/sim/tick.js';
import { switchArea } from '../client/src/sim/voyage.js';
import { makeWorld } from '../client/src/sim/areas.js';
import { animalRow } from '../client/src/sim/creatures.js';
import { isLand } from '../client/src/sim/terrain.js';
import { TITLE_SEED } from '../client/src/data/state.js';

const STEP = 0.05;
const STEPS = 4000;
const TYPES = ['deer', 'rabbit', 'wolf', 'boar', 'crab', 'shadow'];

const median = (xs) => xs.slice().sort((a, b) => a - b)[xs.length >> 1];
const quantile = (xs, q) => xs.slice().sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];

// Sixty creatures on land around the hero, half of them residents.
function crowd(G) {
  let placed = 0;
  for (let i = 0; placed < 60 - G.enemies.length && i < 10000; i++) {
    const a = i * 2.39996;
    const r = 60 + (i % 25) * 14;
    const x = G.p.x + r * Math.cos(a);
    const y = G.p.y + r * Math.sin(a);
    if (!isLand(x, y)) continue;
    const type = TYPES[placed % TYPES.length];
    const c = { type, x, y, hp: animalRow(type).hp, hit: 0, attack: 0, wander: i, ready: 0 };
    if (placed % 2) Object.assign(c, { id: `bench-${placed}`, homeX: x, homeY: y });
    G.enemies.push(c);
    placed++;
  }
}

function lay(G) {
  for (let i = 0; i < 20; i++) G.traps.push({ x: G.p.x - 300 + 30 * i, y: G.p.y + 150, hits: 2 });
}

function measure(label, G) {
  const keys = {};
  const input = { started: true, paused: false, keys, joy: { x: 0, y: 0 }, pointerMove: null };
  const times = [];
  let count = 0;
  let cpu = 0;
  for (let i = 0; i < STEPS; i++) {
    G.p.hp = 100;
    G.p.invuln = 1; // bites must not end the run early
    if (G.enemies.length < 60) crowd(G); // strays that died or fell behind are replaced
    const leg = Math.floor(i / 80) % 4;
    keys.d = leg === 0;
    keys.s = leg === 1;
    keys.a = leg === 2;
    keys.w = leg === 3;
    const c0 = process.cpuUsage();
    const t = performance.now();
    update(G, STEP, input);
    times.push(performance.now() - t);
    const c = process.cpuUsage(c0);
    cpu += c.user + c.system;
    count += G.enemies.length;
  }
  const warm = times.slice(STEPS / 10);
  const us = (ms) => `${(ms * 1000).toFixed(1)} µs`;
  console.log(`${label.padEnd(30)} ${(count / STEPS).toFixed(1)} creatures on average: median ${us(median(warm))}, `
    + `p95 ${us(quantile(warm, 0.95))}, CPU mean ${(cpu / STEPS).toFixed(1)} µs (target: median under 500 µs)`);
}

const home = readyForPlay(fresh(TITLE_SEED));
home.build.fire = true;
home.build.wall = true;
home.fuel = 360;
home.time = home.worldTime = 175; // night
home.p.x = 1008;
home.p.y = 1150;
crowd(home);
lay(home);
measure('home, night, fire and fence', home);

const pine = readyForPlay(fresh(TITLE_SEED));
switchArea(pine, 'pine', { x: 1008, y: 1000 });
crowd(pine);
lay(pine);
measure('Pinewind, day', pine);

for (const id of ['sea', 'pine', 'tide', 'cave', 'ruins']) {
  const times = [];
  const c0 = process.cpuUsage();
  for (let i = 0; i < 40; i++) {
    const t = performance.now();
    makeWorld(id, TITLE_SEED + i);
    times.push(performance.now() - t);
  }
  const c = process.cpuUsage(c0);
  const w = makeWorld(id, TITLE_SEED);
  console.log(`world ${id.padEnd(6)} ${String(w.entities.length).padStart(3)} entities: median ${median(times).toFixed(2)} ms, `
    + `worst ${Math.max(...times).toFixed(2)} ms, CPU mean ${((c.user + c.system) / 40000).toFixed(2)} ms (target: under 20 ms)`);
}
