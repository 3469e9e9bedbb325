// artreview BEFORE AFTER SHEET (written as SHEET-1.png, SHEET-2.png ...)
// Compares two generated asset trees (the pixel-art folders: assets,
// assets/expedition, assets/motion) and writes one sheet of every picture
// whose pixels changed: the old version above the new, first at game scale
// on grass (1x and 2x), then enlarged. Frames of one animation ("front-mine-0"
// ... "-5") share a row so a motion reads as a sequence.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/kit.hpp"

namespace fs = std::filesystem;
using art::Canvas;

namespace {

const char* const kFolders[] = {"assets", "assets/expedition", "assets/motion"};

bool samePixels(const art::Image& a, const art::Image& b) {
  return a.w == b.w && a.h == b.h && a.rgba == b.rgba;
}

// Back to palette indices; pictures outside the palette (logos) are not ours to show here.
bool toCanvas(const art::Image& img, Canvas& out) {
  const auto& pal = art::palette();
  out = Canvas(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
      if (p[3] == 0) continue;
      if (p[3] != 255) return false;
      auto it = std::find_if(pal.begin() + 1, pal.end(),
                             [&](const art::Rgba& c) { return c.r == p[0] && c.g == p[1] && c.b == p[2]; });
      if (it == pal.end()) return false;
      out.px(x, y, static_cast<art::Ix>(it - pal.begin()));
    }
  return true;
}

// A ground texture is shown as four copies edge to edge, so a seam shows.
Canvas tiled(const Canvas& t) {
  Canvas c(t.w() * 2, t.h() * 2);
  for (int k = 0; k < 4; ++k) c.blit(t, (k % 2) * t.w(), (k / 2) * t.h());
  return c;
}

// "front-mine-3" -> "front-mine"; names without a trailing number stand alone.
std::string groupOf(const std::string& stem) {
  auto dash = stem.rfind('-');
  if (dash == std::string::npos || dash + 1 == stem.size()) return stem;
  for (size_t i = dash + 1; i < stem.size(); ++i)
    if (stem[i] < '0' || stem[i] > '9') return stem;
  return stem.substr(0, dash);
}

struct Change {
  std::vector<Canvas> before, after;
  bool changed = false;
};

void fillGround(Canvas& c, const Canvas& grass, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) c.px(x + i, y + j, grass.get((x + i) % grass.w(), (y + j) % grass.h()));
}

// Crops every picture of a group to the box all of them cover, so frames
// with room around the figure do not waste the sheet.
Change cropped(Change ch) {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  for (auto* line : {&ch.before, &ch.after})
    for (const auto& p : *line) {
      art::Box b = art::visibleBox(p);
      if (!b.w) continue;
      x0 = std::min(x0, b.x);
      y0 = std::min(y0, b.y);
      x1 = std::max(x1, b.x + b.w);
      y1 = std::max(y1, b.y + b.h);
    }
  if (x1 < 0) return ch;
  for (auto* line : {&ch.before, &ch.after})
    for (auto& p : *line) p = art::crop(p, {x0, y0, std::min(x1, p.w()) - x0, std::min(y1, p.h()) - y0});
  return ch;
}

