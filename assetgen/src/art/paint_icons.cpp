// Item icons: one object each, filling about 26 pixels, readable at 32.
#include <cmath>
#include <utility>
#include <vector>

#include "art/paint_util.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

using namespace paint;

constexpr int S = 30;  // icon board

// A tool: a wooden handle from lower left to upper right.
void handle(Canvas& c, int x0, int y0, int x1, int y1) {
  beam(c, x0, y0, x1, y1, 3, ramps::wood);
  c.px(x0, y0, pal::wood1);
}

// A rounded stone lump.
void lump(Canvas& c, int cx, int cy, int rx, int ry, const Ramp& r) {
  c.shadeEllipse(cx, cy, rx, ry, r);
}

// ---------------------------------------------------------------- base items

Canvas wood() {
  Canvas c(S, S);
  for (int k = 0; k < 2; ++k) {
    int y = 9 + k * 8, x = 2 + k * 3;
    c.fillRect(x, y, 22, 7, pal::wood2);
    c.hline(x, x + 21, y, pal::wood3);
    c.hline(x, x + 21, y + 6, pal::wood1);
    c.hline(x + 3, x + 12, y + 3, pal::wood1);
    // End grain.
    c.fillEllipse(x + 22, y + 3, 3, 3, pal::wood4);
    c.ellipse(x + 22, y + 3, 3, 3, pal::wood2);
    c.px(x + 22, y + 3, pal::wood2);
  }
  c.px(10, 8, pal::leaf3);  // a leafy twig
  c.px(11, 7, pal::leaf2);
  return finish(c);
}

Canvas stone() {
  Canvas c(S, S);
  lump(c, 11, 17, 9, 7, ramps::stone);
  lump(c, 20, 20, 7, 5, ramps::darkStone);
  c.line(7, 17, 12, 15, pal::stone1);
  return finish(c);
}

Canvas berry() {
  Canvas c(S, S);
  c.fillPolygon({{14, 4}, {24, 2}, {20, 9}}, pal::leaf3);
  c.line(14, 4, 21, 6, pal::leaf1);
  c.line(15, 5, 14, 10, pal::wood1);
  const int b[][2] = {{10, 15}, {18, 14}, {14, 21}};
  for (auto& p : b) {
    c.shadeEllipse(p[0], p[1], 5, 5, ramps::red);
    c.px(p[0] - 2, p[1] - 2, pal::white);
  }
  return finish(c);
}

Canvas fish() {
  Canvas c(S, S);
  c.fillEllipse(13, 15, 10, 6, pal::sea3);
  c.shadeEllipse(13, 15, 10, 6, {pal::sea2, pal::sea3, pal::sea4, pal::white});
  c.fillPolygon({{22, 15}, {28, 9}, {28, 21}}, pal::sea2);
  c.line(23, 15, 27, 11, pal::sea3);
  c.hline(6, 20, 18, pal::sea2);
  c.fillPolygon({{11, 9}, {16, 6}, {17, 10}}, pal::sea2);
  c.px(7, 13, pal::ink);
  c.px(6, 13, pal::white);
  c.line(9, 12, 9, 17, pal::sea2);
  return finish(c);
}

Canvas meal() {
  Canvas c(S, S);
  // Plate, grilled fish, a sprig of greens.
  c.fillEllipse(15, 19, 13, 6, pal::stone4);
  c.ellipse(15, 19, 13, 6, pal::stone3);
  c.fillEllipse(15, 19, 10, 4, pal::white);
  c.fillEllipse(14, 16, 8, 4, pal::fire0);
  c.shadeEllipse(14, 16, 8, 4, {pal::wood1, pal::fire0, pal::fire1, pal::fire2});
  c.fillPolygon({{21, 16}, {26, 12}, {26, 19}}, pal::fire0);
  for (int x = 9; x < 20; x += 3) c.line(x, 13, x + 2, 19, pal::wood0);
  c.px(8, 15, pal::ink);
  c.fillRect(5, 20, 3, 2, pal::leaf3);
  c.px(6, 19, pal::leaf4);
  return finish(c);
}

Canvas ore() {
  Canvas c(S, S);
  lump(c, 15, 16, 12, 9, ramps::darkStone);
  const int n[][3] = {{10, 13, 3}, {18, 11, 2}, {19, 19, 3}, {11, 20, 2}};
  for (auto& k : n) c.shadeEllipse(k[0], k[1], k[2], k[2], ramps::copper);
  return finish(c);
}

