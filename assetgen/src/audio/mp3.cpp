/*
 * Converts between float sample buffers and MP3 bytes. encodeMp3 drives LAME at a constant bit
 * rate with no ID3 tag, then patches the finished info frame over the first frame. decodeMp3 runs
 * libmpg123 in gapless mode and returns interleaved 32-bit float samples, so a file encoded here
 * can be read back for checks.
 */
#include "audio/mp3.hpp"

#include <lame/lame.h>
#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assetgen::audio {

std::string encodeMp3(const Signal& left, const Signal& right, int rate, int kbps) {
  // The deleter closes the encoder on every throw below as well as on return.
  std::unique_ptr<lame_global_flags, decltype(&lame_close)> gf(lame_init(), &lame_close);
  if (!gf) throw std::runtime_error("lame_init failed");
  bool stereo = !right.empty();
  lame_set_num_channels(gf.get(), stereo ? 2 : 1);
  lame_set_in_samplerate(gf.get(), rate);
  lame_set_out_samplerate(gf.get(), rate);
  lame_set_mode(gf.get(), stereo ? JOINT_STEREO : MONO);
  lame_set_brate(gf.get(), kbps);
  lame_set_VBR(gf.get(), vbr_off);
  lame_set_quality(gf.get(), 5);
  lame_set_bWriteVbrTag(gf.get(), 1);  // the info frame carries delay and padding
  lame_set_write_id3tag_automatic(gf.get(), 0);
  if (lame_init_params(gf.get()) < 0) throw std::runtime_error("lame_init_params failed");

  const size_t n = left.size();
  // The worst-case bound of 1.25 bytes per sample plus 7200, doubled for stereo: 32000 mono
  // samples need 47200 bytes.
  std::string out(static_cast<size_t>(1.25 * n + 7200) * (stereo ? 2 : 1), '\0');
  auto* buf = reinterpret_cast<unsigned char*>(out.data());
  // For mono the left buffer is passed for both channels.
  int written = lame_encode_buffer_ieee_float(gf.get(), left.data(), stereo ? right.data() : left.data(),
                                              static_cast<int>(n), buf, static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("lame encoding failed");
  int tail = lame_encode_flush(gf.get(), buf + written, static_cast<int>(out.size()) - written);
  if (tail < 0) throw std::runtime_error("lame flush failed");
  // Trims the buffer to the bytes actually produced by encode and flush.
  out.resize(static_cast<size_t>(written + tail));
  // Replace the placeholder first frame with the finished info frame.
  unsigned char tag[2880];
  size_t tagSize = lame_get_lametag_frame(gf.get(), tag, sizeof tag);
  // Zero means no info frame was made; a frame larger than the output could not be copied over its
  // start.
  if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("lame info frame missing");
  std::copy(tag, tag + tagSize, out.begin());
  return out;
}

Decoded decodeMp3(const std::filesystem::path& file) {
  // The static runs mpg123_init once per process; every later call reuses its result.
  static const bool ready = mpg123_init() == MPG123_OK;
  if (!ready) throw std::runtime_error("mpg123_init failed");
  int err = 0;
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mh(mpg123_new(nullptr, &err), &mpg123_delete);
  if (!mh) throw std::runtime_error("mpg123_new failed");
  mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
  mpg123_format_none(mh.get());
  // Only 32-bit float output is accepted, at these three rates, mono or stereo.
  for (long r : {32000L, 44100L, 48000L})
    mpg123_format(mh.get(), r, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(mh.get(), file.c_str()) != MPG123_OK)
    throw std::runtime_error("cannot open " + file.string());
  Decoded d;
  long rate = 0;
  int channels = 0, enc = 0;
  if (mpg123_getformat(mh.get(), &rate, &channels, &enc) != MPG123_OK)
    throw std::runtime_error("no format in " + file.string());
  d.rate = static_cast<int>(rate);
  d.channels = channels;
  std::vector<unsigned char> chunk(1 << 16);
  for (;;) {
    size_t got = 0;
    int rc = mpg123_read(mh.get(), chunk.data(), chunk.size(), &got);
    const float* f = reinterpret_cast<const float*>(chunk.data());
    // The chunk is appended before rc is checked, so samples read along with MPG123_DONE are kept.
    d.samples.insert(d.samples.end(), f, f + got / sizeof(float));
    if (rc == MPG123_DONE) break;
    if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
      throw std::runtime_error("decode error in " + file.string());
  }
  mpg123_close(mh.get());
  return d;
}

}  // namespace assetgen::audio
