// What differs between hosts: the console, the failure box, starting the
// browser, the interrupt signals and a host registry of content types.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace conch::platform {

// UTF-8 output, and no line-end translation, so every line ends in one line feed.
void prepare_console();

// Shows the start-up failure and returns when the user dismisses it.
void show_startup_error(std::string_view text);

// Starts the default browser at url without waiting for it; the child is reaped
// in the background. False when nothing could be started.
bool start_browser(const std::string& url);

// The signals that mean "stop serving" (Ctrl+C, and Ctrl+Break where it exists).
std::vector<int> interrupt_signals();

// The content type the host registers for an extension such as ".png", if any.
std::optional<std::string> registered_content_type(std::string_view ext);

// Whether the host has such a registry at all.
bool has_type_registry();

}  // namespace conch::platform

namespace conch::platform {

// The command line as UTF-8 texts, the program path first.
std::vector<std::string> arguments(int argc, char** argv);

}  // namespace conch::platform
