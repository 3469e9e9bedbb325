// The three sprite atlases, their merged lookup, the terrain textures cut out
// of them, and whether all of it has arrived.

export const TERRAIN_NAMES = ['grass', 'sand', 'rock', 'water', 'cavefloor', 'cavewall', 'tide', 'paving'];

export const art = {
  ART: {}, // base then expedition entries, by sprite key
  MOTION: {}, // hero motion frames, by pose key
  atlas: null,
  motionAtlas: null,
  extraAtlas: null,
  baseReady: false,
  motionReady: false,
  extraReady: false,
  artReady: false,
  terrainImages: {}, // terrain name → small canvas, used as a repeating pattern
  cellarSprite: null,
};

// The two tables' key sets are disjoint, so one lookup serves both atlases.
export function mergeTables(base, extra) {
  return Object.assign({}, base || {}, extra || {});
}

// Cuts each terrain texture out of its atlas once everything has loaded.
export function cutTerrainImages(makeCanvas) {
  for (const name of TERRAIN_NAMES) {
    const e = art.ART['terrain-' + name];
    if (!e) continue;
    const c = makeCanvas(e.w, e.h);
    c.getContext('2d').drawImage(e.extra ? art.extraAtlas : art.atlas, e.x, e.y, e.w, e.h, 0, 0, e.w, e.h);
    art.terrainImages[name] = c;
  }
}
