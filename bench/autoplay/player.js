// The automatic player: reads the current objective and plays toward it as a
// competent player would, through the stick, the keys and the functions the
// dialogs' buttons call. Written as generators: every `yield` lets one frame
// of play pass with the input as it is.
import { camp, beacon as BEACON, landmarks, mineChest } from '../../client/src/data/world.js';
import { ports, areas } from '../../client/src/data/areas.js';
import { basicYield, nodeYield, reach } from '../../client/src/data/gather.js';
import { animal } from '../../client/src/data/animals.js';
import { calendarTable, NIGHT_FROM } from '../../client/src/data/calendar.js';
import { speeds } from '../../client/src/data/survival.js';
import { quest, heldAnywhere } from '../../client/src/sim/quest.js';
import { craft, recipeById } from '../../client/src/sim/craft.js';
import { held, weight, capacity, storeAll } from '../../client/src/sim/stores.js';
import { eat } from '../../client/src/sim/food.js';
import { fuelFire } from '../../client/src/sim/tick.js';
import { useTorch, sleep } from '../../client/src/sim/camplife.js';
import { repair, stayOnIsland, finishRescue, canChoose } from '../../client/src/sim/beacon.js';
import { recover } from '../../client/src/sim/recovery.js';
import { nearCamp } from '../../client/src/sim/home.js';
import { areaId } from '../../client/src/sim/state.js';
import { day, night } from '../../client/src/sim/time.js';
import { isDark } from '../../client/src/sim/surroundings.js';
import { madeTool } from '../../client/src/sim/tools.js';
import { createMoves, dist } from './moves.js';

const DAY = calendarTable.day;
const DUSK = DAY * NIGHT_FROM;
const UNIT_SECONDS = calendarTable.daylightSeconds / DUSK; // seconds per daylight unit

// Where each raw material grows, by area: the node types that yield it.
const SOURCES = {};
for (const [type, rule] of Object.entries({ ...basicYield, ...nodeYield })) {
  (SOURCES[rule.item] ??= []).push(type);
}
const MINED = new Set(['ore', 'coal', 'iron', 'crystal']);
const AREA_OF = {
  iron: ['cave'],
  pearl: ['tide'],
};

// Crafted materials: the recipe that makes them.
const MADE_BY = { plank: 'plank', rope: 'rope', ingot: 'ingot', leather: 'leather', cloth: 'cloth', arrow: 'arrow', torch: 'torch' };

const PORT = new Map(ports.map((p) => [p.id, p]));
const AREA = new Map(areas.map((a) => [a.id, a]));
const PREY = new Set(['deer', 'rabbit', 'boar']);
const FOODS = ['stew', 'venison', 'meal', 'jerky', 'honey', 'berry', 'mushroom', 'fish'];

// The first objectives are met by making these, in order.
const MAKES = { 1: ['fire'], 2: ['axe', 'pick'], 3: ['bench'], 4: ['bow', 'spear'] };

// Thrown through whatever was under way when the hero falls.
const FALLEN = new Error('fallen');

