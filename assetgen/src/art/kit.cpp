/*
 * Draws palette-indexed pictures on a Canvas and converts them to straight RGBA, either from the
 * palette or by reading back a Cairo surface. It writes them out as PNG files or raw bytes and
 * supplies a small seeded random generator. AtlasBook collects named sprites into a fixed grid:
 * every sprite must be added before any alias that names it, and then write() emits the atlas
 * sheet, one PNG per sprite, a JSON manifest and a script table. writeReviewSheet lays any set of
 * pictures out on one labelled PNG for checking by eye.
 */
#include "art/kit.hpp"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace art {

// Built once on first use. A pixel's Ix value is its index into this table, and writePng hands the
// whole table to libpng as the colormap. Only clear is given alpha 0; every colour passed to set
// gets alpha 255.
const std::vector<Rgba>& palette() {
  // Cool night-sea shadows, warm firelit highlights; one ink for every outline.
  static const std::vector<Rgba> colours = [] {
    std::vector<Rgba> c(pal::count);
    // Takes 0xRRGGBB. Each cast to std::uint8_t keeps the low byte, so hex >> 16 yields red and
    // the plain hex yields blue.
    auto set = [&](Ix i, std::uint32_t hex) {
      c[i] = {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
              static_cast<std::uint8_t>(hex), 255};
    };
    c[pal::clear] = {0, 0, 0, 0};
    set(pal::ink, 0x1a1826);
    set(pal::stone0, 0x34363f); set(pal::stone1, 0x545864); set(pal::stone2, 0x7b808b);
    set(pal::stone3, 0xa8adb3); set(pal::stone4, 0xd3d6d6);
    set(pal::wood0, 0x3b2620); set(pal::wood1, 0x5c3b29); set(pal::wood2, 0x855a37);
    set(pal::wood3, 0xae8150); set(pal::wood4, 0xd6ad76);
    set(pal::leaf0, 0x1c3a2a); set(pal::leaf1, 0x2b5a33); set(pal::leaf2, 0x44843b);
    set(pal::leaf3, 0x70ad48); set(pal::leaf4, 0xa6d166);
    set(pal::pine0, 0x142c27); set(pal::pine1, 0x22493d); set(pal::pine2, 0x35705a);
    set(pal::sand0, 0xa48656); set(pal::sand1, 0xc9ad78); set(pal::sand2, 0xe3cf9b);
    set(pal::sand3, 0xf3e6c0);
    set(pal::sea0, 0x172e4a); set(pal::sea1, 0x21486b); set(pal::sea2, 0x2f6d8f);
    set(pal::sea3, 0x4f9bb5); set(pal::sea4, 0x9fd6db);
    set(pal::red0, 0x561c26); set(pal::red1, 0x8c2c30); set(pal::red2, 0xc6463a);
    set(pal::red3, 0xec7d5d);
    set(pal::fire0, 0xb0501e); set(pal::fire1, 0xe6862a); set(pal::fire2, 0xf7c248);
    set(pal::fire3, 0xfff1a6);
    set(pal::plum0, 0x36214d); set(pal::plum1, 0x5c3878); set(pal::plum2, 0x8c5aa8);
    set(pal::skin0, 0x8a5340); set(pal::skin1, 0xc88b66); set(pal::skin2, 0xebba92);
    set(pal::copper0, 0x864626); set(pal::copper1, 0xbf7038); set(pal::copper2, 0xe6a061);
    set(pal::iron0, 0x465368); set(pal::iron1, 0x71849c); set(pal::iron2, 0xa9bccb);
    set(pal::gem0, 0x2a8c9e); set(pal::gem1, 0x48c4cf); set(pal::gem2, 0x9ff2ee);
    set(pal::gold0, 0xd6a42c); set(pal::gold1, 0xf4de78);
    set(pal::teal0, 0x1f4a4c); set(pal::teal1, 0x2f716a); set(pal::teal2, 0x4d9e8a);
    set(pal::blue0, 0x2a3a6e); set(pal::blue1, 0x3a5c9c); set(pal::blue2, 0x6189c8);
    set(pal::white, 0xf6f4ea); set(pal::pearl, 0xe6dbe0); set(pal::cream, 0xf8ecd2);
    set(pal::cave0, 0x231f2a); set(pal::cave1, 0x3b3442);
    return c;
  }();
  return colours;
}

