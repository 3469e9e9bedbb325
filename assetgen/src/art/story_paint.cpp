/*
 * Implements the shared cairo painting helpers for the story pictures: colour mixing, the seeded
 * generator, gradient and glow fills, midpoint-displacement skylines, scattered effects (fog,
 * rain, stars, glints, pines), pixel grain, subject extents and WebP output. Every random helper
 * draws from a caller's Rng in a fixed order, so the same seed and call sequence repaint the same
 * picture. subject() and noting_subjects share one thread_local pointer: while a noting_subjects
 * object lives, each subject() appends the box of its inked pixels to that object's vector.
 * grain() and encode_webp() read and write the finished ARGB32 image surface's raw words.
 */
#include "art/story_paint.hpp"

#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen::story {

// Plain linear interpolation per channel: t = 0 gives a, t = 1 gives b, t = 0.5 the midpoint; t is
// not clamped, so values outside 0..1 extrapolate.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Each call adds a fixed odd constant to the state and scrambles the sum; dividing the 32-bit
// result by 2^32 keeps it below 1, so the range is [0, 1).
double Rng::next() {
  std::uint32_t t = (s_ += 0x6D2B79F5u);
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return ((t ^ (t >> 14)) & 0xffffffffu) / 4294967296.0;
}

void polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
  bool first = true;
  for (const Pt& p : pts) {
    if (first) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The gradient runs along y only, from y to y + h, so stop 0 lands on the top edge and stop 1 on
// the bottom; alpha applies to every stop alike.
void vertical(cairo_t* cr, double x, double y, double w, double h, Stops stops, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  for (auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, cairo_operator_t op) {
  cairo_save(cr);
  cairo_set_operator(cr, op);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  // A smooth falloff (roughly Gaussian) keeps the edge of the light invisible.
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    // Stop alpha is alpha·e^(−4t²)·(1−t): full at the centre, about 0.18·alpha at t = 0.5 and
    // exactly 0 at r.
    double a = alpha * std::exp(-4.0 * t * t) * (1.0 - t);
    cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, a);
  }
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void puff(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha) {
  // Non-positive radii return at once, before cairo_scale gets a zero factor.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

std::vector<double> profile(Rng& rng, int n, double y, double roughness, double smooth) {
  int size = 1;
  while (size < n - 1) size *= 2;
  std::vector<double> v(size + 1, y);
  v.front() = y + rng.range(-roughness, roughness) * 0.5;
  v.back() = y + rng.range(-roughness, roughness) * 0.5;
  double amp = roughness;
  // Each pass sets the midpoints of the current spans to their neighbours' average plus noise,
  // then halves the span and shrinks the noise by smooth.
  for (int step = size; step > 1; step /= 2, amp *= smooth) {
    for (int i = step / 2; i < size; i += step) {
      v[i] = (v[i - step / 2] + v[i + step / 2]) / 2 + rng.range(-amp, amp);
    }
  }
  std::vector<double> out(n);
  // Resamples the size + 1 points down to n; when n − 1 equals size this is the identity.
  for (int i = 0; i < n; ++i) out[i] = v[static_cast<std::size_t>(std::lround(double(i) * size / (n - 1)))];
  return out;
}

// edge is the distance to the nearer end in samples over n·share; within that band the smoothstep
// weight k pulls toward base. With 33 samples and share 0.25 the band is 8 samples, i = 4 gives
// edge 0.5, k = 0.5; both endpoints become exactly base.
void taper(std::vector<double>& ys, double base, double share) {
  double n = double(ys.size() - 1);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    double edge = std::min(double(i), n - double(i)) / (n * share);
    if (edge >= 1) continue;
    double k = edge * edge * (3 - 2 * edge);
    ys[i] = base + (ys[i] - base) * k;
  }
}

void fill_profile(cairo_t* cr, const std::vector<double>& ys, double x0, double x1, double bottom) {
  if (ys.size() < 2) return;
  // The shape starts at the bottom under x0, climbs to the first sample and ends back at bottom
  // under x1.
  double dx = (x1 - x0) / double(ys.size() - 1);
  cairo_move_to(cr, x0, bottom);
  cairo_line_to(cr, x0, ys[0]);
  // Quadratic-looking joins through the midpoints keep the skyline soft.
  for (std::size_t i = 1; i < ys.size(); ++i) {
    double xa = x0 + dx * (i - 1), xb = x0 + dx * i;
    double mx = (xa + xb) / 2, my = (ys[i - 1] + ys[i]) / 2;
    // Control points share the sample's y, so the curve is flat at each sample and peaks stay
    // rounded.
    cairo_curve_to(cr, xa + dx * 0.25, ys[i - 1], mx - dx * 0.25, my, mx, my);
    cairo_curve_to(cr, mx + dx * 0.25, my, xb - dx * 0.25, ys[i], xb, ys[i]);
  }
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void fog(cairo_t* cr, Rng& rng, double y, double thickness, Rgb c, double alpha, int puffs) {
  for (int i = 0; i < puffs; ++i) {
    // x reaches 100 px past both edges so puffs also cover the borders.
    double x = rng.range(-100, kWidth + 100);
    double yy = y + rng.range(-thickness, thickness) * 0.5;
    puff(cr, x, yy, rng.range(120, 320), thickness * rng.range(0.35, 0.7), c,
         alpha * rng.range(0.5, 1.0));
  }
}

void rain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double slant,
          double len, Rgb c, double alpha, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    double px = x + rng.range(0, w), py = y + rng.range(0, h);
    double l = len * rng.range(0.6, 1.3);
    cairo_set_line_width(cr, width * rng.range(0.6, 1.2));
    set(cr, c, alpha * rng.range(0.35, 1.0));
    cairo_move_to(cr, px, py);
    // Streaks go (slant, 1) per unit length: slant is horizontal pixels per vertical pixel, and a
    // negative value leans left as it falls.
    cairo_line_to(cr, px + slant * l, py + l);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void stars(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgb c) {
  for (int i = 0; i < count; ++i) {
    double px = x + rng.range(0, w), py = y + rng.range(0, h);
    // About one star in ten gets the larger radius.
    double r = rng.next() < 0.1 ? rng.range(1.4, 2.2) : rng.range(0.6, 1.2);
    set(cr, c, rng.range(0.3, 0.9));
    cairo_arc(cr, px, py, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

double profile_at(const std::vector<double>& ys, double x0, double x1, double x) {
  // x is clamped to x0..x1, and i is capped at size − 2 so x = x1 uses the last segment with f =
  // 1. Example: 33 samples over 0..320, x = 15 → t = 1.5, i = 1, f = 0.5, the mean of ys[1] and
  // ys[2].
  double t = std::clamp((x - x0) / (x1 - x0), 0.0, 1.0) * double(ys.size() - 1);
  std::size_t i = std::min(static_cast<std::size_t>(t), ys.size() - 2);
  double f = t - double(i);
  return ys[i] + (ys[i + 1] - ys[i]) * f;
}

void pines(cairo_t* cr, Rng& rng, double x0, double x1, const std::function<double(double)>& ground,
           double h_lo, double h_hi, double spacing, Rgb c, double alpha) {
  set(cr, c, alpha);
  for (double x = x0; x < x1; x += spacing * rng.range(0.5, 1.3)) {
    double h = rng.range(h_lo, h_hi);
    double w = h * rng.range(0.26, 0.36);
    // The base sits h_lo·0.1 below the ground line.
    double base = ground(x) + h_lo * 0.1;
    // Three tiers of drooping boughs make the shape read as a conifer.
    cairo_move_to(cr, x, base - h);
    for (int tier = 1; tier <= 3; ++tier) {
      double ty = base - h + h * tier / 3.3;
      // Tier widths are 0.6w, 0.82w and 1.04w, each at h·tier/3.3 below the apex; the path goes
      // down the right side, across the base and back up the left.
      double tw = w * (0.38 + 0.22 * tier) / 1.0;
      cairo_line_to(cr, x + tw * 0.62, ty);
      cairo_line_to(cr, x + tw * 0.28, ty - h * 0.05);
    }
    cairo_line_to(cr, x + w * 0.5, base);
    cairo_line_to(cr, x - w * 0.5, base);
    for (int tier = 3; tier >= 1; --tier) {
      double ty = base - h + h * tier / 3.3;
      double tw = w * (0.38 + 0.22 * tier) / 1.0;
      cairo_line_to(cr, x - tw * 0.28, ty - h * 0.05);
      cairo_line_to(cr, x - tw * 0.62, ty);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void glints(cairo_t* cr, Rng& rng, double x, double spread, double y0, double y1, int count, Rgb c,
            double alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    double t = rng.next();
    double yy = y0 + (y1 - y0) * t;
    // Nearer water (lower) spreads the reflection wider.
    double half = spread * (0.3 + t) * rng.range(0.2, 1.0);
    double cx = x + rng.range(-half, half);
    double len = rng.range(6, 30) * (0.4 + t);
    cairo_set_line_width(cr, 1.0 + 2.0 * t);
    set(cr, c, alpha * rng.range(0.3, 1.0) * (1.0 - std::abs(cx - x) / (half + spread)));
    cairo_move_to(cr, cx - len / 2, yy);
    cairo_line_to(cr, cx + len / 2, yy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void vignette(cairo_t* cr, double strength) {
  // The inner circle (radius ≈ 423 px) stays clear; the corners, ≈ 959 px from the centre, sit at
  // t ≈ 0.87 of the ramp to 1037 px.
  cairo_pattern_t* p = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, kHeight * 0.45,
                                                   kWidth / 2.0, kHeight / 2.0, kWidth * 0.62);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.05, 0.06, strength);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void grain(cairo_surface_t* s, Rng& rng, double amount) {
  // Flush before reading raw bytes and mark dirty after writing them so cairo sees the change.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // One noise value per pixel, inside (−amount, amount), is added to R, G and B alike and
      // clamped; the alpha byte is kept. This uses one Rng value per pixel.
      int n = static_cast<int>((rng.next() - 0.5) * 2 * amount);
      std::uint32_t p = row[x];
      auto ch = [&](int shift) {
        int v = static_cast<int>((p >> shift) & 0xff) + n;
        return static_cast<std::uint32_t>(std::clamp(v, 0, 255)) << shift;
      };
      row[x] = (p & 0xff000000u) | ch(16) | ch(8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(s);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius never exceeds half the shorter side; the path is left for the caller to fill.
  r = std::min({r, w / 2, h / 2});
  // A new sub-path keeps the first arc from joining the current point with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

namespace {
// Null means no subjects are being noted on this thread.
thread_local std::vector<Extent>* noted = nullptr;
}  // namespace

// Saves the outer pointer and restores it on destruction, so nested scopes hand noting back to the
// enclosing vector.
noting_subjects::noting_subjects(std::vector<Extent>* into) : before_(noted) { noted = into; }
noting_subjects::~noting_subjects() { noted = before_; }

void subject(cairo_t* cr, const std::function<void(cairo_t*)>& draw) {
  // Drawn on a clear layer of the picture's size with the picture's
  // transform, so its ink can be found pixel by pixel, then laid on the
  // picture as it is.
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* l = cairo_create(layer);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The layer gets cr's transform so draw's coordinates land where they would on the picture.
  cairo_set_matrix(l, &m);
  draw(l);
  cairo_destroy(l);
  cairo_surface_flush(layer);
  if (noted) {
    const unsigned char* px = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    // The box starts inverted; each pixel with alpha ≥ 16 widens it. One inked pixel at (10, 20)
    // yields 10, 20, 11, 21; a subject with no such pixel is still pushed, with x0 > x1.
    Extent e{kWidth, kHeight, 0, 0};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        std::uint32_t argb;
        std::memcpy(&argb, px + y * stride + x * 4, 4);
        if ((argb >> 24) < 16) continue;  // faint glow and anti-aliased fringe do not count
        e.x0 = std::min(e.x0, double(x)), e.y0 = std::min(e.y0, double(y));
        e.x1 = std::max(e.x1, x + 1.0), e.y1 = std::max(e.y1, y + 1.0);
      }
    noted->push_back(e);
  }
  cairo_save(cr);
  // The layer already carries the transform, so it is laid at device origin under identity.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

std::vector<std::uint8_t> encode_webp(cairo_surface_t* s, float quality) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // Cairo keeps native-endian premultiplied ARGB; the pictures are opaque.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      std::size_t o = (static_cast<std::size_t>(y) * w + x) * 3;
      rgb[o] = (p >> 16) & 0xff;
      rgb[o + 1] = (p >> 8) & 0xff;
      rgb[o + 2] = p & 0xff;
    }
  }
  WebPConfig config;
  if (!WebPConfigPreset(&config, WEBP_PRESET_PICTURE, quality)) throw std::runtime_error("webp: config");
  // method 4 with no extra threads.
  config.method = 4;
  config.thread_level = 0;
  WebPPicture pic;
  if (!WebPPictureInit(&pic)) throw std::runtime_error("webp: picture");
  pic.width = w;
  pic.height = h;
  if (!WebPPictureImportRGB(&pic, rgb.data(), w * 3)) throw std::runtime_error("webp: import");
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  pic.writer = WebPMemoryWrite;
  pic.custom_ptr = &writer;
  int ok = WebPEncode(&config, &pic);
  // The picture is freed before the result is checked, so the failure path also releases it; the
  // writer's buffer is copied out and then cleared.
  WebPPictureFree(&pic);
  if (!ok) {
    WebPMemoryWriterClear(&writer);
    throw std::runtime_error("webp: encoding failed");
  }
  std::vector<std::uint8_t> out(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  return out;
}

}  // namespace assetgen::story
