/*
 * Parses the command line against a fixed table of options and builds the usage and fault texts.
 * parse_options walks the arguments and looks each name up with find_option. Booleans go through
 * parse_bool, and integers through parse_int in base 0, which leans on parse_magnitude and
 * underscore_ok. Each fault becomes status 2 with its message above the usage text. quote, built
 * on decode_utf8, printable and append_hex, shows the offending value inside a fault message.
 */
#include "options.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "texts.hpp"

namespace conch {
namespace {

enum class Kind { boolean, integer };

struct OptionDecl {
  std::string_view name;
  Kind kind;
  std::string_view help;
};

// In name order, which is also the order of the usage text.
constexpr std::array<OptionDecl, 3> option_table{{
    {"no-browser", Kind::boolean, text::help_no_browser},
    {"port", Kind::integer, text::help_port},
    {"version", Kind::boolean, text::help_version},
}};

struct Range {
  char32_t first, last;
};
constexpr Range printable_ranges[] = {
#include "printable_ranges.inc"
};

// upper_bound finds the first range starting above r, so the one before it is the only range that
// can hold r; this needs the table sorted by first and free of overlaps. If the table held
// [0x20,0x7E] and [0xA0,0xFF], r = 0x7F would land after the first range, which ends at 0x7E, so
// it is not printable.
bool printable(char32_t r) {
  auto it = std::upper_bound(std::begin(printable_ranges), std::end(printable_ranges), r,
                             [](char32_t v, const Range& g) { return v < g.first; });
  if (it == std::begin(printable_ranges)) return false;
  --it;
  return r <= it->last;
}

// Decodes one UTF-8 sequence at s[i]; width 1 with nullopt means an invalid byte.
std::optional<char32_t> decode_utf8(std::string_view s, std::size_t i, std::size_t& width) {
  auto b = static_cast<unsigned char>(s[i]);
  width = 1;
  if (b < 0x80) return b;
  int n;
  char32_t r, min;
  // The lead byte fixes the count of continuation bytes and the payload bits, and min rejects
  // overlong forms. For C3 A9: n = 1, r = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is at least
  // 0x80, so width is 2.
  if ((b & 0xE0) == 0xC0) { n = 1; r = b & 0x1F; min = 0x80; }
  else if ((b & 0xF0) == 0xE0) { n = 2; r = b & 0x0F; min = 0x800; }
  else if ((b & 0xF8) == 0xF0) { n = 3; r = b & 0x07; min = 0x10000; }
  else return std::nullopt;
  for (int k = 1; k <= n; ++k) {
    // A sequence cut off by the end of s is invalid; width stays 1, so the caller escapes only the
    // lead byte and resumes at the next one.
    if (i + k >= s.size()) return std::nullopt;
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    r = (r << 6) | (c & 0x3F);
  }
  if (r < min || r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) return std::nullopt;
  width = static_cast<std::size_t>(n) + 1;
  return r;
}

constexpr char hexdigits[] = "0123456789abcdef";

void append_hex(std::string& out, std::uint32_t v, int digits) {
  for (int s = (digits - 1) * 4; s >= 0; s -= 4) out += hexdigits[(v >> s) & 0xF];
}

const OptionDecl* find_option(std::string_view name) {
  for (const auto& o : option_table)
    if (o.name == name) return &o;
  return nullptr;
}

std::optional<bool> parse_bool(std::string_view v) {
  static constexpr std::string_view yes[] = {"1", "t", "T", "true", "TRUE", "True"};
  static constexpr std::string_view no[] = {"0", "f", "F", "false", "FALSE", "False"};
  for (auto y : yes)
    if (v == y) return true;
  for (auto n : no)
    if (v == n) return false;
  return std::nullopt;
}

std::string_view num_error_text(NumError e) {
  return e == NumError::range ? "value out of range" : "parse error";
}

// Checks underscore placement in text that parse_magnitude already accepted. saw is '0' after a
// digit, '_' after an underscore and '!' after anything else. Each underscore must follow a digit,
// no non-digit may follow one, and the text may not end with one. "1_000" and "0x_1f" pass, while
// "_1", "1__0" and "1_" fail.
bool underscore_ok(std::string_view s) {
  char saw = '^';
  std::size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  auto lower = [](char c) { return static_cast<char>(c | 0x20); };
  if (s.size() >= 2 && s[0] == '0' &&
      (lower(s[1]) == 'b' || lower(s[1]) == 'o' || lower(s[1]) == 'x')) {
    i = 2;
    saw = '0';  // the prefix counts as a digit before a separator
    hex = lower(s[1]) == 'x';
  }
  for (; i < s.size(); ++i) {
    char c = s[i];
    if ((c >= '0' && c <= '9') || (hex && lower(c) >= 'a' && lower(c) <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

// Unsigned magnitude; on overflow reports range at once, like the signed parse expects.
ParsedInt parse_magnitude(std::string_view s, int base, std::uint64_t& out) {
  if (s.empty()) return {0, NumError::syntax};
  const bool base0 = base == 0;
  std::string_view s0 = s;
  if (base0) {
    base = 10;
    if (s[0] == '0') {
      // A prefix letter counts only when something follows it. "0x" alone takes the bare-0 octal
      // path, leaves "x" and fails as syntax, while "0" alone parses as zero.
      auto lower1 = s.size() >= 3 ? static_cast<char>(s[1] | 0x20) : '\0';
      if (lower1 == 'b') { base = 2; s.remove_prefix(2); }
      else if (lower1 == 'o') { base = 8; s.remove_prefix(2); }
      else if (lower1 == 'x') { base = 16; s.remove_prefix(2); }
      else { base = 8; s.remove_prefix(1); }
    }
  }
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  // An n at or above cutoff would overflow when multiplied by base, and the check after the
  // addition catches the rest. In base 10 the cutoff is 1844674407370955162, and
  // 1844674407370955161 times 10 plus 6 wraps, so n1 < n.
  const std::uint64_t cutoff = max / static_cast<std::uint64_t>(base) + 1;
  std::uint64_t n = 0;
  bool underscores = false;
  for (char c : s) {
    unsigned d;
    auto lc = static_cast<char>(c | 0x20);
    if (c == '_' && base0) {
      underscores = true;
      continue;
    } else if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if (lc >= 'a' && lc <= 'z') {
      d = static_cast<unsigned>(lc - 'a') + 10;
    } else {
      return {0, NumError::syntax};
    }
    if (d >= static_cast<unsigned>(base)) return {0, NumError::syntax};
    // Overflow ends the scan at once, so a bad character after it is never seen:
    // "99999999999999999999x" reports range, not syntax.
    if (n >= cutoff) { out = max; return {0, NumError::range}; }
    n *= static_cast<std::uint64_t>(base);
    std::uint64_t n1 = n + d;
    if (n1 < n) { out = max; return {0, NumError::range}; }
    n = n1;
  }
  if (underscores && !underscore_ok(s0)) return {0, NumError::syntax};
  out = n;
  return {0, NumError::none};
}

OptionExit fault(std::string_view program, std::string message) {
  message += '\n';
  message += usage_text(program);
  return {2, std::move(message)};
}

}  // namespace

// The sign is taken here and the rest is parsed unsigned. A range fault from parse_magnitude
// arrives with un at the maximum, so it lands in the range checks below. A positive value must
// stay below 2^63, while a negative one may equal it: "-9223372036854775808" gives the minimum,
// which negating an int64 cannot reach.
ParsedInt parse_int(std::string_view s, int base) {
  if (s.empty()) return {0, NumError::syntax};
  bool neg = false;
  if (s[0] == '+') s.remove_prefix(1);
  else if (s[0] == '-') { neg = true; s.remove_prefix(1); }
  std::uint64_t un = 0;
  ParsedInt r = parse_magnitude(s, base, un);
  if (r.error == NumError::syntax) return r;
  const std::uint64_t cutoff = std::uint64_t{1} << 63;
  if (!neg && un >= cutoff) return {std::numeric_limits<std::int64_t>::max(), NumError::range};
  if (neg && un > cutoff) return {std::numeric_limits<std::int64_t>::min(), NumError::range};
  if (neg) return {un == cutoff ? std::numeric_limits<std::int64_t>::min()
                                : -static_cast<std::int64_t>(un), NumError::none};
  return {static_cast<std::int64_t>(un), NumError::none};
}

std::string quote(std::string_view s) {
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size();) {
    std::size_t width;
    auto r = decode_utf8(s, i, width);
    if (!r) {
      out += "\\x";
      // A bad byte shows its own value, not a code point: 0xFF gives \xff.
      append_hex(out, static_cast<unsigned char>(s[i]), 2);
      i += 1;
      continue;
    }
    char32_t c = *r;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (printable(c)) {
      out.append(s.substr(i, width));
    } else {
      switch (c) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        default:
          if (c < ' ' || c == 0x7F) { out += "\\x"; append_hex(out, c, 2); }
          else if (c < 0x10000) { out += "\\u"; append_hex(out, c, 4); }
          else { out += "\\U"; append_hex(out, c, 8); }
      }
    }
    i += width;
  }
  out += '"';
  return out;
}

// Each table row gives two lines, the name and then the help after a tab. Integer options add "
// int" and the default, as in "  -port int" with a help line ending "(default 5173)".
std::string usage_text(std::string_view program) {
  std::string out = "Usage of ";
  out.append(program);
  out += ":\n";
  for (const auto& o : option_table) {
    out += "  -";
    out.append(o.name);
    if (o.kind == Kind::integer) out += " int";
    out += "\n    \t";
    out.append(o.help);
    if (o.kind == Kind::integer) out += " (default " + std::to_string(default_port) + ")";
    out += '\n';
  }
  return out;
}

// Scans until an argument that is not an option: one without a leading dash, a lone "-", or "--".
// One and two dashes mean the same, and a later occurrence of an option overwrites an earlier one.
ParseResult parse_options(std::string_view program, std::span<const std::string> args) {
  Options opts;
  for (std::size_t i = 0; i < args.size();) {
    std::string_view s = args[i];
    if (s.size() < 2 || s[0] != '-') break;
    std::size_t dashes = 1;
    if (s[1] == '-') {
      dashes = 2;
      if (s.size() == 2) break;  // "--" ends the options and is consumed
    }
    std::string_view name = s.substr(dashes);
    if (name.empty() || name[0] == '-' || name[0] == '=')
      return fault(program, "bad flag syntax: " + std::string(s));
    ++i;
    bool has_value = false;
    std::string_view value;
    if (auto eq = name.find('=', 1); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      has_value = true;
    }
    const OptionDecl* option = find_option(name);
    if (!option) {
      // help and h are answered with status 0 only because they are not in the table; any value
      // given with them is ignored.
      if (name == "help" || name == "h") return OptionExit{0, usage_text(program)};
      return fault(program, "flag provided but not defined: -" + std::string(name));
    }
    if (option->kind == Kind::boolean) {
      bool v = true;
      // A boolean takes a value only after '='. In "-no-browser false" the "false" is a plain
      // argument and ends the scan.
      if (has_value) {
        auto b = parse_bool(value);
        if (!b)
          return fault(program, "invalid boolean value " + quote(value) + " for -" +
                                    std::string(name) + ": parse error");
        v = *b;
      }
      (name == "version" ? opts.version : opts.no_browser) = v;
    } else {
      // An integer option without '=' takes the next argument whatever it holds, so "-port -1"
      // reads -1.
      if (!has_value && i < args.size()) {
        value = args[i++];
        has_value = true;
      }
      if (!has_value) return fault(program, "flag needs an argument: -" + std::string(name));
      auto n = parse_int(value, 0);
      if (n.error != NumError::none)
        return fault(program, "invalid value " + quote(value) + " for flag -" +
                                  std::string(name) + ": " + std::string(num_error_text(n.error)));
      opts.port = n.value;
    }
  }
  return opts;
}

}  // namespace conch
