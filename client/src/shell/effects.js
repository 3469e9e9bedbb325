// Short-lived effects: particle bursts and floating texts. Any rule may create
// them; the frame loop advances them and the renderer draws them.

export const FLOAT_LIFE = 1.2;
export const FLOAT_RISE = 12; // pixels per second
export const PARTICLE_GRAVITY = 60; // added to vy per second
export const DEFAULT_FLOAT_COLOR = '#e8edb7';

export const effects = { particles: [], floats: [] };

// n particles at a point, thrown up and sideways.
export function burst(point, color, n = 7, random = Math.random) {
  for (let i = 0; i < n; i++) {
    effects.particles.push({
      x: point.x,
      y: point.y,
      vx: (random() - 0.5) * 45,
      vy: -20 - 25 * random(),
      life: 0.5 + 0.3 * random(),
      color,
    });
  }
}

export function float(text, point, color = DEFAULT_FLOAT_COLOR) {
  effects.floats.push({ text, x: point.x, y: point.y, life: FLOAT_LIFE, color });
}

// One step of every effect; spent ones are dropped in place.
export function stepEffects(dt) {
  const ps = effects.particles;
  let n = 0;
  for (const p of ps) {
    p.life -= dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.vy += PARTICLE_GRAVITY * dt;
    if (p.life > 0) ps[n++] = p;
  }
  ps.length = n;
  const fs = effects.floats;
  n = 0;
  for (const f of fs) {
    f.life -= dt;
    f.y -= FLOAT_RISE * dt;
    if (f.life > 0) fs[n++] = f;
  }
  fs.length = n;
}

export function clearEffects() {
  effects.particles.length = 0;
  effects.floats.length = 0;
}