// A repair part for the beacon: an old brass cog on an iron mounting
// bracket, bolted through; the brass and the bolts say "machine part".
Canvas part() {
  Canvas c(S, S);
  // The bracket: an L of flat iron with a brace across the corner.
  c.fillRect(1, 4, 7, 22, pal::iron1);
  c.fillRect(1, 19, 24, 7, pal::iron1);
  c.fillPolygon({{7, 12}, {7, 19}, {14, 19}}, pal::iron1);
  c.lightTopLeft(ramps::iron);
  c.px(2, 23, pal::copper0);  // a little rust
  c.px(3, 24, pal::copper0);
  c.px(22, 24, pal::copper0);
  for (auto [x, y] : {std::pair{4, 7}, {4, 14}, {12, 22}, {20, 22}}) {
    c.fillRect(x - 1, y - 1, 3, 3, pal::iron0);  // hex bolt head
    c.px(x - 1, y - 1, pal::iron2);
    c.px(x, y, pal::stone4);
  }
  // The cog, mounted on the bracket's upright.
  const double pi = 3.14159265358979;
  Canvas cog(S, S);
  for (int k = 0; k < 8; ++k) {
    double a = k * pi / 4 + pi / 8;
    int x = 17 + static_cast<int>(std::round(std::cos(a) * 9));
    int y = 10 + static_cast<int>(std::round(std::sin(a) * 9));
    cog.fillRect(x - 1, y - 1, 3, 3, pal::gold0);
  }
  cog.fillEllipse(17, 10, 7, 7, pal::gold0);
  cog.lightTopLeft(ramps::gold);
  cog.ellipse(17, 10, 4, 4, pal::fire0);
  cog.fillEllipse(17, 10, 3, 3, pal::gold1);
  cog.fillRect(16, 9, 3, 3, pal::iron0);  // the axle nut
  cog.px(16, 9, pal::iron2);
  c.blit(cog, 0, 0);
  return finish(c);
}

Canvas fiberBundle() {
  Canvas c(S, S);
  // Pale blades tied in the middle, fanning out above and below the tie.
  for (int i = 0; i < 7; ++i) {
    int top = 3 + i * 4, bottom = 10 + i * 2;
    c.line(15, 17, top, 2 + (i % 2) * 2, i % 2 ? pal::leaf3 : pal::leaf4);
    c.line(15, 18, bottom, 28, pal::leaf2);
    c.px(top, 2 + (i % 2) * 2, pal::sand3);
  }
  c.fillRect(11, 15, 9, 4, pal::sand2);
  c.hline(11, 19, 15, pal::sand3);
  c.hline(11, 19, 18, pal::sand0);
  return finish(c);
}

Canvas axe() {
  Canvas c(S, S);
  handle(c, 4, 27, 20, 5);
  // Iron head on the upper end, blade to the right.
  c.fillPolygon({{16, 3}, {23, 5}, {28, 2}, {28, 14}, {23, 11}, {16, 10}}, pal::iron1);
  c.lightTopLeft(ramps::iron);
  c.line(27, 3, 27, 13, pal::white);
  c.hline(16, 22, 7, pal::iron0);
  return finish(c);
}

Canvas pick() {
  Canvas c(S, S);
  handle(c, 5, 27, 18, 7);
  // Curved double-pointed head across the top.
  c.thickLine(3, 8, 10, 3, 3, pal::iron1);
  c.thickLine(10, 3, 20, 3, 3, pal::iron1);
  c.thickLine(20, 3, 28, 10, 3, pal::iron1);
  c.lightTopLeft(ramps::iron);
  c.px(3, 9, pal::white);
  c.px(28, 11, pal::white);
  c.fillRect(15, 3, 5, 5, pal::iron0);
  return finish(c);
}

Canvas spear() {
  Canvas c(S, S);
  beam(c, 2, 28, 21, 9, 2, ramps::wood);
  c.fillPolygon({{20, 7}, {28, 1}, {23, 11}}, pal::stone3);
  c.line(21, 8, 27, 2, pal::stone4);
  c.line(22, 10, 27, 3, pal::stone1);
  c.line(17, 11, 20, 14, pal::sand2);  // binding
  c.line(18, 10, 21, 13, pal::sand1);
  return finish(c);
}

