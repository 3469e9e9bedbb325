// Content types by file extension for the kinds of file the game tree holds.
// Extensions without an entry are decided from the file's first bytes.
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace conch {

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 10> extension_types{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".webp", "image/webp"},
    {".svg", "image/svg+xml"},
    {".mp3", "audio/mpeg"},
    {".ico", "image/vnd.microsoft.icon"},
    {".txt", "text/plain; charset=utf-8"},
}};

}  // namespace conch
