/*
 * Implements the synthesis and finishing steps: filter coefficients, decaying modes, noise bursts,
 * tones, mixing, high-pass, gated loudness, normalising, fades, loop crossfades and a
 * spectrum-based centroid. Generators add into an existing Signal, while finishing steps rewrite
 * it in place. The only state shared between calls is the caller's Rng, passed by reference, so
 * the order of generator calls decides which random values each one draws.
 */
#include "audio/dsp.hpp"

#include <algorithm>
#include <complex>

namespace assetgen::audio {

// The frequency is clamped to between 10 Hz and 0.45 of the rate, which is 14400 Hz at 32000.
// Every coefficient is divided by a0, so process() can leave a0 out.
void Biquad::set(Kind kind, double freq, double q, double rate) {
  freq = std::clamp(freq, 10.0, rate * 0.45);
  double w = kTau * freq / rate, c = std::cos(w), al = std::sin(w) / (2.0 * q);
  double a0 = 1.0 + al;
  switch (kind) {
    case LowPass:
      b0_ = (1.0 - c) / 2.0; b1_ = 1.0 - c; b2_ = b0_;
      break;
    case HighPass:
      b0_ = (1.0 + c) / 2.0; b1_ = -(1.0 + c); b2_ = b0_;
      break;
    case BandPass:  // constant 0 dB peak gain
      b0_ = al; b1_ = 0.0; b2_ = -al;
      break;
  }
  a1_ = -2.0 * c;
  a2_ = 1.0 - al;
  b0_ /= a0; b1_ /= a0; b2_ /= a0; a1_ /= a0; a2_ /= a0;
}

void addModes(Signal& s, double rate, double at, const std::vector<Mode>& modes, double length) {
  size_t start = static_cast<size_t>(std::max(0.0, at) * rate);
  size_t n = std::min(s.size(), start + static_cast<size_t>(length * rate));
  for (const Mode& m : modes) {
    // Modes at or above 0.48 of the rate are skipped. At 32000 that means 15360 Hz and up.
    if (m.freq >= rate * 0.48) continue;
    // Rotation by a fixed angle with a per-sample decay factor.
    double k = std::exp(-6.907755 / (m.decay * rate));
    std::complex<double> rot = std::polar(k, kTau * m.freq / rate);
    // The amplitude sits on the imaginary part, so the first sample written is 0.
    std::complex<double> z(m.amp, 0.0);  // sine phase: starts at rest
    // Past its 60 dB decay a mode is inaudible; stopping there saves most of the work.
    size_t end = std::min(n, start + static_cast<size_t>(m.decay * rate));
    for (size_t i = start; i < end; ++i) {
      s[i] += static_cast<float>(z.imag());
      z *= rot;
    }
  }
}

void addBurst(Signal& s, double rate, Rng& rng, double at, double amp, double decay,
              double centre, double q, double length) {
  size_t start = static_cast<size_t>(std::max(0.0, at) * rate);
  size_t n = std::min(s.size(), start + static_cast<size_t>(length * rate));
  Biquad bp;
  bp.set(Biquad::BandPass, centre, q, rate);
  double k = std::exp(-6.907755 / (decay * rate)), e = amp;
  for (size_t i = start; i < n; ++i) {
    s[i] += static_cast<float>(bp.process(rng.bipolar() * e));
    e *= k;
  }
}

void mix(Signal& s, const Signal& x, double rate, double at, double gain, bool circular) {
  if (s.empty()) return;
  long long n = static_cast<long long>(s.size());
  long long j = std::llround(at * rate);
  // In circular mode the start is wrapped into [0, n), even for a negative `at`. For example, n =
  // 100 and j = -30 gives 70. In plain mode, samples at negative j are dropped until j reaches 0.
  if (circular) j = ((j % n) + n) % n;
  for (size_t i = 0; i < x.size(); ++i, ++j) {
    if (j >= n) {
      if (!circular) break;
      j = 0;
    }
    if (j >= 0) s[static_cast<size_t>(j)] += static_cast<float>(x[i] * gain);
  }
}

void highPass(Signal& s, double rate, double freq, bool circular) {
  // Two cascaded second-order sections (fourth order). A loop is run through
  // once to settle the filter, so its end flows into its start.
  Biquad a, b;
  // These two Q values together give a fourth-order Butterworth response.
  a.set(Biquad::HighPass, freq, 0.5412, rate);
  b.set(Biquad::HighPass, freq, 1.3066, rate);
  if (circular) {
    // The output is discarded; this pass only leaves the filter state as it stands at the loop's
    // end.
    for (float v : s) b.process(a.process(v));
  }
  for (float& v : s) v = static_cast<float>(b.process(a.process(v)));
}

double loudness(const Signal& s, double rate) {
  // Each window is 50 ms, which is 1600 samples at 32000. A signal shorter than one window falls
  // back to plain RMS.
  size_t w = static_cast<size_t>(0.05 * rate);
  std::vector<double> ms;
  for (size_t i = 0; i + w <= s.size(); i += w) {
    double e = 0;
    for (size_t j = i; j < i + w; ++j) e += double(s[j]) * s[j];
    ms.push_back(e / w);
  }
  if (ms.empty()) {
    double e = 0;
    for (float v : s) e += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(e / s.size());
  }
  // Gates: absolute at -70 dBFS, then relative 10 dB below the ungated mean.
  auto gatedMean = [&](double floor) {
    double sum = 0;
    int count = 0;
    for (double m : ms) if (m > floor) { sum += m; ++count; }
    return count ? sum / count : 0.0;
  };
  // 1e-7 is the mean square of -70 dBFS. The second gate, at a tenth of the first mean, sits 10 dB
  // lower in power. The square root turns the gated mean square back into a linear RMS.
  double first = gatedMean(1e-7);
  double second = gatedMean(first * 0.1);
  return std::sqrt(second);
}

double peak(const Signal& s) {
  double p = 0;
  for (float v : s) p = std::max(p, double(std::fabs(v)));
  return p;
}

void normalise(Signal& s, double rate, double targetDb, double ceilingDb) {
  double l = loudness(s, rate), p = peak(s);
  // A silent signal is left unchanged.
  if (l <= 0 || p <= 0) return;
  double g = std::pow(10.0, targetDb / 20.0) / l;
  // The peak ceiling wins when it asks for less gain. Example: a -20 dB target with l = 0.05 gives
  // g = 2, but a -1 dB ceiling with p = 0.6 allows only 1.485, so g = 1.485.
  g = std::min(g, std::pow(10.0, ceilingDb / 20.0) / p);
  for (float& v : s) v = static_cast<float>(v * g);
}

void fadeEdges(Signal& s, double rate, double in, double out) {
  size_t ni = std::min(s.size(), static_cast<size_t>(in * rate));
  size_t no = std::min(s.size(), static_cast<size_t>(out * rate));
  // The fade-in is linear. The fade-out is quadratic and zeroes the last sample.
  for (size_t i = 0; i < ni; ++i) s[i] *= static_cast<float>(double(i) / ni);
  for (size_t i = 0; i < no; ++i) {
    double g = double(i) / no;  // 0 at the last sample
    s[s.size() - 1 - i] *= static_cast<float>(g * g);
  }
}

void crossfadeLoop(Signal& s, size_t length) {
  // With no overlap the signal is only resized, which pads with zeros if it is shorter than
  // `length`.
  size_t overlap = s.size() > length ? s.size() - length : 0;
  for (size_t i = 0; i < overlap; ++i) {
    // Equal-power fade: the tail's continuation fades out over the head.
    double t = (i + 0.5) / overlap;
    double in = std::sin(t * kTau / 4), out = std::cos(t * kTau / 4);
    s[i] = static_cast<float>(s[i] * in + s[length + i] * out);
  }
  s.resize(length);
}

namespace {
void fft(std::vector<std::complex<double>>& a) {
  size_t n = a.size();
  // This is the bit-reversal reordering, which requires n to be a power of two.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w = std::polar(1.0, -kTau / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> r(1.0, 0.0);
      for (size_t j = 0; j < len / 2; ++j) {
        auto u = a[i + j], v = a[i + j + len / 2] * r;
        a[i + j] = u + v;
        a[i + j + len / 2] = u - v;
        r *= w;
      }
    }
  }
}
}  // namespace