Canvas hand() {
  Canvas c(S, S);
  // An open hand held up: four fingers, the thumb out to the side, a cuff.
  const int tops[4] = {7, 4, 4, 7};
  for (int k = 0; k < 4; ++k) {
    int x = 9 + k * 3;
    c.fillRect(x, tops[k] + 1, 3, 14 - tops[k], pal::skin1);
    c.px(x + 1, tops[k], pal::skin1);
  }
  c.fillRect(9, 14, 12, 9, pal::skin1);
  c.thickLine(9, 19, 4, 12, 3, pal::skin1);
  c.lightTopLeft(ramps::skin);
  for (int k = 1; k < 4; ++k) c.vline(9 + k * 3, tops[k] + 3, 13, pal::skin0);
  c.line(11, 20, 17, 20, pal::skin0);
  c.fillRect(9, 23, 12, 5, pal::teal1);
  c.hline(9, 20, 23, pal::teal2);
  c.hline(9, 20, 27, pal::teal0);
  return finish(c);
}

void flame(Canvas& c, int cx, int base, int h) {
  c.fillPolygon({{cx - 9, base}, {cx - 8, base - h / 2}, {cx - 4, base - h / 3}, {cx, base - h},
                 {cx + 4, base - h / 2}, {cx + 7, base - h * 2 / 3}, {cx + 9, base}},
                pal::fire0);
  c.fillPolygon({{cx - 6, base}, {cx - 3, base - h / 2}, {cx, base - h * 3 / 4},
                 {cx + 3, base - h / 3}, {cx + 6, base}},
                pal::fire1);
  c.fillPolygon({{cx - 3, base}, {cx, base - h / 2}, {cx + 3, base}}, pal::fire2);
  c.fillEllipse(cx, base - 2, 2, 2, pal::fire3);
  c.fillEllipse(cx, base, 9, 2, pal::fire0);
}

Canvas fire() {
  Canvas c(S, S);
  flame(c, 15, 24, 22);
  beam(c, 4, 27, 26, 25, 3, ramps::darkWood);
  return finish(c);
}

Canvas coat() {
  Canvas c(S, S);
  // Hooded raincoat, pale green, toggles down the front.
  c.fillPolygon({{9, 6}, {21, 6}, {27, 12}, {25, 16}, {23, 14}, {23, 28}, {7, 28}, {7, 14},
                 {5, 16}, {3, 12}},
                pal::leaf3);
  c.lightTopLeft({pal::leaf2, pal::leaf3, pal::leaf4, pal::cream});
  c.fillEllipse(15, 5, 5, 4, pal::leaf3);
  c.fillEllipse(15, 6, 3, 2, pal::teal0);
  c.vline(15, 10, 27, pal::leaf1);
  for (int y = 13; y < 27; y += 4) c.px(14, y, pal::wood2);
  c.hline(7, 23, 27, pal::leaf2);
  return finish(c);
}

Canvas bag() {
  Canvas c(S, S);
  c.shadeRect(6, 8, 18, 19, ramps::wood);
  c.fillPolygon({{6, 8}, {24, 8}, {23, 15}, {7, 15}}, pal::wood3);
  c.hline(7, 23, 15, pal::wood1);
  c.fillRect(13, 13, 4, 4, pal::gold0);
  c.px(13, 13, pal::gold1);
  c.fillRect(8, 19, 14, 6, pal::wood2);
  c.rect(8, 19, 14, 6, pal::wood1);
  c.ellipse(15, 6, 5, 3, pal::wood1);  // carry loop
  c.fillRect(11, 6, 9, 2, pal::clear);
  c.hline(11, 19, 7, pal::wood1);
  return finish(c);
}

Canvas compass() {
  Canvas c(S, S);
  c.shadeEllipse(15, 16, 12, 12, ramps::gold);
  c.fillEllipse(15, 16, 9, 9, pal::cream);
  c.fillEllipse(15, 16, 9, 9, pal::white);
  c.ellipse(15, 16, 9, 9, pal::stone3);
  c.fillPolygon({{15, 8}, {17, 16}, {13, 16}}, pal::red2);
  c.fillPolygon({{13, 16}, {17, 16}, {15, 24}}, pal::stone1);
  c.px(15, 16, pal::ink);
  c.fillRect(14, 2, 3, 3, pal::gold0);
  return finish(c);
}

// ---------------------------------------------------------------- expedition items

