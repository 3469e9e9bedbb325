// The homecoming: the rescue on the beach, the farewell from the ship's rail,
// the embrace at the door at home and an ordinary evening in the kitchen.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/story.hpp"
#include "art/story_figure.hpp"
#include "art/story_scenery.hpp"

namespace assetgen::story {
namespace {

// The canvas size as doubles, so expressions such as W / 2 and the rng ranges below stay in
// floating point.
constexpr double W = kWidth, H = kHeight;

// 阿舟 as he looks on the island: sea-green jacket, gold scarf, backpack.
Outfit hero_look() {
  // Starts from Outfit's defaults, so the fields not set here (skin, hair, shoes, pack colour,
  // hair style) keep whatever Outfit gives them.
  Outfit o;
  o.top = hex(0x2f6f6a);
  o.bottom = hex(0x3b4a5a);
  o.accent = pal::gold;
  o.backpack = true;
  return o;
}

// Hair::Long makes the figure painter add a hair mass behind the shoulders, and skirt lowers the
// torso's hem and widens its flare.
Outfit wife_look() {
  Outfit o;
  o.top = hex(0xc86f5a);
  o.bottom = hex(0x6a4a5a);
  o.accent = pal::cream;
  o.hair = hex(0x2b1d18);
  o.style = Hair::Long;
  o.skirt = true;
  return o;
}

// child switches the figure's proportions to a larger head and shorter limbs for the same h, and
// Pigtails adds two small hair circles behind the head.
Outfit daughter_look() {
  Outfit o;
  o.top = hex(0xf0c86a);
  o.bottom = hex(0x5a7aa0);
  o.accent = hex(0xe8663a);
  o.style = Hair::Pigtails;
  o.child = true;
  o.skirt = true;
  return o;
}

// A rescue vessel: white hull with an orange band, a bridge and a mast.
void rescue_ship(cairo_t* cr, double x, double y, double s, Rgb tint, double tint_k) {
  // Every colour of the ship passes through this blend, so tint_k 0 keeps the base colours and 1
  // paints the whole ship in tint; paint_rescue uses 0.3 to haze it into the distance.
  auto c = [&](Rgb base) { return mix(base, tint, tint_k); };
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  set(cr, c(hex(0xeef0ea)));
  // Hull in local units: deck at -30, keel at 8, bow rising to (190, -52) on the +x side, so the y
  // passed in sits near the waterline.
  polygon(cr, {{-160, -30}, {150, -30}, {190, -52}, {170, 8}, {-150, 8}});
  set(cr, c(pal::rescue));
  polygon(cr, {{-155, -12}, {176, -12}, {172, 0}, {-152, 0}});
  set(cr, c(hex(0xf6f6f0)));
  // Lower deckhouse and the bridge above it, both filled by the single cairo_fill below.
  cairo_rectangle(cr, -90, -70, 130, 40);
  cairo_rectangle(cr, -60, -100, 80, 30);
  cairo_fill(cr);
  set(cr, c(hex(0x3a4a55)));
  // Five windows 15 units apart from x -54; the last ends at 16, inside the bridge's span of -60
  // to 20.
  for (int i = 0; i < 5; ++i) cairo_rectangle(cr, -54 + i * 15, -92, 10, 10);
  cairo_fill(cr);
  set(cr, c(hex(0xd0d4cc)));
  cairo_set_line_width(cr, 4);
  // Mast from the bridge roof at -100, 50 units up.
  cairo_move_to(cr, -20, -100);
  cairo_line_to(cr, -20, -150);
  cairo_stroke(cr);
  set(cr, c(pal::rescue));
  cairo_rectangle(cr, 70, -50, 40, 20);
  cairo_fill(cr);
  // Restoring drops the translate, scale and line width, so the caller's state is unchanged.
  cairo_restore(cr);
}

// An orange inflatable rescue boat, bow toward +x.
void rescue_boat(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Shadow on the sand or water, drawn first so the hull covers its upper part.
  puff(cr, 0, 26, 190, 20, hex(0x2a3a36), 0.35);
  set(cr, hex(0x3a3f44));
  polygon(cr, {{-150, 0}, {130, 0}, {170, -20}, {150, 18}, {-140, 18}});
  // The inflated tube.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, hex(0xb84a2a));
  // The tube is stroked twice, a wide darker line and then a narrower brighter one 4 units higher,
  // followed by a thin highlight, which gives it a rounded, shaded edge.
  cairo_set_line_width(cr, 34);
  cairo_move_to(cr, -140, -10);
  cairo_curve_to(cr, 0, -10, 120, -8, 165, -30);
  cairo_stroke(cr);
  set(cr, pal::rescue);
  cairo_set_line_width(cr, 24);
  cairo_move_to(cr, -140, -14);
  cairo_curve_to(cr, 0, -14, 120, -12, 165, -34);
  cairo_stroke(cr);
  set(cr, hex(0xffb08a), 0.7);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, -120, -22);
  cairo_curve_to(cr, 0, -22, 110, -20, 150, -38);
  cairo_stroke(cr);
  // Outboard motor at the stern.
  set(cr, hex(0x2a2e33));
  // The motor block spans x -178 to -148, just behind the stern at -150.
  rounded_rect(cr, -178, -50, 30, 44, 6);
  cairo_fill(cr);
  // cairo saves line cap and width with the state, so the round cap set above does not leak to the
  // caller.
  cairo_restore(cr);
}

// Scatters count clouds with centres in x from -100 to W + 100, so some hang off the edges, and y
// between y0 and y1; each cloud is five overlapping puffs within rx of its centre with radii
// scaled from rx. Each cloud takes 23 draws from rng, so count shifts every later random choice in
// the scene.
void clouds(cairo_t* cr, Rng& rng, double y0, double y1, int count, Rgb c, double alpha) {
  for (int i = 0; i < count; ++i) {
    double x = rng.range(-100, W + 100), y = rng.range(y0, y1);
    double rx = rng.range(80, 220);
    for (int k = 0; k < 5; ++k) {
      puff(cr, x + rng.range(-rx, rx), y + rng.range(-12, 12), rx * rng.range(0.4, 0.8),
           rx * rng.range(0.12, 0.22), c, alpha);
    }
  }
}

}  // namespace

