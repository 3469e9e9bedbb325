// The few steps of saving that need the page itself: local storage, the file
// download, the hidden file picker and the result line of a dialog.

import { TEXT } from './texts.js';
import { PROGRESS_KEYS } from './keys.js';
import { openDurable, createDurable, followedStorage, restoreDurable } from './durable.js';

// Local storage looked up on every call: merely touching `localStorage` throws
// where the browser denies it, and that must fail one access, not the page.
export const pageStorage = {
  getItem: (key) => globalThis.localStorage.getItem(key),
  setItem: (key, value) => globalThis.localStorage.setItem(key, value),
  removeItem: (key) => globalThis.localStorage.removeItem(key),
};

// The durable copy of the saves, opened on first use.
let copy = null;
export const pageCopy = () => (copy ??= createDurable(openDurable()));
const lazyCopy = {
  write: (key, text) => pageCopy().write(key, text),
  settled: () => pageCopy().settled(),
  readAll: () => pageCopy().readAll(),
};

// What the game saves through: local storage, each save followed by its
// durable copy.
export const gameStorage = followedStorage(pageStorage, lazyCopy, PROGRESS_KEYS);

// Brings back, before the game reads its saves, what local storage lost and
// the durable copy kept. The start waits at most `limitMs`, so a browser
// whose IndexedDB is slow still shows the game; a copy that answers later
// is still written back while `mayWrite()` (no run has started from local
// storage meanwhile), and then `late(keys)` is told. Resolves to the keys
// brought back in time.
export function restoreSaves(limitMs, mayWrite = () => true, late = () => {}) {
  let waited = false;
  const restored = restoreDurable(pageStorage, lazyCopy, PROGRESS_KEYS, mayWrite).catch(() => []);
  restored.then((keys) => {
    if (waited && keys.length > 0) late(keys);
  });
  const limit = new Promise((resolve) => {
    setTimeout(() => {
      waited = true;
      resolve([]);
    }, limitMs);
  });
  return Promise.race([restored, limit]);
}

const RELEASE_AFTER_MS = 1000;

// Offers { name, type, text } as a download; the link and its object URL are
// released a second later. A failure inside the browser's download is silent.
export function offerDownload(file, doc = globalThis.document) {
  try {
    const url = URL.createObjectURL(new Blob([file.text], { type: file.type }));
    const link = doc.createElement('a');
    link.href = url;
    link.download = file.name;
    link.style.display = 'none';
    doc.body.appendChild(link);
    link.click();
    setTimeout(() => {
      link.remove();
      URL.revokeObjectURL(url);
    }, RELEASE_AFTER_MS);
  } catch {
    // nothing to report: the player sees no file and can try again
  }
}

// Opens the picker with its value cleared, so the same file can be chosen again.
export function pickImportFile(input) {
  input.value = '';
  input.click();
}

// A result line in the named status element when it is on screen; otherwise a
// small dialog through `openDialog({ title, text, close })`.
export function saveMessage(text, statusId, openDialog, doc = globalThis.document) {
  const el = doc.getElementById(statusId);
  if (el && el.getClientRects().length > 0) {
    el.textContent = text;
    return;
  }
  openDialog({ title: TEXT.fallbackTitle, text, close: TEXT.fallbackClose });
}