Canvas meat() {
  Canvas c(S, S);
  // A raw cut, no bone: wet bright-red flesh marbled with white fat, a cap
  // of fat along its upper edge, so that nothing about it looks cooked.
  c.fillPolygon({{3, 12}, {9, 5}, {18, 4}, {25, 7}, {28, 14}, {25, 22}, {16, 26}, {7, 24}, {2, 18}},
                pal::cream);
  c.fillPolygon({{4, 15}, {10, 9}, {18, 8}, {25, 11}, {28, 14}, {25, 22}, {16, 26}, {7, 24}, {2, 18}},
                pal::red2);
  c.lightTopLeft({pal::red1, pal::red2, pal::red3, pal::white});
  c.lightTopLeft({pal::stone3, pal::cream, pal::white, pal::white});
  // Darker flesh toward the lower right, dithered in.
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x)
      if (c.get(x, y) == pal::red2 && x + y > 36 && bayer(x, y) < (x + y - 36) * 2) c.px(x, y, pal::red1);
  // Marbling: thin veins of fat wandering through the red.
  c.line(8, 15, 12, 16, pal::pearl);
  c.line(12, 16, 15, 14, pal::pearl);
  c.line(16, 20, 20, 19, pal::pearl);
  c.line(20, 19, 23, 16, pal::pearl);
  c.line(10, 20, 12, 21, pal::pearl);
  c.px(19, 12, pal::pearl);
  c.px(20, 13, pal::pearl);
  // The wet shine of raw flesh.
  c.hline(9, 11, 11, pal::white);
  c.px(7, 12, pal::white);
  return finish(c);
}

Canvas hide() {
  Canvas c(S, S);
  // A stretched pelt: body with four legs and a tail.
  c.fillPolygon({{8, 5}, {12, 8}, {18, 8}, {22, 5}, {22, 10}, {25, 14}, {27, 22}, {22, 21},
                 {19, 26}, {15, 28}, {11, 26}, {8, 21}, {3, 22}, {5, 14}, {8, 10}},
                pal::wood2);
  c.lightTopLeft(ramps::wood);
  c.fillEllipse(15, 17, 5, 7, pal::wood3);
  c.px(13, 13, pal::wood4);
  for (int y = 11; y < 25; y += 3) c.px(10 + (y % 2), y, pal::wood1);
  return finish(c);
}

Canvas leather() {
  Canvas c(S, S);
  // A folded sheet of tanned leather with stitched edges.
  c.fillPolygon({{3, 8}, {26, 5}, {27, 22}, {5, 25}}, pal::copper1);
  c.lightTopLeft({pal::copper0, pal::copper1, pal::copper2, pal::sand3});
  c.line(5, 18, 26, 15, pal::copper0);
  c.line(5, 19, 26, 16, pal::copper2);
  for (int i = 0; i < 9; ++i) {
    c.px(6 + i * 2 + i / 2, 9 - i / 3, pal::cream);
    c.px(7 + i * 2 + i / 2, 23 - i / 3, pal::cream);
  }
  return finish(c);
}

Canvas coal() {
  Canvas c(S, S);
  const Ramp r{pal::ink, pal::cave0, pal::cave1, pal::stone2};
  lump(c, 10, 18, 8, 7, r);
  lump(c, 20, 15, 7, 7, r);
  lump(c, 15, 23, 6, 4, r);
  c.px(18, 12, pal::sea3);
  c.px(8, 15, pal::sea3);
  return finish(c);
}

Canvas ironOre() {
  Canvas c(S, S);
  lump(c, 15, 16, 12, 9, ramps::stone);
  const int n[][3] = {{10, 13, 3}, {19, 12, 2}, {18, 20, 3}, {9, 20, 2}};
  for (auto& k : n) {
    c.shadeEllipse(k[0], k[1], k[2], k[2], {pal::red0, pal::red1, pal::iron1, pal::iron2});
  }
  return finish(c);
}

Canvas ingot() {
  Canvas c(S, S);
  for (int k = 0; k < 2; ++k) {
    int y = 17 - k * 8, x = 3 + k * 3;
    c.fillPolygon({{x + 3, y}, {x + 20, y}, {x + 23, y + 7}, {x, y + 7}}, pal::iron1);
    c.hline(x + 3, x + 20, y, pal::white);
    c.fillRect(x + 4, y + 1, 16, 2, pal::iron2);
    c.hline(x, x + 23, y + 7, pal::iron0);
    c.line(x + 20, y, x + 23, y + 7, pal::iron0);
  }
  return finish(c);
}

void shard(Canvas& c, int x, int base, int w, int h) {
  c.fillPolygon({{x, base}, {x, base - h + w / 2}, {x + w / 2, base - h}, {x + w, base - h + w / 2},
                 {x + w, base}},
                pal::gem1);
  c.fillRect(x, base - h + w / 2, w / 2, h - w / 2, pal::gem2);
  c.fillRect(x + w - 1, base - h + w / 2 + 1, 1, h - w / 2 - 1, pal::gem0);
  c.px(x + 1, base - h + w / 2 + 1, pal::white);
}

