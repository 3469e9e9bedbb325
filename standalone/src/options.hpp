// The command line: three options, the usual single/double-dash grammar, and
// the usage and fault texts. Parsing is pure; main prints and exits.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace conch {

inline constexpr std::int64_t default_port = 5173;

struct Options {
  std::int64_t port = default_port;
  bool no_browser = false;
  bool version = false;
};

// Help (status 0) or an option fault (status 2): what goes to standard error.
struct OptionExit {
  int status;
  std::string text;
};

using ParseResult = std::variant<Options, OptionExit>;

// `args` are the arguments after the program path; `program` is that path as invoked.
ParseResult parse_options(std::string_view program, std::span<const std::string> args);
std::string usage_text(std::string_view program);

// Double-quoted with backslash escapes; printable characters stay as they are,
// bytes that are not UTF-8 become \x escapes.
std::string quote(std::string_view s);

enum class NumError { none, syntax, range };
struct ParsedInt {
  std::int64_t value = 0;
  NumError error = NumError::none;
};
// Signed 64-bit integer. Base 10, or base 0: the prefix decides (0x, 0o or a
// bare 0, 0b, else decimal) and "_" may separate digits.
ParsedInt parse_int(std::string_view s, int base);

}  // namespace conch
