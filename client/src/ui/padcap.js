// A pad button's glyph for the prompts, drawn by the style sheet (round
// letter caps, pills, small pictures); shown instead of the key caps while
// the pad is the device last used.
import { PAD_GLYPHS, PAD_GUIDE, PAD_PROMPTS } from '../data/padmap.js';
import { esc } from './markup.js';

export function padCap(name) {
  return `<span class="pad-cap" data-pad="${name}" aria-hidden="true">${PAD_GLYPHS[name] ?? ''}</span>`;
}

// The guide's gamepad chips, beside its key chips.
export function padChipsHTML() {
  const chips = PAD_GUIDE.map(([what, caps]) => `<span class="key-chip">${caps.map(padCap).join('')}${esc(what)}</span>`);
  return `<div class="key-chips pad-chips">${chips.join('')}</div>`;
}

// A glyph inside running text: its letters come from the style sheet, so
// the text a message reads stays the same words whichever device is used.
function inlineCap(name) {
  const label = PAD_GLYPHS[name] ? ` data-label="${PAD_GLYPHS[name]}"` : '';
  return `<span class="pad-cap prompt" data-pad="${name}"${label} aria-hidden="true"></span>`;
}

const PHRASES = new Map(PAD_PROMPTS.map(([phrase, key, caps]) => [esc(phrase),
  esc(phrase).replace(esc(key), `<span class="key-word">${esc(key)}</span>${caps.map(inlineCap).join('')}`)]));
const PHRASE_RE = new RegExp([...PHRASES.keys()].map((p) => p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|'), 'g');

// A message as markup: escaped, with every key it names paired with the
// pad's buttons (shown instead of the key while the pad is in use).
export function promptHTML(text) {
  return esc(text).replace(PHRASE_RE, (m) => PHRASES.get(m));
}
