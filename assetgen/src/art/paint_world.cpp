// Things standing in the world of the home island: plants and stones to
// gather, the camp's objects, the beacon and the landmarks.
#include <cmath>

#include "art/paint_util.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

using namespace paint;

// ---------------------------------------------------------------- plants

Canvas tree() {
  // A fixed seed makes the crown's clump angles and the glint probes come out the same each time
  // this painter runs.
  Rng rng(11);
  // The crown centred at x 27 with radius 27 reaches from x 0 to 54, past both sides of this
  // 54-pixel canvas. Finish then clears the outer ring, so the outlined tree fills the canvas edge
  // to edge.
  Canvas c(54, 59);
  // Trunk with flaring roots; the crown's shadow darkens its top.
  c.fillPolygon({{22, 36}, {31, 36}, {32, 52}, {36, 57}, {17, 57}, {21, 52}}, ramps::wood.base);
  // Lighting runs on the bare trunk; the grain lines, the dark band and the crown are painted
  // after it.
  lit(c, ramps::wood);
  c.vline(25, 40, 54, pal::wood1);
  c.vline(28, 44, 52, pal::wood1);
  c.fillRect(22, 36, 10, 4, pal::wood0);
  // With seven clumps, crown spreads the clump angles from 0.9 pi to 2.1 pi in steps of 0.2 pi,
  // each jittered by up to 0.15 radians. With y pointing down these angles sit along the left, the
  // top and the right of the crown.
  crown(c, 27, 22, 27, 21, rng, ramps::darkLeaf, ramps::leaf, 7);
  // A few gaps in the foliage and leaf glints.
  for (int i = 0; i < 14; ++i) {
    int x = rng.range(8, 46), y = rng.range(6, 36);
    if (c.get(x, y) == pal::leaf2) c.px(x, y, pal::leaf4);
    // The gap pixel is one column right and three rows below the glint probe, and it is tested
    // separately.
    if (c.get(x + 1, y + 3) == pal::leaf1) c.px(x + 1, y + 3, pal::leaf0);
  }
  return finish(c);
}

Canvas pine() {
  Canvas c(44, 56);
  c.fillRect(19, 44, 6, 12, ramps::darkWood.base);
  lit(c, ramps::darkWood);
  // Three tiers, widest at the bottom, each with a jagged hem.
  struct Tier { int top, bottom, half; };
  // Tiers are painted bottom first, so each higher tier overlaps the one below. The bottom tier's
  // half width of 22 spans the full 44-pixel width.
  const Tier tiers[] = {{30, 47, 22}, {16, 35, 17}, {0, 22, 12}};
  for (const auto& t : tiers) {
    std::vector<std::pair<int, int>> pts = {{22, t.top}};
    // Hem points step left by 4 from 22 + half. The hem row alternates between bottom and bottom -
    // 2 as x / 4 flips parity: for half 22, x 44 gives 47 - 2 and x 40 gives 47. The last point is
    // the first x not below 22 - half, so for half 17 the hem ends at x 7.
    for (int x = 22 + t.half; x >= 22 - t.half; x -= 4) pts.push_back({x, t.bottom - ((x / 4) % 2) * 2});
    c.fillPolygon(pts, pal::pine1);
    // Light falls on the left flank, the right flank stays dark.
    for (int y = t.top; y <= t.bottom; ++y)
      for (int x = 0; x < 44; ++x) {
        // Pixels still in pine1 are toned, including rows this tier shares with the tier below.
        // Those pixels are re-toned with this tier's thresholds.
        if (c.get(x, y) != pal::pine1) continue;
        // The lit boundary moves one column left every four rows: x < 20 at the tier's top, x < 16
        // sixteen rows down. A pixel gets the light tone only where the bayer value is under 10,
        // so the lit flank is dithered rather than solid.
        if (x < 20 - (y - t.top) / 4 && bayer(x, y) < 10) c.px(x, y, pal::pine2);
        else if (x > 25 + (y - t.top) / 5) c.px(x, y, pal::pine0);
      }
    // A dark line one row above the hem bottom, inset two pixels from each end of the tier.
    c.hline(22 - t.half + 2, 22 + t.half - 2, t.bottom - 1, pal::pine0);
    c.px(21, t.top + 2, pal::leaf3);
    c.px(20, t.top + 4, pal::pine2);
  }
  return finish(c);
}

