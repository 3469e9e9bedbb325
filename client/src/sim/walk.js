// The hero's heading from the player's input, the speed, and each step of
// movement, taken only where the hero may stand.
import { speeds, HUNGRY_BELOW, MOVE_DEADZONE, ARRIVE_WITHIN } from '../data/survival.js';
import { moveVector } from './heading.js';
import { canStand } from './footing.js';
import { areaKind } from './surroundings.js';
import { nearest, interact } from './gather.js';

// Held keys plus the stick; a walk target steers only while neither is used.
// input: { keys, joy, pointerMove }; a reached or overridden target is
// cleared from the input record.
export function heading(G, input) {
  const keys = moveVector(input.keys || {});
  const joy = input.joy || {};
  let dx = keys.x + (Number(joy.x) || 0);
  let dy = keys.y + (Number(joy.y) || 0);
  if (Math.abs(dx) + Math.abs(dy) > MOVE_DEADZONE) input.pointerMove = null;
  const target = input.pointerMove;
  if (target) {
    const tx = target.x - G.p.x;
    const ty = target.y - G.p.y;
    const d = Math.hypot(tx, ty);
    if (d <= ARRIVE_WITHIN) {
      input.pointerMove = null;
      if (nearest(G)) interact(G);
    } else {
      dx = tx / d;
      dy = ty / d;
    }
  }
  return { dx, dy };
}

export function speed(G) {
  if (areaKind(G) === 'sea') return G.build?.sail ? speeds.reinforcedSail : speeds.sail;
  if (G.dash > 0) return speeds.dash;
  return G.p.hunger < HUNGRY_BELOW ? speeds.hungry : speeds.walk;
}

// One step along the heading: the x move first, then the y move from there,
// each only onto ground the hero may stand on. Sets `moving` to whether a
// move was asked for.
export function walk(G, dx, dy, dt) {
  const len = Math.hypot(dx, dy);
  G.moving = len > MOVE_DEADZONE;
  if (!G.moving) return;
  const p = G.p;
  p.dir = Math.abs(dy) > Math.abs(dx) ? (dy < 0 ? 'back' : 'front') : 'side';
  const k = Math.max(1, len);
  const ux = dx / k;
  const uy = dy / k;
  if (ux !== 0) p.facing = ux > 0 ? 1 : -1;
  const step = speed(G) * dt;
  const nx = p.x + ux * step;
  if (canStand(G, nx, p.y)) p.x = nx;
  const ny = p.y + uy * step;
  if (canStand(G, p.x, ny)) p.y = ny;
}
