// The hero's three moves against creatures: the melee swing that hits every
// creature in reach, the bow shot at the nearest one in range, and the dash.
import { melee, bow, dashMove, combatTexts as T } from '../data/combat.js';
import { port } from './port.js';
import { isLand } from './terrain.js';
import { areaKind } from './surroundings.js';
import { wearTool } from './tools.js';
import { killEnemy } from './creatures.js';

const atSea = (G) => areaKind(G) === 'sea';
const over = (G) => !!(G.dead || G.won);

// The nearest living creature closer than `range` (or at it, when `within`).
export function nearestCreature(G, range, within = false) {
  let best = null;
  let bestD = Infinity;
  for (const c of G.enemies) {
    if (!(c.hp > 0)) continue;
    const d = Math.hypot(c.x - G.p.x, c.y - G.p.y);
    if ((within ? d <= range : d < range) && d < bestD) {
      best = c;
      bestD = d;
    }
  }
  return best;
}

function knockBack(G, c, push) {
  const dx = c.x - G.p.x;
  const dy = c.y - G.p.y;
  const d = Math.hypot(dx, dy);
  if (!(d > 0)) return;
  const x = c.x + (dx / d) * push;
  const y = c.y + (dy / d) * push;
  if (isLand(x, y)) {
    c.x = x;
    c.y = y;
  }
}

// Space: a swing (or a shot while the bow is the weapon). True when it swung
// or shot.
export function attack(G) {
  if (atSea(G)) return false;
  if (G.weapon === 'bow' && G.tools?.bow) return fireArrow(G);
  if (over(G) || G.cool.attack > 0) return false;
  const armed = !!G.tools?.spear;
  const m = armed ? melee.armed : melee.bare;
  G.cool.attack = m.cool;
  G.attackAnim = melee.sweep;
  port.heroAction(m.pose, m.cool, nearestCreature(G, melee.turnWithin, true) || undefined);
  let hits = 0;
  const r2 = m.reach * m.reach;
  for (const c of G.enemies) {
    if (!(c.hp > 0)) continue;
    const dx = c.x - G.p.x;
    const dy = c.y - G.p.y;
    if (dx * dx + dy * dy > r2) continue;
    hits++;
    c.hp -= m.damage;
    c.hit = melee.flash;
    knockBack(G, c, melee.push);
    port.float(`-${m.damage}`, { x: c.x, y: c.y - melee.floatAbove }, melee.floatColor);
    port.burst({ x: c.x, y: c.y }, melee.particleColor, melee.particles);
    if (c.hp <= 0) killEnemy(G, c);
  }
  port.sound(hits ? 'hurt' : 'swing');
  if (hits && armed) {
    wearTool(G, 'spear');
    port.updateUI();
  }
  return true;
}

// F: one arrow at the nearest creature in range, hitting at once. True when
// an arrow flew.
export function fireArrow(G) {
  if (over(G) || atSea(G) || G.cool.attack > 0) return false;
  if (!G.tools?.bow) return refuse(T.noBow);
  if (!(G.bag.arrow > 0)) return refuse(T.noArrows);
  const target = nearestCreature(G, bow.range);
  if (!target) {
    G.cool.attack = bow.missCool;
    return refuse(T.noTarget);
  }
  G.bag.arrow -= 1;
  G.cool.attack = bow.cool;
  G.weapon = 'bow';
  port.heroAction(bow.pose, bow.poseSeconds, target);
  if (!Array.isArray(G.projectiles)) G.projectiles = [];
  G.projectiles.push({ x: G.p.x, y: G.p.y - bow.fromAbove, tx: target.x, ty: target.y - bow.toAbove, life: bow.life });
  target.hp -= bow.damage;
  target.hit = bow.flash;
  port.float(`-${bow.damage}`, { x: target.x, y: target.y - bow.floatAbove }, bow.floatColor);
  if (target.hp <= 0) killEnemy(G, target);
  port.sound('arrow');
  port.updateUI();
  return true;
}

function refuse(text) {
  port.toast(text);
  return false;
}

// Shift: a short burst of speed that costs a little hunger.
export function dash(G) {
  if (atSea(G) || over(G) || G.cool.dash > 0 || !(G.p.hunger >= dashMove.minHunger)) return false;
  G.dash = dashMove.seconds;
  G.cool.dash = dashMove.cool;
  G.p.hunger = Math.max(0, G.p.hunger - dashMove.hunger);
  port.sound('swing', { gain: dashMove.gain });
  return true;
}