Canvas stump() {
  Canvas c(24, 18);
  c.fillPolygon({{3, 6}, {20, 6}, {21, 14}, {23, 16}, {0, 16}, {2, 14}}, ramps::wood.base);
  lit(c, ramps::wood);
  c.vline(8, 9, 15, pal::wood1);
  c.vline(15, 8, 14, pal::wood1);
  // The cut face with its rings.
  c.fillEllipse(11, 5, 9, 4, pal::wood4);
  c.ellipse(11, 5, 9, 4, pal::wood3);
  c.ellipse(11, 5, 5, 2, pal::wood3);
  c.px(11, 5, pal::wood2);
  c.px(12, 5, pal::wood2);
  return finish(c);
}

Canvas bush() {
  Rng rng(13);
  Canvas c(32, 26);
  // The crown at (16, 14) with radii 15 x 11 covers nearly the whole 32 x 26 canvas, and the
  // berries are drawn over it.
  crown(c, 16, 14, 15, 11, rng, ramps::darkLeaf, ramps::leaf, 5);
  // Berries: red with a glint, in small bunches.
  const int spots[][2] = {{8, 10}, {20, 8}, {13, 17}, {24, 15}, {6, 17}, {17, 12}, {26, 11}};
  // Each berry is a 2 x 2 block with its top-left and bottom-right pixels retoned, plus an ink
  // pixel just right of the bottom-right. For the berry at (26, 11), the ink pixel lands at (28,
  // 12).
  for (auto& s : spots) {
    c.fillRect(s[0], s[1], 2, 2, pal::red2);
    c.px(s[0], s[1], pal::red3);
    c.px(s[0] + 1, s[1] + 1, pal::red1);
    c.px(s[0] + 2, s[1] + 1, pal::ink);
  }
  return finish(c);
}

// Long pale blades fanning out from a root: the fibre plant.
Canvas fiber() {
  Canvas c(26, 30);
  const int tips[][2] = {{2, 8}, {6, 3}, {11, 1}, {15, 1}, {20, 3}, {24, 8}, {4, 15}, {22, 14}};
  for (auto& t : tips) {
    // Each blade is a 2-pixel stroke from the root at (13, 27) with a 1-pixel centre line. Blades
    // ending left of x 13 get leaf4 and the rest leaf2.
    c.thickLine(13, 27, t[0], t[1], 2, pal::leaf3);
    c.line(13, 27, t[0], t[1], t[0] < 13 ? pal::leaf4 : pal::leaf2);
    c.px(t[0], t[1], pal::sand3);
  }
  c.fillEllipse(13, 27, 4, 2, pal::leaf2);
  c.hline(10, 16, 28, pal::leaf1);
  // Seed heads on the tallest stalks.
  c.fillRect(10, 1, 2, 3, pal::sand2);
  c.fillRect(15, 1, 2, 3, pal::sand2);
  return finish(c);
}

// ---------------------------------------------------------------- stones

void boulder(Canvas& c, int x0, int y0, int w, int h, const Ramp& r) {
  const int mx = x0 + w / 2;
  // A seven-sided outline inside the box from (x0, y0) to (x0 + w - 1, y0 + h - 1), peaked a
  // little left of the middle at mx - 2.
  c.fillPolygon({{x0 + w / 5, y0 + h / 4}, {mx - 2, y0}, {x0 + w * 4 / 5, y0 + h / 6},
                 {x0 + w - 1, y0 + h / 2}, {x0 + w - 2, y0 + h - 1}, {x0 + 1, y0 + h - 1},
                 {x0, y0 + h / 2}},
                r.base);
  // Facets: a lit top, a shaded right face.
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      // Only pixels of this boulder's base colour are faceted, so anything already on the canvas
      // in another colour stays as it is.
      if (c.get(x, y) != r.base) continue;
      // u and v are the pixel's position in tenths of the box, 0 to 9. In rock's 30 x 21 box,
      // offsets 0 to 20 across and 0 to 8 down are lit. Offsets from 21 across, or from 19 down,
      // are shaded, and the rest keeps the base.
      int u = (x - x0) * 10 / w, v = (y - y0) * 10 / h;
      if (v < 4 && u < 7) c.px(x, y, r.light);
      else if (u > 6 || v > 8) c.px(x, y, r.dark);
    }
  // Two dark lines form a shallow V-shaped crack from the left face down to the middle and back up
  // to the right.
  c.line(x0 + w / 5, y0 + h / 3, x0 + w * 3 / 5, y0 + h / 2 - 1, r.dark);
  c.line(x0 + w * 3 / 5, y0 + h / 2 - 1, x0 + w * 4 / 5, y0 + h / 4, r.dark);
  // The glint pair sits two rows under the peak, one column left of it.
  c.px(mx - 3, y0 + 2, r.glint);
  c.px(mx - 2, y0 + 2, r.glint);
}

