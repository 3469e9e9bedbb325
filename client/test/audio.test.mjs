// The soundscape engine against a small fake audio context, fake storage and a
// fake page: which sounds start, which are dropped, and which levels are aimed at.
import test from 'node:test';
import assert from 'node:assert/strict';
import { create, defaults } from '../src/audio.js';
import { bedTargets, parseSettings, STORAGE_KEY } from '../src/audio/levels.js';
import { STATUS_TEXT, buttonData, buttonText, statusText } from '../src/audio/status.js';
import { createSoundscape, unlockOnGestures } from '../src/audio/wiring.js';
import { ASSETS, flush, makePage } from './audio-fixture.mjs';

const PLAYING = { started: true, area: 'home', position: { x: 100, y: 100 }, ground: 'grass', coast: 0 };

async function running(page = makePage(), extra = {}, scene = PLAYING) {
  const sounds = create({ env: page.env, document: page.document, storage: page.storage, assets: ASSETS, ...extra });
  assert.equal(sounds.unlock(), true);
  sounds.update(0, scene);
  await flush();
  return { page, sounds };
}

test('effects: cooldown on the audio clock, variant cycling and the voice limit', async (t) => {
  await t.test('one button per 0.07 s', async () => {
    const { page, sounds } = await running();
    for (const at of [0, 0.03, 0.069, 0.07, 0.1, 0.139, 0.14]) {
      page.ctx().currentTime = 10 + at;
      sounds.effect('button', { world: false });
    }
    await flush();
    assert.deepEqual(page.played(), Array(3).fill('assets/audio/fx-button-1.mp3'));
  });

  await t.test('chops cycle through variants 1, 2, 3, 1', async () => {
    const { page, sounds } = await running();
    for (let i = 0; i < 4; i++) {
      sounds.effect('chop');
      page.tick(0.2);
      await flush();
    }
    assert.deepEqual(
      page.played().map((f) => f.match(/-(\d)\.mp3$/)[1]),
      ['1', '2', '3', '1'],
    );
  });

  await t.test('the eleventh voice stops the oldest', async () => {
    const { page, sounds } = await running();
    const names = Object.keys(ASSETS.effects).slice(0, 11);
    for (const name of names) {
      sounds.effect(name);
      await flush();
    }
    const started = page.ctx().started.filter((s) => !s.loop);
    assert.equal(started.length, 11);
    assert.equal(started[0].stopped, true);
    assert.equal(started.slice(1).some((s) => s.stopped), false);
  });

  await t.test('effect and option gains multiply; unknown names and disabled effects are silent', async () => {
    const { page, sounds } = await running();
    sounds.effect('build', { world: false, gain: 0.45 });
    sounds.effect('nonsense');
    await flush();
    const voiceGain = page.ctx().started.find((s) => !s.loop).outputs[0].gain.value;
    assert.ok(Math.abs(voiceGain - 0.8 * 0.45) < 1e-9);
    sounds.set('effects', 0);
    page.tick(1);
    sounds.effect('build', { world: false });
    await flush();
    assert.equal(page.played().length, 1);
  });
});

test('footsteps: one per 30 pixels walked, none for travel or at sea', async () => {
  const walk = async (steps) => {
    const { page, sounds } = await running();
    let x = 100;
    for (const [dx, area = 'home', extra = {}] of steps) {
      x += dx;
      page.tick(0.05);
      sounds.update(0.05, { ...PLAYING, area, position: { x, y: 100 }, moving: true, ...extra });
    }
    await flush();
    return page.played();
  };
  const threeSteps = [1, 2, 3].map((n) => `assets/audio/fx-stepGrass-${n}.mp3`);
  assert.deepEqual(await walk(Array(33).fill([3])), threeSteps); // 99 pixels
  assert.deepEqual(await walk(Array(14).fill([7])), threeSteps); // 98: the remainder carries over
  // travelling to another area moves the hero far in one update: no step
  assert.deepEqual(await walk([[1], [400, 'cave'], [1, 'cave'], [2, 'cave']]), []);
  // a large jump inside one area is not counted as walking
  assert.deepEqual(await walk([[29], [200]]), []);
  assert.deepEqual(await walk(Array(12).fill([3, 'sea'])), []);
  assert.deepEqual(await walk(Array(12).fill([3, 'cave'])), ['assets/audio/fx-stepStone-1.mp3']);
  assert.deepEqual(
    await walk(Array(12).fill([3, 'home', { ground: 'stone' }])),
    ['assets/audio/fx-stepStone-1.mp3'],
  );
});

