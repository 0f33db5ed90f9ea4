/*
 * Lets the checker walk the medium by lists of names. Each list of UTF-8 names is joined under the
 * root into one wide path. Listing, kind and reading all go through Windows calls on that path.
 */
#include "creator/win/root_folder.h"

#include <windows.h>

#include "creator/root_path.h"
#include "tools/utf8.h"
#include "win32/handles.h"
#include "win32/program_files.h"

namespace creator {

namespace {

// A medium's files are menus, pictures' names and "AutoRun.inf"; none comes
// near this.
constexpr std::int64_t kLargestFile = 64LL * 1024 * 1024;

}  // namespace

std::wstring RootFolder::PathOf(const std::vector<std::string>& names) const {
  std::wstring path = root_;
  for (const std::string& name : names) path = InFolder(path, check::Utf8ToWide(name));
  return path;
}

// Names come in the order the system enumerates them, without "." and "..". A folder that cannot
// be opened lists as empty.
std::vector<std::string> RootFolder::List(const std::vector<std::string>& folder) const {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry = {};
  const win::OwnedFind find(FindFirstFileW(InFolder(PathOf(folder), L"*").c_str(), &entry));
  if (!find) return names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(check::WideToUtf8(name));
  } while (FindNextFileW(find.get(), &entry));
  return names;
}

check::FileKind RootFolder::Resolve(const std::vector<std::string>& path) const {
  return FileKindAt(PathOf(path));
}

// Reading is bounded by kLargestFile.
std::optional<std::string> RootFolder::Read(const std::vector<std::string>& path) const {
  return win::ReadWholeFile(PathOf(path), kLargestFile);
}

// Any failure of GetFileAttributesW, not only absence, counts as missing.
check::FileKind FileKindAt(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return check::FileKind::kMissing;
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? check::FileKind::kFolder : check::FileKind::kFile;
}

}  // namespace creator
