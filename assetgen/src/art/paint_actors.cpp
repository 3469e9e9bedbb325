// Living things: the hero's standing and stepping pictures, the creatures
// (all drawn facing right; the game mirrors them) and the bedroll.
#include <cmath>
#include <string>

#include "art/paint_util.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

using namespace paint;

// ---------------------------------------------------------------- hero
//
// Dark hair, teal jacket, brown backpack, navy trousers, dark boots.

enum class Facing { front, back, side };

void heroLegs(Canvas& c, int step) {
  // step 0 stands, 1 and 2 lift the left or the right foot.
  const int lift[3][2] = {{0, 0}, {2, 0}, {0, 2}};
  for (int leg = 0; leg < 2; ++leg) {
    int x = leg == 0 ? 8 : 12;
    int bottom = 29 - lift[step][leg];
    c.fillRect(x, 21, 3, bottom - 21, pal::blue0);
    c.vline(x, 21, bottom - 1, pal::blue1);
    c.fillRect(x, bottom - 1, 3, 2, pal::wood0);
  }
}

Canvas hero(Facing f, int step) {
  Canvas c(24, 32);
  if (f == Facing::side) {
    // Legs apart in the stride, the far one darker.
    const int stride[3][2] = {{0, 0}, {-3, 3}, {3, -3}};
    for (int leg = 1; leg >= 0; --leg) {
      int dx = stride[step][leg];
      Ix col = leg ? pal::blue0 : pal::blue1;
      c.thickLine(11, 21, 11 + dx, 28, 3, col);
      c.fillRect(10 + dx, 28, 4, 2, pal::wood0);
    }
    // Backpack on the left, body, arm swinging.
    c.shadeRect(5, 12, 5, 9, ramps::wood);
    c.px(5, 12, pal::wood4);
    c.fillRect(9, 12, 7, 10, pal::teal1);
    c.vline(9, 12, 21, pal::teal2);
    c.vline(15, 13, 21, pal::teal0);
    c.hline(9, 15, 20, pal::wood1);
    int swing = step == 0 ? 0 : (step == 1 ? 2 : -2);
    c.thickLine(12, 14, 12 + swing, 20, 2, pal::teal0);
    c.px(12 + swing, 21, pal::skin1);
    // Head in profile: nose to the right, hair behind.
    c.fillEllipse(12, 7, 4, 4, pal::skin1);
    c.px(16, 8, pal::skin1);
    c.fillRect(8, 3, 7, 3, pal::wood0);
    c.fillRect(8, 3, 3, 7, pal::wood0);
    c.px(11, 2, pal::wood1);
    c.px(14, 7, pal::ink);
    c.px(10, 6, pal::wood1);
    c.px(13, 10, pal::skin0);
    return finish(c);
  }
  heroLegs(c, step);
  // Arms swing opposite to the legs.
  int sw = step == 0 ? 0 : (step == 1 ? 1 : -1);
  c.fillRect(4, 13 - sw, 3, 8, pal::teal0);
  c.fillRect(17, 13 + sw, 3, 8, pal::teal0);
  c.px(5, 21 - sw, pal::skin1);
  c.px(18, 21 + sw, pal::skin1);
  c.fillRect(6, 12, 12, 10, pal::teal1);
  lit(c, ramps::teal);
  if (f == Facing::front) {
    c.vline(8, 12, 19, pal::wood2);  // backpack straps
    c.vline(15, 12, 19, pal::wood2);
    c.hline(7, 16, 20, pal::wood1);  // belt
    c.px(11, 20, pal::gold0);
    c.vline(11, 13, 19, pal::teal0);  // zip
  } else {
    c.shadeRect(7, 11, 10, 10, ramps::wood);  // backpack
    c.fillRect(8, 11, 8, 3, pal::wood3);
    c.hline(8, 15, 14, pal::wood1);
    c.px(11, 15, pal::gold0);
    c.fillRect(7, 4, 1, 1, pal::clear);
  }
  // Head.
  c.fillEllipse(11, 7, 5, 5, pal::skin1);
  c.fillRect(10, 11, 3, 1, pal::skin0);
  if (f == Facing::front) {
    c.fillRect(6, 2, 11, 3, pal::wood0);  // hair with a fringe
    c.px(6, 5, pal::wood0);
    c.px(16, 5, pal::wood0);
    c.px(6, 6, pal::wood0);
    c.px(16, 6, pal::wood0);
    c.px(9, 5, pal::wood0);
    c.px(8, 3, pal::wood1);
    c.px(9, 7, pal::ink);  // eyes
    c.px(13, 7, pal::ink);
    c.px(11, 9, pal::skin0);
    c.px(8, 6, pal::skin2);
  } else {
    c.fillEllipse(11, 6, 5, 5, pal::wood0);
    c.fillRect(7, 10, 9, 1, pal::wood0);
    c.px(9, 3, pal::wood1);
    c.px(8, 4, pal::wood1);
  }
  return finish(c);
}

