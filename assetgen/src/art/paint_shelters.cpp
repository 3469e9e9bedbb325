// Buildings the player places: the three homes, the hearth, icebox, drying
// rack and torch, the garden bed in its three states, and the night
// apparition and the herb flowers that share this family's picture folder.
#include <cmath>

#include "art/paint_util.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

using namespace paint;

Canvas tent() {
  Canvas c(84, 65);
  // Guy ropes and pegs first, behind the canvas.
  c.line(1, 62, 18, 30, pal::sand0);
  c.line(82, 62, 66, 30, pal::sand0);
  c.fillRect(1, 60, 2, 4, pal::wood1);
  c.fillRect(81, 60, 2, 4, pal::wood1);
  // Canvas: the lit left slope, the shaded right slope, a ridge pole.
  c.fillPolygon({{42, 3}, {8, 62}, {42, 62}}, pal::sand2);
  c.fillPolygon({{42, 3}, {76, 62}, {42, 62}}, pal::sand1);
  for (int y = 4; y < 62; ++y)
    for (int x = 0; x < 84; ++x) {
      if (c.get(x, y) == pal::sand2 && x < 42 - (y - 3) / 2 + 4) c.px(x, y, pal::sand3);
      if (c.get(x, y) == pal::sand1 && x > 42 + (y - 3) / 2 - 4) c.px(x, y, pal::sand0);
    }
  for (int k = 1; k < 4; ++k) {  // seams
    c.line(42, 3, 42 - k * 8, 62, pal::sand1);
    c.line(42, 3, 42 + k * 8, 62, pal::sand0);
  }
  // Open flap and dark inside.
  c.fillPolygon({{42, 24}, {31, 62}, {53, 62}}, pal::wood0);
  c.fillPolygon({{42, 30}, {35, 62}, {49, 62}}, pal::ink);
  c.fillPolygon({{42, 24}, {28, 62}, {33, 62}}, pal::sand3);
  c.vline(42, 1, 5, pal::wood1);
  c.px(42, 1, pal::red2);
  c.hline(6, 78, 63, pal::wood1);
  return finish(c);
}

void woodWall(Canvas& c, int x, int y, int w, int h) {
  c.fillRect(x, y, w, h, pal::wood2);
  for (int j = y; j < y + h; j += 5) {
    c.hline(x, x + w - 1, j, pal::wood3);
    c.hline(x, x + w - 1, j + 4, pal::wood1);
  }
  c.vline(x, y, y + h - 1, pal::wood3);
  c.vline(x + w - 1, y, y + h - 1, pal::wood1);
}

void window(Canvas& c, int x, int y, int w, int h, bool lit) {
  c.fillRect(x - 1, y - 1, w + 2, h + 2, pal::wood0);
  c.fillRect(x, y, w, h, lit ? pal::fire2 : pal::sea1);
  if (lit) c.fillRect(x + 1, y + 1, w - 2, h / 2, pal::fire3);
  else c.px(x + 1, y + 1, pal::sea3);
  c.vline(x + w / 2, y, y + h - 1, pal::wood0);
  c.hline(x, x + w - 1, y + h / 2, pal::wood0);
}

Canvas hut() {
  Canvas c(108, 83);
  woodWall(c, 12, 38, 84, 44);
  // Thatched roof with an overhang, lit on the left.
  c.fillPolygon({{54, 1}, {106, 44}, {1, 44}}, pal::sand1);
  for (int y = 2; y < 45; ++y)
    for (int x = 0; x < 108; ++x) {
      if (c.get(x, y) != pal::sand1) continue;
      if ((x + y * 3) % 7 == 0) c.px(x, y, pal::sand0);
      else if (x < 54 - (y - 1) && bayer(x, y) < 8) c.px(x, y, pal::sand2);
      else if (x < 48 && (x + y) % 5 == 0) c.px(x, y, pal::sand3);
    }
  c.hline(2, 105, 43, pal::wood1);
  c.hline(4, 103, 44, pal::wood0);
  for (int y = 12; y < 42; y += 10) c.line(54 - (y - 1) * 6 / 5 + 2, y, 54 + (y - 1) * 6 / 5 - 2, y, pal::sand0);
  // Door and windows.
  c.fillRect(46, 54, 16, 28, pal::wood1);
  c.rect(45, 53, 18, 29, pal::wood0);
  for (int x = 50; x < 62; x += 4) c.vline(x, 54, 81, pal::wood0);
  c.px(58, 68, pal::gold0);
  window(c, 22, 54, 12, 10, true);
  window(c, 74, 54, 12, 10, false);
  c.hline(10, 97, 82, pal::stone1);
  return finish(c);
}