Canvas crystal() {
  Canvas c(S, S);
  shard(c, 4, 26, 6, 13);
  shard(c, 19, 26, 6, 15);
  shard(c, 10, 27, 9, 25);
  c.fillEllipse(15, 27, 11, 1, pal::stone1);
  return finish(c);
}

Canvas herb() {
  Canvas c(S, S);
  // A sprig of pointed leaves, alternating up the stem, a white blossom on top.
  c.line(15, 28, 15, 6, pal::leaf1);
  const int leaves[][3] = {{-1, 24, 11}, {1, 20, 11}, {-1, 15, 9}, {1, 11, 9}};
  for (auto& l : leaves) herbLeaf(c, 15, l[1], 0, -1, l[0], l[2]);
  blossom(c, 15, 3, 1);
  return finish(c);
}

Canvas mushroom() {
  Canvas c(S, S);
  // Stem, then a domed red cap with white spots and pale gills under it.
  c.fillRect(12, 14, 7, 13, pal::cream);
  c.vline(12, 15, 26, pal::white);
  c.vline(17, 15, 26, pal::stone3);
  c.vline(18, 15, 26, pal::stone3);
  c.hline(12, 18, 26, pal::stone3);
  Canvas cap(S, S);
  cap.shadeEllipse(15, 14, 12, 10, ramps::red);
  for (int y = 15; y < S; ++y) cap.hline(0, S - 1, y, pal::clear);
  c.blit(cap, 0, 0);
  c.hline(4, 26, 15, pal::stone3);
  c.hline(6, 24, 16, pal::cream);
  const int d[][2] = {{8, 9}, {14, 6}, {20, 9}, {11, 12}, {18, 12}};
  for (auto& p : d) c.fillRect(p[0], p[1], 2, 2, pal::white);
  return finish(c);
}

Canvas pearl() {
  Canvas c(S, S);
  // One big pearl in an open clam: the salmon inside of the raised valve
  // behind it, the ribbed sandy valve in front, so it never reads as pebbles.
  Canvas back(S, S);
  back.fillEllipse(14, 10, 12, 9, pal::red3);
  for (int y = 11; y < S; ++y) back.hline(0, S - 1, y, pal::clear);
  for (int k = -3; k <= 3; ++k) back.line(14, 10, 14 + k * 4, k == -3 || k == 3 ? 5 : 1 + std::abs(k), pal::red1);
  for (int x = 4; x < 26; x += 4) back.px(x, x < 8 || x > 20 ? 4 : 2, pal::clear);  // the scalloped rim
  c.blit(back, 0, 0);
  c.ellipse(14, 7, 6, 6, pal::ink);
  const Ramp lustre{pal::stone3, pal::pearl, pal::pearl, pal::white};
  c.shadeEllipse(14, 7, 5, 5, lustre);
  c.fillRect(11, 4, 2, 2, pal::white);  // the hard highlight, up-left
  c.px(17, 9, pal::sea4);                // a cool reflection low on the right
  c.px(18, 8, pal::sea4);
  Canvas front(S, S);
  front.fillEllipse(14, 10, 13, 5, pal::sand2);
  for (int y = 0; y < 11; ++y) front.hline(0, S - 1, y, pal::clear);
  front.lightTopLeft(ramps::sand);
  for (int k = -3; k <= 3; ++k) front.line(14 + k * 3, 12, 14 + k, 15, pal::sand0);
  front.hline(2, 26, 11, pal::sand3);
  c.blit(front, 0, 0);
  c.hline(1, 27, 10, pal::ink);  // the lip of the front valve against the pearl
  return finish(c);
}

Canvas salt() {
  Canvas c(S, S);
  // A heap of white crystals on a small wooden dish.
  c.fillEllipse(15, 24, 13, 3, pal::wood2);
  c.hline(3, 27, 24, pal::wood3);
  c.fillPolygon({{4, 23}, {10, 14}, {15, 9}, {20, 14}, {26, 23}}, pal::stone4);
  c.lightTopLeft({pal::stone3, pal::stone4, pal::white, pal::white});
  const int g[][2] = {{12, 14}, {17, 17}, {9, 20}, {20, 21}, {15, 12}};
  for (auto& p : g) { c.px(p[0], p[1], pal::white); c.px(p[0] + 1, p[1] + 1, pal::stone3); }
  return finish(c);
}

Canvas rope() {
  Canvas c(S, S);
  for (int r = 11; r >= 3; r -= 3) c.ellipse(15, 15, r + 1, r, r % 2 ? pal::sand1 : pal::sand2);
  for (int r = 12; r >= 4; r -= 3) c.ellipse(15, 15, r + 1, r, pal::sand0);
  c.thickLine(24, 20, 28, 27, 2, pal::sand2);
  c.px(28, 28, pal::sand3);
  c.px(12, 7, pal::sand3);
  c.px(10, 9, pal::sand3);
  return finish(c);
}

