// The one terrain map of the current area, and the tile look-ups every rule
// makes against it.
import { TILE, COLS, ROWS, WATER } from '../data/world.js';
import * as X from '../expedition.js';
import { homeTerrain } from './home.js';

let current = null;

// Lay out the terrain of an area; the home island unless told otherwise.
export function generateTerrain(area = 'home') {
  current = (area !== 'home' && X.terrain(area)) || homeTerrain();
  return current;
}

export function terrainMap() {
  return current || generateTerrain('home');
}

export function tileAt(x, y) {
  const c = Math.floor(x / TILE);
  const r = Math.floor(y / TILE);
  if (c < 0 || c >= COLS || r < 0 || r >= ROWS) return WATER;
  return terrainMap()[r * COLS + c];
}

export function isLand(x, y) {
  return tileAt(x, y) > WATER;
}
