#include "launcher/start_up_paths.h"

#include "launcher/texts.h"

namespace launcher {

namespace {

constexpr wchar_t kDocumentExtension[] = L".xml";

}  // namespace

LauncherPaths FormLauncherPaths(const std::wstring& executable_path) {
  LauncherPaths paths;
  const std::size_t separator = executable_path.find_last_of(L'\\');
  std::wstring file_name = executable_path;
  if (separator != std::wstring::npos) {
    paths.folder = executable_path.substr(0, separator);
    file_name = executable_path.substr(separator + 1);
    // A drive root keeps its separator: "D:" alone would mean the current
    // folder of drive D, not its root.
    if (paths.folder.size() == 2 && paths.folder[1] == L':') paths.folder += L'\\';
  }
  const std::size_t dot = file_name.find_last_of(L'.');
  paths.base_name = dot == std::wstring::npos ? file_name : file_name.substr(0, dot);
  paths.document_path = JoinPath(paths.folder, paths.base_name + kDocumentExtension);
  paths.drive_root = paths.folder.substr(0, 3);
  return paths;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& relative) {
  return folder + L'\\' + relative;
}

std::optional<std::wstring> FormCopyPath(const std::optional<std::wstring>& temp_folder,
                                         const std::wstring& base_name) {
  // Without a temporary folder the copy would land in the root of the current
  // drive, which may be the medium itself.
  if (!temp_folder || temp_folder->empty()) return std::nullopt;
  return JoinPath(*temp_folder, base_name + kDocumentExtension);
}

std::wstring MissingDocumentMessage(const std::wstring& base_name) {
  return texts::kMissingDocumentStart + base_name + texts::kMissingDocumentEnd;
}

}  // namespace launcher
