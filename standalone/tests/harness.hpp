// Helpers for tests that start the real executable: a child process with its
// output captured, and a small loopback HTTP client. Everything has a time
// limit, and a child still running at the end of a test is killed.
#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace conch::test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class Child {
 public:
  // env entries "NAME=value" replace or add to this process's environment.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Reads standard output until it holds `count` lines; returns them (fewer on time-out).
  std::vector<std::string> lines(std::size_t count, std::chrono::milliseconds limit = 5s);
  // The port of the address line, reading the four start-up lines.
  int port_from_banner();
  // Waits for the end; nullopt when it did not end in time.
  std::optional<int> wait(std::chrono::milliseconds limit);
  void signal(int sig);

  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

 private:
  void pump(std::chrono::milliseconds limit);

  int pid_ = -1;
  int out_fd_ = -1, err_fd_ = -1;
  std::string out_, err_;
  std::optional<int> status_;
};

struct Reply {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "<none>" : it->second;
  }
};

// One loopback connection; every read and write gives up after `limit`.
class Conn {
 public:
  explicit Conn(int port, std::chrono::milliseconds limit = 5s);
  ~Conn();
  Conn(const Conn&) = delete;
  Conn& operator=(const Conn&) = delete;
  bool send(const std::string& bytes);
  // Up to n bytes; empty on end of stream or time-out.
  std::string recv(std::size_t n = 65536);
  // Reads one answer framed by Content-Length; nullopt on a fault.
  std::optional<Reply> reply(bool head = false);
  // True when the server closed the connection within the limit.
  bool closed_by_peer();
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string pending_;
};

std::optional<Reply> get(int port, const std::string& target, const std::string& extra_headers = "");

std::string read_file(const std::string& path);

}  // namespace conch::test
