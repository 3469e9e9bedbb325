// Creatures of the current area: the per-frame rule set (the camp fire, prey
// fleeing, predators chasing, wandering near home), bites, traps, death with
// its loot bundle, the return of residents and the pruning of strays.
import { animal } from '../data/animals.js';
import { camp, campGround } from '../data/world.js';
import { behaviour as B, traps as TRAP, hunted, lootDrop, creatureTexts as T } from '../data/animals.js';
import { shadow } from '../data/phantom.js';
import { LOOT_LIFETIME } from '../data/calendar.js';
import { isLand } from './terrain.js';
import { atCampFence } from './home.js';
import { isHome } from './state.js';
import { worldNow } from './clock.js';
import { damage } from './hurt.js';
import { port } from './port.js';
import { countUp, hasRoom, makeEntityRoom } from './bounds.js';

// The phantom's row joins the published table at start-up; until then (and
// in tests) it is read from its own module.
const EXTRA_ROWS = { shadow };

export function animalRow(type) {
  return animal[type] || EXTRA_ROWS[type] || null;
}

export const isResident = (c) => Number.isFinite(c.homeX) && Number.isFinite(c.homeY);
export const alive = (c) => c.hp > 0;

export function livingCount(list) {
  let n = 0;
  for (const c of list) if (c.hp > 0) n++;
  return n;
}

// A new creature at a point, unless the current list already holds the cap
// of living ones or as many creatures as a save may hold (then nothing,
// silently).
export function spawnEnemy(G, type, x, y) {
  const row = animalRow(type);
  if (!row || livingCount(G.enemies) >= B.spawnCap || !hasRoom(G.enemies, 'animals')) return null;
  const c = { type, x, y, hp: row.hp, hit: 0, attack: 0, wander: Math.random() * 6.28, ready: 0 };
  G.enemies.push(c);
  return c;
}

// Counts the kill once and leaves the loot bundle where the creature fell;
// in a full world the bundle takes the place of one that gives way.
export function killEnemy(G, c) {
  if (c.looted) return false;
  c.looted = true;
  const now = worldNow(G);
  c.ready = now + B.revive;
  countUp(G.stats, 'kills');
  if (hunted.has(c.type)) countUp(G.stats, 'hunted');
  const row = animalRow(c.type);
  if (makeEntityRoom(G.entities)) dropLoot(G, c, row, now);
  if (c.type === 'guardian') {
    if (!G.progress) G.progress = {};
    G.progress.guardian = true;
  }
  return true;
}

function dropLoot(G, c, row, now) {
  G.entities.push({
    id: `${lootDrop.idPrefix}${G.time}-${c.id}`,
    type: 'loot',
    x: c.x,
    y: c.y,
    amount: 1,
    max: 1,
    ready: Infinity,
    expiresAt: now + LOOT_LIFETIME,
    loot: { ...(row ? row.loot : {}) },
  });
  port.float(lootDrop.text, { x: c.x, y: c.y - lootDrop.floatAbove });
}

// ---- steering --------------------------------------------------------------

// Direction of this frame, written into `out` (x, y); first rule that applies.
// `d` is the distance to the hero. Exported for the behaviour table's tests.
export function steer(G, c, row, d, dt, out, fireBurning) {
  const p = G.p;
  if (fireBurning) {
    const fx = c.x - camp.x;
    const fy = c.y - camp.y;
    const fd = Math.hypot(fx, fy);
    if (fd < B.fireReach) return unit(out, fx, fy, fd, c);
  }
  if (row.aggro === 0 && d < B.fleeWithin) return unit(out, c.x - p.x, c.y - p.y, d, c);
  if (row.aggro > 0 && d < row.aggro) return unit(out, p.x - c.x, p.y - c.y, d, c);
  if (isResident(c)) {
    const hx = c.homeX - c.x;
    const hy = c.homeY - c.y;
    const hd = Math.hypot(hx, hy);
    if (hd > B.homeRange) {
      unit(out, hx, hy, hd, c);
      out.x *= B.homePace;
      out.y *= B.homePace;
      return out;
    }
  }
  c.wander = (Number(c.wander) || 0) + B.wanderTurn * dt;
  out.x = Math.cos(c.wander) * B.wanderPace;
  out.y = Math.sin(c.wander) * B.wanderPace;
  return out;
}

// A unit vector; standing exactly on the point, the creature keeps its heading.
function unit(out, x, y, len, c) {
  if (len > 0) {
    out.x = x / len;
    out.y = y / len;
  } else {
    out.x = Math.cos(Number(c.wander) || 0);
    out.y = Math.sin(Number(c.wander) || 0);
  }
  return out;
}

