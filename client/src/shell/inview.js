// What of the world may show in this frame's view: a thing is worth drawing
// when some of its picture, or its label, may fall inside it (a label just
// off the view may still be moved into it by the text layer).
import { assetBox, spriteBox } from './draw.js';
import { labelReach } from './labels.js';

// The view in world pixels, and a box reused for each question.
const seen = { x0: 0, y0: 0, x1: 0, y1: 0 };
const box = { x0: 0, y0: 0, x1: 0, y1: 0 };

// The view whose top-left world pixel is (ox, oy), w × h.
export function setView(ox, oy, w, h) {
  seen.x0 = ox;
  seen.y0 = oy;
  seen.x1 = ox + w;
  seen.y1 = oy + h;
}

// Whether a box { x0, y0, x1, y1 } reaches into the view. A thing whose
// picture is missing (a null box) cannot be measured, so it stays.
export function inView(b) {
  return b === null || (b.x1 > seen.x0 && b.x0 < seen.x1 && b.y1 > seen.y0 && b.y0 < seen.y1);
}

export function rectInView(x0, y0, x1, y1) {
  box.x0 = x0;
  box.y0 = y0;
  box.x1 = x1;
  box.y1 = y1;
  return inView(box);
}

// A label with its baseline centred at (x, y).
export const labelInView = (text, x, y) => inView(labelReach(text, x, y, box));

// What `sprite` and `drawAsset` draw with the same arguments.
export const spriteInView = (type, x, y, o) => inView(spriteBox(type, x, y, o, box));
export const assetInView = (key, x, y) => inView(assetBox(key, x, y, 1, box));
