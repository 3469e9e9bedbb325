// The movement keys and the heading they give; the survival step reads the
// held keys the shell records.

export const MOVE_KEYS = {
  right: ['d', 'ArrowRight'],
  left: ['a', 'ArrowLeft'],
  down: ['s', 'ArrowDown'],
  up: ['w', 'ArrowUp'],
};

function held(keys, names) {
  return names.some((k) => keys[k]) ? 1 : 0;
}

// Heading from the held movement keys, each component −1, 0 or 1.
export function moveVector(keys) {
  return {
    x: held(keys, MOVE_KEYS.right) - held(keys, MOVE_KEYS.left),
    y: held(keys, MOVE_KEYS.down) - held(keys, MOVE_KEYS.up),
  };
}

