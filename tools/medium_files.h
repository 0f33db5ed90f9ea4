// Finding an author's files on the medium as Windows would: names compare
// without regard to letter case, also where the checker's own file system
// (Linux) tells cases apart.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace check {

enum class FileKind { kMissing, kFile, kFolder };

struct FoundFile {
  FileKind kind = FileKind::kMissing;
  // The names as the medium spells them, joined with "\" (UTF-8); differs
  // from what was asked only in letter case.
  std::string name_on_medium;
  bool case_differs = false;
};

class MediumFiles {
 public:
  explicit MediumFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `names` (UTF-8) lead from the medium's folder down; none is the folder.
  // An exact name wins over one that differs in letter case.
  FoundFile Find(const std::vector<std::string>& names) const;

 private:
  // The names in `folder`, sorted; read once per folder.
  const std::vector<std::string>& Listing(const std::filesystem::path& folder) const;

  std::filesystem::path folder_;
  mutable std::map<std::filesystem::path, std::vector<std::string>> listings_;
};

// A path (UTF-8, or the command line's bytes on Linux) as a file system path.
std::filesystem::path PathFromUtf8(const std::string& utf8);
// A file system path as UTF-8, for printing.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace check