Canvas rock() {
  Canvas c(32, 24);
  // The box spans columns 1 to 30 and rows 2 to 22, which keeps the boulder off the outer ring
  // that finish clears.
  boulder(c, 1, 2, 30, 21, ramps::stone);
  return finish(c);
}

Canvas ore() {
  Canvas c(32, 26);
  boulder(c, 1, 3, 30, 22, ramps::darkStone);
  // Copper nuggets bulging from the stone.
  const int n[][3] = {{7, 9, 2}, {16, 6, 3}, {21, 14, 2}, {11, 16, 2}, {24, 9, 1}};
  for (auto& k : n) {
    c.shadeEllipse(k[0], k[1], k[2] + 1, k[2], ramps::copper);
    c.px(k[0] + k[2] + 1, k[1] + 1, pal::ink);
  }
  return finish(c);
}

// ---------------------------------------------------------------- camp things

void chestBody(Canvas& c, int x, int y, int w, int h) {
  c.shadeRect(x, y, w, h, ramps::wood);
  // Seams fall at every sixth column, offset 5 from x. For w 28 that gives offsets 5, 11, 17 and
  // 23.
  for (int i = x + 1; i < x + w - 1; ++i)
    if ((i - x) % 6 == 5) c.vline(i, y + 1, y + h - 2, pal::wood1);
  // Two 2-pixel iron straps. The first strap's left column is lit, and the second strap's right
  // column, at x + w - 4, is shaded.
  c.fillRect(x + 3, y, 2, h, pal::iron1);
  c.fillRect(x + w - 5, y, 2, h, pal::iron1);
  c.vline(x + 3, y, y + h - 1, pal::iron2);
  c.vline(x + w - 4, y, y + h - 1, pal::iron0);
}

Canvas chest() {
  Canvas c(30, 24);
  chestBody(c, 1, 10, 28, 13);
  // Rounded lid.
  c.fillPolygon({{2, 4}, {5, 1}, {24, 1}, {27, 4}, {28, 10}, {1, 10}}, ramps::wood.base);
  lit(c, ramps::wood);
  c.hline(1, 28, 10, pal::wood0);
  c.fillRect(4, 1, 2, 10, pal::iron1);
  c.fillRect(24, 1, 2, 10, pal::iron0);
  // Gold lock plate.
  c.fillRect(13, 8, 4, 5, pal::gold0);
  c.px(13, 8, pal::gold1);
  c.px(15, 11, pal::ink);
  return finish(c);
}

Canvas chestOpen() {
  Canvas c(30, 30);
  // The lid stands open behind the box, its inner face in shadow.
  c.fillPolygon({{4, 1}, {25, 1}, {28, 14}, {1, 14}}, pal::wood1);
  c.lightTopLeft(ramps::darkWood);
  // Slats at x 7, 12, 17 and 22, each leaning one pixel over its ten rows.
  for (int x = 7; x < 25; x += 5) c.line(x, 3, x - 1, 13, pal::wood0);
  c.fillRect(5, 1, 2, 13, pal::iron0);
  c.fillRect(23, 1, 2, 13, pal::iron0);
  c.hline(4, 25, 1, pal::wood3);
  // The box is drawn after the lid, so it covers the lid's lower edge. The dark inside fill then
  // covers rows 13 to 16 across both.
  chestBody(c, 1, 16, 28, 13);
  // Dark, empty inside, the rim lit.
  c.fillRect(2, 13, 26, 4, pal::wood0);
  c.hline(2, 27, 14, pal::ink);
  c.hline(1, 28, 16, pal::wood4);
  return finish(c);
}

