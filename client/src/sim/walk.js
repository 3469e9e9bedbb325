// The hero's heading from the player's input, the speed, and the footing
// test every step of movement must pass.
import { WORLD_W, WORLD_H } from '../data/world.js';
import {
  speeds, HUNGRY_BELOW, MOVE_DEADZONE, ARRIVE_WITHIN, FOOTING, ROCK_BLOCK, SEA_MARGIN,
} from '../data/survival.js';
import { moveVector } from './heading.js';
import { isLand } from './terrain.js';
import { areaKind } from './surroundings.js';
import { nearest, interact } from './gather.js';

const ROCK_BLOCK2 = ROCK_BLOCK * ROCK_BLOCK;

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

function rockAt(entities, x, y) {
  for (const e of entities) {
    if (e.type !== 'rock' || !(e.amount > 0)) continue;
    const ex = e.x - x;
    const ey = e.y - y;
    if (ex * ex + ey * ey <= ROCK_BLOCK2) return true;
  }
  return false;
}

// Whether the hero (or the boat) may stand at a point. Trees, spent rocks,
// creatures and the fence never block.
export function canStand(G, x, y) {
  if (areaKind(G) === 'sea') {
    return x > SEA_MARGIN && x < WORLD_W - SEA_MARGIN && y > SEA_MARGIN && y < WORLD_H - SEA_MARGIN && !isLand(x, y);
  }
  return isLand(x - FOOTING, y) && isLand(x + FOOTING, y) && isLand(x, y - FOOTING) && isLand(x, y + FOOTING)
    && !rockAt(G.entities, x, y);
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
