// RootFolder: the root directory as the checker (tools/medium_files.h) reaches
// a medium's files, through Windows itself rather than std::filesystem,
// which would bring its locales into the creator.
#pragma once

#include <string>

#include "tools/medium_files.h"

namespace creator {

class RootFolder : public check::MediumFolder {
 public:
  explicit RootFolder(std::wstring root) : root_(std::move(root)) {}

  std::vector<std::string> List(const std::vector<std::string>& folder) const override;
  check::FileKind Resolve(const std::vector<std::string>& path) const override;
  std::optional<std::string> Read(const std::vector<std::string>& path) const override;

 private:
  std::wstring PathOf(const std::vector<std::string>& names) const;

  std::wstring root_;
};

// What `path` is on this computer: missing, a file or a folder.
check::FileKind FileKindAt(const std::wstring& path);

}  // namespace creator
