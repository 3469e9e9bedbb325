// The short effects: each a small recipe of struck modes, shaped noise and
// sfxr-style tones, seeded per variant so variants differ but builds repeat.
#include <algorithm>
#include <cmath>

#include "audio/catalogue.hpp"

namespace assetgen::audio {
namespace {

constexpr double R = kRate;

Rng seeded(const char* name, int variant) {
  uint32_t h = 2166136261u;  // FNV-1a of the name, then the variant
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  return Rng(h ^ (0x9E3779B9u * static_cast<uint32_t>(variant + 1)));
}

void softClip(Signal& s, double drive) {
  for (float& v : s) v = static_cast<float>(std::tanh(v * drive) / drive);
}

void lowPass(Signal& s, double freq, double q = 0.707) {
  Biquad f;
  f.set(Biquad::LowPass, freq, q, R);
  for (float& v : s) v = static_cast<float>(f.process(v));
}

// Wooden body struck once: inharmonic plate-like modes above a fundamental.
std::vector<Mode> woodModes(double f0, double amp, double ring) {
  return {{f0, amp * 0.6, ring},
          {f0 * 1.58, amp * 0.45, ring * 0.75},
          {f0 * 2.45, amp * 0.3, ring * 0.55},
          {f0 * 3.3, amp * 0.2, ring * 0.45},
          {f0 * 4.9, amp * 0.1, ring * 0.3}};
}

// A small bell: partials of a struck metal bar or bowl.
std::vector<Mode> bellModes(double f0, double amp, double ring) {
  return {{f0, amp, ring},
          {f0 * 2.0, amp * 0.35, ring * 0.6},
          {f0 * 2.92, amp * 0.18, ring * 0.45},
          {f0 * 4.1, amp * 0.08, ring * 0.3}};
}

Signal stepGrass(int v, size_t n) {
  Rng r = seeded("stepGrass", v);
  Signal s(n);
  // Per variant: the rustle's band, how bright the turf is, how long it settles.
  const double band[3][2] = {{1300, 2900}, {1000, 2300}, {1600, 3500}};
  const double bright[3] = {3400, 2700, 4000};
  const double settle[3] = {0.25, 0.18, 0.3};
  const int k = v % 3;
  // The sole pressing on turf: a muffled low thump.
  addModes(s, R, 0.004, {{r.range(70, 95), 0.18, 0.08}, {r.range(150, 190), 0.07, 0.05}}, 0.2);
  Pink pink;
  double crushDecay = r.range(0.09, 0.14);
  for (size_t i = 0; i < std::min(n, framesFor(0.4)); ++i) {
    double t = i / R;
    double env = std::min(1.0, t / 0.025) * std::exp(-t / crushDecay);
    s[i] += static_cast<float>(pink.next(r) * 0.35 * env);
  }
  // Blades brushing and springing back: a dense cluster of rustle grains,
  // then a sparser tail.
  int dense = 34 + static_cast<int>(r.range(0, 14));
  for (int g = 0; g < dense; ++g) {
    double at = 0.01 + 0.2 * std::pow(r.uniform(), 1.6);
    addBurst(s, R, r, at, r.range(0.15, 0.45) * std::exp(-at / 0.18), r.range(0.006, 0.02),
             r.range(band[k][0], band[k][1]), r.range(0.8, 1.6), 0.08);
  }
  double tailEnd = n / R - 0.08;
  for (double at = 0.2 + r.exponential(22); at < tailEnd; at += r.exponential(22 - 18 * at / tailEnd)) {
    addBurst(s, R, r, at, r.range(0.05, 0.2) * std::exp(-(at - 0.2) / settle[k]), r.range(0.005, 0.015),
             r.range(band[k][0] * 0.8, band[k][1]), 1.0, 0.06);
  }
  lowPass(s, bright[k]);
  return s;
}

Signal stepStone(int v, size_t n) {
  Rng r = seeded("stepStone", v);
  Signal s(n);
  // Per variant: the knock's pitch and the click's colour.
  const double knock[3] = {190, 232, 158};
  const double click[3] = {4500, 3300, 5600};
  const int k = v % 3;
  // Hard heel on rock: a crisp click, a short knock and a little grit.
  addBurst(s, R, r, 0.0, 1.2, r.range(0.002, 0.004), click[k], 0.7, 0.02);
  double f0 = knock[k];
  addModes(s, R, 0.0,
           {{f0, 0.55, 0.04},
            {f0 * r.range(2.2, 2.6), 0.4, 0.03},
            {f0 * r.range(4.8, 5.6), 0.3, 0.022},
            {f0 * r.range(9.5, 11.5), 0.22, 0.016},
            {f0 * r.range(17, 20), 0.12, 0.01}},
           0.1);
  for (int g = 0; g < 5; ++g)
    addBurst(s, R, r, r.range(0.004, 0.05), r.range(0.1, 0.3), 0.003, r.range(2500, 7000), 0.9, 0.015);
  return s;
}

Signal chop(int v, size_t n) {
  Rng r = seeded("chop", v);
  Signal s(n);
  const double f0 = std::vector<double>{205, 238, 178}[v % 3];
  // The edge meets the trunk: a sharp impact, the log's hollow body and a
  // dull thunk, then splinters.
  addBurst(s, R, r, 0.0, 1.1, 0.006, 2600, 0.6, 0.03);
  addModes(s, R, 0.0, woodModes(f0, 1.0, r.range(0.12, 0.16)), 0.3);
  addModes(s, R, 0.0, {{f0 * 0.5, 0.45, 0.09}, {r.range(3000, 3400), 0.06, 0.03}}, 0.2);
  int splinters = 4 + static_cast<int>(r.range(0, 5));
  for (int g = 0; g < splinters; ++g)
    addBurst(s, R, r, r.range(0.015, 0.13), r.range(0.12, 0.35), r.range(0.004, 0.01), r.range(1800, 5000),
             1.0, 0.05);
  softClip(s, 1.3);
  return s;
}

Signal mine(int v, size_t n) {
  Rng r = seeded("mine", v);
  Signal s(n);
  const double ring = std::vector<double>{2150, 2480, 1890}[v % 3];
  // Iron point on stone: a hard strike, the pick head ringing (free bar
  // partials), the rock's thud and crunch, then falling chips.
  addBurst(s, R, r, 0.0, 1.0, 0.004, 3600, 0.5, 0.02);
  addModes(s, R, 0.0,
           {{ring, 0.42, 0.55}, {ring * 2.756, 0.28, 0.32}, {ring * 5.404, 0.14, 0.16}, {ring * 0.61, 0.12, 0.25}},
           0.9);
  addModes(s, R, 0.0, {{r.range(120, 160), 0.45, 0.07}, {r.range(300, 380), 0.3, 0.05}, {r.range(650, 760), 0.2, 0.03}},
           0.25);
  addBurst(s, R, r, 0.003, 0.5, 0.03, 1500, 0.7, 0.12);
  double end = n / R - 0.1;
  double amp = 0.3;
  for (double at = 0.08 + r.exponential(14); at < end; at += r.exponential(14)) {
    addBurst(s, R, r, at, amp * r.range(0.5, 1.0), 0.002, r.range(3000, 6000), 0.8, 0.01);
    addModes(s, R, at, {{r.range(3000, 7000), amp * 0.3, r.range(0.01, 0.025)}}, 0.05);
    amp *= 0.82;
  }
  return s;
}

Signal pickup(int v, size_t n) {
  Rng r = seeded("pickup", v);
  Signal s(n);
  Tone pop{.wave = Tone::Sine, .freq = 180, .slide = 14, .attack = 0.002, .hold = 0.012, .decay = 0.05, .amp = 0.5};
  addTone(s, R, r, 0.0, pop);
  Tone blip{.wave = Tone::Triangle, .freq = 660, .slide = 2.2, .attack = 0.002, .hold = 0.03, .decay = 0.12,
            .punch = 0.4, .amp = 0.45};
  addTone(s, R, r, 0.015, blip);
  blip.freq = 990;
  blip.slide = 0.8;
  blip.decay = 0.22;
  addTone(s, R, r, 0.085, blip);
  return s;
}

Signal craft(int v, size_t n) {
  Rng r = seeded("craft", v);
  Signal s(n);
  // Three taps of work at the bench, then a small bright ping of success.
  const double taps[][2] = {{0.0, 330}, {0.125, 372}, {0.25, 296}};
  for (auto& t : taps) {
    addBurst(s, R, r, t[0], 0.7, 0.004, 2400, 0.7, 0.02);
    addModes(s, R, t[0], woodModes(t[1], 0.8, 0.07), 0.2);
  }
  addModes(s, R, 0.37, bellModes(1318.5, 0.35, 0.3), 0.25);
  addModes(s, R, 0.42, bellModes(1760.0, 0.3, 0.3), 0.2);
  return s;
}

Signal build(int v, size_t n) {
  Rng r = seeded("build", v);
  Signal s(n);
  // A mallet driving a peg into a beam: a heavy thunk and a short nail ring.
  addBurst(s, R, r, 0.0, 1.0, 0.008, 1800, 0.6, 0.04);
  addModes(s, R, 0.0, woodModes(140, 1.2, 0.12), 0.3);
  addModes(s, R, 0.0, {{70, 0.5, 0.08}, {2900, 0.08, 0.07}, {4100, 0.05, 0.05}}, 0.3);
  softClip(s, 1.5);
  return s;
}

Signal arrow(int v, size_t n) {
  Rng r = seeded("arrow", v);
  Signal s(n);
  // The bowstring's twang: harmonics of a plucked string, brighter ones dying first.
  std::vector<Mode> string;
  for (int h = 1; h <= 10; ++h)
    string.push_back({98.0 * h * (1 + 0.0008 * h * h), 0.5 / h * std::fabs(std::sin(h * 0.9)), 0.22 / std::sqrt(h)});
  addModes(s, R, 0.0, string, 0.4);
  addBurst(s, R, r, 0.0, 0.6, 0.003, 3000, 0.7, 0.02);
  // The shaft flying off: a whoosh sweeping down as it leaves.
  Biquad bp;
  double total = n / R;
  for (size_t i = 0; i < n; ++i) {
    double t = i / R;
    if (i % 32 == 0) bp.set(Biquad::BandPass, 2600 * std::exp(-t * 2.2) + 500, 1.4, R);
    double env = std::min(1.0, t / 0.035) * std::exp(-std::max(0.0, t - 0.06) / 0.14) * (1 - t / total);
    s[i] += static_cast<float>(bp.process(r.bipolar()) * env * 0.9);
  }
  return s;
}

Signal hurt(int v, size_t n) {
  Rng r = seeded("hurt", v);
  Signal s(n);
  // A blow to the body: a dropping low thump, a slap and a short breathy grunt.
  Tone thump{.wave = Tone::Sine, .freq = 100, .slide = -1.8, .attack = 0.003, .hold = 0.03, .decay = 0.28,
             .punch = 0.6, .amp = 0.9};
  addTone(s, R, r, 0.0, thump);
  addBurst(s, R, r, 0.0, 0.7, 0.012, 1100, 0.7, 0.06);
  Brown brown;
  for (size_t i = 0; i < std::min(n, framesFor(0.3)); ++i)
    s[i] += static_cast<float>(brown.next(r) * 0.5 * std::exp(-(i / R) / 0.06));
  Signal grunt(n);
  Tone voice{.wave = Tone::Saw, .freq = 150, .slide = -0.9, .vibratoDepth = 0.3, .vibratoRate = 23, .attack = 0.02,
             .hold = 0.08, .decay = 0.2, .amp = 0.5};
  addTone(grunt, R, r, 0.025, voice);
  Biquad f1, f2;
  f1.set(Biquad::BandPass, 650, 4, R);
  f2.set(Biquad::BandPass, 1100, 5, R);
  for (size_t i = 0; i < n; ++i) s[i] += static_cast<float>((f1.process(grunt[i]) + 0.6 * f2.process(grunt[i])) * 0.8);
  lowPass(s, 2500);
  softClip(s, 1.8);
  return s;
}

Signal button(int v, size_t n) {
  Rng r = seeded("button", v);
  Signal s(n);
  // A soft wooden toggle: a rounded tick, no sharp edge.
  addModes(s, R, 0.0, {{1400, 0.5, 0.03}, {2900, 0.12, 0.015}, {240, 0.2, 0.02}}, 0.1);
  addBurst(s, R, r, 0.0, 0.15, 0.002, 3000, 0.8, 0.01);
  lowPass(s, 4000);
  return s;
}

Signal save(int v, size_t n) {
  Rng r = seeded("save", v);
  Signal s(n);
  (void)r;
  // Two quick bell notes, a fifth apart: kept.
  addModes(s, R, 0.0, bellModes(1046.5, 0.5, 0.35), 0.3);
  addModes(s, R, 0.075, bellModes(1568.0, 0.45, 0.3), 0.25);
  return s;
}

Signal swing(int v, size_t n) {
  Rng r = seeded("swing", v);
  Signal s(n);
  // Air cut by a blade: band-passed noise rising and falling with the stroke.
  Biquad bp, body;
  Pink pink;
  double total = n / R;
  for (size_t i = 0; i < n; ++i) {
    double x = (i / R) / total;
    double bell = std::pow(std::sin(M_PI * std::pow(x, 0.8)), 3);
    if (i % 32 == 0) {
      bp.set(Biquad::BandPass, 450 + 1700 * bell, 1.6, R);
      body.set(Biquad::LowPass, 300 + 900 * bell, 0.7, R);
    }
    double w = r.bipolar();
    s[i] = static_cast<float>((bp.process(w) * 0.9 + body.process(pink.next(r)) * 0.5) * bell);
  }
  return s;
}

Signal eat(int v, size_t n) {
  Rng r = seeded("eat", v);
  Signal s(n);
  // Three bites, each a crunch of tiny cracks over a soft munch, fading.
  const double bites[] = {0.0, 0.22, 0.44};
  double strength = 1.0;
  for (double at : bites) {
    int grains = 14 + static_cast<int>(r.range(0, 8));
    for (int g = 0; g < grains; ++g)
      addBurst(s, R, r, at + 0.07 * std::pow(r.uniform(), 1.5), strength * r.range(0.15, 0.5),
               r.range(0.003, 0.008), r.range(1500, 5000), 0.9, 0.03);
    addModes(s, R, at, {{r.range(150, 180), 0.3 * strength, 0.05}}, 0.1);
    addBurst(s, R, r, at, 0.25 * strength, 0.05, 500, 0.7, 0.12);
    strength *= 0.8;
  }
  return s;
}

Signal chest(int v, size_t n) {
  Rng r = seeded("chest", v);
  Signal s(n);
  // Old hinges creak as the lid swings (stick-slip pulses through the wood's
  // resonances), then the lid drops open with a thump.
  Signal pulses(n);
  double t = 0.0, end = 0.38;
  while (t < end) {
    double x = t / end;
    double rate = 38 + 45 * std::sin(M_PI * x) + 8 * r.bipolar();
    size_t i = framesFor(t);
    if (i < n) pulses[i] = static_cast<float>(std::sin(M_PI * x) * r.range(0.6, 1.0));
    t += 1.0 / rate;
  }
  Biquad a, b, c;
  a.set(Biquad::BandPass, 640, 9, R);
  b.set(Biquad::BandPass, 1320, 7, R);
  c.set(Biquad::BandPass, 2450, 6, R);
  for (size_t i = 0; i < n; ++i) {
    double p = pulses[i];
    s[i] = static_cast<float>(a.process(p) * 2.2 + b.process(p) * 1.6 + c.process(p) * 0.9);
  }
  addBurst(s, R, r, 0.4, 0.6, 0.01, 1400, 0.7, 0.05);
  addModes(s, R, 0.4, woodModes(115, 0.9, 0.1), 0.14);
  return s;
}

Signal day(int v, size_t n) {
  Rng r = seeded("day", v);
  Signal s(n);
  (void)r;
  // Morning: three bell notes rising through a major chord.
  const double notes[][2] = {{0.0, 784.0}, {0.085, 1046.5}, {0.17, 1318.5}};
  for (auto& note : notes) addModes(s, R, note[0], bellModes(note[1], 0.4, 0.55), 0.4);
  return s;
}

}  // namespace

const std::vector<EffectRow>& effectTable() {
  static const std::vector<EffectRow> rows = {
      {"stepGrass", {0.775, 0.671, 0.69}, 0.7, 0.14, -27, "脚步 · 草地", {"grass rustle grains", "muffled heel thump"}, stepGrass},
      {"stepStone", {0.103, 0.105, 0.11}, 0.65, 0.14, -21, "脚步 · 岩石", {"heel click", "stone knock modes", "grit"}, stepStone},
      {"chop", {0.33, 0.33, 0.33}, 0.85, 0.16, -18, "砍树", {"axe impact", "wood body modes", "splinters"}, chop},
      {"mine", {0.937, 0.869, 0.805}, 0.7, 0.18, -20, "采矿", {"pick strike", "ringing bar partials", "rock thud", "falling chips"}, mine},
      {"pickup", {0.338}, 0.8, 0.12, -20, "拾取", {"pitch-slide pop", "rising blips"}, pickup},
      {"craft", {0.594}, 0.65, 0.25, -20, "制作", {"bench taps", "success bell"}, craft},
      {"build", {0.31}, 0.8, 0.3, -18, "建造", {"mallet thunk", "nail ring"}, build},
      {"arrow", {0.655}, 0.8, 0.2, -20, "射箭", {"bowstring harmonics", "falling whoosh"}, arrow},
      {"hurt", {0.431}, 0.8, 0.4, -18, "受伤", {"dropping thump", "slap", "formant grunt"}, hurt},
      {"button", {0.097}, 0.5, 0.07, -22, "按钮", {"soft wooden tick"}, button},
      {"save", {0.29}, 0.6, 0.5, -21, "存档", {"two bell notes"}, save},
      {"swing", {0.569}, 0.6, 0.18, -21, "挥空", {"swept band-pass whoosh"}, swing},
      {"eat", {0.661}, 0.6, 0.25, -20, "进食", {"crunch grains", "munch"}, eat},
      {"chest", {0.545}, 0.65, 0.4, -20, "开箱", {"hinge creak resonances", "lid thump"}, chest},
      {"day", {0.49}, 0.5, 0.5, -21, "新的一天", {"rising bell arpeggio"}, day},
  };
  return rows;
}

}  // namespace assetgen::audio
