// The prologue: the storm at night, waking on the misty beach at dawn, and
// the abandoned camp's diary before the broken beacon in the fog.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/story.hpp"
#include "art/story_figure.hpp"
#include "art/story_scenery.hpp"

namespace assetgen::story {
namespace {

constexpr double W = kWidth, H = kHeight;

// The survey ship: a workboat with a wheelhouse, a mast and one lamp left
// burning. Drawn around its waterline centre, rolled by angle.
void survey_ship(cairo_t* cr, double x, double y, double scale, double angle, Rgb hull, Rgb lamp_c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  set(cr, hull);
  // Hull with a raised bow on the right.
  polygon(cr, {{-150, -18}, {120, -18}, {175, -46}, {150, 16}, {-140, 16}});
  // Wheelhouse, funnel, mast and rigging.
  cairo_rectangle(cr, -95, -58, 95, 42);
  cairo_rectangle(cr, -70, -82, 52, 26);
  cairo_rectangle(cr, -128, -50, 20, 34);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, 38, -18);
  cairo_line_to(cr, 38, -150);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 38, -150);
  cairo_line_to(cr, 160, -40);
  cairo_move_to(cr, 38, -150);
  cairo_line_to(cr, -60, -82);
  cairo_move_to(cr, 18, -120);
  cairo_line_to(cr, 60, -120);
  cairo_stroke(cr);
  // Crane arm over the stern: a survey ship's winch.
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, -120, -50);
  cairo_line_to(cr, -170, -100);
  cairo_stroke(cr);
  // Dark windows of the wheelhouse, and the one lamp on the mast.
  set(cr, mix(hull, hex(0x000000), 0.5));
  for (int i = 0; i < 3; ++i) cairo_rectangle(cr, -64 + i * 17, -76, 11, 12);
  cairo_fill(cr);
  set(cr, lamp_c);
  cairo_arc(cr, 38, -132, 5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void lightning(cairo_t* cr, Rng& rng, double x, double y, double to_y) {
  std::vector<Pt> main;
  main.push_back({x, y});
  while (main.back().y < to_y) {
    Pt p = main.back();
    main.push_back({p.x + rng.range(-38, 26), p.y + rng.range(22, 48)});
  }
  auto stroke = [&](const std::vector<Pt>& pts, double w, Rgb c, double a) {
    cairo_set_line_width(cr, w);
    set(cr, c, a);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (auto& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_stroke(cr);
  };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  std::vector<std::vector<Pt>> forks{main};
  for (std::size_t i = 2; i + 2 < main.size(); i += 3) {
    std::vector<Pt> fork{main[i]};
    double dir = rng.next() < 0.5 ? -1 : 1;
    for (int k = 0; k < 4; ++k) {
      Pt p = fork.back();
      fork.push_back({p.x + dir * rng.range(8, 34), p.y + rng.range(14, 34)});
    }
    forks.push_back(fork);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  for (std::size_t i = 0; i < forks.size(); ++i) {
    double k = i == 0 ? 1.0 : 0.5;
    stroke(forks[i], 26 * k, hex(0x6f8fb8), 0.12);
    stroke(forks[i], 9 * k, hex(0xb9d4f0), 0.35);
    stroke(forks[i], 3 * k, hex(0xf4f8ff), 0.95);
  }
  cairo_restore(cr);
}

}  // namespace

void paint_storm(cairo_t* cr, Rng& rng) {
  const double horizon = 370;
  const Pt bolt{1210, 0};
  // Night sky, lighter low down where the lightning fills the clouds.
  vertical(cr, 0, 0, W, horizon + 10,
           {{0, hex(0x05090d)}, {0.45, hex(0x0d1a22)}, {1, hex(0x1f3a44)}});
  glow(cr, bolt.x, 170, 640, hex(0x3c5f7c), 0.55);
  // Heavy cloud masses: dark bellies with the lightning catching their tops.
  for (int layer = 0; layer < 3; ++layer) {
    Rgb body = mix(hex(0x0a141b), hex(0x22384a), layer * 0.3);
    for (int i = 0; i < 38; ++i) {
      double x = rng.range(-120, W + 120);
      double y = rng.range(10, 220) + layer * 40;
      double lit = std::max(0.0, 1.0 - std::abs(x - bolt.x) / 700.0);
      puff(cr, x, y, rng.range(140, 300), rng.range(50, 110), mix(body, hex(0x5c7d9a), lit * 0.5),
           0.55 + 0.25 * layer);
    }
  }
  lightning(cr, rng, bolt.x, bolt.y, horizon - 20);
  // A far sheet of rain under the clouds.
  rain(cr, rng, 0, 140, W, horizon - 140, 900, -0.32, 60, hex(0x7f9bb0), 0.16, 1.2);

  // The sea: a dark plain at the horizon, swelling into huge waves in front.
  vertical(cr, 0, horizon, W, H - horizon, {{0, hex(0x1a333b)}, {0.3, hex(0x0f2229)}, {1, hex(0x060d10)}});
  set(cr, hex(0x6d8fa6), 0.35);
  cairo_rectangle(cr, 0, horizon - 1, W, 2);
  cairo_fill(cr);

  const double ship_x = 600, ship_y = 410, ship_s = 1.5, roll = -0.09;
  // Lamp light spilled over the water under the ship.
  glow(cr, ship_x + 60, ship_y + 40, 420, pal::ember, 0.2);
  swells(cr, rng, horizon + 6, ship_y - 20, 5, 6, 16, hex(0x1c3942), hex(0x15303a), hex(0x8fb2c4), 0.35);
  survey_ship(cr, ship_x, ship_y, ship_s, roll, hex(0x091216), pal::lamp);
  // The last lamp: a halo and its broken streak on the water.
  Pt lamp{ship_x + ship_s * (38 * std::cos(roll) + 132 * std::sin(roll)),
          ship_y + ship_s * (38 * std::sin(roll) - 132 * std::cos(roll))};
  glow(cr, lamp.x, lamp.y, 300, pal::gold, 0.5);
  glow(cr, lamp.x, lamp.y, 80, pal::lamp, 0.95);
  glow(cr, lamp.x, lamp.y, 20, hex(0xffffff), 1.0);
  swells(cr, rng, ship_y - 4, ship_y + 30, 2, 10, 14, hex(0x15303a), hex(0x12282f), hex(0x9fbfcf), 0.45);
  glints(cr, rng, lamp.x, 70, ship_y + 30, ship_y + 200, 90, pal::gold, 0.55);

  // Near waves, darker and taller, with foam along their crests.
  swells(cr, rng, ship_y + 40, H - 250, 5, 26, 100, hex(0x132c34), hex(0x08141a), hex(0xb8d0dc), 0.6);

  // Driftwood in the foreground with the hero clinging to it, looking up at
  // the ship's light.
  cairo_save(cr);
  cairo_translate(cr, 1250, 372);
  cairo_scale(cr, 0.8, 0.8);
  cairo_rotate(cr, -0.1);
  set(cr, hex(0x3a281b));
  rounded_rect(cr, -230, -20, 460, 40, 12);
  cairo_fill(cr);
  set(cr, hex(0x6b4a30));
  rounded_rect(cr, -222, -20, 444, 9, 4);
  cairo_fill(cr);
  set(cr, hex(0x241810));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -180 + i * 110, -4);
    cairo_line_to(cr, -120 + i * 110, -2);
  }
  cairo_stroke(cr);
  Figure hero;
  hero.look.top = hex(0x2f6f6a);
  hero.look.backpack = true;
  hero.h = 290;
  hero.facing = -1;
  hero.pose.torso = 0.75;
  hero.pose.head = -1.15;
  hero.pose.arm_front = {1.45, 0.35};
  hero.pose.arm_back = {1.25, 0.5};
  hero.pose.leg_front = {0.2, 0.4};
  hero.pose.leg_back = {-0.3, 0.5};
  hero.x = 230;
  hero.y = 90;
  // Lit faintly from the lightning behind.
  subject(cr, [&](cairo_t* c) { backlit(c, hero, hex(0x9fc0dc), 3, -3, 0.2); });
  cairo_restore(cr);
  // Water washing over the plank and the hero's legs.
  swells(cr, rng, 425, H + 20, 5, 20, 55, hex(0x0d2128), hex(0x050b0e), hex(0xcfe0e6), 0.7);

  // Driving rain over everything, heavier near the viewer.
  rain(cr, rng, -200, -50, W + 200, H + 50, 1400, -0.28, 70, hex(0xa9c3d4), 0.28, 1.4);
  rain(cr, rng, -200, -50, W + 200, H + 50, 260, -0.28, 140, hex(0xcfe0ea), 0.22, 2.4);
  vignette(cr, 0.75);
}

