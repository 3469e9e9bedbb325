/*
 * Tests content-type choice. One part sniffs raw bytes. The other looks up file names through
 * ContentTypes, which uses a built-in extension table, matches names without regard to case, and
 * falls back to sniffing. A host registry can override the table, but some of its plain-text
 * answers are ignored. The registry is asked once for each extension found in the tree.
 */
#include <gtest/gtest.h>

#include "content_type.hpp"

namespace conch {
namespace {

using namespace std::literals;

TEST(ContentType, Sniffing) {
  // The s literals keep embedded zero bytes, which a plain literal would cut off. The cases show
  // leading whitespace skipped before HTML and XML, a case-blind doctype, "<pre>" left as text,
  // \x01 forcing octet-stream while tab, CR LF, FF and ESC stay text, and a "qt" ftyp brand not
  // counted as mp4.
  const std::pair<std::string, std::string> cases[] = {
      {"", "text/plain; charset=utf-8"},
      {"{\"name\": \"螺湾长夜\"}\n", "text/plain; charset=utf-8"},
      {"<!DOCTYPE html><html>", "text/html; charset=utf-8"},
      {" \n\t<!doctype HTML>", "text/html; charset=utf-8"},
      {"<p>text", "text/html; charset=utf-8"},
      {"<a href=x>", "text/html; charset=utf-8"},
      {"<pre>x</pre>", "text/plain; charset=utf-8"},
      {"<br", "text/plain; charset=utf-8"},  // the tag must be closed off
      {"<!-- note -->", "text/html; charset=utf-8"},
      {"  <?xml version=\"1.0\"?>", "text/xml; charset=utf-8"},
      {"%PDF-1.7", "application/pdf"},
      {"\xEF\xBB\xBFtext", "text/plain; charset=utf-8"},
      {"\xFF\xFEt\x00"s, "text/plain; charset=utf-16le"},
      {"\xFE\xFF\x00t"s, "text/plain; charset=utf-16be"},
      {"\x89PNG\r\n\x1a\n\x00\x00"s, "image/png"},
      {"GIF89a....", "image/gif"},
      {"\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"RIFF\x10\x00\x00\x00WEBPVP8 "s, "image/webp"},
      {"RIFF\x10\x00\x00\x00WAVEfmt "s, "audio/wave"},
      {"ID3\x04\x00"s, "audio/mpeg"},
      {"OggS\x00\x02"s, "application/ogg"},
      {"\x00\x00\x00\x18" "ftypmp42\x00\x00\x00\x00mp41isom"s, "video/mp4"},
      {"\x00\x00\x00\x10" "ftypqt  \x00\x00\x00\x00"s, "application/octet-stream"},
      {"\x00\x00\x01\x00\x01\x00"s, "image/x-icon"},
      {"wOF2....", "font/woff2"},
      {"PK\x03\x04", "application/zip"},
      {"\x00\x61\x73\x6D\x01"s, "application/wasm"},
      {"text then \x01 a control byte", "application/octet-stream"},
      {"tab\tand\r\nline ends\x0c and escape \x1b", "text/plain; charset=utf-8"},
  };
  // Streaming data prints the failing input with the failure.
  for (const auto& [data, type] : cases) EXPECT_EQ(sniff_content_type(data), type) << data;
  // Only the first 512 bytes count.
  EXPECT_EQ(sniff_content_type(std::string(512, 'a') + "\x01"), "text/plain; charset=utf-8");
}

TEST(ContentType, TableThenLowerCaseThenSniffing) {
  // None of the looked-up names needs to be in the tree. The bytes "{}" would sniff as plain text,
  // so the html, js and css results must come from the table.
  auto tree = Tree::from_contents({{"a.html", ""}}).value();
  ContentTypes types(tree, {});
  const std::pair<std::string, std::string> cases[] = {
      {"index.html", "text/html; charset=utf-8"},   {"game.js", "text/javascript; charset=utf-8"},
      {"style.css", "text/css; charset=utf-8"},     {"release.json", "application/json"},
      {"assets/a.png", "image/png"},                {"assets/b.webp", "image/webp"},
      {"icon.svg", "image/svg+xml"},                {"assets/audio/x.mp3", "audio/mpeg"},
      {"favicon.ico", "image/vnd.microsoft.icon"},  {"credits.txt", "text/plain; charset=utf-8"},
      {"LOGO.PNG", "image/png"},                    {"Page.Html", "text/html; charset=utf-8"},
      {"app.webmanifest", "text/plain; charset=utf-8"}, {"dir.v2/README", "text/plain; charset=utf-8"},
  };
  // "app.webmanifest" and "dir.v2/README" fall through to sniffing; the dot in the folder name is
  // not taken as an extension.
  for (const auto& [name, type] : cases) EXPECT_EQ(types.for_file(name, "{}"), type) << name;
  // An extension missing from the table leaves the choice to the bytes.
  EXPECT_EQ(types.for_file("blob.bin", "\x89PNG\r\n\x1a\n"), "image/png");
}

TEST(ContentType, HostRegistryOverridesTheTable) {
  auto tree = Tree::from_contents(
                  {{"a.ico", ""}, {"b.txt", ""}, {"c.js", ""}, {"d.webmanifest", ""}, {"e.css", ""}, {"f.png", ""}})
                  .value();
  std::vector<std::string> asked;
  // The registry records each extension it is asked about and answers a fixed set.
  ContentTypes types(tree, [&](std::string_view ext) -> std::optional<std::string> {
    asked.emplace_back(ext);
    if (ext == ".ico") return "image/x-icon";
    if (ext == ".txt") return "text/plain";
    if (ext == ".js") return "text/plain";
    if (ext == ".webmanifest") return "application/manifest+json";
    if (ext == ".css") return "text/css; charset=gbk";
    return std::nullopt;
  });
  // The host's .ico type wins over the table's image/vnd.microsoft.icon.
  EXPECT_EQ(types.for_file("x/a.ico", ""), "image/x-icon");
  // The host's bare "text/plain" for .txt is ignored in favour of the table's UTF-8 type, and
  // upper-case B.TXT still finds .txt.
  EXPECT_EQ(types.for_file("B.TXT", ""), "text/plain; charset=utf-8");
  EXPECT_EQ(types.for_file("c.js", ""), "text/javascript; charset=utf-8");
  // Without a host answer this name would sniff as plain text.
  EXPECT_EQ(types.for_file("d.webmanifest", ""), "application/manifest+json");
  EXPECT_EQ(types.for_file("e.css", ""), "text/css; charset=gbk");
  // A nullopt answer keeps the table's type.
  EXPECT_EQ(types.for_file("f.png", ""), "image/png");
  // Asked once per extension of the tree, before serving.
  std::sort(asked.begin(), asked.end());
  // Sorted because the asking order is not fixed. Each extension appears once even where files
  // share it, and the list is gathered at construction.
  EXPECT_EQ(asked, (std::vector<std::string>{".css", ".ico", ".js", ".png", ".txt", ".webmanifest"}));

  // A host that registers .js as plain text in the other spelling is ignored too.
  ContentTypes js(tree, [](std::string_view ext) -> std::optional<std::string> {
    return ext == ".js" ? std::optional<std::string>("text/plain; charset=utf-8") : std::nullopt;
  });
  EXPECT_EQ(js.for_file("c.js", ""), "text/javascript; charset=utf-8");
}

}  // namespace
}  // namespace conch