// One picture group: a line for the old pictures above a line for the new.
Canvas compose(const Change& raw, const Canvas& grass, int maxWidth) {
  const Change ch = cropped(raw);
  const int gap = 8;
  int rowH = 0;
  for (const auto* line : {&ch.before, &ch.after})
    for (const auto& p : *line) rowH = std::max(rowH, p.h());
  auto width = [&](int k) {
    int most = 0;
    for (const auto* line : {&ch.before, &ch.after}) {
      int w = 0;
      for (const auto& p : *line) w += p.w() * k + gap;
      most = std::max(most, w);
    }
    return most;
  };
  // Enlarged as far as the sheet allows; ground textures (already large)
  // only at game scale and twice that.
  int big = 6;
  while (big > 2 && width(1) + width(2) + 2 * gap + width(big) > maxWidth) --big;
  const int sections = big > 2 ? 3 : 2;
  const int starts[3] = {0, width(1), width(1) + width(2) + 2 * gap}, scales[3] = {1, 2, big};
  const int lineH = rowH * scales[sections - 1] + gap;
  Canvas c(sections == 3 ? starts[2] + width(big) : starts[1] + width(2), 2 * lineH);
  int top = 0;
  for (const auto* line : {&ch.before, &ch.after}) {
    fillGround(c, grass, 0, top, starts[1] + width(2) - gap, rowH * 2);
    for (int s = 0; s < sections; ++s) {
      int x = starts[s];
      for (const auto& p : *line) {
        Canvas z = art::scaled(p, scales[s]);
        c.blit(z, x, top + rowH * scales[s] - z.h());  // all standing on one base line
        x += z.w() + gap;
      }
    }
    top += lineH;
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: artreview BEFORE-TREE AFTER-TREE SHEET.png\n");
    return 2;
  }
  const fs::path before = argv[1], after = argv[2], sheet = argv[3];
  try {
    Canvas grass;
    if (!toCanvas(art::readPng(after / "assets" / "terrain-grass.png"), grass))
      throw std::runtime_error("terrain-grass is not palette art");
    std::map<std::string, Change> changes;
    int shown = 0;
    for (const char* folder : kFolders) {
      std::vector<fs::path> files;
      if (!fs::is_directory(after / folder)) continue;
      for (const auto& f : fs::directory_iterator(after / folder))
        if (f.path().extension() == ".png" && f.path().filename() != "atlas.png") files.push_back(f.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) {
        const fs::path old = before / folder / f.filename();
        const std::string name = (fs::path(folder).lexically_relative("assets") / f.stem()).lexically_normal().string();
        art::Image now = art::readPng(f);
        art::Image was = fs::exists(old) ? art::readPng(old) : art::Image{};
        bool changed = !samePixels(now, was);
        Canvas pa, pb;
        if (!toCanvas(now, pa) || (was.w && !toCanvas(was, pb))) {
          if (changed) std::printf("changed, not shown (not palette art): %s\n", name.c_str());
          continue;
        }
        if (changed && was.w && (was.w != now.w || was.h != now.h))
          std::printf("size changed: %s %dx%d -> %dx%d\n", name.c_str(), was.w, was.h, now.w, now.h);
        bool ground = f.stem().string().rfind("terrain-", 0) == 0;
        Change& ch = changes[groupOf(name)];
        ch.after.push_back(ground ? tiled(pa) : pa);
        ch.before.push_back(was.w ? (ground ? tiled(pb) : pb) : Canvas(1, 1));
        ch.changed = ch.changed || changed;
        shown += changed;
      }
    }
    // A group is shown whole (every frame of an animation) when any of it changed.
    for (auto it = changes.begin(); it != changes.end();)
      it = it->second.changed ? std::next(it) : changes.erase(it);
    std::vector<Canvas> rows;
    std::vector<std::pair<std::string, const Canvas*>> items;
    rows.reserve(changes.size());
    const int width = 1500, pageH = 1400, pad = 10, labelH = 16, charW = 7;
    for (const auto& [group, ch] : changes) rows.push_back(compose(ch, grass, width - 2 * pad));
    size_t i = 0;
    for (const auto& [group, ch] : changes)
      items.push_back({group + "  (above: before, below: after)", &rows[i++]});
    if (items.empty()) {
      std::printf("artreview: no picture changed\n");
      return 0;
    }
    // Pages small enough to be looked at without shrinking: the same row
    // wrapping as the sheet writer, a new page when the rows grow too tall.
    std::vector<std::vector<std::pair<std::string, const Canvas*>>> pages(1);
    int x = pad, y = pad, rowH = 0;
    for (const auto& it : items) {
      int w = std::max(it.second->w(), static_cast<int>(it.first.size()) * charW);
      int h = it.second->h() + labelH;
      if (x + w + pad > width && x > pad) {
        x = pad;
        y += rowH + pad;
        rowH = 0;
      }
      if (y + h > pageH && !pages.back().empty()) {
        pages.emplace_back();
        x = pad;
        y = pad;
        rowH = 0;
      }
      pages.back().push_back(it);
      x += w + pad;
      rowH = std::max(rowH, h);
    }
    const std::string stem = sheet.stem().string();
    for (size_t p = 0; p < pages.size(); ++p) {
      fs::path file = sheet.parent_path() / (stem + "-" + std::to_string(p + 1) + ".png");
      art::writeReviewSheet(file, pages[p], 1, width);
      std::printf("artreview: %s\n", file.c_str());
    }
    std::printf("artreview: %d changed pictures in %zu groups\n", shown, items.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artreview: %s\n", e.what());
    return 1;
  }
  return 0;
}
