/*
 * Lists, in order, the sprite keys of the base and expedition atlases with any pinned trimmed
 * sizes, the expedition's alias pairs, and the grid plans of the base, expedition and motion
 * atlases. Each table is built once, on first call, and returned by reference. Table order matters
 * because an AtlasBook places its i-th added sprite at grid.at(i). Adding sprites in table order
 * therefore fixes each one's place on the sheet and in the written tables.
 */
#include "art/atlases.hpp"

namespace art {

namespace {
// With the margin taken off both sides, a sprite may be at most 144 - 2 × 8 = 128 pixels each way,
// exactly kTerrainSize, so a terrain tile fills its cell's usable area.
constexpr int kCell = 144;     // sprite grid cell of the base and expedition atlases
constexpr int kCellMargin = 8;  // a sprite's offset from its cell's corner
}  // namespace

const std::vector<SpriteDef>& baseSprites() {
  // Holds 56 entries, the same as 8 × 7 in the base plan's grid. Entries given only a key keep w
  // and h at 0.
  static const std::vector<SpriteDef> defs = {
      {"world-tree", 54, 59}, {"world-pine", 44, 56}, {"world-stump"}, {"world-bush"},
      {"world-fiber"}, {"world-rock"}, {"world-ore"}, {"world-chest"}, {"world-chest-open"},
      {"world-fire-lit"}, {"world-fire-out"}, {"world-bench"}, {"world-box"},
      {"world-beacon-out", 35, 48}, {"world-beacon-lit", 35, 46}, {"world-trap"},
      {"actor-hero-front"}, {"actor-hero-front-1"}, {"actor-hero-front-2"},
      {"actor-hero-back"}, {"actor-hero-back-1"}, {"actor-hero-back-2"},
      {"actor-hero-side"}, {"actor-hero-side-1"}, {"actor-hero-side-2"},
      {"actor-wolf"}, {"actor-wolf-1"}, {"actor-wolf-2"},
      {"actor-boar"}, {"actor-boar-1"}, {"actor-boar-2"}, {"actor-bed"},
      {"icon-wood"}, {"icon-stone"}, {"icon-berry"}, {"icon-fish"}, {"icon-meal"}, {"icon-ore"},
      {"icon-part"}, {"icon-fiber"}, {"icon-axe"}, {"icon-pick"}, {"icon-spear"}, {"icon-hand"},
      {"icon-fire"}, {"icon-coat"}, {"icon-bag"}, {"icon-compass"},
      {"landmark-wreck", 101, 108}, {"landmark-ruins", 106, 108}, {"landmark-mine", 112, 95},
      {"landmark-fence", 55, 21},
      {"terrain-grass", kTerrainSize, kTerrainSize}, {"terrain-sand", kTerrainSize, kTerrainSize},
      {"terrain-rock", kTerrainSize, kTerrainSize}, {"terrain-water", kTerrainSize, kTerrainSize},
  };
  return defs;
}

const std::vector<SpriteDef>& expeditionSprites() {
  // Holds 72 entries, the same as 8 × 9 in the expedition plan's grid.
  static const std::vector<SpriteDef> defs = {
      {"actor-deer-0"}, {"actor-deer-1"}, {"actor-deer-2"}, {"actor-deer-3"},
      {"actor-rabbit-0"}, {"actor-rabbit-1"}, {"actor-rabbit-2"}, {"actor-rabbit-3"},
      {"actor-crab-0"}, {"actor-crab-1"}, {"actor-crab-2"}, {"actor-crab-3"},
      {"boat-back", 44, 85}, {"boat-right"}, {"boat-front"}, {"boat-left", 85, 83},
      {"world-dock"}, {"world-salvage"}, {"world-coal"}, {"world-iron"}, {"world-crystal"},
      {"world-exit"}, {"world-portal"}, {"world-kiln"}, {"world-forge"}, {"world-relic"},
      {"world-reed"}, {"world-mushroom"}, {"world-herb"}, {"world-arch"},
      {"icon-meat"}, {"icon-hide"}, {"icon-leather"}, {"icon-coal"}, {"icon-iron"},
      {"icon-ingot"}, {"icon-crystal"}, {"icon-herb"}, {"icon-mushroom"}, {"icon-pearl"},
      {"icon-salt"}, {"icon-rope"}, {"icon-plank"}, {"icon-cloth"}, {"icon-bandage"},
      {"icon-lantern"}, {"icon-bow"}, {"icon-arrow"}, {"icon-stew"}, {"icon-lens"},
      {"icon-gear"}, {"icon-honey"}, {"icon-venison"}, {"icon-seed"}, {"icon-sprout"},
      {"terrain-cavefloor", kTerrainSize, kTerrainSize}, {"terrain-cavewall", kTerrainSize, kTerrainSize},
      {"terrain-tide", kTerrainSize, kTerrainSize}, {"terrain-paving", kTerrainSize, kTerrainSize},
      {"shelter-tent", 84, 65}, {"shelter-hut", 108, 83}, {"shelter-lodge", 124, 108},
      {"shelter-hearth"}, {"shelter-icebox"}, {"shelter-dryer"}, {"shelter-torch"},
      {"shelter-shadow"}, {"shelter-flowers"},
      {"garden-empty"}, {"garden-growing"}, {"garden-ready"}, {"shelter-hearth-out"},
  };
  return defs;
}

const std::vector<std::pair<std::string, std::string>>& expeditionAliases() {
  // Each pair is a new key and the key it copies. AtlasBook::alias accepts a pair only once its
  // target has been added. The copy shows up only in the script table, never in manifest.json.
  // Most targets are shelter pictures; icon-compost and icon-jerky point at other icons.
  static const std::vector<std::pair<std::string, std::string>> aliases = {
      {"icon-shelter-tent", "shelter-tent"},     {"icon-shelter-hut", "shelter-hut"},
      {"icon-shelter-lodge", "shelter-lodge"},   {"icon-shelter-hearth", "shelter-hearth"},
      {"icon-shelter-icebox", "shelter-icebox"}, {"icon-shelter-dryer", "shelter-dryer"},
      {"icon-torch", "shelter-torch"},           {"icon-compost", "icon-seed"},
      {"icon-jerky", "icon-venison"},
  };
  return aliases;
}

AtlasBook::Plan baseAtlasPlan() {
  // Read by role, the values are: the output folder, the script file, the global name, a grid of
  // cell width, height and margin plus two counts, an extra flag off, no anchor, and trimming on.
  return {"assets", "art.js", "CONCH_ART", {kCell, kCell, kCellMargin, 8, 7}, false, {}, true};
}

AtlasBook::Plan expeditionAtlasPlan() {
  // Uses the same cell and margin as the base grid, with 9 in place of 7. The true flag adds
  // "extra": true to every record this atlas writes.
  return {"assets/expedition", "expedition-art.js", "CONCH_EXTRA_ART",
          {kCell, kCell, kCellMargin, 8, 9}, true, {}, true};
}

// A zero margin leaves the full 80 × 64 cell for each frame. The pair (40, 60) is copied as ax and
// ay into every record of the table.
AtlasBook::Plan motionAtlasPlan() {
  // Hero frames keep their full 80 x 64 box so the foot anchor stays put.
  return {"assets/motion", "motion.js", "CONCH_MOTION", {80, 64, 0, 12, 11}, false,
          std::make_pair(40, 60), false};
}

// rfind from position 0 can only match at the start, so this is a prefix test: "terrain-grass" is
// true and "icon-terrain-x" is false.
bool isTerrain(const std::string& key) { return key.rfind("terrain-", 0) == 0; }

}  // namespace art
