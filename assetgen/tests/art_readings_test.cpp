// Pictures a blind reading once misnamed or could not tell apart, each held
// to what now makes it read: read back from the files the build wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/kit.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kGen = CONCH_GEN_DIR;

}  // namespace

namespace {

// A generated sprite back in palette indices (transparent and unknown colours read 0).
art::Canvas paletteSprite(const std::string& folder, const std::string& key) {
  const art::Image img = art::readPng(kGen / folder / (key + ".png"));
  const auto& pal = art::palette();
  art::Canvas c(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
      if (p[3] == 0) continue;
      for (size_t k = 1; k < pal.size(); ++k)
        if (pal[k].r == p[0] && pal[k].g == p[1] && pal[k].b == p[2]) c.px(x, y, static_cast<art::Ix>(k));
    }
  return c;
}

// Boxes of the 4-connected patches of the given colours, with their pixel counts.
struct Patch {
  art::Box box;
  int pixels = 0;
};
std::vector<Patch> patches(const art::Canvas& c, std::set<art::Ix> colours) {
  std::vector<Patch> out;
  std::vector<bool> seen(static_cast<size_t>(c.w()) * c.h(), false);
  for (int y0 = 0; y0 < c.h(); ++y0)
    for (int x0 = 0; x0 < c.w(); ++x0) {
      if (seen[static_cast<size_t>(y0) * c.w() + x0] || !colours.count(c.get(x0, y0))) continue;
      Patch p;
      int x1 = x0, y1 = y0, xa = x0, ya = y0;
      std::vector<std::pair<int, int>> todo{{x0, y0}};
      seen[static_cast<size_t>(y0) * c.w() + x0] = true;
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        ++p.pixels;
        xa = std::min(xa, x), ya = std::min(ya, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          int nx = x + dx, ny = y + dy;
          if (!c.inside(nx, ny) || seen[static_cast<size_t>(ny) * c.w() + nx] || !colours.count(c.get(nx, ny))) continue;
          seen[static_cast<size_t>(ny) * c.w() + nx] = true;
          todo.push_back({nx, ny});
        }
      }
      p.box = {xa, ya, x1 - xa + 1, y1 - ya + 1};
      out.push_back(p);
    }
  return out;
}

}  // namespace

// The pictures a blind reading once misnamed, held to what made them read.
TEST(ArtSprites, ThePearlIsOneBrightRoundPearl) {
  // Not a pile of pebbles: exactly one bright patch of any size, wide and
  // round, set in something darker (the shell) rather than standing alone.
  const art::Canvas pearl = paletteSprite("assets/expedition", "icon-pearl");
  std::vector<Patch> bright;
  for (const Patch& p : patches(pearl, {art::pal::white, art::pal::pearl, art::pal::stone3, art::pal::stone4}))
    if (p.pixels >= 4) bright.push_back(p);
  ASSERT_EQ(bright.size(), 1u);
  EXPECT_GE(bright[0].box.w, 9);
  EXPECT_GE(bright[0].box.h, 7);
  EXPECT_GE(bright[0].pixels, bright[0].box.w * bright[0].box.h * 2 / 3) << "round, not a scatter";
  const art::Box all = art::visibleBox(pearl);
  EXPECT_GE(all.w * all.h, bright[0].box.w * bright[0].box.h * 2) << "the pearl lies in its shell";
}

TEST(ArtSprites, TheWorldHerbIsOneWildClump) {
  // A crop bed is sprigs standing apart on tilled earth; the wild herb
  // fans out from one root in the grass: no earth colours, and just above
  // the foot its stems are gathered into one narrow root.
  namespace pal = art::pal;
  const art::Canvas herb = paletteSprite("assets/expedition", "world-herb");
  const art::Box all = art::visibleBox(herb);
  int earth = 0;
  for (int y = 0; y < herb.h(); ++y)
    for (int x = 0; x < herb.w(); ++x)
      earth += herb.get(x, y) >= pal::wood0 && herb.get(x, y) <= pal::wood4;
  EXPECT_EQ(earth, 0);
  const int row = all.y + all.h - 6;  // a few rows above the grass at the foot
  int first = herb.w(), last = -1;
  for (int x = 0; x < herb.w(); ++x)
    if (herb.get(x, row) == pal::leaf1) first = std::min(first, x), last = std::max(last, x);
  ASSERT_GE(last, first) << "no stem at row " << row;
  EXPECT_LE(last - first, 7) << "stems at row " << row << " from " << first << " to " << last;
  // Leaves and blossoms spread wider than that root, as a clump does.
  EXPECT_GE(all.w, 3 * (last - first + 1));
}

