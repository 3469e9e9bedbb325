#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform.hpp"

extern char** environ;

namespace conch::platform {

void prepare_console() {}

// A console program here has no window of its own to put a box in; the
// failure line on standard error is the report.
void show_startup_error(std::string_view) {}

bool start_browser(const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  std::thread([pid] {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

std::vector<int> interrupt_signals() { return {SIGINT}; }

std::optional<std::string> registered_content_type(std::string_view) { return std::nullopt; }

bool has_type_registry() { return false; }

}  // namespace conch::platform

namespace conch::platform {

std::vector<std::string> arguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace conch::platform
