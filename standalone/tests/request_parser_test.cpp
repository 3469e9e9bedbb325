/*
 * Drives RequestParser with whole and split request heads to check its size limits and the few
 * fields it keeps. Each field line must stay under field_line_limit and the whole head under
 * header_block_limit. An oversized head ends parsing with header_limit. Cookie lines are not
 * stored, so they are held only to the block limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>

#include "request_parser.hpp"

namespace conch {
namespace {

namespace http = boost::beast::http;

// Feeds a request head as the server does: what has arrived, in pieces of
// `piece` bytes, dropping what the parser took and keeping the rest.
struct Parsed {
  boost::beast::error_code ec;
  std::unique_ptr<RequestParser> parser = std::make_unique<RequestParser>();
  // With piece left at npos, the whole input arrives in one put. Otherwise each round appends
  // piece more bytes to whatever the parser left unconsumed.
  explicit Parsed(const std::string& bytes, std::size_t piece = std::string::npos) {
    std::string pending;
    for (std::size_t at = 0; at < bytes.size();) {
      pending += bytes.substr(at, piece);
      at += std::min(piece, bytes.size() - at);
      pending.erase(0, parser->put(boost::asio::buffer(pending), ec));
      // Stops on success as well as on any fault; only need_more asks for another piece.
      if (ec != http::error::need_more) return;
    }
  }
};

std::string head(const std::string& fields) { return "GET /game.js?v=1 HTTP/1.1\r\nHost: x\r\n" + fields + "\r\n"; }

std::string cookie_jar(int cookies, std::size_t size) {
  std::string jar;
  // For example, cookie_jar(2, 3) gives "c0=vvv; c1=vvv".
  for (int i = 0; i < cookies; ++i) jar += (i ? "; c" : "c") + std::to_string(i) + "=" + std::string(size, 'v');
  return jar;
}

// Long fields are refused whatever their name or value, before anything is
// stored; Cookie lines are skipped and count only towards the whole block.
TEST(RequestParser, RefusesOversizedFieldsAndTheOversizedBlockButNotACrowdedCookieJar) {
  const std::size_t storage_limit = 65534;  // what a stored field could not hold
  std::string many;
  // Adds short fields until the block alone exceeds header_block_limit.
  for (int i = 0; many.size() <= header_block_limit; ++i) many += "X-" + std::to_string(i) + ": v\r\n";
  struct Case {
    std::string name, fields;
    bool refused;
  } cases[] = {
      {"long value", "X: " + std::string(storage_limit, 'v') + "\r\n", true},
      {"long name", std::string(storage_limit, 'n') + ": v\r\n", true},
      {"line just over the limit", "X: " + std::string(field_line_limit, 'v') + "\r\n", true},
      {"line at the limit", "X: " + std::string(field_line_limit - 1, 'v') + "\r\n", false},
      {"long Range", "Range: bytes=0-" + std::string(storage_limit, '1') + "\r\n", true},
      {"preflight header list",
       "Origin: http://localhost:3000\r\nAccess-Control-Request-Headers: " + std::string(70000, 'h') + "\r\n", true},
      {"many fields over the block", many, true},
      {"twenty 4 KB cookies", "Cookie: " + cookie_jar(20, 4096) + "\r\n", false},
      {"a cookie line longer than a stored field could be", "cookie: " + std::string(storage_limit + 10, 'c') + "\r\n", false},
      {"cookies over the block", "Cookie: " + cookie_jar(300, 4096) + "\r\n", true},
  };
  for (const auto& c : cases) {
    // Each case runs whole and in 8192-byte pieces, so a limit cannot depend on how the bytes
    // arrive.
    for (std::size_t piece : {std::string::npos, std::size_t{8192}}) {
      Parsed p(head(c.fields), piece);
      if (c.refused) {
        EXPECT_EQ(p.ec, http::error::header_limit) << c.name << " in pieces of " << piece;
      } else {
        EXPECT_FALSE(p.ec) << c.name << " in pieces of " << piece << ": " << p.ec.message();
        EXPECT_TRUE(p.parser->is_header_done()) << c.name;
        EXPECT_EQ(p.parser->request().target, "/game.js?v=1") << c.name;
      }
    }
  }
}

// What the handler and the server read survives the fields that are dropped.
TEST(RequestParser, KeepsTheRequestLineAndTheFieldsTheServerReads) {
  // The first Range wins whatever its case and is trimmed of surrounding spaces; the later one is
  // ignored. HTTP/1.0 with Connection: keep-alive keeps the connection, and Expect matches
  // 100-continue regardless of case.
  Parsed p("HEAD /a%20b?x=1 HTTP/1.0\r\n"
           "Cookie: " + cookie_jar(20, 4096) + "\r\n"
           "range:  bytes=0-3 \r\n"
           "Range: bytes=5-9\r\n"
           "If-Range: \"x\"\r\nIf-Match: *\r\nIf-None-Match: W/\"y\"\r\n"
           "Expect: 100-Continue\r\nConnection: keep-alive\r\nContent-Length: 4\r\n\r\n");
  ASSERT_FALSE(p.ec) << p.ec.message();
  EXPECT_TRUE(p.parser->is_header_done());
  auto r = p.parser->request();
  EXPECT_EQ(r.method, "HEAD");
  EXPECT_EQ(r.target, "/a%20b?x=1");
  EXPECT_EQ(r.range, "bytes=0-3");
  EXPECT_EQ(r.if_range, "\"x\"");
  EXPECT_EQ(r.if_match, "*");
  EXPECT_EQ(r.if_none_match, "W/\"y\"");
  EXPECT_EQ(p.parser->version(), 10);
  EXPECT_TRUE(p.parser->keep_alive());
  EXPECT_TRUE(p.parser->expects_continue());

  // Absent fields read back as empty strings, and an HTTP/1.1 head reports version 11.
  Parsed plain(head(""));
  ASSERT_FALSE(plain.ec);
  auto q = plain.parser->request();
  EXPECT_EQ(q.method, "GET");
  EXPECT_EQ(q.range, "");
  EXPECT_EQ(q.if_none_match, "");
  EXPECT_FALSE(plain.parser->expects_continue());
  EXPECT_EQ(plain.parser->version(), 11);
}

}  // namespace
}  // namespace conch
