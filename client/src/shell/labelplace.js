// Where labels go, for the world's text layer and the large map: no label
// covers another, none is cut by the edge of what shows, none hides under a
// card. Plain geometry over plain records, so the rules are tested in Node.

// A glyph's ink above the baseline and below it, as parts of the font size;
// one unit of padding keeps the one-pixel shadow inside the box.
const ASCENT = 0.95;
const DESCENT = 0.25;
const PAD = 1;

// The box a centred label with its baseline at (x, y) covers.
export function labelBox(x, y, width, size, out = {}) {
  out.x0 = x - width / 2 - PAD;
  out.x1 = x + width / 2 + PAD;
  out.y0 = y - size * ASCENT - PAD;
  out.y1 = y + size * DESCENT + PAD;
  return out;
}

export const overlaps = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;

function hit(box, list, n) {
  for (let i = 0; i < n; i++) if (overlaps(box, list[i])) return i;
  return -1;
}

const STAY = [[0, 0]];
// Boxes taken so far and the label owning each (null for a keep-out box);
// the labels' boxes are pooled, as this runs every frame.
const placed = [];
const owners = [];
const pool = [];
const trial = {};

// Places labels in the order given (the first keeps its spot). A label is
// { text, x, y, width, size, offsets? }: x, y is its own spot (centre,
// baseline); `offsets` lists other spots to try, [dx, dy] each, in turn.
// At a spot, a label cut by the bounds moves into them, and a label on one
// already placed moves up above it, each only as far as `reach`; a label
// on or within `near` of one with the same words is one label for both
// (drops lying together), and a label on a keep-out box is never moved out
// from under it. What fits nowhere is left out. Sets `shown`, `px` and `py`
// on every label.
// bounds: { x0, y0, x1, y1 }; keepOut: boxes (fixed marks, cards).
export function placeLabels(labels, { bounds, keepOut = [], reach = 0, gap = 1, near = 0 }) {
  let n = 0;
  let own = 0;
  kinCount = 0;
  for (const b of keepOut) {
    placed[n] = b;
    owners[n++] = null;
  }
  for (const l of labels) {
    l.shown = false;
    if (twin(l, near)) continue;
    for (const [dx, dy] of l.offsets || STAY) {
      const spot = fit(l, l.x + dx, l.y + dy, bounds, reach, gap, n);
      if (spot === MERGED) break;
      if (!spot) continue;
      l.shown = true;
      l.px = spot.x;
      l.py = spot.y;
      placed[n] = labelBox(l.px, l.py, l.width, l.size, (pool[own++] ??= {}));
      owners[n++] = l;
      addKin(l);
      break;
    }
  }
  placed.length = n;
  owners.length = n;
  return labels;
}

// Own spots of the labels shown or joined to one shown, so a heap of drops
// joins however far it reaches, a step at a time.
const kin = [];
const kinText = [];
let kinCount = 0;

// Whether this label joins one with the same words within `near` of its own
// spot; a label that joins or is shown becomes kin for those after it.
function twin(l, near) {
  const box = labelBox(l.x, l.y, l.width, l.size, trial);
  for (let i = 0; i < kinCount; i++) {
    if (kinText[i] !== l.text) continue;
    const p = kin[i];
    if (box.x0 < p.x1 + near && p.x0 < box.x1 + near && box.y0 < p.y1 + near && p.y0 < box.y1 + near) {
      addKin(l);
      return true;
    }
  }
  return false;
}

function addKin(l) {
  labelBox(l.x, l.y, l.width, l.size, (kin[kinCount] ??= {}));
  kinText[kinCount++] = l.text;
}

const MERGED = { merged: true };
const spotOut = { x: 0, y: 0 };

// The spot a label takes when it starts from (x, y), or null, or MERGED.
function fit(l, x, y, bounds, reach, gap, n) {
  const box = labelBox(x, y, l.width, l.size, trial);
  const sx = box.x0 < bounds.x0 ? bounds.x0 - box.x0 : box.x1 > bounds.x1 ? bounds.x1 - box.x1 : 0;
  const sy = box.y0 < bounds.y0 ? bounds.y0 - box.y0 : box.y1 > bounds.y1 ? bounds.y1 - box.y1 : 0;
  if (Math.abs(sx) > reach || Math.abs(sy) > reach) return null;
  let px = x + sx;
  let py = y + sy;
  for (;;) {
    labelBox(px, py, l.width, l.size, box);
    if (box.y0 < bounds.y0 || box.x0 < bounds.x0 || box.x1 > bounds.x1) return null;
    const i = hit(box, placed, n);
    if (i < 0) break;
    const other = owners[i];
    if (!other) return null; // under a card or a mark
    if (other.text === l.text) return MERGED;
    const up = box.y1 - placed[i].y0 + gap;
    if (py - up < y - reach) return null;
    py -= up;
  }
  spotOut.x = px;
  spotOut.y = py;
  return spotOut;
}
