// The simulation step, run once per animation frame during play, and feeding
// the camp fire.
import { TILE, COLS, ROWS } from '../data/world.js';
import { VITAL_MAX } from '../data/state.js';
import {
  hunger, warmth, STARVING, campFire, noRegrowth, exploreDisk, MIN_TRAVEL, survivalTexts as T,
} from '../data/survival.js';
import { port } from './port.js';
import { advanceWorld, onNewDay, worldNow, night, rain } from './time.js';
import { nearCamp } from './home.js';
import { spend } from './stores.js';
import { areaKind, fireWarm } from './surroundings.js';
import { heading, walk } from './walk.js';
import { fall } from './hurt.js';
import { updateWild } from './wild.js';
import { interact, releaseInteraction } from './gather.js';
import { attack, fireArrow, dash } from './combat.js';
import { updateWildlife } from './creatures.js';
import { spawnWildlife } from './spawns.js';

const countDown = (v, dt) => Math.max(0, (v || 0) - dt);

function coolDown(G, dt) {
  const cool = G.cool;
  for (const k in cool) cool[k] = countDown(cool[k], dt);
  G.p.invuln = countDown(G.p.invuln, dt);
  G.dash = countDown(G.dash, dt);
  G.attackAnim = countDown(G.attackAnim, dt);
}

function needs(G, dt) {
  const p = G.p;
  p.hunger = Math.max(0, p.hunger - (G.moving ? hunger.moving : hunger.resting) * dt);

  if (fireWarm(G)) {
    p.temp = Math.min(VITAL_MAX, p.temp + warmth.byFire * dt);
    if (p.hunger > warmth.healAbove) p.hp = Math.min(VITAL_MAX, p.hp + warmth.heal * dt);
  } else {
    const cold = (night(G) ? warmth.coldNight : 0) + (rain(G) ? warmth.coldRain : 0)
      + (areaKind(G) === 'cave' ? warmth.coldCave : 0);
    const change = cold > 0 ? -(G.tools?.coat ? warmth.coatShare * cold : cold) : warmth.recover;
    p.temp = Math.min(VITAL_MAX, Math.max(0, p.temp + change * dt));
  }

  if (p.hunger <= 0 || p.temp <= 0) {
    p.hp = Math.max(0, p.hp - STARVING * dt);
    if (p.hp <= 0) fall(G);
  }
}

// The camp fire burns wherever the hero is, in the rain of the hero's area.
function burnFire(G, dt) {
  if (!(G.fuel > 0)) return;
  const rate = rain(G) && !G.tools?.coat ? campFire.burnInRain : campFire.burn;
  G.fuel = Math.max(0, G.fuel - rate * dt);
}

function regrow(G) {
  const now = worldNow(G);
  for (const e of G.entities) {
    if (e.amount <= 0 && e.ready <= now && !noRegrowth.has(e.type)) e.amount = e.max;
  }
}

const DISK = [];
for (let oy = -exploreDisk.reach; oy <= exploreDisk.reach; oy++) {
  for (let ox = -exploreDisk.reach; ox <= exploreDisk.reach; ox++) {
    if (ox * ox + oy * oy < exploreDisk.within2) DISK.push(ox, oy);
  }
}

function explore(G) {
  const c = Math.floor(G.p.x / TILE);
  const r = Math.floor(G.p.y / TILE);
  const seen = G.seen;
  for (let i = 0; i < DISK.length; i += 2) {
    const col = c + DISK[i];
    const row = r + DISK[i + 1];
    if (col >= 0 && col < COLS && row >= 0 && row < ROWS) seen[row * COLS + col] = 1;
  }
}

function flyArrows(G, dt) {
  const list = G.projectiles;
  if (!Array.isArray(list)) return;
  for (let i = list.length - 1; i >= 0; i--) {
    list[i].life -= dt;
    if (list[i].life <= 0) list.splice(i, 1);
  }
}

// input: the shell's page-level record { started, paused, keys, joy,
// pointerMove, holdInteract }; a dropped walk target is cleared in it.
export function update(G, dt, input = {}) {
  if (!G || !input.started || input.paused || G.won) return;
  if (G.dead) {
    port.animate(dt, null);
    if (G.deathDelay > 0) {
      G.deathDelay -= dt;
      if (G.deathDelay <= 0) port.defeated();
    }
    return;
  }
  const p = G.p;
  const x0 = p.x;
  const y0 = p.y;
  advanceWorld(G, dt);
  onNewDay(G);
  coolDown(G, dt);
  const { dx, dy } = heading(G, input);
  walk(G, dx, dy, dt);
  const keys = input.keys || {};
  if (keys.e || input.holdInteract) interact(G, true);
  else releaseInteraction();
  if (keys[' ']) attack(G);
  if (keys.f) fireArrow(G);
  if (keys.Shift && areaKind(G) !== 'sea') dash(G);
  needs(G, dt);
  burnFire(G, dt);
  regrow(G);
  explore(G);
  spawnWildlife(G, dt);
  updateWildlife(G, dt);
  flyArrows(G, dt);
  updateWild(G, dt);

  const mx = p.x - x0;
  const my = p.y - y0;
  const travelled = Math.hypot(mx, my);
  G.moving = travelled > MIN_TRAVEL;
  const pose = port.animate(dt, { dx: mx, dy: my, distance: travelled, running: G.dash > 0 });
  if (pose) {
    p.dir = pose.dir;
    p.facing = pose.facing;
  }
}

function refuse(text) {
  port.toast(text);
  return false;
}

// Two wood on the camp fire; true when it was fed.
export function fuelFire(G) {
  if (!nearCamp(G)) return refuse(T.feedAway);
  if (!G.build?.fire) return refuse(T.feedNoFire);
  if (!spend(G, { wood: campFire.woodPerFeed })) return refuse(T.feedNoWood);
  G.fuel = Math.min(campFire.maxFuel, (G.fuel || 0) + campFire.feedSeconds);
  port.toast(T.fed);
  port.sound('build', { world: false, gain: campFire.feedGain });
  port.updateUI();
  port.refreshCampModal();
  return true;
}
