// A stand-in for a 2D context that draws nothing. Given to a thing's
// drawing, it notes the box of world pixels the drawing would cover and a
// number that changes whenever the drawing would: what it draws, where, how
// (colours, opacity, transform). The still layer learns from it where a
// thing lies and whether it has changed since it was painted. Only the calls
// the world's things make are known.

// Every source picture gets a number of its own.
const sourceIds = new WeakMap();
let nextSource = 1;
function sourceId(img) {
  let id = sourceIds.get(img);
  if (id === undefined) sourceIds.set(img, (id = nextSource++));
  return id;
}

// Colours and dash patterns as numbers; the set in use is small.
const stringIds = new Map();
function stringId(s) {
  let id = stringIds.get(s);
  if (id === undefined) {
    if (stringIds.size > 4096) stringIds.clear();
    stringIds.set(s, (id = stringIds.size + 1));
  }
  return id;
}

// Coordinates are folded in to a sixty-fourth of a pixel.
const fixed = (v) => Math.round(v * 64) | 0;

const OP = { image: 1, fillRect: 2, strokeRect: 3, stroke: 4, fill: 5, clip: 6, move: 7, line: 8, arc: 9, ellipse: 10, rect: 11 };

export class Recorder {
  constructor() {
    this.stack = [];
    this.scratch = {};
    this.reset();
  }

  // Forgets what was drawn and the context's state.
  reset() {
    this.fillStyle = '#000';
    this.strokeStyle = '#000';
    this.lineWidth = 1;
    this.globalAlpha = 1;
    this.globalCompositeOperation = 'source-over';
    this.imageSmoothingEnabled = false;
    this.dash = 0;
    this.m = [1, 0, 0, 1, 0, 0];
    this.msig = 0;
    this.stack.length = 0;
    this.x0 = Infinity;
    this.y0 = Infinity;
    this.x1 = -Infinity;
    this.y1 = -Infinity;
    this.sig = 0x811c9dc5;
    this.beginPath();
  }

  // Whether anything was drawn.
  get drawn() {
    return this.x1 >= this.x0;
  }

  mix(v) {
    this.sig = Math.imul(this.sig ^ v, 0x01000193) >>> 0;
  }

  // The state every mark is drawn with. The transform's share is worked out
  // once each time it changes.
  mixState(style) {
    this.mix(fixed(this.globalAlpha));
    if (this.globalCompositeOperation !== 'source-over') this.mix(stringId(this.globalCompositeOperation));
    if (this.msig === 0) {
      let h = 0x811c9dc5;
      for (let i = 0; i < 6; i++) h = Math.imul(h ^ fixed(this.m[i]), 0x01000193);
      this.msig = (h >>> 0) || 1;
    }
    this.mix(this.msig);
    if (style !== undefined) this.mix(stringId(String(style)));
  }

  // A point through the transform, into the box given.
  at(x, y, into) {
    const m = this.m;
    const tx = m[0] * x + m[2] * y + m[4];
    const ty = m[1] * x + m[3] * y + m[5];
    if (tx < into.x0) into.x0 = tx;
    if (ty < into.y0) into.y0 = ty;
    if (tx > into.x1) into.x1 = tx;
    if (ty > into.y1) into.y1 = ty;
  }

  // A box of the user's space, through the transform, grown by `grow`
  // world pixels each way (a soft edge, a line's width).
  mark(x0, y0, x1, y1, grow) {
    const b = this.scratch;
    b.x0 = Infinity;
    b.y0 = Infinity;
    b.x1 = -Infinity;
    b.y1 = -Infinity;
    this.at(x0, y0, b);
    this.at(x1, y0, b);
    this.at(x0, y1, b);
    this.at(x1, y1, b);
    this.cover(b, grow);
  }

  cover(b, grow) {
    if (!(b.x1 >= b.x0)) return;
    this.x0 = Math.min(this.x0, b.x0 - grow);
    this.y0 = Math.min(this.y0, b.y0 - grow);
    this.x1 = Math.max(this.x1, b.x1 + grow);
    this.y1 = Math.max(this.y1, b.y1 + grow);
  }

  save() {
    this.stack.push([...this.m, this.globalAlpha, this.fillStyle, this.strokeStyle, this.lineWidth, this.dash, this.globalCompositeOperation]);
  }

  restore() {
    const s = this.stack.pop();
    if (!s) return;
    this.m = s.slice(0, 6);
    this.msig = 0;
    [this.globalAlpha, this.fillStyle, this.strokeStyle, this.lineWidth, this.dash, this.globalCompositeOperation] = s.slice(6);
  }

