// New creatures the survival step brings: wolves in the night, boars by the
// old quarry, the raid of every third night and the low-spirit phantom.
import { nightWolves, quarryBoars, raid, phantom } from '../data/spawns.js';
import { port } from './port.js';
import { areaId, isHome } from './state.js';
import { day, night, worldNow } from './time.js';
import { isLand } from './terrain.js';
import { spawnEnemy } from './creatures.js';

function spawnOnLand(G, type, x, y) {
  return isLand(x, y) ? spawnEnemy(G, type, x, y) : null;
}

// Night wolves and quarry boars (the step's spawning); random is the source
// of chance and direction.
export function spawnWildlife(G, dt, random = Math.random) {
  const w = nightWolves;
  if (w.areas.has(areaId(G)) && night(G) && random() < w.chance * dt) {
    const a = random() * Math.PI * 2;
    const x = G.p.x + Math.cos(a) * w.distance;
    const y = G.p.y + Math.sin(a) * w.distance;
    if (Math.hypot(x - w.camp.x, y - w.camp.y) > w.fromCamp) spawnOnLand(G, 'wolf', x, y);
  }
  const b = quarryBoars;
  if (isHome(G) && day(G) >= b.fromDay && worldNow(G) % b.every < dt) {
    let boars = 0;
    for (const c of G.enemies) if (c.type === 'boar') boars++;
    if (boars < b.most) spawnEnemy(G, 'boar', b.at.x, b.at.y);
  }
}

// Once on every third night from day 3, on a surface island; a raid missed at
// sea or underground comes on reaching an island the same night.
export function nightRaid(G) {
  const today = day(G);
  if (!night(G) || today < raid.fromDay || today % raid.everyDays !== 0) return false;
  if (G.raidDay === today || raid.noRaidIn.has(areaId(G))) return false;
  G.raidDay = today;
  for (let i = 0; i < raid.wolves; i++) {
    spawnOnLand(G, 'wolf', G.p.x + raid.dx + raid.step * i, G.p.y + raid.dy);
  }
  port.toast(raid.text);
  return true;
}

// Low spirit gives shape to the phantom, at most once per clock period.
export function raisePhantom(G) {
  if (!(G.p.sanity < phantom.below) || !(G.shadowClock > phantom.clock) || areaId(G) === 'sea') return null;
  G.shadowClock = 0;
  const c = spawnOnLand(G, 'shadow', G.p.x + phantom.dx, G.p.y + phantom.dy);
  if (c) port.toast(phantom.text);
  return c;
}
