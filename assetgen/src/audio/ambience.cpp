// The ambience beds. Each is a loop: continuous noise layers are rendered past
// the end and crossfaded into the head; events (drops, calls, crackles) are
// placed on a circle, so one that runs over the end continues at the start;
// slow modulations are periodic in the loop length.
#include <algorithm>
#include <array>
#include <cmath>

#include "audio/catalogue.hpp"

namespace assetgen::audio {
namespace {

constexpr double R = kRate;

// A periodic slow modulation: harmonics of the loop with fixed phases.
double periodic(double t, double loop, std::initializer_list<std::array<double, 3>> parts) {
  double v = 0;
  for (auto& p : parts) v += p[1] * std::sin(kTau * p[0] * t / loop + p[2]);
  return v;
}

// Continuous layer of `frames` plus `overlap` samples, turned into a loop.
template <class F>
Signal continuous(size_t frames, size_t overlap, F&& sample) {
  Signal s(frames + overlap);
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(sample(i, i / R));
  crossfadeLoop(s, frames);
  return s;
}

Biquad filter(Biquad::Kind kind, double freq, double q) {
  Biquad f;
  f.set(kind, freq, q, R);
  return f;
}

// One noise colour through one filter, its level swelling periodically over the loop.
template <class Noise>
Signal swellingNoise(size_t n, double overlap, Rng& r, Noise noise, Biquad shape, double level, double base,
                     std::initializer_list<std::array<double, 3>> swell) {
  const double loop = n / R;
  return continuous(n, framesFor(overlap), [&](size_t, double t) {
    return shape.process(noise.next(r)) * level * (base + periodic(t, loop, swell));
  });
}

Signal burstGrain(Rng& r, double amp, double decay, double centre, double q) {
  Signal g(framesFor(decay * 7 + 0.002));
  addBurst(g, R, r, 0.0, amp, decay, centre, q, 1.0);
  return g;
}

Signal modeGrain(double length, const std::vector<Mode>& modes) {
  Signal g(framesFor(length));
  addModes(g, R, 0.0, modes, length);
  return g;
}

Signal waves(size_t n) {
  Rng r(0x5EA5u);
  const double loop = n / R;
  // Two breakers per loop: approach, crash at t0, then the wash running back.
  const double breakers[][3] = {{1.7, 1.0, 2.1}, {6.25, 0.72, 1.7}};  // crash time, size, wash time
  auto shape = [](double d, double wash) {
    if (d < -1.6) return 0.0;
    if (d < 0) return std::pow(1 + d / 1.6, 2.0);
    return std::exp(-d / wash);
  };
  auto swell = [&](double t) {
    double v = 0;
    for (auto& b : breakers)
      for (int k = -1; k <= 1; ++k) v += b[1] * shape(t - b[0] - k * loop, b[2]);
    return v;
  };
  Brown brown;
  Pink pink;
  Biquad rumbleLp, washLp, fizzHp;
  rumbleLp.set(Biquad::LowPass, 320, 0.7, R);
  fizzHp.set(Biquad::HighPass, 3200, 0.7, R);
  Signal s = continuous(n, framesFor(1.0), [&](size_t i, double t) {
    double w = swell(t);
    if (i % 32 == 0) washLp.set(Biquad::LowPass, 500 + 3800 * std::min(1.0, w), 0.6, R);
    double rumble = rumbleLp.process(brown.next(r)) * (0.35 + 1.1 * w);
    double wash = washLp.process(pink.next(r)) * (0.03 + 1.3 * w * w);
    double fizz = fizzHp.process(r.bipolar()) * 0.2 * w * w;
    return rumble + wash + fizz;
  });
  // Foam bubbles popping in the wash.
  for (auto& b : breakers) {
    for (double at = b[0]; at < b[0] + b[2] * 1.8; at += r.exponential(60)) {
      double fade = std::exp(-(at - b[0]) / b[2]) * b[1];
      mix(s, modeGrain(0.02, {{r.range(2500, 6000), 0.05 * fade, 0.012}}), R, at, 1.0, true);
    }
  }
  return s;
}

Signal wind(size_t n) {
  Rng r(0x1D1Du);
  const double loop = n / R;
  Pink pink;
  Brown brown;
  Biquad body, whistle, low;
  low.set(Biquad::LowPass, 180, 0.7, R);
  return continuous(n, framesFor(1.5), [&](size_t i, double t) {
    double gust = 0.55 + periodic(t, loop, {{2, 0.22, 0.3}, {5, 0.14, 1.7}, {9, 0.07, 4.0}, {13, 0.04, 2.2}});
    gust = std::max(0.1, gust);
    double tone = periodic(t, loop, {{3, 0.5, 0.9}, {7, 0.3, 2.4}});
    if (i % 32 == 0) {
      body.set(Biquad::BandPass, 300 + 520 * gust, 0.6, R);
      whistle.set(Biquad::BandPass, 760 + 260 * tone + 300 * gust, 28, R);
    }
    double x = body.process(pink.next(r)) * std::pow(gust, 1.6);
    double hiss = whistle.process(r.bipolar()) * 1.6 * std::max(0.0, gust - 0.55);
    double rumble = low.process(brown.next(r)) * 0.35 * gust;
    return x + hiss + rumble;
  });
}

Signal rain(size_t n) {
  Rng r(0x4A1Eu);
  const double loop = n / R;
  Pink pink;
  Biquad hp, lp;
  hp.set(Biquad::HighPass, 450, 0.7, R);
  lp.set(Biquad::LowPass, 7000, 0.7, R);
  Signal s = continuous(n, framesFor(1.0), [&](size_t, double t) {
    double swell = 1.0 + periodic(t, loop, {{3, 0.06, 0.5}, {8, 0.04, 2.0}});
    return lp.process(hp.process(pink.next(r))) * 0.5 * swell;
  });
  // Countless fine drops, some on leaves and puddles, a few heavy drips.
  for (double at = r.exponential(140); at < loop; at += r.exponential(140))
    mix(s, burstGrain(r, 0.06 * std::pow(r.uniform(), 2.0) + 0.01, r.range(0.001, 0.004), r.range(2000, 8000), 0.9),
        R, at, 1.0, true);
  for (double at = r.exponential(5); at < loop; at += r.exponential(5))
    mix(s, modeGrain(0.06, {{r.range(1400, 3200), r.range(0.02, 0.06), 0.03}}), R, at, 1.0, true);
  for (double at = r.exponential(1.2); at < loop; at += r.exponential(1.2))
    mix(s, burstGrain(r, r.range(0.1, 0.2), 0.012, r.range(700, 1400), 0.8), R, at, 1.0, true);
  return s;
}

// One bird phrase: a frequency path per note, sung by a sine with a soft octave.
Signal birdPhrase(Rng& r, int species) {
  std::vector<std::array<double, 4>> notes;  // start, length, from Hz, to Hz
  double t = 0;
  if (species == 0) {  // chirps sweeping down
    int count = 3 + static_cast<int>(r.range(0, 4));
    double base = r.range(3200, 4200);
    for (int k = 0; k < count; ++k, t += r.range(0.11, 0.17))
      notes.push_back({t, r.range(0.05, 0.08), base * r.range(1.15, 1.3), base * r.range(0.75, 0.85)});
  } else if (species == 1) {  // a fast trill
    int count = 8 + static_cast<int>(r.range(0, 8));
    double hi = r.range(3000, 3600), lo = hi * 0.82;
    for (int k = 0; k < count; ++k, t += 0.045) notes.push_back({t, 0.028, k % 2 ? lo : hi, k % 2 ? lo * 1.05 : hi * 1.04});
  } else {  // slow fluting whistles
    int count = 2 + static_cast<int>(r.range(0, 2));
    for (int k = 0; k < count; ++k, t += r.range(0.28, 0.4)) {
      double f = r.range(1900, 2800);
      notes.push_back({t, r.range(0.16, 0.26), f, f * r.range(0.9, 1.2)});
    }
  }
  Signal s(framesFor(t + 0.4));
  for (auto& note : notes) {
    size_t a = framesFor(note[0]), len = framesFor(note[1]);
    double phase = 0;
    for (size_t i = 0; i < len && a + i < s.size(); ++i) {
      double x = double(i) / len;
      double f = note[2] + (note[3] - note[2]) * x;
      if (species == 2) f += 60 * std::sin(kTau * 28 * i / R);
      phase += f / R;
      double env = std::pow(std::sin(M_PI * x), 2);
      s[a + i] += static_cast<float>(env * (std::sin(kTau * phase) + 0.15 * std::sin(2 * kTau * phase)));
    }
  }
  // A little space: two faint echoes off the trees.
  Signal out = s;
  mix(out, s, R, 0.037, 0.18);
  mix(out, s, R, 0.083, 0.09);
  return out;
}

Signal birds(size_t n) {
  Rng r(0xB12Du);
  const double loop = n / R;
  // Leaves in a light breeze under the song.
  Signal s = swellingNoise(n, 1.0, r, Pink{}, filter(Biquad::BandPass, 900, 0.5), 0.05, 0.7,
                           {{4, 0.2, 1.0}, {11, 0.1, 0.3}});
  int species = 0;
  for (double at = 0.3; at < loop; at += r.range(0.9, 2.6)) {
    species = (species + 1 + static_cast<int>(r.range(0, 2))) % 3;
    mix(s, birdPhrase(r, species), R, at, r.range(0.12, 0.35), true);
  }
  return s;
}

Signal fire(size_t n) {
  Rng r(0xF12Eu);
  const double loop = n / R;
  Brown brown;
  Biquad roar, hiss;
  roar.set(Biquad::LowPass, 420, 0.7, R);
  hiss.set(Biquad::BandPass, 3200, 0.6, R);
  Signal s = continuous(n, framesFor(0.4), [&](size_t, double t) {
    double flicker = 1.0 + periodic(t, loop, {{2, 0.12, 0.4}, {5, 0.08, 1.1}, {11, 0.05, 2.9}});
    return roar.process(brown.next(r)) * 0.3 * flicker + hiss.process(r.bipolar()) * 0.03;
  });
  // Crackles: sharp clicks of very uneven strength, some in quick bursts as a
  // log splits, and a few wet pops.
  for (double at = r.exponential(24); at < loop; at += r.exponential(24)) {
    int burst = r.uniform() < 0.15 ? 3 + static_cast<int>(r.range(0, 4)) : 1;
    for (int k = 0; k < burst; ++k) {
      double amp = std::min(1.5, 0.12 * std::pow(1.0 / (1.0 - r.uniform() * 0.999), 0.75));
      mix(s, burstGrain(r, amp, r.range(0.0005, 0.0025), r.range(1800, 6500), 0.7), R, at + k * r.range(0.008, 0.03),
          1.0, true);
    }
  }
  for (double at = r.exponential(2.0); at < loop; at += r.exponential(2.0)) {
    mix(s, burstGrain(r, r.range(0.8, 1.4), r.range(0.006, 0.015), r.range(700, 1500), 1.2), R, at, 1.0, true);
  }
  return s;
}

// Schroeder reverberator run around the loop twice, so tails wrap into the head.
Signal caveReverb(const Signal& dry) {
  const size_t combs[] = {1557, 1617, 1491, 1422, 1277, 1356};
  const size_t allpasses[] = {225, 556, 441};
  Signal wet(dry.size());
  for (size_t d : combs) {
    std::vector<float> line(d, 0.f);
    size_t p = 0;
    float damp = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < dry.size(); ++i) {
        float out = line[p];
        damp = out * 0.7f + damp * 0.3f;
        line[p] = dry[i] + damp * 0.86f;
        if (++p == d) p = 0;
        if (pass == 1) wet[i] += out / 6.f;
      }
    }
  }
  for (size_t d : allpasses) {
    std::vector<float> line(d, 0.f);
    size_t p = 0;
    Signal out(wet.size());
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < wet.size(); ++i) {
        float b = line[p];
        float y = -wet[i] + b;
        line[p] = wet[i] + b * 0.5f;
        if (++p == d) p = 0;
        if (pass == 1) out[i] = y;
      }
    }
    wet = out;
  }
  return wet;
}