Canvas lodge() {
  Rng rng(71);
  Canvas c(124, 108);
  // Stone walls of irregular blocks.
  c.fillRect(10, 52, 104, 55, pal::stone2);
  for (int row = 0; row < 11; ++row) {
    int y = 52 + row * 5, x = 10 - (row % 2) * 6;
    while (x < 114) {
      int w = rng.range(8, 14);
      Ix base = rng.range(0, 2) ? pal::stone2 : pal::stone3;
      for (int j = 0; j < 5; ++j)
        for (int i = 0; i < w; ++i) {
          int px = x + i, py = y + j;
          if (px < 10 || px > 113 || py > 106) continue;
          Ix col = base;
          if (j == 0 || i == 0) col = pal::stone4;
          if (j == 4 || i == w - 1) col = pal::stone1;
          c.px(px, py, col);
        }
      x += w;
    }
  }
  // Chimney with smoke, then a shingled roof.
  c.shadeRect(88, 10, 12, 30, ramps::darkStone);
  c.fillEllipse(97, 5, 5, 3, pal::stone3);
  c.fillEllipse(103, 2, 4, 2, pal::stone4);
  c.fillPolygon({{62, 8}, {122, 56}, {1, 56}}, pal::red1);
  for (int y = 10; y < 56; ++y)
    for (int x = 0; x < 124; ++x) {
      if (c.get(x, y) != pal::red1) continue;
      if ((y - 8) % 6 == 0) c.px(x, y, pal::red0);
      else if (((x + ((y - 8) / 6) * 4) % 8) == 0) c.px(x, y, pal::red0);
      else if (x < 62 - (y - 8) * 5 / 4 + 10) c.px(x, y, pal::red2);
    }
  c.line(62, 8, 1, 56, pal::red3);
  c.hline(1, 122, 56, pal::red0);
  c.hline(3, 120, 57, pal::ink);
  // Door under an arch, lit windows, a step.
  c.fillEllipse(62, 82, 10, 9, pal::wood1);
  c.fillRect(52, 82, 21, 24, pal::wood1);
  c.ellipse(62, 82, 11, 10, pal::stone1);
  for (int x = 56; x < 70; x += 4) c.vline(x, 76, 105, pal::wood0);
  c.px(68, 92, pal::gold1);
  window(c, 22, 68, 14, 12, true);
  window(c, 88, 68, 14, 12, true);
  window(c, 56, 26, 12, 10, false);
  c.shadeRect(46, 104, 33, 3, ramps::stone);
  return finish(c);
}