Canvas plank() {
  Canvas c(S, S);
  for (int k = 0; k < 2; ++k) {
    int y = 8 + k * 9;
    c.shadeRect(2 + k * 2, y, 25, 7, {pal::wood2, pal::wood3, pal::wood4, pal::cream});
    c.hline(5 + k * 2, 14 + k * 2, y + 3, pal::wood2);
    c.px(4 + k * 2, y + 3, pal::iron0);
    c.px(24 + k * 2, y + 3, pal::iron0);
  }
  return finish(c);
}

Canvas cloth() {
  Canvas c(S, S);
  // A folded stack of woven cloth, blue with a cream stripe.
  for (int k = 0; k < 3; ++k) {
    int y = 19 - k * 6;
    c.shadeRect(3 + k, y, 24 - k * 2, 6, ramps::blue);
    c.hline(4 + k, 25 - k, y + 3, pal::cream);
    c.fillEllipse(3 + k, y + 3, 1, 2, pal::blue0);
  }
  return finish(c);
}

Canvas bandage() {
  Canvas c(S, S);
  // A white roll with a red cross and a loose end.
  c.fillEllipse(13, 15, 10, 10, pal::white);
  c.shadeEllipse(13, 15, 10, 10, ramps::pale);
  c.fillRect(11, 8, 4, 14, pal::red2);
  c.fillRect(6, 13, 14, 4, pal::red2);
  c.fillRect(20, 20, 8, 5, pal::pearl);
  c.hline(20, 27, 20, pal::white);
  return finish(c);
}

Canvas lantern() {
  Canvas c(S, S);
  c.ellipse(15, 4, 4, 3, pal::iron0);  // handle
  c.fillRect(11, 4, 9, 3, pal::clear);
  c.shadeRect(9, 6, 13, 3, ramps::iron);
  c.fillRect(10, 9, 11, 13, pal::fire2);
  c.fillRect(12, 11, 7, 9, pal::fire3);
  c.vline(10, 9, 21, pal::iron1);
  c.vline(20, 9, 21, pal::iron0);
  c.vline(15, 9, 21, pal::iron1);
  c.fillEllipse(15, 16, 1, 2, pal::fire1);
  c.shadeRect(8, 22, 15, 4, ramps::iron);
  return finish(c);
}

Canvas bow() {
  Canvas c(S, S);
  // Limb arcing from top to bottom, string straight.
  for (int y = 2; y <= 27; ++y) {
    double t = (y - 14.5) / 12.5;
    int x = 9 + static_cast<int>(std::round(12 * (1 - t * t)));
    c.fillRect(x, y, 3, 1, pal::wood2);
    c.px(x, y, pal::wood3);
    c.px(x + 2, y, pal::wood1);
  }
  c.vline(9, 2, 27, pal::cream);
  c.fillRect(19, 12, 4, 5, pal::red1);  // grip
  return finish(c);
}

Canvas arrow() {
  Canvas c(S, S);
  beam(c, 5, 25, 23, 7, 2, ramps::wood);
  c.fillPolygon({{21, 5}, {28, 1}, {25, 9}}, pal::iron1);
  c.line(22, 6, 27, 2, pal::iron2);
  c.fillPolygon({{2, 23}, {6, 21}, {8, 24}, {5, 27}}, pal::red2);
  c.fillPolygon({{6, 26}, {9, 24}, {9, 28}, {4, 28}}, pal::white);
  return finish(c);
}

Canvas stew() {
  Canvas c(S, S);
  // Steam over a bowl of stew.
  for (int k = 0; k < 3; ++k) {
    int x = 9 + k * 6;
    c.px(x, 6, pal::stone4);
    c.px(x + 1, 4, pal::stone4);
    c.px(x, 2, pal::stone3);
  }
  c.fillEllipse(15, 16, 13, 4, pal::wood0);
  c.fillEllipse(15, 15, 11, 3, pal::copper0);
  c.px(10, 15, pal::fire1);
  c.px(18, 14, pal::leaf3);
  c.px(14, 16, pal::fire2);
  c.px(21, 15, pal::cream);
  c.fillPolygon({{2, 17}, {28, 17}, {24, 25}, {6, 25}}, pal::red1);
  c.lightTopLeft(ramps::red);
  c.hline(2, 28, 17, pal::red3);
  c.fillRect(10, 26, 10, 2, pal::red0);
  return finish(c);
}