// ---------------------------------------------------------------- four-legged creatures

struct Legs {
  int hip[4];    // x of each hip: far back, far front, near back, near front
  int swing[4];  // foot offset per leg for this frame
};

void legs(Canvas& c, const Legs& l, int hipY, int footY, Ix far, Ix nearCol, int width) {
  for (int i = 0; i < 4; ++i) {
    Ix col = i < 2 ? far : nearCol;
    c.thickLine(l.hip[i], hipY, l.hip[i] + l.swing[i], footY, width, col);
    c.px(l.hip[i] + l.swing[i] + 1, footY, pal::ink);
  }
}

// Gallop pose per frame: each leg's foot offset.
const int kTrot[4][4] = {{-3, 3, 3, -3}, {0, 0, 0, 0}, {3, -3, -3, 3}, {0, 0, 0, 0}};

Canvas wolf(int frame) {
  Canvas c(46, 30);
  const int* s = kTrot[frame == 0 ? 1 : (frame == 1 ? 0 : 2)];
  legs(c, {{11, 28, 14, 31}, {s[0], s[1], s[2], s[3]}}, 16, 27, pal::stone1, pal::stone2, 2);
  // Bushy tail raised behind.
  c.fillPolygon({{9, 12}, {3, 8}, {1, 4}, {5, 5}, {11, 10}}, pal::stone2);
  c.px(2, 4, pal::stone3);
  // Body with a pale belly and a dark back.
  c.fillEllipse(21, 14, 13, 6, pal::stone2);
  lit(c, ramps::stone);
  c.hline(14, 30, 19, pal::stone3);
  c.hline(13, 30, 8, pal::stone1);
  c.fillRect(26, 8, 6, 8, pal::stone2);  // neck ruff
  c.line(26, 9, 31, 15, pal::stone3);
  // Head: skull, long snout, pointed ears, yellow eye, bared teeth.
  c.fillEllipse(35, 10, 5, 4, pal::stone2);
  c.fillPolygon({{37, 9}, {44, 11}, {44, 14}, {37, 14}}, pal::stone2);
  c.px(44, 11, pal::ink);
  c.hline(39, 43, 14, pal::stone1);
  c.px(41, 13, pal::white);
  c.px(43, 13, pal::white);
  c.fillPolygon({{32, 7}, {33, 1}, {36, 6}}, pal::stone2);
  c.fillPolygon({{35, 6}, {37, 1}, {39, 7}}, pal::stone1);
  c.px(33, 3, pal::stone0);
  c.px(36, 9, pal::gold1);
  c.px(37, 9, pal::ink);
  c.px(33, 8, pal::stone3);
  return finish(c);
}

