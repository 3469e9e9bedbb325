// Seeded generator shared by the home scatter and the area worlds, so that an
// island's layout is a pure function of the run's seed.

// Mulberry32: one 32-bit state word, numbers in [0, 1).
export function rng(seed) {
  let state = seed | 0;
  return function next() {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t = (t + Math.imul(t ^ (t >>> 7), t | 61)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
