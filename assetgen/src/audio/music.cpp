// "Island Loop": a gentle theme in F major, plucked strings and marimba over
// soft pads and a round bass. Every note is written onto a circle as long as
// the loop, so tails ringing past the end sound at the start and the track
// loops without a seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "audio/catalogue.hpp"

namespace assetgen::audio {

const char* const kMusicTitle = "Island Loop";
const char* const kMusicFile = "assets/Island Loop.mp3";
const char* const kMusicSrc = "assets/Island%20Loop.mp3";
const std::vector<std::string> kMusicRecipe = {"additive plucked strings", "modal marimba", "detuned additive pads",
                                               "sine bass", "noise shaker", "circular stereo reverb"};

namespace {

constexpr int kMusicRate = 44100;
constexpr double MR = kMusicRate;
constexpr double kBeat = 60.0 / 96.0;
constexpr int kBars = 28;
constexpr double kLoopSeconds = kBars * 4 * kBeat;  // 70 s
constexpr double kLoudnessDb = -17.0;

// Chords by bar, two per bar where split with a space; roots and qualities.
const char* const kChords[kBars] = {
    "F", "Dm", "Bb", "C", "F", "Am", "Bb C", "F",     // A
    "Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "C",      // B
    "F", "Dm", "Bb", "C", "F", "Am", "Bb C", "F",     // A again
    "Bb", "F", "Gm", "C"};                            // the turn home

// The marimba's tune, one bar per entry: note:beats, "r" rests.
const char* const kTune[kBars] = {
    "C5:1 A4:.5 C5:.5 F5:1.5 G5:.5", "A5:1 G5:.5 F5:.5 D5:2", "D5:.5 F5:.5 G5:1 F5:1 D5:1", "E5:1 C5:1 G4:1 r:1",
    "C5:1 A4:.5 C5:.5 F5:1.5 G5:.5", "A5:1.5 G5:.5 E5:1 C5:1", "D5:1 F5:1 E5:1 G5:1", "F5:3 r:1",
    "r:.5 A4:.5 D5:.5 E5:.5 F5:1 E5:.5 D5:.5", "F5:1.5 D5:.5 Bb4:2", "r:.5 A4:.5 C5:.5 F5:.5 A5:1 G5:.5 F5:.5",
    "G5:1.5 E5:.5 C5:2", "r:.5 D5:.5 F5:.5 A5:.5 C6:1 A5:1", "Bb5:1 A5:.5 G5:.5 F5:1 D5:1",
    "G5:1 Bb5:1 A5:.5 G5:.5 F5:1", "E5:1 G5:1 C5:2",
    "C5:1 A4:.5 C5:.5 F5:1.5 G5:.5", "A5:1 G5:.5 F5:.5 D5:2", "D5:.5 F5:.5 G5:1 F5:1 D5:1", "E5:1 C5:1 G4:1 r:1",
    "C5:1 A4:.5 C5:.5 F5:1.5 G5:.5", "A5:1.5 G5:.5 E5:1 C5:1", "D5:1 F5:1 E5:1 G5:1", "F5:2 A5:1 C6:1",
    "F5:1.5 D5:.5 C5:1 Bb4:1", "A4:2 C5:2", "Bb4:1 D5:1 G5:1 F5:1", "E5:2 r:2"};

double hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

int pitchClass(const std::string& name) {
  static const std::array<int, 7> base = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pc = base[static_cast<size_t>(name[0] - 'A')];
  if (name.size() > 1 && name[1] == 'b') pc -= 1;
  if (name.size() > 1 && name[1] == '#') pc += 1;
  return (pc + 12) % 12;
}

int midiOf(const std::string& note) {  // "Bb4", "C6"
  return pitchClass(note) + 12 * (note.back() - '0' + 1);
}

struct Chord {
  double start, length;  // beats from the loop's start
  int root;              // pitch class
  bool minor;
};

std::vector<Chord> chords() {
  std::vector<Chord> out;
  for (int bar = 0; bar < kBars; ++bar) {
    std::istringstream in(kChords[bar]);
    std::vector<std::string> names;
    for (std::string c; in >> c;) names.push_back(c);
    double each = 4.0 / names.size();
    for (size_t k = 0; k < names.size(); ++k) {
      const std::string& c = names[k];
      bool minor = c.back() == 'm';
      out.push_back({bar * 4 + k * each, each, pitchClass(minor ? c.substr(0, c.size() - 1) : c), minor});
    }
  }
  return out;
}

class Stereo {
 public:
  explicit Stereo(size_t n) : l(n), r(n) {}
  // Mixes a mono note at `at` seconds onto the circle, panned (-1 left .. 1 right).
  void add(const Signal& note, double at, double gain, double pan) {
    double a = std::cos((pan + 1) * kTau / 8), b = std::sin((pan + 1) * kTau / 8);
    mix(l, note, MR, at, gain * a * std::sqrt(2.0), true);
    mix(r, note, MR, at, gain * b * std::sqrt(2.0), true);
  }
  Signal l, r;
};

Signal pluck(double f, double velocity, Rng& rng) {
  double ring = std::clamp(2.6 - (f - 200) / 400, 0.9, 2.6);
  std::vector<Mode> modes;
  for (int n = 1; n <= 10; ++n) {
    double freq = f * n * (1 + 0.0004 * n * n);
    double amp = velocity * std::fabs(std::sin(n * M_PI * 0.18)) / std::pow(n, 1.25);
    modes.push_back({freq, amp, ring / (1 + 0.4 * (n - 1))});
  }
  Signal s(framesFor(ring * 1.3, MR));
  addModes(s, MR, 0.0, modes, ring * 1.3);
  addBurst(s, MR, rng, 0.0, velocity * 0.05, 0.002, 2500, 0.7, 0.01);
  for (size_t i = 0; i < std::min<size_t>(s.size(), 66); ++i) s[i] *= static_cast<float>(i / 66.0);
  return s;
}

Signal marimba(double f, double velocity, Rng& rng) {
  double ring = std::clamp(1.8 - (f - 300) / 900, 0.6, 1.8);
  Signal s(framesFor(ring * 1.2, MR));
  addModes(s, MR, 0.0, {{f, velocity, ring}, {f * 3.99, velocity * 0.22, ring * 0.18}, {f * 9.9, velocity * 0.05, 0.05}},
           ring * 1.2);
  addBurst(s, MR, rng, 0.0, velocity * 0.04, 0.0015, 1800, 0.7, 0.01);
  for (size_t i = 0; i < std::min<size_t>(s.size(), 88); ++i) s[i] *= static_cast<float>(i / 88.0);
  return s;
}

Signal bass(double f, double seconds) {
  Signal s(framesFor(seconds + 0.3, MR));
  double p = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = i / MR;
    p += f / MR;
    double env = std::min(1.0, t / 0.01) * std::exp(-t / 1.1) * (t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.06));
    s[i] = static_cast<float>(env * (std::sin(kTau * p) + 0.25 * std::sin(2 * kTau * p) + 0.08 * std::sin(3 * kTau * p)));
  }
  return s;
}

