// "AutoRun.inf" read back into what the autorun page shows: the label, the
// program, the icon and the context-menu entries, and every line the page
// has no place for, so that an author is told before anything is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace creator {

struct InfEntryReading {
  std::string text;  // shell\ItemN
  std::string path;  // from shell\ItemN\command, without the command's verb
  bool is_file = true;
};

struct AutorunInfoReading {
  std::string label;
  std::string program;  // Open= or ShellExecute=
  std::string icon;
  std::vector<InfEntryReading> entries;  // in the order of their numbers
  // Lines the page cannot show, as they stand in the file (other sections
  // and keys, a person's comments, a repeated key, half an entry).
  std::vector<std::string> unshown_lines;
};

// `bytes`: the file in the ANSI code page; lines end in CR LF, LF or CR.
AutorunInfoReading ReadAutorunInfo(std::string_view bytes);

}  // namespace creator
