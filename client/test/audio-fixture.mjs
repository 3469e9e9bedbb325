// A fake page for the soundscape: audio context, gain nodes, sources, the music
// element, fetch and storage, with the real catalogue's names, gains and cooldowns.

export const flush = () => new Promise((r) => setImmediate(r));

class Param {
  constructor(v) {
    this.value = v;
    this.target = undefined;
    this.scheduled = 0;
  }
  setTargetAtTime(v) {
    this.target = v;
    this.scheduled += 1;
  }
  cancelScheduledValues() {}
  setValueAtTime(v) {
    this.value = v;
    this.target = v;
  }
}

class Node {
  constructor(ctx) {
    this.ctx = ctx;
    this.outputs = [];
  }
  connect(n) {
    this.outputs.push(n);
    return n;
  }
  disconnect() {
    this.outputs = [];
  }
}

class Gain extends Node {
  constructor(ctx) {
    super(ctx);
    this.gain = new Param(1);
  }
}

class Source extends Node {
  start() {
    this.ctx.started.push(this);
  }
  stop() {
    this.stopped = true;
  }
}

export function makePage({ audio = true } = {}) {
  const listeners = {};
  const on = (type, fn) => (listeners[type] ||= []).push(fn);
  const fire = (type) => (listeners[type] || []).forEach((fn) => fn());
  const fetched = [];
  const held = []; // fetches kept waiting when files.hold is set
  const page = {
    contexts: [],
    fetched,
    held,
    fire,
    hold: false,
    missing: new Set(),
    store: new Map(),
  };
  class Context {
    constructor() {
      this.currentTime = 0;
      this.state = 'suspended';
      this.destination = new Node(this);
      this.started = [];
      page.contexts.push(this);
    }
    resume() {
      this.state = 'running';
      return Promise.resolve();
    }
    createGain() {
      return new Gain(this);
    }
    createBufferSource() {
      return new Source(this);
    }
    createMediaElementSource() {
      page.media = new Node(this);
      return page.media;
    }
    decodeAudioData(data) {
      return Promise.resolve({ file: data.file });
    }
  }
  const element = {
    paused: true,
    playResult: () => Promise.resolve(),
    addEventListener() {},
    play() {
      this.paused = false;
      return this.playResult().catch((err) => {
        this.paused = true;
        throw err;
      });
    },
    pause() {
      this.paused = true;
    },
    load() {
      this.loads = (this.loads || 0) + 1;
    },
  };
  page.element = element;
  page.document = {
    hidden: false,
    addEventListener: on,
    createElement: () => element,
  };
  page.env = {
    addEventListener: on,
    fetch(file) {
      fetched.push(file);
      const reply = { ok: !page.missing.has(file), arrayBuffer: async () => ({ file }) };
      if (!page.hold) return Promise.resolve(reply);
      return new Promise((resolve) => held.push(() => resolve(reply)));
    },
  };
  if (audio) page.env.AudioContext = Context;
  page.storage = {
    getItem: (k) => (page.store.has(k) ? page.store.get(k) : null),
    setItem: (k, v) => page.store.set(k, v),
  };
  page.ctx = () => page.contexts[0];
  page.played = () => page.ctx().started.filter((s) => !s.loop).map((s) => s.buffer.file);
  page.tick = (dt) => {
    page.ctx().currentTime += dt;
  };
  page.musicBus = () => page.media.outputs[0];
  return page;
}

export const ASSETS = {
  music: { src: 'assets/Island%20Loop.mp3', title: 'Island Loop' },
  effects: Object.fromEntries(
    [
      ['stepGrass', 3, 0.7, 0.14],
      ['stepStone', 3, 0.65, 0.14],
      ['chop', 3, 0.85, 0.16],
      ['mine', 3, 0.7, 0.18],
      ['pickup', 1, 0.8, 0.12],
      ['craft', 1, 0.65, 0.25],
      ['build', 1, 0.8, 0.3],
      ['arrow', 1, 0.8, 0.2],
      ['hurt', 1, 0.8, 0.4],
      ['button', 1, 0.5, 0.07],
      ['save', 1, 0.6, 0.5],
      ['swing', 1, 0.6, 0.18],
      ['eat', 1, 0.6, 0.25],
      ['chest', 1, 0.65, 0.4],
      ['day', 1, 0.5, 0.5],
    ].map(([name, n, gain, cooldown]) => [
      name,
      { files: Array.from({ length: n }, (_, i) => `assets/audio/fx-${name}-${i + 1}.mp3`), gain, cooldown },
    ]),
  ),
  ambience: Object.fromEntries(
    ['waves', 'wind', 'rain', 'birds', 'fire', 'cave'].map((b) => [b, `assets/audio/amb-${b}-1.mp3`]),
  ),
};