// A soft pad note: a few odd and even harmonics, slowly swelling and fading.
Signal pad(double f, double seconds, double detuneCents) {
  const double attack = 0.7, release = 1.0;
  Signal s(framesFor(seconds + release, MR));
  double ff = f * std::exp2(detuneCents / 1200.0);
  std::vector<std::complex<double>> rot, z;
  std::vector<double> amps;
  for (int n = 1; n <= 4; ++n) {
    rot.push_back(std::polar(1.0, kTau * ff * n / MR));
    z.push_back(std::polar(1.0, n * 0.7));
    amps.push_back(1.0 / std::pow(n, 1.6));
  }
  double env = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i % 64 == 0) {  // the envelope moves slowly; refresh it every 64 samples
      double t = i / MR;
      env = t < seconds ? std::min(1.0, t / attack) : std::exp(-(t - seconds) / (release / 3));
      env *= 1.0 + 0.08 * std::sin(kTau * 0.4 * t);
    }
    double v = 0;
    for (size_t k = 0; k < z.size(); ++k) {
      v += amps[k] * z[k].imag();
      z[k] *= rot[k];
    }
    if (i % 4096 == 0)
      for (auto& zk : z) zk /= std::abs(zk);  // keep the rotation on the unit circle
    s[i] = static_cast<float>(v * env);
  }
  return s;
}

// Stereo reverberator run twice around the circle, so its tail wraps.
void reverb(Stereo& mixBus, double wetGain) {
  const size_t combsL[] = {1557, 1617, 1491, 1422, 1277, 1356, 1188, 1116};
  const size_t allpasses[] = {556, 441, 341, 225};
  auto process = [&](const Signal& dry, size_t spread) {
    Signal wet(dry.size());
    for (size_t d : combsL) {
      std::vector<float> line(d + spread, 0.f);
      size_t p = 0;
      float damp = 0;
      for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < dry.size(); ++i) {
          float out = line[p];
          damp = out * 0.6f + damp * 0.4f;
          line[p] = dry[i] * 0.015f + damp * 0.82f;
          if (++p == line.size()) p = 0;
          if (pass) wet[i] += out;
        }
    }
    for (size_t d : allpasses) {
      std::vector<float> line(d + spread, 0.f);
      size_t p = 0;
      Signal out(wet.size());
      for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < wet.size(); ++i) {
          float b = line[p];
          line[p] = wet[i] + b * 0.5f;
          if (++p == line.size()) p = 0;
          if (pass) out[i] = b - wet[i];
        }
      wet.swap(out);
    }
    return wet;
  };
  Signal mono(mixBus.l.size());
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (mixBus.l[i] + mixBus.r[i]);
  Signal wl = process(mono, 0), wr = process(mono, 23);
  for (size_t i = 0; i < mono.size(); ++i) {
    mixBus.l[i] += static_cast<float>(wl[i] * wetGain);
    mixBus.r[i] += static_cast<float>(wr[i] * wetGain);
  }
}

}  // namespace

