#include "launcher/win/start_up.h"

#include <commctrl.h>
#include <shellapi.h>

#include <vector>

#include "launcher/texts.h"
#include "launcher/win/main_window.h"
#include "win32/program_files.h"

namespace launcher {

namespace {

// Identity of the file a path names: volume and file index. nullopt when the
// file cannot be opened for its attributes.
std::optional<std::pair<DWORD, ULONGLONG>> FileIdentity(const std::wstring& path) {
  win::OwnedFile file(CreateFileW(path.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!file || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return std::make_pair(info.dwVolumeSerialNumber,
                        (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
  const auto first = FileIdentity(a);
  return first && first == FileIdentity(b);
}

void ClearReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  }
}

int RunMessageLoop(HWND dialog) {
  MSG msg;
  BOOL got;
  while ((got = GetMessageW(&msg, nullptr, 0, 0)) != 0) {
    if (got == -1) return 1;
    // Tab and the arrow keys move between the window's controls.
    if (IsWindow(dialog) && IsDialogMessageW(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace

DocumentSource PrepareDocument(const std::wstring& document_path,
                               const std::optional<std::wstring>& copy_path) {
  const DocumentSource in_place{document_path, false};
  if (!copy_path) return in_place;
  // A temporary folder that is the launcher's own folder would make the copy the
  // document itself, and the clean-up at exit would delete it from the medium.
  if (win::FileExists(*copy_path) && SameFile(document_path, *copy_path)) return in_place;
  if (!CopyFileW(document_path.c_str(), copy_path->c_str(), FALSE)) return in_place;
  // A document on a CD is read-only, and so would be its copy: the next start
  // could not replace it and the clean-up could not delete it.
  ClearReadOnly(*copy_path);
  return {*copy_path, true};
}

void DeleteTemporaryCopy(const DocumentSource& document) {
  if (!document.is_temporary_copy || !win::FileExists(document.path)) return;
  ClearReadOnly(document.path);
  DeleteFileW(document.path.c_str());
}

bool IsAlreadyRunning() {
  if (FindWindowW(nullptr, kInstanceTag)) return true;
  static int creation_data = 0;
  CreateWindowExW(0, L"STATIC", kInstanceTag, 0, 0, 0, 0, 0, nullptr, nullptr,
                  GetModuleHandleW(nullptr), &creation_data);
  return false;
}

win::OwnedIcon GetShellIcon(const std::wstring& path, bool large) {
  SHFILEINFOW info = {};
  const UINT flags =
      SHGFI_USEFILEATTRIBUTES | SHGFI_ICON | (large ? SHGFI_LARGEICON : SHGFI_SMALLICON);
  if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof(info), flags)) return {};
  return win::OwnedIcon(info.hIcon);
}

void ShowAppMessage(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), texts::kAppTitle, MB_OK);
}

std::optional<std::wstring> EnvironmentVariable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  value.resize(length < size ? length : 0);
  return value;
}

int MainIcon(std::unique_ptr<frmMainParts> parts) {
  const LauncherPaths paths = FormLauncherPaths(win::ExecutablePath());
  const std::optional<std::wstring> copy_path =
      FormCopyPath(EnvironmentVariable(L"TEMP"), paths.base_name);

  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  if (!win::FileExists(paths.document_path)) {
    ShowAppMessage(nullptr, MissingDocumentMessage(paths.base_name));
    return 0;
  }
  // The copy comes before the instance check: a second start refreshes it from
  // its medium and then ends, leaving it to the running launcher.
  const DocumentSource document = PrepareDocument(paths.document_path, copy_path);
  if (IsAlreadyRunning()) return 0;

  frmMain window(paths, document, std::move(parts));
  if (!window.Create()) {
    DeleteTemporaryCopy(document);
    return 1;
  }
  window.Load();
  window.Show();
  return RunMessageLoop(window.hwnd());
}

}  // namespace launcher
