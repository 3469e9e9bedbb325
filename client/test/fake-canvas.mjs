// Canvases for shell tests in Node: a text layer that records the words it
// draws, and a scene that records which pictures it is given.
import { attachTextLayer, fontSize } from '../src/shell/textlayer.js';

// Chinese glyphs a full em wide, the rest a little over half.
export const widthOf = (text, size) => [...text].reduce((w, ch) => w + (ch.codePointAt(0) > 0x2e80 ? size : 0.6 * size), 0);

// The text layer's canvas: it records what is drawn on it, in the world
// coordinates the layer draws in, and the rectangles it clears, in device
// pixels.
export function fakeCanvas(cssW, cssH, ratio) {
  const calls = { texts: [], clears: [] };
  const ctx = {
    font: '', fillStyle: '', globalAlpha: 1, textAlign: '', textBaseline: '',
    setTransform() {},
    clearRect(x, y, w, h) { calls.clears.push({ x, y, w, h }); },
    measureText(text) { return { width: widthOf(text, fontSize(this.font)) }; },
    fillText(text, x, y) { calls.texts.push({ text, x, y, font: this.font, color: this.fillStyle }); },
  };
  const canvas = {
    width: 0, height: 0, style: { transform: '' },
    getContext: () => ctx,
    getBoundingClientRect: () => ({ width: cssW, height: cssH }),
  };
  globalThis.devicePixelRatio = ratio;
  attachTextLayer(canvas);
  return { canvas, calls };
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
