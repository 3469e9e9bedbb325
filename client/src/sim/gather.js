// The one interaction key: choosing the single nearest thing in reach and
// acting on it (gathering, fishing, chests, batches, and the camp's places).
import { camp, campChest, campCellar, campBed, beacon, farmPoint } from '../data/world.js';
import {
  reach, basicYield, nodeYield, NODE_REGROW, BERRY_SEED_CHANCE, batches, BATCH_REGROW, CHEST_ROOM,
  FISH_CATCH, gatherCool, poses, floatAbove, particles, gatherTexts as T,
} from '../data/gather.js';
import { VITAL_MAX } from '../data/state.js';
import { isQuestItem, itemName } from './items.js';
import { addItem, capacity, weight, freeRoom } from './stores.js';
import { wearTool } from './tools.js';
import { craft } from './craft.js';
import { nearFarm } from './home.js';
import { areaId } from './state.js';
import { worldNow } from './clock.js';
import { port, interaction, refuse } from './port.js';
import { hasRoom } from './bounds.js';

// Targets that are places rather than entities; reused so choosing a target
// every frame allocates nothing.
const CAMP = { type: 'camp', x: camp.x, y: camp.y };
const CAMP_POINTS = [
  { type: 'campStorage', x: campChest.x, y: campChest.y },
  { type: 'foodCellar', x: campCellar.x, y: campCellar.y },
  { type: 'bedroll', x: campBed.x, y: campBed.y },
];
const BEACON = { type: 'beacon', x: beacon.x, y: beacon.y };
const FARM = { type: 'farm', x: farmPoint.x, y: farmPoint.y };
const SHELTER = { type: 'shelter', id: '', x: 0, y: 0 };

const d2 = (p, x, y) => (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);

// The bag room a whole batch needs (quest items need none), and whether the
// bag has it now.
function batchNeed(batch) {
  let need = 0;
  for (const key in batch) if (!isQuestItem(key)) need += batch[key];
  return need;
}
const roomFor = (G, need) => weight(G) + need <= capacity(G);

// The current interaction target, or null. Later rules override earlier ones,
// except that a place never hides a drop in reach (see the end).
export function nearest(G) {
  const p = G.p;
  let best = null;
  let bestD = reach.entity * reach.entity;
  let drop = null;
  let dropD = bestD;
  for (const e of G.entities) {
    if (!(e.amount > 0)) continue;
    const d = d2(p, e.x, e.y);
    if (d < bestD) {
      bestD = d;
      best = e;
    }
    if (e.type === 'loot' && d < dropD) {
      dropD = d;
      drop = e;
    }
  }
  const entity = best;
  const home = areaId(G) === 'home';
  if (home) {
    if (d2(p, camp.x, camp.y) < reach.camp * reach.camp) {
      CAMP.type = G.build?.fire ? 'camp' : 'campSite';
      best = CAMP;
      bestD = d2(p, camp.x, camp.y);
    }
    for (const point of CAMP_POINTS) {
      const d = d2(p, point.x, point.y);
      if (d < reach.campPoint * reach.campPoint && (best === null || d < bestD)) {
        best = point;
        bestD = d;
      }
    }
    if (d2(p, beacon.x, beacon.y) < reach.beacon * reach.beacon) best = BEACON;
  }
  if (nearFarm(G)) best = FARM;
  const here = areaId(G);
  for (const s of G.shelters || []) {
    if (!s || (s.area ?? 'home') !== here || d2(p, s.x, s.y) >= reach.shelter * reach.shelter) continue;
    SHELTER.id = s.id;
    SHELTER.x = s.x;
    SHELTER.y = s.y;
    best = SHELTER;
  }
  // Loot falls where creatures die, often by a tent or the camp fire: a drop
  // in reach is taken before the place is opened. One that would not fit the
  // bag leaves the place as the target, where room can be made.
  if (drop && best !== entity && roomFor(G, batchNeed(drop.loot || {}))) return drop;
  return best;
}

function gained(G, node, n, key, above) {
  port.float(T.gained(n, itemName(key)), { x: node.x, y: node.y - above });
}