  transform(a, b, c, d, e, f) {
    const m = this.m;
    this.msig = 0;
    this.m = [
      m[0] * a + m[2] * b, m[1] * a + m[3] * b,
      m[0] * c + m[2] * d, m[1] * c + m[3] * d,
      m[0] * e + m[2] * f + m[4], m[1] * e + m[3] * f + m[5],
    ];
  }

  translate(x, y) {
    this.transform(1, 0, 0, 1, x, y);
  }

  scale(x, y) {
    this.transform(x, 0, 0, y, 0, 0);
  }

  rotate(a) {
    const c = Math.cos(a);
    const s = Math.sin(a);
    this.transform(c, s, -s, c, 0, 0);
  }

  setLineDash(list) {
    this.dash = stringId(list.join(','));
  }

  // drawImage(img, dx, dy), (img, dx, dy, dw, dh) or (img, sx, sy, sw, sh,
  // dx, dy, dw, dh).
  drawImage(img, a, b, c, d, e, f, g, h) {
    const n = arguments.length;
    this.mix(OP.image);
    this.mix(sourceId(img));
    this.mix(fixed(a));
    this.mix(fixed(b));
    if (n === 3) {
      this.mixState();
      this.mark(a, b, a + img.width, b + img.height, 1);
      return;
    }
    this.mix(fixed(c));
    this.mix(fixed(d));
    if (n === 5) {
      this.mixState();
      this.mark(a, b, a + c, b + d, 1);
      return;
    }
    this.mix(fixed(e));
    this.mix(fixed(f));
    this.mix(fixed(g));
    this.mix(fixed(h));
    this.mixState();
    this.mark(e, f, e + g, f + h, 1);
  }

  fillRect(x, y, w, h) {
    this.mix(OP.fillRect);
    this.mix(fixed(x));
    this.mix(fixed(y));
    this.mix(fixed(w));
    this.mix(fixed(h));
    this.mixState(this.fillStyle);
    this.mark(x, y, x + w, y + h, 1);
  }

  strokeRect(x, y, w, h) {
    this.mix(OP.strokeRect);
    this.mix(fixed(x));
    this.mix(fixed(y));
    this.mix(fixed(w));
    this.mix(fixed(h));
    this.mix(this.dash);
    this.mix(fixed(this.lineWidth));
    this.mixState(this.strokeStyle);
    this.mark(x, y, x + w, y + h, this.lineWidth + 1);
  }

  beginPath() {
    this.path = { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity };
    this.pathSig = 0;
  }

  pathOp(op, values, x0, y0, x1, y1) {
    let h = this.pathSig ^ op;
    for (const v of values) h = Math.imul(h ^ fixed(v), 0x01000193);
    this.pathSig = h >>> 0;
    this.at(x0, y0, this.path);
    this.at(x1, y0, this.path);
    this.at(x0, y1, this.path);
    this.at(x1, y1, this.path);
  }

  moveTo(x, y) {
    this.pathOp(OP.move, [x, y], x, y, x, y);
  }

  lineTo(x, y) {
    this.pathOp(OP.line, [x, y], x, y, x, y);
  }

  rect(x, y, w, h) {
    this.pathOp(OP.rect, [x, y, w, h], x, y, x + w, y + h);
  }

  // Arcs and ellipses are taken whole: their box holds any part of them.
  arc(x, y, r, a0, a1) {
    this.pathOp(OP.arc, [x, y, r, a0, a1], x - r, y - r, x + r, y + r);
  }

  ellipse(x, y, rx, ry, turn, a0, a1) {
    const r = Math.max(rx, ry);
    const [ex, ey] = turn ? [r, r] : [rx, ry];
    this.pathOp(OP.ellipse, [x, y, rx, ry, turn, a0, a1], x - ex, y - ey, x + ex, y + ey);
  }

  stroke() {
    this.mix(OP.stroke);
    this.mix(this.pathSig);
    this.mix(this.dash);
    this.mix(fixed(this.lineWidth));
    this.mixState(this.strokeStyle);
    this.cover(this.path, this.lineWidth + 1);
  }

  fill() {
    this.mix(OP.fill);
    this.mix(this.pathSig);
    this.mixState(this.fillStyle);
    this.cover(this.path, 1);
  }

  // A clip only takes away from what is drawn: the box stays as it is.
  clip() {
    this.mix(OP.clip);
    this.mix(this.pathSig);
  }
}
