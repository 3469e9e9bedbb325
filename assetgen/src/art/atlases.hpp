// The sprite tables: which pictures each atlas holds, in table order, the
// sizes that game rules depend on, the aliases, and each atlas's grid.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "art/kit.hpp"

namespace art {

struct SpriteDef {
  std::string key;
  int w = 0, h = 0;  // exact trimmed size the game relies on; 0 = free
};

const std::vector<SpriteDef>& baseSprites();
const std::vector<SpriteDef>& expeditionSprites();
// key -> the packed entry whose rectangle and file it shares
const std::vector<std::pair<std::string, std::string>>& expeditionAliases();

AtlasBook::Plan baseAtlasPlan();
AtlasBook::Plan expeditionAtlasPlan();
AtlasBook::Plan motionAtlasPlan();

// Terrain textures are opaque and tile in both directions.
inline constexpr int kTerrainSize = 128;
bool isTerrain(const std::string& key);

}  // namespace art