namespace {

namespace pal = art::pal;

// Hue in degrees (-180..180, red at 0), saturation and value of a palette colour.
struct Hsv {
  double h, s, v;
};
Hsv hsv(art::Ix ix) {
  const art::Rgba c = art::palette()[ix];
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  double h = 0;
  if (d > 0) {
    if (hi == r) h = 60 * std::fmod((g - b) / d, 6.0);
    else if (hi == g) h = 60 * ((b - r) / d + 2);
    else h = 60 * ((r - g) / d + 4);
  }
  if (h > 180) h -= 360;
  return {h, hi > 0 ? d / hi : 0, hi};
}

// The coloured part of a picture: pixels of clear hue, the outline, pale fat
// and bone and grey left out.
struct Colouring {
  double hue = 0, value = 0;  // means over those pixels
  int pixels = 0;
  std::map<std::string, int> bands;  // "red", "brown" and the rest
};
Colouring colouring(const art::Canvas& c) {
  Colouring out;
  for (art::Ix ix : c.pixels()) {
    if (ix == pal::clear || ix == pal::ink) continue;
    const Hsv k = hsv(ix);
    if (k.s < 0.3 || k.v < 0.2) continue;
    out.hue += k.h;
    out.value += k.v;
    ++out.pixels;
    ++out.bands[k.h > -15 && k.h < 12 ? "red" : k.h >= 15 && k.h <= 45 ? "brown" : "other"];
  }
  if (out.pixels) out.hue /= out.pixels, out.value /= out.pixels;
  return out;
}

bool warm(art::Ix ix) {  // colours of flame and embers
  return (ix >= pal::fire0 && ix <= pal::fire3) || (ix >= pal::red1 && ix <= pal::red3) || ix == pal::gold0 ||
         ix == pal::gold1;
}

// Luminance spread of a 128-pixel ground: the median spread inside 8 x 8
// blocks (fine grain) and the spread of the blocks' means (broad shapes).
struct Grain {
  double local = 0, broad = 0;
};
Grain grain(const art::Canvas& t) {
  auto lum = [&](int x, int y) {
    const art::Rgba c = art::palette()[t.get(x, y)];
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  };
  std::vector<double> spreads, means;
  for (int by = 0; by < t.h(); by += 8)
    for (int bx = 0; bx < t.w(); bx += 8) {
      double s = 0, s2 = 0;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) s += lum(x, y), s2 += lum(x, y) * lum(x, y);
      const double m = s / 64;
      spreads.push_back(std::sqrt(std::max(0.0, s2 / 64 - m * m)));
      means.push_back(m);
    }
  std::nth_element(spreads.begin(), spreads.begin() + spreads.size() / 2, spreads.end());
  double all = 0, var = 0;
  for (double m : means) all += m;
  all /= means.size();
  for (double m : means) var += (m - all) * (m - all);
  return {spreads[spreads.size() / 2], std::sqrt(var / means.size())};
}

// Lengths of the vertical runs of one colour over the pixels `where` holds.
template <class Where>
std::vector<int> columnRuns(const art::Canvas& c, art::Ix col, Where where) {
  std::vector<int> runs;
  for (int x = 0; x < c.w(); ++x)
    for (int y = 0, run = 0; y <= c.h(); ++y) {
      if (y < c.h() && where(x, y) && c.get(x, y) == col) ++run;
      else if (run) runs.push_back(run), run = 0;
    }
  return runs;
}

}  // namespace

TEST(ArtReadings, RawMeatIsRedAndTheRoastIsBrowned) {
  const Colouring raw = colouring(paletteSprite("assets/expedition", "icon-meat"));
  const Colouring roast = colouring(paletteSprite("assets/expedition", "icon-venison"));
  ASSERT_GT(raw.pixels, 100);
  ASSERT_GT(roast.pixels, 100);
  // Raw: red flesh and nothing browned or charred on it.
  EXPECT_GT(raw.bands.at("red"), raw.pixels * 9 / 10);
  EXPECT_EQ(raw.bands.count("brown") ? raw.bands.at("brown") : 0, 0);
  // Roast: brown through, its hue well away from the raw red, and darker.
  EXPECT_GT(roast.bands.count("brown") ? roast.bands.at("brown") : 0, roast.pixels * 3 / 4);
  EXPECT_GE(roast.hue, raw.hue + 12) << "roast hue " << roast.hue << ", raw " << raw.hue;
  EXPECT_LT(roast.value, raw.value);
}

