#include "driver/list_view_rows.h"

#include <commctrl.h>

#include <optional>

#include "driver/reach.h"
#include "driver/remote_memory.h"
#include "driver/window_query.h"

namespace ui {

namespace {

BOOL CALLBACK HasTree(HWND child, LPARAM found) {
  if (ClassName(child) == L"SysTreeView32") {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int ListViewSelectedRow(HWND list_view) {
  return static_cast<int>(SendOrThrow(list_view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                      MAKELPARAM(LVNI_SELECTED, 0)));
}

namespace {

// The middle of the row's first cell, in the list's client pixels; nullopt
// when the row does not exist.
std::optional<LPARAM> RowMiddle(HWND list_view, int row) {
  RemoteMemory memory(list_view, sizeof(RECT));
  RECT r = {LVIR_LABEL, 0, 0, 0};
  memory.Write(0, &r, sizeof(r));
  if (!SendOrThrow(list_view, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(memory.address())))
    return std::nullopt;
  memory.Read(0, &r, sizeof(r));
  return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

}  // namespace

bool ClickListViewRow(HWND list_view, int row) {
  RequireReachable(list_view, "click a row of");
  const auto at = RowMiddle(list_view, row);
  if (!at) return false;
  PostMessageW(list_view, WM_LBUTTONDOWN, MK_LBUTTON, *at);
  PostMessageW(list_view, WM_LBUTTONUP, 0, *at);
  return true;
}

bool DoubleClickListViewRow(HWND list_view, int row) {
  RequireReachable(list_view, "double-click a row of");
  const auto at = RowMiddle(list_view, row);
  if (!at) return false;
  // What the system posts for a double click: the second press comes as
  // WM_LBUTTONDBLCLK.
  PostMessageW(list_view, WM_LBUTTONDOWN, MK_LBUTTON, *at);
  PostMessageW(list_view, WM_LBUTTONUP, 0, *at);
  PostMessageW(list_view, WM_LBUTTONDBLCLK, MK_LBUTTON, *at);
  PostMessageW(list_view, WM_LBUTTONUP, 0, *at);
  return true;
}

std::vector<ListViewColumn> ListViewColumns(HWND list_view) {
  std::vector<ListViewColumn> columns;
  constexpr int kLength = 256;
  RemoteMemory memory(list_view, sizeof(LVCOLUMNW) + kLength * sizeof(wchar_t));
  for (int index = 0;; ++index) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = reinterpret_cast<wchar_t*>(memory.address(sizeof(LVCOLUMNW)));
    column.cchTextMax = kLength;
    memory.Write(0, &column, sizeof(column));
    if (!SendOrThrow(list_view, LVM_GETCOLUMNW, index, reinterpret_cast<LPARAM>(memory.address())))
      break;
    memory.Read(0, &column, sizeof(column));
    std::wstring header(kLength, L'\0');
    memory.Read(sizeof(LVCOLUMNW), header.data(), kLength * sizeof(wchar_t));
    header.resize(wcsnlen(header.c_str(), kLength));
    columns.push_back({header, column.cx, (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_LEFT});
  }
  return columns;
}

std::wstring ToolTipText(HWND control) {
  for (HWND tips : FindTopWindows({TOOLTIPS_CLASSW, L"", ProcessOf(control), false})) {
    const std::wstring text = RemoteText<TTTOOLINFOW>(
        tips, TTM_GETTEXTW, kRemoteTextLength, [control](TTTOOLINFOW& tool, wchar_t* buffer) {
          tool.cbSize = TTTOOLINFOW_V2_SIZE;
          tool.hwnd = GetParent(control);
          tool.uId = reinterpret_cast<UINT_PTR>(control);
          tool.lpszText = buffer;
        });
    if (!text.empty()) return text;
  }
  return L"";
}

HWND WaitForFolderBrowser(DWORD process_id, Timeout timeout) {
  HWND browser = nullptr;
  WaitUntil(
      [&] {
        for (HWND box : FindTopWindows({L"#32770", L"", process_id, true})) {
          bool tree = false;
          EnumChildWindows(box, &HasTree, reinterpret_cast<LPARAM>(&tree));
          if (tree) {
            browser = box;
            return true;
          }
        }
        return false;
      },
      timeout, Timeout(20));
  return browser;
}

int PixelsUnlike(HWND window, const RECT& area, COLORREF background) {
  // Read from the screen: another process's window DC gives no pixels under
  // Wine.
  POINT origin = {0, 0};
  if (!ClientToScreen(window, &origin)) return -1;
  HDC dc = GetDC(nullptr);
  if (!dc) return -1;
  int unlike = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF pixel = GetPixel(dc, origin.x + x, origin.y + y);
      if (pixel != CLR_INVALID && pixel != background) ++unlike;
    }
  }
  ReleaseDC(nullptr, dc);
  return unlike;
}

}  // namespace ui