Music renderMusic() {
  const size_t n = framesFor(kLoopSeconds, MR);
  Stereo out(n);
  Rng rng(0x15A1u);
  auto sec = [](double beats) { return beats * kBeat; };

  for (const Chord& c : chords()) {
    int third = c.minor ? 3 : 4;
    // Pads: a close triad around middle C, each voice detuned left and right.
    for (int interval : {0, third, 7}) {
      int midi = 48 + (c.root + interval) % 12;
      if (midi < 53) midi += 12;
      out.add(pad(hz(midi), sec(c.length), -6), sec(c.start), 0.027, -0.7);
      out.add(pad(hz(midi), sec(c.length), 6), sec(c.start), 0.027, 0.7);
    }
    // Bass: the root on each half bar.
    int root = 36 + c.root;
    if (root < 40) root += 12;
    for (double b = 0; b < c.length - 0.01; b += 2)
      out.add(bass(hz(root), sec(std::min(2.0, c.length - b)) * 0.9), sec(c.start + b), 0.1, 0.0);
    // Plucked strings: rolling eighths up and down the chord.
    const int shape[8] = {0, 7, 12, 12 + third, 19, 12 + third, 12, 7};
    int base = 48 + c.root;
    if (base < 52) base += 12;
    for (int e = 0; e < static_cast<int>(c.length * 2); ++e) {
      double beat = c.start + e * 0.5;
      double accent = (static_cast<int>(beat * 2) % 4 == 0) ? 1.0 : 0.7;
      double velocity = accent * rng.range(0.8, 1.0);
      double swing = (e % 2) ? 0.04 : 0.0;  // a lazy lilt on the off-beats
      out.add(pluck(hz(base + shape[(static_cast<int>(beat * 2)) % 8]), velocity, rng), sec(beat + swing), 0.26,
              -0.35);
    }
  }

  // The tune on the marimba, with a soft echo an octave up in the last section.
  for (int bar = 0; bar < kBars; ++bar) {
    std::istringstream in(kTune[bar]);
    double beat = bar * 4;
    for (std::string tok; in >> tok;) {
      size_t colon = tok.find(':');
      std::string note = tok.substr(0, colon);
      double length = std::stod(tok.substr(colon + 1));
      if (note != "r") {
        double velocity = rng.range(0.85, 1.0);
        out.add(marimba(hz(midiOf(note)), velocity, rng), sec(beat), 0.22, 0.3);
        if (bar >= 16 && bar < 24) out.add(marimba(hz(midiOf(note) + 12), velocity, rng), sec(beat + 0.5), 0.05, 0.6);
      }
      beat += length;
    }
  }

  // A shaker on the off-beats through the middle sections.
  for (int bar = 8; bar < 24; ++bar)
    for (int e = 1; e < 8; e += 2) {
      Signal hit(framesFor(0.08, MR));
      addBurst(hit, MR, rng, 0.0, rng.range(0.6, 1.0), 0.025, 7000, 0.8, 0.08);
      out.add(hit, sec(bar * 4 + e * 0.5), 0.25, 0.45);
    }

  reverb(out, 1.4);
  highPass(out.l, MR, 50.0, true);
  highPass(out.r, MR, 50.0, true);
  Signal mid(n);
  for (size_t i = 0; i < n; ++i) mid[i] = 0.5f * (out.l[i] + out.r[i]);
  double gain = std::pow(10.0, kLoudnessDb / 20.0) / std::max(1e-9, loudness(mid, MR));
  gain = std::min(gain, std::pow(10.0, -1.0 / 20.0) / std::max(1e-9, std::max(peak(out.l), peak(out.r))));
  for (size_t i = 0; i < n; ++i) {
    out.l[i] = static_cast<float>(out.l[i] * gain);
    out.r[i] = static_cast<float>(out.r[i] * gain);
  }
  return {kMusicRate, std::move(out.l), std::move(out.r)};
}

}  // namespace assetgen::audio
