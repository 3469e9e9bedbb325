/*
 * Checks parse_options and usage_text against fixed command lines, and quote against fixed
 * strings. Each parse yields a variant: Options when the program should run, or OptionExit with an
 * exit status and the text to print. The cases fix the flag syntax (one or two dashes, optional
 * =value), the accepted integer forms, where parsing stops, and the exact wording of each fault.
 */
#include <gtest/gtest.h>

#include "options.hpp"

namespace conch {
namespace {

// Expected help text, with the program path embedded verbatim and each description on its own line
// after four spaces and a tab.
const std::string usage =
    "Usage of C:\\Games\\conch-cove.exe:\n"
    "  -no-browser\n"
    "    \t只启动服务，不自动打开浏览器\n"
    "  -port int\n"
    "    \t本机端口；更换端口会隔离浏览器存档 (default 5173)\n"
    "  -version\n"
    "    \t显示版本\n";

// Every test parses with the same program path, so fault and help texts can be compared whole
// against usage.
ParseResult parse(std::vector<std::string> args) { return parse_options("C:\\Games\\conch-cove.exe", args); }

TEST(Options, UsageText) { EXPECT_EQ(usage_text("C:\\Games\\conch-cove.exe"), usage); }

struct Accepted {
  std::vector<std::string> args;
  std::int64_t port;
  bool no_browser, version;
};

TEST(Options, AcceptedCommandLines) {
  // Ports are 64-bit and not range-checked, so 0, -1 and INT64_MIN are accepted. A leading zero
  // selects a base: 010 is octal 8, 0b101 is 5 and 0O17 is 15. One underscore may sit between
  // digits or after a prefix, so 0x_1F is 31; 0x1435 is also 5173, the default. Parsing stops at
  // the first non-flag argument or a lone "-", and a "--" is consumed as the stop. A later flag
  // overrides an earlier one.
  const Accepted cases[] = {
      {{}, 5173, false, false},
      {{"-version"}, 5173, false, true},
      {{"--version", "-port", "99999999"}, 99999999, false, true},
      {{"-port", "0x1435"}, 5173, false, false},
      {{"-port=010"}, 8, false, false},
      {{"--port=0b101"}, 5, false, false},
      {{"-port", "0O17"}, 15, false, false},
      {{"-port=0x_1F"}, 31, false, false},
      {{"-port=1_000"}, 1000, false, false},
      {{"-port=0"}, 0, false, false},
      {{"-port=-1"}, -1, false, false},
      {{"-port", "+7"}, 7, false, false},
      {{"-port=-9223372036854775808"}, INT64_MIN, false, false},
      {{"-port=1", "--port", "2"}, 2, false, false},
      {{"8080", "-port", "9"}, 5173, false, false},
      {{"-", "-port=9"}, 5173, false, false},
      {{"--", "-port=9"}, 5173, false, false},
      {{"-port=3", "--", "-x"}, 3, false, false},
      {{"-no-browser"}, 5173, true, false},
      {{"-no-browser=false"}, 5173, false, false},
      {{"-no-browser=1"}, 5173, true, false},
      {{"-no-browser=True", "-no-browser=F"}, 5173, false, false},
      // A boolean never takes the next argument; "false" ends the options.
      {{"-no-browser", "false", "-port=9"}, 5173, true, false},
  };
  for (const auto& c : cases) {
    auto r = parse(c.args);
    // ASSERT ends the test at the first case that yields OptionExit, since o would be null in the
    // checks below.
    const auto* o = std::get_if<Options>(&r);
    ASSERT_NE(o, nullptr) << testing::PrintToString(c.args);
    EXPECT_EQ(o->port, c.port) << testing::PrintToString(c.args);
    EXPECT_EQ(o->no_browser, c.no_browser) << testing::PrintToString(c.args);
    EXPECT_EQ(o->version, c.version) << testing::PrintToString(c.args);
  }
}

TEST(Options, HelpPrintsUsageWithStatusZero) {
  // Any help spelling, even with a value, wins over a later valid flag and exits with status 0.
  for (std::string h : {"-h", "-help", "--h", "--help", "-help=x"}) {
    auto r = parse({h, "-port=1"});
    const auto* e = std::get_if<OptionExit>(&r);
    ASSERT_NE(e, nullptr) << h;
    EXPECT_EQ(e->status, 0);
    EXPECT_EQ(e->text, usage);
  }
}

TEST(Options, FaultsPrintMessageAndUsageWithStatusTwo) {
  // Names are case-sensitive and take one or two dashes only. A magnitude past the 64-bit range is
  // reported as out of range even when non-digits follow it, and 9223372036854775808 is one past
  // INT64_MAX. Bytes in a rejected value are shown escaped, as quote does.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-x"}, "flag provided but not defined: -x"},
      {{"--x=1"}, "flag provided but not defined: -x"},
      {{"-Port=1"}, "flag provided but not defined: -Port"},
      {{"---port"}, "bad flag syntax: ---port"},
      {{"-=1"}, "bad flag syntax: -=1"},
      {{"--=x"}, "bad flag syntax: --=x"},
      {{"-port"}, "flag needs an argument: -port"},
      {{"-no-browser", "-port"}, "flag needs an argument: -port"},
      {{"-port=abc"}, "invalid value \"abc\" for flag -port: parse error"},
      {{"-port="}, "invalid value \"\" for flag -port: parse error"},
      {{"-port", "0x"}, "invalid value \"0x\" for flag -port: parse error"},
      {{"-port=08"}, "invalid value \"08\" for flag -port: parse error"},
      {{"-port=1__0"}, "invalid value \"1__0\" for flag -port: parse error"},
      {{"-port=_1"}, "invalid value \"_1\" for flag -port: parse error"},
      {{"-port=1_"}, "invalid value \"1_\" for flag -port: parse error"},
      {{"-port=9223372036854775808"}, "invalid value \"9223372036854775808\" for flag -port: value out of range"},
      {{"-port=-0x8000000000000001"}, "invalid value \"-0x8000000000000001\" for flag -port: value out of range"},
      {{"-port=99999999999999999999x"}, "invalid value \"99999999999999999999x\" for flag -port: value out of range"},
      {{"-port=\t端\x01\xff"}, "invalid value \"\\t端\\x01\\xff\" for flag -port: parse error"},
      {{"-no-browser=yes"}, "invalid boolean value \"yes\" for -no-browser: parse error"},
      {{"--version="}, "invalid boolean value \"\" for -version: parse error"},
  };
  for (const auto& [args, message] : cases) {
    auto r = parse(args);
    const auto* e = std::get_if<OptionExit>(&r);
    ASSERT_NE(e, nullptr) << message;
    EXPECT_EQ(e->status, 2);
    EXPECT_EQ(e->text, message + "\n" + usage);
  }
}

TEST(Options, QuoteEscapesLikeAGoString) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"abc", R"("abc")"},
      {"a\"b\\", R"("a\"b\\")"},
      {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
      {"\x7f\x1b", R"("\x7f\x1b")"},
      {"端口 😀", "\"端口 😀\""},
      {"\xe3\x80\x80", R"("\u3000")"},          // ideographic space is not printable
      {"\xe2\x80\x8b", R"("\u200b")"},          // zero-width space
      {"\xf3\xa0\x80\x81", R"("\U000e0001")"},  // a tag character
      {"\xc3\x28", R"("\xc3(")"},               // broken sequence
      {"\xed\xa0\x80", R"("\xed\xa0\x80")"},    // encoded surrogate
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(quote(in), out) << out;
}

}  // namespace
}  // namespace conch