std::vector<double> magnitudeSpectrum(const Signal& s, size_t start, size_t n) {
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < n; ++i) {
    double w = 0.5 - 0.5 * std::cos(kTau * i / (n - 1));
    a[i] = start + i < s.size() ? s[start + i] * w : 0.0;
  }
  fft(a);
  std::vector<double> m(n / 2);
  for (size_t k = 0; k < n / 2; ++k) m[k] = std::abs(a[k]);
  return m;
}

double centroid(const Signal& s, double rate) {
  const size_t n = 1024;
  double weighted = 0, total = 0;
  // Frames hop by 512 and always include at least one, zero-padded. Bin 0 is excluded. Bin k
  // stands for k*rate/n Hz, so bin 32 at 32000 is 1000 Hz.
  for (size_t start = 0; start + n <= std::max(s.size(), n); start += n / 2) {
    std::vector<double> m = magnitudeSpectrum(s, start, n);
    for (size_t k = 1; k < n / 2; ++k) {
      weighted += m[k] * k * rate / n;
      total += m[k];
    }
  }
  return total > 0 ? weighted / total : 0.0;
}

}  // namespace assetgen::audio

namespace assetgen::audio {

void addTone(Signal& s, double rate, Rng& rng, double at, const Tone& t) {
  size_t start = static_cast<size_t>(std::max(0.0, at) * rate);
  double phase = 0, env = 0, time = 0;
  double k = std::exp(-6.907755 / (t.decay * rate));
  double decayLevel = 1.0;
  Biquad lp;
  double noiseHold = 0;
  // The loop runs to the end of `s` unless the decaying envelope drops below 1e-5, which ends the
  // tone early.
  for (size_t i = start; i < s.size(); ++i, time += 1.0 / rate) {
    if (time < t.attack) {
      env = time / t.attack;
    } else if (time < t.attack + t.hold) {
      // During the hold the level starts at 1 + punch and falls linearly to 1.
      env = 1.0 + t.punch * (1.0 - (time - t.attack) / t.hold);
    } else {
      decayLevel *= k;
      env = decayLevel;
      if (env < 1e-5) break;
    }
    // Pitch is the integral of slide plus acceleration, in octaves, with vibrato added in
    // semitones. Example: freq 180 and slide 14 at t = 0.05 give 0.7 octaves, about 292 Hz.
    double octaves = t.slide * time + 0.5 * t.slideAccel * time * time;
    double semis = t.vibratoDepth * std::sin(kTau * t.vibratoRate * time);
    double f = t.freq * std::exp2(octaves + semis / 12.0);
    // Each step is limited to 0.49 of a cycle.
    double dp = std::clamp(f / rate, 0.0, 0.49);
    double prev = phase;
    phase += dp;
    if (phase >= 1.0) phase -= 1.0;
    double v = 0;
    switch (t.wave) {
      case Tone::Sine: v = std::sin(kTau * phase); break;
      case Tone::Triangle: v = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
      case Tone::Saw: v = 2.0 * phase - 1.0; break;
      case Tone::Square: v = phase < t.duty ? 1.0 : -1.0; break;
      case Tone::Noise:
        if (phase < prev) noiseHold = rng.bipolar();  // a new value every period, as sfxr does
        v = noiseHold;
        break;
    }
    if (t.lowpass > 0) {
      // The cutoff is recomputed every 32 samples to follow the sweep. Filter state carries across
      // each change.
      if ((i - start) % 32 == 0) lp.set(Biquad::LowPass, t.lowpass * std::exp2(t.lowpassSweep * time), 0.707, rate);
      v = lp.process(v);
    }
    s[i] += static_cast<float>(v * env * t.amp);
  }
}

}  // namespace assetgen::audio
