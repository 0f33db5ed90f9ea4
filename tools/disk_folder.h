// A medium's folder on this computer's disk, for autorun-check: what the
// checker's lookup (tools/medium_files.h) asks, answered with
// std::filesystem; and paths between the file system and UTF-8.
#pragma once

#include <filesystem>

#include "tools/medium_files.h"

namespace check {

class DiskFolder : public MediumFolder {
 public:
  explicit DiskFolder(std::filesystem::path root) : root_(std::move(root)) {}

  std::vector<std::string> List(const std::vector<std::string>& folder) const override;
  FileKind Resolve(const std::vector<std::string>& path) const override;
  std::optional<std::string> Read(const std::vector<std::string>& path) const override;

  // The path of `names` under the folder.
  std::filesystem::path PathOf(const std::vector<std::string>& names) const;

 private:
  std::filesystem::path root_;
};

// A path (UTF-8, or the command line's bytes on Linux) as a file system path.
std::filesystem::path PathFromUtf8(const std::string& utf8);
// A file system path as UTF-8, for printing.
std::string PathToUtf8(const std::filesystem::path& path);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace check
