// autorun-check's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace check {

struct Options {
  enum class Mode { kCheck, kTree, kHelp };
  Mode mode = Mode::kCheck;
  bool json = false;
  std::optional<std::string> launcher_name;  // --exe
  std::string path;                          // MEDIUM, or FILE for --tree
};

// The arguments after the program's name; a string says what is wrong.
// Options may come before or after MEDIUM; "--" ends them.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);

// The --help text, the JSON schema included.
extern const char kUsage[];
extern const char kHelp[];

}  // namespace check
