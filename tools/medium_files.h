// Finding an author's files on the medium as Windows would: names compare
// without regard to letter case, also where the file system underneath (Linux)
// tells cases apart. Portable: the file system is reached through a
// MediumFolder, the disk's (tools/disk_folder.h) or the creator's own.
#pragma once

#include <map>
#include <optional>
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

// What the lookup asks of a file system. Paths are names (UTF-8) from the
// medium's folder down; none is the folder itself.
class MediumFolder {
 public:
  virtual ~MediumFolder() = default;
  // The names in the folder `folder` leads to, in any order; none when it is
  // no folder.
  virtual std::vector<std::string> List(const std::vector<std::string>& folder) const = 0;
  // What the path is, as the system resolves it (also names no listing shows,
  // such as short names on Windows).
  virtual FileKind Resolve(const std::vector<std::string>& path) const = 0;
  // The file's bytes; nullopt when it cannot be read.
  virtual std::optional<std::string> Read(const std::vector<std::string>& path) const = 0;
};

class MediumFiles {
 public:
  explicit MediumFiles(const MediumFolder& folder) : folder_(folder) {}

  // `names` (UTF-8) lead from the medium's folder down; none is the folder.
  // An exact name wins over one that differs in letter case.
  FoundFile Find(const std::vector<std::string>& names) const;

 private:
  // The names in a folder, sorted; listed once per folder.
  const std::vector<std::string>& Listing(const std::vector<std::string>& folder) const;

  const MediumFolder& folder_;
  mutable std::map<std::vector<std::string>, std::vector<std::string>> listings_;
};

}  // namespace check
