// The one table of every sound the game plays: names, lengths, playback gain
// and cooldown, mix level and the recipe that synthesises it. The manifest,
// the catalogue script, the credits and the listening page are all written
// from it, so they cannot disagree.
#pragma once
#include <string>
#include <vector>

#include "audio/dsp.hpp"

namespace assetgen::audio {

constexpr int kRate = 32000;  // effects and beds: mono at this rate
constexpr int kEffectKbps = 64;
constexpr int kBedKbps = 80;

struct EffectRow {
  std::string name;
  std::vector<double> seconds;  // one length per variant
  double gain;                  // playback gain in the catalogue script
  double cooldown;              // seconds between starts
  double level;                 // loudness target, dBFS
  std::string event;            // what it stands for, for the listening page
  std::vector<std::string> recipe;  // the synthesis layers it is made of
  Signal (*render)(int variant, size_t frames);
};

struct BedRow {
  std::string name;
  double seconds;  // loop length
  double level;    // loudness target, dBFS
  std::string event;
  std::vector<std::string> recipe;
  Signal (*render)(size_t frames);  // returns a seamless loop of `frames`
};

const std::vector<EffectRow>& effectTable();
const std::vector<BedRow>& bedTable();

// Paths in the served tree; variants count from 1.
inline std::string effectFile(const std::string& name, size_t variant) {
  return "assets/audio/fx-" + name + "-" + std::to_string(variant) + ".mp3";
}
inline std::string bedFile(const std::string& name) { return "assets/audio/amb-" + name + "-1.mp3"; }

inline size_t framesFor(double seconds, double rate = kRate) {
  return static_cast<size_t>(seconds * rate + 0.5);
}

// The music track: stereo, its own rate, a seamless loop.
struct Music {
  int rate;
  Signal left, right;
};
Music renderMusic();
constexpr int kMusicKbps = 128;
extern const char* const kMusicTitle;
extern const char* const kMusicFile;      // path in the served tree
extern const char* const kMusicSrc;       // URL-escaped for the page
extern const std::vector<std::string> kMusicRecipe;

}  // namespace assetgen::audio
