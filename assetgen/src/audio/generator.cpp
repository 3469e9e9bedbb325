// Renders every sound of the game, encodes it, and writes from the one table
// the manifest, the catalogue script, the credits page and record, and the
// listening page for review.
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "art/kit.hpp"
#include "audio/catalogue.hpp"
#include "audio/mp3.hpp"
#include "common/registry.hpp"

namespace assetgen::audio {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Written unchanged into every manifest entry, for effects and beds alike; it describes the steps
// run applies, so it must be edited together with them.
const char* const kProcessing =
    "mono32k, highpass50Hz, normalized gain, short edge fade; ambient tail/head crossfade";
const char* const kLicense = "CC0-1.0";
const char* const kLicenseUrl = "https://creativecommons.org/publicdomain/zero/1.0/";
// Cutoff in Hz for every high-pass here; both credits documents print this value, so their text
// follows any change.
constexpr double kHighPass = 50.0;
constexpr double kCeilingDb = -1.0;
// Edge fades in seconds, 2 ms in and 12 ms out, applied only to effects.
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.012;

// One delivered effect or bed file; run collects these in delivery order, and the manifest, both
// credits documents and the listening page all read that same list.
struct Delivered {
  std::string file;   // path in the served tree
  std::string event;
  std::string kind;   // "effect" or "ambience"
  // Each recipe layer with the fixed prefix from sourcesOf; recipeList and listeningPage strip it
  // again at the first ": ".
  std::vector<std::string> sources;
  // The requested length from the table, not a length measured from the signal.
  double seconds;
  std::string sha256;
  size_t bytes;
  std::string label;
};

// Hex SHA-256 of the bytes: 32 digest bytes give 64 lowercase characters; throws when EVP_Digest
// does not report 1.
std::string sha256Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("sha256 failed");
  std::string hex;
  // Two hex digits plus the terminating NUL that snprintf writes.
  char buf[3];
  for (unsigned int i = 0; i < len; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", md[i]);
    hex += buf;
  }
  return hex;
}

// Creates missing parent folders and replaces any existing file; the stream check after the write
// also catches a failed open.
void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> sourcesOf(const std::vector<std::string>& recipe) {
  std::vector<std::string> out;
  for (auto& layer : recipe) out.push_back("conch-cove assetgen synthesis: " + layer);
  return out;
}

// A picture of the sound for the listening page: time across, log frequency
// up (50 Hz to the top of the band), level as colour.
void writeSpectrogram(const fs::path& path, const Signal& s, double rate) {
  const size_t n = 1024;
  const int height = 120;
  const double seconds = s.size() / rate;
  // 240 columns per second, clamped: 0.5 s gives 120 and becomes 160, 2 s gives 480, 3 s or longer
  // gives 720.
  const int width = static_cast<int>(std::clamp(seconds * 240, 160.0, 720.0));
  std::vector<std::vector<double>> cols;
  // Loudest magnitude over all columns, so levels are relative to the whole sound; the 1e-12 floor
  // keeps the later division and log finite for silence.
  double top = 1e-12;
  for (int x = 0; x < width; ++x) {
    size_t start = static_cast<size_t>(double(x) / width * s.size());
    // Centres the window on the column's time, clamped to the first sample near the start.
    start = start > n / 2 ? start - n / 2 : 0;
    cols.push_back(magnitudeSpectrum(s, start, n));
    for (double m : cols.back()) top = std::max(top, m);
  }
  art::Image img;
  img.w = width;
  img.h = height;
  // Every byte starts at 255, so alpha stays opaque and only RGB is overwritten below.
  img.rgba.assign(size_t(width) * height * 4, 255);
  const double lo = std::log(50.0), hi = std::log(rate / 2);
  for (int y = 0; y < height; ++y) {
    // Row 0 is the top: y = 0 gives rate/2, y = height-1 gives 50 Hz, rows evenly spaced on a log
    // scale.
    double f = std::exp(lo + (hi - lo) * (height - 1 - y) / (height - 1));
    // Nearest bin to f: at a rate of 32000, 1000 Hz gives round(1000*1024/32000) = 32; capped at
    // n/2-1.
    size_t bin = std::min(n / 2 - 1, static_cast<size_t>(f * n / rate + 0.5));
    for (int x = 0; x < width; ++x) {
      double db = 20 * std::log10(std::max(cols[x][bin], 1e-12) / top);
      // An 80 dB range: 0 dB gives 1, -40 dB gives 0.5, -80 dB or quieter gives 0.
      double v = std::clamp(1 + db / 80, 0.0, 1.0);
      auto* px = &img.rgba[(size_t(y) * width + x) * 4];
      // Red rises early and green late from their exponents; blue is 80 at both ends and peaks at
      // 105 at v = 0.5.
      px[0] = static_cast<uint8_t>(255 * std::pow(v, 0.8));
      px[1] = static_cast<uint8_t>(255 * std::pow(v, 1.8));
      px[2] = static_cast<uint8_t>(80 + 100 * v * (1 - v));
    }
  }
  art::writePngRgba(path, img);
}