// A field hearth: a low horseshoe of fieldstones, open toward the viewer,
// round a bed of crossed sticks, with a roasting spit on two forked posts
// over it. Lit and cold it is the same stones, posts and spit: lit, flames
// rise from the sticks to the spit; cold, the sticks lie charred in grey
// ash under a thin wisp of smoke, with nothing left glowing.
Canvas hearth(bool litFire) {
  const int h = 36, cy = h - 10;  // the ring's centre
  Canvas c(40, h);
  const int left = 4, right = 35, top = 6;  // the spit's posts and its height
  // The forked posts behind the ring, and the spit laid across their forks.
  for (int x : {left, right}) {
    c.fillRect(x - 1, top + 1, 2, cy - top + 2, pal::wood2);
    c.vline(x - 1, top + 1, cy + 2, pal::wood3);
    c.px(x - 2, top, pal::wood2);
    c.px(x + 1, top, pal::wood2);
    c.px(x - 2, top - 1, pal::wood3);
    c.px(x + 1, top - 1, pal::wood1);
  }
  beam(c, left - 2, top + 1, right + 2, top + 1, 2, ramps::wood);
  // Stones round the back and the sides; the gap at the front shows the fire.
  const double pi = 3.14159265358979;
  auto stone = [&](int k) {
    double a = pi * (0.95 + k * 0.155);  // from the near left round the back to the near right
    int x = 19 + static_cast<int>(std::floor(std::cos(a) * 11.6));
    int y = cy + static_cast<int>(std::round(std::sin(a) * 7));
    // Each stone its own lump: a dark joint round it parts it from the next.
    c.fillEllipse(x, y, 4, 4, pal::stone0);
    c.shadeEllipse(x, y, 3, 3, ramps::stone);
    c.px(x + 2, y + 2, pal::stone1);
  };
  for (int k = 0; k <= 7; ++k) stone(k);
  c.fillEllipse(19, cy + 2, 8, 4, pal::stone0);  // the fire bed, dark with ash
  c.hline(13, 25, cy + 3, pal::stone1);
  c.hline(15, 23, cy + 4, pal::stone2);
  if (litFire) {
    // Sticks crossed over the bed, and the fire licking up to the spit.
    c.thickLine(12, cy + 4, 24, cy - 1, 2, pal::wood2);
    c.thickLine(26, cy + 4, 14, cy - 1, 2, pal::wood1);
    c.fillPolygon({{12, cy + 1}, {14, cy - 9}, {17, cy - 6}, {19, top + 3}, {22, cy - 8}, {25, cy - 12},
                   {27, cy + 1}}, pal::fire0);
    c.fillPolygon({{14, cy + 1}, {17, cy - 7}, {19, cy - 14}, {22, cy - 5}, {25, cy + 1}}, pal::fire1);
    c.fillPolygon({{16, cy + 1}, {19, cy - 7}, {22, cy + 1}}, pal::fire2);
    c.hline(17, 21, cy, pal::fire3);
    c.px(15, cy - 13, pal::fire2);  // sparks
    c.px(27, top + 5, pal::fire1);
  } else {
    // Charred sticks in grey ash, cold through.
    c.thickLine(12, cy + 4, 24, cy - 1, 2, pal::wood0);
    c.thickLine(26, cy + 4, 14, cy - 1, 2, pal::ink);
    for (auto [x, y] : {std::pair{15, cy + 2}, {22, cy + 3}, {18, cy + 1}, {20, cy + 4}}) c.px(x, y, pal::stone3);
    c.px(24, cy + 2, pal::stone2);
    // A thin wisp of smoke above the stones, thinning as it rises to the spit.
    const int wisp[][2] = {{19, cy - 9}, {20, cy - 10}, {20, cy - 11}, {19, cy - 12}, {18, cy - 13},
                           {18, cy - 14}, {19, cy - 15}, {20, cy - 16}};
    for (auto& q : wisp) c.px(q[0], q[1], q[1] > cy - 13 ? pal::pearl : pal::stone3);
  }
  // The two stones at the open ends, drawn last as they stand nearest.
  for (int k : {0, 7}) stone(k);
  return finish(c);
}

Canvas icebox() {
  Canvas c(32, 28);
  c.shadeRect(1, 8, 30, 19, {pal::sea1, pal::sea2, pal::sea3, pal::sea4});
  c.shadeRect(1, 3, 30, 6, {pal::sea2, pal::sea3, pal::sea4, pal::white});
  c.hline(2, 29, 8, pal::sea1);
  c.fillRect(13, 7, 6, 4, pal::iron1);
  c.px(13, 7, pal::iron2);
  // Frost along the lid edge and a snowflake on the front.
  for (int x = 2; x < 30; x += 3) c.px(x, 3, pal::white);
  c.px(16, 1, pal::white);
  const int cx = 16, cy = 18;
  c.hline(cx - 4, cx + 4, cy, pal::white);
  c.vline(cx, cy - 4, cy + 4, pal::white);
  c.line(cx - 3, cy - 3, cx + 3, cy + 3, pal::sea4);
  c.line(cx - 3, cy + 3, cx + 3, cy - 3, pal::sea4);
  return finish(c);
}

Canvas dryer() {
  Canvas c(44, 40);
  // Two A-frames and a cross pole with strips of meat hanging.
  for (int x : {4, 36}) {
    c.thickLine(x, 38, x + 2, 4, 2, pal::wood2);
    c.thickLine(x + 6, 38, x + 3, 4, 2, pal::wood1);
  }
  beam(c, 2, 6, 42, 6, 3, ramps::wood);
  for (int k = 0; k < 5; ++k) {
    int x = 11 + k * 5, len = 12 + (k % 2) * 5;
    c.fillRect(x, 8, 3, len, pal::red1);
    c.vline(x, 8, 7 + len, pal::red2);
    c.px(x + 1, 8 + len, pal::red0);
    c.px(x + 1, 8, pal::sand2);
  }
  c.hline(2, 42, 38, pal::wood0);
  return finish(c);
}

Canvas torch() {
  Canvas c(14, 36);
  c.fillPolygon({{3, 12}, {4, 5}, {6, 8}, {7, 1}, {9, 7}, {11, 4}, {11, 12}}, pal::fire1);
  c.fillPolygon({{5, 12}, {7, 5}, {9, 12}}, pal::fire2);
  c.px(7, 10, pal::fire3);
  c.fillRect(4, 12, 6, 3, pal::sand1);  // wrapping
  c.hline(4, 9, 13, pal::sand0);
  beam(c, 7, 15, 7, 34, 2, ramps::wood);
  c.hline(4, 10, 34, pal::wood1);
  return finish(c);
}

