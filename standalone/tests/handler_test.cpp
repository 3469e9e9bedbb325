/*
 * Drives Handler in-process over a six-file tree, with no sockets involved. The fixture builds the
 * tree from literal contents, derives ContentTypes from it and hands both to the handler. Every
 * response passes through check, which asserts the headers that all answers share. The tests cover
 * content types, path decoding and its redirects or 404s, the method limit, the health record,
 * malformed targets, byte ranges and conditional headers.
 */
#include <gtest/gtest.h>

#include <deque>

#include "handler.hpp"

namespace conch {
namespace {

// Handed to Handler as the build fingerprint and repeated verbatim in the health record. Its 64
// characters match the length of a hex SHA-256 digest.
const std::string fp(64, 'a');
const std::string index_html = "<!doctype html><title>t</title>\n";
const std::string game_js = "console.log(1);\n";
// "ID3" followed by the bytes i * 7 cut to char. The loop stops at exactly 1000 bytes, and the
// range tests rely on that size.
const std::string mp3 = [] {
  std::string s = "ID3";
  for (int i = 0; s.size() < 1000; ++i) s += static_cast<char>(i * 7);
  return s;
}();

class HandlerTest : public testing::Test {
 protected:
  // handler_ is given tree_, which works because tree_ is declared, and so built, before handler_.
  // The upper-case "A.PNG" and the ".webmanifest" file check how ContentTypes treats case and
  // unknown extensions.
  HandlerTest()
      : tree_(Tree::from_contents({{"index.html", index_html},
                                   {"game.js", game_js},
                                   {"manifest.webmanifest", "{\"name\":\"螺湾\"}\n"},
                                   {"assets/audio/s.mp3", mp3},
                                   {"assets/A.PNG", "\x89PNG\r\n\x1a\n...."},
                                   {"empty.txt", ""}})
                  .value()),
        handler_(fp, tree_, ContentTypes(tree_, {})) {}

  // Target and method go into deques, whose push_back never moves existing elements, so the
  // strings stay alive for the rest of the fixture.
  Response get(std::string target, std::string method = "GET") {
    targets_.push_back(std::move(target));
    methods_.push_back(std::move(method));
    Request r;
    r.method = methods_.back();
    r.target = targets_.back();
    return check(handler_(r));
  }
  Response with(Request r) { return check(handler_(r)); }

