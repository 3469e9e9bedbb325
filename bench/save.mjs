// Cost of the ordinary save (and, for comparison, of reading it back) for a
// late-game state: all six areas visited and explored, 100 shelters, full
// stores. Storage is an in-memory map, so the figures are the game's own
// work (loot pass, capture, serialising), not the browser's storage.
// usage: node bench/save.mjs [runs]
import { performance } from 'node:perf_hooks';
import { loadavg } from 'node:os';
import { captureWorld } from '../client/src/sim/state.js';
import { cleanLoot } from '../client/src/sim/loot.js';
import { createStore } from '../client/src/save/store.js';
import { validSave, SAVE } from '../client/src/save/index.js';
import { lateGame } from './late-game.mjs';

const RUNS = Number(process.argv[2] ?? 200);
const TARGET_MS = 5;

function stats(samples) {
  const s = [...samples].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return { min: s[0], median: at(0.5), p95: at(0.95), max: s[s.length - 1] };
}

// Wall time, and the process's CPU time, which other work on a shared
// machine disturbs far less.
function time(runs, fn) {
  const wall = [];
  const cpu = [];
  for (let i = 0; i < runs; i++) {
    const c = process.cpuUsage();
    const t = performance.now();
    fn();
    wall.push(performance.now() - t);
    const d = process.cpuUsage(c);
    cpu.push((d.user + d.system) / 1000);
  }
  return { wall: stats(wall), cpu: stats(cpu) };
}

const G = lateGame();
const map = new Map();
const storage = { getItem: (k) => map.get(k) ?? null, setItem: (k, v) => void map.set(k, v), removeItem: (k) => void map.delete(k) };
const store = createStore({ storage, validSave, session: { started: true, state: G }, world: { captureWorld, cleanLoot } });

time(20, store.save); // warm up
const saving = time(RUNS, store.save);
const reading = time(Math.min(RUNS, 50), store.readSave);

const bytes = Buffer.byteLength(map.get(SAVE));
const entities = Object.values(G.worlds).reduce((n, w) => n + w.entities.length, 0);
const fmt = ({ wall, cpu }) => `min ${wall.min.toFixed(3)} ms, median ${wall.median.toFixed(3)} ms (cpu ${cpu.median.toFixed(3)}), p95 ${wall.p95.toFixed(3)} ms (cpu ${cpu.p95.toFixed(3)}), max ${wall.max.toFixed(3)} ms`;
console.log(`load average ${loadavg()[0].toFixed(2)} (other work on this machine inflates the figures)`);
console.log(`late-game state: ${Object.keys(G.worlds).length} worlds, ${entities} entities, ${G.shelters.length} shelters, ${(bytes / 1024).toFixed(0)} KiB saved`);
console.log(`save():     ${fmt(saving)}  (target under ${TARGET_MS} ms: median CPU ${saving.cpu.median < TARGET_MS ? 'under' : 'OVER'}, median wall ${saving.wall.median < TARGET_MS ? 'under' : 'over'})`);
console.log(`readSave(): ${fmt(reading)}  (page start and the save manager; no target)`);
