// The whole start-up, serve and shutdown sequence. It prints the console
// lines of normal operation; failures come back as values for main to report.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "options.hpp"
#include "result.hpp"
#include "tree.hpp"

namespace conch {

inline constexpr std::chrono::seconds shutdown_limit{3};

struct Outcome {
  std::optional<OptionExit> option_exit;  // help or an option fault
  std::optional<Error> failure;           // start-up or serving failed
  bool no_browser = false;                // the parsed value, for the failure box
};

// args are the arguments after the program path.
Outcome run(std::string_view program, std::span<const std::string> args,
            const std::function<Result<Tree>()>& open_tree);

// The process status and standard-error text for an outcome; main shows them.
int report(const Outcome& outcome);

std::string game_url(unsigned port);

}  // namespace conch