test('levels: buses and beds follow the scene', async (t) => {
  await t.test('in the cave the music plays at 65 % and only the cave bed sounds', async () => {
    const cave = { ...PLAYING, area: 'cave', coast: 0, fire: 0.5 };
    const { page, sounds } = await running(makePage(), {}, cave);
    sounds.update(0, cave);
    await flush();
    const beds = page.fetched.filter((f) => f.includes('/amb-'));
    assert.deepEqual(beds, ['assets/audio/amb-cave-1.mp3']);
    const caveGain = page.ctx().started.find((s) => s.loop).outputs[0].gain;
    assert.equal(caveGain.target, 0.7);
    assert.ok(Math.abs(page.musicBus().gain.target - 0.28 * 0.65) < 1e-12);
  });

  await t.test('rain in a shelter: the rain bed aims at 0.154', async () => {
    const targets = bedTargets({ ...PLAYING, rain: true, inside: true, coast: 2, fire: 0.5 }, true);
    assert.ok(Math.abs(targets.rain - 0.154) < 1e-12);
    assert.ok(Math.abs(targets.waves - 0.5 * 0.28) < 1e-12); // coast clamped to 1
    assert.equal(targets.fire, 0.3); // shelter does not reduce the fire
    assert.equal(targets.birds, 0);
    assert.equal(targets.cave, 0);
    assert.deepEqual(Object.values(bedTargets({ ...PLAYING, rain: true }, false)), [0, 0, 0, 0, 0, 0]);
  });

  await t.test('a pause dialog stops world voices and fades out; the click that opened it plays', async () => {
    const { page, sounds } = await running();
    sounds.effect('chop');
    await flush();
    sounds.effect('button', { world: false });
    sounds.update(0, { ...PLAYING, paused: true });
    await flush();
    const [chop, click] = page.ctx().started.filter((s) => !s.loop);
    assert.equal(chop.stopped, true);
    assert.equal(click.buffer.file, 'assets/audio/fx-button-1.mp3');
    assert.equal(click.stopped, undefined);
    assert.equal(page.musicBus().gain.target, 0);
    // the sound dialog keeps the soundscape active
    sounds.update(0, { ...PLAYING, paused: true, preview: true });
    assert.equal(sounds.status().active, true);
    assert.equal(page.musicBus().gain.target, 0.28);
  });
});

test('a world sound requested just before the page hides never plays', async () => {
  const page = makePage();
  const { sounds } = await running(page);
  page.hold = true;
  sounds.effect('mine');
  page.document.hidden = true;
  page.fire('visibilitychange');
  page.document.hidden = false;
  sounds.update(0, PLAYING); // visible and active again before the file arrives
  await flush();
  assert.equal(page.held.length, 1);
  page.held.forEach((release) => release());
  await flush();
  assert.deepEqual(page.played(), []);
  assert.equal(sounds.status().active, true);
});

test('settings: stored values are validated, clamped and written back whole', () => {
  const cases = [
    [JSON.stringify({ music: 3 }), { ...defaults, music: 1 }],
    [JSON.stringify({ music: '0.5' }), defaults],
    [JSON.stringify({ effects: -2, ambience: 0.25, musicEnabled: false }), { ...defaults, effects: 0, ambience: 0.25, musicEnabled: false }],
    [JSON.stringify({ effectsEnabled: 'no', music: null }), defaults],
    ['{not json', defaults],
    [JSON.stringify([1, 2]), defaults],
    [null, defaults],
  ];
  for (const [text, want] of cases) assert.deepEqual(parseSettings(text), want, String(text));

  const page = makePage();
  page.store.set(STORAGE_KEY, JSON.stringify({ music: 3 }));
  const sounds = create({ env: page.env, document: page.document, storage: page.storage, assets: ASSETS });
  assert.equal(sounds.settings.music, 1);
  sounds.set('ambience', 7);
  sounds.set('effects', 'loud');
  sounds.set('volume', 1);
  assert.deepEqual(JSON.parse(page.store.get(STORAGE_KEY)), { ...defaults, music: 1, ambience: 1 });
  const broken = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('full'); } };
  const noStore = create({ env: page.env, document: page.document, storage: broken, assets: ASSETS });
  assert.deepEqual({ ...noStore.settings }, defaults);
  noStore.set('music', 0.5);
  assert.equal(noStore.settings.music, 0.5);
});

test('without audio support or files the game plays on silently', async () => {
  const bare = makePage({ audio: false });
  const silent = create({ env: bare.env, document: bare.document, storage: bare.storage, assets: ASSETS });
  assert.equal(silent.unlock(), false);
  silent.update(0.016, PLAYING);
  silent.effect('chop');
  silent.retry();
  assert.deepEqual(silent.status(), { music: 'unavailable', failed: 0, active: true, unlocked: false, context: 'locked' });
  assert.equal(statusText(silent.status(), silent.settings), STATUS_TEXT.unavailable);
  assert.equal(create({ env: {}, document: null, storage: null }).unlock(), false);
  assert.equal(create(null).status().context, 'locked');
  // A graph that breaks while being built marks the music unavailable.
  const faulty = makePage();
  faulty.env.AudioContext = class {
    createGain() {
      throw new Error('no gain');
    }
  };
  const brokenNotes = [];
  const broken = create({ env: faulty.env, document: faulty.document, storage: faulty.storage, assets: ASSETS,
    onchange: (s) => brokenNotes.push(s.music) });
  assert.equal(broken.unlock(), false);
  broken.update(0.016, PLAYING);
  broken.effect('chop');
  assert.equal(broken.status().music, 'unavailable');
  assert.equal(broken.status().unlocked, false);
  assert.equal(brokenNotes[0], 'unavailable'); // told at once, not at the next update

  const page = makePage();
  page.missing.add('assets/audio/fx-chop-1.mp3');
  const notes = [];
  const { sounds } = await running(page, { onchange: (s) => notes.push(s) });
  sounds.effect('chop');
  await flush();
  assert.equal(sounds.status().failed, 1);
  assert.equal(notes.at(-1).failed, 1);
  page.missing.clear();
  sounds.retry();
  assert.equal(sounds.status().failed, 0);
  page.tick(1);
  sounds.effect('chop'); // second variant
  page.tick(1);
  sounds.effect('chop'); // third variant
  page.tick(1);
  sounds.effect('chop'); // the first again, fetched anew after the retry
  await flush();
  assert.deepEqual(page.played(), [2, 3, 1].map((n) => `assets/audio/fx-chop-${n}.mp3`));
});

