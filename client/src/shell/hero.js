// The hero's animation state on the page (never saved), driven by the
// published animation clock.
import * as animator from '../hero-animation.js';
import { S } from './context.js';

const ready = () => typeof animator.create === 'function';

export let hero = ready() ? animator.create() : null;

// A fresh clock facing the way the state record's hero faces.
export function resetHero() {
  if (!ready()) return;
  hero = animator.create();
  const p = (S.G && S.G.p) || {};
  hero.dir = p.dir || 'front';
  hero.facing = p.facing || 1;
}

// Starts a one-shot action, turning toward the thing when one is given.
export function heroAction(name, duration, thing) {
  if (!ready() || !hero) return false;
  const p = S.G && S.G.p;
  const toward = thing && p ? { dx: thing.x - p.x, dy: thing.y - p.y } : undefined;
  return animator.trigger(hero, name, duration, toward);
}

export function heroPose() {
  return ready() && hero ? animator.sample(hero) : null;
}

export { animator };