// Takes a whole batch (item → count) into the bag, or nothing when it does
// not fit; quest items need no room.
export function collectBatch(G, batch, point) {
  const need = batchNeed(batch);
  if (!roomFor(G, need)) {
    refuse(T.batchRoom(need));
    return false;
  }
  const texts = [];
  for (const [key, n] of Object.entries(batch)) {
    const added = addItem(G, key, n);
    if (added > 0) texts.push(T.gained(added, itemName(key)));
  }
  port.sound('pickup');
  if (texts.length) port.float(texts.join(' · '), { x: point.x, y: point.y - floatAbove.batch });
  return true;
}

function owns(G, key) {
  return !!G.tools?.[key];
}

function ownsPick(G) {
  return owns(G, 'pick') || owns(G, 'ironpick');
}

function deplete(G, e, taken, delay) {
  e.amount -= taken;
  if (e.amount <= 0) {
    e.amount = 0;
    e.ready = worldNow(G) + delay;
  }
}

function pickUpLoot(G, e) {
  if (collectBatch(G, e.loot || {}, e)) {
    e.amount = 0;
    port.updateUI();
    port.save();
  }
  G.cool.gather = gatherCool.loot;
}

function pickUpBatch(G, e) {
  if (collectBatch(G, batches[e.type], e)) {
    e.amount = 0;
    e.ready = worldNow(G) + BATCH_REGROW;
    port.save();
  }
  G.cool.gather = gatherCool.batch;
}

function workNode(G, e) {
  const rule = nodeYield[e.type];
  G.cool.gather = gatherCool.node;
  if (rule.mining && !ownsPick(G)) {
    refuse(T.needPick);
    G.cool.gather = gatherCool.refused;
    return;
  }
  const ironPick = owns(G, 'ironpick');
  const want = rule.mining && ironPick ? rule.iron : rule.count;
  const added = addItem(G, rule.item, Math.min(want, e.amount));
  if (added > 0) {
    deplete(G, e, added, rule.regrow ?? NODE_REGROW);
    port.heroAction(rule.mining ? 'mine' : 'pickup', poses.node, e);
    port.sound(rule.mining ? 'mine' : 'pickup');
    gained(G, e, added, rule.item, floatAbove.node);
    port.burst(e, rule.mining ? particles.stone : particles.leaf, particles.basic);
    if (rule.spirit) G.p.sanity = Math.min(VITAL_MAX, (Number(G.p.sanity) || 0) + rule.spirit);
    if (rule.seed && freeRoom(G) > 0) addItem(G, 'seed', rule.seed);
    if (rule.mining && !ironPick) wearTool(G, 'pick');
  }
  port.updateUI();
}

function openChest(G, e) {
  if (capacity(G) - weight(G) < CHEST_ROOM) {
    refuse(T.chestRoom);
    G.cool.gather = gatherCool.refused;
    return;
  }
  e.amount = 0;
  if (Array.isArray(G.visited) && !G.visited.includes(e.id)) {
    // A full list forgets its oldest entry.
    if (!hasRoom(G.visited, 'visited')) G.visited.shift();
    G.visited.push(e.id);
  }
  port.heroAction(...poses.chest, e);
  for (const [key, n] of Object.entries(batches.chest)) addItem(G, key, n);
  port.toast(T.chestFound);
  port.burst(e, particles.chestColor, particles.chest);
  port.sound('chest');
  G.cool.gather = gatherCool.chest;
  port.updateUI();
  port.save();
}

function fish(G, e) {
  if (G.cool.fish > 0) {
    refuse(T.fishWait);
    G.cool.gather = gatherCool.refused;
    return;
  }
  if (!owns(G, 'spear')) {
    refuse(T.needSpear);
    G.cool.gather = gatherCool.refused;
    return;
  }
  const added = addItem(G, 'fish', FISH_CATCH);
  if (added > 0) {
    port.heroAction(...poses.fish, e);
    G.cool.fish = gatherCool.fishing;
    port.toast(T.fished(FISH_CATCH));
    port.sound('pickup');
    wearTool(G, 'spear');
  }
  G.cool.gather = gatherCool.fish;
  port.updateUI();
}

function basicCount(G, rule) {
  if (rule.count) return rule.count;
  if (owns(G, rule.ironKey)) return rule.iron;
  if (owns(G, rule.stoneKey)) return rule.stone;
  return rule.bare;
}