  // What every answer must carry, whatever it is.
  static Response check(Response res) {
    // Dereferencing without a null check assumes these two headers are present on every answer,
    // including errors and redirects.
    EXPECT_EQ(*res.get("Cache-Control"), "no-cache");
    EXPECT_EQ(*res.get("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(res.get("ETag"), nullptr);
    EXPECT_EQ(res.get("Last-Modified"), nullptr);
    return res;
  }
  static std::string header(const Response& r, std::string_view name) {
    auto* v = r.get(name);
    return v ? *v : "<none>";
  }

  Tree tree_;
  Handler handler_;
  std::deque<std::string> targets_, methods_;
};

// The cases show that "/" serves index.html, the query string is ignored, "//" collapses to one
// slash and "%67" decodes to 'g' before lookup.
TEST_F(HandlerTest, ServesFilesWithTheirTypes) {
  struct Case {
    std::string target, type, body;
  } cases[] = {
      {"/", "text/html; charset=utf-8", index_html},
      {"/game.js?v=20261028-coast", "text/javascript; charset=utf-8", game_js},
      {"//game.js", "text/javascript; charset=utf-8", game_js},
      {"/%67ame.js", "text/javascript; charset=utf-8", game_js},
      {"/manifest.webmanifest", "text/plain; charset=utf-8", "{\"name\":\"螺湾\"}\n"},
      {"/assets/audio/s.mp3", "audio/mpeg", mp3},
      {"/assets/A.PNG", "image/png", "\x89PNG\r\n\x1a\n...."},
      {"/empty.txt", "text/plain; charset=utf-8", ""},
  };
  for (const auto& c : cases) {
    auto r = get(c.target);
    EXPECT_EQ(r.status, 200u) << c.target;
    EXPECT_EQ(header(r, "Content-Type"), c.type) << c.target;
    EXPECT_EQ(header(r, "Accept-Ranges"), "bytes") << c.target;
    // Content-Length always equals the body size, including "0" for the empty file.
    EXPECT_EQ(header(r, "Content-Length"), std::to_string(c.body.size())) << c.target;
    EXPECT_EQ(r.body(), c.body) << c.target;
    EXPECT_TRUE(r.send_body);
  }
  // HEAD reports the full length but leaves send_body false.
  auto head = get("/", "HEAD");
  EXPECT_EQ(head.status, 200u);
  EXPECT_EQ(header(head, "Content-Length"), std::to_string(index_html.size()));
  EXPECT_FALSE(head.send_body);
}

// Redirect targets are relative. "/index.html" goes to "./" with its query kept, and a file with
// one or more trailing slashes goes to "../name". Encoded slashes, dot segments (plain or
// encoded), folders and names starting with '.' all give 404.
TEST_F(HandlerTest, RefusesAndRedirects) {
  struct Case {
    std::string target;
    unsigned status;
    std::string location;
  } cases[] = {
      {"/index.html", 301, "./"},
      {"/index.html?a=b&c", 301, "./?a=b&c"},
      {"/game.js/", 301, "../game.js"},
      {"/game.js/?v=1", 301, "../game.js?v=1"},
      {"/assets/audio/s.mp3//", 301, "../s.mp3"},
      {"/index.html/", 301, "../index.html"},
      {"/%2findex.html", 404, ""},
      {"/%2Findex.html?x", 404, ""},
      {"/assets", 404, ""},
      {"/assets/", 404, ""},
      {"/assets/audio", 404, ""},
      {"/missing.js", 404, ""},
      {"/./game.js", 404, ""},
      {"/assets/../game.js", 404, ""},
      {"/%2e%2e/game.js", 404, ""},
      {"/assets/%2E/audio/s.mp3", 404, ""},
      {"/.git/config", 404, ""},
      {"/assets/.hidden", 404, ""},
  };
  for (const auto& c : cases) {
    auto r = get(c.target);
    EXPECT_EQ(r.status, c.status) << c.target;
    if (c.status == 301) {
      EXPECT_EQ(header(r, "Location"), c.location) << c.target;
      // Redirects carry no body, while 404s carry a fixed plain-text message.
      EXPECT_EQ(r.body(), "") << c.target;
    } else {
      EXPECT_EQ(header(r, "Content-Type"), "text/plain; charset=utf-8") << c.target;
      EXPECT_EQ(r.body(), "404 page not found\n") << c.target;
    }
  }
}

TEST_F(HandlerTest, OnlyGetAndHeadAreAllowed) {
  // Method names match case-sensitively, so "get" and "head" are refused. The check runs before
  // lookup, so even the health path and missing paths get 405.
  for (std::string m : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH", "get", "head"}) {
    for (std::string target : {"/", "/__conch_cove_health__", "/missing"}) {
      auto r = get(target, m);
      EXPECT_EQ(r.status, 405u) << m;
      EXPECT_EQ(header(r, "Allow"), "GET, HEAD");
      EXPECT_EQ(header(r, "Content-Type"), "text/plain; charset=utf-8");
      EXPECT_EQ(r.body(), "Method not allowed\n");
    }
  }
}

TEST_F(HandlerTest, HealthRecord) {
  // The record embeds fp, and the query string does not change it.
  const std::string record = "{\"app\":\"conch-cove\",\"build\":\"" + fp + "\",\"backend\":\"standalone\"}\n";
  for (std::string target : {"/__conch_cove_health__", "/__conch_cove_health__?x=1&y"}) {
    auto r = get(target);
    EXPECT_EQ(r.status, 200u);
    EXPECT_EQ(header(r, "Content-Type"), "application/json");
    EXPECT_EQ(r.body(), record);
  }
  auto head = get("/__conch_cove_health__", "HEAD");
  EXPECT_EQ(head.status, 200u);
  EXPECT_EQ(header(head, "Content-Type"), "application/json");
  EXPECT_FALSE(head.send_body);
  // Only the exact decoded path is the health path.
  EXPECT_EQ(get("/__conch_cove_health__/").status, 404u);
  // "%5f" decodes to '_', so the match happens after decoding, while a trailing slash makes a
  // different path.
  EXPECT_EQ(get("/%5f_conch_cove_health__").status, 200u);
}

TEST_F(HandlerTest, MalformedTargetIsABadRequest) {
  // A non-hex escape, a trailing '%' and a one-digit escape each give 400 and ask for the
  // connection to be closed.
  for (std::string t : {"/%zz", "/game.js%", "/%4"}) {
    auto r = get(t);
    EXPECT_EQ(r.status, 400u) << t;
    EXPECT_TRUE(r.close);
  }
}

struct RangeCase {
  std::string range, if_range;
  unsigned status;
  std::string content_range;  // "<none>" when absent
  // The slice is compared with the body, so 0 and size together mean the whole file.
  std::size_t first, count;   // the slice of the mp3 in the body
};

TEST_F(HandlerTest, Ranges) {
  const auto size = mp3.size();
  // A suffix "-100" picks bytes 900-999, while a suffix or end past the file is clamped to byte
  // 999. Spaces around numbers are allowed. Multiple ranges, an empty list or any If-Range value
  // shown here give the whole file with 200 and no Content-Range.
  const RangeCase cases[] = {
      {"bytes=0-99", "", 206, "bytes 0-99/1000", 0, 100},
      {"bytes=0-", "", 206, "bytes 0-999/1000", 0, size},
      {"bytes=-100", "", 206, "bytes 900-999/1000", 900, 100},
      {"bytes=-5000", "", 206, "bytes 0-999/1000", 0, size},
      {"bytes=990-5000", "", 206, "bytes 990-999/1000", 990, 10},
      {"bytes= 5 - 9 ", "", 206, "bytes 5-9/1000", 5, 5},
      {"bytes=0-1,5-6", "", 200, "<none>", 0, size},
      {"bytes=0-99", "\"x\"", 200, "<none>", 0, size},
      {"bytes=0-99", "Wed, 21 Oct 2015 07:28:00 GMT", 200, "<none>", 0, size},
      {"bytes=", "", 200, "<none>", 0, size},
  };
  for (const auto& c : cases) {
    // Fields in order: method, target, Range, If-Range, If-Match, If-None-Match.
    Request r{"GET", "/assets/audio/s.mp3", c.range, c.if_range, "", ""};
    auto res = with(r);
    EXPECT_EQ(res.status, c.status) << c.range;
    EXPECT_EQ(header(res, "Content-Range"), c.content_range) << c.range;
    EXPECT_EQ(header(res, "Content-Type"), "audio/mpeg") << c.range;
    EXPECT_EQ(header(res, "Content-Length"), std::to_string(c.count)) << c.range;
    EXPECT_EQ(res.body(), std::string_view(mp3).substr(c.first, c.count)) << c.range;
  }
}

TEST_F(HandlerTest, UnusableRanges) {
  // A start at or past 1000, or the suffix "-0", fails to overlap, while bad syntax, another unit
  // or "Bytes" with a capital letter is plainly invalid. Both give 416 with different bodies.
  const std::pair<std::string, std::string> cases[] = {
      {"bytes=1000-", "invalid range: failed to overlap\n"},
      {"bytes=5000-6000", "invalid range: failed to overlap\n"},
      {"bytes=-0", "invalid range: failed to overlap\n"},
      {"bytes=5-3", "invalid range\n"},
      {"bytes=abc", "invalid range\n"},
      {"bytes=--1", "invalid range\n"},
      {"bytes=-x", "invalid range\n"},
      {"bytes=x-", "invalid range\n"},
      {"items=0-1", "invalid range\n"},
      {"Bytes=0-1", "invalid range\n"},
  };
  for (const auto& [range, message] : cases) {
    Request r{"GET", "/assets/audio/s.mp3", range, "", "", ""};
    auto res = with(r);
    EXPECT_EQ(res.status, 416u) << range;
    EXPECT_EQ(res.body(), message) << range;
    EXPECT_EQ(header(res, "Content-Type"), "text/plain; charset=utf-8") << range;
    EXPECT_EQ(header(res, "Content-Range"), message.find("overlap") != std::string::npos ? "bytes */1000" : "<none>")
        << range;
  }
  // An empty file ignores ranges it cannot satisfy.
  for (std::string range : {"bytes=0-10", "bytes=-5", "bytes=3-"}) {
    auto res = with(Request{"GET", "/empty.txt", range, "", "", ""});
    EXPECT_EQ(res.status, 200u) << range;
    EXPECT_EQ(header(res, "Content-Length"), "0");
  }
}

TEST_F(HandlerTest, Preconditions) {
  struct Case {
    std::string if_match, if_none_match;
    unsigned status;
  } cases[] = {
      {"", "*", 304},
      {"", " *", 304},
      {"", "\"abc\"", 200},
      {"", "W/\"abc\", \"def\"", 200},
      {"*", "", 200},
      {"\"abc\"", "", 412},
      {"W/\"abc\"", "", 412},
      {"\"abc\"", "*", 412},
  };
  for (const auto& c : cases) {
    for (std::string target : {"/game.js", "/"}) {
      // The range makes every passing case 206, which is why an expected 200 is mapped to 206
      // below.
      auto res = with(Request{"GET", target, "bytes=0-1", "", c.if_match, c.if_none_match});
      EXPECT_EQ(res.status, c.status == 200 ? 206u : c.status) << c.if_match << "|" << c.if_none_match;
      if (c.status != 200) {
        // 304 and 412 answers have no body and no Content-Type.
        EXPECT_EQ(res.body(), "");
        EXPECT_EQ(res.get("Content-Type"), nullptr);
      }
    }
  }
}

}  // namespace
}  // namespace conch
