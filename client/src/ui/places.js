// The places the interaction key opens (camp points, docks, doors, story
// sites): each rule registers its handlers by target type, and the port's
// `openPlace` calls the one registered for the target.

const handlers = {};

// map: target type → (target, type) handler.
export function registerPlaces(map) {
  Object.assign(handlers, map);
}

export function openPlace(kind, target) {
  handlers[kind]?.(target, kind);
}