// Painted back to front: sky, sun and rays, sea with the ship, beach, boat, crew, hero and a final
// fog and vignette. Every random choice comes from rng in painting order, so adding or removing a
// draw early changes all the later ones.
void paint_rescue(cairo_t* cr, Rng& rng) {
  // The sky is filled to horizon + 2 and the sea from horizon to 30 below shore, so each band
  // overlaps the next and no seam shows.
  const double horizon = 300, shore = 430;
  const Pt sun{300, 170};
  vertical(cr, 0, 0, W, horizon + 2,
           {{0, hex(0x8fb9c0)}, {0.55, hex(0xd8d6bf)}, {0.9, hex(0xf6dca8)}, {1, hex(0xf8e2b4)}});
  // A wide faint glow, then a tight bright one, then the solid disc of radius 40.
  glow(cr, sun.x, sun.y, 760, hex(0xffe0a0), 0.55);
  glow(cr, sun.x, sun.y, 140, hex(0xfff4d8), 0.9);
  set(cr, hex(0xfffaea));
  cairo_arc(cr, sun.x, sun.y, 40, 0, 2 * M_PI);
  cairo_fill(cr);
  clouds(cr, rng, 50, 190, 7, hex(0xfff2dc), 0.35);
  // Rays of morning light through the thin mist.
  cairo_save(cr);
  // Screen blending lets the rays only lighten what is under them; the restore below returns to
  // normal blending.
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  for (int i = 0; i < 7; ++i) {
    // Seven angles from about 0.15 to 0.93 radians; with y growing downward these point down and
    // to the right of the sun, across the sea. Each wedge is 2000 long so its far end leaves the
    // canvas.
    double a = 0.15 + i * 0.13 + rng.range(-0.03, 0.03);
    double spread = rng.range(0.02, 0.05);
    cairo_move_to(cr, sun.x, sun.y);
    cairo_line_to(cr, sun.x + std::cos(a - spread) * 2000, sun.y + std::sin(a - spread) * 2000);
    cairo_line_to(cr, sun.x + std::cos(a + spread) * 2000, sun.y + std::sin(a + spread) * 2000);
    cairo_close_path(cr);
    // The radial gradient fades each wedge from alpha 0.2 at the sun to 0 at 1500 px; one pattern
    // is made and released per ray.
    cairo_pattern_t* g = cairo_pattern_create_radial(sun.x, sun.y, 0, sun.x, sun.y, 1500);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.75, 0.2);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.93, 0.75, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  gulls(cr, {{900, 110, 1.0}, {960, 135, 0.7}, {1500, 95, 0.8}}, hex(0x55605c), 0.6);

  // The sea and the ship waiting off the island.
  vertical(cr, 0, horizon, W, shore - horizon + 30, {{0, hex(0xbfd2c8)}, {0.5, hex(0x86b0a8)}, {1, hex(0x5f948f)}});
  glints(cr, rng, sun.x + 60, 140, horizon + 4, shore, 200, hex(0xfff2d0), 0.8);
  // Placed before the swells and fog so both lie over its hull.
  rescue_ship(cr, 1180, horizon + 8, 0.95, hex(0xc9d4cc), 0.3);
  swells(cr, rng, horizon + 30, shore - 20, 4, 1.5, 5, hex(0xadc8c0), hex(0x6d9e98), hex(0xf7f3e6), 0.35);
  fog(cr, rng, horizon + 10, 60, hex(0xf6eedb), 0.4, 40);

  // The beach.
  vertical(cr, 0, shore, W, H - shore,
           {{0, hex(0xbdb596)}, {0.15, hex(0xd3bf94)}, {0.6, hex(0xe0c898)}, {1, hex(0xcfae7a)}});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    double y = shore - 4 + i * 20;
    double ph = rng.range(0, 6.28);
    set(cr, hex(0xfbf7ea), 0.7 - i * 0.18);
    cairo_set_line_width(cr, 4 - i);
    cairo_move_to(cr, -20, y);
    // Points every 24 px from -20 to W + 20 so both ends leave the frame; the sine's period is
    // 2π·170, about 1068 px.
    for (double x = -20; x <= W + 20; x += 24) cairo_line_to(cr, x, y + std::sin(x / 170 + ph) * (5 + i * 3));
    cairo_stroke(cr);
  }
  // 阿舟's footprints leading from the woods on the right.
  for (int i = 0; i < 11; ++i) {
    // Eleven prints with t from 0 to 1: x runs from 1640 to 1160 and y from 700 to 560,
    // alternating 12 px to each side for left and right feet, and the scale shrinks from 1.8 by
    // 0.7 to 1.2 by 0.5 as the prints recede.
    double t = i / 10.0;
    double x = 1640 - t * 480 + (i % 2 ? 12 : -12), y = 700 - t * 140;
    set(cr, hex(0xa88a5e), 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.8 - t * 0.6, 0.7 - t * 0.2);
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // Bow toward +x, reaching to about x 640 at this scale.
  rescue_boat(cr, 470, 500, 1.0);
  // The crew member at the bow, reaching out a hand.
  Figure crew;
  crew.look.top = pal::rescue;
  crew.look.bottom = hex(0x2f3a46);
  crew.look.accent = hex(0xf6f6f0);
  crew.look.hair = hex(0x2b2420);
  crew.h = 280;
  // standing() gives near-neutral limbs; the front arm's swing of 1.35 rad is close to π/2, which
  // points it nearly level, reaching out.
  crew.pose = standing();
  crew.pose.torso = 0.16;
  crew.pose.head = -0.1;
  crew.pose.arm_front = {1.35, 0.1};
  crew.pose.arm_back = {-0.25, 0.3};
  crew.pose.leg_front = {0.2, 0.05};
  crew.pose.leg_back = {-0.15, 0.1};
  // stand_on solves the pose to find the lowest foot, so it must come after the pose is set; it
  // sets x and moves y so the feet rest on y 540.
  stand_on(crew, 720, 540);
  puff(cr, 725, 543, 60, 9, hex(0x6d5a3c), 0.4);
  subject(cr, [&](cairo_t* c) { draw(c, crew); });
  // Reflective bands on the life jacket.
  {
    // joints returns page positions of the posed, placed figure, so the band follows the hip and
    // neck wherever stand_on put him.
    Joints j = joints(crew);
    set(cr, hex(0xf3f0d8), 0.9);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, j.hip.x - 24, j.neck.y + 60);
    cairo_line_to(cr, j.hip.x + 30, j.neck.y + 64);
    cairo_stroke(cr);
  }

  // 阿舟 walking toward the hand, reaching back.
  Figure hero;
  hero.look = hero_look();
  hero.h = 290;
  // facing -1 mirrors the figure so forward points toward -x, toward the crew member and the boat.
  hero.facing = -1;
  hero.pose = walking(0.2);
  hero.pose.torso = 0.12;
  hero.pose.arm_front = {1.15, 0.15};
  // The ground here is 2 px above the crew member's.
  stand_on(hero, 980, 538);
  puff(cr, 980, 541, 70, 10, hex(0x6d5a3c), 0.4);
  subject(cr, [&](cairo_t* c) { draw(c, hero); });
  // Centred at x 850, midway between the crew member at 720 and the hero at 980, where their hands
  // meet.
  glow(cr, 850, 350, 80, hex(0xfff0c8), 0.45);

  // Fog and vignette come last so they cover the figures as well.
  fog(cr, rng, shore, 60, hex(0xfaf2e2), 0.22, 30);
  vignette(cr, 0.3);
}