// Returns a 4 × 4 ordered-dither threshold from 0 to 15. Masking with & 3 repeats the pattern
// every four pixels, for negative coordinates too. A test bayer(x, y) < level picks level of every
// 16 pixels: 8 gives a checker-like half, 0 picks none and 16 picks all.
int bayer(int x, int y) {
  static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return m[y & 3][x & 3];
}

// ---------------------------------------------------------------- drawing

void Canvas::hline(int x0, int x1, int y, Ix c) {
  // Swapping makes endpoint order irrelevant. Both ends are drawn.
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) px(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Ix c) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) px(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Ix c) {
  // Integer Bresenham: err tracks the distance from the true line. dy is kept negative so that
  // both steps can happen in one pass, giving a diagonal move. Both endpoints are drawn.
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    px(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::thickLine(int x0, int y0, int x1, int y1, int width, Ix c) {
  // Draws width parallel lines offset across the main direction: width 3 gives offsets -1 to 1,
  // and width 2 gives 0 and 1. A width of 0 still gives the single offset 0.
  int lo = -(width - 1) / 2, hi = width / 2;
  // A mostly vertical line is thickened sideways in x, and any other line is thickened in y.
  bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  for (int o = lo; o <= hi; ++o) {
    if (steep) line(x0 + o, y0, x1 + o, y1, c);
    else line(x0, y0 + o, x1, y1 + o, c);
  }
}

void Canvas::rect(int x, int y, int w, int h, Ix c) {
  // An inclusive one-pixel frame: the sides run from y to y + h - 1, so a w or h of 1 collapses it
  // to a line.
  hline(x, x + w - 1, y, c);
  hline(x, x + w - 1, y + h - 1, c);
  vline(x, y, y + h - 1, c);
  vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::fillRect(int x, int y, int w, int h, Ix c) {
  for (int j = y; j < y + h; ++j) hline(x, x + w - 1, j, c);
}

static bool inEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  // Adding 0.5 to each radius lets the pixel at cx ± rx on the axis count as inside. A radius of 0
  // still gives one row or column.
  double nx = (x - cx) / (rx + 0.5), ny = (y - cy) / (ry + 0.5);
  return nx * nx + ny * ny <= 1.0;
}

void Canvas::fillEllipse(int cx, int cy, int rx, int ry, Ix c) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x)
      if (inEllipse(x, y, cx, cy, rx, ry)) px(x, y, c);
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, Ix c) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      if (!inEllipse(x, y, cx, cy, rx, ry)) continue;
      // A pixel is on the outline when it is inside and at least one of its four neighbours is
      // outside, so the ring is closed without gaps.
      if (!inEllipse(x - 1, y, cx, cy, rx, ry) || !inEllipse(x + 1, y, cx, cy, rx, ry) ||
          !inEllipse(x, y - 1, cx, cy, rx, ry) || !inEllipse(x, y + 1, cx, cy, rx, ry))
        px(x, y, c);
    }
}