void paint_shore(cairo_t* cr, Rng& rng) {
  const double horizon = 285, shore = 400;
  const Pt sun{1150, 200};
  // A pale dawn through the mist: cool above, warm at the horizon.
  vertical(cr, 0, 0, W, horizon + 2,
           {{0, hex(0x8fa9aa)}, {0.5, hex(0xc9cfc0)}, {0.85, hex(0xf0d6b4)}, {1, hex(0xf6e0bf)}});
  glow(cr, sun.x, sun.y, 700, hex(0xffe2b0), 0.5);
  glow(cr, sun.x, sun.y, 160, hex(0xfff1d2), 0.8);
  set(cr, hex(0xfff6e2), 0.9);
  cairo_arc(cr, sun.x, sun.y, 44, 0, 2 * M_PI);
  cairo_fill(cr);
  fog(cr, rng, 200, 90, hex(0xf3e6cf), 0.35, 40);
  gulls(cr, {{760, 120, 1.0}, {820, 150, 0.7}, {1390, 100, 0.8}}, hex(0x4f5f5e), 0.7);
  // Far headlands fading into the mist, the nearer wooded one on the right.
  set(cr, hex(0xa9b9b2), 0.75);
  auto far = profile(rng, 33, horizon - 40, 32);
  taper(far, horizon, 0.3);
  fill_profile(cr, far, -300, 760, horizon + 4);
  auto ridge = profile(rng, 33, horizon - 95, 45, 0.5);
  for (auto& y : ridge) y = std::min(y, horizon - 10.0);
  taper(ridge, horizon, 0.25);
  set(cr, hex(0x8fa39c), 0.85);
  fill_profile(cr, ridge, 1180, W + 300, horizon + 6);
  pines(cr, rng, 1300, W + 40, [&](double x) { return profile_at(ridge, 1180, W + 300, x); }, 30, 64, 20,
        hex(0x8fa39c), 1.0);
  fog(cr, rng, horizon - 30, 90, hex(0xe9e4d4), 0.45, 50);

  // Calm sea with the sun's path on it.
  vertical(cr, 0, horizon, W, shore - horizon + 20,
           {{0, hex(0xc9d3c6)}, {0.4, hex(0x9fbab2)}, {1, hex(0x7ea49d)}});
  glints(cr, rng, sun.x, 120, horizon + 4, shore, 220, hex(0xfff4dc), 0.8);
  swells(cr, rng, horizon + 30, shore - 30, 5, 1.5, 5, hex(0xb4c8be), hex(0x86aaa1), hex(0xf6f1e2), 0.35);
  // The beach: wet sand mirroring the sky, then dry sand to the front.
  vertical(cr, 0, shore, W, H - shore,
           {{0, hex(0xb9b39a)}, {0.18, hex(0xcdb992)}, {0.5, hex(0xdcc495)}, {1, hex(0xc9ab78)}});
  glints(cr, rng, sun.x - 80, 160, shore + 4, shore + 90, 70, hex(0xfff1d6), 0.45);
  // Surf: thin lines of foam sliding up the beach.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    double y = shore - 6 + i * 22;
    double ph = rng.range(0, 6.28);
    set(cr, hex(0xfbf7ea), 0.75 - i * 0.15);
    cairo_set_line_width(cr, 4 - i * 0.6);
    cairo_move_to(cr, -20, y);
    for (double x = -20; x <= W + 20; x += 24) {
      cairo_line_to(cr, x, y + std::sin(x / (160 + i * 40) + ph) * (5 + i * 3) + std::sin(x / 47 + ph) * 2);
    }
    cairo_stroke(cr);
  }
  // Ripples in the sand, pebbles and shells.
  for (int i = 0; i < 70; ++i) {
    double x = rng.range(0, W), y = rng.range(shore + 110, H);
    double len = rng.range(30, 120) * (y / H);
    set(cr, hex(0xa8895e), rng.range(0.15, 0.35));
    cairo_set_line_width(cr, 1.5 + 2 * (y - shore) / (H - shore));
    cairo_move_to(cr, x - len, y);
    cairo_curve_to(cr, x - len / 3, y - 4, x + len / 3, y + 4, x + len, y);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(0, W), y = rng.range(shore + 60, H - 10);
    double r = rng.range(3, 9) * (y / H);
    set(cr, rng.next() < 0.5 ? hex(0x8d8273) : hex(0xf1e4cf), 0.9);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.4, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // Washed-up driftwood beside him.
  cairo_save(cr);
  cairo_translate(cr, 1080, 505);
  cairo_rotate(cr, 0.08);
  set(cr, hex(0x8a6a4a));
  rounded_rect(cr, -170, -16, 340, 32, 12);
  cairo_fill(cr);
  set(cr, hex(0xb08e68));
  rounded_rect(cr, -162, -16, 324, 8, 4);
  cairo_fill(cr);
  set(cr, hex(0x5e4631), 0.5);
  puff(cr, 0, 26, 200, 12, hex(0x7d6441), 0.5);
  cairo_restore(cr);

  // 阿舟 waking: propped on one arm on the sand, a hand to his head, facing
  // the sea and the low sun. His soaked backpack lies beside him.
  puff(cr, 560, 525, 260, 22, hex(0x8c7350), 0.45);
  cairo_save(cr);
  cairo_translate(cr, 300, 510);
  cairo_rotate(cr, -0.15);
  set(cr, hex(0x5b4c2c));
  rounded_rect(cr, -62, -70, 124, 92, 20);
  cairo_fill(cr);
  set(cr, hex(0x6b5a34));
  rounded_rect(cr, -56, -70, 112, 40, 18);
  cairo_fill(cr);
  set(cr, hex(0x8a6a3e));
  rounded_rect(cr, -70, -96, 140, 30, 15);
  cairo_fill(cr);
  set(cr, hex(0x3e3320));
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, -20, -30);
  cairo_line_to(cr, -20, 18);
  cairo_move_to(cr, 24, -30);
  cairo_line_to(cr, 24, 18);
  cairo_stroke(cr);
  cairo_restore(cr);

  Figure hero;
  hero.look.top = hex(0x2f6f6a);
  hero.look.accent = pal::gold;
  hero.h = 340;
  hero.facing = 1;
  hero.pose.torso = 1.05;
  hero.pose.head = -0.85;
  hero.pose.arm_back = {0.15, 0.05};
  hero.pose.arm_front = {-0.35, 0.9};
  hero.pose.leg_back = {-1.56, 0.05};
  hero.pose.leg_front = {-2.05, -1.5};
  hero.x = 600;
  hero.y = 455;
  subject(cr, [&](cairo_t* c) { draw(c, hero); });
  // Wet patches and the sunlit rim along his back.
  glow(cr, 720, 385, 180, hex(0xffe6bf), 0.25);

  // Mist drifting low over the beach.
  fog(cr, rng, shore - 10, 70, hex(0xf7efe0), 0.3, 40);
  fog(cr, rng, H - 40, 80, hex(0xf3e6cc), 0.12, 20);
  vignette(cr, 0.35);
}

