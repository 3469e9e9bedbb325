// Shadowed world labels, queued for the text layer.
import { queueText, fontSize, TEXT_KIND, LABEL_REACH } from './textlayer.js';
import { labelBox } from './labelplace.js';
import { lootDrop } from '../data/animals.js';

// Sizes are world pixels: the text layer scales them with the view.
export const LABEL_FONT = '9px "PingFang SC", sans-serif';
const PLAIN_FONT = '9px sans-serif';
const LABEL_SHADOW = '#18332bdd';

// While muted, things drawn again (on a picture kept from frame to frame, or
// once more where something moves) queue no label: each thing's labels are
// queued once a frame.
let muted = false;
export function muteLabels(on) {
  muted = on;
}

export function drawLabel(text, x, y, color, alpha = 1) {
  if (!muted) queueText(text, x, y, color, LABEL_FONT, LABEL_SHADOW, alpha);
}

// Beyond this box a label with its baseline centred at (x, y) cannot show:
// no glyph is much wider than the font is tall, and a label cut by the
// view's edge moves into it by LABEL_REACH at most (its shadow lies one
// pixel right and down).
const WIDEST_GLYPH = 1.25;
export function labelReach(text, x, y, out = {}) {
  const size = fontSize(LABEL_FONT);
  labelBox(x, y, text.length * size * WIDEST_GLYPH, size, out);
  out.x0 -= LABEL_REACH;
  out.y0 -= LABEL_REACH;
  out.x1 += LABEL_REACH + 1;
  out.y1 += LABEL_REACH + 1;
  return out;
}

// Plain small text, no shadow (the chests' caption).
export function plainLabel(text, x, y, color) {
  if (!muted) queueText(text, x, y, color, PLAIN_FONT);
}

// Floating words that ask for a key are prompts, kept clear of the labels;
// the rest are short-lived numbers, drawn where they rise.
const PROMPT_FLOATS = new Set([lootDrop.text]);

export function drawFloat(f) {
  const kind = PROMPT_FLOATS.has(f.text) ? TEXT_KIND.prompt : TEXT_KIND.number;
  queueText(f.text, f.x, f.y, f.color, LABEL_FONT, LABEL_SHADOW, Math.min(1, f.life), kind);
}
