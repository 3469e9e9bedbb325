// The delivered sound files: format, lengths, digests, loops and the tables
// that describe them.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "audio_support.hpp"

using namespace audio_test;
using assetgen::audio::bedTable;
using assetgen::audio::effectTable;

namespace {

// Hex-encodes the SHA-256 digest of the bytes, high nibble first. A byte 0xa5 becomes "a5", and
// the 32-byte digest gives 64 lowercase characters.
std::string sha256Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

TEST(AudioFiles, ManifestListsEveryEffectVariantAndBedOnce) {
  auto list = manifest();
  std::set<std::string> expected;
  // Variants are numbered from 1, one path per listed length. Being a set, any repeated path would
  // shrink the total below 29.
  for (auto& row : effectTable())
    for (size_t v = 0; v < row.seconds.size(); ++v)
      expected.insert(fxPath(row.name, v + 1));
  for (auto& bed : bedTable()) expected.insert(ambPath(bed.name));
  ASSERT_EQ(expected.size(), 29u);
  std::set<std::string> seen;
  for (auto& e : list) {
    seen.insert(e.at("file").get<std::string>());
    EXPECT_EQ(e.at("license"), "CC0-1.0");
    EXPECT_TRUE(e.at("kind") == "effect" || e.at("kind") == "ambience");
    EXPECT_FALSE(e.at("sources").empty());
  }
  // The count check and the set check together catch a file listed twice, since the set alone
  // would hide the repeat.
  EXPECT_EQ(list.size(), 29u);
  EXPECT_EQ(seen, expected);
}

TEST(AudioFiles, EveryFileIsMono32kWithItsListedLengthAndDigest) {
  for (auto& e : manifest()) {
    std::string file = e.at("file");
    SCOPED_TRACE(file);
    // The digest is taken over the raw file bytes, before any decoding.
    EXPECT_EQ(sha256Hex(readBytes(genDir() / file)), e.at("sha256").get<std::string>());
    const Decoded& d = decoded(file);
    EXPECT_EQ(d.channels, 1);
    EXPECT_EQ(d.rate, 32000);
    // The decoded length may differ from the listed one by up to 5 %. A listed 0.4 s allows 0.38 s
    // to 0.42 s.
    double seconds = double(d.frames()) / d.rate, listed = e.at("seconds");
    EXPECT_NEAR(seconds, listed, listed * 0.05);
    Signal s = mono(d);
    EXPECT_LE(assetgen::audio::peak(s), 1.0);
    // The loudness floor rejects files that decode but are almost silent.
    EXPECT_GT(assetgen::audio::loudness(s, d.rate), 0.01) << "nearly silent";
  }
}

TEST(AudioFiles, EffectsStartAndEndQuietly) {
  for (auto& e : manifest()) {
    if (e.at("kind") != "effect") continue;
    std::string file = e.at("file");
    Signal s = mono(decoded(file));
    double top = assetgen::audio::peak(s);
    // Only effects are checked, and the end is held to a stricter bound than the start: 2 % of the
    // peak against 5 %.
    EXPECT_LT(std::fabs(s.front()), 0.05 * top) << file;
    EXPECT_LT(std::fabs(s.back()), 0.02 * top) << file;
  }
}

TEST(AudioFiles, BedsAndMusicLoopWithoutAClick) {
  std::vector<std::string> loops = {assetgen::audio::kMusicFile};
  for (auto& bed : bedTable()) loops.push_back(ambPath(bed.name));
  for (auto& file : loops) {
    Signal s = mono(decoded(file));
    // A ratio below 3 means the wrap-around step from the last sample to the first is under three
    // times the typical nearby step, so the loop has no audible click.
    EXPECT_LT(seamJump(s), 3.0) << file;
  }
}

TEST(AudioFiles, MusicIsAMinuteLongStereoLoop) {
  const Decoded& d = decoded(assetgen::audio::kMusicFile);
  EXPECT_EQ(d.channels, 2);
  EXPECT_GE(double(d.frames()) / d.rate, 60.0);
  EXPECT_GT(assetgen::audio::loudness(mono(d), d.rate), 0.05);
}

TEST(AudioFiles, CatalogueScriptNamesEveryFileWithItsGainAndCooldown) {
  std::string script = readBytes(genDir() / "audio-assets.js");
  const std::string head = "var CONCH_AUDIO_ASSETS = ";
  auto at = script.find(head);
  ASSERT_NE(at, std::string::npos);
  auto body = script.substr(at + head.size());
  // Everything after the assignment prefix, up to the last semicolon, is parsed as JSON. Using
  // rfind means semicolons inside the data do not cut it short.
  auto catalogue = nlohmann::json::parse(body.substr(0, body.rfind(';')));
  // The served path encodes the space as %20, while the file on disk keeps a real space.
  EXPECT_EQ(catalogue.at("music").at("src"), "assets/Island%20Loop.mp3");
  EXPECT_EQ(catalogue.at("music").at("title"), "Island Loop");
  EXPECT_TRUE(fs::exists(genDir() / "assets/Island Loop.mp3"));
  EXPECT_EQ(catalogue.at("effects").size(), 15u);
  for (auto& row : effectTable()) {
    auto& e = catalogue.at("effects").at(row.name);
    // Gain and cooldown are compared as exact doubles, so the script must carry the table's values
    // unchanged.
    EXPECT_EQ(e.at("gain").get<double>(), row.gain);
    EXPECT_EQ(e.at("cooldown").get<double>(), row.cooldown);
    ASSERT_EQ(e.at("files").size(), row.seconds.size());
    for (auto& f : e.at("files")) EXPECT_TRUE(fs::exists(genDir() / f.get<std::string>())) << f;
  }
  EXPECT_EQ(catalogue.at("ambience").size(), 6u);
  for (auto& [bed, file] : catalogue.at("ambience").items())
    EXPECT_TRUE(fs::exists(genDir() / file.get<std::string>())) << bed;
}

TEST(AudioFiles, CreditsStateThatEverythingIsSynthesisedAndCc0) {
  std::string page = readBytes(genDir() / "audio-credits.html");
  for (const char* text : {"<title>螺湾长夜 · 音频来源</title>", "CONCH COVE · AUDIO CREDITS", "岛屿的声音", "背景音乐",
                           "环境与操作音效", "CC0 1.0 Universal", "https://creativecommons.org/publicdomain/zero/1.0/",
                           "href=\"assets/audio/CREDITS.txt\">查看文字来源记录", "href=\"./\""})
    EXPECT_NE(page.find(text), std::string::npos) << text;
  std::string record = readBytes(genDir() / "assets/audio/CREDITS.txt");
  // rfind from position 0 returning 0 means the record begins with its heading line.
  EXPECT_EQ(record.rfind("螺湾长夜 · 音频来源\n", 0), 0u);
  for (const char* text : {"Island Loop", "CC0 1.0", "assets/audio/manifest.json", "没有使用任何第三方录音"})
    EXPECT_NE(record.find(text), std::string::npos) << text;
}

// Two runs of the generator give the same bytes.
TEST(AudioFiles, GeneratorIsDeterministic) {
  // A folder of this process's own: other checkouts may run the same test at once.
  fs::path again = fs::temp_directory_path() / ("conch-audio-again-" + std::to_string(getpid()));
  // Clears anything left behind by an earlier run that had the same process id.
  fs::remove_all(again);
  // The executable and both folders are quoted so paths with spaces survive the shell. The
  // generator's console output is discarded.
  std::string cmd = std::string("\"") + ASSETGEN_EXE + "\" --only audio --out \"" + (again / "out").string() +
                    "\" --review \"" + (again / "review").string() + "\" >/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  size_t compared = 0;
  // Each file the fresh run writes must equal, byte for byte, the file at the same relative path
  // in the generated tree. Files that exist only in the tree are not visited.
  for (auto& entry : fs::recursive_directory_iterator(again / "out")) {
    if (!entry.is_regular_file()) continue;
    auto rel = fs::relative(entry.path(), again / "out");
    EXPECT_EQ(readBytes(entry.path()), readBytes(genDir() / rel)) << rel;
    ++compared;
  }
  // The lower bound makes sure the fresh run actually wrote its outputs, rather than passing on an
  // empty folder.
  EXPECT_GE(compared, 33u);  // 29 sounds, the music, manifest, catalogue and credits
  fs::remove_all(again);
}

}  // namespace
