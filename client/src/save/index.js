// Saves of the run: validation against the world's tables and the storage
// and file operations bound to the simulation's state chain and port.

import { initExpedition, captureWorld } from '../sim/state.js';
import { cleanLoot } from '../sim/loot.js';
import { port } from '../sim/port.js';
import { createValidator } from './validate.js';
import { createStore } from './store.js';
import { createTransfer } from './transfer.js';
import { saveFacts } from './facts.js';
import { savedSummary as summaryOf, savedStamp, savedTime, saveTime } from './summary.js';

export const validSave = createValidator({ ...saveFacts, normalize: initExpedition });
export const savedSummary = (state) => summaryOf(state, saveFacts);
export { savedStamp, savedTime, saveTime };

// env:
//   storage   getItem/setItem/removeItem (the page passes `gameStorage`)
//   session   live view of the page: started, state, deletePending, restartPending
//   report    label(text), message(text, statusId), download(file),
//             confirmImport(dialog), start(state); toast and sound default to the port's
//   now       clock in milliseconds
export function createSaves({ storage, session, report = {}, now = Date.now }) {
  const fullReport = {
    toast: (text) => port.toast(text),
    sound: (name) => port.sound(name),
    ...report,
  };
  const store = createStore({ storage, validSave, session, world: { captureWorld, cleanLoot }, report: fullReport, now });
  const transfer = createTransfer({ store, session, facts: saveFacts, report: fullReport, now });
  return { store, transfer };
}

export { SAVE, slotKey, recoveryKey, PROGRESS_KEYS } from './keys.js';
export { LABEL } from './texts.js';
