// Moving between areas (docks, ports on the sea chart, the cave entrance and
// its ladder) and the two sites that hold the beacon's missing pieces.
import { areas, ports } from '../data/areas.js';
import { voyage as V, prismTake, lensTake, craftGroups, voyageTexts as T } from '../data/voyage.js';
import { port, newRefusal, refuse } from './port.js';
import { areaId, captureWorld, bindCurrentWorld } from './state.js';
import { cleanLoot } from './loot.js';
import { generateTerrain } from './terrain.js';
import { areaKind } from './surroundings.js';
import { collectBatch } from './gather.js';
import { countUp } from './bounds.js';
import { settleHero } from './footing.js';

const AREA = new Map(areas.map((a) => [a.id, a]));
const PORT = new Map(ports.map((p) => [p.id, p]));

const within = (a, b, r) => Math.hypot(a.x - b.x, a.y - b.y) <= r;

// Puts the hero into an area at a point, the area's world made on first
// arrival from the run's seed. False for an unknown area.
export function switchArea(G, id, point) {
  const area = AREA.get(id);
  if (!area) return false;
  cleanLoot(G);
  captureWorld(G);
  G.area = id;
  bindCurrentWorld(G);
  G.p.x = point.x;
  G.p.y = point.y;
  generateTerrain(id);
  // A rock of the island's scatter may stand on the arrival point (a
  // landing, the ladder out of the cave): set down within its reach the
  // hero could not take a step, so he comes ashore on the nearest open
  // ground instead, as a loaded hero does.
  settleHero(G);
  G.p.invuln = V.arrivalGuard;
  G.moving = false;
  G.insideShelter = null;
  if (!G.progress || typeof G.progress !== 'object') G.progress = {};
  G.progress[id] = true;
  G.cool.gather = V.arrivalCool;
  port.areaChanged(id);
  port.save();
  port.toast(T.arrived(area));
  return true;
}

// From an island's dock out onto the sea chart, beside that island's port.
export function sail(G) {
  if (!G.build?.boat) {
    if (newRefusal(T.needBoat)) {
      port.openCraft(craftGroups.boat);
      port.toast(T.needBoat);
    }
    return false;
  }
  if (areaKind(G) === 'sea') return false;
  const here = AREA.get(areaId(G));
  const dock = PORT.get(areaId(G));
  if (!here?.dock || !dock || !within(G.p, here.dock, V.dockReach)) return false;
  countUp(G.stats, 'voyages');
  return switchArea(G, 'sea', { x: dock.x, y: dock.y + V.boatBelowDock });
}

// From the sea chart onto the island of a port; false when refused.
export function landAt(G, id) {
  if (areaKind(G) !== 'sea') return false;
  const dock = PORT.get(id);
  const area = AREA.get(id);
  if (!dock || !area?.spawn || !within(G.p, dock, V.portReach)) return false;
  if (id === 'ruins' && !G.build?.sail) {
    refuse(T.needSail);
    return false;
  }
  return switchArea(G, id, area.spawn);
}

function enterCave(G) {
  if (!G.tools?.lantern) {
    if (newRefusal(T.needLantern)) {
      port.toast(T.needLantern);
      port.openCraft(craftGroups.lantern);
    }
    return false;
  }
  return switchArea(G, 'cave', AREA.get('cave').spawn);
}

function takePrism(G, e) {
  if (!G.tools?.ironpick) {
    refuse(T.needIronPick);
    G.cool.gather = V.refusedCool;
    return false;
  }
  G.cool.gather = V.siteCool;
  if (!collectBatch(G, prismTake, e)) return false;
  e.amount = 0;
  G.progress.prism = true;
  port.toast(T.prismTaken);
  port.updateUI();
  port.save();
  return true;
}

function takeLens(G, e) {
  G.cool.gather = V.siteCool;
  if (G.enemies.some((c) => c.type === 'guardian' && c.hp > 0)) {
    refuse(T.guarded);
    return false;
  }
  if (!collectBatch(G, lensTake, e)) return false;
  e.amount = 0;
  G.progress.lens = true;
  port.toast(T.lensTaken);
  port.updateUI();
  port.save();
  return true;
}

const HANDLERS = {
  dock: (G) => sail(G),
  port: (G, e) => landAt(G, e.dest),
  portal: enterCave,
  exit: (G) => switchArea(G, 'home', V.caveReturn),
  prism: takePrism,
  relic: takeLens,
};

export const expeditionTypes = Object.keys(HANDLERS);

// The interaction with an expedition entity; true when it was one of them.
export function expeditionInteract(G, e) {
  const act = e && HANDLERS[e.type];
  if (!act) return false;
  act(G, e);
  return true;
}
