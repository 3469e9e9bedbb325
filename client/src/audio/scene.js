// The scene the soundscape hears each frame, read from the hero's
// surroundings: where he is, what is underfoot, the weather, his shelter and
// how close a fire burns.
import { camp } from '../data/world.js';
import { lightShelters } from '../data/survival.js';
import { COAST_PROBE, COAST_DIVISOR, FIRE_HEARING, STONE_TILE } from '../data/soundscape.js';
import { distance } from '../sim/geometry.js';
import { areaId, isHome } from '../sim/state.js';
import { areaKind, safeShelter } from '../sim/surroundings.js';
import { isLand, tileAt } from '../sim/terrain.js';
import { night, rain } from '../sim/time.js';

const PROBES = [[0, -1], [0, 1], [1, 0], [-1, 0]];

// At sea 1, in the cave 0, elsewhere half the probes around the hero that
// fall on water.
export function coastLevel(G) {
  const kind = areaKind(G);
  if (kind === 'sea') return 1;
  if (kind === 'cave') return 0;
  let wet = 0;
  for (const [dx, dy] of PROBES) {
    if (!isLand(G.p.x + dx * COAST_PROBE, G.p.y + dy * COAST_PROBE)) wet += 1;
  }
  return wet / COAST_DIVISOR;
}

// The nearest fire's closeness, 1 at the fire and 0 beyond its hearing.
export function fireLevel(G) {
  let level = 0;
  if (isHome(G) && G.build?.fire && G.fuel > 0) {
    level = 1 - distance(G.p, camp) / FIRE_HEARING.campfire;
  }
  const here = areaId(G);
  for (const s of G.shelters || []) {
    if (!s || s.area !== here || !lightShelters.has(s.type) || !(s.hp > 0) || !(s.fuel > 0)) continue;
    level = Math.max(level, 1 - distance(G.p, s) / FIRE_HEARING.shelter);
  }
  return Math.max(0, level);
}

const NOT_STARTED = Object.freeze({ started: false });

// page: { started, paused, preview, hidden }, the flags only the page knows.
// `out` is refilled in place, so the frame loop reuses one record.
export function audioScene(G, page, out = {}) {
  if (!G || !G.p || !page.started) return NOT_STARTED;
  out.started = true;
  out.paused = Boolean(page.paused);
  out.preview = Boolean(page.preview);
  out.hidden = Boolean(page.hidden);
  out.dead = Boolean(G.dead);
  out.won = Boolean(G.won);
  out.area = areaId(G);
  out.position = out.position || { x: 0, y: 0 };
  out.position.x = G.p.x;
  out.position.y = G.p.y;
  out.moving = Boolean(G.moving);
  out.running = G.dash > 0;
  out.ground = tileAt(G.p.x, G.p.y) >= STONE_TILE ? 'stone' : 'grass';
  out.rain = rain(G);
  out.night = night(G);
  out.inside = Boolean(safeShelter(G));
  out.coast = coastLevel(G);
  out.fire = fireLevel(G);
  return out;
}