void Canvas::fillPolygon(const std::vector<std::pair<int, int>>& pts, Ix c) {
  // Fewer than two points draws nothing. Two points fill no span, and the edge pass below draws
  // the segment.
  if (pts.size() < 2) return;
  int y0 = pts[0].second, y1 = y0;
  for (auto& p : pts) y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
  for (int y = y0; y <= y1; ++y) {
    std::vector<double> xs;
    // Scans through pixel centres. The half-open test (start ≤ sy < end) counts a vertex shared by
    // two edges once and skips horizontal edges, so crossings stay paired.
    double sy = y + 0.5;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto [ax, ay] = pts[i];
      auto [bx, by] = pts[(i + 1) % pts.size()];
      double fay = ay + 0.5, fby = by + 0.5;
      if ((fay <= sy && fby > sy) || (fby <= sy && fay > sy))
        xs.push_back(ax + 0.5 + (sy - fay) / (fby - fay) * (bx - ax));
    }
    std::sort(xs.begin(), xs.end());
    // Fills between pairs of sorted crossings (even-odd rule). A pixel is filled when its centre x
    // + 0.5 lies inside the pair; ceil(xs[i] - 0.5) is the first such x.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) px(x, y, c);
  }
  // Outlining every edge with line() fills the border pixels that centre sampling leaves out, so
  // thin slivers and flat tops still show.
  for (size_t i = 0; i < pts.size(); ++i) {
    auto [ax, ay] = pts[i];
    auto [bx, by] = pts[(i + 1) % pts.size()];
    line(ax, ay, bx, by, c);
  }
}

void Canvas::dither(int x, int y, int w, int h, Ix a, Ix b, int level) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) px(i, j, bayer(i, j) < level ? b : a);
}

void Canvas::ditherOver(int x, int y, int w, int h, Ix only, Ix b, int level) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (get(i, j) == only && bayer(i, j) < level) px(i, j, b);
}

void Canvas::blit(const Canvas& src, int dx, int dy, bool mirror) {
  for (int y = 0; y < src.h(); ++y)
    for (int x = 0; x < src.w(); ++x) {
      // With mirror, each source row is read right to left, flipping the picture horizontally.
      // Clear source pixels are skipped, so the destination shows through.
      Ix c = src.get(mirror ? src.w() - 1 - x : x, y);
      if (c != pal::clear) px(dx + x, dy + y, c);
    }
}

void Canvas::recolor(Ix from, Ix to) {
  for (auto& p : px_)
    if (p == from) p = to;
}

void Canvas::lightTopLeft(const Ramp& r) {
  // Every test reads the snapshot, so pixels relit earlier in this pass do not change how their
  // neighbours are judged.
  const Canvas before = *this;
  auto material = [&](int x, int y) {
    Ix c = before.get(x, y);
    // Any of the ramp's four colours counts as the same material, so a border is only where the
    // ramp ends.
    return c == r.base || c == r.light || c == r.dark || c == r.glint;
  };
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // Only base pixels change; light, dark and glint pixels already placed stay as they are.
      if (before.get(x, y) != r.base) continue;
      bool litEdge = !material(x, y - 1) || !material(x - 1, y);
      bool shadeEdge = !material(x, y + 1) || !material(x + 1, y);
      // A top or left border lights the pixel and a bottom or right border darkens it; a pixel
      // with both keeps base. A pixel with no border but an empty bottom-right diagonal also
      // darkens, shading inside corners.
      if (litEdge && !shadeEdge) px(x, y, r.light);
      else if (shadeEdge && !litEdge) px(x, y, r.dark);
      else if (!material(x + 1, y + 1) && !litEdge) px(x, y, r.dark);
    }
}

static Ix rampLevel(const Ramp& r, double v, int x, int y) {
  // Maps v in [0, 1] onto steps 0 to 3 and adds a per-pixel offset of at most about ±0.33. For
  // example, v = 0.5 gives t of about 1.5 ± 0.33, which is always base, while v = 0.6 gives about
  // 1.8 ± 0.33, which dithers between base and light.
  double t = v * 3.0 + ((bayer(x, y) + 0.5) / 16.0 - 0.5) * 0.7;
  int level = std::clamp(static_cast<int>(std::floor(t)), 0, 3);
  const Ix order[4] = {r.dark, r.base, r.light, r.glint};
  return order[level];
}

