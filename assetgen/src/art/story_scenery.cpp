/*
 * Paints seascape scenery with cairo. swells draws wave rows from far to near, each a filled
 * outline built from four random sines, then strokes foam along its higher crests. gulls strokes
 * each bird as a pair of wing curves. Both functions save and restore the cairo state. The order
 * of Rng calls fixes the picture, so a given seed always draws the same scene.
 */
#include "art/story_scenery.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::story {

void swells(cairo_t* cr, Rng& rng, double y_top, double y_bottom, int rows, double amp_far,
            double amp_near, Rgb far, Rgb near, Rgb foam, double foam_alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int r = 0; r < rows; ++r) {
    // t runs 0..1 from far to near; a single row gets t = 1 so there is no division by zero.
    double t = rows == 1 ? 1.0 : double(r) / (rows - 1);
    // Squaring bunches far rows toward y_top: with 5 rows, r = 2 gives t = 0.5 and depth 0.25, a
    // quarter of the way down.
    double depth = t * t;
    double y = y_top + (y_bottom - y_top) * depth;
    double amp = amp_far + (amp_near - amp_far) * t;
    double wl = 90 + 420 * t;  // wavelength grows toward the viewer
    // A few sines of unrelated wavelengths, so no two crests repeat.
    double ph[4], k[4], w[4] = {0.5, 0.28, 0.15, 0.07};
    for (int j = 0; j < 4; ++j) {
      ph[j] = rng.range(0, 2 * M_PI);
      // The first sine keeps the row's wavelength; sine j uses wl·range(0.25, 0.7)/j, which is
      // always shorter.
      k[j] = 2 * M_PI / (wl * (j == 0 ? 1.0 : rng.range(0.25, 0.7) / j));
    }
    double lift = rng.range(0.7, 1.15);
    double groups = rng.range(0, 2 * M_PI);
    const int steps = 220;
    std::vector<double> ys(steps + 1);
    for (int i = 0; i <= steps; ++i) {
      double x = -40 + (kWidth + 80) * double(i) / steps;
      double s = 0;
      for (int j = 0; j < 4; ++j) s += w[j] * std::sin(x * k[j] + ph[j]);
      // The weights sum to 1.0, so s stays in [-1, 1] and u in [0, 1]; the clamp only absorbs
      // rounding.
      double u = std::clamp((s + 1) / 2, 0.0, 1.0);
      // Peaked crests over long flat troughs, as wind-driven water is.
      // Waves come in groups: the height swells and fades along the row.
      double group = 0.55 + 0.45 * std::sin(x / 380.0 + groups);
      // Crests rise above y (smaller y) by at most amp·lift·group·2.
      ys[i] = y - amp * lift * group * std::pow(u, 1.7) * 2.0;
    }
    Rgb c = mix(far, near, t);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - amp * 2, 0, y + amp * 2 + 40);
    Rgb top = mix(c, foam, 0.05);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
    // The outline starts and ends below the picture, so each nearer row, drawn later, covers the
    // lower part of the rows behind it.
    cairo_move_to(cr, -40, kHeight + 40);
    for (int i = 0; i <= steps; ++i) cairo_line_to(cr, -40 + (kWidth + 80) * double(i) / steps, ys[i]);
    cairo_line_to(cr, kWidth + 40, kHeight + 40);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Foam where the crest is high.
    for (int i = 1; i <= steps; ++i) {
      // 1e-6 avoids dividing by zero when amp is 0. Foam fades in above 0.35: a peak of 0.55 gives
      // (0.55 − 0.35)/0.4 = 0.5 of foam_alpha before the random factor.
      double peak = (y - ys[i]) / (amp * 2.0 + 1e-6);
      if (peak < 0.35) continue;
      double a = foam_alpha * std::min(1.0, (peak - 0.35) / 0.4) * rng.range(0.5, 1.0);
      cairo_set_line_width(cr, 1.0 + 3.0 * t * rng.range(0.5, 1.2));
      set(cr, foam, a);
      double x0 = -40 + (kWidth + 80) * double(i - 1) / steps, x1 = -40 + (kWidth + 80) * double(i) / steps;
      cairo_move_to(cr, x0, ys[i - 1] + 1);
      cairo_line_to(cr, x1, ys[i] + 1);
      cairo_stroke(cr);
      if (rng.next() < 0.3 * peak) {
        puff(cr, x1, ys[i] + 2, 10 + 30 * t, 3 + 8 * t, foam, a * 0.6);
      }
      // Foam trails down the face in front of a high crest.
      if (peak > 0.7 && rng.next() < 0.12) {
        double fy = ys[i] + amp * rng.range(0.3, 1.2);
        cairo_set_line_width(cr, 0.8 + 1.5 * t);
        set(cr, foam, a * 0.45);
        cairo_move_to(cr, x1 - rng.range(10, 40) * (1 + t), fy);
        cairo_line_to(cr, x1 + rng.range(10, 40) * (1 + t), fy + rng.range(-3, 3));
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

void gulls(cairo_t* cr, std::initializer_list<std::tuple<double, double, double>> birds, Rgb c, double a) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, c, a);
  // A bird spans 36·gs horizontally, and its wingtips rise 6·gs above (gx, gy).
  for (auto [gx, gy, gs] : birds) {
    cairo_set_line_width(cr, 3 * gs);
    cairo_move_to(cr, gx - 18 * gs, gy - 6 * gs);
    cairo_curve_to(cr, gx - 10 * gs, gy - 12 * gs, gx - 4 * gs, gy - 6 * gs, gx, gy);
    cairo_curve_to(cr, gx + 4 * gs, gy - 6 * gs, gx + 10 * gs, gy - 12 * gs, gx + 18 * gs, gy - 6 * gs);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen::story
