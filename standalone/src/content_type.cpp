/*
 * Chooses the Content-Type for each file the game serves. ContentTypes is built once from the
 * fixed extension table, then overlaid with what the host's registry reports for each extension
 * found in the tree, stored under the spelling found and its lower-case form. for_file looks a
 * name's last extension up as written, then lower-cased, and only when both miss falls back to
 * sniff_content_type. That examines the first 512 bytes against an ordered signature table and
 * returns the type of the first rule that matches. The table's order settles overlaps, and the
 * final text rule accepts anything without binary control bytes.
 */
#include "content_type.hpp"

#include <cstdint>
#include <set>

#include "content_table.hpp"

namespace conch {
namespace {

// Only this many leading bytes are ever examined, so an mp4 box larger than 512 bytes can never be
// confirmed.
constexpr std::size_t sniff_len = 512;
// Shared by the text rules and by the .js check below, so both compare the same spelling.
constexpr std::string_view plain_utf8 = "text/plain; charset=utf-8";

// The five bytes the sniffing rules count as whitespace: tab, line feed, form feed, carriage
// return and space.
bool is_ws(unsigned char b) { return b == '\t' || b == '\n' || b == '\x0c' || b == '\r' || b == ' '; }

// One sniffing rule. kind picks the branch of matches; pat and mask are read by the exact, masked
// and html kinds; skip_ws is read only by masked, since html and text always skip leading
// whitespace and exact never does; type is returned on a match.
struct Sig {
  enum Kind { exact, masked, html, mp4, text } kind;
  std::string_view pat;
  std::string_view mask;
  bool skip_ws;
  std::string_view type;
};

using namespace std::literals;

// The signature table in the order the sniffing rules try them; the text rule is last.
const Sig signatures[] = {
    {Sig::html, "<!DOCTYPE HTML", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<HTML", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<HEAD", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<SCRIPT", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<IFRAME", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<H1", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<DIV", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<FONT", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<TABLE", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<A", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<STYLE", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<TITLE", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<B", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<BODY", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<BR", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<P", {}, true, "text/html; charset=utf-8"},
    {Sig::html, "<!--", {}, true, "text/html; charset=utf-8"},
    {Sig::masked, "<?xml", "\xFF\xFF\xFF\xFF\xFF", true, "text/xml; charset=utf-8"},
    {Sig::exact, "%PDF-", {}, false, "application/pdf"},
    {Sig::exact, "%!PS-Adobe-", {}, false, "application/postscript"},
    {Sig::masked, "\xFE\xFF\x00\x00"sv, "\xFF\xFF\x00\x00"sv, false, "text/plain; charset=utf-16be"},
    {Sig::masked, "\xFF\xFE\x00\x00"sv, "\xFF\xFF\x00\x00"sv, false, "text/plain; charset=utf-16le"},
    {Sig::exact, "\xEF\xBB\xBF", {}, false, plain_utf8},
    {Sig::exact, "\x00\x00\x01\x00"sv, {}, false, "image/x-icon"},
    {Sig::exact, "\x00\x00\x02\x00"sv, {}, false, "image/x-icon"},
    {Sig::exact, "BM", {}, false, "image/bmp"},
    {Sig::exact, "GIF87a", {}, false, "image/gif"},
    {Sig::exact, "GIF89a", {}, false, "image/gif"},
    {Sig::masked, "RIFF\x00\x00\x00\x00WEBPVP"sv,
     "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF"sv, false, "image/webp"},
    {Sig::exact, "\x89PNG\x0D\x0A\x1A\x0A", {}, false, "image/png"},
    {Sig::exact, "\xFF\xD8\xFF", {}, false, "image/jpeg"},
    {Sig::masked, ".snd", "\xFF\xFF\xFF\xFF", false, "audio/basic"},
    {Sig::masked, "FORM\x00\x00\x00\x00" "AIFF"sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
     false, "audio/aiff"},
    {Sig::masked, "ID3", "\xFF\xFF\xFF", false, "audio/mpeg"},
    {Sig::masked, "OggS\x00"sv, "\xFF\xFF\xFF\xFF\xFF", false, "application/ogg"},
    {Sig::masked, "MThd\x00\x00\x00\x06"sv, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", false, "audio/midi"},
    {Sig::masked, "RIFF\x00\x00\x00\x00" "AVI "sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
     false, "video/avi"},
    {Sig::masked, "RIFF\x00\x00\x00\x00WAVE"sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv,
     false, "audio/wave"},
    {Sig::mp4, {}, {}, false, "video/mp4"},
    {Sig::exact, "\x1A\x45\xDF\xA3", {}, false, "video/webm"},
    {Sig::masked, "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                  "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00LP"sv,
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xFF"sv,
     false, "application/vnd.ms-fontobject"},
    {Sig::exact, "\x00\x01\x00\x00"sv, {}, false, "font/ttf"},
    {Sig::exact, "OTTO", {}, false, "font/otf"},
    {Sig::exact, "ttcf", {}, false, "font/collection"},
    {Sig::exact, "wOFF", {}, false, "font/woff"},
    {Sig::exact, "wOF2", {}, false, "font/woff2"},
    {Sig::exact, "\x1F\x8B\x08", {}, false, "application/x-gzip"},
    {Sig::exact, "PK\x03\x04", {}, false, "application/zip"},
    {Sig::exact, "Rar!\x1A\x07\x00"sv, {}, false, "application/x-rar-compressed"},
    {Sig::exact, "Rar!\x1A\x07\x01\x00"sv, {}, false, "application/x-rar-compressed"},
    {Sig::exact, "\x00\x61\x73\x6D"sv, {}, false, "application/wasm"},
    {Sig::text, {}, {}, true, plain_utf8},
};

// first_non_ws is computed once by the caller so no rule rescans the leading whitespace.
bool matches(const Sig& s, std::string_view data, std::size_t first_non_ws) {
  switch (s.kind) {
    case Sig::exact:
      // When data is shorter than the pattern the substring is shorter too, so the comparison
      // fails instead of reading past the end.
      return data.substr(0, s.pat.size()) == s.pat;
    case Sig::masked: {
      if (s.skip_ws) data.remove_prefix(first_non_ws);
      if (data.size() < s.pat.size()) return false;
      // Each data byte ANDed with its mask byte must equal the pattern byte, so a zero mask byte
      // over a zero pattern byte accepts any byte there; the mask must be at least as long as the
      // pattern.
      for (std::size_t i = 0; i < s.pat.size(); ++i)
        if ((static_cast<unsigned char>(data[i]) & static_cast<unsigned char>(s.mask[i])) !=
            static_cast<unsigned char>(s.pat[i]))
          return false;
      return true;
    }
    case Sig::html: {
      data.remove_prefix(first_non_ws);
      // One byte past the tag name is needed for the terminator check below.
      if (data.size() < s.pat.size() + 1) return false;
      for (std::size_t i = 0; i < s.pat.size(); ++i) {
        auto b = static_cast<unsigned char>(s.pat[i]);
        auto d = static_cast<unsigned char>(data[i]);
        // Clearing bit 0x20 upper-cases an ASCII lower-case letter, so letters compare case-blind:
        // 'h' (0x68) becomes 'H' (0x48); non-letter pattern bytes such as '<' and '!' must match
        // exactly.
        if (b >= 'A' && b <= 'Z') d &= 0xDF;
        if (b != d) return false;
      }
      char tt = data[s.pat.size()];  // the tag must end here
      // Requiring a space or '>' here keeps "<B" from matching "<BODY>" or "<BR>", leaving each
      // longer tag to its own entry.
      return tt == ' ' || tt == '>';
    }
    case Sig::mp4: {
      if (data.size() < 12) return false;
      std::uint32_t box = 0;
      // The first four bytes are the box size, read big-endian: 00 00 00 18 gives 24.
      for (int i = 0; i < 4; ++i) box = (box << 8) | static_cast<unsigned char>(data[i]);
      // The whole box must lie within the sniffed bytes and its size be a multiple of four, so
      // brands sit at four-byte steps.
      if (data.size() < box || box % 4 != 0) return false;
      if (data.substr(4, 4) != "ftyp") return false;
      // With a box of 24, brands are read at offsets 8, 16 and 20; one beginning "mp4" at any of
      // them gives video/mp4.
      for (std::size_t st = 8; st < box; st += 4) {
        if (st == 12) continue;  // the major brand's version number
        if (data.substr(st, 3) == "mp4") return true;
      }
      return false;
    }
    case Sig::text:
      // Any control byte other than tab, line feed, form feed, carriage return or 0x1B marks the
      // data as binary; empty or all-whitespace data passes, so an empty file sniffs as plain
      // UTF-8 text.
      for (unsigned char b : data.substr(first_non_ws))
        if (b <= 0x08 || b == 0x0B || (b >= 0x0E && b <= 0x1A) || (b >= 0x1C && b <= 0x1F))
          return false;
      return true;
  }
  // Reached only for a kind value outside the enum.
  return false;
}

std::string ascii_lower(std::string_view s) {
  // Only A to Z change, byte by byte and without a locale; every other byte is kept.
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Returns the last piece's final extension with its dot: "a/b.tar.gz" gives ".gz", "a.d/file" an
// empty view, "name." just ".".
std::string_view extension_of(std::string_view name) {
  auto slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

// A registered text type without a charset is served as UTF-8.
std::string with_charset(std::string type) {
  // Both tests are case-blind: "TEXT/CSS" gains "; charset=utf-8", while "image/png" and
  // "text/html; Charset=x" stay unchanged.
  auto lower = ascii_lower(type);
  if (lower.rfind("text/", 0) == 0 && lower.find("charset=") == std::string::npos)
    type += "; charset=utf-8";
  return type;
}

}  // namespace

// The first matching signature wins, so table order settles overlaps; octet-stream is returned
// only when even the text rule rejects.
std::string_view sniff_content_type(std::string_view data) {
  data = data.substr(0, sniff_len);
  std::size_t first_non_ws = 0;
  while (first_non_ws < data.size() && is_ws(static_cast<unsigned char>(data[first_non_ws])))
    ++first_non_ws;
  for (const auto& s : signatures)
    if (matches(s, data, first_non_ws)) return s.type;
  return "application/octet-stream";
}

ContentTypes::ContentTypes(const Tree& tree, const RegisteredType& registered) {
  // Built-in entries go in first so any type the host registers replaces them.
  for (const auto& [ext, type] : extension_types) by_extension_.emplace(ext, type);
  // Without a registry the built-in table and sniffing decide alone.
  if (!registered) return;
  // seen is keyed by the spelling found, so ".PNG" and ".png" are each asked about once; both
  // store under ".png", and the later one in files() order keeps that key.
  std::set<std::string, std::less<>> seen;
  for (const auto& f : tree.files()) {
    auto ext = extension_of(f.path);
    // Names with no extension or only a trailing dot (size below 2) are never asked about.
    if (ext.size() < 2 || !seen.emplace(ext).second) continue;
    auto type = registered(ext);
    if (!type) continue;
    // Some hosts register .js as plain text, which would stop the page's scripts.
    if (ext == ".js" && (*type == "text/plain" || *type == plain_utf8)) continue;
    // Stored under both spellings so for_file finds it either way; a registered ".HTML" therefore
    // also replaces the built-in ".html" entry.
    auto t = with_charset(*type);
    by_extension_[std::string(ext)] = t;
    by_extension_[ascii_lower(ext)] = t;
  }
}

// A name without an extension goes straight to sniffing; std::less<> lets the first lookup take
// the view without building a string.
std::string ContentTypes::for_file(std::string_view name, std::string_view data) const {
  auto ext = extension_of(name);
  if (!ext.empty()) {
    if (auto it = by_extension_.find(ext); it != by_extension_.end()) return it->second;
    if (auto it = by_extension_.find(ascii_lower(ext)); it != by_extension_.end()) return it->second;
  }
  return std::string(sniff_content_type(data));
}

}  // namespace conch