void Canvas::shadeEllipse(int cx, int cy, int rx, int ry, const Ramp& r) {
  // A near-unit light direction from the upper left toward the viewer; its squares sum to about
  // 0.999.
  const double lx = -0.55, ly = -0.6, lz = 0.58;
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      if (!inEllipse(x, y, cx, cy, rx, ry)) continue;
      double nx = (x - cx) / (rx + 0.5), ny = (y - cy) / (ry + 0.5);
      // Treats the ellipse as a hemisphere: nz is the height of the unit surface above the
      // normalised point, and 0 at the rim.
      double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
      double v = std::clamp(nx * lx + ny * ly + nz * lz, 0.0, 1.0);
      // The factor 1.05 lets the best-lit pixels reach t ≈ 3.15 and so show glint; v is clamped
      // first, so faces turned away get dark.
      px(x, y, rampLevel(r, v * 1.05, x, y));
    }
}

void Canvas::shadeRect(int x, int y, int w, int h, const Ramp& r) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      Ix c = r.base;
      if (j == y || i == x) c = r.light;
      // Because dark is assigned after light, the top-right and bottom-left corner pixels end up
      // dark.
      if (j == y + h - 1 || i == x + w - 1) c = r.dark;
      px(i, j, c);
    }
  // The glint sits just inside the lit corner, and only when the box is larger than 2 × 2.
  if (w > 2 && h > 2) px(x + 1, y + 1, r.glint);
}

void Canvas::outline(Ix ink) {
  // Testing the snapshot keeps new ink from spreading: only clear pixels that touch the original
  // picture on one of their four sides are inked, and diagonal contacts are not.
  const Canvas before = *this;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (before.get(x, y) != pal::clear) continue;
      if (before.get(x - 1, y) || before.get(x + 1, y) || before.get(x, y - 1) ||
          before.get(x, y + 1))
        px(x, y, ink);
    }
}

// ---------------------------------------------------------------- whole-picture helpers

Box visibleBox(const Canvas& c) {
  // Starts with an inverted box so that the first visible pixel sets all four bounds.
  int x0 = c.w(), y0 = c.h(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (c.get(x, y) != pal::clear) {
        x0 = std::min(x0, x); x1 = std::max(x1, x);
        y0 = std::min(y0, y); y1 = std::max(y1, y);
      }
  // A fully clear canvas returns a default Box, so trim() of it is empty, which AtlasBook::add and
  // writePng both reject.
  if (x1 < 0) return {};
  // Bounds are inclusive: pixels from x = 3 to x = 7 give a width of 5.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas crop(const Canvas& c, const Box& b) {
  Canvas out(b.w, b.h);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) out.px(x, y, c.get(b.x + x, b.y + y));
  return out;
}

Canvas trim(const Canvas& c) { return crop(c, visibleBox(c)); }

Canvas scaled(const Canvas& c, int k) {
  // Nearest-neighbour upscale by a whole factor. A k of 0 makes an empty canvas, and its loop
  // never divides.
  Canvas out(c.w() * k, c.h() * k);
  for (int y = 0; y < out.h(); ++y)
    for (int x = 0; x < out.w(); ++x) out.px(x, y, c.get(x / k, y / k));
  return out;
}

Canvas mirrored(const Canvas& c) {
  Canvas out(c.w(), c.h());
  out.blit(c, 0, 0, true);
  return out;
}

Image toImage(const Canvas& c) {
  // Straight (not premultiplied) RGBA, row-major, four bytes per pixel in the canvas's own pixel
  // order.
  Image img{c.w(), c.h(), std::vector<std::uint8_t>(static_cast<size_t>(c.w()) * c.h() * 4)};
  const auto& p = palette();
  for (size_t i = 0; i < c.pixels().size(); ++i) {
    const Rgba& col = p[c.pixels()[i]];
    img.rgba[i * 4 + 0] = col.r;
    img.rgba[i * 4 + 1] = col.g;
    img.rgba[i * 4 + 2] = col.b;
    img.rgba[i * 4 + 3] = col.a;
  }
  return img;
}