Canvas lens() {
  Canvas c(S, S);
  // A round glass lens in a thin brass rim, lying on a written note: the
  // writing seen through the glass is twice as large as beside it, the
  // glass pale and clear with a bright glint at its upper left.
  const int px0 = 2, py0 = 9, px1 = 21, py1 = 28;  // the note
  auto note = [&](int x, int y) -> Ix {
    if (x < px0 || y < py0 || x > px1 || y > py1) return pal::clear;
    const bool writing = x >= px0 + 2 && x <= px1 - 2 && y > py0 + 1 && y < py1 - 1 && (y - py0) % 3 == 0 &&
                         (x * 7 + y * 3) % 11 != 0;  // words with gaps
    return writing ? Ix{pal::wood1} : Ix{pal::sand3};
  };
  for (int y = py0; y <= py1; ++y)
    for (int x = px0; x <= px1; ++x) c.px(x, y, note(x, y));
  c.hline(px0, px1, py1, pal::sand1);
  c.vline(px1, py0, py1, pal::sand1);
  const int cx = 19, cy = 12, r = 10;
  c.fillCircle(cx, cy, r, pal::gold0);
  c.fillCircle(cx, cy, r - 2, pal::sea4);
  // Through the glass: the note at twice its size, about the lens's centre.
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      if (c.get(x, y) != pal::sea4) continue;
      const Ix seen = note(cx + (x - cx + 20) / 2 - 10, cy + (y - cy + 20) / 2 - 10);
      if (seen != pal::clear) c.px(x, y, seen);
    }
  c.lightTopLeft({pal::fire0, pal::gold0, pal::gold1, pal::fire3});  // the rim
  for (int y = cy - r; y <= cy + r; ++y)  // the glass tints toward its lower right
    for (int x = cx - r; x <= cx + r; ++x) {
      const Ix here = c.get(x, y);
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if ((here == pal::sand3 || here == pal::sea4) && d2 >= (r - 3) * (r - 3) && x + y > cx + cy &&
          bayer(x, y) < 10)
        c.px(x, y, here == pal::sand3 ? pal::sea4 : pal::sea3);
    }
  // The glint: a white arc inside the rim at the upper left.
  for (auto [x, y] : {std::pair{cx - 6, cy - 2}, {cx - 6, cy - 3}, {cx - 5, cy - 4}, {cx - 4, cy - 5},
                      {cx - 3, cy - 6}, {cx - 2, cy - 6}})
    c.px(x, y, pal::white);
  c.px(cx - 4, cy - 3, pal::white);
  return finish(c);
}

Canvas gear() {
  Canvas c(S, S);
  const double pi = 3.14159265358979;
  for (int k = 0; k < 8; ++k) {
    double a = k * pi / 4;
    int x = 15 + static_cast<int>(std::round(std::cos(a) * 11));
    int y = 15 + static_cast<int>(std::round(std::sin(a) * 11));
    c.fillRect(x - 2, y - 2, 5, 5, pal::iron1);
  }
  c.fillEllipse(15, 15, 10, 10, pal::iron1);
  c.lightTopLeft(ramps::iron);
  c.ellipse(15, 15, 6, 6, pal::iron0);
  c.fillEllipse(15, 15, 3, 3, pal::clear);
  return finish(c);
}

Canvas honey() {
  Canvas c(S, S);
  // An open glass jar full to the neck with clear golden honey, a wooden
  // dipper standing in it, honey running over the lip, a comb on the glass.
  c.fillRect(1, 9, 18, 14, pal::gold0);
  c.fillRect(2, 8, 16, 16, pal::gold0);
  c.fillRect(4, 5, 12, 3, pal::gold0);
  c.lightTopLeft({pal::fire1, pal::gold0, pal::gold1, pal::fire3});
  for (int y = 17; y < 24; ++y)  // deeper honey glows darker toward the bottom
    for (int x = 1; x < 19; ++x)
      if (c.get(x, y) == pal::gold0 && bayer(x, y) < (y - 16) * 2) c.px(x, y, pal::fire1);
  c.vline(3, 10, 20, pal::fire3);  // light through the glass
  c.vline(4, 11, 14, pal::cream);
  c.hline(3, 16, 4, pal::stone4);  // the glass lip
  c.hline(4, 6, 5, pal::fire1);   // a run of honey over it
  c.vline(5, 5, 9, pal::fire1);
  // Honeycomb: three cells pressed against the glass.
  for (auto [x, y] : {std::pair{10, 13}, {13, 13}, {11, 16}}) {
    c.hline(x, x + 1, y - 1, pal::fire0);
    c.vline(x - 1, y, y + 1, pal::fire0);
    c.vline(x + 2, y, y + 1, pal::fire0);
    c.hline(x, x + 1, y + 2, pal::fire0);
  }
  // The dipper: a handle out of the jar, its grooved head in the honey.
  c.thickLine(14, 1, 11, 7, 2, pal::wood3);
  c.line(15, 1, 12, 7, pal::wood1);
  return finish(c);
}

