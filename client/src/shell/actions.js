// Actions that later rules provide to the shell's input and boot: the
// keyboard, the touch buttons and the delegated button handler call an
// entry only once a rule has installed it.

export const actions = {};

export function installActions(impl) {
  for (const [name, fn] of Object.entries(impl)) {
    if (typeof fn !== 'function') throw new TypeError(`action ${name} must be a function`);
    actions[name] = fn;
  }
}

// Button data attributes in the order they are tested; several may apply to
// one button. Their actions live in `attrActions` under the same names.
export const BUTTON_ATTRS = [
  'data-guide', 'data-record-sort', 'data-record-scope', 'data-tab', 'data-build',
  'data-shelter', 'data-group', 'data-farm', 'data-save-slot', 'data-load-slot',
  'data-load-auto', 'data-load-recovery', 'data-export-save', 'data-delete-save',
  'data-hot', 'data-craft', 'data-item', 'data-close', 'data-storage-quantity',
  'data-deposit', 'data-withdraw', 'data-eat', 'data-discard', 'data-item-store',
];

// attribute → (value, button); id → (button). At most one id action runs.
export const attrActions = {};
export const idActions = {};
