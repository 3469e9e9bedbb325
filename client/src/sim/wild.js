// The wilderness upkeep of every step: torch, shelter, wetness, spirit,
// darkness, the seasons' toll, shelter warmth and wear, sieges and the
// fading of apparitions.
import {
  wetness, spirit, darkness, FROST_SEASON, DRY_SEASON, frost, DRY_HUNGER, SHELTER_WARMTH,
  TENT_RAIN_WEAR, siege, apparitions, survivalTexts as T,
} from '../data/survival.js';
import { VITAL_MAX } from '../data/state.js';
import { distance2 } from './geometry.js';
import { port } from './port.js';
import { areaId } from './state.js';
import { night, rain, season } from './time.js';
import { damage } from './hurt.js';
import { ageFood } from './food.js';
import { nightRaid, raisePhantom } from './spawns.js';
import {
  areaKind, fireWarm, litAt, safeShelter, hasRoof, shelterWarmth,
} from './surroundings.js';

const clampVital = (v) => Math.min(VITAL_MAX, Math.max(0, v));

function spiritRate(G, sh, dark, kind) {
  if (sh) return spirit.sheltered;
  if (fireWarm(G)) return spirit.byFire;
  if (dark) return spirit.dark;
  if (kind === 'cave') return spirit.cave;
  if (night(G)) return spirit.night;
  return spirit.calm;
}

function shelterUpkeep(G, dt, raining) {
  const here = areaId(G);
  for (const s of G.shelters) {
    s.fuel = Math.max(0, (s.fuel || 0) - dt);
    if (raining && s.type === 'tent' && s.area === here && s.hp > 0) {
      s.hp = Math.max(0, s.hp - TENT_RAIN_WEAR * dt);
    }
  }
}

// Every living creature near the occupied dwelling wears it down.
function besiege(G, sh, dt) {
  const rate = sh.type === 'lodge' ? siege.lodge : siege.other;
  const r2 = siege.reach * siege.reach;
  for (const c of G.enemies) {
    if (!(c.hp > 0) || distance2(c, sh) > r2) continue;
    sh.hp = Math.max(0, sh.hp - rate * dt);
  }
  if (sh.hp <= 0 && G.insideShelter === sh.id) {
    G.insideShelter = null;
    port.toast(T.shelterBroken);
  }
}

export function updateWild(G, dt) {
  const p = G.p;
  const kind = areaKind(G);
  const raining = rain(G);
  const sh = safeShelter(G);
  const roof = hasRoof(G);
  const dark = night(G) && !litAt(G) && !sh;
  const covered = roof || !!sh;
  const coat = !!G.tools?.coat;

  G.torch = Math.max(0, G.torch - dt);

  if (G.moving && sh) {
    G.insideShelter = null;
    port.toast(T.leftShelter);
  }

  const wetRate = raining && !covered ? (coat ? wetness.riseWithCoat : wetness.rise) : -wetness.dry;
  p.wet = clampVital(p.wet + wetRate * dt);

  let mood = spiritRate(G, sh, dark, kind);
  if (p.wet > spirit.soakedAbove) mood += spirit.soaked;
  p.sanity = clampVital(p.sanity + mood * dt);

  if (dark) {
    G.darkExposure += dt;
    if (G.darkExposure > darkness.after) {
      G.darkExposure = darkness.back;
      damage(G, darkness.hurt);
      port.toast(T.darkness);
    }
  } else {
    G.darkExposure = 0;
  }

  const now = season(G);
  if (now === FROST_SEASON && !covered && !fireWarm(G)) {
    p.temp = Math.max(0, p.temp - (coat ? frost.chillWithCoat : frost.chill) * dt);
  }
  if (now === DRY_SEASON && !covered) p.hunger = Math.max(0, p.hunger - DRY_HUNGER * dt);

  if (covered || shelterWarmth(G)) p.temp = Math.min(VITAL_MAX, p.temp + SHELTER_WARMTH * dt);

  ageFood(G, dt);

  shelterUpkeep(G, dt, raining);

  nightRaid(G);

  if (sh) besiege(G, sh, dt);

  G.shadowClock += dt;
  raisePhantom(G);
  if (p.sanity > apparitions.clearAbove) {
    const list = G.enemies;
    for (let i = list.length - 1; i >= 0; i--) if (list[i].type === 'shadow') list.splice(i, 1);
  }
}
