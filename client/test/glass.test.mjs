// The floating cards' glass: when slow frames turn it solid, and that the
// verdict holds, is remembered per tab and follows the reader's wish for
// less transparency.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GLASS, createFrameBudget, watchGlass, softwareRenderer } from '../src/shell/glass.js';

// The frame at which the budget is first missed, or null.
function firstMiss(intervals) {
  const budget = createFrameBudget();
  for (let i = 0; i < intervals.length; i++) if (budget.add(intervals[i])) return i;
  return null;
}
const frames = (n, ms) => Array(n).fill(ms);
const full = GLASS.settle + GLASS.window;

test('slow frames turn the glass solid only when they persist', () => {
  const cases = [
    ['steady 60 fps', frames(600, 16.7), null],
    ['steady 40 fps, judged once the window is full', frames(600, 25), full - 1],
    ['a late frame in five is tolerated', Array.from({ length: 600 }, (_, i) => (i % 5 ? 16.7 : 34)), null],
    ['a late frame in three is not', Array.from({ length: 600 }, (_, i) => (i % 3 ? 16.7 : 34)), full - 1],
    ['slow start-up frames are not judged', [...frames(GLASS.settle, 200), ...frames(600, 16.7)], null],
    ['a hidden tab is a pause, not slowness', [...frames(100, 16.7), 5000, ...frames(100, 16.7)], null],
    ['a pause restarts the window', [...frames(full - 2, 25), 1500, ...frames(full - 2, 25)], null],
    ['a stall does not hide lasting slowness', [...frames(full - 2, 25), 1500, ...frames(600, 25)], 2 * full - 2],
  ];
  for (const [name, intervals, expected] of cases) assert.equal(firstMiss(intervals), expected, name);
});

function fakePage({ stored = null, reduced = false } = {}) {
  const classes = new Set();
  const store = new Map(stored ? [[GLASS.storageKey, stored]] : []);
  const listeners = [];
  const query = { matches: reduced, addEventListener: (type, fn) => listeners.push(fn) };
  return {
    env: {
      root: { classList: { toggle: (c, on) => (on ? classes.add(c) : classes.delete(c)) } },
      storage: { getItem: (k) => store.get(k) ?? null, setItem: (k, v) => store.set(k, v) },
      media: (q) => (q === GLASS.reduced ? query : null),
    },
    solid: () => classes.has(GLASS.className),
    store,
    wish: (matches) => listeners.forEach((fn) => fn({ matches })),
  };
}

test('the verdict of solid is kept for the visit and remembered for a reload', () => {
  const page = fakePage();
  const frame = watchGlass(page.env);
  let t = 0;
  // The first frame only starts the clock.
  for (let i = 0; i <= full; i++) frame((t += 25));
  assert.ok(page.solid(), 'slow frames made the glass solid');
  assert.equal(page.store.get(GLASS.storageKey), '1');
  for (let i = 0; i < 600; i++) frame((t += 16.7));
  assert.ok(page.solid(), 'fast frames later do not bring the blur back');

  const reloaded = fakePage({ stored: '1' });
  watchGlass(reloaded.env);
  assert.ok(reloaded.solid(), 'a reload in the same tab starts solid');

  const fresh = fakePage();
  const fast = watchGlass(fresh.env);
  for (let i = 0; i < 600; i++) fast(i * 16.7);
  assert.ok(!fresh.solid(), 'a machine that keeps up keeps the blur');
});

test('a wish for less transparency makes the glass solid while it lasts', () => {
  const page = fakePage({ reduced: true });
  watchGlass(page.env);
  assert.ok(page.solid());
  page.wish(false);
  assert.ok(!page.solid());
  page.wish(true);
  assert.ok(page.solid());

  const failing = fakePage();
  failing.env.storage = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('denied'); } };
  const frame = watchGlass(failing.env);
  for (let i = 0; i <= full; i++) frame(i * 25);
  assert.ok(failing.solid(), 'storage that refuses does not stop the switch');
});

test('a page drawn without a GPU is solid from its first frame; the renderer is asked once a tab', () => {
  const names = [
    ['ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)', true],
    ['llvmpipe (LLVM 15.0.6, 256 bits)', true],
    ['ANGLE (Microsoft, Microsoft Basic Render Driver Direct3D11 vs_5_0 ps_5_0, D3D11)', true],
    ['', true],
    ['ANGLE (Intel, Intel(R) UHD Graphics 620 Direct3D11 vs_5_0 ps_5_0, D3D11)', false],
    ['ANGLE (NVIDIA, NVIDIA GeForce GTX 1650 (0x00001F82) Direct3D11 vs_5_0 ps_5_0, D3D11)', false],
    ['Mesa Intel(R) HD Graphics 5500 (BDW GT2)', false],
  ];
  for (const [name, software] of names) assert.equal(softwareRenderer(name), software, name || '(no WebGL)');

  let asked = 0;
  const cpu = fakePage();
  cpu.env.software = () => (asked++, true);
  const frame = watchGlass(cpu.env);
  assert.ok(cpu.solid(), 'solid before any frame was judged');
  for (let i = 0; i < 600; i++) frame(i * 16.7);
  assert.ok(cpu.solid(), 'fast frames do not bring the blur');
  const again = fakePage({ stored: cpu.store.get(GLASS.storageKey) });
  again.env.software = () => (asked++, true);
  watchGlass(again.env);
  assert.ok(again.solid());
  assert.equal(asked, 1, 'a reload in the tab does not ask again');

  const gpu = fakePage();
  gpu.env.software = () => (asked++, false);
  const fast = watchGlass(gpu.env);
  for (let i = 0; i < 600; i++) fast(i * 16.7);
  assert.ok(!gpu.solid(), 'a GPU that keeps up keeps the blur');
  const reload = fakePage({ stored: gpu.store.get(GLASS.storageKey) });
  reload.env.software = () => (asked++, false);
  const slow = watchGlass(reload.env);
  for (let i = 0; i <= full; i++) slow(i * 25);
  assert.ok(reload.solid(), 'a GPU that falls behind still turns solid');
  assert.equal(asked, 2);
});
