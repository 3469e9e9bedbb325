// A durable copy of every stored save in IndexedDB. The browser keeps local
// storage writes in memory and puts them on disk later, so a crash or a
// power loss can take saves it had already accepted; an IndexedDB
// transaction with strict durability is on disk when it completes. Local
// storage stays the store the game reads and writes; the copy only follows
// it, and on start brings back what local storage lost.

export const DURABLE_DB = 'conch-cove-v1';
const STORE = 'saves';
const DB_VERSION = 1;

// How many earlier writes of a key the copy remembers: more than the game
// writes in the time a browser may keep local storage only in memory.
const PRINTS_KEPT = 64;
const STAMPS = ['"savedAt":', '"capturedAt":'];

// A short mark of a stored text, cheap enough for every save: its length and
// the save time written in it (a state's `savedAt`, a backup's `capturedAt`;
// every save writes a new one).
export function printOf(text) {
  for (const stamp of STAMPS) {
    const at = text.lastIndexOf(stamp);
    if (at >= 0) {
      const from = at + stamp.length;
      return `${text.length}:${text.slice(from, from + 24).split(/[,}]/)[0]}`;
    }
  }
  return `${text.length}:`;
}

// Whether the durable record `{ text, prints }` should replace what local
// storage holds under its key. It does when local storage lost the key's
// text, or holds a text the game wrote there before the copy's own, which
// is what a browser that never put the last writes on disk leaves behind.
// The comparison needs no clock and no notion of progress, so a clock set
// back, a load of older progress or another run cannot mislead it; and text
// the game did not write there in this way (imported by hand, unreadable)
// is never replaced.
export function durableIsNewer(localText, record) {
  if (!record || typeof record.text !== 'string' || localText === record.text) return false;
  if (localText === null || localText === undefined) return true;
  const prints = Array.isArray(record.prints) ? record.prints : [];
  const local = printOf(localText);
  return local !== printOf(record.text) && prints.includes(local);
}

const done = (request) => new Promise((resolve, reject) => {
  request.onsuccess = () => resolve(request.result);
  request.onerror = () => reject(request.error);
});

// Opens the copy's database, or resolves to null where the browser has no
// IndexedDB or refuses it (a private window, storage denied).
export async function openDurable(idb = globalThis.indexedDB) {
  try {
    if (!idb) return null;
    const request = idb.open(DURABLE_DB, DB_VERSION);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    const db = await done(request);
    // A page that clears the site's data must not wait on this one.
    db.onversionchange = () => db.close();
    return db;
  } catch {
    return null;
  }
}

// The copy in one database (`opened`: a promise of it, or of null): writes
// follow each other in the order they were asked for, and only the newest
// text waiting for a key is written, so a slow disk never queues more than
// one save per key.
export function createDurable(opened) {
  const waiting = new Map(); // key -> text, or null to remove
  const prints = new Map(); // key -> marks of the texts written there, oldest first
  let running = null;
  let failed = false;
  let db = null;
  const ready = Promise.resolve(opened).then((d) => { db = d; }, () => { db = null; });

  function transaction(batch) {
    return new Promise((resolve) => {
      try {
        const tx = db.transaction(STORE, 'readwrite', { durability: 'strict' });
        const store = tx.objectStore(STORE);
        for (const [key, text] of batch) {
          if (text === null) store.delete(key);
          else store.put({ text, prints: prints.get(key) ?? [] }, key);
        }
        tx.oncomplete = () => resolve(true);
        tx.onerror = () => resolve(false);
        tx.onabort = () => resolve(false);
      } catch {
        resolve(false);
      }
    });
  }

  async function drain() {
    await ready;
    if (!db) {
      waiting.clear();
      failed = true;
      return;
    }
    while (waiting.size > 0) {
      const batch = [...waiting];
      waiting.clear();
      if (!(await transaction(batch))) failed = true;
    }
  }

  // Every text is marked, also one a newer text overtakes before it reaches
  // the disk: local storage may still keep it.
  function write(key, text) {
    if (text === null) prints.delete(key);
    else prints.set(key, [...(prints.get(key) ?? []), printOf(text)].slice(-PRINTS_KEPT));
    waiting.set(key, text);
    if (!running) running = drain().finally(() => { running = null; });
  }

  // Resolves once every write asked for so far is on disk: true when all of
  // them were, false when one failed or there is no database.
  async function settled() {
    await ready;
    while (running) await running;
    const ok = db !== null && !failed;
    failed = false;
    return ok;
  }

  async function readAll() {
    const out = new Map();
    await ready;
    if (!db) return out;
    try {
      const tx = db.transaction(STORE, 'readonly');
      const store = tx.objectStore(STORE);
      const [keys, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
      keys.forEach((k, i) => {
        out.set(k, values[i]);
        // Later writes of this page carry on from the marks already kept.
        if (!prints.has(k) && Array.isArray(values[i]?.prints)) prints.set(k, values[i].prints.slice(-PRINTS_KEPT));
      });
    } catch {
      // nothing to bring back
    }
    return out;
  }

  return { write, settled, readAll };
}

// Local storage with every write and removal of the listed keys followed by
// the durable copy.
export function followedStorage(local, durable, keys) {
  const follows = new Set(keys);
  return {
    getItem: (key) => local.getItem(key),
    setItem(key, value) {
      local.setItem(key, value);
      if (follows.has(key)) durable.write(key, String(value));
    },
    removeItem(key) {
      local.removeItem(key);
      if (follows.has(key)) durable.write(key, null);
    },
  };
}

// On start: each key whose durable copy is newer than local storage's text
// is written back to local storage, as long as `inTime()` (the game has not
// started reading its saves without waiting). Returns the keys brought back.
export async function restoreDurable(local, durable, keys, inTime = () => true) {
  const copies = await durable.readAll();
  const back = [];
  for (const key of keys) {
    if (!copies.has(key) || !inTime()) continue;
    let text = null;
    try {
      text = local.getItem(key);
    } catch {
      return back; // local storage cannot be read: nothing to compare with
    }
    if (!durableIsNewer(text, copies.get(key))) continue;
    try {
      local.setItem(key, copies.get(key).text);
      back.push(key);
    } catch {
      // local storage full: the durable copy stays for the next start
    }
  }
  return back;
}
