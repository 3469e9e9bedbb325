// Shared by the sound tests: the generated tree, its manifest, decoded files
// (each decoded once) and a few measurements of what a listener would hear.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "audio/catalogue.hpp"
#include "audio/mp3.hpp"

namespace audio_test {

namespace fs = std::filesystem;
using assetgen::audio::Decoded;
using assetgen::audio::Signal;

inline fs::path genDir() { return fs::path(CONCH_GEN_DIR); }

// The served names, spelled out here rather than taken from the generator.
inline std::string fxPath(const std::string& name, size_t variant) {
  return "assets/audio/fx-" + name + "-" + std::to_string(variant) + ".mp3";
}
inline std::string ambPath(const std::string& name) { return "assets/audio/amb-" + name + "-1.mp3"; }

inline std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

inline nlohmann::json manifest() {
  return nlohmann::json::parse(readBytes(genDir() / "assets/audio/manifest.json"));
}

inline const Decoded& decoded(const std::string& file) {
  static std::map<std::string, Decoded> cache;
  auto it = cache.find(file);
  if (it == cache.end()) it = cache.emplace(file, assetgen::audio::decodeMp3(genDir() / file)).first;
  return it->second;
}

// First channel only.
inline Signal mono(const Decoded& d) {
  Signal s(d.frames());
  for (size_t i = 0; i < s.size(); ++i) s[i] = d.samples[i * d.channels];
  return s;
}

// Seconds from the start until the 5 ms envelope first reaches 90 % of its peak.
inline double attackTime(const Signal& s, double rate) {
  size_t w = static_cast<size_t>(0.005 * rate);
  std::vector<double> env;
  for (size_t i = 0; i + w <= s.size(); i += w / 2) {
    double e = 0;
    for (size_t j = i; j < i + w; ++j) e += double(s[j]) * s[j];
    env.push_back(std::sqrt(e / w));
  }
  double top = 0;
  for (double e : env) top = std::max(top, e);
  for (size_t k = 0; k < env.size(); ++k)
    if (env[k] >= 0.9 * top) return k * (w / 2) / rate;
  return 0;
}

// How far the step from the last sample to the first stands out from the
// sample-to-sample steps around it: 1 is ordinary, a click is many times more.
inline double seamJump(const Signal& s) {
  const size_t n = s.size(), around = 2000;
  double sum = 0;
  for (size_t k = 0; k < around; ++k) {
    double a = s[(n - around + k) % n] - s[(n - around + k - 1) % n];
    double b = s[k + 1] - s[k];
    sum += a * a + b * b;
  }
  double local = std::sqrt(sum / (2 * around));
  return std::fabs(double(s[0]) - s[n - 1]) / std::max(local, 1e-6);
}

}  // namespace audio_test
