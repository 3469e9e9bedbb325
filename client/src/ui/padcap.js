// A pad button's glyph for the prompts, drawn by the style sheet (round
// letter caps, pills, small pictures); shown instead of the key caps while
// the pad is the device last used.
import { PAD_GLYPHS } from '../data/padmap.js';

export function padCap(name) {
  return `<span class="pad-cap" data-pad="${name}" aria-hidden="true">${PAD_GLYPHS[name] ?? ''}</span>`;
}
