// Browser storage keys of the saves: the automatic save, three manual slots
// and the two one-deep recovery backups, all derived from one base key.

export const SAVE = 'conch-cove-v1';
export const SLOTS = [1, 2, 3];
export const RECOVERY_KINDS = ['restart', 'load'];

export function slotKey(slot) {
  return `${SAVE}-manual-${slot}`;
}

// "restart" names the backup taken before a new adventure; every other kind
// means the one taken before a load or import.
export function recoveryKind(kind) {
  return kind === 'restart' ? 'restart' : 'load';
}

export function recoveryKey(kind) {
  return `${SAVE}-before-${recoveryKind(kind)}`;
}

// Every key that holds progress; any text under one of them counts as saved
// progress, readable or not.
export const PROGRESS_KEYS = [SAVE, ...SLOTS.map(slotKey), ...RECOVERY_KINDS.map(recoveryKey)];

// A save source names one stored state in the interface and in exports:
// "auto", "manual-1".."manual-3", "restart" or "load". Returns null for
// anything else.
export function parseSource(source) {
  if (source === 'auto') return { kind: 'auto', key: SAVE };
  if (RECOVERY_KINDS.includes(source)) return { kind: 'recovery', key: recoveryKey(source), recovery: source };
  const m = /^manual-([1-9])$/.exec(String(source));
  if (m && SLOTS.includes(Number(m[1]))) return { kind: 'slot', key: slotKey(Number(m[1])), slot: Number(m[1]) };
  return null;
}
