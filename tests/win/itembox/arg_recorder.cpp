// Started by the launch tests: writes its own command line (UTF-16) into the
// file that ITEMBOX_RECORD_TO names, then ends.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t target[MAX_PATH * 4];
  const DWORD length = GetEnvironmentVariableW(L"ITEMBOX_RECORD_TO", target, MAX_PATH * 4);
  if (length == 0 || length >= MAX_PATH * 4) return 1;
  // Written under another name first, so a reader never sees half a line.
  wchar_t partial[MAX_PATH * 4 + 8];
  lstrcpyW(partial, target);
  lstrcatW(partial, L".part");
  HANDLE file = CreateFileW(partial, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const wchar_t* line = GetCommandLineW();
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(lstrlenW(line) * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(file);
  return MoveFileExW(partial, target, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
