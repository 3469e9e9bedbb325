// The hero's motion atlas: 132 frames (front, back and side for ten
// animations) on an 80 x 64 grid, with their table and review sheet.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "art/kit.hpp"

namespace art::motion {

struct Animation {
  const char* name;
  int frames;
};

// The ten animations and their frame counts.
const std::vector<Animation>& animations();
const std::vector<std::string>& directions();  // front, back, side
int frameCount(const std::string& mode);

// Frame keys ("front-walk-0" …) in atlas order, row by row.
const std::vector<std::string>& frameKeys();

Canvas frame(const std::string& dir, const std::string& mode, int index);
AtlasBook buildMotionAtlas();

}  // namespace art::motion
