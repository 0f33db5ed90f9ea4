/*
 * Wraps the system's file, folder and icon dialogs, each giving back an empty result on cancel,
 * and keeps a file's icon drawn on a window. `DrawFileIcon`, `ClearFileIcon` and the subclass
 * procedure share one map from window to icon and position; a window with an entry is subclassed
 * so that each paint draws the icon again over the window's own painting. The entry and the
 * subclass are added together and removed together, either by `ClearFileIcon` or when the window
 * is destroyed.
 */
#include "creator/win/choosers.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <map>

#include "creator/root_path.h"
#include "creator/win/root_directory.h"
#include "win32/file_icon.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace creator {

namespace {

// Keeps the text up to the first NUL, dropping the padding of the fixed-size buffers the dialogs
// fill.
std::wstring UpToNul(const wchar_t* text) { return std::wstring(text); }

// ------------------------------------------------------ drawn file icons ----
// A file's icon kept on a window: the window paints itself, then the icon is
// drawn over it, for as long as the drawing stays.

constexpr UINT_PTR kIconSubclassId = 0x1C0D;

struct IconDrawing {
  win::OwnedIcon icon;
  int x = 0;
  int y = 0;
};

// One map for the process, made on first use; a window has at most one drawing.
std::map<HWND, IconDrawing>& Drawings() {
  static std::map<HWND, IconDrawing> drawings;
  return drawings;
}

// Does nothing for a window without a drawing or with an empty icon; width and height 0 draw the
// icon at its own size.
void DrawKeptIcon(HWND hwnd) {
  const auto found = Drawings().find(hwnd);
  if (found == Drawings().end() || !found->second.icon) return;
  win::WindowDc dc(hwnd);
  if (dc.get()) {
    DrawIconEx(dc.get(), found->second.x, found->second.y, found->second.icon.get(), 0, 0, 0,
               nullptr, DI_NORMAL);
  }
}

LRESULT CALLBACK IconSubclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR,
                              DWORD_PTR) {
  switch (msg) {
    // The window paints itself first, so the icon lands on top of its background.
    case WM_PAINT: {
      const LRESULT result = DefSubclassProc(hwnd, msg, wparam, lparam);
      DrawKeptIcon(hwnd);
      return result;
    }
    // The entry is removed with the window, so the map never keeps a destroyed handle.
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, &IconSubclass, kIconSubclassId);
      Drawings().erase(hwnd);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wparam, lparam);
}

using PickIconDlgProc = int(WINAPI*)(HWND, LPWSTR, UINT, int*);

}  // namespace

std::wstring ShowOpenDialog(HWND owner, const std::vector<FilterPair>& filter,
                            const std::wstring& title, const std::wstring& initial_folder) {
  // The filter is pairs of NUL-terminated strings ended by an extra NUL: the header's example pair
  // gives "Programs\0*.exe;*.bat\0\0".
  std::wstring filter_text;
  for (const FilterPair& pair : filter) {
    filter_text += pair.description;
    filter_text += L'\0';
    filter_text += pair.pattern;
    filter_text += L'\0';
  }
  filter_text += L'\0';
  std::wstring file(MAX_PATH + 1, L'\0');
  std::wstring file_title(MAX_PATH + 1, L'\0');
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  dialog.hwndOwner = owner;
  dialog.hInstance = win::Instance();
  dialog.lpstrFilter = filter_text.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrFileTitle = file_title.data();
  dialog.nMaxFileTitle = static_cast<DWORD>(file_title.size());
  dialog.lpstrInitialDir = initial_folder.c_str();
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = 0;
  if (!GetOpenFileNameW(&dialog)) return {};
  return UpToNul(file.c_str());
}

// The chosen item list is freed once its path is read; a folder without a file-system path gives
// "".
std::wstring BrowseForFolder(HWND owner, const std::wstring& prompt) {
  BROWSEINFOW info = {};
  info.hwndOwner = owner;
  info.lpszTitle = prompt.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
  if (!chosen) return {};
  wchar_t path[MAX_PATH] = {};
  const BOOL ok = SHGetPathFromIDListW(chosen, path);
  CoTaskMemFree(chosen);
  return ok ? UpToNul(path) : std::wstring();
}

std::wstring StripRootDirectory(const std::wstring& path) {
  return creator::StripRootDirectory(path, RootDirectory());
}

// A window that has no drawing is left untouched; otherwise the repaint wipes the icon away.
void ClearFileIcon(HWND target) {
  if (!target) return;
  const auto found = Drawings().find(target);
  if (found == Drawings().end()) return;
  Drawings().erase(found);
  RemoveWindowSubclass(target, &IconSubclass, kIconSubclassId);
  InvalidateRect(target, nullptr, TRUE);
}

// Clears first, so any early return leaves the target with no icon; a path of MAX_PATH characters
// or more is refused.
void DrawFileIcon(HWND target, std::wstring& path, int& number, int x, int y, int size) {
  ClearFileIcon(target);
  if (!target || path.size() >= MAX_PATH) return;
  // The system may answer with the associated program's icon, and then
  // writes that program's path and icon number back.
  win::OwnedIcon icon = win::AssociatedIcon(path, number, size);
  if (!icon) return;
  if (!SetWindowSubclass(target, &IconSubclass, kIconSubclassId, 0)) return;
  IconDrawing& drawing = Drawings()[target];
  drawing.icon = std::move(icon);
  drawing.x = x;
  drawing.y = y;
  InvalidateRect(target, nullptr, TRUE);
}

// Looks the dialog function up by ordinal in the already-loaded shell32, without loading the
// module.
std::optional<IconChoice> PickIcon(HWND owner, const std::wstring& path) {
  HMODULE shell = GetModuleHandleW(L"shell32.dll");
  if (!shell) return std::nullopt;
  const auto pick = reinterpret_cast<PickIconDlgProc>(
      reinterpret_cast<void*>(GetProcAddress(shell, MAKEINTRESOURCEA(62))));
  if (!pick) return std::nullopt;
  std::vector<wchar_t> buffer(path.begin(), path.end());
  // Room for a path longer than the one given: the function writes the chosen file back into the
  // buffer. A path of 40 characters gives 297.
  buffer.resize(path.size() + 1 + 256, L'\0');
  int number = 0;
  // Only 0 is a cancel. Wine's shell has no icon dialog and answers at once
  // with a non-zero value: the file the author named, with its first icon.
  if (pick(owner, buffer.data(), static_cast<UINT>(buffer.size()), &number) == 0) {
    return std::nullopt;
  }
  return IconChoice{UpToNul(buffer.data()), number};
}

}  // namespace creator