Image imageFromCairo(cairo_surface_t* s) {
  // Flushing first makes pending Cairo drawing visible in the raw data.
  cairo_surface_flush(s);
  Image img{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), {}};
  img.rgba.resize(static_cast<size_t>(img.w) * img.h * 4);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // ARGB32 pixels are native-endian 32-bit words with premultiplied colour, so alpha is read
      // from the top byte and each channel is divided back out.
      std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
      std::uint8_t a = v >> 24;
      auto un = [a](std::uint32_t c) {
        // Rounds the un-premultiply and caps it at 255. For example, a = 128 with a stored 64
        // gives (64 × 255 + 64) / 128 = 128. Alpha 0 gives black.
        return static_cast<std::uint8_t>(a ? std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) : 0);
      };
      std::uint8_t* d = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
      d[0] = un((v >> 16) & 0xff);
      d[1] = un((v >> 8) & 0xff);
      d[2] = un(v & 0xff);
      d[3] = a;
    }
  return img;
}

// ---------------------------------------------------------------- files

static void ensureParent(const std::filesystem::path& p) {
  // Creates every missing parent folder; a bare file name needs none.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

void writePng(const std::filesystem::path& p, const Canvas& c) {
  // Rejected before any folder is created.
  if (c.w() <= 0 || c.h() <= 0) throw std::runtime_error("empty picture " + p.string());
  ensureParent(p);
  const auto& colours = palette();
  std::vector<std::uint8_t> map;
  // Every palette entry becomes an RGBA colormap entry, so the pixel indices are stored unchanged.
  for (const auto& col : colours) map.insert(map.end(), {col.r, col.g, col.b, col.a});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(c.w());
  image.height = static_cast<png_uint_32>(c.h());
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(colours.size());
  // The row stride c.w() means one byte per pixel.
  if (!png_image_write_to_file(&image, p.c_str(), 0, c.pixels().data(), c.w(), map.data()))
    throw std::runtime_error("cannot write " + p.string() + ": " + image.message);
}

void writePngRgba(const std::filesystem::path& p, const Image& img) {
  ensureParent(p);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.w);
  image.height = static_cast<png_uint_32>(img.h);
  image.format = PNG_FORMAT_RGBA;
  // Unlike writePng, this performs no size check.
  if (!png_image_write_to_file(&image, p.c_str(), 0, img.rgba.data(), img.w * 4, nullptr))
    throw std::runtime_error("cannot write " + p.string() + ": " + image.message);
}

std::vector<std::uint8_t> encodePngRgba(const Image& img) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.w);
  image.height = static_cast<png_uint_32>(img.h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call, with a null buffer, only reports the encoded size. The second call fills a
  // buffer of that size, and the final resize trims it to the bytes actually written.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, img.rgba.data(), img.w * 4, nullptr))
    throw std::runtime_error(std::string("cannot encode PNG: ") + image.message);
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, img.rgba.data(), img.w * 4,
                                 nullptr))
    throw std::runtime_error(std::string("cannot encode PNG: ") + image.message);
  bytes.resize(size);
  return bytes;
}

Image readPng(const std::filesystem::path& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, p.c_str()))
    throw std::runtime_error("cannot read " + p.string() + ": " + image.message);
  // Setting the format after the header is read asks libpng to convert any stored PNG to 8-bit
  // RGBA.
  image.format = PNG_FORMAT_RGBA;
  Image img{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  // PNG_IMAGE_SIZE gives the buffer size for the requested format. A row stride of 0 in the next
  // call means tightly packed rows.
  img.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr))
    throw std::runtime_error("cannot decode " + p.string() + ": " + image.message);
  return img;
}

