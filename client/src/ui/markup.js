// Dialog markup as text: escaping, the common header, body and button row,
// and which layout markers a piece of content carries.
import { MODAL } from './tables.js';

const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
export const esc = (s) => String(s ?? '').replace(/[&<>"']/g, (c) => ESCAPES[c]);

// attrs: { id, 'data-close': '', disabled: true, ... }; label is text, or
// { html } for markup made safe already.
export function button(label, attrs = {}, className = 'dialog-btn') {
  let a = '';
  for (const [k, v] of Object.entries(attrs)) {
    if (v === false || v === null || v === undefined) continue;
    a += v === true ? ` ${k}` : ` ${k}="${esc(v)}"`;
  }
  const inner = label !== null && typeof label === 'object' ? label.html : esc(label);
  return `<button type="button" class="${className}"${a}>${inner}</button>`;
}

// A dialog: English eyebrow, Chinese title, body markup, buttons, an optional
// live status line.
export function dialogHTML({ eyebrow, title, body = '', buttons = [], status = null, className = '' }) {
  const statusLine = status ? `<p id="${esc(status.id)}" class="dialog-status" aria-live="polite">${esc(status.text || '')}</p>` : '';
  return `<div class="dialog ${esc(className)}"><header class="dialog-head"><span class="eyebrow">${esc(eyebrow)}</span>`
    + `<h2 class="dialog-title">${esc(title)}</h2></header><div class="dialog-body">${body}</div>${statusLine}`
    + (buttons.length ? `<div class="dialog-actions">${buttons.join('')}</div>` : '') + '</div>';
}

export const paragraph = (text, className = 'dialog-text') => `<p class="${className}">${esc(text)}</p>`;

// Layout markers found as whole words in any class attribute of the content.
export function layoutMarkers(html, markers = MODAL.markers) {
  const words = new Set();
  for (const m of String(html).matchAll(/class\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) {
    for (const w of (m[1] ?? m[2]).split(/\s+/)) if (w) words.add(w);
  }
  return markers.filter((m) => words.has(m));
}
