// The far islands and the cave: the boat by heading, the dock, resource
// nodes, workshops, ruin pieces and wild plants.
#include <cmath>
#include <tuple>

#include "art/paint_util.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

using namespace paint;

// ---------------------------------------------------------------- boats

// Heading up or down the screen: a long hull seen from above and behind
// (or ahead), the square sail standing across it above the mast foot.
Canvas boatLengthwise(bool bowUp) {
  Canvas c(44, 85);
  // Hull outline from bow to stern; y measured from the bow.
  auto rowY = [&](int d) { return bowUp ? 1 + d : 83 - d; };
  for (int d = 0; d <= 82; ++d) {
    int w = 1 + static_cast<int>(std::lround(19 * std::sin(std::min(d / 44.0, 1.0) * 1.5708)));
    if (d > 76) w = 20 - (d - 76) / 2;
    c.hline(22 - w, 21 + w, rowY(d), pal::wood2);
    // Deck inside a 3-pixel gunwale.
    if (d > 4 && d < 80 && w > 4) c.hline(22 - w + 3, 21 + w - 3, rowY(d), pal::wood3);
  }
  c.lightTopLeft(ramps::wood);
  for (int x = 10; x <= 34; x += 6)
    for (int d = 14; d < 76; ++d)
      if (c.get(x, rowY(d)) == pal::wood3) c.px(x, rowY(d), pal::wood2);
  // Stern board and bow post.
  c.hline(4, 39, rowY(80), pal::wood1);
  c.vline(21, rowY(0), rowY(6), pal::wood1);
  c.vline(22, rowY(0), rowY(6), pal::wood4);
  // Mast foot, mast and sail.
  const int foot = bowUp ? 64 : 40;
  c.fillEllipse(22, foot, 2, 2, pal::wood1);
  const int top = foot - 30, bottom = foot - 6;
  c.fillRect(1, top, 42, bottom - top, pal::cream);
  for (int y = top; y < bottom; ++y)
    for (int x = 1; x < 43; ++x) {
      // The sail bellies: lit at the upper left, shaded toward the lower right.
      double u = (x - 1) / 42.0, v = (y - top) / double(bottom - top);
      double shade = u * 0.6 + v * 0.5;
      if (shade > 0.78) c.px(x, y, pal::sand1);
      else if (shade > 0.58 && bayer(x, y) < 8) c.px(x, y, pal::sand2);
      else if (shade < 0.2) c.px(x, y, pal::white);
    }
  c.hline(1, 42, top, pal::wood1);  // yard
  c.hline(1, 42, top + 1, pal::wood2);
  c.hline(1, 42, bottom - 1, pal::sand0);
  c.fillRect(20, top + 9, 4, 6, pal::red2);  // emblem
  c.fillRect(21, bottom, 2, foot - bottom, pal::wood1);
  c.vline(21, top - 4, top, pal::wood1);
  c.px(21, top - 5, pal::red2);
  return finish(c);
}

Canvas boatSide() {
  // Heading left: bow at the left, stern at the right.
  Canvas c(85, 83);
  c.fillPolygon({{1, 58}, {10, 57}, {83, 56}, {82, 66}, {74, 80}, {16, 81}}, pal::wood2);
  c.lightTopLeft(ramps::wood);
  for (int y = 62; y < 80; y += 5) c.line(6 + (y - 58) / 2, y, 80, y, pal::wood1);
  c.thickLine(1, 57, 83, 55, 2, pal::wood4);
  c.hline(18, 70, 76, pal::wood0);
  // Mast, boom and a bellied sail.
  c.fillRect(45, 2, 3, 55, pal::wood1);
  c.vline(45, 2, 56, pal::wood3);
  c.fillPolygon({{48, 3}, {78, 48}, {48, 50}}, pal::cream);
  c.fillPolygon({{44, 6}, {44, 50}, {16, 48}}, pal::cream);
  for (int y = 3; y < 51; ++y)
    for (int x = 14; x < 80; ++x) {
      if (c.get(x, y) != pal::cream) continue;
      if (x > 62 - (50 - y) / 5 && x > 48) c.px(x, y, pal::sand2);
      if (x < 30 && bayer(x, y) < 6) c.px(x, y, pal::sand2);
    }
  c.line(48, 4, 76, 47, pal::sand1);
  c.hline(16, 78, 50, pal::wood1);
  c.fillRect(52, 26, 6, 6, pal::red2);
  c.line(46, 2, 6, 56, pal::sand0);  // stay rope
  c.px(46, 1, pal::red2);
  c.px(47, 1, pal::red3);
  return finish(c);
}