// Encodes, writes under root, and draws the spectrogram from the unencoded signal into
// review/spectra, named by the file's stem as listeningPage expects; the hash and size describe
// exactly the bytes written.
Delivered deliver(const fs::path& root, const fs::path& review, const std::string& file, const Signal& s, const std::string& event,
                  const std::string& kind, const std::vector<std::string>& recipe, double seconds, int kbps,
                  const std::string& label) {
  // The empty right channel makes the encoding mono.
  std::string bytes = encodeMp3(s, {}, kRate, kbps);
  writeFile(root / file, bytes);
  writeSpectrogram(review / "spectra" / (fs::path(file).stem().string() + ".png"), s, kRate);
  return {file, event, kind, sourcesOf(recipe), seconds, sha256Hex(bytes), bytes.size(), label};
}

// Escapes the four characters that matter in element text and double-quoted attributes; other
// bytes pass through one by one, so UTF-8 text is unchanged.
std::string escapeHtml(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// The separator goes only between parts; an empty vector gives an empty string.
std::string join(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

// ordered_json keeps keys in insertion order; one entry per delivered file, so the music has none.
ordered_json manifest(const std::vector<Delivered>& files) {
  ordered_json list = ordered_json::array();
  for (auto& d : files) {
    list.push_back({{"file", d.file},
                    {"event", d.event},
                    {"kind", d.kind},
                    {"sources", d.sources},
                    {"license", kLicense},
                    {"seconds", d.seconds},
                    {"sha256", d.sha256},
                    {"processing", kProcessing}});
  }
  return list;
}

// Rebuilds file names from the tables, numbering variants from 1 as run does; the names must stay
// in step with run's or the catalogue points at missing files.
std::string catalogueScript() {
  ordered_json effects = ordered_json::object();
  for (auto& row : effectTable()) {
    ordered_json files = ordered_json::array();
    for (size_t v = 0; v < row.seconds.size(); ++v)
      files.push_back(effectFile(row.name, v + 1));
    effects[row.name] = {{"files", files}, {"gain", row.gain}, {"cooldown", row.cooldown}};
  }
  ordered_json ambience = ordered_json::object();
  for (auto& bed : bedTable()) ambience[bed.name] = bedFile(bed.name);
  ordered_json all = {{"music", {{"src", kMusicSrc}, {"title", kMusicTitle}}},
                      {"effects", effects},
                      {"ambience", ambience}};
  // JavaScript declaring a global var that holds the catalogue, dumped with two-space indent.
  return "// The sound catalogue: music, effects with their gain and cooldown, ambience beds.\n"
         "var CONCH_AUDIO_ASSETS = " + all.dump(2) + ";\n";
}

// One entry per file with its layers joined by an ideographic comma; the HTML form escapes every
// field and wraps the file name in code, the text form uses dash bullets.
std::string recipeList(const std::vector<Delivered>& files, bool html) {
  std::ostringstream o;
  for (auto& d : files) {
    std::string layers;
    // Skips past the ": " of the prefix sourcesOf added, leaving only the layer.
    for (auto& s : d.sources) layers += (layers.empty() ? "" : "、") + s.substr(s.find(": ") + 2);
    if (html)
      o << "      <li><code>" << escapeHtml(d.file) << "</code>（" << escapeHtml(d.label) << "）：" << escapeHtml(layers)
        << "</li>\n";
    else
      o << "- " << d.file << "（" << d.label << "）：" << layers << "\n";
  }
  return o.str();
}

std::string creditsPage(const std::vector<Delivered>& files) {
  std::ostringstream o;
  // Raw string literals around the inserted constants and the recipe list; kRate / 1000 prints the
  // rate in kHz.
  o << R"(<!doctype html>
<html lang="zh-CN">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width,initial-scale=1">
  <title>螺湾长夜 · 音频来源</title>
  <style>
    body { margin: 0; background: #101e20; color: #e8e2cf; font: 16px/1.7 system-ui, "PingFang SC", "Microsoft YaHei", sans-serif; }
    main { max-width: 760px; margin: 0 auto; padding: 40px 20px 60px; }
    .eyebrow { letter-spacing: .18em; font-size: 12px; color: #9fc4b8; margin: 0; }
    h1 { margin: 4px 0 24px; font-size: 32px; }
    h2 { margin-top: 32px; font-size: 20px; color: #f3d79a; }
    a { color: #9fe0cf; }
    code { font-size: 13px; color: #c9d8d2; }
    li { margin: 4px 0; }
    .links { margin-top: 36px; display: flex; gap: 24px; flex-wrap: wrap; }
  </style>
</head>
<body>
<main>
  <p class="eyebrow">CONCH COVE · AUDIO CREDITS</p>
  <h1>岛屿的声音</h1>
  <section>
    <h2>背景音乐</h2>
    <p>背景音乐《)" << kMusicTitle << R"(》（<code>)" << kMusicFile << R"(</code>）是本项目的素材生成器用代码谱写并合成的原创曲目：拨弦与马林巴的旋律，铺在柔和的和声垫音之上，首尾无缝循环。它没有使用任何第三方录音或采样。</p>
    <p>本项目将这首音乐与下面的全部音效一起，以 <a href=")" << kLicenseUrl << R"(">CC0 1.0 通用（CC0 1.0 Universal）</a>贡献到公有领域。</p>
  </section>
  <section>
    <h2>环境与操作音效</h2>
    <p>游戏中的每一个操作音效和环境声音，都由本项目的素材生成器在构建时用代码合成，没有使用任何第三方录音，因此没有需要署名的外部作者。本项目将它们以 <a href=")" << kLicenseUrl << R"(">CC0 1.0 通用（CC0 1.0 Universal）</a>贡献到公有领域。</p>
    <p>每个文件的合成配方：</p>
    <ul>
)" << recipeList(files, true) << R"(    </ul>
    <p>合成之后，这些声音经过 )" << kHighPass << R"( Hz 高通滤波、响度匹配、首尾短淡入淡出（环境声为首尾交叉淡化的无缝循环），并转换为 )" << kRate / 1000 << R"( kHz 单声道 MP3 供游戏使用。</p>
  </section>
  <p class="links"><a href="assets/audio/CREDITS.txt">查看文字来源记录</a><a href="./">返回游戏</a></p>
</main>
</body>
</html>
)";
  return o.str();
}

// musicRate / 1000.0 keeps the fraction, so 44100 prints as 44.1; files.size() counts effect
// variants and beds, not the music.
std::string creditsText(const std::vector<Delivered>& files, int musicRate) {
  std::ostringstream o;
  o << "螺湾长夜 · 音频来源\n"
    << "CONCH COVE · AUDIO CREDITS\n\n"
    << "一、背景音乐\n"
    << "《" << kMusicTitle << "》（" << kMusicFile << "）：由本项目的素材生成器用代码谱写并合成的原创曲目，"
    << "未使用任何第三方录音或采样。本项目将其以 CC0 1.0 通用贡献到公有领域。\n\n"
    << "二、环境与操作音效\n"
    << "全部 " << files.size() << " 个音效与环境声音文件都由本项目的素材生成器在构建时合成，"
    << "没有使用任何第三方录音，因此没有外部来源需要列出。本项目将它们以 CC0 1.0 通用贡献到公有领域。\n"
    << "合成配方：\n"
    << recipeList(files, false) << "\n"
    << "三、许可\n"
    << "CC0 1.0 Universal (CC0 1.0) Public Domain Dedication: " << kLicenseUrl << "\n\n"
    << "四、为游戏所做的处理\n"
    << "代码合成；" << kHighPass << " Hz 高通滤波；响度归一化；音效首尾短淡入淡出；环境声首尾交叉淡化为无缝循环；"
    << "音乐按循环长度环绕渲染；音效与环境声为单声道 " << kRate / 1000 << " kHz，音乐为立体声 " << musicRate / 1000.0
    << " kHz；LAME MP3 压缩。\n\n"
    << "五、逐文件记录\n"
    << "每个交付文件的事件、长度、SHA-256 与处理方式见 assets/audio/manifest.json；"
    << "合成配方的源代码在本项目的素材生成器中（assetgen/src/audio/）。\n";
  return o.str();
}

// servedRoot is the path from the review folder to the output tree, so each audio src resolves
// when the page is opened from the review folder.
std::string listeningPage(const std::vector<Delivered>& files, const fs::path& servedRoot, size_t musicBytes,
                          double musicSeconds) {
  std::ostringstream o;
  auto row = [&](const std::string& file, const std::string& event, const std::string& label, double seconds,
                 size_t bytes, const std::string& recipe, const std::string& image) {
    char size[32];
    // One decimal of KiB: 5120 bytes prints "5.0 KiB".
    std::snprintf(size, sizeof size, "%.1f KiB", bytes / 1024.0);
    o << "<tr><td>" << escapeHtml(event) << "</td><td>" << escapeHtml(label) << "</td><td>" << seconds
      << " s</td><td>" << size << "</td><td><audio controls preload=\"none\" src=\""
      << escapeHtml((servedRoot / file).generic_string()) << "\"></audio><br><img alt=\"\" src=\"spectra/"
      << escapeHtml(image) << ".png\"></td><td>" << escapeHtml(recipe) << "</td></tr>\n";
  };
  o << "<!doctype html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>Sounds · CONCH COVE</title>"
       "<style>body{font:14px system-ui,sans-serif;margin:20px}td{padding:4px 8px;border-bottom:1px solid #ddd}"
       "audio{height:28px}img{display:block;margin-top:4px}</style></head><body>\n<h1>Sounds</h1>\n<table>\n"
       "<tr><th>event</th><th>what</th><th>length</th><th>size</th><th>listen</th><th>recipe</th></tr>\n";
  // The music row comes first; its image name "music" matches the spectrogram run writes.
  row(kMusicFile, "music", kMusicTitle, musicSeconds, musicBytes, join(kMusicRecipe, ", "), "music");
  for (auto& d : files) {
    std::string recipe;
    // The same prefix stripping as recipeList, joined with commas.
    for (auto& s : d.sources) recipe += (recipe.empty() ? "" : ", ") + s.substr(s.find(": ") + 2);
    row(d.file, d.event, d.label, d.seconds, d.bytes, recipe, fs::path(d.file).stem().string());
  }
  o << "</table>\n</body></html>\n";
  return o.str();
}

// Renders every effect variant, then every bed, then the music; the text outputs come last because
// each needs the complete files list.
void run(const Paths& paths) {
  std::vector<Delivered> files;
  for (auto& row : effectTable()) {
    for (size_t v = 0; v < row.seconds.size(); ++v) {
      // The zero-based variant index goes to render, while the file name counts from 1.
      Signal s = row.render(static_cast<int>(v), framesFor(row.seconds[v]));
      highPass(s, kRate, kHighPass, false);
      fadeEdges(s, kRate, kFadeIn, kFadeOut);
      // Normalising after filter and fades sets level and ceiling on the signal as delivered.
      normalise(s, kRate, row.level, kCeilingDb);
      std::string file = effectFile(row.name, v + 1);
      files.push_back(deliver(paths.out, paths.review, file, s, row.name, "effect", row.recipe, row.seconds[v], kEffectKbps,
                              row.event));
    }
  }
  for (auto& bed : bedTable()) {
    Signal s = bed.render(framesFor(bed.seconds));
    // Beds get no edge fade, and their high-pass takes true where effects pass false.
    highPass(s, kRate, kHighPass, true);
    normalise(s, kRate, bed.level, kCeilingDb);
    std::string file = bedFile(bed.name);
    files.push_back(deliver(paths.out, paths.review, file, s, bed.name, "ambience", bed.recipe, bed.seconds, kBedKbps, bed.event));
  }

  Music music = renderMusic();
  // The music is encoded in stereo at its own rate and written here rather than through deliver,
  // so it has no manifest entry.
  std::string musicBytes = encodeMp3(music.left, music.right, music.rate, kMusicKbps);
  writeFile(paths.out / kMusicFile, musicBytes);
  // Drawn from the left channel only.
  writeSpectrogram(paths.review / "spectra" / "music.png", music.left, music.rate);

  writeFile(paths.out / "assets/audio/manifest.json", manifest(files).dump(2) + "\n");
  writeFile(paths.out / "audio-assets.js", catalogueScript());
  writeFile(paths.out / "audio-credits.html", creditsPage(files));
  writeFile(paths.out / "assets/audio/CREDITS.txt", creditsText(files, music.rate));
  // The path from the review folder to the output tree: out site/public with review site/review
  // gives ../public.
  fs::path served = fs::relative(paths.out, paths.review);
  writeFile(paths.review / "sounds.html",
            listeningPage(files, served, musicBytes.size(), double(music.left.size()) / music.rate));
}

// Registers run under "audio" during static initialisation; main finds it by that name.
const Register registered("audio", run);

}  // namespace
}  // namespace assetgen::audio