void stoneRing(Canvas& c, int cx, int cy, int rx, int ry) {
  for (int i = 0; i < 9; ++i) {
    // Nine stones at angles from 0.05 pi to 0.95 pi. With y pointing down these all lie on the
    // near half of the ellipse, and the far half gets no stones.
    double a = 3.14159265 * (0.05 + i / 8.0 * 0.9);
    int x = cx + static_cast<int>(std::cos(a) * rx), y = cy + static_cast<int>(std::sin(a) * ry);
    c.shadeEllipse(x, y, 3, 2, ramps::stone);
  }
  // Two more stones sit at the ring's left and right ends, one row above the centre line.
  c.shadeEllipse(cx - rx + 1, cy - 1, 3, 2, ramps::stone);
  c.shadeEllipse(cx + rx - 1, cy - 1, 3, 2, ramps::stone);
}

void crossedLogs(Canvas& c, int cx, int cy, const Ramp& r) {
  // Two 3-pixel beams cross near the centre, and each has a glint on its lower outer end.
  beam(c, cx - 9, cy + 2, cx + 7, cy - 3, 3, r);
  beam(c, cx - 7, cy - 3, cx + 9, cy + 2, 3, r);
  c.px(cx + 9, cy + 2, r.glint);
  c.px(cx - 9, cy + 2, r.glint);
}

Canvas fireLit() {
  Canvas c(30, 36);
  // Flames: layered tongues, hottest at the core.
  c.fillPolygon({{6, 27}, {8, 14}, {11, 19}, {14, 4}, {17, 16}, {20, 10}, {23, 27}}, pal::fire0);
  c.fillPolygon({{9, 27}, {11, 18}, {13, 21}, {15, 10}, {17, 20}, {19, 15}, {21, 27}}, pal::fire1);
  c.fillPolygon({{11, 27}, {13, 20}, {15, 16}, {17, 22}, {19, 27}}, pal::fire2);
  c.fillEllipse(15, 25, 3, 2, pal::fire3);
  c.px(10, 9, pal::fire2);
  c.px(19, 6, pal::fire1);
  // The order matters: logs go over the flames' base and the stone ring goes over the logs.
  crossedLogs(c, 15, 28, ramps::darkWood);
  stoneRing(c, 15, 29, 12, 4);
  return finish(c);
}

Canvas fireOut() {
  Canvas c(30, 20);
  c.fillEllipse(15, 12, 8, 3, pal::stone1);  // ash bed
  c.ditherOver(6, 9, 18, 6, pal::stone1, pal::stone2, 5);
  // The same log cross as the lit fire, drawn with an inline ramp of ink, dark wood and stone
  // colours.
  crossedLogs(c, 15, 11, {pal::ink, pal::wood0, pal::wood1, pal::stone2});
  c.px(12, 11, pal::fire0);  // last embers
  c.px(18, 10, pal::fire0);
  stoneRing(c, 15, 12, 12, 4);
  // A wisp of smoke.
  c.px(14, 2, pal::stone3);
  c.px(15, 3, pal::stone3);
  c.px(15, 4, pal::stone2);
  c.px(14, 5, pal::stone2);
  return finish(c);
}

Canvas bench() {
  Canvas c(44, 32);
  // Legs, then the thick top with its lit edge.
  for (int x : {4, 36}) {
    c.fillRect(x, 14, 4, 17, ramps::darkWood.base);
  }
  c.fillRect(8, 24, 28, 2, pal::wood1);  // stretcher
  // Lighting comes after the legs and stretcher are filled and before the top and the tools are
  // drawn.
  lit(c, ramps::darkWood);
  c.shadeRect(1, 10, 42, 6, ramps::wood);
  c.hline(2, 41, 13, pal::wood2);
  // Tools on top: a saw and a hammer; a vise on the right.
  c.fillPolygon({{5, 9}, {20, 9}, {20, 6}, {9, 7}}, pal::iron2);
  c.hline(6, 19, 9, pal::iron0);
  c.fillRect(20, 5, 4, 5, pal::red1);
  c.px(20, 5, pal::red2);
  // A 2-pixel handle from (27, 9) up to (35, 6), with the iron head at (34, 3) on its upper end.
  beam(c, 27, 9, 35, 6, 2, ramps::wood);
  c.fillRect(34, 3, 4, 4, pal::iron1);
  c.px(34, 3, pal::iron2);
  c.fillRect(38, 6, 4, 4, pal::iron0);
  c.fillRect(39, 4, 2, 2, pal::iron1);
  return finish(c);
}