function gatherBasic(G, e) {
  const rule = basicYield[e.type];
  const tree = e.type === 'tree';
  const hard = e.type === 'rock' || e.type === 'ore';
  const axe = owns(G, 'axe') || owns(G, 'ironaxe');
  const added = addItem(G, rule.item, Math.min(basicCount(G, rule), e.amount));
  if (added > 0) {
    if (tree && axe) port.heroAction(...poses.chop, e);
    else if (hard && ownsPick(G)) port.heroAction(...poses.mine, e);
    else port.heroAction(...poses.pick, e);
    deplete(G, e, added, rule.regrow);
    if (e.type === 'bush' && freeRoom(G) > 0 && Math.random() < BERRY_SEED_CHANCE) addItem(G, 'seed', 1);
    gained(G, e, added, rule.item, floatAbove.basic);
    port.burst(e, hard ? particles.stone : particles.leaf, particles.basic);
    port.sound(tree ? 'chop' : hard ? 'mine' : 'pickup');
    if (tree && !owns(G, 'ironaxe')) wearTool(G, 'axe');
    if (hard && !owns(G, 'ironpick')) wearTool(G, 'pick');
  }
  G.cool.gather = tree ? (axe ? gatherCool.treeWithAxe : gatherCool.treeBare) : gatherCool.basic;
  port.updateUI();
}

// Targets whose dialogs and journeys belong to other rules: the interface
// installs `port.openPlace` (kind, target) to open them.
const OPENS = new Set([
  'farm', 'campStorage', 'foodCellar', 'bedroll', 'dock', 'port', 'portal', 'exit', 'prism', 'relic',
  'camp', 'beacon',
]);

// What a held key works on: the thing named when it was pressed, kept while
// some of it is left and it stays in reach, so that a nearer node the hero
// drifts to does not take over; once it is spent or left behind, the next
// nearest is kept in its turn.
const hold = { G: null, target: null };

function keptTarget(G) {
  const t = hold.target;
  if (hold.G !== G || !t || !(t.amount > 0) || !G.entities.includes(t)) return null;
  return d2(G.p, t.x, t.y) < reach.entity * reach.entity ? t : null;
}

// The target the prompt names and the key acts on: while the key is held
// the kept one, otherwise the nearest.
export function interactionTarget(G) {
  return keptTarget(G) || nearest(G);
}

// The key is up: the next press chooses afresh.
export function releaseInteraction() {
  hold.G = null;
  hold.target = null;
}

// Acts on the current target: on a press of the key, and with `held` on each
// step the key stays down. The shell calls this only during play.
export function interact(G, held = false) {
  if (!held) releaseInteraction();
  interaction(held, act, G);
}

function act(G) {
  if (!G || G.dead || G.won) return;
  const t = interactionTarget(G);
  // Only things that can be used up are kept; places open once.
  hold.G = G;
  hold.target = t && Object.hasOwn(t, 'amount') ? t : null;
  if (G.cool.gather > 0) return;
  const type = t?.type;
  if (!t) {
    refuse(T.nothing);
    G.cool.gather = gatherCool.none;
  } else if (type === 'shelter') {
    port.openPlace('shelter', t);
    G.cool.gather = gatherCool.shelter;
  } else if (OPENS.has(type)) {
    port.openPlace(type, t);
  } else if (type === 'loot') {
    pickUpLoot(G, t);
  } else if (type === 'salvage' || type === 'ruinCache') {
    pickUpBatch(G, t);
  } else if (nodeYield[type]) {
    workNode(G, t);
  } else if (type === 'campSite') {
    buildCampFire(G);
    G.cool.gather = gatherCool.campSite;
  } else if (type === 'chest') {
    openChest(G, t);
  } else if (type === 'ore' && !ownsPick(G)) {
    refuse(T.oreNeedsPick);
    G.cool.gather = gatherCool.refused;
  } else if (type === 'fish') {
    fish(G, t);
  } else if (basicYield[type]) {
    gatherBasic(G, t);
  }
}

// The camp fire is built through its recipe.
function buildCampFire(G) {
  craft(G, 'fire');
}
