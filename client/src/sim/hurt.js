// Harm to the hero: one rule for every kind of damage, and the fall at zero
// health.
import { hurt, defeat } from '../data/survival.js';
import { port } from './port.js';
import { safeShelter } from './surroundings.js';

// A dwelling the hero shelters in takes the blow; otherwise a short
// invulnerability and the leather armour stand between it and health.
export function damage(G, n) {
  const sh = safeShelter(G);
  if (sh) {
    sh.hp = Math.max(0, sh.hp - hurt.shelterShare * n);
    return;
  }
  const p = G.p;
  if (p.invuln > 0) return;
  const taken = G.tools?.armor ? hurt.armour * n : n;
  p.hp = Math.max(0, p.hp - taken);
  p.invuln = hurt.invulnerable;
  port.heroAction('hurt', hurt.pose);
  port.burst({ x: p.x, y: p.y }, hurt.color, hurt.particles);
  port.sound('hurt');
  if (p.hp <= 0) fall(G);
}

export function fall(G) {
  if (G.dead) return;
  G.dead = true;
  G.moving = false;
  G.p.invuln = 0;
  G.attackAnim = 0;
  G.dash = 0;
  G.deathDelay = defeat.delay;
  port.clearInput();
  port.heroAction('death', defeat.pose);
  port.recordRun('defeat');
  port.save();
}
