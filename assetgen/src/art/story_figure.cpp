/*
 * Poses and paints simple human figures with cairo. dims turns a Figure's height into limb lengths
 * and widths, solve chains those lengths through the Pose's angles to place each joint in a local
 * frame with the hip at the origin, and paint draws the parts back to front after moving to (f.x,
 * f.y) and mirroring by facing. The public joints, stand_on, draw, silhouette and backlit all go
 * through solve, so a Figure's pose must be set before any of them is called.
 */
#include "art/story_figure.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::story {
namespace {

struct Dims {
  double torso, neck, head_r, upper, fore, thigh, shin, foot;
  double w_shoulder, w_hip, w_arm, w_fore, w_thigh, w_shin;
};

// Every length and width is a fraction of h; for an adult of h 390 the torso is 117 and the head
// radius 26.52, while a child of h 200 has a torso of 54 and a head radius of 19, relatively
// larger.
Dims dims(const Figure& f) {
  double h = f.h;
  if (f.look.child) {
    return {0.27 * h, 0.035 * h, 0.095 * h, 0.15 * h, 0.14 * h, 0.2 * h, 0.19 * h, 0.06 * h,
            0.085 * h, 0.075 * h, 0.065 * h, 0.055 * h, 0.085 * h, 0.07 * h};
  }
  return {0.3 * h, 0.04 * h, 0.068 * h, 0.17 * h, 0.16 * h, 0.235 * h, 0.23 * h, 0.06 * h,
          0.09 * h, 0.075 * h, 0.06 * h, 0.05 * h, 0.085 * h, 0.068 * h};
}

Pt add(Pt a, Pt b, double k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
// down(π/2) = (1, 0), a limb pointing level and forward.
Pt down(double a) { return {std::sin(a), std::cos(a)}; }  // 0 = straight down, + forward

// Joint positions in the figure's own frame: hip at the origin, forward = +x.
struct Local {
  Pt hip, neck, shoulder, head;
  Pt elbow_b, hand_b, elbow_f, hand_f, knee_b, foot_b, knee_f, foot_f;
  double shin_b, shin_f;
};

// The torso angle tilts the up vector; the neck sits a torso length from the hip and the shoulder
// half an arm width below it. Forearms add bend to swing, so elbows bend forward, while shins use
// swing minus bend, so knees bend backward; standing()'s front leg {0.06, 0.02} gives a shin angle
// of 0.04.
Local solve(const Figure& f) {
  Dims d = dims(f);
  const Pose& p = f.pose;
  Local l;
  // y is negated because canvas y grows downward.
  Pt up{std::sin(p.torso), -std::cos(p.torso)};
  l.neck = add(l.hip, up, d.torso);
  l.shoulder = add(l.hip, up, d.torso - d.w_arm * 0.5);
  double ha = p.torso + p.head;
  l.head = add(l.neck, {std::sin(ha), -std::cos(ha)}, d.neck + d.head_r);
  auto arm = [&](const Limb& a, Pt& elbow, Pt& hand) {
    elbow = add(l.shoulder, down(a.swing), d.upper);
    hand = add(elbow, down(a.swing + a.bend), d.fore);
  };
  auto leg = [&](const Limb& g, Pt& knee, Pt& foot, double& shin) {
    knee = add(l.hip, down(g.swing), d.thigh);
    shin = g.swing - g.bend;
    foot = add(knee, down(shin), d.shin);
  };
  arm(p.arm_back, l.elbow_b, l.hand_b);
  arm(p.arm_front, l.elbow_f, l.hand_f);
  leg(p.leg_back, l.knee_b, l.foot_b, l.shin_b);
  leg(p.leg_front, l.knee_f, l.foot_f, l.shin_f);
  return l;
}

// Mirrors x by facing, matching the horizontal scale paint applies, so joint positions agree with
// what is drawn.
Pt to_picture(const Figure& f, Pt p) { return {f.x + p.x * f.facing, f.y + p.y}; }

// Per-part colours: the figure's own, or one colour for silhouettes.
struct Inks {
  Rgb skin, hair, top, top_dark, bottom, bottom_dark, shoes, accent, pack, pack_dark, face;
  bool flat;
};

// The dark variants are blended 30 % toward a fixed shade (35 % for the pack); the face colour is
// fixed.
Inks inks_of(const Outfit& o) {
  Rgb shade = hex(0x10201f);
  return {o.skin, o.hair, o.top, mix(o.top, shade, 0.3), o.bottom, mix(o.bottom, shade, 0.3),
          o.shoes, o.accent, o.pack, mix(o.pack, shade, 0.35), hex(0x2a1d18), false};
}

// flat tells paint to skip the torso gradient, the eye, ear and cheek, and the backpack strap, so
// a silhouette is one even shape.
Inks flat_inks(Rgb c) { return {c, c, c, c, c, c, c, c, c, c, c, true}; }

void segment(cairo_t* cr, Pt a, Pt b, double w) {
  cairo_set_line_width(cr, w);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

void limb(cairo_t* cr, Pt a, Pt b, Pt c, double w1, double w2) {
  segment(cr, a, b, w1);
  segment(cr, b, c, w2);
}

void foot(cairo_t* cr, Pt ankle, double shin, double len, double w) {
  // The sole stays near level; it tips a little with the shin.
  double a = -shin * 0.5;
  segment(cr, ankle, {ankle.x + std::cos(a) * len, ankle.y - std::sin(a) * len + w * 0.15}, w);
}

// All parts are drawn into a pushed group and then painted with alpha, so at alpha below 1
// overlapping parts do not show through each other. The order is long hair, far arm, far leg, near
// leg, backpack, torso, head, then near arm.
void paint(cairo_t* cr, const Figure& f, const Inks& k, double alpha) {
  Dims d = dims(f);
  Local l = solve(f);
  const Outfit& o = f.look;
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  // A facing of -1 mirrors the local frame, so forward (+x) points left on the page.
  cairo_scale(cr, f.facing, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_push_group(cr);

  double ta = f.pose.torso;
  Pt up{std::sin(ta), -std::cos(ta)};
  Pt fwd{std::cos(ta), std::sin(ta)};

  // Long hair falls behind the shoulders.
  if (o.style == Hair::Long) {
    set(cr, k.hair);
    Pt top = add(l.head, {-d.head_r * 0.2, -d.head_r * 0.6});
    cairo_move_to(cr, top.x, top.y);
    Pt back = add(l.head, {-d.head_r * 1.1, d.head_r * 0.2});
    Pt low = add(l.neck, up, -d.torso * 0.22);
    low = add(low, fwd, -d.w_shoulder * 0.7);
    Pt low2 = add(low, fwd, d.w_shoulder * 0.5);
    cairo_curve_to(cr, back.x, top.y, back.x, back.y, low.x, low.y);
    cairo_line_to(cr, low2.x, low2.y);
    cairo_line_to(cr, l.head.x, l.head.y);
    cairo_close_path(cr);
    cairo_fill(cr);
  }

  // Far limbs first, in the shaded colours.
  set(cr, k.top_dark);
  limb(cr, l.shoulder, l.elbow_b, l.hand_b, d.w_arm, d.w_fore);
  set(cr, k.flat ? k.skin : mix(k.skin, hex(0x10201f), 0.2));
  cairo_arc(cr, l.hand_b.x, l.hand_b.y, d.w_fore * 0.55, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, k.bottom_dark);
  limb(cr, l.hip, l.knee_b, l.foot_b, d.w_thigh, d.w_shin);
  set(cr, k.shoes);
  foot(cr, l.foot_b, l.shin_b, d.foot, d.w_shin * 0.8);
  set(cr, k.bottom);
  limb(cr, l.hip, l.knee_f, l.foot_f, d.w_thigh, d.w_shin);
  set(cr, k.shoes);
  foot(cr, l.foot_f, l.shin_f, d.foot, d.w_shin * 0.8);

  if (o.backpack) {
    set(cr, k.pack_dark);
    Pt a = add(add(l.neck, up, -d.torso * 0.12), fwd, -d.w_shoulder * 0.55);
    Pt b = add(add(l.hip, up, d.torso * 0.22), fwd, -d.w_hip * 0.55);
    Pt a2 = add(a, fwd, -d.w_shoulder * 1.1), b2 = add(b, fwd, -d.w_shoulder * 1.05);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, a2.x, a2.y);
    cairo_line_to(cr, b2.x, b2.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, d.w_arm * 0.5);
    cairo_stroke(cr);
    set(cr, k.pack);
    Pt m = add(a2, fwd, d.w_shoulder * 0.15);
    Pt mb = add(b2, fwd, d.w_shoulder * 0.15);
    segment(cr, add(m, up, -d.torso * 0.12), mb, d.w_arm * 0.7);
    // Bedroll on top.
    set(cr, k.flat ? k.pack : hex(0x8a6a3e));
    Pt r1 = add(a, up, d.w_arm * 0.45), r2 = add(a2, up, d.w_arm * 0.45);
    segment(cr, add(r1, fwd, d.w_arm * 0.2), add(r2, fwd, -d.w_arm * 0.2), d.w_arm * 1.0);
  }

  // Torso: a tapered jacket (or dress) from the hips to the shoulders.
  {
    Pt s1 = add(l.neck, fwd, d.w_shoulder * 0.55), s2 = add(l.neck, fwd, -d.w_shoulder * 0.55);
    // A skirt puts the hem 0.32 thigh lengths below the hip and flares it to 1.15 hip widths,
    // against 0.08 and 0.62 otherwise.
    double hem = o.skirt ? 0.32 : 0.08;
    double flare = o.skirt ? 1.15 : 0.62;
    Pt h0 = add(l.hip, up, -d.thigh * hem);
    Pt h1 = add(h0, fwd, d.w_hip * flare), h2 = add(h0, fwd, -d.w_hip * flare);
    if (!k.flat) {
      cairo_pattern_t* g = cairo_pattern_create_linear(s2.x, s2.y, s1.x, s1.y);
      cairo_pattern_add_color_stop_rgb(g, 0, k.top_dark.r, k.top_dark.g, k.top_dark.b);
      cairo_pattern_add_color_stop_rgb(g, 0.6, k.top.r, k.top.g, k.top.b);
      Rgb lit = mix(k.top, hex(0xffffff), 0.12);
      cairo_pattern_add_color_stop_rgb(g, 1, lit.r, lit.g, lit.b);
      cairo_set_source(cr, g);
      // cairo_set_source keeps its own reference, so the pattern can be released before the fill.
      cairo_pattern_destroy(g);
    } else {
      set(cr, k.top);
    }
    cairo_move_to(cr, s1.x, s1.y);
    cairo_line_to(cr, h1.x, h1.y);
    cairo_line_to(cr, h2.x, h2.y);
    cairo_line_to(cr, s2.x, s2.y);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, d.w_arm * 0.6);
    cairo_stroke(cr);
    if (o.backpack && !k.flat) {
      set(cr, k.pack_dark);
      segment(cr, add(l.neck, fwd, -d.w_shoulder * 0.05), add(l.hip, up, d.torso * 0.3), d.w_arm * 0.28);
    }
    // Scarf or collar.
    set(cr, k.accent);
    segment(cr, add(l.neck, fwd, -d.w_shoulder * 0.35), add(l.neck, fwd, d.w_shoulder * 0.35),
            d.w_arm * 0.75);
  }

  // Head with its hair.
  {
    double r = d.head_r;
    double ha = f.pose.torso + f.pose.head;
    cairo_save(cr);
    cairo_translate(cr, l.head.x, l.head.y);
    // Rotating by torso plus head angle keeps the nose, eye and cheek offsets in line with the
    // tilted head.
    cairo_rotate(cr, ha);
    set(cr, k.skin);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // Nose.
    cairo_arc(cr, r * 0.92, r * 0.12, r * 0.2, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, k.hair);
    // Hair over the crown and the back of the head; the hairline runs from
    // the forehead over the temple to behind the ear.
    cairo_arc_negative(cr, 0, 0, r * 1.06, -1.0, 2.25);
    cairo_line_to(cr, -r * 0.2, r * 0.2);
    cairo_curve_to(cr, r * 0.05, -r * 0.2, r * 0.25, -r * 0.55, r * 0.6, -r * 0.86);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (o.style == Hair::Bun) {
      cairo_arc(cr, -r * 0.85, -r * 0.75, r * 0.45, 0, 2 * M_PI);
      cairo_fill(cr);
    } else if (o.style == Hair::Pigtails) {
      cairo_arc(cr, -r * 1.05, r * 0.1, r * 0.38, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, -r * 0.55, -r * 0.95, r * 0.32, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    if (!k.flat) {
      set(cr, k.face);
      cairo_arc(cr, r * 0.5, -r * 0.08, r * 0.1, 0, 2 * M_PI);
      cairo_fill(cr);
      set(cr, k.skin, 1);
      cairo_arc(cr, -r * 0.1, r * 0.15, r * 0.2, 0, 2 * M_PI);  // ear
      cairo_fill(cr);
      set(cr, hex(0xd9806a), 0.35);
      cairo_arc(cr, r * 0.45, r * 0.35, r * 0.18, 0, 2 * M_PI);  // cheek
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }

  // Near arm last, so reaching and hugging arms cross the body.
  set(cr, k.top);
  limb(cr, l.shoulder, l.elbow_f, l.hand_f, d.w_arm, d.w_fore);
  set(cr, k.skin);
  cairo_arc(cr, l.hand_f.x, l.hand_f.y, d.w_fore * 0.6, 0, 2 * M_PI);
  cairo_fill(cr);

  // Flattens the group into a source and paints it once at alpha, then the restore ends the
  // translate and mirror.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace

Joints joints(const Figure& f) {
  Local l = solve(f);
  Joints j;
  j.hip = to_picture(f, l.hip);
  j.neck = to_picture(f, l.neck);
  j.head = to_picture(f, l.head);
  j.hand_back = to_picture(f, l.hand_b);
  j.hand_front = to_picture(f, l.hand_f);
  j.foot_back = to_picture(f, l.foot_b);
  j.foot_front = to_picture(f, l.foot_f);
  // head_r is a length and needs no mapping to the page.
  j.head_r = dims(f).head_r;
  return j;
}

void stand_on(Figure& f, double x, double ground) {
  f.x = x;
  f.y = 0;
  Local l = solve(f);
  // The lowest foot in local y, plus 0.4 of the shin width for the foot's stroke; for example, a
  // lowest point of 200 and a ground of 540 puts f.y, the hip, at 340.
  double lowest = std::max(l.foot_b.y, l.foot_f.y) + dims(f).w_shin * 0.4;
  f.y = ground - lowest;
}

void draw(cairo_t* cr, const Figure& f) { paint(cr, f, inks_of(f.look), 1.0); }

void silhouette(cairo_t* cr, const Figure& f, Rgb c, double alpha) { paint(cr, f, flat_inks(c), alpha); }

// First a rim-coloured flat copy shifted by (dx, dy), then the figure in its own colours darkened
// by darken over it, so only a sliver of rim shows on the side of the shift. The face colour is
// left out of the darkening.
void backlit(cairo_t* cr, const Figure& f, Rgb rim, double dx, double dy, double darken) {
  Figure shifted = f;
  shifted.x += dx;
  shifted.y += dy;
  paint(cr, shifted, flat_inks(rim), 1.0);
  Inks k = inks_of(f.look);
  Rgb shade = hex(0x140f14);
  for (Rgb* c : {&k.skin, &k.hair, &k.top, &k.top_dark, &k.bottom, &k.bottom_dark, &k.shoes, &k.accent,
                 &k.pack, &k.pack_dark}) {
    *c = mix(*c, shade, darken);
  }
  paint(cr, f, k, 1.0);
}

// phase is in cycles: at 0.25, s is 1 and c is 0, so the front leg swings 0.42 and the back leg
// -0.42, both with bend 0.15. Arms swing opposite the legs.
Pose walking(double phase) {
  double s = std::sin(phase * 2 * M_PI);
  double c = std::cos(phase * 2 * M_PI);
  Pose p;
  p.torso = 0.06;
  p.leg_front = {0.42 * s, 0.15 + 0.35 * std::max(0.0, -c)};
  p.leg_back = {-0.42 * s, 0.15 + 0.35 * std::max(0.0, c)};
  p.arm_front = {-0.35 * s, 0.25};
  p.arm_back = {0.35 * s, 0.25};
  return p;
}

// Torso and head keep Pose's defaults; only small limb angles are set.
Pose standing() {
  Pose p;
  p.leg_front = {0.06, 0.02};
  p.leg_back = {-0.06, 0.02};
  p.arm_front = {0.08, 0.12};
  p.arm_back = {-0.06, 0.1};
  return p;
}

}  // namespace assetgen::story