TEST(ArtReadings, TheLensMagnifiesWhatLiesBehindIt) {
  // A rim round clear glass, a glint on it, and the writing under the glass
  // drawn larger than the same writing beside it.
  const art::Canvas lens = paletteSprite("assets/expedition", "icon-lens");
  std::vector<Patch> rims = patches(lens, {pal::gold0, pal::gold1, pal::fire0, pal::fire3});
  ASSERT_FALSE(rims.empty());
  const Patch rim = *std::max_element(rims.begin(), rims.end(),
                                      [](const Patch& a, const Patch& b) { return a.pixels < b.pixels; });
  EXPECT_GE(rim.box.w, 15);
  EXPECT_LT(rim.pixels, rim.box.w * rim.box.h * 2 / 5) << "a ring, not a disc";
  int glint = 0;
  for (int y = rim.box.y; y < rim.box.y + rim.box.h / 2; ++y)
    for (int x = rim.box.x; x < rim.box.x + rim.box.w / 2; ++x) glint += lens.get(x, y) == pal::white;
  EXPECT_GE(glint, 3);
  // Under the glass: ringed by the rim up, down, left and right.
  auto rimAt = [&](int x, int y) {
    const art::Ix k = lens.get(x, y);
    return k == pal::gold0 || k == pal::gold1 || k == pal::fire0 || k == pal::fire3;
  };
  auto ringed = [&](int x, int y) {
    bool up = false, down = false, left = false, right = false;
    for (int k = 1; k < 30; ++k) {
      up = up || rimAt(x, y - k), down = down || rimAt(x, y + k);
      left = left || rimAt(x - k, y), right = right || rimAt(x + k, y);
    }
    return up && down && left && right;
  };
  const art::Box& b = rim.box;
  std::vector<int> under = columnRuns(lens, pal::wood1, ringed);
  std::vector<int> beside = columnRuns(lens, pal::wood1, [&](int x, int y) {
    return x < b.x || y < b.y || x >= b.x + b.w || y >= b.y + b.h;
  });
  ASSERT_FALSE(under.empty()) << "nothing seen through the glass";
  ASSERT_FALSE(beside.empty()) << "nothing beside the lens to compare";
  // The glass's rim may clip a stroke; the typical one is still twice the size.
  std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
  EXPECT_GE(under[under.size() / 2], 2 * *std::max_element(beside.begin(), beside.end()));
}

TEST(ArtReadings, TheFieldHearthLitAndColdIsOneObject) {
  const art::Canvas lit = paletteSprite("assets/expedition", "shelter-hearth");
  const art::Canvas cold = paletteSprite("assets/expedition", "shelter-hearth-out");
  ASSERT_EQ(lit.w(), cold.w());
  ASSERT_EQ(lit.h(), cold.h());
  int flame = 0, glow = 0, shown = 0, same = 0;
  for (int y = 0; y < lit.h(); ++y)
    for (int x = 0; x < lit.w(); ++x) {
      flame += warm(lit.get(x, y));
      glow += warm(cold.get(x, y));
      if (cold.get(x, y) == pal::clear) continue;
      ++shown;
      same += cold.get(x, y) == lit.get(x, y);
    }
  EXPECT_GE(flame, 60) << "the lit hearth has a fire";
  EXPECT_EQ(glow, 0) << "the cold hearth must not glow";
  EXPECT_GE(same, shown * 3 / 4) << "the same stones, posts and spit in both states";
}

TEST(ArtReadings, TheTideGroundHasTheGrainOfTheOtherGrounds) {
  // Fine noise: as much change inside a few pixels as the grass, sand, rock
  // and water show, and no broad blobs stronger than theirs.
  double localLo = 1e9, localHi = 0, broadHi = 0;
  for (const char* key : {"terrain-grass", "terrain-sand", "terrain-rock", "terrain-water"}) {
    const Grain g = grain(paletteSprite("assets", key));
    localLo = std::min(localLo, g.local), localHi = std::max(localHi, g.local);
    broadHi = std::max(broadHi, g.broad);
  }
  const Grain tide = grain(paletteSprite("assets/expedition", "terrain-tide"));
  EXPECT_GE(tide.local, localLo);
  EXPECT_LE(tide.local, localHi);
  EXPECT_LE(tide.broad, broadHi);
}

TEST(ArtReadings, TheLogosExplorerIsTheHeroOfTheGame) {
  // Every colour of the figure is one the hero wears in his frames or one
  // of the torch he lights: no hat, no bedroll, nothing he never has.
  std::set<art::Ix> his;
  for (const auto& f : fs::directory_iterator(kGen / "assets/motion")) {
    const std::string name = f.path().stem().string();
    if (f.path().extension() != ".png" || name == "atlas") continue;
    if (name.find("-walk-") == std::string::npos && name.find("-idle-") == std::string::npos) continue;
    for (art::Ix ix : paletteSprite("assets/motion", name).pixels()) his.insert(ix);
  }
  for (art::Ix ix : paletteSprite("assets/expedition", "shelter-torch").pixels()) his.insert(ix);
  ASSERT_GT(his.size(), 10u);
  const art::Image logo = art::readPng(kGen / "assets/game-logo-192.png");
  const auto& palette = art::palette();
  std::map<art::Ix, int> foreign;
  for (size_t i = 0; i < logo.rgba.size(); i += 4) {
    if (logo.rgba[i + 3] != 255) continue;
    for (size_t k = 1; k < palette.size(); ++k)
      if (palette[k] == art::Rgba{logo.rgba[i], logo.rgba[i + 1], logo.rgba[i + 2], 255} &&
          !his.count(static_cast<art::Ix>(k)))
        ++foreign[static_cast<art::Ix>(k)];
  }
  for (const auto& [ix, count] : foreign) ADD_FAILURE() << "colour " << int(ix) << " on " << count << " pixels";
}
