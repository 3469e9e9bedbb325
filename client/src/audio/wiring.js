// Game-side glue for the soundscape: the engine or a silent stand-in when its
// script is missing or fails, and the page-wide gestures that unlock sound.
import { DEFAULT_SETTINGS } from './levels.js';
import { INTERFACE_EFFECTS } from '../data/soundscape.js';

// Does nothing and says why: the status line then reports sound as unsupported.
export function silentSoundscape() {
  const none = () => {};
  return {
    settings: { ...DEFAULT_SETTINGS },
    unlock: () => false,
    status: () => ({ music: 'unavailable', failed: 0, active: false, unlocked: false, context: 'locked' }),
    set: none,
    effect: none,
    update: none,
    quiet: none,
    retry: none,
  };
}

// `engine` is the published engine object (absent when its script did not load).
export function createSoundscape(engine, options) {
  try {
    if (engine && typeof engine.create === 'function') return engine.create(options);
  } catch {
    // fall through to silence; the game plays on
  }
  return silentSoundscape();
}

// Any pointer press or key press anywhere unlocks sound (capture phase, so
// handlers that stop propagation cannot keep it locked).
export function unlockOnGestures(target, soundscape) {
  const unlock = () => soundscape.unlock();
  target.addEventListener('pointerdown', unlock, { capture: true, passive: true });
  target.addEventListener('keydown', unlock, { capture: true });
}

// The engine's options for a named effect: interface effects keep sounding
// while a dialog pauses the world unless the caller says otherwise, so call
// sites only name the effect.
export function effectOptions(name, options) {
  const given = options && typeof options === 'object' ? options : {};
  const world = typeof given.world === 'boolean' ? given.world : !INTERFACE_EFFECTS.includes(name);
  return Number.isFinite(given.gain) ? { world, gain: given.gain } : { world };
}