// ---------------------------------------------------------------- structures

Canvas dock() {
  Canvas c(72, 44);
  // Posts in the water, then the deck of planks, a bollard with rope.
  for (int x : {4, 32, 62}) {
    c.fillRect(x, 18, 5, 25, ramps::darkWood.base);
  }
  c.lightTopLeft(ramps::darkWood);
  for (int x : {4, 32, 62}) c.hline(x, x + 4, 36, pal::sea3);
  c.fillRect(1, 12, 70, 14, pal::wood3);
  for (int x = 1; x < 71; x += 7) {
    c.vline(x, 12, 25, pal::wood1);
    c.vline(x + 1, 12, 25, pal::wood4);
  }
  c.hline(1, 70, 12, pal::wood4);
  c.hline(1, 70, 25, pal::wood1);
  c.fillRect(1, 26, 70, 2, pal::wood0);
  c.fillRect(56, 4, 7, 9, pal::iron1);
  c.lightTopLeft(ramps::iron);
  c.fillEllipse(59, 4, 4, 2, pal::iron2);
  c.ellipse(59, 9, 5, 2, pal::sand1);
  c.line(64, 10, 69, 14, pal::sand1);
  return finish(c);
}

Canvas salvage() {
  Canvas c(40, 30);
  // Wreckage the sea left on the sand: a wet patch with a line of foam, a
  // stove-in crate, a barrel on its side, snapped planks, a trailing rope and
  // weed draped over it all.
  c.fillEllipse(20, 23, 18, 5, pal::sand0);
  for (int y = 18; y < 29; ++y)
    for (int x = 1; x < 39; ++x)
      if (c.get(x, y) == pal::sand0 && bayer(x, y) < 5) c.px(x, y, pal::sand1);
  for (int x = 3; x < 37; ++x) {  // the last wave's foam along the far edge
    int y = 19 + static_cast<int>(std::round(std::sin(x * 0.7) * 0.8));
    if (c.get(x, y + 1) != pal::clear) c.px(x, y, (x % 5) ? pal::white : pal::sea4);
  }
  // Crate, its near corner smashed in.
  c.shadeRect(20, 7, 16, 15, ramps::wood);
  for (int y = 11; y < 22; y += 5) c.hline(21, 34, y, pal::wood1);
  c.fillPolygon({{28, 7}, {36, 7}, {36, 15}, {32, 12}, {30, 14}}, pal::clear);
  c.fillPolygon({{29, 8}, {35, 8}, {35, 14}, {32, 11}, {30, 13}}, pal::wood0);  // the dark inside
  c.line(28, 7, 25, 3, pal::wood3);  // a splintered slat sticking up
  c.line(29, 7, 26, 3, pal::wood2);
  // Barrel on its side, hoops and end.
  c.fillEllipse(12, 16, 9, 6, pal::wood2);
  c.shadeEllipse(12, 16, 9, 6, ramps::wood);
  for (int x : {7, 17}) c.vline(x, 11, 21, pal::iron0);
  c.fillEllipse(4, 16, 2, 5, pal::wood3);
  c.ellipse(4, 16, 2, 5, pal::wood1);
  // Snapped planks: jagged ends where they broke.
  beam(c, 2, 26, 17, 22, 3, ramps::wood);
  c.px(17, 21, pal::clear);
  c.px(18, 23, pal::wood3);
  c.px(19, 22, pal::wood2);
  beam(c, 22, 26, 37, 25, 2, ramps::wood);
  c.px(22, 25, pal::clear);
  c.px(21, 26, pal::wood3);
  // Rope round the barrel, trailing off across the sand.
  c.line(10, 10, 13, 22, pal::sand2);
  c.line(11, 10, 14, 22, pal::wood3);
  for (int x = 14; x < 26; ++x) c.px(x, 23 + (x / 3) % 2, (x % 2) ? pal::sand2 : pal::wood3);
  // Weed: dark green strands hanging over the barrel and the crate.
  for (auto [x, y, len] : {std::tuple{9, 10, 5}, {16, 11, 6}, {21, 7, 7}, {24, 7, 4}, {35, 16, 5}}) {
    for (int k = 0; k < len; ++k) c.px(x + (k / 2) % 2, y + k, k % 3 ? pal::leaf1 : pal::pine2);
    c.px(x - 1, y, pal::pine1);
    c.px(x + 1, y, pal::leaf2);
  }
  return finish(c);
}

