// The simulation's only way to reach the player: the browser shell installs
// the real toast, sound, save and dialog functions; tests install recorders.

function quiet() {}

const defaults = {
  toast: quiet,
  sound: quiet,
  save: quiet,
  openModal: quiet,
  closeModal: quiet,
  updateUI: quiet,
  burst: quiet,
  float: quiet,
  heroAction: quiet, // (name, seconds, thing): a one-shot pose of the hero
  animate: quiet, // (dt, movement) → the hero clock's { dir, facing }
  clearInput: quiet, // drop held keys, the stick and the walk target
  openPlace: quiet, // (kind, target): the dialog or journey of a place in reach
  recordRun: quiet, // (outcome): the run enters the run records
  defeated: quiet, // the fallen hero's end dialog opens
  openCraft: quiet, // (group): the journal on the crafting tab, filtered to a group
  areaChanged: quiet, // (area id): the page follows the hero into another area
  refreshCampModal: quiet, // redraw an open camp dialog after its state changed
  // A storage message: the open storage dialog's notice line, a toast, the
  // interface and a save (the interface adds the notice line).
  storageChanged: (text) => {
    port.toast(text);
    port.updateUI();
    port.save();
  },
};

export const port = { ...defaults };

// Replace some of the port's functions; the rest keep their current ones.
export function installPort(impl) {
  for (const [name, fn] of Object.entries(impl)) {
    if (typeof fn !== 'function') throw new TypeError(`port.${name} must be a function`);
    port[name] = fn;
  }
  return port;
}

// The interaction key repeats its action every step while held, but a
// refusal is said once per press: a held repeat keeps quiet about what the
// same press has already said. Only the press starts anew.
const press = { said: new Set(), acting: false, held: false };

// Runs act(G) as one interaction; `held` for the held key's repeats.
export function interaction(held, act, G) {
  if (!held) press.said.clear();
  press.acting = true;
  press.held = held;
  try {
    act(G);
  } finally {
    press.acting = false;
  }
}

// Whether a refusal is to be said now (noting it for the press); outside an
// interaction always.
export function newRefusal(text) {
  if (!press.acting) return true;
  if (press.held && press.said.has(text)) return false;
  press.said.add(text);
  return true;
}

// The toast of a refusal, said once per press of the interaction key.
export function refuse(text) {
  if (newRefusal(text)) port.toast(text);
}

// Back to the silent defaults (tests call this between cases).
export function resetPort() {
  Object.assign(port, defaults);
  press.said.clear();
}
