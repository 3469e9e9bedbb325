/*
 * Supplies two helpers for tests that run the real executable. Child spawns a process with stdin
 * from /dev/null and stdout and stderr on non-blocking pipes; pump drains those pipes into out_
 * and err_. lines and wait poll the pipes and reap the child, recording its exit once in status_,
 * and the destructor kills the child only if it was never reaped. Conn is a blocking loopback
 * socket with send and receive time-outs. reply parses one answer framed by Content-Length and
 * keeps any bytes past it in pending_, so pipelined answers can be read one after another.
 */
#include "harness.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace conch::test {

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  int out[2], err[2];
  // On failure the object keeps pid_ at -1 and both descriptors at -1.
  if (pipe(out) != 0 || pipe(err) != 0) return;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_adddup2(&fa, err[1], 2);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  posix_spawn_file_actions_addclose(&fa, err[0]);
  // In the child the pipes' write ends become fds 1 and 2, and the parent's read ends are closed
  // there.
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> envs;
  // An inherited entry is dropped when any override has the same name through '=', so "PATH=/x"
  // replaces the inherited PATH. Overrides are appended after the kept entries.
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    bool replaced = false;
    for (const auto& o : env)
      if (s.substr(0, s.find('=') + 1) == o.substr(0, o.find('=') + 1)) replaced = true;
    if (!replaced) envs.push_back(s);
  }
  envs.insert(envs.end(), env.begin(), env.end());
  std::vector<char*> av, ev;
  for (const auto& a : argv) av.push_back(const_cast<char*>(a.c_str()));
  av.push_back(nullptr);
  for (const auto& e : envs) ev.push_back(const_cast<char*>(e.c_str()));
  ev.push_back(nullptr);
  // posix_spawn does not search PATH, so argv[0] must be a path to the executable.
  if (posix_spawn(&pid_, argv[0].c_str(), &fa, nullptr, av.data(), ev.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&fa);
  // The parent closes its write ends so that reads reach end of stream once the child exits.
  close(out[1]);
  close(err[1]);
  out_fd_ = out[0];
  err_fd_ = err[0];
  // Non-blocking reads mean pump never stalls after poll reports a descriptor ready.
  fcntl(out_fd_, F_SETFL, O_NONBLOCK);
  fcntl(err_fd_, F_SETFL, O_NONBLOCK);
}

Child::~Child() {
  // Only an unreaped child is killed, and it is then reaped.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_fd_ >= 0) close(out_fd_);
  if (err_fd_ >= 0) close(err_fd_);
}

// One poll bounded by limit, then at most one 64 KiB read per pipe. POLLHUP is included so output
// left after the child exits is still read, and callers loop to drain more.
void Child::pump(std::chrono::milliseconds limit) {
  pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
  if (poll(fds, 2, static_cast<int>(limit.count())) <= 0) return;
  char buf[65536];
  for (auto& f : fds) {
    if (!(f.revents & (POLLIN | POLLHUP))) continue;
    ssize_t n = read(f.fd, buf, sizeof buf);
    if (n > 0) (f.fd == out_fd_ ? out_ : err_).append(buf, static_cast<std::size_t>(n));
  }
}

std::vector<std::string> Child::lines(std::size_t count, std::chrono::milliseconds limit) {
  auto until = Clock::now() + limit;
  // Counts every newline in out_ so far, not only new ones. A later call therefore returns the
  // same first lines again, plus more.
  auto complete = [&] { return static_cast<std::size_t>(std::count(out_.begin(), out_.end(), '\n')) >= count; };
  while (!complete() && Clock::now() < until) {
    pump(20ms);
    if (!status_ && pid_ > 0) {
      int st;
      if (waitpid(pid_, &st, WNOHANG) == pid_) {
        // Same encoding as shells: an exit code, or 128 plus the signal number (SIGKILL gives
        // 137).
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        // One last read after reaping picks up output written just before exit.
        pump(0ms);
        break;
      }
    }
  }
  std::vector<std::string> out;
  std::istringstream in(out_);
  for (std::string line; out.size() < count && std::getline(in, line);) out.push_back(line);
  return out;
}

int Child::port_from_banner() {
  auto l = lines(4);
  if (l.size() < 4) return -1;
  const std::string prefix = "游戏地址：http://localhost:";
  // The address is the second of the four lines. atoi stops at the '/' after the port, so
  // "...localhost:8080/" gives 8080.
  if (l[1].rfind(prefix, 0) != 0) return -1;
  return std::atoi(l[1].c_str() + prefix.size());
}