// A rocky outcrop carrying lumps of `vein`.
Canvas node(const Ramp& rock, const Ramp& vein, int seed) {
  Rng rng(seed);
  Canvas c(36, 28);
  c.fillPolygon({{2, 26}, {4, 12}, {12, 4}, {22, 3}, {31, 10}, {34, 26}}, rock.base);
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 36; ++x) {
      if (c.get(x, y) != rock.base) continue;
      if (x + y < 22) c.px(x, y, rock.light);
      else if (x > 26 || y > 23) c.px(x, y, rock.dark);
    }
  c.line(10, 12, 18, 20, rock.dark);
  c.line(18, 20, 27, 14, rock.dark);
  for (int i = 0; i < 6; ++i) {
    int x = rng.range(7, 28), y = rng.range(8, 22), r = rng.range(2, 3);
    c.shadeEllipse(x, y, r, r, vein);
    c.px(x + r, y + r, pal::ink);
  }
  return finish(c);
}

Canvas coalNode() { return node(ramps::stone, {pal::ink, pal::cave0, pal::cave1, pal::sea3}, 51); }
Canvas ironNode() { return node(ramps::darkStone, {pal::red0, pal::red1, pal::iron1, pal::iron2}, 53); }

Canvas crystalNode() {
  Canvas c(36, 40);
  c.fillEllipse(18, 35, 16, 4, pal::stone1);
  c.shadeEllipse(18, 35, 16, 4, ramps::darkStone);
  auto spike = [&](int x, int base, int w, int h, int lean) {
    c.fillPolygon({{x, base}, {x + lean, base - h + w / 2}, {x + lean + w / 2, base - h},
                   {x + lean + w, base - h + w / 2}, {x + w, base}},
                  pal::gem1);
    c.line(x + 1, base - 1, x + lean + 1, base - h + w / 2 + 1, pal::gem2);
    c.line(x + w - 1, base - 1, x + lean + w - 1, base - h + w / 2, pal::gem0);
    c.px(x + lean + w / 2, base - h + 2, pal::white);
  };
  spike(4, 35, 7, 16, -3);
  spike(23, 35, 7, 20, 4);
  spike(12, 36, 11, 34, 0);
  spike(8, 37, 5, 9, -1);
  return finish(c);
}