namespace {

// The distress beacon: a lattice tower with a lamp house on top, one panel
// torn loose. ground is the foot of the tower.
void beacon_tower(cairo_t* cr, double x, double ground, double height, Rgb c, double lamp) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  double top = ground - height, half_base = height * 0.17, half_top = height * 0.05;
  auto left = [&](double t) { return x - half_base + (half_base - half_top) * t; };
  auto right = [&](double t) { return x + half_base - (half_base - half_top) * t; };
  auto yat = [&](double t) { return ground - (height * 0.82) * t; };
  set(cr, c);
  cairo_set_line_width(cr, height * 0.018);
  cairo_move_to(cr, left(0), yat(0));
  cairo_line_to(cr, left(1), yat(1));
  cairo_move_to(cr, right(0), yat(0));
  cairo_line_to(cr, right(1), yat(1));
  cairo_stroke(cr);
  cairo_set_line_width(cr, height * 0.008);
  const int bays = 5;
  for (int i = 0; i < bays; ++i) {
    double t0 = double(i) / bays, t1 = double(i + 1) / bays;
    cairo_move_to(cr, left(t0), yat(t0));
    cairo_line_to(cr, right(t0), yat(t0));
    cairo_move_to(cr, left(t0), yat(t0));
    cairo_line_to(cr, right(t1), yat(t1));
    if (i != 2) {  // one brace has fallen away
      cairo_move_to(cr, right(t0), yat(t0));
      cairo_line_to(cr, left(t1), yat(t1));
    }
  }
  cairo_stroke(cr);
  // The fallen brace hangs from one bolt.
  cairo_move_to(cr, right(0.4), yat(0.4));
  cairo_line_to(cr, right(0.4) + height * 0.03, yat(0.4) + height * 0.16);
  cairo_stroke(cr);
  // Platform, lamp house and roof.
  double py = yat(1);
  cairo_rectangle(cr, x - half_top * 2.2, py - height * 0.015, half_top * 4.4, height * 0.03);
  cairo_fill(cr);
  cairo_rectangle(cr, x - half_top * 1.3, py - height * 0.12, half_top * 2.6, height * 0.105);
  cairo_fill(cr);
  polygon(cr, {{x - half_top * 1.7, py - height * 0.12}, {x, top}, {x + half_top * 1.7, py - height * 0.12}});
  // A loose shutter panel swung open at an angle.
  cairo_save(cr);
  cairo_translate(cr, x + half_top * 1.3, py - height * 0.11);
  cairo_rotate(cr, 0.5);
  cairo_rectangle(cr, 0, 0, half_top * 1.6, height * 0.08);
  cairo_fill(cr);
  cairo_restore(cr);
  // The weak glow left in the lamp.
  double ly = py - height * 0.065;
  glow(cr, x, ly, height * 0.5, pal::ember, 0.28 * lamp);
  glow(cr, x, ly, height * 0.12, pal::lamp, 0.8 * lamp);
  set(cr, pal::lamp, 0.9 * lamp);
  cairo_rectangle(cr, x - half_top * 0.9, ly - height * 0.03, half_top * 1.8, height * 0.05);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An open notebook lying on a surface, seen from above at a slant.
void diary(cairo_t* cr, Rng& rng, double x, double y, double w, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  double h = w * 0.36;
  puff(cr, 8, h * 0.55, w * 0.62, h * 0.5, hex(0x1c1a14), 0.45);
  // Leather cover peeking out.
  set(cr, hex(0x5a3524));
  rounded_rect(cr, -w / 2 - 8, -h / 2 - 6, w + 16, h + 14, 8);
  cairo_fill(cr);
  // Two pages curving up at the spine.
  for (int side = -1; side <= 1; side += 2) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, side * w / 2, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.74, 0.64);
    cairo_pattern_add_color_stop_rgb(g, 0.25, 0.93, 0.89, 0.79);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.86, 0.75);
    cairo_move_to(cr, 0, -h / 2 + 4);
    cairo_curve_to(cr, side * w * 0.15, -h / 2 - 6, side * w * 0.35, -h / 2, side * w / 2, -h / 2 + 2);
    cairo_line_to(cr, side * w / 2, h / 2);
    cairo_curve_to(cr, side * w * 0.35, h / 2 - 2, side * w * 0.15, h / 2 - 8, 0, h / 2 + 2);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Handwriting: short wavy lines.
    set(cr, hex(0x3a3a48), 0.6);
    cairo_set_line_width(cr, w * 0.006);
    for (int line = 0; line < 7; ++line) {
      double ly = -h / 2 + h * (0.18 + line * 0.11);
      double x0 = side > 0 ? w * 0.06 : -w * 0.45;
      double len = w * rng.range(0.25, 0.38);
      if (side > 0 && line == 6) len *= 0.4;
      cairo_move_to(cr, x0, ly);
      for (double t = 0; t <= len; t += w * 0.012) {
        cairo_line_to(cr, x0 + t, ly + std::sin(t * 0.9 + line) * w * 0.004);
      }
      cairo_stroke(cr);
    }
  }
  // A little sketch of a flame on the right page: the diary's last advice.
  set(cr, pal::ember, 0.8);
  cairo_move_to(cr, w * 0.36, h * 0.3);
  cairo_curve_to(cr, w * 0.3, h * 0.2, w * 0.36, h * 0.1, w * 0.37, h * 0.02);
  cairo_curve_to(cr, w * 0.39, h * 0.12, w * 0.44, h * 0.2, w * 0.38, h * 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Pencil.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, hex(0xc99a3a));
  cairo_set_line_width(cr, w * 0.022);
  cairo_move_to(cr, w * 0.15, h * 0.62);
  cairo_line_to(cr, w * 0.55, h * 0.42);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void paint_beacon(cairo_t* cr, Rng& rng) {
  // Cold fog in the woods; everything far dissolves into the grey-green.
  vertical(cr, 0, 0, W, H, {{0, hex(0xaebdb6)}, {0.55, hex(0xc5cfc6)}, {1, hex(0x9aa99c)}});
  glow(cr, 1250, 180, 600, hex(0xe9e6d6), 0.5);
  const Rgb fogc = hex(0xd6ddd3);
  // Three rows of pines, each fainter with distance.
  struct Row { double ground, lo, hi, spacing; Rgb c; };
  for (Row r : {Row{420, 100, 180, 40, hex(0x9fb0a8)}, Row{460, 140, 240, 55, hex(0x7d948b)},
                Row{510, 180, 300, 80, hex(0x5c786c)}}) {
    auto ground = profile(rng, 17, r.ground, 20);
    pines(cr, rng, -40, W + 40, [&](double x) { return profile_at(ground, -40, W + 40, x); }, r.lo, r.hi,
          r.spacing, r.c);
    set(cr, r.c);
    fill_profile(cr, ground, -40, W + 40, H);
    fog(cr, rng, r.ground - 40, 120, fogc, 0.45, 50);
  }
  // The beacon on its rise, half lost in the fog.
  set(cr, hex(0x6d7f76));
  auto rise = profile(rng, 17, 455, 18);
  taper(rise, 530, 0.4);
  fill_profile(cr, rise, 950, 1500, 540);
  beacon_tower(cr, 1220, 466, 390, hex(0x55675f), 0.9);
  fog(cr, rng, 350, 200, fogc, 0.35, 40);
  fog(cr, rng, 505, 100, fogc, 0.5, 50);

  // The camp's clearing: moss and trodden earth.
  {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 520, 0, H);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.48, 0.55, 0.47);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.34, 0.4, 0.31);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.23, 0.27, 0.21);
    cairo_set_source(cr, g);
    fill_profile(cr, profile(rng, 17, 535, 20), -40, W + 40, H);
    cairo_pattern_destroy(g);
  }
  fog(cr, rng, 535, 50, fogc, 0.35, 40);
  for (int i = 0; i < 260; ++i) {
    double x = rng.range(0, W), y = rng.range(540, H);
    double k = (y - 535) / (H - 535);
    set(cr, rng.next() < 0.5 ? hex(0x7d9070) : hex(0x3e4b38), rng.range(0.3, 0.7));
    cairo_set_line_width(cr, 1 + 2 * k);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.range(-6, 6) * (1 + k), y - rng.range(6, 22) * (1 + k));
    cairo_stroke(cr);
  }

  // The abandoned tent: a torn canvas ridge on crooked poles.
  {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, hex(0x8f8a72));
    polygon(cr, {{40, 595}, {190, 395}, {450, 410}, {360, 555}, {310, 535}, {270, 600}});
    set(cr, hex(0x6d6854));
    polygon(cr, {{190, 395}, {270, 600}, {40, 595}});
    set(cr, hex(0x2d2a22));
    polygon(cr, {{190, 397}, {230, 535}, {140, 535}});
    set(cr, hex(0x4a3a2a));
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 190, 375);
    cairo_line_to(cr, 190, 600);
    cairo_move_to(cr, 450, 395);
    cairo_line_to(cr, 465, 575);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  fog(cr, rng, 560, 90, fogc, 0.3, 30);

  // The cold fire ring: stones around charred logs, no flame yet.
  {
    double fx = 930, fy = 600;
    puff(cr, fx, fy + 8, 150, 40, hex(0x26231d), 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, hex(0x2a221c));
    cairo_set_line_width(cr, 20);
    cairo_move_to(cr, fx - 70, fy + 10);
    cairo_line_to(cr, fx + 50, fy - 12);
    cairo_move_to(cr, fx - 40, fy - 16);
    cairo_line_to(cr, fx + 70, fy + 12);
    cairo_stroke(cr);
    set(cr, hex(0x55524a), 0.5);
    puff(cr, fx, fy - 4, 40, 10, hex(0x9a968a), 0.5);
    for (int i = 0; i < 11; ++i) {
      double a = i / 11.0 * 2 * M_PI;
      double sx = fx + std::cos(a) * 120, sy = fy + std::sin(a) * 34;
      set(cr, mix(hex(0x6f6a60), hex(0xa8a394), rng.next() * 0.6));
      cairo_save(cr);
      cairo_translate(cr, sx, sy);
      cairo_scale(cr, 1.5, 1);
      cairo_arc(cr, 0, 0, rng.range(13, 19), 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }

  // The diary on a stump in the foreground, the brightest thing in the fog.
  {
    double sx = 600, sy = 505;
    set(cr, hex(0x3e2c1f));
    polygon(cr, {{sx - 190, sy + 150}, {sx - 170, sy - 60}, {sx + 170, sy - 60}, {sx + 195, sy + 150}});
    set(cr, hex(0x9a7b58));
    cairo_save(cr);
    cairo_translate(cr, sx, sy - 60);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 172, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, hex(0x7a5d40));
    cairo_set_line_width(cr, 4);
    for (int ring = 1; ring < 5; ++ring) {
      cairo_arc(cr, 8, 4, ring * 34, 0, 2 * M_PI);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    glow(cr, sx, sy - 70, 260, hex(0xf4ecd6), 0.3);
    subject(cr, [&](cairo_t* c) { diary(c, rng, sx, sy - 64, 260, -0.08); });
  }
  fog(cr, rng, H - 20, 80, fogc, 0.12, 20);
  vignette(cr, 0.45);
}

}  // namespace assetgen::story
