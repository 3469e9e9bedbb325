// Builds the base and expedition atlases from the sprite tables.
#pragma once
#include "art/kit.hpp"

namespace art {

AtlasBook buildBaseAtlas();
AtlasBook buildExpeditionAtlas();

}  // namespace art