Canvas caveExit() {
  Canvas c(34, 44);
  // A hole in the cave roof with the sky and a fringe of grass in it, a
  // shaft of daylight falling from it to the floor, and a ladder up.
  c.fillEllipse(16, 5, 15, 4, pal::stone1);
  c.fillEllipse(16, 5, 12, 3, pal::sea4);
  c.hline(7, 25, 5, pal::white);
  c.hline(6, 26, 7, pal::leaf3);  // grass hanging over the near lip
  for (int x = 6; x <= 26; x += 3) c.px(x, 8, pal::leaf2);
  // The shaft: widening as it falls, brightest at its heart, thinning out
  // (dithered) toward the floor; its pool of light on the ground.
  for (int y = 9; y < 41; ++y) {
    double half = 10 + (y - 9) * 0.17, t = (y - 9) / 32.0;
    for (int x = 0; x < 34; ++x) {
      double d = std::abs(x - 16) / half;
      if (d > 1) continue;
      double v = (1 - d * d) * (1.1 - 0.6 * t) + ((bayer(x, y) + 0.5) / 16 - 0.5) * 0.3;
      // Stripes of brighter air: rays in the shaft.
      if ((x + y / 8) % 5 == 0) v += 0.12;
      Ix col = v > 0.8 ? pal::fire3 : v > 0.58 ? pal::cream : v > 0.4 ? pal::sand2 : v > 0.24 ? pal::sand1
             : v > 0.12 ? pal::stone1 : pal::cave1;
      c.px(x, y, col);
    }
  }
  c.fillEllipse(16, 40, 15, 2, pal::sand2);
  c.fillEllipse(16, 40, 9, 1, pal::fire3);
  for (auto [x, y] : {std::pair{8, 15}, {24, 20}, {12, 27}, {21, 33}, {7, 34}}) c.px(x, y, pal::white);  // dust
  // The ladder, darker against the light.
  for (int x : {10, 22}) {
    c.fillRect(x, 3, 2, 39, pal::wood1);
    c.vline(x, 3, 41, pal::wood2);
  }
  for (int y = 9; y < 41; y += 5) {
    c.hline(10, 23, y, pal::wood2);
    c.hline(12, 21, y + 1, pal::wood0);
  }
  return finish(c);
}

Canvas portal() {
  Canvas c(44, 50);
  // Two standing stones and a lintel around a swirling blue light.
  c.fillEllipse(22, 28, 13, 18, pal::sea1);
  for (int r = 16; r > 2; r -= 3) c.ellipse(22, 28 + (16 - r) / 4, r * 3 / 4, r, r % 2 ? pal::gem0 : pal::gem1);
  c.fillEllipse(22, 31, 3, 4, pal::gem2);
  c.px(22, 31, pal::white);
  c.shadeRect(2, 8, 9, 41, ramps::stone);
  c.shadeRect(33, 8, 9, 41, ramps::stone);
  c.shadeRect(1, 2, 42, 7, ramps::stone);
  for (int y = 14; y < 46; y += 9) { c.hline(3, 9, y, pal::stone1); c.hline(34, 40, y + 4, pal::stone1); }
  c.fillRect(18, 4, 8, 3, pal::gem1);  // carved glyph on the lintel
  c.px(21, 5, pal::white);
  return finish(c);
}

Canvas kiln() {
  Canvas c(38, 44);
  // A brick dome with a glowing mouth and a short chimney.
  c.shadeRect(17, 2, 7, 12, {pal::red0, pal::red1, pal::copper1, pal::copper2});
  c.fillEllipse(19, 27, 17, 16, pal::copper1);
  c.fillRect(2, 27, 35, 15, pal::copper1);
  c.lightTopLeft({pal::copper0, pal::copper1, pal::copper2, pal::sand3});
  for (int y = 14; y < 42; y += 4)
    for (int x = 3; x < 36; ++x)
      if (c.get(x, y) == pal::copper1) c.px(x, y, pal::copper0);
  for (int y = 14; y < 42; ++y)
    for (int x = 3 + ((y / 4) % 2) * 4; x < 36; x += 8)
      if (c.get(x, y) == pal::copper1) c.px(x, y, pal::copper0);
  c.fillEllipse(19, 36, 8, 7, pal::ink);
  c.fillRect(11, 36, 17, 6, pal::ink);
  c.fillEllipse(19, 38, 6, 4, pal::fire1);
  c.fillRect(13, 38, 13, 3, pal::fire1);
  c.fillEllipse(19, 39, 3, 2, pal::fire2);
  c.px(19, 39, pal::fire3);
  c.hline(2, 36, 42, pal::red0);
  return finish(c);
}

