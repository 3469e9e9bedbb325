// Starts the real executable and talks to it over loopback.
#include <gtest/gtest.h>

#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <thread>

#include "harness.hpp"

namespace conch::test {
namespace {

namespace fs = std::filesystem;

// Build-time macros give the paths of both executables, the staged tree and the large fixture
// file.
const std::string exe = CONCH_EXE;
const std::string fixture_exe = CONCH_FIXTURE_EXE;
const std::string stage = CONCH_STAGE_DIR;
const std::string fixture_big = CONCH_FIXTURE_BIG;

// Expected start-up lines, compared byte for byte.
const std::string banner = "螺湾长夜 · 林泉栖居 V4 · 免安装版";
const std::string keep_open = "不需要Python、Node.js或下载素材。请保留此窗口，按Ctrl+C停止。";
const std::string local_only = "服务仅供本机访问。存档保存在浏览器内，换电脑前请在游戏中导出。";

// Percent-encodes a tree path for a request line.
std::string encode(const std::string& path) {
  // Letters, digits and "/-._~" pass through, and every other byte becomes %XX in upper case, so a
  // space becomes %20 and each byte of a multi-byte name is escaped.
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string url(int port) { return "http://localhost:" + std::to_string(port) + "/"; }

// Only this prefix is compared, because the system's reason follows "bind: ".
std::string busy_text(int port) {
  return "启动失败： 端口" + std::to_string(port) +
         "已被占用或无法使用。请先停止原服务，再启动本程序；不会自动换端口影响存档。\nlisten tcp 127.0.0.1:" +
         std::to_string(port) + ": bind: ";
}

TEST(Launcher, ServesTheTreeOnAChosenPortAndStopsOnInterrupt) {
  // Port 0 lets the system choose, and the banner then reports the real port.
  Child c({exe, "-no-browser", "-port", "0"});
  int port = c.port_from_banner();
  ASSERT_GT(port, 0) << c.out() << c.err();
  // Standard output must be exactly the four banner lines.
  EXPECT_EQ(c.out(), banner + "\n游戏地址：" + url(port) + "\n" + keep_open + "\n" + local_only + "\n");

  auto health = get(port, "/__conch_cove_health__");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_TRUE(std::regex_match(health->body,
                               std::regex(R"(\{"app":"conch-cove","build":"[0-9a-f]{64}","backend":"standalone"\}\n)")))
      << health->body;
  EXPECT_NE(health->header("date"), "<none>");

  // Every staged file comes back byte for byte, over one kept-alive connection.
  Conn conn(port);
  std::size_t files = 0;
  // Each regular file under the stage is requested by its encoded relative path. HTTP/1.1 without
  // a Connection header keeps the one connection open throughout.
  for (const auto& e : fs::recursive_directory_iterator(stage)) {
    if (!e.is_regular_file()) continue;
    auto rel = fs::relative(e.path(), stage).generic_string();
    ASSERT_TRUE(conn.send("GET /" + encode(rel) + "?v=1 HTTP/1.1\r\nHost: x\r\n\r\n"));
    auto r = conn.reply();
    ASSERT_TRUE(r) << rel;
    // index.html redirects to "./", so its bytes are checked through "/" below.
    if (rel == "index.html") {
      EXPECT_EQ(r->status, 301);
      continue;
    }
    EXPECT_EQ(r->status, 200) << rel;
    EXPECT_TRUE(r->body == read_file(e.path())) << rel;
    ++files;
  }
  EXPECT_GT(files, 0u);
  auto root = get(port, "/");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->body, read_file(stage + "/index.html"));

  // An interrupt ends the server with status 0 and nothing on stderr.
  c.signal(SIGINT);
  EXPECT_EQ(c.wait(4s), 0);
  EXPECT_EQ(c.err(), "");
}

TEST(Launcher, VersionHelpAndFaults) {
  const std::string usage = "Usage of " + exe + ":\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err_prefix;
  } cases[] = {
      {{"-version", "-port", "99999"}, 0, "螺湾长夜 · 林泉栖居 V4 / standalone\n", ""},
      {{"--help"}, 0, "", usage},
      {{"-port", "-1", "-no-browser"}, 1, "", "启动失败： 端口必须位于0至65535之间\n"},
      {{"-no-browser", "-port=65536"}, 1, "", "启动失败： 端口必须位于0至65535之间\n"},
      {{"-x"}, 2, "", "flag provided but not defined: -x\n" + usage},
      {{"-no-browser", "-port"}, 2, "", "flag needs an argument: -port\n" + usage},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv{exe};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    Child child(argv);
    EXPECT_EQ(child.wait(5s), c.status) << c.args[0];
    EXPECT_EQ(child.out(), c.out) << c.args[0];
    EXPECT_EQ(child.err().substr(0, c.err_prefix.size()), c.err_prefix) << c.args[0];
    if (c.status == 1) EXPECT_EQ(child.err(), c.err_prefix);
  }
}

TEST(Launcher, SecondStartOnThePortHandsOverToTheRunningCopy) {
  Child first({exe, "-no-browser", "-port", "0"});
  int port = first.port_from_banner();
  ASSERT_GT(port, 0);
  // The second copy finds a running copy on the port, prints the reuse line and exits 0, while the
  // first keeps serving.
  Child second({exe, "-no-browser", "-port", std::to_string(port)});
  EXPECT_EQ(second.wait(5s), 0);
  EXPECT_EQ(second.out(), "游戏已经运行，复用现有服务：" + url(port) + "\n");
  EXPECT_EQ(second.err(), "");
  auto health = get(port, "/__conch_cove_health__");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
}

TEST(Launcher, PortHeldByAnotherProgramFails) {
  // A listener that never answers: the probe has to give up on its own.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Binds a loopback socket to port 0 and listens but never accepts; getsockname then gives the
  // chosen port.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(fd, 8), 0);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  int port = ntohs(a.sin_port);

  auto t0 = Clock::now();
  Child c({exe, "-no-browser", "-port", std::to_string(port)});
  EXPECT_EQ(c.wait(5s), 1);
  // The probe of the silent listener must give up well before the 5 s wait.
  EXPECT_LT(Clock::now() - t0, 3s);
  EXPECT_EQ(c.out(), "");
  EXPECT_EQ(c.err().substr(0, busy_text(port).size()), busy_text(port)) << c.err();
  // Two newlines: the message line and the listen-error line.
  EXPECT_EQ(std::count(c.err().begin(), c.err().end(), '\n'), 2);
  close(fd);
}

TEST(Launcher, CopyWithAnotherTreeIsNotTakenForThisBuild) {
  // The fixture executable serves a different tree, and the launcher reports its port as busy
  // rather than reusing it.
  Child other({fixture_exe, "-no-browser", "-port", "0"});
  int port = other.port_from_banner();
  ASSERT_GT(port, 0);
  Child c({exe, "-no-browser", "-port", std::to_string(port)});
  EXPECT_EQ(c.wait(5s), 1);
  EXPECT_EQ(c.out(), "");
  EXPECT_EQ(c.err().substr(0, busy_text(port).size()), busy_text(port)) << c.err();
}

class Browser : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps directories of parallel test processes apart.
    dir_ = fs::temp_directory_path() / ("conch-browser-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ofstream script(dir_ / "xdg-open");
    script << "#!/bin/sh\necho \"$@\" >> '" << (dir_ / "calls").string() << "'\n";
    script.close();
    // owner_all includes the execute bit the script needs.
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    // The script directory comes first in PATH, so the children find it before any real opener.
    path_ = "PATH=" + dir_.string() + ":" + getenv("PATH");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string calls(std::chrono::milliseconds wait_for_one = 0ms) {
    auto until = Clock::now() + wait_for_one;
    // The do-while always reads at least once; with the default limit it returns after one read
    // and a 20 ms pause.
    do {
      auto s = read_file((dir_ / "calls").string());
      if (!s.empty()) return s;
      std::this_thread::sleep_for(20ms);
    } while (Clock::now() < until);
    return "";
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(Browser, NoBrowserNeverStartsOne) {
  Child first({exe, "-no-browser", "-port", "0"}, {path_});
  int port = first.port_from_banner();
  ASSERT_GT(port, 0);
  Child second({exe, "-no-browser=true", "-port", std::to_string(port)}, {path_});
  EXPECT_EQ(second.wait(5s), 0);
  first.signal(SIGINT);
  EXPECT_EQ(first.wait(4s), 0);
  // The pause gives a late opener time to write before asserting that none ran.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(calls(), "");
}

TEST_F(Browser, OpensTheAddressOrSaysWhereToGo) {
  {
    Child c({exe, "-port", "0", "-no-browser=false"}, {path_});
    int port = c.port_from_banner();
    ASSERT_GT(port, 0);
    EXPECT_EQ(calls(3s), url(port) + "\n");
    // A second start opens the browser at the running copy.
    fs::remove(dir_ / "calls");
    Child again({exe, "-port", std::to_string(port)}, {path_});
    EXPECT_EQ(again.wait(5s), 0);
    EXPECT_EQ(calls(3s), url(port) + "\n");
    // The first copy printed only its four banner lines, since the browser opened.
    EXPECT_EQ(c.lines(5, 300ms).size(), 4u);  // no manual-open line
  }
  // With no opener on PATH, a fifth line tells the user to visit the address by hand.
  Child c({exe, "-port", "0"}, {"PATH=/nonexistent"});
  int port = c.port_from_banner();
  ASSERT_GT(port, 0);
  auto l = c.lines(5);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[4], "未能自动打开浏览器，请手动访问：" + url(port));
}

TEST(Launcher, SlowClientIsCutOffAfterFiveSecondsWhileOthersAreServed) {
  Child c({exe, "-no-browser", "-port", "0"});
  int port = c.port_from_banner();
  ASSERT_GT(port, 0);
  // One request before the timing starts shows this connection works; it then sits idle during the
  // slow-client phase.
  Conn kept(port, 10s);
  ASSERT_TRUE(kept.send("GET /__conch_cove_health__ HTTP/1.1\r\nHost: x\r\n\r\n"));
  ASSERT_TRUE(kept.reply());

  auto t0 = Clock::now();
  Conn slow(port, 10s), silent(port, 10s);
  // The headers lack their closing blank line, while silent sends nothing at all.
  ASSERT_TRUE(slow.send("GET / HTTP/1.1\r\nHost: x\r\n"));
  for (int i = 0; i < 3; ++i) {
    auto r = get(port, "/");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    std::this_thread::sleep_for(500ms);
  }
  // Blocks until the server closes; the measured time lands between 4.5 and 7 seconds, about five
  // seconds after connecting.
  EXPECT_TRUE(slow.closed_by_peer());
  auto took = Clock::now() - t0;
  EXPECT_GT(took, 4500ms);
  EXPECT_LT(took, 7s);
  EXPECT_TRUE(silent.closed_by_peer());

  // A kept-alive connection may rest longer than that between requests.
  ASSERT_TRUE(kept.send("GET /__conch_cove_health__ HTTP/1.1\r\nHost: x\r\n\r\n"));
  auto again = kept.reply();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
}

TEST(Launcher, MalformedRequestIsAnsweredAndServingGoesOn) {
  Child c({exe, "-no-browser", "-port", "0"});
  int port = c.port_from_banner();
  ASSERT_GT(port, 0);
  // A non-request line, a header without a colon and a bad escape each get 400 and a close, and
  // the server goes on serving.
  for (std::string bad : {"NOT A REQUEST\r\n\r\n", "GET / HTTP/1.1\r\nBad Header\r\n\r\n", "GET /%zz HTTP/1.1\r\n\r\n"}) {
    Conn conn(port);
    ASSERT_TRUE(conn.send(bad));
    auto r = conn.reply();
    ASSERT_TRUE(r) << bad;
    EXPECT_EQ(r->status, 400) << bad;
    EXPECT_TRUE(conn.closed_by_peer()) << bad;
  }
  auto r = get(port, "/");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
}

// No header a client sends ends the server: an oversized one is refused with
// 431 on that connection only, and a crowded cookie jar of another local page
// is no reason to refuse the game. After each request the same server still
// serves the page.
TEST(Launcher, OversizedHeadersNeverEndTheServer) {
  Child c({exe, "-no-browser", "-port", "0"});
  int port = c.port_from_banner();
  ASSERT_GT(port, 0);
  const auto index = read_file(stage + "/index.html");
  std::string jar;
  // Twenty cookies of 4096 'v's each, about 82 KB in all, but no cookie over 4 KB.
  for (int i = 0; i < 20; ++i) jar += (i ? "; c" : "c") + std::to_string(i) + "=" + std::string(4096, 'v');
  std::string many;
  while (many.size() <= (1u << 20)) many += "X-" + std::to_string(many.size()) + ": v\r\n";
  struct Case {
    std::string name, request;
    int status;  // 431: refused and closed
  } cases[] = {
      {"huge value", "GET / HTTP/1.1\r\nHost: x\r\nX: " + std::string(65534, 'v') + "\r\n\r\n", 431},
      {"huge name", "GET / HTTP/1.1\r\nHost: x\r\n" + std::string(65534, 'n') + ": v\r\n\r\n", 431},
      {"very many fields", "GET / HTTP/1.1\r\nHost: x\r\n" + many + "\r\n", 431},
      {"huge cookie over the whole limit",
       "GET / HTTP/1.1\r\nHost: x\r\nCookie: " + std::string(1100000, 'c') + "\r\n\r\n", 431},
      {"preflight with a long header name",
       "OPTIONS / HTTP/1.1\r\nHost: x\r\nOrigin: http://localhost:3000\r\nAccess-Control-Request-Method: GET\r\n"
       "Access-Control-Request-Headers: " + std::string(70000, 'h') + "\r\n\r\n",
       431},
      {"twenty 4 KB cookies", "GET / HTTP/1.1\r\nHost: x\r\nCookie: " + jar + "\r\nRange: bytes=0-9\r\n\r\n", 206},
      {"one cookie line of 65,534 bytes", "GET / HTTP/1.1\r\nHost: x\r\nCookie: " + std::string(65534, 'c') + "\r\n\r\n",
       200},
  };
  for (const auto& k : cases) {
    Conn conn(port);
    ASSERT_TRUE(conn.send(k.request)) << k.name;
    auto r = conn.reply();
    ASSERT_TRUE(r) << k.name;
    EXPECT_EQ(r->status, k.status) << k.name;
    // Even a refusal carries no-cache.
    EXPECT_EQ(r->header("cache-control"), "no-cache") << k.name;
    if (k.status == 431) {
      EXPECT_EQ(r->header("connection"), "close") << k.name;
      EXPECT_TRUE(conn.closed_by_peer()) << k.name;
    } else {
      // The range case gets the first ten bytes; the same connection then takes a second request
      // carrying the jar.
      EXPECT_TRUE(r->body == (k.status == 206 ? index.substr(0, 10) : index)) << k.name;
      // A cookie jar does not cost the connection either.
      ASSERT_TRUE(conn.send("GET /__conch_cove_health__ HTTP/1.1\r\nHost: x\r\nCookie: " + jar + "\r\n\r\n"))
          << k.name;
      auto again = conn.reply();
      ASSERT_TRUE(again) << k.name;
      EXPECT_EQ(again->status, 200) << k.name;
    }
    // A fresh connection after each case must still get the whole page.
    auto page = get(port, "/");
    ASSERT_TRUE(page) << "after " << k.name << ": " << c.err();
    EXPECT_EQ(page->status, 200) << k.name;
    EXPECT_TRUE(page->body == index) << k.name;
  }
  // nullopt here means the server is still running.
  EXPECT_FALSE(c.wait(0ms));
  c.signal(SIGINT);
  EXPECT_EQ(c.wait(4s), 0);
  EXPECT_EQ(c.err(), "");
}

// The answer's framing and connection headers as they leave the socket: a
// HEAD answer carries the length but no body, pipelined answers follow each
// other in order, and each protocol version keeps or closes as it asks.
TEST(Launcher, FramesAnswersAndKeepsOrClosesConnections) {
  Child c({exe, "-no-browser", "-port", "0"});
  int port = c.port_from_banner();
  ASSERT_GT(port, 0);
  const auto index = read_file(stage + "/index.html");

  Conn pipelined(port);
  // Four requests in one write; each answer is read in turn from bytes kept in pending_.
  ASSERT_TRUE(pipelined.send("HEAD / HTTP/1.1\r\nHost: x\r\n\r\n"
                             "GET / HTTP/1.1\r\nHost: x\r\nRange: bytes=1-4\r\n\r\n"
                             "GET / HTTP/1.1\r\nHost: x\r\nIf-None-Match: *\r\n\r\n"
                             "GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
  // head is true so no body is read even though the full length is shown.
  auto head = pipelined.reply(true);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->header("content-length"), std::to_string(index.size()));
  EXPECT_EQ(head->body, "");
  auto part = pipelined.reply();
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->header("content-range"), "bytes 1-4/" + std::to_string(index.size()));
  EXPECT_EQ(part->body, index.substr(1, 4));
  auto unchanged = pipelined.reply();
  ASSERT_TRUE(unchanged);
  EXPECT_EQ(unchanged->status, 304);
  // A 304 has no Content-Length, so reply reads no body for it.
  EXPECT_EQ(unchanged->header("content-length"), "<none>");
  auto whole = pipelined.reply();
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_TRUE(whole->body == index);
  // Kept-alive HTTP/1.1 answers carry no Connection header.
  for (const auto* r : {&*head, &*part, &*unchanged, &*whole}) {
    EXPECT_EQ(r->header("connection"), "<none>");
    EXPECT_EQ(r->header("cache-control"), "no-cache");
    EXPECT_NE(r->header("date"), "<none>");
  }

  struct Case {
    std::string request, connection;
    bool stays_open;
  } cases[] = {
      {"GET / HTTP/1.0\r\n\r\n", "close", false},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", "keep-alive", true},
      {"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "close", false},
      {"GET /missing HTTP/1.1\r\nHost: x\r\n\r\n", "<none>", true},
  };
  for (const auto& k : cases) {
    Conn conn(port, 2s);
    ASSERT_TRUE(conn.send(k.request)) << k.request;
    auto r = conn.reply();
    ASSERT_TRUE(r) << k.request;
    EXPECT_EQ(r->header("connection"), k.connection) << k.request;
    if (k.stays_open) {
      ASSERT_TRUE(conn.send("GET /__conch_cove_health__ HTTP/1.1\r\nHost: x\r\n\r\n")) << k.request;
      auto again = conn.reply();
      ASSERT_TRUE(again) << k.request;
      EXPECT_EQ(again->status, 200) << k.request;
    } else {
      EXPECT_TRUE(conn.closed_by_peer()) << k.request;
    }
  }
}

// The fixture build serves one large file; these tests interrupt it mid-transfer.
class LargeTransfer : public testing::Test {
 protected:
  void SetUp() override {
    port_ = server_.port_from_banner();
    ASSERT_GT(port_, 0);
    // Conn has no default constructor, so it is built here once the port is known.
    conn_.emplace(port_, 10s);
    ASSERT_TRUE(conn_->send("GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Receiving the first piece shows the transfer is under way before a test interrupts it.
    got_ = conn_->recv(65536);
    ASSERT_FALSE(got_.empty());
  }
  Child server_{{fixture_exe, "-no-browser", "-port", "0"}};
  int port_ = 0;
  std::optional<Conn> conn_;
  std::string got_;
};

TEST_F(LargeTransfer, InterruptLetsItFinishThenEndsWithZero) {
  server_.signal(SIGINT);
  std::this_thread::sleep_for(300ms);
  // Reads until the server closes, keeping everything including the headers.
  for (std::string more; !(more = conn_->recv(1 << 20)).empty();) got_ += more;
  // Status 0 means the answer ended within the shutdown's 3 seconds.
  EXPECT_EQ(server_.wait(4s), 0);
  EXPECT_EQ(server_.err(), "");
  // The body starts after the first blank line.
  auto body = got_.substr(got_.find("\r\n\r\n") + 4);
  EXPECT_TRUE(body == read_file(fixture_big)) << body.size();
}

TEST_F(LargeTransfer, UnfinishedAtTheDeadlineFails) {
  auto t0 = Clock::now();
  server_.signal(SIGINT);
  // The client stops reading, so the answer cannot finish. The server gives up after about 3
  // seconds (between 2.9 and 4.5) with status 1 and the deadline message.
  EXPECT_EQ(server_.wait(6s), 1);
  auto took = Clock::now() - t0;
  EXPECT_GT(took, 2900ms);
  EXPECT_LT(took, 4500ms);
  EXPECT_EQ(server_.err(), "启动失败： context deadline exceeded\n");
}

}  // namespace
}  // namespace conch::test
