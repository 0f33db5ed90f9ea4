// A medium for the checker's tests, without a file system.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "tools/medium_report.h"

namespace test_medium {

// A medium with these files and folders, found in any letter case.
inline check::FileLookup Medium(std::map<std::string, check::FileKind> entries) {
  return [entries](const std::vector<std::string>& names) {
    std::string path;
    for (const std::string& n : names) path += (path.empty() ? "" : "\\") + n;
    if (path.empty()) return check::FoundFile{check::FileKind::kFolder, "", false};
    for (const auto& [name, kind] : entries) {
      if (name == path) return check::FoundFile{kind, name, false};
    }
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, kind] : entries) {
      std::string other = name;
      for (char& c : other) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (other == lower) return check::FoundFile{kind, name, true};
    }
    return check::FoundFile{};
  };
}

}  // namespace test_medium