void writeText(const std::filesystem::path& p, const std::string& text) {
  writeBytes(p, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  ensureParent(p);
  // Opening the stream truncates any existing file.
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Checked after writing, so a failed open or a failed write both throw.
  if (!f) throw std::runtime_error("cannot write " + p.string());
}

std::uint32_t Rng::next() {
  // The mulberry32 step. Adding an odd constant modulo 2^32 makes the state visit all 2^32 values
  // before repeating; the mixing that follows only scrambles the output.
  std::uint32_t t = (s_ += 0x6D2B79F5u);
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return t ^ (t >> 14);
}

// ---------------------------------------------------------------- atlases

void AtlasBook::add(const std::string& key, const Canvas& pic) {
  // Keys must be unique, and the full check counts entries already added.
  if (indexOf(key) >= 0) throw std::runtime_error("duplicate sprite " + key);
  if (static_cast<int>(entries_.size()) >= plan_.grid.capacity())
    throw std::runtime_error("atlas " + plan_.folder + " is full at " + key);
  // Trimming drops clear borders unless the plan keeps the whole box.
  Canvas p = plan_.trimSprites ? trim(pic) : pic;
  // The usable area is the cell minus the margin on both sides: 144 - 16 = 128 for the base and
  // expedition grids, and 80 × 64 for the motion grid.
  const int maxW = plan_.grid.cellW - 2 * plan_.grid.margin;
  const int maxH = plan_.grid.cellH - 2 * plan_.grid.margin;
  // A picture that trims to nothing is rejected here rather than written as an empty PNG.
  if (p.w() == 0 || p.h() == 0) throw std::runtime_error("sprite " + key + " is empty");
  if (p.w() > maxW || p.h() > maxH)
    throw std::runtime_error("sprite " + key + " is larger than its cell");
  entries_.push_back({key, std::move(p)});
}

void AtlasBook::alias(const std::string& key, const std::string& target) {
  // Only the target is checked, so aliases must come after the sprites they name.
  if (indexOf(target) < 0) throw std::runtime_error("alias " + key + " names no sprite");
  aliases_.emplace_back(key, target);
}

int AtlasBook::indexOf(const std::string& key) const {
  // A linear search by key over entries in the order they were added.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].key == key) return static_cast<int>(i);
  return -1;
}

const Canvas& AtlasBook::picture(const std::string& key) const {
  int i = indexOf(key);
  if (i < 0) throw std::runtime_error("no sprite " + key);
  return entries_[static_cast<size_t>(i)].pic;
}

const Canvas* AtlasBook::find(const std::string& key) const {
  int i = indexOf(key);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].pic;
}

// The pointers point into entries_, so a later add() can reallocate the vector and leave them
// dangling.
std::vector<std::pair<std::string, const Canvas*>> AtlasBook::pictures() const {
  std::vector<std::pair<std::string, const Canvas*>> out;
  for (const auto& e : entries_) out.emplace_back(e.key, &e.pic);
  return out;
}

nlohmann::ordered_json AtlasBook::table(bool withAliases) const {
  nlohmann::ordered_json t = nlohmann::ordered_json::object();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const auto& e = entries_[i];
    // Entry i's place on the sheet comes from the grid, so a record's x and y depend on the order
    // sprites were added.
    auto [x, y] = plan_.grid.at(static_cast<int>(i));
    nlohmann::ordered_json rec;
    rec["file"] = e.key + ".png";
    rec["w"] = e.pic.w();
    rec["h"] = e.pic.h();
    rec["x"] = x;
    rec["y"] = y;
    // The flag is written only when set, so the base and motion tables carry no extra field.
    if (plan_.extra) rec["extra"] = true;
    if (plan_.anchor) {
      rec["ax"] = plan_.anchor->first;
      rec["ay"] = plan_.anchor->second;
    }
    t[e.key] = rec;
  }
  if (withAliases)
    for (const auto& [key, target] : aliases_) t[key] = t[target];
  return t;
}

Canvas AtlasBook::atlas() const {
  // Sprites are blitted, so each cell stays clear wherever its picture is clear.
  Canvas sheet(plan_.grid.width(), plan_.grid.height());
  for (size_t i = 0; i < entries_.size(); ++i) {
    auto [x, y] = plan_.grid.at(static_cast<int>(i));
    sheet.blit(entries_[i].pic, x, y);
  }
  return sheet;
}

