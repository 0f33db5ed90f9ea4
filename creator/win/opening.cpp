/*
 * Turns the command line into a root folder and that folder's two files into wizard state.
 * OpeningFolder joins the arguments, makes the path full and reduces a file to the folder holding
 * it. OpenMedium reads "AutoRun.xml" and then "AutoRun.inf" through ReadMediumFile and hands each
 * one to the wizard. Notices are gathered rather than shown, so that TellNotices can show them
 * later, in the order they were gathered.
 */
#include "creator/win/opening.h"

#include <shellapi.h>

#include <new>
#include <vector>

#include "creator/opened_menu.h"
#include "creator/root_path.h"
#include "creator/texts.h"
#include "creator/win/wizard.h"
#include "win32/atomic_file.h"
#include "win32/handles.h"
#include "win32/program_files.h"
#include "win32/text.h"

namespace creator {

namespace {

// A menu document or an autorun file is a few kilobytes; anything near this
// is neither.
constexpr LONGLONG kLargestFile = 64LL * 1024 * 1024;

// The first call asks for the needed size, which counts the terminating null; the second fills the
// buffer. A failure, or a path that grew between the two calls, gives back the path as given.
std::wstring FullPath(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetFullPathNameW(path.c_str(), needed, buffer.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  return std::wstring(buffer.data(), length);
}

// "E:\" counts as a root; "E:" has two characters and "E:\x" has four, so neither counts.
bool IsDriveRoot(const std::wstring& path) { return path.size() == 3 && path[1] == L':'; }

void Tell(HWND owner, const std::wstring& text, UINT icon) {
  MessageBoxW(owner, text.c_str(), texts::kAppTitle, MB_OK | icon);
}

// The file's bytes; nullopt when it is not there, or when it cannot be read,
// which the author is to be told.
std::optional<std::string> ReadMediumFile(const std::wstring& path,
                                          std::vector<OpeningNotice>* notices) {
  DWORD error = 0;
  auto bytes = win::ReadWholeFile(path, kLargestFile, &error);
  // A missing file or folder is no fault, since a medium may have neither file; any other error
  // becomes a notice, and the result stays nullopt.
  if (!bytes && error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
    notices->push_back({texts::kOpenUnreadableStart + path + texts::kOpenUnreadableEnd +
                            win::ErrorDescription(error),
                        MB_ICONEXCLAMATION});
  }
  return bytes;
}

}  // namespace

std::optional<std::wstring> OpeningFolder(std::wstring* missing) {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return std::nullopt;
  std::wstring given;
  // A path with blanks that came without quotes arrives in pieces.
  for (int i = 1; i < count; ++i) given += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
  LocalFree(argv);
  if (given.empty()) return std::nullopt;

  // Relative arguments are resolved against the current directory before anything is checked.
  std::wstring path = FullPath(given);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (missing) *missing = given;
    return std::nullopt;
  }
  // A file named on the command line, such as a dropped "AutoRun.xml", opens the folder that holds
  // it.
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return FolderOf(path);
  // A folder as the system reports folders: a drive root keeps its "\".
  while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/') && !IsDriveRoot(path)) {
    // For example, "C:\Media\\" trims to "C:\Media", while "C:\" stays as it is.
    path.pop_back();
  }
  return path;
}

void TellOpeningPathMissing(HWND owner, const std::wstring& path) {
  Tell(owner, texts::kOpenMissingStart + path + texts::kOpenMissingEnd, MB_ICONEXCLAMATION);
}

std::vector<OpeningNotice> OpenMedium(Init& wizard, const std::wstring& folder) {
  std::vector<OpeningNotice> notices;
  // The menu is read first, so its notices come before any notice about "AutoRun.inf".
  if (const auto bytes = ReadMediumFile(InFolder(folder, texts::kMenuFileName), &notices)) {
    OpenedMenu opened = OpenMenu(*bytes, win::ToWide);
    wizard.Open(opened.config, std::move(opened.store));
    if (!opened.broken_message.empty()) {
      notices.push_back({opened.broken_message, MB_ICONEXCLAMATION});
    }
    if (!opened.repeated_message.empty()) {
      notices.push_back({opened.repeated_message, MB_ICONINFORMATION});
    }
  }
  if (const auto bytes = ReadMediumFile(InFolder(folder, texts::kInfFileName), &notices)) {
    // Replaced-key lines come in as information, not as a warning.
    const OpenedAutorunInfo opened = OpenAutorunInfo(ReadAutorunInfo(*bytes), win::ToWide);
    if (!opened.replaced_message.empty()) {
      notices.push_back({opened.replaced_message, MB_ICONINFORMATION});
    }
    wizard.OpenAutorunInfo(opened);
  }
  return notices;
}

void TellNotices(HWND owner, const std::vector<OpeningNotice>& notices) {
  for (const OpeningNotice& notice : notices) Tell(owner, notice.text, notice.icon);
}

}  // namespace creator
