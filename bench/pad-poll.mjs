// Cost of reading the gamepad once per frame: the poll of a pad held mid-walk
// with a button down, and of a page with no pad, in time per poll against a
// 60 Hz frame, and the heap it leaves behind over a million polls (it should
// allocate nothing of its own).
// usage: node --expose-gc bench/pad-poll.mjs [polls]
import { S } from '../client/src/shell/context.js';
import { pollPads } from '../client/src/shell/pad.js';

const POLLS = Number(process.argv[2]) || 1e6;
const FRAME_MS = 1000 / 60;
const DT = 1 / 60;

const pad = {
  index: 0, connected: true, mapping: 'standard', axes: [0.8, -0.3, 0, 0],
  buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: i === 0, value: i === 0 ? 1 : 0 })),
};
// The browser hands out a fresh list each call; so does this one.
const withPad = { getGamepads: () => [pad, null, null, null] };
const none = { getGamepads: () => [null, null, null, null] };

S.started = true;
S.G = { p: { x: 500, y: 500 }, dead: false, won: false };

function run(nav) {
  for (let i = 0; i < 1e4; i++) pollPads(DT, nav);
  globalThis.gc?.();
  const heap = process.memoryUsage().heapUsed;
  const t0 = process.hrtime.bigint();
  for (let i = 0; i < POLLS; i++) pollPads(DT, nav);
  const ns = Number(process.hrtime.bigint() - t0) / POLLS;
  globalThis.gc?.();
  return { ns, kb: (process.memoryUsage().heapUsed - heap) / 1024 };
}

if (!globalThis.gc) console.log('(run with --expose-gc for the heap figure)');
for (const [name, nav] of [['pad held mid-walk', withPad], ['no pad', none]]) {
  const { ns, kb } = run(nav);
  const share = ((ns / 1e6) / FRAME_MS) * 100;
  console.log(`${name}: ${ns.toFixed(0)} ns per poll = ${share.toFixed(4)}% of a ${FRAME_MS.toFixed(1)} ms frame; heap after ${POLLS} polls ${kb >= 0 ? '+' : ''}${kb.toFixed(1)} KiB`);
}