std::optional<int> Child::wait(std::chrono::milliseconds limit) {
  auto until = Clock::now() + limit;
  // With a zero limit the loop does not run, so wait(0ms) only reports an earlier exit and
  // otherwise returns nullopt.
  while (!status_ && Clock::now() < until) {
    int st;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
      status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      break;
    }
    pump(10ms);
  }
  // Whatever is still in the pipes.
  for (int i = 0; i < 5; ++i) pump(status_ ? 5ms : 0ms);
  return status_;
}

void Child::signal(int sig) {
  // Once reaped, the pid is no longer signalled.
  if (pid_ > 0 && !status_) kill(pid_, sig);
}

Conn::Conn(int port, std::chrono::milliseconds limit) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  // The limit is split into seconds and microseconds, so 2500ms becomes {2, 500000}.
  timeval tv{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>((limit.count() % 1000) * 1000)};
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed connect leaves fd_ at -1, so send then returns false and recv returns empty.
  if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

Conn::~Conn() {
  if (fd_ >= 0) close(fd_);
}

bool Conn::send(const std::string& bytes) {
  std::size_t done = 0;
  while (fd_ >= 0 && done < bytes.size()) {
    // MSG_NOSIGNAL turns writing to a closed peer into an error rather than SIGPIPE ending the
    // test process.
    ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return fd_ >= 0;
}

std::string Conn::recv(std::size_t n) {
  // Leftover bytes of an earlier reply are served first without touching the socket, even if fewer
  // than n.
  if (!pending_.empty()) {
    auto out = pending_.substr(0, n);
    pending_.erase(0, out.size());
    return out;
  }
  std::string buf(n, '\0');
  ssize_t got = fd_ >= 0 ? ::recv(fd_, buf.data(), n, 0) : -1;
  // End of stream, a time-out and an error all yield an empty string.
  buf.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return buf;
}

std::optional<Reply> Conn::reply(bool head) {
  std::string data;
  std::size_t end;
  // Reads until the blank line, and data may already hold part of the body or of later answers.
  while ((end = data.find("\r\n\r\n")) == std::string::npos) {
    auto more = recv();
    if (more.empty()) return std::nullopt;
    data += more;
  }
  Reply r;
  std::istringstream lines(data.substr(0, end));
  std::string line;
  std::getline(lines, line);
  if (line.rfind("HTTP/1.1 ", 0) != 0) return std::nullopt;
  // atoi reads the code after "HTTP/1.1 " and stops at the following space.
  r.status = std::atoi(line.c_str() + 9);
  while (std::getline(lines, line)) {
    // getline splits on '\n', so the '\r' of each header line is removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto colon = line.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string name = line.substr(0, colon);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    // A repeated header name keeps only its last value.
    r.headers[name] = value;
  }
  r.body = data.substr(end + 4);
  std::size_t length = 0;
  // HEAD answers and 304s carry no body even when they show a length. Without Content-Length the
  // body is empty and every extra byte goes to pending_.
  if (!head && r.status != 304 && r.headers.count("content-length"))
    length = std::stoull(r.headers["content-length"]);
  while (r.body.size() < length) {
    // Reads at most the missing byte count, in pieces of up to 1 MiB.
    auto more = recv(std::min<std::size_t>(length - r.body.size(), 1 << 20));
    if (more.empty()) return std::nullopt;
    r.body += more;
  }
  // Bytes past this answer are kept for the next reply on the same connection.
  pending_ = r.body.substr(length);
  r.body.resize(length);
  return r;
}

bool Conn::closed_by_peer() {
  char c;
  // Only an orderly close returns 0. Data, a time-out or an error give false, after blocking up to
  // the socket limit.
  return fd_ >= 0 && ::recv(fd_, &c, 1, 0) == 0;
}

std::optional<Reply> get(int port, const std::string& target, const std::string& extra_headers) {
  Conn c(port);
  // Each call uses a fresh connection and asks for it to be closed. extra_headers lines must end
  // in "\r\n".
  if (!c.send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra_headers + "Connection: close\r\n\r\n"))
    return std::nullopt;
  return c.reply();
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace conch::test
