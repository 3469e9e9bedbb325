// Scenery shared by several illustrations: rows of waves and a breaking
// wave. People live in story_figure.hpp.
#pragma once
#include <initializer_list>
#include <tuple>

#include "art/story_paint.hpp"

namespace assetgen::story {

// Rows of swell from y_top (far, small) to y_bottom (near, tall), each row
// filled down to the bottom of the picture, with foam along the crests.
void swells(cairo_t* cr, Rng& rng, double y_top, double y_bottom, int rows, double amp_far,
            double amp_near, Rgb far, Rgb near, Rgb foam, double foam_alpha);
// A big wave rising over x0..x1 from base, its crest curling and foaming.

// Gulls in flight: (x, y, size) each, drawn as two curved wings.
void gulls(cairo_t* cr, std::initializer_list<std::tuple<double, double, double>> birds, Rgb c, double a);

}  // namespace assetgen::story
