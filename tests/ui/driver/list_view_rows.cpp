#include "driver/list_view_rows.h"

#include <commctrl.h>

#include <stdexcept>

#include "driver/reach.h"
#include "driver/window_query.h"

namespace ui {

namespace {

LRESULT Send(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, msg, wparam, lparam, SMTO_ABORTIFHUNG, 5000, &result)) {
    throw std::runtime_error("the window does not answer");
  }
  return static_cast<LRESULT>(result);
}

// A block of memory inside the process that owns a window, for the messages
// that pass pointers; freed at the end.
class Borrowed {
 public:
  Borrowed(HWND window, std::size_t size) {
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                           ProcessOf(window));
    if (process_) {
      address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    if (!address_) {
      if (process_) CloseHandle(process_);
      throw std::runtime_error("cannot borrow memory in the window's process");
    }
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  ~Borrowed() {
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  char* at(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
  void Put(std::size_t offset, const void* data, std::size_t size) {
    if (!WriteProcessMemory(process_, at(offset), data, size, nullptr)) {
      throw std::runtime_error("cannot write into the window's process");
    }
  }
  void Get(std::size_t offset, void* data, std::size_t size) const {
    if (!ReadProcessMemory(process_, at(offset), data, size, nullptr)) {
      throw std::runtime_error("cannot read from the window's process");
    }
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

BOOL CALLBACK HasTree(HWND child, LPARAM found) {
  if (ClassName(child) == L"SysTreeView32") {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int ListViewSelectedRow(HWND list_view) {
  return static_cast<int>(
      Send(list_view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_SELECTED, 0)));
}

bool ClickListViewRow(HWND list_view, int row) {
  RequireReachable(list_view, "click a row of");
  Borrowed memory(list_view, sizeof(RECT));
  RECT r = {LVIR_LABEL, 0, 0, 0};
  memory.Put(0, &r, sizeof(r));
  if (!Send(list_view, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(memory.at()))) return false;
  memory.Get(0, &r, sizeof(r));
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PostMessageW(list_view, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(list_view, WM_LBUTTONUP, 0, at);
  return true;
}

std::vector<ListViewColumn> ListViewColumns(HWND list_view) {
  std::vector<ListViewColumn> columns;
  constexpr int kLength = 256;
  Borrowed memory(list_view, sizeof(LVCOLUMNW) + kLength * sizeof(wchar_t));
  for (int index = 0;; ++index) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = reinterpret_cast<wchar_t*>(memory.at(sizeof(LVCOLUMNW)));
    column.cchTextMax = kLength;
    memory.Put(0, &column, sizeof(column));
    if (!Send(list_view, LVM_GETCOLUMNW, index, reinterpret_cast<LPARAM>(memory.at()))) break;
    memory.Get(0, &column, sizeof(column));
    std::wstring header(kLength, L'\0');
    memory.Get(sizeof(LVCOLUMNW), header.data(), kLength * sizeof(wchar_t));
    header.resize(wcsnlen(header.c_str(), kLength));
    columns.push_back({header, column.cx, (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_LEFT});
  }
  return columns;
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