Canvas shadow() {
  Canvas c(28, 38);
  // A hooded shade of darkness with pale eyes, its hem dissolving.
  c.fillEllipse(14, 10, 7, 8, pal::plum0);
  c.fillPolygon({{7, 12}, {21, 12}, {25, 34}, {21, 31}, {18, 36}, {14, 32}, {10, 36}, {7, 31},
                 {3, 34}},
                pal::plum0);
  c.shadeEllipse(12, 8, 5, 5, {pal::cave0, pal::plum0, pal::plum1, pal::plum1});
  c.fillEllipse(14, 11, 4, 4, pal::ink);
  c.px(12, 11, pal::gem2);
  c.px(16, 11, pal::gem2);
  c.line(8, 16, 5, 26, pal::plum1);
  c.line(20, 16, 23, 26, pal::cave0);
  return finish(c);
}

Canvas flowers() {
  Canvas c(28, 20);
  // Leafy stems with pink, white and yellow blossoms.
  for (int x = 4; x < 26; x += 3) c.line(14, 18, x, 9 + (x % 4), pal::leaf2);
  c.fillEllipse(14, 17, 11, 2, pal::leaf1);
  c.shadeEllipse(14, 16, 10, 2, ramps::leaf);
  const int b[][3] = {{5, 8, 0}, {10, 5, 1}, {15, 9, 2}, {20, 4, 0}, {24, 9, 1}, {13, 2, 2}};
  const Ix petal[] = {pal::red3, pal::white, pal::plum2};
  for (auto& f : b) {
    c.px(f[0], f[1] - 1, petal[f[2]]);
    c.px(f[0] - 1, f[1], petal[f[2]]);
    c.px(f[0] + 1, f[1], petal[f[2]]);
    c.px(f[0], f[1] + 1, petal[f[2]]);
    c.px(f[0], f[1], pal::gold1);
  }
  return finish(c);
}

// ---------------------------------------------------------------- garden

enum class Crop { none, growing, ready };

Canvas garden(Crop crop) {
  Canvas c(48, 34);
  // A timber frame around tilled rows.
  c.shadeRect(1, 12, 46, 21, ramps::wood);
  c.fillRect(4, 14, 40, 16, pal::wood0);
  for (int y = 15; y < 30; y += 5) {
    c.hline(4, 43, y, pal::wood1);
    c.hline(4, 43, y + 1, pal::wood1);
  }
  for (int x = 4; x < 44; x += 3) c.px(x, 18 + (x % 2) * 5, pal::wood2);
  if (crop == Crop::growing) {
    for (int row = 0; row < 3; ++row)
      for (int x = 8; x < 42; x += 8) {
        int y = 16 + row * 5;
        c.vline(x, y - 3, y, pal::leaf2);
        c.px(x - 1, y - 3, pal::leaf3);
        c.px(x + 1, y - 4, pal::leaf3);
      }
  } else if (crop == Crop::ready) {
    for (int row = 0; row < 3; ++row)
      for (int x = 8; x < 42; x += 8) {
        int y = 15 + row * 5;
        c.fillEllipse(x, y - 4, 3, 3, pal::leaf2);
        c.shadeEllipse(x, y - 4, 3, 3, ramps::leaf);
        c.px(x - 1, y - 10 + 3, pal::leaf4);
        c.fillEllipse(x + 2, y - 1, 1, 1, row == 1 ? pal::fire1 : pal::red2);  // ripe fruit
        c.px(x + 2, y - 2, pal::red3);
      }
  }
  return finish(c);
}

}  // namespace

void addShelterPainters(Painters& p) {
  p["shelter-tent"] = tent;
  p["shelter-hut"] = hut;
  p["shelter-lodge"] = lodge;
  p["shelter-hearth"] = [] { return hearth(true); };
  p["shelter-hearth-out"] = [] { return hearth(false); };
  p["shelter-icebox"] = icebox;
  p["shelter-dryer"] = dryer;
  p["shelter-torch"] = torch;
  p["shelter-shadow"] = shadow;
  p["shelter-flowers"] = flowers;
  p["garden-empty"] = [] { return garden(Crop::none); };
  p["garden-growing"] = [] { return garden(Crop::growing); };
  p["garden-ready"] = [] { return garden(Crop::ready); };
}

}  // namespace art