// The fence runs along the camp ground's edge: only a creature in the band
// around that edge needs the exact test against its segments.
function byFence(c) {
  const g = campGround;
  const m = B.fenceReach;
  if (c.x < g.left - m || c.x > g.right + m || c.y < g.top - m || c.y > g.bottom + m) return false;
  if (c.x > g.left + m && c.x < g.right - m && c.y > g.top + m && c.y < g.bottom - m) return false;
  return atCampFence(c, m);
}

const footingX = (x, y) => isLand(x, y) && isLand(x - B.footing, y) && isLand(x + B.footing, y);
const footingY = (x, y) => isLand(x, y) && isLand(x, y - B.footing) && isLand(x, y + B.footing);

// One axis at a time, each only onto land; a refused step turns the heading.
function move(c, dx, dy, step) {
  const nx = c.x + dx * step;
  if (footingX(nx, c.y)) c.x = nx;
  else c.wander = (Number(c.wander) || 0) + B.blockedTurn;
  const ny = c.y + dy * step;
  if (footingY(c.x, ny)) c.y = ny;
  else c.wander = (Number(c.wander) || 0) + B.blockedTurn;
}

function strike(G, c) {
  for (const t of G.traps) {
    if (!(t.hits > 0)) continue;
    const tx = c.x - t.x;
    const ty = c.y - t.y;
    if (tx * tx + ty * ty >= TRAP.reach * TRAP.reach) continue;
    t.hits -= 1;
    c.hp -= TRAP.damage;
    c.hit = TRAP.flash;
    if (isLand(c.x + TRAP.push, c.y)) c.x += TRAP.push;
    port.burst({ x: t.x, y: t.y }, TRAP.color, TRAP.particles);
    if (c.hp <= 0) {
      killEnemy(G, c);
      return;
    }
  }
}

function revive(G, c, now) {
  if (c.type === 'guardian' || !isResident(c)) return;
  const due = Number.isFinite(c.ready) ? c.ready : 0;
  if (now < due) return;
  const row = animalRow(c.type);
  if (!row) return;
  c.hp = row.hp;
  c.x = c.homeX;
  c.y = c.homeY;
  c.hit = 0;
  c.attack = 0;
  delete c.looted;
}

// Spent traps and gone strays leave the lists in place, so the area's world
// record keeps sharing them.
function prune(G) {
  const p = G.p;
  const far2 = B.strayFrom * B.strayFrom;
  const list = G.enemies;
  let n = 0;
  for (let i = 0; i < list.length; i++) {
    const c = list[i];
    const keep = isResident(c) || (c.hp > 0 && (c.x - p.x) ** 2 + (c.y - p.y) ** 2 < far2);
    if (keep) list[n++] = c;
  }
  list.length = n;
  const traps = G.traps;
  n = 0;
  for (let i = 0; i < traps.length; i++) if (traps[i].hits > 0) traps[n++] = traps[i];
  traps.length = n;
}

const dir = { x: 0, y: 0 };

// One frame of every creature of the current area, in list order.
export function updateWildlife(G, dt) {
  const list = G.enemies;
  const p = G.p;
  const now = worldNow(G);
  const home = isHome(G);
  const fire = home && !!G.build?.fire && G.fuel > 0;
  const fence = home && !!G.build?.wall;
  for (let i = 0; i < list.length; i++) {
    const c = list[i];
    if (!(c.hp > 0)) {
      revive(G, c, now);
      continue;
    }
    c.hit = Math.max(0, (c.hit || 0) - dt);
    c.attack = Math.max(0, (c.attack || 0) - dt);
    const row = animalRow(c.type);
    if (!row) continue;
    const d = Math.hypot(c.x - p.x, c.y - p.y);
    steer(G, c, row, d, dt, dir, fire);
    const speed = fence && byFence(c) ? row.speed * B.fencePace : row.speed;
    move(c, dir.x, dir.y, speed * dt);
    if (row.aggro > 0 && d < B.biteWithin && c.attack <= 0 && !G.dead) {
      damage(G, row.bite);
      c.attack = B.biteEvery;
    }
    if (G.traps.length) strike(G, c);
  }
  prune(G);
}

// ---- traps -------------------------------------------------------------------

// Whether another trap may be laid here.
export function trapRoom(G) {
  return hasRoom(G.traps || [], 'traps');
}

// A trap at the hero's feet in the current area; false when the area is full.
export function layTrap(G) {
  if (!trapRoom(G)) {
    port.toast(T.trapsFull);
    return false;
  }
  G.traps.push({ x: G.p.x, y: G.p.y, hits: TRAP.hits });
  return true;
}
