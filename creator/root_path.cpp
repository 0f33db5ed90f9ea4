#include "creator/root_path.h"

namespace creator {

bool DriveAcceptedAsRoot(unsigned drive_type) {
  switch (drive_type) {
    case kDriveRemovable:
    case kDriveFixed:
    case kDriveRamDisk:
      return true;
    default:
      return false;
  }
}

std::wstring DriveRootOf(const std::wstring& path) { return path.substr(0, 3); }

std::wstring FolderOf(const std::wstring& file_path) {
  const std::size_t slash = file_path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {};
  std::wstring folder = file_path.substr(0, slash);
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  return folder;
}

std::wstring StripRootDirectory(const std::wstring& path, const std::wstring& root) {
  if (root.empty()) return path;
  // A root "C:\Work\CD" must not cut "C:\Work\CD2\a.txt" into "2\a.txt": an
  // occurrence counts only where the root's last component ends.
  const bool root_ends_component = root.back() == L'\\' || root.back() == L'/';
  std::wstring result;
  bool removed = false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = path.find(root, from);
    if (at == std::wstring::npos) break;
    const std::size_t end = at + root.size();
    const bool boundary =
        root_ends_component || end == path.size() || path[end] == L'\\' || path[end] == L'/';
    if (boundary) {
      result.append(path, from, at - from);
      removed = true;
      from = end;
    } else {
      result.append(path, from, at + 1 - from);
      from = at + 1;
    }
  }
  result.append(path, from, std::wstring::npos);
  // Only a path that lost its root loses its separator: a UNC path elsewhere
  // ("\\server\share") stays whole.
  if (removed && !result.empty() && result[0] == L'\\') result.erase(0, 1);
  return result;
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
  return folder + (!folder.empty() && folder.back() == L'\\' ? L"" : L"\\") + name;
}

}  // namespace creator