Canvas box() {
  Canvas c(24, 22);
  c.shadeRect(1, 4, 22, 17, ramps::wood);
  // Planks and a diagonal brace.
  for (int y : {9, 15}) c.hline(2, 21, y, pal::wood1);
  // The brace is a 2-pixel stroke with a darker 1-pixel line one row below it.
  c.thickLine(3, 19, 20, 6, 2, pal::wood3);
  c.line(3, 20, 20, 7, pal::wood1);
  c.rect(1, 4, 22, 17, pal::wood1);
  // Lid seen from above.
  c.fillPolygon({{3, 1}, {22, 1}, {22, 4}, {1, 4}}, pal::wood4);
  c.hline(2, 22, 4, pal::wood2);
  c.px(5, 2, pal::cream);
  return finish(c);
}

// ---------------------------------------------------------------- beacon

void beaconTower(Canvas& c, int top) {
  // Stone plinth, iron lattice mast, lamp house.
  c.fillPolygon({{5, c.h() - 9}, {29, c.h() - 9}, {33, c.h() - 2}, {1, c.h() - 2}}, ramps::stone.base);
  lit(c, ramps::stone);
  c.hline(3, 31, c.h() - 5, pal::stone1);
  // The unlit beacon (height 48, top 4) puts the mast top at 18, and the lit one (height 46, top
  // 2) at 16. Both masts are 21 rows tall, so the lit tower is the same tower two rows higher on a
  // canvas two rows shorter.
  const int mastTop = top + 14;
  c.fillPolygon({{14, mastTop}, {20, mastTop}, {24, c.h() - 9}, {10, c.h() - 9}}, pal::iron0);
  // An X brace every five rows from mastTop + 2 while it stays above row h - 10.
  for (int y = mastTop + 2; y < c.h() - 10; y += 5) {
    c.line(13, y, 21, y + 4, pal::iron1);
    c.line(21, y, 13, y + 4, pal::iron1);
  }
  // A cleared sliver down the mast's middle leaves two legs instead of a solid taper.
  c.fillPolygon({{16, mastTop}, {18, mastTop}, {17, c.h() - 9}}, pal::clear);
  c.line(14, mastTop, 10, c.h() - 10, pal::iron2);
  // Lamp house: gallery, glass, cap.
  c.shadeRect(10, mastTop - 2, 15, 3, ramps::iron);
}

Canvas beaconOut() {
  Canvas c(35, 48);
  beaconTower(c, 4);
  c.fillRect(12, 9, 11, 7, pal::sea0);  // dark glass
  c.px(13, 10, pal::sea2);
  c.vline(17, 9, 15, pal::iron0);
  c.fillPolygon({{11, 9}, {17, 4}, {23, 9}}, pal::red1);
  c.line(12, 8, 16, 5, pal::red2);
  c.vline(17, 1, 4, pal::iron1);  // antenna
  return finish(c);
}

Canvas beaconLit() {
  Canvas c(35, 46);
  beaconTower(c, 2);
  c.fillRect(12, 7, 11, 7, pal::fire2);
  c.fillRect(14, 8, 7, 5, pal::fire3);
  c.vline(17, 7, 13, pal::gold0);
  c.fillPolygon({{11, 7}, {17, 2}, {23, 7}}, pal::red2);
  c.line(12, 6, 16, 3, pal::red3);
  // Rays to both sides and on the diagonals.
  c.hline(1, 8, 10, pal::fire2);
  c.hline(26, 33, 10, pal::fire2);
  c.line(3, 4, 8, 7, pal::fire1);
  c.line(31, 4, 26, 7, pal::fire1);
  c.line(3, 16, 8, 13, pal::fire1);
  c.line(31, 16, 26, 13, pal::fire1);
  c.px(17, 1, pal::fire3);
  return finish(c);
}

