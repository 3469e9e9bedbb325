// The story illustrations: every page is a WebP of the page size, painted in
// its own light, and the generator writes the same bytes every time.
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "art/story.hpp"

namespace fs = std::filesystem;
using assetgen::story::scenes;

namespace {

std::vector<std::uint8_t> slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Light {
  double luma = 0, warmth = 0;  // mean luma 0..255; mean red minus blue
};

Light measure(const std::vector<std::uint8_t>& webp, int& w, int& h) {
  std::uint8_t* rgb = WebPDecodeRGB(webp.data(), webp.size(), &w, &h);
  Light l;
  if (!rgb) return l;
  const std::size_t n = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < n; ++i) {
    double r = rgb[i * 3], g = rgb[i * 3 + 1], b = rgb[i * 3 + 2];
    l.luma += 0.299 * r + 0.587 * g + 0.114 * b;
    l.warmth += r - b;
  }
  WebPFree(rgb);
  l.luma /= double(n);
  l.warmth /= double(n);
  return l;
}

}  // namespace

TEST(StoryPictures, EveryPageIsAWebpOfThePageSizeInItsOwnLight) {
  struct Mood {
    const char* file;
    double luma_lo, luma_hi, warmth_lo;
  };
  // Night storm dark; dawn and the morning rescue bright and warm; the
  // kitchen lit warm; the homecoming a dark blue dusk around a lit door.
  const Mood moods[] = {
      {"assets/prologue/storm.webp", 0, 70, -255},
      {"assets/prologue/shore.webp", 150, 255, 0},
      {"assets/prologue/beacon.webp", 90, 220, -255},
      {"assets/ending/rescue.webp", 150, 255, 0},
      {"assets/ending/voyage.webp", 70, 230, -255},
      {"assets/ending/home.webp", 0, 110, -255},
      {"assets/ending/everyday.webp", 80, 220, 40},
  };
  ASSERT_EQ(scenes().size(), std::size(moods));
  for (std::size_t i = 0; i < scenes().size(); ++i) {
    const auto& m = moods[i];
    SCOPED_TRACE(m.file);
    EXPECT_EQ(scenes()[i].file, m.file);
    auto bytes = slurp(fs::path(CONCH_GEN_DIR) / m.file);
    ASSERT_FALSE(bytes.empty());
    int w = 0, h = 0;
    Light l = measure(bytes, w, h);
    EXPECT_EQ(w, 1672);
    EXPECT_EQ(h, 941);
    EXPECT_GE(l.luma, m.luma_lo);
    EXPECT_LE(l.luma, m.luma_hi);
    EXPECT_GE(l.warmth, m.warmth_lo);
  }
}

TEST(StoryPictures, TwoRunsWriteIdenticalFiles) {
  fs::path again = fs::temp_directory_path() / ("conch-story-" + std::to_string(::getpid()));
  fs::remove_all(again);
  std::string cmd = std::string(ASSETGEN_EXE) + " --only story --out " + again.string() + " --review " +
                    (again / "review").string() + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const auto& s : scenes()) {
    SCOPED_TRACE(s.file);
    auto first = slurp(fs::path(CONCH_GEN_DIR) / s.file);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == slurp(again / s.file));
  }
  fs::remove_all(again);
}

TEST(StoryPictures, SubjectsStayClearOfTheCaptionAndTheTopLine) {
  // The page's caption covers the foot of the picture and its top line the
  // top edge: the people (and the diary) a page is about must lie between.
  using namespace assetgen::story;
  for (const auto& s : scenes()) {
    SCOPED_TRACE(s.file);
    const auto found = subjects(s);
    ASSERT_FALSE(found.empty());
    for (const auto& e : found) {
      EXPECT_LT(e.y0, e.y1) << "a subject with no ink";
      EXPECT_LE(e.y1, kCaptionTop * kHeight) << "from x " << e.x0 << " to " << e.x1;
      EXPECT_GE(e.y0, kTopLine * kHeight) << "from x " << e.x0 << " to " << e.x1;
      EXPECT_GE(e.x0, 0);
      EXPECT_LE(e.x1, kWidth);
    }
  }
}