Canvas boar(int frame) {
  Canvas c(44, 30);
  const int* s = kTrot[frame == 0 ? 1 : (frame == 1 ? 0 : 2)];
  legs(c, {{10, 27, 13, 30}, {s[0] / 2, s[1] / 2, s[2] / 2, s[3] / 2}}, 20, 28, pal::wood0,
       pal::wood1, 3);
  // Barrel body, bristly ridge, curly tail.
  c.fillEllipse(20, 16, 15, 9, pal::wood1);
  lit(c, ramps::darkWood);
  for (int x = 8; x < 32; x += 3) c.line(x, 7 + (x > 20 ? 0 : 1), x + 2, 5 + (x > 20 ? 0 : 1), pal::wood0);
  c.line(6, 14, 3, 11, pal::wood1);
  c.px(3, 10, pal::wood1);
  c.px(4, 9, pal::wood1);
  // Head low in front, pink snout, white tusk, small ear, eye.
  c.fillPolygon({{30, 10}, {38, 13}, {42, 18}, {41, 22}, {31, 24}}, pal::wood1);
  c.lightTopLeft(ramps::darkWood);
  c.fillRect(40, 17, 3, 5, pal::skin0);
  c.px(41, 18, pal::ink);
  c.px(41, 20, pal::ink);
  c.line(38, 22, 39, 19, pal::white);
  c.px(39, 18, pal::cream);
  c.fillPolygon({{31, 10}, {33, 6}, {35, 11}}, pal::wood0);
  c.px(35, 14, pal::ink);
  c.px(35, 13, pal::red2);
  return finish(c);
}

Canvas deer(int frame) {
  Canvas c(44, 44);
  const int* s = kTrot[frame];
  legs(c, {{11, 26, 14, 29}, {s[0], s[1], s[2], s[3]}}, 26, 42, pal::wood1, pal::wood2, 2);
  // Slim body, white rump and tail, dappled back.
  c.fillEllipse(20, 24, 12, 6, pal::wood3);
  lit(c, {pal::wood2, pal::wood3, pal::wood4, pal::cream});
  c.fillRect(8, 20, 3, 5, pal::cream);
  c.px(7, 20, pal::white);
  c.hline(14, 26, 29, pal::cream);
  for (int x = 14; x < 28; x += 4) c.px(x, 21 + (x / 4) % 2, pal::cream);
  // Neck and head held high, ears, dark nose, antlers.
  c.fillPolygon({{26, 22}, {29, 12}, {33, 12}, {32, 24}}, pal::wood3);
  c.line(29, 13, 27, 21, pal::wood4);
  c.fillEllipse(33, 11, 3, 3, pal::wood3);
  c.fillPolygon({{34, 10}, {40, 12}, {40, 14}, {34, 14}}, pal::wood3);
  c.px(40, 12, pal::ink);
  c.px(33, 10, pal::ink);
  c.hline(36, 39, 14, pal::wood2);
  c.fillPolygon({{29, 9}, {27, 7}, {30, 8}}, pal::wood2);
  const Ix antler = pal::sand2;
  c.line(32, 8, 29, 1, antler);
  c.line(30, 4, 26, 2, antler);
  c.line(31, 6, 33, 3, antler);
  c.line(34, 8, 37, 1, antler);
  c.line(36, 4, 39, 3, antler);
  return finish(c);
}

Canvas rabbit(int frame) {
  // A hop: crouch, push, stretch in the air, land.
  const int lift[4] = {0, 1, 3, 1};
  const int stretch[4] = {0, 1, 3, 1};
  Canvas c(26, 22);
  int by = 15 - lift[frame];
  // Hind foot, body, front paw.
  c.fillRect(4 - stretch[frame], by + 3, 6, 2, pal::wood3);
  c.fillEllipse(10, by, 7 + stretch[frame] / 2, 5, pal::wood3);
  lit(c, {pal::wood2, pal::wood3, pal::wood4, pal::cream});
  c.fillRect(16 + stretch[frame], by + 3, 2, 2, pal::wood4);
  c.fillEllipse(3, by - 1, 2, 2, pal::white);  // tail puff
  // Head with long ears laid back, pink inner ear, eye.
  c.fillEllipse(17, by - 4, 4, 3, pal::wood3);
  c.fillPolygon({{14, by - 6}, {10, by - 13}, {12, by - 13}, {17, by - 7}}, pal::wood3);
  c.fillPolygon({{16, by - 7}, {15, by - 14}, {17, by - 14}, {19, by - 7}}, pal::wood2);
  c.line(12, by - 11, 15, by - 7, pal::skin2);
  c.px(18, by - 5, pal::ink);
  c.px(21, by - 4, pal::skin0);
  c.px(16, by - 5, pal::wood4);
  return finish(c);
}

