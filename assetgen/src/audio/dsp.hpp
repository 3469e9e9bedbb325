// Building blocks of the sound synthesis: a seeded generator, noise colours,
// filters, envelopes, resonators and the finishing steps (high-pass, loudness,
// fades, loop seams). Signals are mono float vectors at a given sample rate.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::audio {

using Signal = std::vector<float>;
constexpr double kTau = 6.283185307179586;

// Mulberry32: small, fast and the same everywhere, so every build matches.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed) {}
  uint32_t next() {
    uint32_t t = (s_ += 0x6D2B79F5u);
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    return t ^ (t >> 14);
  }
  double uniform() { return next() / 4294967296.0; }                // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double bipolar() { return 2.0 * uniform() - 1.0; }                // [-1, 1)
  // Waiting time of a Poisson process with the given rate per second.
  double exponential(double rate) { return -std::log(1.0 - uniform()) / rate; }

 private:
  uint32_t s_;
};

// Pink noise (Kellet's economy filter) and brown noise (leaky integrator).
class Pink {
 public:
  double next(Rng& r) {
    double w = r.bipolar();
    b0_ = 0.99765 * b0_ + w * 0.0990460;
    b1_ = 0.96300 * b1_ + w * 0.2965164;
    b2_ = 0.57000 * b2_ + w * 1.0526913;
    return (b0_ + b1_ + b2_ + w * 0.1848) * 0.2;
  }

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0;
};

class Brown {
 public:
  double next(Rng& r) {
    v_ = 0.985 * v_ + 0.15 * r.bipolar();
    return v_;
  }

 private:
  double v_ = 0;
};

// RBJ biquad; coefficients may be changed while running (sweeps).
class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass };
  void set(Kind kind, double freq, double q, double rate);
  double process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoothing low-pass.
class OnePole {
 public:
  void set(double freq, double rate) { a_ = std::exp(-kTau * freq / rate); }
  double process(double x) { return y_ = x + a_ * (y_ - x); }

 private:
  double a_ = 0, y_ = 0;
};

// A small sfxr-style parameter record: one oscillator with a pitch slide and
// vibrato, an attack-hold-decay envelope with punch, and a swept low-pass.
struct Tone {
  enum Wave { Sine, Square, Saw, Triangle, Noise } wave = Sine;
  double freq = 440;         // Hz at the start
  double slide = 0;          // octaves per second
  double slideAccel = 0;     // octaves per second, per second
  double vibratoDepth = 0;   // semitones
  double vibratoRate = 6;    // Hz
  double duty = 0.5;         // square only
  double attack = 0.005;     // seconds
  double hold = 0.02;
  double decay = 0.2;        // seconds to fall by 60 dB after the hold
  double punch = 0;          // extra level at the start of the hold, fading over it
  double lowpass = 0;        // Hz, 0 = open
  double lowpassSweep = 0;   // octaves per second
  double amp = 0.5;
};

// Adds the tone into `s` starting at `at` seconds.
void addTone(Signal& s, double rate, Rng& rng, double at, const Tone& t);

// A decaying sinusoid computed by rotation (a mode of a struck body).
struct Mode {
  double freq;    // Hz
  double amp;     // initial amplitude
  double decay;   // seconds to fall by 60 dB
};

// Adds struck modes starting at `at` seconds, for at most `length` seconds.
void addModes(Signal& s, double rate, double at, const std::vector<Mode>& modes, double length);

// Adds a noise burst shaped by an exponential decay through a band-pass.
void addBurst(Signal& s, double rate, Rng& rng, double at, double amp, double decay,
              double centre, double q, double length);

// Adds `x` into `s` at `at` seconds; wraps around the end when `circular`.
void mix(Signal& s, const Signal& x, double rate, double at, double gain, bool circular = false);

// Finishing steps.
void highPass(Signal& s, double rate, double freq, bool circular);
double loudness(const Signal& s, double rate);  // gated RMS of 50 ms windows, linear
double peak(const Signal& s);
// Scales to the target loudness (dBFS) without letting a peak pass `ceiling` (dBFS).
void normalise(Signal& s, double rate, double targetDb, double ceilingDb);
void fadeEdges(Signal& s, double rate, double in, double out);
// Turns `s` (length + overlap samples) into a loop of `length` samples whose
// end runs into its start: the overlap beyond the end is faded into the head.
void crossfadeLoop(Signal& s, size_t length);

double centroid(const Signal& s, double rate);  // spectral centroid in Hz
// Hann-windowed magnitudes of `n` samples from `start` (n a power of two; zero-padded).
std::vector<double> magnitudeSpectrum(const Signal& s, size_t start, size_t n);

}  // namespace assetgen::audio