test('music: blocked without a gesture, retried by the next one', async () => {
  const page = makePage();
  page.element.playResult = () => Promise.reject(Object.assign(new Error('gesture'), { name: 'NotAllowedError' }));
  const { sounds } = await running(page);
  assert.equal(sounds.status().music, 'blocked');
  page.element.paused = true;
  page.element.playResult = () => Promise.resolve();
  sounds.unlock();
  await flush();
  assert.equal(sounds.status().music, 'playing');
  sounds.set('musicEnabled', false);
  assert.equal(page.element.paused, true);
  page.element.playResult = () => Promise.reject(new Error('decode'));
  sounds.set('musicEnabled', true);
  await flush();
  assert.equal(sounds.status().music, 'error');
  sounds.retry();
  await flush();
  assert.equal(page.element.loads, 1);
  assert.equal(sounds.status().music, 'error'); // requested again and failed again
});

test('music: a start cut short by our own pause is not a failure', async () => {
  const page = makePage();
  const el = page.element;
  // Like a browser: pause() rejects a pending play() with AbortError.
  let abort = null;
  el.playResult = () =>
    new Promise((resolve, reject) => {
      abort = () => reject(Object.assign(new Error('interrupted by pause()'), { name: 'AbortError' }));
    });
  const pause = el.pause;
  el.pause = function () {
    pause.call(this);
    if (abort) abort();
    abort = null;
  };
  const { sounds } = await running(page);
  assert.equal(sounds.status().music, 'loading');
  sounds.update(0, { ...PLAYING, paused: true }); // a dialog opens while play() is pending
  await flush();
  assert.equal(el.paused, true);
  assert.notEqual(sounds.status().music, 'error');
  el.playResult = () => Promise.resolve();
  sounds.update(0, PLAYING); // the dialog closes
  await flush();
  assert.equal(el.paused, false);
  assert.equal(sounds.status().music, 'playing');
});

test('status line and sound button: the first reason that applies', () => {
  const on = { ...defaults };
  const off = { ...defaults, musicEnabled: false, effectsEnabled: false };
  const base = { music: 'playing', failed: 0, active: true, context: 'running' };
  const cases = [
    [{ ...base, failed: 2, music: 'error' }, on, STATUS_TEXT.failed],
    [{ ...base, music: 'error' }, off, STATUS_TEXT.error],
    [{ ...base, music: 'blocked' }, on, STATUS_TEXT.blocked],
    [{ ...base, music: 'unavailable' }, on, STATUS_TEXT.unavailable],
    [{ ...base, music: 'loading' }, { ...on, musicEnabled: false }, STATUS_TEXT.musicOff],
    [{ ...base, music: 'loading' }, on, STATUS_TEXT.loading],
    [base, on, STATUS_TEXT.active],
    [{ ...base, active: false }, on, STATUS_TEXT.paused],
  ];
  for (const [status, settings, want] of cases) assert.equal(statusText(status, settings), want);
  assert.equal(buttonText(off), '♪ 静音');
  assert.equal(buttonText({ ...off, effectsEnabled: true }), '♪ 声音');
  assert.deepEqual(buttonData({ music: 'idle', active: false, context: 'locked' }), {
    musicState: 'idle',
    audioActive: 'false',
    audioContext: 'locked',
  });
});

test('wiring: a missing or failing engine leaves a silent soundscape; gestures unlock', () => {
  const broken = { create: () => { throw new Error('no audio'); } };
  for (const engine of [undefined, {}, broken]) {
    const silent = createSoundscape(engine, {});
    assert.deepEqual({ ...silent.settings }, defaults);
    assert.equal(silent.unlock(), false);
    silent.update(0.016, PLAYING);
    silent.effect('chop');
    assert.equal(silent.status().music, 'unavailable');
    assert.equal(statusText(silent.status(), silent.settings), STATUS_TEXT.unavailable);
  }
  const page = makePage();
  const sounds = createSoundscape({ create }, { env: page.env, document: page.document, storage: page.storage, assets: ASSETS });
  unlockOnGestures(page.document, sounds);
  assert.equal(sounds.status().unlocked, false);
  page.fire('pointerdown');
  assert.equal(sounds.status().unlocked, true);
});