Canvas crab(int frame) {
  Canvas c(30, 20);
  // Legs walking sideways, alternating.
  for (int i = 0; i < 3; ++i) {
    int up = (i + frame) % 2;
    c.line(9 - i * 2, 12, 3 - i * 1, 17 - up * 2, pal::red1);
    c.line(20 + i * 2, 12, 26 + i * 1, 17 - up * 2, pal::red1);
  }
  // Broad shell, lit from the top-left.
  c.fillEllipse(15, 11, 9, 5, pal::red2);
  c.shadeEllipse(15, 11, 9, 5, {pal::red1, pal::red2, pal::red3, pal::fire3});
  c.hline(9, 21, 15, pal::red1);
  // Claws raised; they open and close.
  int open = frame % 2;
  for (int side : {-1, 1}) {
    int cx = 15 + side * 11;
    c.line(15 + side * 7, 9, cx, 6, pal::red1);
    c.fillEllipse(cx, 4, 3, 2, pal::red2);
    c.px(cx - 1, 3, pal::red3);
    c.fillRect(cx - 1 + side, 1 - open, 1, 2 + open, pal::clear);
    c.px(cx + side * 2, 2 - open, pal::red2);
  }
  // Eyes on stalks.
  c.vline(12, 4, 6, pal::red1);
  c.vline(18, 4, 6, pal::red1);
  c.px(12, 3, pal::ink);
  c.px(18, 3, pal::ink);
  return finish(c);
}

Canvas bed() {
  Canvas c(42, 24);
  // Straw mat, a plaid blanket folded back at the head, a pillow.
  c.fillRect(1, 8, 40, 15, pal::sand1);
  lit(c, ramps::sand);
  for (int x = 4; x < 40; x += 4) c.vline(x, 10, 21, pal::sand0);
  c.fillRect(15, 5, 25, 16, pal::red1);
  lit(c, ramps::red);
  for (int x = 18; x < 39; x += 5) c.vline(x, 6, 19, pal::red0);
  for (int y = 9; y < 20; y += 5) c.hline(16, 38, y, pal::red0);
  c.fillRect(15, 5, 4, 16, pal::cream);  // folded-back sheet
  c.vline(18, 5, 20, pal::stone3);
  c.fillEllipse(8, 13, 6, 4, pal::cream);
  c.shadeEllipse(8, 13, 6, 4, ramps::pale);
  return finish(c);
}

}  // namespace

void addActorPainters(Painters& p) {
  const char* dirs[] = {"front", "back", "side"};
  for (int d = 0; d < 3; ++d)
    for (int step = 0; step < 3; ++step) {
      std::string key = std::string("actor-hero-") + dirs[d] + (step ? "-" + std::to_string(step) : "");
      p[key] = [d, step] { return hero(static_cast<Facing>(d), step); };
    }
  for (int f = 0; f < 3; ++f) {
    std::string suffix = f ? "-" + std::to_string(f) : "";
    p["actor-wolf" + suffix] = [f] { return wolf(f); };
    p["actor-boar" + suffix] = [f] { return boar(f); };
  }
  for (int f = 0; f < 4; ++f) {
    std::string suffix = "-" + std::to_string(f);
    p["actor-deer" + suffix] = [f] { return deer(f); };
    p["actor-rabbit" + suffix] = [f] { return rabbit(f); };
    p["actor-crab" + suffix] = [f] { return crab(f); };
  }
  p["actor-bed"] = bed;
}

}  // namespace art