// options: { stay: stay on the island after the repair and send the signal
// later; neglect: let the hero fall once before playing on }
export function createPlayer(page, options = {}) {
  const P = { page, note: '', options, failures: new Map() };
  const G = () => page.G;
  const have = (k) => heldAnywhere(G(), k);
  const inBag = (k) => held(G(), 'bag', k);
  const area = () => areaId(G());
  const secondsToDusk = () => {
    const t = G().time % DAY;
    return t >= DUSK ? 0 : (DUSK - t) * UNIT_SECONDS;
  };

  // ---- reflexes: what a player does without leaving the task ---------------

  function hostiles(range) {
    const g = G();
    return g.enemies.filter((c) => c.hp > 0 && (c.type === 'shadow' || (animal[c.type]?.aggro ?? 1) > 0) && dist(c, g.p) < range);
  }

  function reflexes() {
    const g = G();
    const p = g.p;
    if (p.hunger < 45) {
      const food = FOODS.find((k) => inBag(k) > 0);
      if (food) eat(g, food);
    }
    if (p.hp < 50 && inBag('bandage') > 0) eat(g, 'bandage');
    if (isDark(g) && inBag('torch') > 0 && !(g.torch > 0)) useTorch(g);
    if (area() === 'home' && nearCamp(g) && g.build.fire && g.fuel < 150 && have('wood') >= 2) fuelFire(g);
    // Threats: arrows first, the spear up close.
    const near = hostiles(230);
    if (near.length && g.cool.attack <= 0) {
      if (g.tools.bow && inBag('arrow') > 0) page.press('f');
      else if (hostiles(60).length) page.press(' ');
    }
    page.release('f');
    page.release(' ');
  }

  function* frame() {
    // A dialog the player did not ask for (a camp point in reach of the
    // interaction key) is closed again.
    if (page.opened) page.close();
    if (G().dead) yield* fallen();
    reflexes();
    yield;
  }

  // The hero is down: the end dialog opens, the player wakes at the camp and
  // whatever was under way starts over from the objective.
  function* fallen() {
    page.releaseAll();
    while (!page.defeated) yield;
    page.defeated = false;
    recover(G());
    P.defeats++;
    throw FALLEN;
  }


  const { walkTo, goArea, useThing, wait } = createMoves(page, frame);

  function* toCamp() {
    yield* goArea('home');
    return yield* walkTo(camp, 70);
  }

  // ---- the day's rhythm -----------------------------------------------------

  // Seconds from here back to the camp fire, roughly.
  function homeward() {
    const g = G();
    const walkSecs = (a, b) => (dist(a, b) * 1.4) / speeds.walk;
    const here = area();
    if (here === 'home') return walkSecs(g.p, camp);
    const dock = AREA.get('home').dock;
    if (here === 'cave') return walkSecs(g.p, AREA.get('cave').exit) + walkSecs({ x: 1530, y: 900 }, camp) + 4;
    const sailSpeed = g.build.sail ? speeds.reinforcedSail : speeds.sail;
    const homePort = PORT.get('home');
    const atSea = here === 'sea' ? dist(g.p, homePort) : dist(PORT.get(here), homePort) + walkSecs(g.p, dock) * speeds.walk;
    return atSea / sailSpeed + walkSecs(dock, camp) + 6;
  }

  // Time to turn back to the camp for the night.
  const evening = () => area() !== 'cave' && !night(G()) && secondsToDusk() < homeward() + 25;
  const tooCold = () => G().p.temp < 30;
  const tooHurt = () => G().p.hp < 35 && inBag('bandage') === 0 && !!G().build.fire;
  const bagFull = () => weight(G()) > capacity(G()) - 6;
  // Hurt, with a biting creature close and nothing to shoot: off to the fire.
  const threatened = () => G().p.hp < 45 && hostiles(150).length > 0 && !(G().tools.bow && inBag('arrow') > 0);
  const mustBreak = () => evening() || tooCold() || tooHurt() || threatened() || (night(G()) && area() === 'home' && !litHere());
  const litHere = () => !isDark(G());

  // At the camp: store materials, warm up, eat, and sleep through the night.
  function* campRoutine() {
    yield* toCamp();
    const g = G();
    storeAll(g, 'storage');
    if (!g.build.fire) return;
    // Warm up and heal by the fire (it heals only the well fed).
    while (g.p.temp < 80 || g.p.hp < 60) {
      if (night(g) && sleepable()) break;
      if (g.p.hunger <= 56) {
        const food = FOODS.find((k) => inBag(k) > 0);
        if (!food) break;
        eat(g, food);
      }
      if (!(g.fuel > 0)) {
        if (have('wood') < 2) break;
        fuelFire(g);
      }
      yield* wait(1);
    }
    if (night(g) || secondsToDusk() < 20) {
      while (!night(g)) yield* wait(1);
      yield* sleepNight();
    }
  }

  const sleepable = () => G().p.hunger >= 28;

  function* sleepNight() {
    const g = G();
    yield* walkTo(camp, 40);
    if (!(g.fuel > 0)) {
      if (have('wood') < 2) yield* gather('wood', 4, true);
      yield* walkTo(camp, 40);
      fuelFire(g);
    }
    while (g.p.hunger < 50) {
      const food = FOODS.find((k) => inBag(k) > 0 || held(g, 'cellar', k) > 0);
      if (!food) break;
      if (inBag(food) === 0) break;
      eat(g, food);
    }
    if (g.p.hunger < 28) {
      // Cook or pick something before lying down.
      if (have('berry') < 3) yield* gather('berry', 6, true);
      yield* walkTo(camp, 40);
      if (g.fuel > 0 && craft(g, 'meal')) eat(g, 'meal');
      else if (inBag('berry') > 0) eat(g, 'berry');
    }
    if (night(g) && !sleep(g)) {
      // No sleep tonight: keep by the fire until dawn.
      while (night(g)) {
        if (!(g.fuel > 0) && have('wood') >= 2) fuelFire(g);
        yield* wait(1);
      }
    }
  }

  // ---- getting things -------------------------------------------------------

  function sourceTypes(item) {
    return SOURCES[item] ?? [];
  }

  const needsPick = (type) => MINED.has(type) || nodeYield[type]?.mining;

  function bestSource(item) {
    const g = G();
    const types = new Set(sourceTypes(item));
    let best = null;
    let bestD = Infinity;
    for (const e of g.entities) {
      if (!types.has(e.type) || !(e.amount > 0)) continue;
      if (needsPick(e.type) && !g.tools.pick && !g.tools.ironpick) continue;
      if ((P.failures.get(e.id) ?? 0) > 1) continue;
      if (dist(e, camp) < 60 && area() === 'home') continue;
      const d = dist(e, g.p);
      if (d < bestD) {
        bestD = d;
        best = e;
      }
    }
    return best;
  }

  // Where to gather: here when this area has the kind at all, else where
  // it grows.
  function homeOf(item) {
    const types = new Set(sourceTypes(item));
    if (G().entities.some((e) => types.has(e.type))) return area();
    if (AREA_OF[item]) return AREA_OF[item][0];
    return 'home';
  }

  // Gathers a raw material until `n` are held (bag and camp storage).
  // `urgent`: for the night itself, with no breaks for the night.
  function* gather(item, n, urgent = false) {
    if (item === 'hide') return yield* hunt(n);
    const where = homeOf(item);
    P.note = `gather ${item} ${n}`;
    const stop = urgent ? () => false : mustBreak;
    let idle = 0;
    while (have(item) < n) {
      if (stop()) {
        yield* campRoutine();
        // Still no good to go out: let a moment pass.
        if (stop()) yield* wait(1);
      }
      if (bagFull() && !urgent) {
        yield* campRoutine();
        if (bagFull()) return false;
      }
      if (area() !== where) yield* goArea(where);
      const e = bestSource(item);
      if (!e) {
        // Everything near is spent: wait for regrowth a little while.
        if (++idle > 60) return false;
        yield* wait(2);
        continue;
      }
      const before = have(item);
      const ok = yield* walkTo(e, 14, stop);
      if (!ok && dist(G().p, e) > reach.entity - 6) {
        if (!stop()) P.failures.set(e.id, (P.failures.get(e.id) ?? 0) + 1);
        continue;
      }
      let quiet = 0;
      page.press('e');
      while (e.amount > 0 && have(item) < n && quiet < 150 && !bagFull() && !stop() && !page.opened) {
        const was = have(item);
        yield* frame();
        quiet = have(item) > was ? 0 : quiet + 1;
      }
      page.release('e');
      if (page.opened) page.close();
      if (have(item) === before) P.failures.set(e.id, (P.failures.get(e.id) ?? 0) + 1);
    }
    return true;
  }

  // Hunts prey with the bow for hides (the loot is picked up with E).
  function* hunt(n) {
    let tries = 0;
    P.note = `hunt ${n}`;
    while (have('hide') < n && tries++ < 40) {
      if (mustBreak()) yield* campRoutine();
      if (inBag('arrow') < 6) yield* makeArrows(24);
      const g = G();
      const loot = g.entities.find((e) => e.type === 'loot' && e.amount > 0 && e.loot?.hide);
      if (loot) {
        yield* useThing(loot);
        yield* wait(0.6);
        continue;
      }
      const prey = g.enemies.filter((c) => c.hp > 0 && PREY.has(c.type)).sort((a, b) => dist(a, g.p) - dist(b, g.p))[0];
      if (!prey) {
        if (area() === 'home' && g.build.boat) {
          yield* goArea('pine');
          continue;
        }
        yield* wait(3);
        continue;
      }
      yield* walkTo(prey, 170, () => mustBreak() || prey.hp <= 0 || dist(prey, G().p) < 170);
      for (let i = 0; i < 240 && prey.hp > 0 && dist(prey, G().p) < 240; i++) {
        if (G().cool.attack <= 0) page.press('f');
        yield* frame();
        page.release('f');
      }
    }
    return have('hide') >= n;
  }

  function* makeArrows(n) {
    while (inBag('arrow') < n) {
      if (!(yield* obtain({ wood: 2, stone: 1, fiber: 1 }))) return false;
      yield* toCamp();
      if (!craft(G(), 'arrow')) return false;
    }
    return true;
  }

  // Makes sure the stores hold at least these counts, crafting what is made.
  function* obtain(needs) {
    for (const [item, n] of Object.entries(needs)) {
      if (have(item) >= n) continue;
      const id = MADE_BY[item];
      if (id) {
        const r = recipeById(id);
        const per = r.output[item];
        const times = Math.ceil((n - have(item)) / per);
        const inputs = Object.fromEntries(Object.entries(r.cost).map(([k, c]) => [k, c * times + (needs[k] && k !== item ? needs[k] : 0)]));
        if (r.req && !G().build[r.req]) yield* make(r.req);
        if (!(yield* obtain(inputs))) return false;
        yield* toCamp();
        for (let i = 0; i < times; i++) craft(G(), id);
      } else if (!(yield* gather(item, n))) {
        return false;
      }
    }
    return Object.entries(needs).every(([k, n]) => have(k) >= n);
  }

  // Makes a tool or structure once, gathering what it costs.
  function* make(id) {
    const g = G();
    const r = recipeById(id);
    if (r.type === 'tool' ? g.tools[id] : g.build[id]) return true;
    if (r.req && !g.build[r.req]) yield* make(r.req);
    // Gather with a little to spare for what the road takes meanwhile.
    if (!(yield* obtain(r.cost))) return false;
    yield* toCamp();
    return craft(G(), id);
  }

  // ---- the road -------------------------------------------------------------

  function* caveTrip(needs, prism) {
    yield* goArea('cave');
    for (const [item, n] of Object.entries(needs)) {
      const types = new Set(sourceTypes(item));
      while (have(item) < n && !bagFull()) {
        const e = bestSource(item);
        if (!e || !types.size) break;
        if (!(yield* gather(item, Math.min(n, have(item) + 4)))) break;
      }
    }
    if (prism && !G().progress.prism) {
      const site = G().entities.find((e) => e.type === 'prism');
      if (site) {
        yield* walkTo(site, 16);
        page.press('e');
        yield* frame();
        page.release('e');
      }
    }
    yield* toCamp();
  }

  function* chests() {
    const spots = [...landmarks.map((l) => ({ x: l.x, y: l.y })), mineChest];
    for (const spot of spots) {
      yield* goArea('home');
      const chest = G().entities.find((e) => e.type === 'chest' && e.amount > 0 && dist(e, spot) < 80);
      if (!chest) continue;
      if (mustBreak()) yield* campRoutine();
      if (capacity(G()) - weight(G()) < 6) yield* campRoutine();
      yield* useThing(chest);
      yield* wait(0.7);
    }
  }

  function* fightGuardian() {
    P.note = 'guardian';
    if (inBag('arrow') < 30) yield* makeArrows(36);
    if (inBag('torch') < 2) yield* obtainTorches();
    yield* goArea('ruins');
    const relic = G().entities.find((e) => e.type === 'relic');
    for (let tries = 0; tries < 20 && !G().progress.lens; tries++) {
      const guard = G().enemies.find((c) => c.type === 'guardian' && c.hp > 0);
      if (guard) {
        // Close in to bow range, then loose arrows, backing off when it comes near.
        yield* walkTo(guard, 200, () => dist(guard, G().p) < 200 || guard.hp <= 0);
        for (let i = 0; i < 600 && guard.hp > 0; i++) {
          const d = dist(guard, G().p);
          if (d < 90) {
            const away = { x: G().p.x - guard.x, y: G().p.y - guard.y };
            const len = Math.hypot(away.x, away.y) || 1;
            page.stick(away.x / len, away.y / len);
          } else {
            page.stick(0, 0);
          }
          if (G().cool.attack <= 0 && inBag('arrow') > 0) page.press('f');
          yield* frame();
          page.release('f');
          if (inBag('arrow') === 0) break;
        }
        if (guard.hp > 0) {
          yield* toCamp();
          yield* makeArrows(36);
          yield* goArea('ruins');
        }
        continue;
      }
      yield* useThing(relic);
      yield* wait(0.7);
    }
    const cache = G().entities.find((e) => e.type === 'ruinCache' && e.amount > 0);
    if (cache && weight(G()) < capacity(G()) - 20) yield* useThing(cache);
  }

  function* obtainTorches() {
    yield* obtain({ wood: 2, fiber: 3 });
    yield* toCamp();
    craft(G(), 'torch');
  }

  function* toBeacon() {
    yield* goArea('home');
    yield* walkTo(BEACON, 30);
  }

  // One stretch of work toward the current objective.
  function* advance(k) {
    const g = G();
    if (MAKES[k]) {
      for (const id of MAKES[k]) yield* make(id);
      if (k === 4) yield* makeArrows(24);
      return;
    }
    switch (k) {
      case 5:
        if (!g.tools.coat) yield* make('coat');
        yield* make('lantern');
        return;
      case 6:
        if (!g.tools.bag) yield* make('bag');
        yield* make('kiln');
        if (!g.tools.ironpick) {
          if (have('ingot') + 2 * Math.floor(Math.min(have('iron') / 2, have('coal'))) < 6) {
            yield* caveTrip({ iron: 12, coal: 6 });
          }
          yield* obtain({ ingot: 6 });
          yield* make('ironpick');
        }
        if (!G().progress.cave) yield* goArea('cave');
        return;
      case 7:
        yield* caveTrip({ iron: 8, coal: 4 }, true);
        return;
      case 8:
        yield* obtain({ plank: 12, rope: 6 });
        yield* make('boat');
        return;
      case 9:
        if (have('pearl') < 2) {
          if (inBag('torch') < 2) yield* obtainTorches();
          yield* goArea('tide');
          yield* gather('pearl', 2);
          yield* toCamp();
        }
        yield* obtain({ leather: 4 });
        yield* obtain({ cloth: 4, ingot: 4 });
        yield* make('sail');
        return;
      case 10:
        yield* fightGuardian();
        yield* toCamp();
        return;
      case 11:
        if (have('part') < 3) yield* chests();
        yield* obtain({ wood: 18, stone: 12, ore: 6 });
        yield* toBeacon();
        if (yield* openBeacon()) repair(g);
        page.close();
        return;
      default:
        yield* endgame();
    }
  }

  // The beacon's dialog, opened with the interaction key; its buttons are
  // then pressed in the same moment (a dialog pauses play).
  function* openBeacon() {
    while (G().cool.gather > 0) yield* frame();
    page.press('e');
    page.release('e');
    return page.opened?.kind === 'beacon';
  }

  // From the repair to the rescue: wait for the day, then send the signal
  // (or first choose to stay, and send it a day later).
  function* endgame() {
    const g = G();
    if (day(g) < 5 || (options.stay && g.staying && day(g) < P.stayUntil)) {
      if (night(g)) yield* sleepNight();
      else if (secondsToDusk() < homeward() + 25) yield* campRoutine();
      else {
        yield* walkTo(camp, 60);
        yield* wait(5);
      }
      return;
    }
    yield* toBeacon();
    if ((yield* openBeacon()) && canChoose(g)) {
      if (options.stay && !g.staying) {
        stayOnIsland(g);
        P.stayUntil = day(g) + 1;
        page.close();
        return;
      }
      finishRescue(g, 'beacon');
    }
    page.close();
    yield* frame();
  }

  // Standing still and eating nothing until the hero falls, once.
  function* neglect() {
    const g = G();
    yield* walkTo({ x: 700, y: 700 }, 40);
    while (!g.dead) {
      page.stick(0, 0);
      yield;
    }
    while (!page.defeated) yield;
    recover(g);
    page.defeated = false;
    P.neglected = true;
  }

  // The whole run, one objective at a time.
  function* play() {
    if (options.neglect) yield* neglect();
    while (!G().won) {
      try {
        yield* stretch();
      } catch (e) {
        if (e !== FALLEN) throw e;
      }
    }
  }

  // One stretch of the day: the evening at the camp, or work on the
  // current objective.
  function* stretch() {
    const g = G();
    if ((night(g) && area() === 'home' && g.build.fire) || mustBreak()) {
      yield* campRoutine();
    } else if (g.build.bench && !g.tools.bow && quest(g).index > 4) {
      // The bow is the hunter's and the guardian's answer; a spear alone
      // passes the objective, so it is made when it was missed.
      yield* make('bow');
    } else if (g.tools.bow && inBag('arrow') < 12 && !night(g)) {
      // Never out with an empty quiver: the quarry's boars wait by the cave.
      yield* makeArrows(30);
    } else {
      const k = quest(g).index;
      P.note = `objective ${k}`;
      yield* advance(k);
    }
    yield* frame();
  }

  P.play = play;
  P.defeats = 0;
  P.madeTool = (k) => madeTool(G(), k);
  return P;
}
