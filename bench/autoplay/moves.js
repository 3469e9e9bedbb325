// Getting about: walking or sailing along a found way, stepping free when
// held, the hops between areas (docks, the sea, the cave door), and using a
// thing with the interaction key.
import { ports } from '../../client/src/data/areas.js';
import { reach } from '../../client/src/data/gather.js';
import { areaId } from '../../client/src/sim/state.js';
import { footingGrid, findPath, tileOf } from './paths.js';

const PORT = new Map(ports.map((p) => [p.id, p]));
export const dist = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

// frame: the player's generator of one frame with its reflexes.
export function createMoves(page, frame) {
  const G = () => page.G;
  const area = () => areaId(G());

  function* wait(seconds) {
    page.stick(0, 0);
    const until = page.seconds() + seconds;
    while (page.seconds() < until) yield* frame();
  }

  // Walks (or sails) to within `within` of a point; false when no way is
  // found or `stop()` says to give up.
  function* walkTo(goal, within = 20, stop = () => false) {
    const avoid = new Set();
    for (let attempt = 0; attempt < 6; attempt++) {
      const g = G();
      if (dist(g.p, goal) <= within) return true;
      const open = footingGrid(g, avoid);
      const path = findPath(open, g.p, goal, Math.max(within, 20));
      if (!path) {
        page.stick(0, 0);
        return false;
      }
      let k = 0;
      let best = Infinity;
      let since = 0;
      const here = area();
      while (k <= path.length) {
        const gg = G();
        if (area() !== here || gg.dead) return false;
        if (stop()) {
          page.stick(0, 0);
          return false;
        }
        const d = dist(gg.p, goal);
        if (d <= within) {
          page.stick(0, 0);
          return true;
        }
        const to = k < path.length ? path[k] : goal;
        const dx = to.x - gg.p.x;
        const dy = to.y - gg.p.y;
        const dd = Math.hypot(dx, dy);
        if (k < path.length && dd < 6) {
          k++;
          continue;
        }
        page.stick(dx / dd, dy / dd);
        yield* frame();
        if (d < best - 1) {
          best = d;
          since = 0;
        } else if (++since > 90) {
          // No headway for a second and a half: step out whichever way the
          // feet are free, close this tile and plan again.
          yield* wiggle();
          avoid.add(tileOf(to.x, to.y));
          if (k >= path.length) return dist(G().p, goal) <= within + 24;
          break;
        }
      }
    }
    page.stick(0, 0);
    return dist(G().p, goal) <= within;
  }

  // Tries the eight headings in turn until one moves the hero.
  function* wiggle() {
    for (let a = 0; a < 8; a++) {
      const from = { x: G().p.x, y: G().p.y };
      const angle = (a * Math.PI) / 4 + Math.PI / 2;
      page.stick(Math.cos(angle), Math.sin(angle));
      for (let i = 0; i < 12; i++) yield* frame();
      if (dist(G().p, from) > 6) break;
    }
    page.stick(0, 0);
  }

  // Through docks, the sea and the cave door to another area.
  function* goArea(dest) {
    for (let hop = 0; hop < 6 && area() !== dest; hop++) {
      const here = area();
      if (here === 'cave') {
        const exit = G().entities.find((e) => e.type === 'exit');
        yield* useThing(exit);
      } else if (here === 'sea') {
        const to = PORT.get(dest === 'cave' ? 'home' : dest);
        const portThing = G().entities.find((e) => e.type === 'port' && e.dest === to.id);
        yield* useThing(portThing);
      } else if (here === 'home' && dest === 'cave') {
        yield* useThing(G().entities.find((e) => e.type === 'portal'));
      } else {
        yield* useThing(G().entities.find((e) => e.type === 'dock'));
      }
      yield* wait(1.1);
    }
    return area() === dest;
  }

  // Walks up to a thing and presses the interaction key once.
  function* useThing(e) {
    if (!e) return false;
    if (!(yield* walkTo(e, 16))) {
      if (dist(G().p, e) > reach.entity - 4) return false;
    }
    while (G().cool.gather > 0) yield* frame();
    page.press('e');
    yield* frame();
    page.release('e');
    return true;
  }

  return { walkTo, wiggle, goArea, useThing, wait };
}