Canvas trap() {
  Canvas c(34, 22);
  // A sprung-open jaw trap lying flat: two toothed half rings around the
  // pressure plate, the spring bar across, a chain to a stake.
  c.hline(1, 27, 11, pal::iron0);
  c.fillEllipse(14, 11, 12, 7, pal::iron1);
  // Clearing an inner ellipse leaves a band three pixels wide at the sides and two at the top and
  // bottom.
  c.fillEllipse(14, 11, 9, 5, pal::clear);
  c.lightTopLeft(ramps::iron);
  // Six teeth at x 7, 10 and on to 21: the upper row points down from row 6 to row 9 and the lower
  // row points up from row 16 to row 13.
  for (int x = 7; x <= 21; x += 3) {  // teeth pointing inward
    c.fillPolygon({{x - 1, 6}, {x + 1, 6}, {x, 9}}, pal::iron2);
    c.fillPolygon({{x - 1, 16}, {x + 1, 16}, {x, 13}}, pal::iron1);
  }
  c.vline(14, 4, 18, pal::iron0);  // hinge line between the jaws
  c.fillEllipse(14, 11, 3, 2, pal::copper1);
  c.px(13, 10, pal::copper2);
  c.fillRect(1, 10, 3, 3, pal::iron0);
  c.px(1, 10, pal::iron2);
  // Chain links at x 27 and 29 alternate rows: 27 % 4 is 3, giving row 12, and 29 % 4 is 1, giving
  // row 13.
  for (int x = 27; x < 31; x += 2) c.px(x, 12 + (x % 4 == 1), pal::iron2);
  c.fillRect(31, 8, 2, 10, pal::wood2);
  c.px(31, 8, pal::wood4);
  return finish(c);
}

// ---------------------------------------------------------------- landmarks

Canvas wreck() {
  Rng rng(31);
  Canvas c(101, 108);
  // Broken mast leaning left, with a torn sail.
  beam(c, 60, 80, 44, 1, 4, ramps::darkWood);
  // The yard is shallow, with a rise of 6 over a run of 40, so its edge lines shift vertically,
  // one row above and one below.
  beam(c, 30, 20, 70, 26, 3, ramps::darkWood);
  c.fillPolygon({{33, 23}, {66, 28}, {62, 44}, {55, 40}, {49, 52}, {44, 43}, {36, 47}}, pal::sand2);
  // Sail pixels right of a slanting line are shaded: right of x 54 on row 22, and right of x 64 on
  // row 52.
  for (int y = 22; y < 53; ++y)
    for (int x = 30; x < 70; ++x)
      if (c.get(x, y) == pal::sand2 && (x - 30) > 24 + (y - 22) / 3) c.px(x, y, pal::sand1);
  c.line(36, 30, 60, 34, pal::sand1);
  c.line(40, 38, 57, 40, pal::sand1);
  c.line(34, 24, 64, 29, pal::sand3);
  // Hull on its side, keel up to the right, planks and a gaping hole.
  c.fillPolygon({{1, 72}, {14, 64}, {40, 60}, {76, 58}, {99, 52}, {94, 74}, {84, 96}, {62, 106},
                 {28, 106}, {10, 98}},
                ramps::wood.base);
  lit(c, ramps::wood);
  // A seam line every six rows from row 66. Only pixels in wood2 or wood3 become seams, so other
  // colours on those rows stay.
  for (int y = 66; y < 106; y += 6) {
    for (int x = 2; x < 98; ++x)
      if (c.get(x, y) == pal::wood2 || c.get(x, y) == pal::wood3) c.px(x, y, pal::wood1);
  }
  // Forty probes that retone only wood2 pixels they hit; probes landing elsewhere do nothing.
  for (int i = 0; i < 40; ++i) {
    int x = rng.range(6, 92), y = rng.range(64, 102);
    if (c.get(x, y) == pal::wood2) c.px(x, y, pal::wood3);
  }
  // The hole is a dark rim polygon with a smaller ink polygon inside it.
  c.fillPolygon({{30, 74}, {44, 70}, {52, 78}, {47, 90}, {34, 92}, {27, 84}}, pal::wood0);
  c.fillPolygon({{33, 78}, {44, 74}, {48, 80}, {44, 87}, {35, 88}}, pal::ink);
  c.line(26, 84, 36, 80, pal::wood3);  // splintered plank ends
  c.line(48, 76, 54, 72, pal::wood3);
  // Gunwale and keel rail.
  c.thickLine(1, 72, 40, 60, 2, pal::wood4);
  c.thickLine(40, 60, 99, 52, 2, pal::wood4);
  c.thickLine(62, 106, 97, 66, 2, pal::wood0);
  // Seaweed and barnacles along the bottom.
  for (int x = 12; x < 80; x += 7) {
    c.vline(x, 100, 106, pal::leaf1);
    c.px(x + 1, 102, pal::leaf2);
  }
  // Unlike the probes above, these pearl specks are painted whatever lies under them.
  for (int i = 0; i < 10; ++i) c.px(rng.range(60, 90), rng.range(80, 98), pal::pearl);
  return finish(c);
}

