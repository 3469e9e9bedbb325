// Measured stand-ins for listening: the sounds differ the way the things they
// stand for differ.
#include <gtest/gtest.h>

#include "audio_support.hpp"

using namespace audio_test;
using assetgen::audio::centroid;
using assetgen::audio::loudness;

namespace {

struct Measure {
  double centroid, loudness, attack;
};

Measure measure(const std::string& file) {
  const Decoded& d = decoded(file);
  Signal s = mono(d);
  return {centroid(s, d.rate), loudness(s, d.rate), attackTime(s, d.rate)};
}

std::string fx(const std::string& name, int variant) { return fxPath(name, variant); }

TEST(AudioCharacter, GrassStepsAreSofterAndDullerThanStoneSteps) {
  for (int g = 1; g <= 3; ++g)
    for (int s = 1; s <= 3; ++s) {
      Measure grass = measure(fx("stepGrass", g)), stone = measure(fx("stepStone", s));
      // Each grass variant is compared with each stone variant, nine pairs in all. Grass must sit
      // below 80 % of the stone's centroid: a 2000 Hz stone step allows grass only under 1600 Hz.
      // Grass must also be quieter, and it must take at least 5 ms longer to reach its peak.
      EXPECT_LT(grass.centroid, stone.centroid * 0.8) << g << " vs " << s;
      EXPECT_LT(grass.loudness, stone.loudness) << g << " vs " << s;
      EXPECT_GT(grass.attack, stone.attack + 0.005) << g << " vs " << s;
    }
}

TEST(AudioCharacter, ImpactsStrikeAtOnceAndWhooshesSwell) {
  // The attack is measured in half-window steps of the 5 ms envelope, which at 32 kHz are 2.5 ms
  // apart. Staying under 10 ms means reaching 90 % of the peak by the fourth step at the latest.
  for (const char* name : {"chop", "mine", "build", "button"}) EXPECT_LT(measure(fx(name, 1)).attack, 0.01) << name;
  EXPECT_GT(measure(fx("swing", 1)).attack, 0.1);
}

TEST(AudioCharacter, ThudsAreLowAndThePickRingsAboveTheAxe) {
  EXPECT_LT(measure(fx("hurt", 1)).centroid, 1000);
  EXPECT_LT(measure(fx("build", 1)).centroid, 1000);
  // The centroids are summed over all three variants, so a single chop variant may ring higher
  // than a mine variant as long as the totals keep their order.
  double chop = 0, mine = 0;
  for (int v = 1; v <= 3; ++v) {
    chop += measure(fx("chop", v)).centroid;
    mine += measure(fx("mine", v)).centroid;
  }
  EXPECT_GT(mine, chop);
}

// Variants of one effect are different sounds, not copies.
TEST(AudioCharacter, VariantsDiffer) {
  for (const char* name : {"stepGrass", "stepStone", "chop", "mine"}) {
    for (int a = 1; a <= 3; ++a)
      for (int b = a + 1; b <= 3; ++b) {
        // Normalised correlation of the first channels over the shorter length. The magnitude is
        // taken, so a sign-flipped copy counts as a copy too. If either signal is all zero the
        // ratio is NaN and the check fails.
        Signal x = mono(decoded(fx(name, a))), y = mono(decoded(fx(name, b)));
        size_t n = std::min(x.size(), y.size());
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = 0; i < n; ++i) {
          xy += double(x[i]) * y[i];
          xx += double(x[i]) * x[i];
          yy += double(y[i]) * y[i];
        }
        EXPECT_LT(std::fabs(xy) / std::sqrt(xx * yy), 0.8) << name << " " << a << " vs " << b;
        // Besides the waveform, the brightness must also differ by more than 20 Hz between any two
        // variants.
        Measure ma = measure(fx(name, a)), mb = measure(fx(name, b));
        EXPECT_GT(std::fabs(ma.centroid - mb.centroid), 20.0) << name << " " << a << " vs " << b;
      }
  }
}

TEST(AudioCharacter, BedsSitInTheirOwnRegisters) {
  // Each bed is judged by its single file, numbered 1 by ambPath.
  auto bed = [](const char* name) { return measure(ambPath(name)); };
  EXPECT_GT(bed("birds").centroid, 2500);   // song lives high
  EXPECT_GT(bed("rain").centroid, bed("waves").centroid);
  EXPECT_LT(bed("cave").centroid, bed("rain").centroid);
  EXPECT_LT(bed("fire").centroid, bed("rain").centroid);
}

}  // namespace
