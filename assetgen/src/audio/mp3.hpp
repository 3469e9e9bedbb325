// MP3 through LAME (encoding) and libmpg123 (decoding, for checks). The
// encoder writes no ID3 tag and a LAME info frame, so decoders that honour it
// return exactly the samples that went in.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "audio/dsp.hpp"

namespace assetgen::audio {

// `right` empty means mono. Throws std::runtime_error on encoder failure.
std::string encodeMp3(const Signal& left, const Signal& right, int rate, int kbps);

struct Decoded {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Throws std::runtime_error when the file cannot be decoded.
Decoded decodeMp3(const std::filesystem::path& file);

}  // namespace assetgen::audio