void column(Canvas& c, int x, int top, int bottom, int w, bool broken) {
  c.shadeRect(x, top, w, bottom - top, ramps::stone);
  // Fluting lines every four columns from x + 3, stopping short of the shaft's top and bottom.
  for (int i = x + 3; i < x + w - 2; i += 4) c.vline(i, top + 3, bottom - 4, pal::stone2);
  // The base slab is two pixels wider on each side and covers the shaft's bottom four rows.
  c.shadeRect(x - 2, bottom - 4, w + 4, 4, ramps::stone);
  if (broken) {
    for (int i = 0; i < w; ++i) {
      // d cycles 0, 2, 4, 1, 3 over each five columns, so a broken top is cut 0 to 4 pixels deep
      // in a jagged edge.
      int d = (i * 7 % 5);
      for (int j = 0; j < d; ++j) c.px(x + i, top + j, pal::clear);
      // The pixel just under each cut is lit as the broken face.
      c.px(x + i, top + d, pal::stone4);
    }
  } else {
    c.shadeRect(x - 2, top - 4, w + 4, 4, ramps::stone);
  }
}

Canvas ruins() {
  Rng rng(37);
  Canvas c(106, 108);
  // Arch between two columns, a broken column, fallen blocks, vines.
  column(c, 10, 24, 100, 14, false);
  column(c, 58, 24, 100, 14, false);
  c.fillPolygon({{6, 21}, {76, 21}, {76, 10}, {60, 3}, {41, 1}, {22, 3}, {6, 10}}, ramps::stone.base);
  // The opening spans columns 24 to 58 and rows 9 to 39, which puts its widest row between the two
  // shafts.
  c.fillEllipse(41, 24, 17, 15, pal::clear);
  lit(c, ramps::stone);
  for (int x = 10; x < 74; x += 9) c.vline(x, 4, 20, pal::stone1);
  c.shadeRect(38, 1, 7, 8, ramps::stone);  // keystone
  column(c, 86, 50, 100, 14, true);
  // The ground slab covers rows 98 to 106, over the columns' bases.
  c.shadeRect(1, 98, 104, 9, ramps::darkStone);
  for (int x = 1; x < 105; x += 13) c.vline(x, 99, 106, pal::stone0);
  c.shadeRect(30, 88, 16, 10, ramps::stone);
  c.shadeRect(74, 90, 10, 8, ramps::stone);
  c.shadeRect(98, 46, 7, 8, ramps::stone);
  // Vines hanging from the arch and climbing the columns.
  for (int v = 0; v < 6; ++v) {
    // Each vine starts on row 10 at a random column and grows down up to its random length.
    int x = rng.range(8, 74), y = 10, len = rng.range(8, 30);
    for (int k = 0; k < len; ++k) {
      // A vine stops at the first clear pixel under its start column, so it hangs only over stone
      // and never into the opening.
      if (c.get(x, y + k) == pal::clear) break;
      c.px(x + (k / 4) % 2, y + k, k % 3 ? pal::leaf2 : pal::leaf3);
    }
  }
  // Thirty probes in the lower band that paint only over pixels already drawn.
  for (int i = 0; i < 30; ++i) {
    int x = rng.range(2, 104), y = rng.range(80, 104);
    if (c.get(x, y) != pal::clear) c.px(x, y, i % 2 ? pal::leaf2 : pal::leaf1);
  }
  return finish(c);
}