Canvas venison() {
  Canvas c(S, S);
  // Roast meat on a skewer: three chunks browned over the fire, seared dark
  // where the flames touched them, glistening with fat.
  beam(c, 3, 27, 27, 3, 2, ramps::wood);
  c.px(27, 3, pal::wood4);
  for (auto [x, y] : {std::pair{8, 21}, {15, 14}, {22, 7}}) {
    c.fillRect(x - 3, y - 2, 7, 5, pal::copper0);
    c.fillRect(x - 2, y - 3, 5, 7, pal::copper0);
    c.lightTopLeft({pal::wood1, pal::copper0, pal::copper1, pal::copper2});
    c.line(x - 2, y + 1, x + 1, y - 2, pal::wood0);  // seared stripes
    c.px(x + 2, y + 1, pal::wood0);
    c.px(x - 1, y - 2, pal::copper2);  // a bead of fat
  }
  return finish(c);
}

Canvas seed() {
  Canvas c(S, S);
  // A tied pouch with seeds spilling out.
  c.fillPolygon({{8, 10}, {22, 10}, {26, 24}, {4, 24}}, pal::sand1);
  c.lightTopLeft(ramps::sand);
  c.fillPolygon({{10, 4}, {20, 4}, {18, 10}, {12, 10}}, pal::sand2);
  c.hline(11, 19, 9, pal::wood1);
  const int s[][2] = {{4, 26}, {9, 27}, {20, 27}, {25, 26}, {14, 27}};
  for (auto& p : s) { c.fillRect(p[0], p[1], 2, 2, pal::wood2); c.px(p[0], p[1], pal::wood4); }
  c.fillEllipse(15, 17, 3, 3, pal::leaf3);
  return finish(c);
}

Canvas sprout() {
  Canvas c(S, S);
  c.fillEllipse(15, 24, 11, 4, pal::wood1);
  c.shadeEllipse(15, 24, 11, 4, ramps::darkWood);
  c.vline(15, 10, 22, pal::leaf2);
  c.fillEllipse(10, 10, 5, 3, pal::leaf3);
  c.shadeEllipse(10, 10, 5, 3, ramps::leaf);
  c.fillEllipse(20, 7, 5, 3, pal::leaf3);
  c.shadeEllipse(20, 7, 5, 3, ramps::leaf);
  return finish(c);
}

}  // namespace

void addIconPainters(Painters& p) {
  p["icon-wood"] = wood;
  p["icon-stone"] = stone;
  p["icon-berry"] = berry;
  p["icon-fish"] = fish;
  p["icon-meal"] = meal;
  p["icon-ore"] = ore;
  p["icon-part"] = part;
  p["icon-fiber"] = fiberBundle;
  p["icon-axe"] = axe;
  p["icon-pick"] = pick;
  p["icon-spear"] = spear;
  p["icon-hand"] = hand;
  p["icon-fire"] = fire;
  p["icon-coat"] = coat;
  p["icon-bag"] = bag;
  p["icon-compass"] = compass;
  p["icon-meat"] = meat;
  p["icon-hide"] = hide;
  p["icon-leather"] = leather;
  p["icon-coal"] = coal;
  p["icon-iron"] = ironOre;
  p["icon-ingot"] = ingot;
  p["icon-crystal"] = crystal;
  p["icon-herb"] = herb;
  p["icon-mushroom"] = mushroom;
  p["icon-pearl"] = pearl;
  p["icon-salt"] = salt;
  p["icon-rope"] = rope;
  p["icon-plank"] = plank;
  p["icon-cloth"] = cloth;
  p["icon-bandage"] = bandage;
  p["icon-lantern"] = lantern;
  p["icon-bow"] = bow;
  p["icon-arrow"] = arrow;
  p["icon-stew"] = stew;
  p["icon-lens"] = lens;
  p["icon-gear"] = gear;
  p["icon-honey"] = honey;
  p["icon-venison"] = venison;
  p["icon-seed"] = seed;
  p["icon-sprout"] = sprout;
}

}  // namespace art
