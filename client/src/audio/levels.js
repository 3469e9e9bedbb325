// Sound settings and the level rules of the soundscape: the stored settings
// record, the six ambience bed targets and the three bus targets. Pure data in,
// numbers out; the engine (../audio.js) only schedules what these return.

export const STORAGE_KEY = 'conch-cove-audio-v1';

export const DEFAULT_SETTINGS = Object.freeze({
  musicEnabled: true,
  effectsEnabled: true,
  music: 0.28,
  effects: 0.7,
  ambience: 0.5,
});

const SWITCHES = ['musicEnabled', 'effectsEnabled'];
const VOLUMES = ['music', 'effects', 'ambience'];

// Exponential approach time constants, in seconds.
export const BUS_TIME = Object.freeze({ effects: 0.03, ambience: 0.15, music: 0.35 });
export const BED_TIME = 0.55;
export const CAVE_MUSIC = 0.65;

export const MAX_VOICES = 10;
export const STEP_LENGTH = 30; // pixels walked per footstep
export const STEP_JUMP = 50; // a larger move between updates is travel, not walking
export const STEP_GAIN = Object.freeze({ running: 0.85, walking: 0.65 });

const SHELTER = 0.28; // beds heard from inside a shelter
const BIRD_AREAS = ['home', 'pine', 'tide'];

// Bed names in catalogue order, each with its rule; `out` is the scene outside
// the cave with `shelter` already worked out.
export const BEDS = Object.freeze([
  { name: 'waves', level: (s, out) => (out.sea ? 0.7 : 0.5 * clamp01(s.coast)) * out.shelter },
  { name: 'wind', level: (s, out) => (s.rain ? 0.38 : out.sea ? 0.25 : 0.1) * out.shelter },
  { name: 'rain', level: (s, out) => (s.rain ? 0.55 * out.shelter : 0) },
  {
    name: 'birds',
    level: (s, out) => (!s.rain && !s.night && BIRD_AREAS.includes(s.area) ? 0.3 * out.shelter : 0),
  },
  { name: 'fire', level: (s) => 0.6 * clamp01(s.fire) },
  { name: 'cave', level: () => 0, cave: 0.7 },
]);

export function clamp01(v) {
  return Number.isFinite(v) ? Math.min(1, Math.max(0, v)) : 0;
}

export function isVolumeKey(key) {
  return VOLUMES.includes(key);
}

export function isSwitchKey(key) {
  return SWITCHES.includes(key);
}

// A field is taken only with the right type; volumes are clamped.
export function readSettings(stored) {
  const out = { ...DEFAULT_SETTINGS };
  if (!stored || typeof stored !== 'object') return out;
  for (const k of SWITCHES) if (typeof stored[k] === 'boolean') out[k] = stored[k];
  for (const k of VOLUMES) {
    if (typeof stored[k] === 'number' && Number.isFinite(stored[k])) out[k] = clamp01(stored[k]);
  }
  return out;
}

export function parseSettings(text) {
  try {
    return readSettings(typeof text === 'string' ? JSON.parse(text) : null);
  } catch {
    return readSettings(null);
  }
}

export function isActive(scene, focused) {
  const s = scene || {};
  return Boolean(s.started && focused && !s.hidden && !s.dead && !s.won && (!s.paused || s.preview));
}

// Target level of every bed before the ambience volume, written into `targets`
// (a fresh record unless one is passed in, so a frame loop can reuse its own).
export function bedTargets(scene, active, targets = {}) {
  const s = scene || {};
  const inCave = s.area === 'cave';
  const out = { sea: s.area === 'sea', shelter: s.inside ? SHELTER : 1 };
  for (const bed of BEDS) {
    let level = 0;
    if (active) level = inCave ? bed.cave ?? 0 : bed.level(s, out);
    targets[bed.name] = level;
  }
  return targets;
}

export function busTargets(settings, scene, active, targets = {}) {
  const musicOn = settings.musicEnabled && active;
  const caveFactor = scene && scene.area === 'cave' ? CAVE_MUSIC : 1;
  targets.effects = settings.effectsEnabled ? settings.effects : 0;
  targets.ambience = settings.effectsEnabled && active ? settings.ambience : 0;
  targets.music = musicOn ? settings.music * caveFactor : 0;
  return targets;
}