Canvas mine() {
  Rng rng(41);
  Canvas c(112, 95);
  // Rocky hill.
  c.fillPolygon({{1, 93}, {8, 60}, {22, 34}, {40, 14}, {58, 1}, {76, 12}, {92, 30}, {104, 56},
                 {110, 93}},
                ramps::stone.base);
  // Pixels still in stone2 are toned. On row 60 the lit side is x below 38, dithered by bayer, and
  // the shaded side is x above 85.
  for (int y = 0; y < 95; ++y)
    for (int x = 0; x < 112; ++x) {
      if (c.get(x, y) != pal::stone2) continue;
      if (x < 58 - y / 3 && bayer(x, y) < 9) c.px(x, y, pal::stone3);
      else if (x > 70 + y / 4) c.px(x, y, pal::stone1);
    }
  for (int i = 0; i < 18; ++i) {  // strata and boulders
    int x = rng.range(12, 100), y = rng.range(20, 88);
    // A stratum goes in only where both its start and the point six columns right are on the hill.
    if (c.get(x, y) != pal::clear && c.get(x + 6, y) != pal::clear) {
      c.hline(x, x + rng.range(3, 8), y, pal::stone1);
      c.hline(x + 1, x + 4, y - 1, pal::stone4);
    }
  }
  // Timber-framed entrance with darkness inside.
  c.fillRect(38, 44, 36, 50, pal::ink);
  c.fillRect(41, 47, 30, 47, pal::cave0);
  c.ditherOver(41, 47, 30, 20, pal::cave0, pal::ink, 8);
  // Two posts and a lintel in the wood base colour, lit together in one pass.
  c.fillRect(35, 44, 5, 50, ramps::wood.base);
  c.fillRect(72, 44, 5, 50, ramps::wood.base);
  c.fillRect(32, 38, 48, 6, ramps::wood.base);
  lit(c, ramps::wood);
  c.hline(33, 78, 41, pal::wood2);
  // Rails running out of the dark.
  for (int y = 70; y < 94; y += 4) c.hline(46 - (y - 70) / 4, 66 + (y - 70) / 4, y, pal::wood1);
  // The two rails diverge from (48, 68) and (63, 68) down to (42, 93) and (70, 93).
  c.line(48, 68, 42, 93, pal::iron1);
  c.line(63, 68, 70, 93, pal::iron1);
  // A lantern on the post.
  c.fillRect(80, 46, 5, 6, pal::fire2);
  c.px(81, 47, pal::fire3);
  c.rect(79, 45, 7, 8, pal::iron0);
  c.px(82, 44, pal::iron0);
  return finish(c);
}

Canvas fence() {
  Canvas c(55, 21);
  // Rails fill rows 6 to 8 and 12 to 14, and the posts drawn next go over them.
  for (int y : {6, 12}) {
    c.fillRect(1, y, 53, 3, ramps::wood.base);
  }
  for (int x : {2, 25, 48}) {
    c.fillRect(x, 3, 5, 17, ramps::wood.base);
  }
  lit(c, ramps::wood);
  for (int x : {2, 25, 48}) {
    // Each post gets a pointed top, a grain line, and a nail head on each rail at rows 8 and 14.
    c.fillPolygon({{x, 3}, {x + 2, 1}, {x + 4, 3}}, pal::wood3);
    c.vline(x + 2, 5, 18, pal::wood2);
    c.px(x + 1, 8, pal::iron1);
    c.px(x + 1, 14, pal::iron1);
  }
  return finish(c);
}

}  // namespace

// Each key is set by map assignment, so a key used again later replaces this family's painter.
void addWorldPainters(Painters& p) {
  p["world-tree"] = tree;
  p["world-pine"] = pine;
  p["world-stump"] = stump;
  p["world-bush"] = bush;
  p["world-fiber"] = fiber;
  p["world-rock"] = rock;
  p["world-ore"] = ore;
  p["world-chest"] = chest;
  p["world-chest-open"] = chestOpen;
  p["world-fire-lit"] = fireLit;
  p["world-fire-out"] = fireOut;
  p["world-bench"] = bench;
  p["world-box"] = box;
  p["world-beacon-out"] = beaconOut;
  p["world-beacon-lit"] = beaconLit;
  p["world-trap"] = trap;
  p["landmark-wreck"] = wreck;
  p["landmark-ruins"] = ruins;
  p["landmark-mine"] = mine;
  p["landmark-fence"] = fence;
}

}  // namespace art
