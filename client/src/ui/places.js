// What the interaction key opens at a place (a shelter, the farm, the
// bedroll, the camp's stores, the beacon, a dock...): each dialog's owner
// registers its opener here under the target's type.

export const placeOpeners = {};

export function openPlace(kind, target) {
  placeOpeners[kind]?.(target);
}
