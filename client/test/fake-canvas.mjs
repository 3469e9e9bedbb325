// Canvases for shell tests in Node: a text layer that records the words it
// draws and where it shows them, and a scene that records which pictures it
// is given.
import { attachTextLayer, fontSize } from '../src/shell/textlayer.js';

// Chinese glyphs a full em wide, the rest a little over half.
export const widthOf = (text, size) => [...text].reduce((w, ch) => w + (ch.codePointAt(0) > 0x2e80 ? size : 0.6 * size), 0);

// The world's text layer: a holder of words, each drawn on a canvas that
// records what is drawn on it and shown by an image of that canvas.
// `calls.texts` lists every word drawn, in order; `shown()` the words the
// layer shows now, with the world point of each word's anchor (the centre of
// its baseline) worked out from where the layer placed it.
export function fakeTextLayer(cssW, cssH, ratio) {
  const calls = { texts: [] };
  const drawn = new Map();
  // The words go on the layer's pane, which counts in device pixels.
  const pane = {
    style: { transform: '', setProperty(name, value) { this[name] = value; } },
    children: [],
    scrollLeft: 0,
    scrollTop: 0,
    append(el) { this.children.push(el); },
  };
  const root = {
    pane,
    querySelector: (selector) => (selector === '.text-pane' ? pane : null),
    getBoundingClientRect: () => ({ width: cssW, height: cssH }),
  };
  const newCanvas = (width, height) => {
    const at = { a: 1, d: 1, e: 0, f: 0 };
    const canvas = { width, height, className: '', fills: [], at };
    const ctx = {
      font: '', fillStyle: '', textAlign: '', textBaseline: '',
      setTransform(a, b, c, d, e, f) { Object.assign(at, { a, d, e, f }); },
      measureText(text) { return { width: widthOf(text, fontSize(this.font)) }; },
      fillText(text, x, y) {
        const fill = { text, x, y, font: this.font, color: this.fillStyle };
        canvas.fills.push(fill);
        calls.texts.push(fill);
      },
    };
    canvas.getContext = () => ctx;
    canvas.toDataURL = () => {
      const url = `data:word/${drawn.size}`;
      drawn.set(url, canvas);
      return url;
    };
    return canvas;
  };
  const newImage = () => {
    const el = {
      src: '', alt: null, className: '', dataset: {}, style: { transform: '', display: '', opacity: '' },
      remove() { pane.children.splice(pane.children.indexOf(el), 1); },
    };
    return el;
  };
  globalThis.devicePixelRatio = ratio;
  attachTextLayer(root, newCanvas, newImage);
  const shown = () => pane.children.filter((el) => el.style.display !== 'none' && drawn.has(el.src)).map((el) => {
    const m = /^translate\(([-\d.e]+)px, ([-\d.e]+)px\)$/.exec(el.style.transform);
    const { fills, at } = drawn.get(el.src);
    const main = fills.at(-1);
    return {
      text: main.text, font: main.font, color: main.color,
      x: (Number(m[1]) + at.e) / at.a,
      y: (Number(m[2]) + at.f) / at.d,
      alpha: el.style.opacity === '' ? 1 : Number(el.style.opacity),
    };
  });
  return { root, calls, shown };
}

// A drawing context that notes, for every picture copied onto it, the atlas
// pictures it shows: `atlas` maps an atlas position "x,y" to its key, and a
// canvas made by `document.createElement` shows what was copied onto it.
export function pictureContext(atlas) {
  const shown = [];
  const ctx = {
    globalAlpha: 1, fillStyle: '', strokeStyle: '', lineWidth: 1, imageSmoothingEnabled: false,
    drawImage(img, ...args) {
      if (img.shows) shown.push(...img.shows);
      else if (args.length === 8 && atlas[`${args[0]},${args[1]}`]) shown.push(atlas[`${args[0]},${args[1]}`]);
    },
    save() {}, restore() {}, translate() {}, scale() {}, rotate() {}, setLineDash() {},
    fillRect() {}, strokeRect() {}, beginPath() {}, ellipse() {}, arc() {}, fill() {}, stroke() {}, moveTo() {}, lineTo() {},
  };
  return { ctx, shown };
}

// Canvases the shell makes for pictures of its own, recording what they show.
export function fakeDocument(atlas) {
  globalThis.document = {
    createElement() {
      const { ctx, shown } = pictureContext(atlas);
      return { width: 0, height: 0, shows: shown, getContext: () => ctx };
    },
  };
}
