// The one terrain map of the current area, and the tile look-ups every rule
// makes against it.
import { TILE, COLS, ROWS, WATER } from '../data/world.js';
import { terrain } from './areas.js';
import { homeTerrain } from './home.js';

let current = null;

// The terrain map of an area, without laying it out.
export function terrainOf(area = 'home') {
  return (area !== 'home' && terrain(area)) || homeTerrain();
}

// Lay out the terrain of an area; the home island unless told otherwise.
export function generateTerrain(area = 'home') {
  current = terrainOf(area);
  return current;
}

export function terrainMap() {
  return current || generateTerrain('home');
}

// The tile at a point of a map, the current area's unless given.
export function tileAt(x, y, map = terrainMap()) {
  const c = Math.floor(x / TILE);
  const r = Math.floor(y / TILE);
  if (c < 0 || c >= COLS || r < 0 || r >= ROWS) return WATER;
  return map[r * COLS + c];
}

export function isLand(x, y, map = terrainMap()) {
  return tileAt(x, y, map) > WATER;
}