void paint_voyage(cairo_t* cr, Rng& rng) {
  const double horizon = 370;
  const Pt sun{1320, 290};
  vertical(cr, 0, 0, W, horizon + 2,
           {{0, hex(0x4f7f8c)}, {0.45, hex(0x9fb8b0)}, {0.85, hex(0xf0d39a)}, {1, hex(0xf6d9a0)}});
  glow(cr, sun.x, sun.y, 700, hex(0xffd890), 0.5);
  glow(cr, sun.x, sun.y, 120, hex(0xfff2cf), 0.9);
  clouds(cr, rng, 120, 360, 9, hex(0xfbe6c4), 0.3);
  gulls(cr, {{560, 200, 1.1}, {640, 240, 0.8}, {700, 180, 0.6}}, hex(0x4f5a58), 0.6);

  // The sea, and far behind the ship the island, a strip of green.
  vertical(cr, 0, horizon, W, H - horizon, {{0, hex(0x8fb5ad)}, {0.3, hex(0x3f7f7c)}, {1, hex(0x1d4a4c)}});
  // Smaller y is higher on the canvas, so subtracting from entries 12 to 14 raises them into a
  // peak on the island's outline.
  auto isle = profile(rng, 33, horizon - 34, 22, 0.5);
  isle[12] -= 24;
  isle[13] -= 34;
  isle[14] -= 26;
  taper(isle, horizon + 2, 0.22);
  set(cr, hex(0x5f8a6a));
  fill_profile(cr, isle, 170, 760, horizon + 3);
  // Pines only between x 300 and 640, their bases following the island's outline through
  // profile_at.
  pines(cr, rng, 300, 640, [&](double x) { return profile_at(isle, 170, 760, x); }, 10, 20, 9,
        hex(0x4f7a5a));
  set(cr, hex(0xd9c08c), 0.8);
  // A pale strip 460 wide along the island's foot, at the horizon.
  cairo_rectangle(cr, 240, horizon - 2, 460, 4);
  cairo_fill(cr);
  fog(cr, rng, horizon - 6, 30, hex(0xf3e2c0), 0.35, 20);
  glints(cr, rng, sun.x, 160, horizon + 3, H, 260, hex(0xfff0c8), 0.7);
  swells(cr, rng, horizon + 12, H - 60, 6, 1.5, 14, hex(0x7fa9a2), hex(0x1f4f50), hex(0xe8f0e6), 0.35);
  // The ship's wake, a pale road running back to the island.
  cairo_save(cr);
  // Two sides, three layers each: a band from the point (470, horizon + 8) widening toward the
  // bottom, with outer edge at 860 + side·(260 + 60k) and inner edge at 860 + side·(200 + 40k).
  // For side -1 and k 0 that is 600 to 660 at the bottom; outer layers are wider and fainter
  // (alpha 0.22, 0.17, 0.12).
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 3; ++k) {
      set(cr, hex(0xf1f5ee), 0.22 - k * 0.05);
      cairo_move_to(cr, 470 + side * 4, horizon + 8);
      cairo_curve_to(cr, 520 + side * 30, 600, 700 + side * (120 + k * 40), 760, 860 + side * (260 + k * 60), H);
      cairo_line_to(cr, 860 + side * (200 + k * 40), H);
      cairo_curve_to(cr, 700 + side * (80 + k * 30), 770, 520 + side * 20, 610, 470, horizon + 8);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  // Squaring t crowds the foam near the horizon and spreads it toward the bottom, while scatter
  // grows from ±40 to ±300 and size from 8 to 48; at t 0.5 a puff lands a quarter of the way down
  // the sea. Each puff takes four draws from rng.
  for (int i = 0; i < 160; ++i) {
    double t = rng.next();
    double y = horizon + 10 + (H - horizon) * t * t;
    double x = 470 + (860 - 470) * t * t + rng.range(-1, 1) * (40 + 260 * t);
    puff(cr, x, y, 8 + 40 * t, 2 + 8 * t, hex(0xf6f8f2), rng.range(0.2, 0.5));
  }
  cairo_restore(cr);

  // The stern deck and its rail across the bottom right.
  {
    set(cr, hex(0x2d3b40));
    // The dark polygon is the deck's edge; the lighter gradient shape drawn inside it starts a
    // little further in, leaving a dark border.
    polygon(cr, {{1000, H}, {1120, 560}, {W, 520}, {W, H}});
    cairo_pattern_t* g = cairo_pattern_create_linear(1100, 540, 1400, H);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.65, 0.62, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.4, 0.36);
    cairo_move_to(cr, 1050, H);
    cairo_line_to(cr, 1150, 575);
    cairo_line_to(cr, W, 538);
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference, so the pattern is released after the fill.
    cairo_pattern_destroy(g);
  }

  // 阿舟 at the rail, looking back at the island, hands on the rail.
  Figure hero;
  hero.look = hero_look();
  hero.h = 330;
  hero.facing = -1;
  hero.pose = standing();
  hero.pose.torso = 0.1;
  hero.pose.head = 0.05;
  hero.pose.arm_front = {0.75, 0.35};
  hero.pose.arm_back = {0.6, 0.45};
  stand_on(hero, 1340, 538);
  // backlit paints a rim-coloured copy offset by (-4, -3) and the slightly darkened figure on top,
  // so a thin rim shows on the upper left; the rail below is drawn after him so it crosses his
  // legs.
  subject(cr, [&](cairo_t* c) { backlit(c, hero, hex(0xffe2a8), -4, -3, 0.08); });
  // Rail: posts and two white bars, in front of his legs.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The top bar is at y 390 at x 900 and rises 0.09 px per px to the right; each lower bar k lies
  // k·0.75 below it, so 0, 52.5 and 105 px down. At x 1340 the top bar is at about 350.
  auto rail_y = [](double x, double k) { return 390 + k * 0.75 - (x - 900) * 0.09; };
  set(cr, hex(0xe9ece4));
  // Posts every 150 px from x 940, each slanting 30 px right over its 190 px length.
  for (double x = 940; x < W + 40; x += 150) {
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, x, rail_y(x, 0));
    cairo_line_to(cr, x + 30, rail_y(x, 0) + 190);
    cairo_stroke(cr);
  }
  // The top bar is 12 wide and the two lower 7; the lower bars start slightly further right, by
  // k·0.16.
  for (double k : {0.0, 70.0, 140.0}) {
    cairo_set_line_width(cr, k == 0 ? 12 : 7);
    cairo_move_to(cr, 900 + k * 0.16, rail_y(900, k));
    cairo_line_to(cr, W + 20, rail_y(W + 20, k));
    cairo_stroke(cr);
  }
  set(cr, hex(0xffffff), 0.6);
  cairo_set_line_width(cr, 3);
  // Highlight 4 px above the top bar, along its whole length.
  cairo_move_to(cr, 900, rail_y(900, 0) - 4);
  cairo_line_to(cr, W + 20, rail_y(W + 20, 0) - 4);
  cairo_stroke(cr);
  // A lifebuoy on the rail.
  cairo_set_line_width(cr, 26);
  set(cr, pal::rescue);
  // A ring stroked 26 wide at radius 40, then four lighter arcs of 0.5 rad at each quarter turn
  // for the buoy's bands.
  cairo_arc(cr, 1560, 470, 40, 0, 2 * M_PI);
  cairo_stroke(cr);
  set(cr, hex(0xf6f6f0));
  for (int q = 0; q < 4; ++q) {
    cairo_arc(cr, 1560, 470, 40, q * M_PI / 2 + 0.35, q * M_PI / 2 + 0.85);
    cairo_stroke(cr);
  }
  // Also drops the round line cap set for the rail.
  cairo_restore(cr);
  vignette(cr, 0.3);
}

