// The seven story illustrations: the prologue's three pages and the
// homecoming's four, each painted by its own function.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "art/story_paint.hpp"

namespace assetgen::story {

struct Scene {
  std::string file;  // path under the served tree
  void (*paint)(cairo_t*, Rng&);
  std::uint32_t seed;
};

const std::vector<Scene>& scenes();

// Paints one scene and returns its WebP bytes.
std::vector<std::uint8_t> render(const Scene& scene, cairo_surface_t** keep = nullptr);
// Paints one scene and answers where its subjects landed.
std::vector<Extent> subjects(const Scene& scene);

void paint_storm(cairo_t* cr, Rng& rng);
void paint_shore(cairo_t* cr, Rng& rng);
void paint_beacon(cairo_t* cr, Rng& rng);
void paint_rescue(cairo_t* cr, Rng& rng);
void paint_voyage(cairo_t* cr, Rng& rng);
void paint_home(cairo_t* cr, Rng& rng);
void paint_everyday(cairo_t* cr, Rng& rng);

}  // namespace assetgen::story
