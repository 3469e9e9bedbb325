// The soundscape engine: one music track, six ambience beds, named effects and
// footsteps. Every public operation is guarded: sound never throws into the game.
import {
  BEDS,
  BED_TIME,
  BUS_TIME,
  DEFAULT_SETTINGS,
  MAX_VOICES,
  STEP_GAIN,
  STEP_JUMP,
  STEP_LENGTH,
  STORAGE_KEY,
  bedTargets,
  busTargets,
  isActive,
  isSwitchKey,
  isVolumeKey,
  parseSettings,
} from './audio/levels.js';

export const defaults = { ...DEFAULT_SETTINGS };

const NOT_STARTED = Object.freeze({ started: false });

function pageEnv() {
  return typeof window !== 'undefined' ? window : globalThis;
}

function pick(options, key, fallback) {
  return options && options[key] !== undefined ? options[key] : fallback;
}

export function create(given) {
  const options = given && typeof given === 'object' ? given : {};
  const env = pick(options, 'env', pageEnv());
  const doc = pick(options, 'document', env && env.document);
  const assets = pick(options, 'assets', env && env.CONCH_AUDIO_ASSETS);
  const onchange = typeof options.onchange === 'function' ? options.onchange : null;
  let storage = options.storage;
  if (storage === undefined) {
    try {
      storage = env && env.localStorage;
    } catch {
      storage = null; // storage may be forbidden by the browser
    }
  }

  let stored = null;
  try {
    stored = storage ? storage.getItem(STORAGE_KEY) : null;
  } catch {
    stored = null;
  }
  const settings = parseSettings(stored);

  let ctx = null;
  const bus = { music: null, effects: null, ambience: null };
  let musicEl = null;
  let musicState = 'idle';
  let musicStarting = false;
  const cache = new Map(); // file → pending decode
  const failed = new Set();
  const beds = new Map(); // bed name → { gain }
  const bedsLoading = new Set();
  let voices = []; // in start order
  const lastStart = new Map();
  const variant = new Map();
  // Reused every frame: update() runs in the frame loop and allocates nothing.
  const targets = bedTargets(NOT_STARTED, false);
  const busLevels = busTargets(settings, NOT_STARTED, false);
  let scene = NOT_STARTED;
  let active = false;
  let focused = true;
  let epoch = 0;
  let stepTotal = 0;
  const prevPos = { x: 0, y: 0 };
  let hadPos = false;
  let prevArea = null;
  const scheduled = new Map(); // gain node → last target

  function status() {
    return {
      music: musicState,
      failed: failed.size,
      active,
      unlocked: Boolean(ctx),
      context: ctx ? String(ctx.state) : 'locked',
    };
  }

  function notify() {
    if (!onchange) return;
    try {
      onchange(status());
    } catch {
      // a listener's fault is not the soundscape's
    }
  }

  function pageHidden() {
    return Boolean((doc && doc.hidden) || scene.hidden);
  }

  function approach(node, target, timeConstant) {
    if (!node || scheduled.get(node) === target) return;
    scheduled.set(node, target);
    node.gain.setTargetAtTime(target, ctx.currentTime, timeConstant);
  }

  function dropNow(node) {
    if (!node) return;
    scheduled.delete(node);
    const now = ctx.currentTime;
    node.gain.cancelScheduledValues(now);
    node.gain.setValueAtTime(0, now);
  }

  function musicWanted() {
    return active && settings.musicEnabled && settings.music > 0;
  }

  function startMusic() {
    if (!musicEl || musicStarting || musicState === 'error' || musicState === 'blocked') return;
    musicState = 'loading';
    musicStarting = true;
    notify();
    let request;
    try {
      request = musicEl.play();
    } catch (err) {
      request = Promise.reject(err);
    }
    Promise.resolve(request).then(
      () => {
        musicStarting = false;
        musicState = 'playing';
        if (!musicWanted()) musicEl.pause();
        notify();
      },
      (err) => {
        musicStarting = false;
        if (err && err.name === 'AbortError') {
          // Our own pause (a dialog opening) or reload cut the start short: not a
          // failure. Start again if the music is still wanted, else wait for the
          // next update that wants it.
          musicState = 'idle';
          if (musicWanted() && musicEl.paused) startMusic();
          else notify();
          return;
        }
        musicState = err && err.name === 'NotAllowedError' ? 'blocked' : 'error';
        notify();
      },
    );
  }

  function applyBuses() {
    if (!ctx) return;
    busTargets(settings, scene, active, busLevels);
    for (const name in BUS_TIME) approach(bus[name], busLevels[name], BUS_TIME[name]);
    if (!musicEl) return;
    if (musicWanted()) {
      if (musicEl.paused) startMusic();
    } else if (!musicEl.paused) {
      musicEl.pause();
    }
  }

  function buildGraph() {
    const Ctor = env && (env.AudioContext || env.webkitAudioContext);
    if (!Ctor || !assets) return false;
    ctx = new Ctor();
    for (const name of Object.keys(bus)) {
      bus[name] = ctx.createGain();
      bus[name].gain.value = 0;
      bus[name].connect(ctx.destination);
    }
    if (assets.music && assets.music.src && doc && typeof doc.createElement === 'function') {
      const el = doc.createElement('audio');
      el.loop = true;
      el.preload = 'metadata';
      el.src = assets.music.src;
      el.addEventListener('playing', () => {
        musicState = 'playing';
        notify();
      });
      el.addEventListener('error', () => {
        musicState = 'error';
        notify();
      });
      ctx.createMediaElementSource(el).connect(bus.music);
      musicEl = el;
    }
    if (typeof ctx.addEventListener === 'function') ctx.addEventListener('statechange', notify);
    if (musicState === 'unavailable') musicState = 'idle';
    return true;
  }

  function unlock() {
    try {
      if (musicState === 'blocked') musicState = 'idle';
      const fresh = !ctx;
      if (fresh && !buildGraph()) {
        // No audio in this browser: say so rather than claim sound is on.
        if (musicState !== 'unavailable') {
          musicState = 'unavailable';
          notify();
        }
        return false;
      }
      if (ctx.state !== 'running') {
        try {
          const resumed = ctx.resume();
          if (resumed && typeof resumed.catch === 'function') resumed.catch(() => {});
        } catch {
          // a refused resume is retried on the next gesture
        }
      }
      applyBuses();
      if (fresh) notify();
      return true;
    } catch {
      try {
        if (ctx && typeof ctx.close === 'function') ctx.close().catch(() => {});
      } catch {
        // a half-built context is simply dropped
      }
      ctx = null;
      musicEl = null;
      musicState = 'unavailable';
      notify();
      return false;
    }
  }

  function decode(data) {
    return new Promise((resolve, reject) => {
      const p = ctx.decodeAudioData(data, resolve, reject);
      if (p && typeof p.then === 'function') p.then(resolve, reject);
    });
  }

  // Resolves to the decoded buffer, or null when the file failed.
  function load(file) {
    if (cache.has(file)) return cache.get(file);
    const task = Promise.resolve()
      .then(() => env.fetch(file))
      .then((res) => {
        if (!res || !res.ok) throw new Error(`cannot fetch ${file}`);
        return res.arrayBuffer();
      })
      .then(decode)
      .catch(() => {
        failed.add(file);
        cache.delete(file);
        notify();
        return null;
      });
    cache.set(file, task);
    return task;
  }

  function stopVoice(v) {
    try {
      v.source.onended = null;
      v.source.stop();
    } catch {
      // already stopped
    }
    try {
      v.source.disconnect();
      v.gain.disconnect();
    } catch {
      // already disconnected
    }
  }

  function stopVoices(which) {
    const keep = [];
    for (const v of voices) {
      if (which(v)) stopVoice(v);
      else keep.push(v);
    }
    voices = keep;
  }

  function effectsAudible() {
    return Boolean(ctx) && settings.effectsEnabled && settings.effects > 0 && !pageHidden();
  }

  function playBuffer(buffer, gain, world) {
    while (voices.length >= MAX_VOICES) stopVoice(voices.shift());
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    const g = ctx.createGain();
    g.gain.value = gain;
    source.connect(g);
    g.connect(bus.effects);
    const voice = { source, gain: g, world };
    source.onended = () => {
      try {
        source.disconnect();
        g.disconnect();
      } catch {
        // already disconnected
      }
      voices = voices.filter((v) => v !== voice);
    };
    voices.push(voice);
    source.start();
  }

  function effect(name, opts = {}) {
    try {
      if (!effectsAudible() || !assets || !assets.effects) return;
      const entry = Object.prototype.hasOwnProperty.call(assets.effects, name) ? assets.effects[name] : null;
      if (!entry || !Array.isArray(entry.files) || entry.files.length === 0) return;
      const world = !opts || opts.world !== false;
      if (world && !active) return;
      const now = ctx.currentTime;
      const last = lastStart.get(name);
      if (last !== undefined && now - last < (entry.cooldown || 0)) return;
      lastStart.set(name, now);
      const count = variant.get(name) || 0;
      variant.set(name, count + 1);
      const file = entry.files[count % entry.files.length];
      const factor = opts && Number.isFinite(opts.gain) ? opts.gain : 1;
      const gain = (Number.isFinite(entry.gain) ? entry.gain : 1) * factor;
      const requested = epoch;
      load(file)
        .then((buffer) => {
          if (!buffer || !effectsAudible() || ctx.state !== 'running') return;
          if (world && (!active || epoch !== requested)) return;
          playBuffer(buffer, gain, world);
        })
        .catch(() => {});
    } catch {
      // a broken audio node must not reach the game
    }
  }

  function updateBeds() {
    for (const { name } of BEDS) {
      const target = targets[name];
      const bed = beds.get(name);
      if (bed) {
        approach(bed.gain, target, BED_TIME);
        continue;
      }
      const file = assets && assets.ambience ? assets.ambience[name] : null;
      if (!(target > 0) || !file || bedsLoading.has(name) || failed.has(file)) continue;
      bedsLoading.add(name);
      load(file)
        .then((buffer) => {
          bedsLoading.delete(name);
          if (!buffer || !active || !settings.effectsEnabled || !(targets[name] > 0) || beds.has(name)) return;
          const source = ctx.createBufferSource();
          source.buffer = buffer;
          source.loop = true;
          const g = ctx.createGain();
          g.gain.value = 0;
          source.connect(g);
          g.connect(bus.ambience);
          source.start();
          beds.set(name, { source, gain: g });
          approach(g, targets[name], BED_TIME);
        })
        .catch(() => {});
    }
  }

  function footsteps() {
    const pos = scene.position;
    const here = Boolean(pos && Number.isFinite(pos.x) && Number.isFinite(pos.y));
    if (here && active && scene.area !== 'sea' && scene.moving && hadPos && prevArea === scene.area) {
      const moved = Math.hypot(pos.x - prevPos.x, pos.y - prevPos.y);
      if (moved < STEP_JUMP) stepTotal += moved;
      if (stepTotal >= STEP_LENGTH) {
        stepTotal %= STEP_LENGTH;
        const stone = scene.ground === 'stone' || scene.area === 'cave';
        effect(stone ? 'stepStone' : 'stepGrass', {
          gain: scene.running ? STEP_GAIN.running : STEP_GAIN.walking,
        });
      }
    } else {
      stepTotal = 0;
    }
    hadPos = here;
    if (here) {
      prevPos.x = pos.x;
      prevPos.y = pos.y;
    }
    prevArea = here ? scene.area : null;
  }

  function update(elapsed, nextScene) {
    try {
      scene = nextScene && typeof nextScene === 'object' ? nextScene : NOT_STARTED;
      const wasActive = active;
      active = isActive(scene, focused) && !(doc && doc.hidden);
      if (wasActive && !active) {
        epoch += 1;
        stopVoices((v) => v.world);
      }
      bedTargets(scene, active, targets);
      if (ctx) {
        applyBuses();
        updateBeds();
      }
      footsteps();
      if (wasActive !== active) notify();
    } catch {
      // keep the game running whatever the audio graph does
    }
  }

  function quiet() {
    try {
      const was = active;
      active = false;
      epoch += 1;
      stopVoices(() => true);
      if (musicEl && !musicEl.paused) musicEl.pause();
      if (ctx) {
        dropNow(bus.music);
        dropNow(bus.ambience);
      }
      if (was) notify();
    } catch {
      // nothing to silence
    }
  }

  function set(key, value) {
    try {
      if (isSwitchKey(key)) {
        if (typeof value !== 'boolean') return;
        settings[key] = value;
      } else if (isVolumeKey(key)) {
        if (typeof value !== 'number' || Number.isNaN(value)) return;
        settings[key] = Math.min(1, Math.max(0, value));
      } else {
        return;
      }
      try {
        if (storage) storage.setItem(STORAGE_KEY, JSON.stringify(settings));
      } catch {
        // settings then last only for this page
      }
      unlock();
      if (!settings.effectsEnabled || settings.effects <= 0) stopVoices(() => true);
      applyBuses();
      update(0, scene);
      notify();
    } catch {
      // ignore
    }
  }

  function retry() {
    try {
      failed.clear();
      if (musicState === 'error' || musicState === 'blocked') {
        musicState = 'idle';
        if (musicEl) musicEl.load();
      }
      unlock();
      update(0, scene);
      notify();
    } catch {
      // ignore
    }
  }

  function listen(target, type, fn) {
    try {
      if (target && typeof target.addEventListener === 'function') target.addEventListener(type, fn);
    } catch {
      // no events, no automatic quieting
    }
  }
  listen(doc, 'visibilitychange', () => {
    if (doc.hidden) quiet();
  });
  listen(env, 'pagehide', quiet);
  listen(env, 'blur', () => {
    focused = false;
    quiet();
  });
  listen(env, 'focus', () => {
    focused = true;
  });

  return {
    settings,
    unlock,
    status,
    set,
    effect,
    update,
    quiet,
    retry,
  };
}
