// Small drawing recipes shared by the painting families.
#pragma once
#include <cmath>

#include "art/kit.hpp"

namespace art::paint {

// A canvas with room around the drawing for the outline.
inline Canvas board(int w, int h) { return Canvas(w, h); }

// Flat fill, then light from the top-left.
inline void lit(Canvas& c, const Ramp& r) { c.lightTopLeft(r); }

// A rounded blob of foliage or stone built from lit overlapping ellipses.
inline void blob(Canvas& c, int cx, int cy, int rx, int ry, const Ramp& r) {
  c.shadeEllipse(cx, cy, rx, ry, r);
}

// A straight plank or log from (x0, y0) to (x1, y1), `width` pixels thick,
// with a lit upper edge and a shaded lower edge.
inline void beam(Canvas& c, int x0, int y0, int x1, int y1, int width, const Ramp& r) {
  c.thickLine(x0, y0, x1, y1, width, r.base);
  bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  int lo = -(width - 1) / 2, hi = width / 2;
  if (width >= 2) {
    if (steep) {
      c.line(x0 + lo, y0, x1 + lo, y1, r.light);
      c.line(x0 + hi, y0, x1 + hi, y1, r.dark);
    } else {
      c.line(x0, y0 + lo, x1, y1 + lo, r.light);
      c.line(x0, y0 + hi, x1, y1 + hi, r.dark);
    }
  }
}

// Pixels of the ramp's base colour scattered with darker and lighter specks.
inline void speckle(Canvas& c, const Ramp& r, Rng& rng, int percent) {
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      if (c.get(x, y) != r.base) continue;
      int roll = rng.range(0, 99);
      if (roll < percent / 2) c.px(x, y, r.dark);
      else if (roll < percent) c.px(x, y, r.light);
    }
}

// Mirror the left half onto the right half.
inline void mirrorLeft(Canvas& c) {
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w() / 2; ++x) c.px(c.w() - 1 - x, y, c.get(x, y));
}

// Puts the picture on a canvas of exactly w x h with its visible box
// centred horizontally and standing on the bottom edge.
inline Canvas standOn(const Canvas& pic, int w, int h) {
  Canvas t = trim(pic);
  Canvas out(w, h);
  out.blit(t, (w - t.w()) / 2, h - t.h());
  return out;
}

}  // namespace art::paint

namespace art::paint {

// Clears the outermost pixel ring so that the outline drawn next stays on
// the canvas: a drawing that spills over every side then trims to exactly
// the canvas size.
inline void clipInside(Canvas& c) {
  for (int x = 0; x < c.w(); ++x) { c.px(x, 0, pal::clear); c.px(x, c.h() - 1, pal::clear); }
  for (int y = 0; y < c.h(); ++y) { c.px(0, y, pal::clear); c.px(c.w() - 1, y, pal::clear); }
}

// Finishes a sprite: clip to the canvas interior and draw the dark outline.
inline Canvas finish(Canvas c) {
  clipInside(c);
  c.outline();
  return c;
}

// A leafy crown: a shaded mass in the dark ramp with lit clumps on top,
// brighter toward the upper left.
inline void crown(Canvas& c, int cx, int cy, int rx, int ry, Rng& rng, const Ramp& dark,
                  const Ramp& light, int clumps) {
  c.shadeEllipse(cx, cy, rx, ry, dark);
  const double pi = 3.14159265358979;
  for (int i = 0; i < clumps; ++i) {
    double a = pi * (0.9 + 1.2 * i / std::max(1, clumps - 1)) + (rng.unit() - 0.5) * 0.3;
    int r = std::max(3, static_cast<int>(rx * (0.34 + rng.unit() * 0.1)));
    int x = cx + static_cast<int>(std::cos(a) * (rx - r) * 0.85);
    int y = cy + static_cast<int>(std::sin(a) * (ry - r) * 0.85);
    c.fillEllipse(x + 1, y + 1, r, r * 4 / 5, dark.dark);  // the clump's own shadow
    c.shadeEllipse(x, y, r, r * 4 / 5, light);
  }
  c.shadeEllipse(cx - rx / 6, cy - ry / 5, rx / 3, ry / 3, light);
}

// One pointed herb leaf growing from (x, y) on a stem that runs toward
// (ux, uy) (a unit step up the stem); side -1 or 1 picks the stem's side and
// reach is how far the tip stands out. Shared by the herb's icon and the
// herb growing in the world, so the two read as one plant.
inline void herbLeaf(Canvas& c, int x, int y, double ux, double uy, int side, int reach) {
  // Across the stem, toward the leaf's side.
  const double sx = -uy * side, sy = ux * side;
  auto at = [&](double out, double up) {
    return std::pair{x + static_cast<int>(std::lround(sx * out + ux * up)),
                     y + static_cast<int>(std::lround(sy * out + uy * up))};
  };
  const double r = reach;
  auto tip = at(r, 0.45 * r);
  c.fillPolygon({at(0, 0), at(0.36 * r, 0.36 * r), tip, at(0.55 * r, 0)}, pal::leaf3);
  c.line(x, y, tip.first, tip.second, pal::leaf2);
  auto glint = at(0.27 * r, 0.27 * r);
  c.px(glint.first, glint.second, pal::leaf4);
}

// A small white blossom centred on (x, y), a gold eye in it; size 1 is
// 3 x 3 pixels, size 0 is 3 x 2.
inline void blossom(Canvas& c, int x, int y, int size) {
  c.fillRect(x - 1, y - 1, 3, 2 + size, pal::white);
  c.px(x, y, pal::gold1);
}

}  // namespace art::paint