Signal cave(size_t n) {
  Rng r(0xCA7Eu);
  const double loop = n / R;
  // The cave breathing: a low rumble swelling slowly.
  Signal s = swellingNoise(n, 1.5, r, Brown{}, filter(Biquad::LowPass, 170, 0.7), 0.6, 0.8,
                           {{2, 0.15, 0.2}, {5, 0.06, 1.3}});
  // Water drops falling into pools: a plink rising in pitch, some from a
  // steady spot, some at random.
  Signal drops(n);
  auto drop = [&](double at, double amp) {
    double f = r.range(900, 1700);
    Signal g(framesFor(0.12));
    double phase = 0;
    for (size_t i = 0; i < g.size(); ++i) {
      double t = i / R;
      phase += f * (1 + 0.7 * (1 - std::exp(-t / 0.012))) / R;
      g[i] = static_cast<float>(amp * std::sin(kTau * phase) * std::exp(-t / 0.035) * std::min(1.0, t / 0.0015));
    }
    mix(drops, g, R, at, 1.0, true);
    mix(drops, burstGrain(r, amp * 0.3, 0.002, 3000, 0.8), R, at, 1.0, true);
  };
  const int steady = 10;
  for (int k = 0; k < steady; ++k) drop(k * loop / steady + r.range(-0.05, 0.05), r.range(0.5, 0.7));
  for (double at = r.exponential(0.6); at < loop; at += r.exponential(0.6)) drop(at, r.range(0.2, 0.9));
  Signal wet = caveReverb(drops);
  for (size_t i = 0; i < n; ++i) s[i] += drops[i] * 0.6f + wet[i] * 1.4f;
  return s;
}

}  // namespace

const std::vector<BedRow>& bedTable() {
  static const std::vector<BedRow> rows = {
      {"waves", 9.072, -24, "海浪", {"breaking swell envelopes over brown and pink noise", "foam bubbles"}, waves},
      {"wind", 19.7, -26, "风声", {"gusting band-passed pink noise", "narrow whistle resonance"}, wind},
      {"rain", 21.7, -25, "雨声", {"filtered pink hiss", "drop grains", "leaf plinks"}, rain},
      {"birds", 21.7, -27, "鸟鸣", {"swept-sine chirps", "trills", "fluting whistles", "leaf breeze"}, birds},
      {"fire", 3.197, -25, "篝火", {"low brown-noise roar", "crackle clicks", "pops"}, fire},
      {"cave", 23.7, -27, "洞穴滴水", {"low room rumble", "rising-pitch drops", "circular reverb"}, cave},
  };
  return rows;
}

}  // namespace assetgen::audio