std::string tableScript(const std::string& global, const nlohmann::ordered_json& table) {
  // Compact JSON assigned to a global, for example "globalThis.CONCH_ART = {...};\n".
  return "globalThis." + global + " = " + table.dump() + ";\n";
}

void AtlasBook::write(const std::filesystem::path& out) const {
  const auto folder = out / plan_.folder;
  // The atlas and every sprite go into the plan's folder, along with a manifest without aliases,
  // indented by 2.
  writePng(folder / "atlas.png", atlas());
  for (const auto& e : entries_) writePng(folder / (e.key + ".png"), e.pic);
  writeText(folder / "manifest.json", table(false).dump(2) + "\n");
  // The script goes to the root of out rather than the plan's folder, and its table includes the
  // aliases.
  writeText(out / plan_.script, tableScript(plan_.global, table(true)));
}

// ---------------------------------------------------------------- review sheets

void writeReviewSheet(const std::filesystem::path& p,
                      const std::vector<std::pair<std::string, const Canvas*>>& items, int scale,
                      int width) {
  struct Cell {
    int x, y, w, h;
  };
  // Labels are sized at an assumed 7 pixels per character, so a cell is as wide as its scaled
  // picture or its label, whichever is wider.
  const int pad = 10, labelH = 16, charW = 7;
  std::vector<Cell> cells;
  int x = pad, y = pad, rowH = 0;
  // The first pass only lays out cells, left to right in rows, so the sheet's height is known
  // before the surface is made.
  for (const auto& [label, pic] : items) {
    int w = std::max(pic->w() * scale, static_cast<int>(label.size()) * charW);
    int h = pic->h() * scale + labelH;
    // A row wraps only if it already holds something, so an item wider than the sheet sits alone
    // in its own row.
    if (x + w + pad > width && x > pad) {
      x = pad;
      y += rowH + pad;
      rowH = 0;
    }
    cells.push_back({x, y, w, h});
    x += w + pad;
    rowH = std::max(rowH, h);
  }
  // The height covers the last row and a bottom pad.
  const int height = y + rowH + pad;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.42, 0.5, 0.46);
  cairo_paint(cr);
  // Flushing before writing pixels directly and marking the surface dirty afterwards keeps Cairo's
  // view of the data in step.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const auto& colours = palette();
  for (size_t i = 0; i < items.size(); ++i) {
    const Canvas& pic = *items[i].second;
    const Cell& cell = cells[i];
    // A picture wider than the sheet is cut at its edge, never written past it.
    const int visibleW = std::min(pic.w() * scale, width - cell.x);
    for (int j = 0; j < pic.h() * scale; ++j)
      for (int k = 0; k < visibleW; ++k) {
        Ix c = pic.get(k / scale, j / scale);
        if (c == pal::clear) continue;
        const Rgba& col = colours[c];
        auto* d = reinterpret_cast<std::uint32_t*>(data + (cell.y + j) * stride) + cell.x + k;
        *d = 0xff000000u | (std::uint32_t(col.r) << 16) | (std::uint32_t(col.g) << 8) | col.b;
      }
  }
  cairo_surface_mark_dirty(s);
  // The labels are drawn with Cairo after the pixel pass, over the strip below each picture.
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (size_t i = 0; i < items.size(); ++i) {
    // The text baseline sits 4 pixels above the bottom of the cell, inside its 16-pixel label
    // strip.
    cairo_move_to(cr, cells[i].x, cells[i].y + cells[i].h - 4);
    cairo_show_text(cr, items[i].first.c_str());
  }
  cairo_destroy(cr);
  ensureParent(p);
  cairo_status_t st = cairo_surface_write_to_png(s, p.c_str());
  cairo_surface_destroy(s);
  // The write status is saved before the surface is destroyed and checked afterwards, so the
  // surface is freed even when the write fails.
  if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace art
