/*
 * Tries out a medium by getting a launcher running for its root folder. TryMedium first brings an
 * already running launcher forward. Otherwise it starts the program that the saved AutoRun.inf
 * names, if that is a launcher, or else the launcher file in the root. As a last step it offers to
 * copy the launcher kept beside the creator into the root and start it, and if none of this
 * applies it tells the author. A file counts as a launcher when its version resource carries the
 * launcher's internal name, compared without regard to case.
 */
#include "creator/win/medium_trial.h"

#include <optional>

#include "creator/autorun_info_reading.h"
#include "creator/medium_findings.h"
#include "creator/root_path.h"
#include "creator/texts.h"
#include "creator/version_string.h"
#include "creator/win/init_main.h"
#include "creator/win/root_folder.h"
#include "launcher/win/main_window.h"
#include "launcher/win/start_up.h"
#include "tools/inf_check.h"
#include "tools/medium_files.h"
#include "tools/utf8.h"
#include "win32/atomic_file.h"
#include "win32/program_files.h"
#include "win32/text.h"

namespace creator {

namespace {

constexpr wchar_t kLauncherInternalName[] = L"autorun";
// AutoRun.inf is a few hundred bytes.
constexpr std::int64_t kLargestInf = 1024 * 1024;
// Restoring a launcher that does not answer must not hold up the creator.
constexpr UINT kRestoreTimeoutMs = 2000;

void Tell(HWND owner, const std::wstring& text, UINT icon) {
  MessageBoxW(owner, text.c_str(), texts::kAppTitle, MB_OK | icon);
}

// A launcher's windows: the main one, or else the first shown.
struct LauncherWindows {
  DWORD process = 0;
  HWND main = nullptr;
  HWND shown = nullptr;
};

// EnumWindows callback. Returning FALSE stops the enumeration at the first main-class window of
// the launcher's process. Until then it remembers the first visible window of that process, such
// as a start-up message. Class names are truncated to 64 characters.
BOOL CALLBACK FindLauncherWindow(HWND window, LPARAM data) {
  auto* found = reinterpret_cast<LauncherWindows*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process) return TRUE;
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (lstrcmpW(name, launcher::kMainWindowClass) == 0) {
    found->main = window;
    return FALSE;
  }
  if (!found->shown && IsWindowVisible(window)) found->shown = window;
  return TRUE;
}

// The launcher's main window, or else any window it shows (a message at
// start-up), when a launcher runs.
HWND RunningLauncher() {
  // The tag is found by its window title. Its process identifies which top-level windows belong to
  // the launcher.
  const HWND tag = FindWindowW(nullptr, launcher::kInstanceTag);
  if (!tag) return nullptr;
  LauncherWindows found;
  GetWindowThreadProcessId(tag, &found.process);
  EnumWindows(&FindLauncherWindow, reinterpret_cast<LPARAM>(&found));
  return found.main ? found.main : found.shown;
}

void BringToFront(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // This lets the launcher's process take the foreground, which SetForegroundWindow below may
  // otherwise not grant.
  AllowSetForegroundWindow(process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (lstrcmpW(name, launcher::kMainWindowClass) == 0) {
    // Its own "Restaurar", which also brings it back from the tray.
    DWORD_PTR ignored = 0;
    // SMTO_ABORTIFHUNG and the two-second limit keep a hung launcher from blocking the creator.
    SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(launcher::kMenuRestore, 0), 0,
                        SMTO_ABORTIFHUNG, kRestoreTimeoutMs, &ignored);
  }
  SetForegroundWindow(window);
}

// The program the saved AutoRun.inf names, as a full path; nullopt without one.
std::optional<std::wstring> InfProgram(const std::wstring& root) {
  // A missing, unreadable or over-large file gives nullopt.
  const auto bytes = win::ReadWholeFile(InFolder(root, texts::kInfFileName), kLargestInf);
  if (!bytes) return std::nullopt;
  const AutorunInfoReading reading = ReadAutorunInfo(*bytes);
  const RootFolder folder(root);
  const check::MediumFiles files(folder);
  // The program line is converted from the file's encoding to UTF-8. It is then resolved against
  // the medium's files through `files.Find`, and an empty result means nothing was found.
  const std::string program = check::InfProgramPath(
      check::WideToUtf8(win::ToWide(reading.program, reading.encoding)),
      [&files](const std::vector<std::string>& names) { return files.Find(names); });
  if (program.empty()) return std::nullopt;
  std::wstring path = check::Utf8ToWide(program);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return InFolder(root, path);
}

bool Start(HWND owner, const std::wstring& program, const std::wstring& root) {
  // The quotes keep a path with spaces as one argument. The buffer must be writable, because
  // CreateProcessW may change it.
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  // From the medium's root, where Windows starts it.
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      root.c_str(), &startup, &process)) {
    Tell(owner,
         FillText(texts::kCannotStartLauncher, {program, win::ErrorDescription(GetLastError())}),
         MB_ICONEXCLAMATION);
    return false;
  }
  // Both handles are closed at once, and the creator never waits for the launcher.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace

bool IsLauncher(const std::wstring& path) {
  // Anything other than a regular file, such as a folder or a missing path, is rejected.
  if (FileKindAt(path) != check::FileKind::kFile) return false;
  return lstrcmpiW(ReadVersionString(path, kInternalName).c_str(), kLauncherInternalName) == 0;
}

void TryMedium(HWND owner, const std::wstring& root) {
  if (HWND running = RunningLauncher()) {
    BringToFront(running);
    return;
  }
  if (const auto program = InfProgram(root); program && IsLauncher(*program)) {
    Start(owner, *program, root);
    return;
  }
  const std::wstring in_root = InFolder(root, texts::kLauncherFileName);
  if (IsLauncher(in_root)) {
    Start(owner, in_root, root);
    return;
  }
  const std::wstring beside = InFolder(CreatorFolder(), texts::kLauncherFileName);
  // Only offered when the root holds no file of the launcher's name at all. Then a copy cannot
  // replace a file that failed the launcher test.
  if (!win::FileExists(in_root) && IsLauncher(beside)) {
    const std::wstring question = FillText(texts::kCopyLauncher, {beside, root});
    if (MessageBoxW(owner, question.c_str(), texts::kCopyLauncherCaption,
                    MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
    // TRUE makes the copy fail rather than overwrite a file that exists.
    if (!CopyFileW(beside.c_str(), in_root.c_str(), TRUE)) {
      Tell(owner,
           FillText(texts::kCannotCopyLauncher, {beside, win::ErrorDescription(GetLastError())}),
           MB_ICONEXCLAMATION);
      return;
    }
    Start(owner, in_root, root);
    return;
  }
  Tell(owner, FillText(texts::kNoLauncher, {root, CreatorFolder()}), MB_ICONINFORMATION);
}

}  // namespace creator
