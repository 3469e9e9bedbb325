/*
 * Readies the console, takes the arguments as UTF-8, splits off the program path and exits with
 * the status that report derives from run.
 */
#include <string>
#include <vector>

#include "embedded_tree.hpp"
#include "launcher.hpp"
#include "platform.hpp"

int main(int argc, char** argv) {
  conch::platform::prepare_console();
  auto args = conch::platform::arguments(argc, argv);
  std::string program = args.empty() ? std::string() : args.front();
  if (!args.empty()) args.erase(args.begin());
  return conch::report(conch::run(program, args, conch::open_embedded_tree));
}
