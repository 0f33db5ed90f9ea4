/*
 * Backs the checker's medium lookup with the local disk. Names from the checker are UTF-8 and
 * joined one per component under the root; listing, resolving and reading all go through that path
 * and return empty, missing or nullopt on errors instead of throwing.
 */
#include "tools/disk_folder.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "tools/utf8.h"

namespace check {

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& utf8) {
#ifdef _WIN32
  // On Windows UTF-8 goes through wide text; elsewhere the bytes are used as they are.
  return fs::path(Utf8ToWide(utf8));
#else
  return fs::path(utf8);
#endif
}

std::string PathToUtf8(const fs::path& path) {
#ifdef _WIN32
  return WideToUtf8(path.wstring());
#else
  return path.string();
#endif
}

// Each name becomes one component under the root, in order; an empty list gives the root itself.
fs::path DiskFolder::PathOf(const std::vector<std::string>& names) const {
  fs::path path = root_;
  for (const std::string& name : names) path /= PathFromUtf8(name);
  return path;
}

std::vector<std::string> DiskFolder::List(const std::vector<std::string>& folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // A listing error ends the loop quietly, so a folder that cannot be read lists as empty or
  // partly listed.
  for (fs::directory_iterator it(PathOf(folder), error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(PathToUtf8(it->path().filename()));
  }
  return names;
}

FileKind DiskFolder::Resolve(const std::vector<std::string>& path) const {
  std::error_code error;
  // On error the status reports no file, so the path counts as missing.
  const fs::file_status status = fs::status(PathOf(path), error);
  if (!fs::exists(status)) return FileKind::kMissing;
  return fs::is_directory(status) ? FileKind::kFolder : FileKind::kFile;
}

std::optional<std::string> DiskFolder::Read(const std::vector<std::string>& path) const {
  return ReadFileBytes(PathOf(path));
}

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  std::error_code error;
  // A folder opens like a file on Linux and reads as nothing.
  if (fs::is_directory(path, error)) return std::nullopt;
#ifdef _WIN32
  std::FILE* opened = _wfopen(path.c_str(), L"rb");
#else
  std::FILE* opened = std::fopen(path.c_str(), "rb");
#endif
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  // Any read error discards what was read.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

}  // namespace check