Canvas forge() {
  Canvas c(46, 36);
  // Stone hearth with glowing coals, an anvil in front, bellows at the side.
  c.shadeRect(1, 10, 26, 25, ramps::stone);
  for (int y = 16; y < 34; y += 6) c.hline(2, 25, y, pal::stone1);
  c.fillRect(4, 7, 20, 5, pal::ink);
  for (int x = 5; x < 23; x += 2) c.px(x, 8 + (x % 3 == 0), x % 4 == 1 ? pal::fire3 : pal::fire1);
  c.hline(5, 22, 10, pal::fire0);
  c.px(10, 4, pal::fire2);
  c.px(16, 3, pal::fire1);
  c.shadeRect(25, 2, 5, 9, ramps::darkStone);  // flue
  // Anvil.
  c.fillPolygon({{24, 20}, {44, 20}, {44, 23}, {40, 25}, {38, 25}, {38, 30}, {42, 33}, {28, 33},
                 {32, 30}, {32, 25}, {28, 25}},
                pal::iron0);
  c.hline(25, 43, 20, pal::iron2);
  c.hline(26, 43, 21, pal::iron1);
  c.px(24, 20, pal::iron1);
  // Bellows leaning on the hearth.
  c.fillPolygon({{2, 33}, {10, 27}, {12, 30}, {4, 35}}, pal::wood2);
  c.line(3, 33, 10, 28, pal::wood3);
  return finish(c);
}

Canvas relic() {
  Canvas c(28, 38);
  // A weathered standing tablet with a glowing glyph and moss.
  c.fillPolygon({{4, 36}, {4, 8}, {9, 2}, {19, 2}, {24, 8}, {24, 36}}, pal::stone2);
  c.lightTopLeft(ramps::stone);
  c.ellipse(14, 16, 5, 5, pal::gem1);
  c.vline(14, 10, 26, pal::gem1);
  c.hline(9, 19, 24, pal::gem0);
  c.px(14, 16, pal::gem2);
  c.hline(8, 20, 30, pal::stone1);
  c.fillPolygon({{1, 37}, {27, 37}, {25, 34}, {3, 34}}, pal::stone1);
  for (int x = 4; x < 24; x += 3) c.px(x, 33 - (x % 2), pal::leaf2);
  c.px(22, 10, pal::leaf3);
  c.px(23, 11, pal::leaf2);
  return finish(c);
}

Canvas reed() {
  Canvas c(24, 38);
  const int stalks[][3] = {{5, 14, -2}, {10, 4, 0}, {15, 8, 1}, {19, 16, 2}, {12, 20, -3}};
  for (auto& s : stalks) {
    c.line(12, 37, s[0], s[1], pal::leaf2);
    c.line(13, 37, s[0] + 1, s[1], pal::leaf3);
  }
  // Brown cattail heads on three stalks.
  for (int k = 0; k < 3; ++k) {
    int x = stalks[k][0], y = stalks[k][1];
    c.fillRect(x - 1, y, 3, 7, pal::wood1);
    c.vline(x - 1, y, y + 6, pal::wood2);
    c.px(x, y - 1, pal::leaf3);
  }
  c.line(12, 37, 2, 26, pal::leaf3);  // leaf blades
  c.line(13, 37, 22, 28, pal::leaf2);
  c.fillEllipse(12, 37, 6, 1, pal::sea3);
  return finish(c);
}

Canvas wildMushrooms() {
  Canvas c(28, 24);
  auto cap = [&](int x, int base, int r, int stem) {
    c.fillRect(x - 1, base - stem, 3, stem, pal::cream);
    c.vline(x + 1, base - stem, base - 1, pal::stone3);
    c.fillEllipse(x, base - stem, r, r * 2 / 3, pal::wood2);
    c.fillRect(x - r, base - stem + 1, 2 * r + 1, r, pal::clear);
    c.fillRect(x - 1, base - stem + 1, 3, stem - 1, pal::cream);
    c.shadeEllipse(x, base - stem - 1, r, r * 2 / 3 - 1, {pal::wood1, pal::wood2, pal::wood3, pal::cream});
  };
  cap(8, 22, 6, 9);
  cap(19, 22, 5, 6);
  cap(14, 23, 3, 4);
  c.fillEllipse(14, 22, 12, 1, pal::leaf1);
  return finish(c);
}