void paint_home(cairo_t* cr, Rng& rng) {
  // Dusk in the home town: deep blue sky, warm windows and an open door.
  vertical(cr, 0, 0, W, H, {{0, hex(0x1b2a44)}, {0.5, hex(0x34496a)}, {0.75, hex(0x6a6a80)}, {1, hex(0x2a2a33)}});
  // Stars only in the top 300 px.
  stars(cr, rng, 0, 0, W, 300, 120, hex(0xf4ecd6));
  glow(cr, 200, 560, 600, hex(0xd08a6a), 0.25);
  // The street stands back from the viewer: houses and family drawn smaller
  // about the roof's ridge, so the embrace sits above the page's caption.
  const double ridge = 40, far = 0.64;
  // Opens a cairo_save that the caller must close; it is used twice, closed by the restores after
  // the step and after the figures.
  auto back = [&] {
    cairo_save(cr);
    cairo_translate(cr, W / 2, ridge);
    cairo_scale(cr, far, far);
    cairo_translate(cr, -W / 2, -ridge);
  };
  auto atY = [&](double y) { return ridge + (y - ridge) * far; };
  auto atX = [&](double x) { return W / 2 + (x - W / 2) * far; };
  back();
  // Neighbouring roofs in silhouette, windows lit.
  set(cr, hex(0x1c2433));
  cairo_move_to(cr, -20, 620);
  cairo_line_to(cr, -20, 330);
  cairo_line_to(cr, 140, 250);
  cairo_line_to(cr, 300, 330);
  cairo_line_to(cr, 300, 620);
  cairo_close_path(cr);
  polygon(cr, {{1380, 620}, {1380, 300}, {1540, 210}, {W + 20, 300}, {W + 20, 620}});
  // Five lit windows 50 by 60, each with a glow and a 4 px cross at +23 and +28 that splits it
  // into four panes.
  for (auto [wx, wy] : {std::pair{60.0, 380.0}, {190.0, 380.0}, {1440.0, 360.0}, {1580.0, 360.0}, {1440.0, 480.0}}) {
    glow(cr, wx + 25, wy + 30, 90, pal::gold, 0.3);
    set(cr, hex(0xf2c877));
    cairo_rectangle(cr, wx, wy, 50, 60);
    cairo_fill(cr);
    set(cr, hex(0x1c2433));
    cairo_rectangle(cr, wx + 23, wy, 4, 60);
    cairo_rectangle(cr, wx, wy + 28, 50, 4);
    cairo_fill(cr);
  }

  // The family home: plaster walls in the blue hour, a tiled roof.
  const double hx0 = 330, hx1 = 1350, eave = 230, floor_y = 700;
  set(cr, hex(0x5a5e6e));
  cairo_rectangle(cr, hx0, eave, hx1 - hx0, floor_y - eave);
  cairo_fill(cr);
  vertical(cr, hx0, eave, hx1 - hx0, floor_y - eave, {{0, hex(0x3f4458)}, {1, hex(0x5c5864)}});
  set(cr, hex(0x2a2430));
  // The roof's peak is at y 40, the same as ridge, so the scaled house keeps its peak in place.
  polygon(cr, {{hx0 - 60, eave + 10}, {(hx0 + hx1) / 2, 40}, {hx1 + 60, eave + 10}});
  set(cr, hex(0x3a3240));
  cairo_set_line_width(cr, 3);
  // Eight tile lines between peak and eave, 200/9 px apart; each half-width grows in proportion to
  // its drop from the peak, matching the roof's slope, so every line ends on the roof's edges. All
  // are stroked once after the loop.
  for (int i = 1; i < 9; ++i) {
    double y = 40 + (eave - 30) * i / 9.0;
    double half = ((hx1 - hx0) / 2 + 60) * (y - 40) / (eave - 30);
    cairo_move_to(cr, (hx0 + hx1) / 2 - half, y);
    cairo_line_to(cr, (hx0 + hx1) / 2 + half, y);
  }
  cairo_stroke(cr);
  // Windows with lamplight.
  for (double wx : {420.0, 1130.0}) {
    glow(cr, wx + 60, 420, 200, pal::gold, 0.35);
    vertical(cr, wx, 340, 120, 150, {{0, hex(0xf6d58e)}, {1, hex(0xe9a95a)}});
    set(cr, hex(0x3a2e2a));
    cairo_set_line_width(cr, 8);
    cairo_rectangle(cr, wx, 340, 120, 150);
    cairo_move_to(cr, wx + 60, 340);
    cairo_line_to(cr, wx + 60, 490);
    cairo_move_to(cr, wx, 415);
    cairo_line_to(cr, wx + 120, 415);
    cairo_stroke(cr);
    // A flower box.
    set(cr, hex(0x5a3a2a));
    cairo_rectangle(cr, wx - 10, 492, 140, 22);
    cairo_fill(cr);
    // Six flowers 22 px apart in alternating colours, sitting on the top of the box at 486.
    for (int k = 0; k < 6; ++k) {
      set(cr, k % 2 ? hex(0xe8b4a0) : hex(0xf0c86a));
      cairo_arc(cr, wx + 8 + k * 22, 486, 9, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // The open door and the warm room behind it.
  const double dx0 = 730, dx1 = 950, dtop = 300;
  glow(cr, (dx0 + dx1) / 2, 540, 650, hex(0xffb060), 0.5);
  vertical(cr, dx0, dtop, dx1 - dx0, floor_y - dtop, {{0, hex(0xffe6a3)}, {0.6, hex(0xf6c070)}, {1, hex(0xe89a50)}});
  set(cr, hex(0xfff4d6), 0.6);
  cairo_rectangle(cr, dx0 + 30, dtop + 40, 60, 140);  // a lamp-lit hall and a picture frame
  cairo_fill(cr);
  set(cr, hex(0x7a4a2a));
  // The open door leaf: hinged at the frame's right edge, swinging 80 px outward, its bottom 20 px
  // below the floor.
  polygon(cr, {{dx1, dtop}, {dx1 + 80, dtop + 30}, {dx1 + 80, floor_y + 20}, {dx1, floor_y}});
  set(cr, hex(0x3a2a22));
  cairo_set_line_width(cr, 14);
  // The frame grows by 7 on the top and sides but its bottom edge stays at floor_y, where the step
  // covers it.
  cairo_rectangle(cr, dx0 - 7, dtop - 7, dx1 - dx0 + 14, floor_y - dtop + 7);
  cairo_stroke(cr);
  // A lantern beside the door.
  glow(cr, 1010, 330, 160, pal::gold, 0.6);
  set(cr, hex(0xffe6a3));
  rounded_rect(cr, 995, 305, 30, 48, 6);
  cairo_fill(cr);

  set(cr, hex(0x4a4650));
  // The step's bottom at floor_y + 26 is the point atY maps to the top of the street.
  cairo_rectangle(cr, dx0 - 60, floor_y, dx1 - dx0 + 120, 26);  // the step
  cairo_fill(cr);
  cairo_restore(cr);

  // The street, near the viewer, and the door's light spilling across it.
  const double street = atY(floor_y + 26), door0 = atX(dx0), door1 = atX(dx1);
  vertical(cr, 0, street, W, H - street, {{0, hex(0x3a3a44)}, {1, hex(0x1f2029)}});
  cairo_save(cr);
  cairo_move_to(cr, door0, street);
  cairo_line_to(cr, door1, street);
  cairo_line_to(cr, door1 + 420, H);
  cairo_line_to(cr, door0 - 360, H);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, street, 0, H);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.5, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.5, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // Cobbles.
  for (int i = 0; i < 160; ++i) {
    double x = rng.range(0, W), y = rng.range(street + 20, H);
    double k = (y - street) / (H - street);
    set(cr, hex(0x15161c), 0.35);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 2.2, 1);
    cairo_arc(cr, 0, 0, 4 + 8 * k, 0, M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.5 + 2 * k);
    cairo_stroke(cr);
  }

  // The embrace in the doorway's light: his wife holds him, his daughter
  // runs into his arms.
  const double ground = floor_y + 20;
  Figure hero;
  hero.look = hero_look();
  hero.h = 390;
  // Facing +1, toward the wife at x 905 who faces -1; both front arms swing about 1 rad forward
  // with bends, closing around each other.
  hero.facing = 1;
  hero.pose = standing();
  hero.pose.torso = 0.2;
  hero.pose.head = 0.15;
  hero.pose.arm_front = {1.05, 0.55};
  hero.pose.arm_back = {0.95, 0.8};
  hero.pose.leg_front = {0.25, 0.25};
  hero.pose.leg_back = {-0.25, 0.05};
  stand_on(hero, 790, ground);
  Figure wife;
  wife.look = wife_look();
  wife.h = 360;
  wife.facing = -1;
  wife.pose = standing();
  wife.pose.torso = 0.18;
  wife.pose.head = 0.2;
  wife.pose.arm_front = {1.45, 0.7};
  wife.pose.arm_back = {1.25, 0.9};
  stand_on(wife, 905, ground - 4);
  Figure girl;
  girl.look = daughter_look();
  girl.h = 200;
  girl.facing = -1;
  girl.pose = walking(0.3);
  girl.pose.torso = 0.25;
  girl.pose.head = -0.3;
  // Swings of 2.4 and 2.1 rad are past level (π/2), so both arms are raised toward her father.
  girl.pose.arm_front = {2.4, 0.2};
  girl.pose.arm_back = {2.1, 0.3};
  stand_on(girl, 870, ground + 16);
  // Reopens the scaled frame so the shadow and figures shrink with the house; closed by the
  // restore below.
  back();
  puff(cr, 850, ground + 10, 200, 16, hex(0x141218), 0.5);
  // Wife first, then the hero over her, then the girl in front of both.
  subject(cr, [&](cairo_t* c) { backlit(c, wife, hex(0xffd89a), 3, -2, 0.3); });
  subject(cr, [&](cairo_t* c) { backlit(c, hero, hex(0xffd89a), 3, -2, 0.3); });
  subject(cr, [&](cairo_t* c) { backlit(c, girl, hex(0xffe0a8), 3, -2, 0.25); });
  cairo_restore(cr);
  // After the restore, so the vignette covers the whole page.
  vignette(cr, 0.45);
}

void paint_everyday(cairo_t* cr, Rng& rng) {
  // The kitchen at supper time, under one warm lamp.
  vertical(cr, 0, 0, W, H, {{0, hex(0x6a4a36)}, {0.4, hex(0xc99a6a)}, {0.7, hex(0xd9b080)}, {1, hex(0x8a6040)}});
  const Pt lamp{840, 150};
  glow(cr, lamp.x, lamp.y + 120, 900, hex(0xffd08a), 0.55);
  // The room is seen from across the table: the family and the far wall
  // drawn smaller about the ceiling line, so they sit above the page's
  // caption; the table runs along the bottom, near the viewer.
  const double ceiling = 60, far = 0.6;
  // Where frame y 790 lands on the page once scaled: 60 + 730·0.6 = 498. The near table is shifted
  // up by tableTop - 790 = -292 so its top edge meets that line.
  const double tableTop = ceiling + (790 - ceiling) * far;
  // Scales only vertically about the ceiling, so y 560 to 700 maps to 360 to 444 while x stays
  // full width.
  cairo_save(cr);
  cairo_translate(cr, 0, ceiling);
  cairo_scale(cr, 1, far);  // the wainscot runs the whole width
  cairo_translate(cr, 0, -ceiling);
  // Wainscot along the bottom of the wall.
  vertical(cr, 0, 560, W, 140, {{0, hex(0x8a5a3a)}, {1, hex(0x6a4228)}});
  set(cr, hex(0x5a3822), 0.6);
  cairo_set_line_width(cr, 3);
  for (double x = 20; x < W; x += 60) {
    cairo_move_to(cr, x, 566);
    cairo_line_to(cr, x, 700);
  }
  cairo_stroke(cr);

  cairo_restore(cr);
  // This second frame scales both axes about (W/2, ceiling) for the window, shelf, stove and
  // family; it is closed before the table.
  cairo_save(cr);
  cairo_translate(cr, W / 2, ceiling);
  cairo_scale(cr, far, far);
  cairo_translate(cr, -W / 2, -ceiling);
  // The window: blue evening and rain outside.
  {
    const double x0 = 120, y0 = 150, w = 360, h = 330;
    vertical(cr, x0, y0, w, h, {{0, hex(0x23344e)}, {1, hex(0x4a5e78)}});
    for (int i = 0; i < 5; ++i) {
      glow(cr, x0 + 40 + i * 70, y0 + 250 + (i % 2) * 20, 30, pal::gold, 0.5);
    }
    // Clipping to the glass keeps the hills, rain and drops inside the window; the restore removes
    // the clip before the frame is drawn over the edges.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    set(cr, hex(0x1a2433));
    polygon(cr, {{x0, y0 + h}, {x0, y0 + 230}, {x0 + 90, y0 + 190}, {x0 + 160, y0 + 230}, {x0 + 250, y0 + 200},
                 {x0 + w, y0 + 240}, {x0 + w, y0 + h}});
    rain(cr, rng, x0, y0, w, h, 160, 0.15, 30, hex(0xb7c8dc), 0.5, 1.2);
    for (int i = 0; i < 18; ++i) {
      set(cr, hex(0xd6e2ee), 0.5);
      double px = rng.range(x0, x0 + w), py = rng.range(y0, y0 + h);
      cairo_arc(cr, px, py, rng.range(2, 4), 0, 2 * M_PI);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    set(cr, hex(0xf1e6d0));
    cairo_set_line_width(cr, 14);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x0 + w / 2, y0);
    cairo_line_to(cr, x0 + w / 2, y0 + h);
    cairo_move_to(cr, x0, y0 + h / 2);
    cairo_line_to(cr, x0 + w, y0 + h / 2);
    cairo_stroke(cr);
    set(cr, hex(0xe8d8bc));
    cairo_rectangle(cr, x0 - 20, y0 + h, w + 40, 20);
    cairo_fill(cr);
  }
  // Shelf with jars, and a child's drawing of the island pinned to the wall.
  {
    set(cr, hex(0x6a4228));
    cairo_rectangle(cr, 1180, 250, 380, 16);
    cairo_fill(cr);
    Rgb jars[] = {hex(0xd9a05a), hex(0xa7d7b7), hex(0xe8b4a0), hex(0xf0c86a), hex(0x9ab8c8)};
    // Odd jars are 14 px taller, and every jar's base sits on the shelf top at 250; each lid is 4
    // px narrower on each side and sits just above its jar.
    for (int i = 0; i < 5; ++i) {
      set(cr, jars[i], 0.9);
      rounded_rect(cr, 1200 + i * 70, 250 - 60 - (i % 2) * 14, 46, 60 + (i % 2) * 14, 8);
      cairo_fill(cr);
      set(cr, hex(0x5a3a2a));
      cairo_rectangle(cr, 1204 + i * 70, 250 - 66 - (i % 2) * 14, 38, 10);
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 640, 230);
    // The pinned drawing tilts -0.05 rad about its top left corner at (640, 230).
    cairo_rotate(cr, -0.05);
    set(cr, hex(0xfaf4e4));
    cairo_rectangle(cr, 0, 0, 150, 110);
    cairo_fill(cr);
    set(cr, hex(0x6fa8c8));
    cairo_rectangle(cr, 8, 60, 134, 42);
    cairo_fill(cr);
    set(cr, hex(0x7fb06a));
    cairo_move_to(cr, 30, 70);
    cairo_curve_to(cr, 50, 30, 100, 30, 120, 70);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, pal::ember);
    cairo_arc(cr, 75, 58, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, hex(0xf0c86a));
    cairo_arc(cr, 125, 25, 12, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // The stove and counter on the right, a pot steaming.
  {
    set(cr, hex(0x4a3a30));
    cairo_rectangle(cr, 1080, 540, 600, 200);
    cairo_fill(cr);
    set(cr, hex(0xe6d6bc));
    cairo_rectangle(cr, 1060, 528, 620, 20);
    cairo_fill(cr);
    set(cr, hex(0x3a3a3e));
    rounded_rect(cr, 1300, 460, 130, 72, 12);
    cairo_fill(cr);
    set(cr, hex(0x55555c));
    cairo_rectangle(cr, 1290, 456, 150, 12);
    cairo_fill(cr);
    // Four steam puffs rising 55 px each, growing and fading from alpha 0.3 to 0.15, swaying
    // sideways by sin(i·1.7)·20.
    for (int i = 0; i < 4; ++i) {
      puff(cr, 1365 + std::sin(i * 1.7) * 20, 420 - i * 55, 30 + i * 8, 24 + i * 5, hex(0xfff6e6), 0.3 - i * 0.05);
    }
    glow(cr, 1365, 545, 80, pal::ember, 0.5);
  }

  // Wife at the stove stirring, 阿舟 beside her with a plate of vegetables,
  // their daughter at the table drawing in her picture book.
  Figure wife;
  wife.look = wife_look();
  wife.look.backpack = false;
  wife.h = 400;
  wife.facing = 1;
  wife.pose = standing();
  wife.pose.torso = 0.08;
  wife.pose.head = 0.1;
  wife.pose.arm_front = {1.0, 0.7};
  wife.pose.arm_back = {0.7, 1.1};
  stand_on(wife, 1210, 800);
  subject(cr, [&](cairo_t* c) { draw(c, wife); });
  Figure hero;
  hero.look = hero_look();
  hero.look.backpack = false;
  hero.look.top = hex(0x5f8aa0);  // a house sweater, not the island jacket
  hero.h = 430;
  hero.facing = 1;
  hero.pose = standing();
  hero.pose.head = 0.0;
  hero.pose.arm_front = {1.2, 0.5};
  hero.pose.arm_back = {1.0, 0.6};
  stand_on(hero, 960, 810);
  subject(cr, [&](cairo_t* c) { draw(c, hero); });
  {
    // joints after stand_on gives the front hand's page position, so the plate and vegetables
    // follow his arm.
    Joints j = joints(hero);
    set(cr, hex(0xf4ecd6));
    cairo_save(cr);
    cairo_translate(cr, j.hand_front.x + 10, j.hand_front.y - 4);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, 46, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int k = 0; k < 4; ++k) {
      set(cr, k % 2 ? hex(0x7fb06a) : hex(0xe07a3a));
      cairo_arc(cr, j.hand_front.x - 14 + k * 12, j.hand_front.y - 10, 7, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // The daughter on a chair behind the table, bent over her book.
  Figure girl;
  girl.look = daughter_look();
  girl.h = 280;
  girl.facing = 1;
  // The pose is not taken from standing(). The legs swing 1.5 and 1.4 rad, nearly level thighs,
  // and the shin angle is swing minus bend, 0 and 0.1, so the shins hang down as if seated.
  girl.pose.torso = 0.4;
  girl.pose.head = 0.3;
  girl.pose.leg_front = {1.5, 1.5};
  girl.pose.leg_back = {1.4, 1.3};
  girl.pose.arm_front = {1.0, 0.5};
  girl.pose.arm_back = {0.8, 0.6};
  // Set directly rather than with stand_on: x and y place the hip at (575, 770), just above the
  // chair seat at 772.
  girl.x = 575;
  girl.y = 770;
  set(cr, hex(0x5a3822));
  // The chair's back post and seat are drawn before the girl so she sits in front of them.
  cairo_rectangle(cr, 495, 590, 16, 220);
  cairo_rectangle(cr, 495, 772, 110, 14);
  cairo_fill(cr);
  subject(cr, [&](cairo_t* c) { draw(c, girl); });
  cairo_restore(cr);

  // The supper table in front: the island diary, shells, a cup and her book.
  cairo_save(cr);
  // With this shift the fill from y 790, H - tableTop tall, covers the page from 498 exactly to
  // the bottom.
  cairo_translate(cr, 0, tableTop - 790);
  vertical(cr, 0, 790, W, H - tableTop, {{0, hex(0xa8744a)}, {0.1, hex(0x8a5a36)}, {1, hex(0x5a3820)}});
  set(cr, hex(0xc08a5a));
  cairo_rectangle(cr, 0, 790, W, 8);
  cairo_fill(cr);
  glow(cr, 840, 860, 500, hex(0xffd08a), 0.35);
  // Picture book open in front of the daughter, crayon drawing of the island.
  cairo_save(cr);
  cairo_translate(cr, 640, 830);
  // Squashed to 0.45 height so the book lies flat on the table; the thin strip down the middle is
  // its spine.
  cairo_scale(cr, 1, 0.45);
  set(cr, hex(0xfaf4e4));
  cairo_rectangle(cr, -110, -70, 220, 140);
  cairo_fill(cr);
  set(cr, hex(0x6fa8c8));
  cairo_rectangle(cr, -100, 0, 200, 60);
  cairo_fill(cr);
  set(cr, hex(0x7fb06a));
  cairo_arc(cr, 0, 10, 50, M_PI, 2 * M_PI);
  cairo_fill(cr);
  set(cr, hex(0xd0c0a0));
  cairo_rectangle(cr, -2, -70, 4, 140);
  cairo_fill(cr);
  cairo_restore(cr);
  // The island diary: a worn leather notebook with a strap.
  cairo_save(cr);
  cairo_translate(cr, 1000, 870);
  cairo_rotate(cr, -0.06);
  // The shadow and two rounded rectangles 8 px apart give the notebook its thickness; a page edge,
  // a strap and a gold ring outline follow.
  puff(cr, 8, 30, 170, 30, hex(0x2a1a10), 0.5);
  set(cr, hex(0x5a3524));
  rounded_rect(cr, -140, -36, 280, 80, 10);
  cairo_fill(cr);
  set(cr, hex(0x6e4430));
  rounded_rect(cr, -140, -44, 280, 76, 10);
  cairo_fill(cr);
  set(cr, hex(0xe8dcc0));
  cairo_rectangle(cr, -132, 28, 264, 8);
  cairo_fill(cr);
  set(cr, hex(0x3a2218));
  cairo_rectangle(cr, 60, -44, 18, 80);
  cairo_fill(cr);
  set(cr, pal::gold, 0.8);
  cairo_arc(cr, -40, -8, 16, 0, 2 * M_PI);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Shells from the island beach: a conch and two scallops.
  {
    cairo_save(cr);
    cairo_translate(cr, 1250, 860);
    cairo_rotate(cr, -0.3);
    set(cr, hex(0xf2dcc4));
    cairo_move_to(cr, -60, 0);
    cairo_curve_to(cr, -40, -40, 30, -40, 50, -10);
    cairo_line_to(cr, 70, 0);
    cairo_curve_to(cr, 40, 20, -20, 30, -60, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, hex(0xd9a488));
    cairo_set_line_width(cr, 3);
    for (int k = 0; k < 4; ++k) {
      cairo_arc(cr, -30 + k * 16, -4, 14 - k * 2, -1.9, 0.6);
      cairo_stroke(cr);
    }
    set(cr, hex(0xe8a890));
    cairo_move_to(cr, 50, -10);
    cairo_curve_to(cr, 40, 0, 40, 10, 60, 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // Each scallop is given as x, y and scale; it is a fan from -0.85π to -0.15π around the hinge
    // at (0, 20), with five ribs from the hinge.
    for (auto [sx, sy, sc] : {std::tuple{1380.0, 890.0, 1.0}, {1340.0, 915.0, 0.75}}) {
      cairo_save(cr);
      cairo_translate(cr, sx, sy);
      cairo_scale(cr, sc, sc * 0.8);
      set(cr, hex(0xf6e4d0));
      cairo_move_to(cr, 0, 20);
      cairo_arc(cr, 0, 20, 38, -M_PI * 0.85, -M_PI * 0.15);
      cairo_close_path(cr);
      cairo_fill(cr);
      set(cr, hex(0xd9a488));
      cairo_set_line_width(cr, 2);
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, 0, 20);
        cairo_line_to(cr, k * 13, -12 + std::abs(k) * 4);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  // A mug of tea.
  set(cr, hex(0xe8ecec));
  rounded_rect(cr, 300, 820, 60, 70, 8);
  cairo_fill(cr);
  cairo_set_line_width(cr, 8);
  // The handle is an arc from -1.4 to 1.4 rad, the right half of a circle beside the mug.
  cairo_arc(cr, 364, 852, 16, -1.4, 1.4);
  cairo_stroke(cr);
  set(cr, hex(0x9ab8c8));
  cairo_rectangle(cr, 300, 840, 60, 10);
  cairo_fill(cr);
  // Ends the table's shift; the lamp is drawn after it in page coordinates so it hangs in front of
  // everything.
  cairo_restore(cr);

  // The lamp above the table.
  set(cr, hex(0x3a2a22));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, lamp.x, 0);
  cairo_line_to(cr, lamp.x, lamp.y - 40);
  cairo_stroke(cr);
  set(cr, hex(0x6a5a4a));
  polygon(cr, {{lamp.x - 24, lamp.y - 40}, {lamp.x + 24, lamp.y - 40}, {lamp.x + 80, lamp.y + 10},
               {lamp.x - 80, lamp.y + 10}});
  glow(cr, lamp.x, lamp.y + 20, 220, pal::lamp, 0.7);
  set(cr, hex(0xfff4d6));
  // Angles 0 to π with y growing downward give the lower half-disc, the bulb showing under the
  // shade.
  cairo_arc(cr, lamp.x, lamp.y + 12, 14, 0, M_PI);
  cairo_fill(cr);
  vignette(cr, 0.45);
}

}  // namespace assetgen::story
