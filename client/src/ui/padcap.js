// A pad button's glyph for the prompts, drawn by the style sheet (round
// letter caps, pills, small pictures); shown instead of the key caps while
// the pad is the device last used.
import { PAD_GLYPHS, PAD_GUIDE } from '../data/padmap.js';
import { esc } from './markup.js';

export function padCap(name) {
  return `<span class="pad-cap" data-pad="${name}" aria-hidden="true">${PAD_GLYPHS[name] ?? ''}</span>`;
}

// The guide's gamepad chips, beside its key chips.
export function padChipsHTML() {
  const chips = PAD_GUIDE.map(([what, caps]) => `<span class="key-chip">${caps.map(padCap).join('')}${esc(what)}</span>`);
  return `<div class="key-chips pad-chips">${chips.join('')}</div>`;
}