// The healing herb growing wild, as its item icon shows it: one clump whose
// sprigs fan out from a single root in a tuft of grass, pointed leaves
// alternating up each stem and a white blossom on every tip. Sprigs in a
// row on bare earth would read as a crop bed.
Canvas wildHerb() {
  Canvas c(28, 22);
  const int rootX = 14, rootY = 19;
  // Grass tuft at the foot, blades leaning out of it.
  c.fillEllipse(rootX, 20, 7, 1, pal::leaf1);
  for (int k : {-6, -4, 4, 6}) c.line(rootX + k, 20, rootX + k + (k > 0 ? 1 : -1), 17, pal::leaf2);
  // Two broad low leaves lying out over the grass.
  herbLeaf(c, rootX - 1, rootY, 0, -1, -1, 7);
  herbLeaf(c, rootX + 1, rootY, 0, -1, 1, 7);
  // Side sprigs first, so the tall middle one stands in front.
  const int tops[][2] = {{2, 7}, {26, 7}, {14, 1}};
  for (auto& t : tops) {
    const int tx = t[0], ty = t[1];
    const double len = std::hypot(tx - rootX, ty - rootY), ux = (tx - rootX) / len, uy = (ty - rootY) / len;
    c.line(rootX, rootY, tx, ty + 1, pal::leaf1);
    // Leaves alternate up the stem, the lower ones larger.
    for (int k = 0; k < (tx == rootX ? 3 : 2); ++k) {
      const double along = len * (0.3 + 0.22 * k);
      const int side = k % 2 ? 1 : -1;
      herbLeaf(c, rootX + static_cast<int>(std::lround(ux * along)), rootY + static_cast<int>(std::lround(uy * along)),
               ux, uy, tx == rootX ? side : (tx < rootX ? -side : side), 5 - k);
    }
    blossom(c, tx, ty + 1, 0);
  }
  return finish(c);
}

Canvas arch() {
  Rng rng(59);
  Canvas c(64, 58);
  // Storm-worn arch of big blocks, one missing, lichen on top.
  c.fillPolygon({{1, 57}, {1, 20}, {8, 8}, {20, 2}, {44, 2}, {56, 8}, {63, 20}, {63, 57},
                 {49, 57}, {49, 26}, {44, 17}, {32, 14}, {20, 17}, {15, 26}, {15, 57}},
                pal::stone2);
  c.lightTopLeft(ramps::stone);
  for (int y = 24; y < 57; y += 7) { c.hline(2, 14, y, pal::stone1); c.hline(50, 62, y + 3, pal::stone1); }
  c.line(8, 8, 18, 18, pal::stone1);
  c.line(20, 2, 24, 15, pal::stone1);
  c.line(44, 2, 40, 15, pal::stone1);
  c.line(56, 8, 46, 18, pal::stone1);
  c.fillPolygon({{52, 9}, {60, 16}, {56, 20}, {50, 14}}, pal::clear);  // a fallen block
  c.shadeRect(51, 50, 10, 7, ramps::darkStone);
  c.shadeRect(28, 3, 8, 11, ramps::stone);  // keystone
  c.fillRect(31, 6, 2, 5, pal::gem0);
  for (int i = 0; i < 16; ++i) {
    int x = rng.range(6, 58), y = rng.range(2, 10);
    if (c.get(x, y) != pal::clear) c.px(x, y, i % 2 ? pal::leaf2 : pal::leaf3);
  }
  return finish(c);
}

}  // namespace

void addExpeditionPainters(Painters& p) {
  p["boat-back"] = [] { return boatLengthwise(true); };
  p["boat-front"] = [] { return boatLengthwise(false); };
  p["boat-left"] = boatSide;
  p["boat-right"] = [] { return mirrored(boatSide()); };
  p["world-dock"] = dock;
  p["world-salvage"] = salvage;
  p["world-coal"] = coalNode;
  p["world-iron"] = ironNode;
  p["world-crystal"] = crystalNode;
  p["world-exit"] = caveExit;
  p["world-portal"] = portal;
  p["world-kiln"] = kiln;
  p["world-forge"] = forge;
  p["world-relic"] = relic;
  p["world-reed"] = reed;
  p["world-mushroom"] = wildMushrooms;
  p["world-herb"] = wildHerb;
  p["world-arch"] = arch;
}

}  // namespace art
