// The creator's choosers and icon routines: the file, folder and icon
// dialogs, the root directory dialog `Config`, and the drawing of a file's
// icon. Every chooser returns "" (or nothing) when the author cancels or the
// dialog cannot open.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace creator {

// One pair of a file dialog's filter: what the author reads, and the
// patterns ("*.exe;*.bat").
struct FilterPair {
  std::wstring description;
  std::wstring pattern;
};

// The open-file dialog: one file, the first filter pair selected; a typed
// name that does not exist comes back as typed. The full path, or "".
std::wstring ShowOpenDialog(HWND owner, const std::vector<FilterPair>& filter,
                            const std::wstring& title, const std::wstring& initial_folder);

// The folder browser, from the desktop, file-system folders only. The
// folder's path, or "".
std::wstring BrowseForFolder(HWND owner, const std::wstring& prompt);

// `path` with the process's RootDirectory taken out (see creator/root_path.h).
std::wstring StripRootDirectory(const std::wstring& path);

// The root directory dialog `Config`, modal: "Cambiar" sets RootDirectory to
// the trimmed text. True when the author pressed "Cambiar".
bool ShowConfigDialog(HWND owner);

// The icon that belongs to `path` (its own icon `number`, or that of the
// program associated with it, in which case `path` and `number` change to
// that program's), drawn at (x, y) client pixels of `target` in its own size,
// `size` pixels square (the large icon's at the target's dpi), and kept there
// (the target repaints it) until the next call or ClearFileIcon. Failures
// leave the target cleared.
void DrawFileIcon(HWND target, std::wstring& path, int& number, int x, int y, int size);
void ClearFileIcon(HWND target);

// The shell's icon dialog on `path`, starting at icon 0. The chosen file and
// icon number, or nothing when cancelled.
struct IconChoice {
  std::wstring path;
  int number = 0;
};
std::optional<IconChoice> PickIcon(HWND owner, const std::wstring& path);

}  // namespace creator
