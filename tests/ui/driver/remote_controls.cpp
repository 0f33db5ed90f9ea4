#include "driver/remote_controls.h"

#include <commctrl.h>

#include <stdexcept>

#include "driver/reach.h"
#include "driver/window_query.h"

namespace ui {

namespace {

// A block of memory inside the process that owns a window; freed at the end.
class RemoteMemory {
 public:
  RemoteMemory(HWND window, std::size_t size) : size_(size) {
    process_ = OpenProcess(
        PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
        FALSE, ProcessOf(window));
    if (!process_) throw std::runtime_error("cannot open the window's process");
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!address_) {
      CloseHandle(process_);
      throw std::runtime_error("cannot borrow memory in the window's process");
    }
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;
  ~RemoteMemory() {
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  char* address() const { return static_cast<char*>(address_); }
  void Write(std::size_t offset, const void* data, std::size_t size) {
    if (offset + size > size_ ||
        !WriteProcessMemory(process_, address() + offset, data, size, nullptr)) {
      throw std::runtime_error("cannot write into the window's process");
    }
  }
  void Read(std::size_t offset, void* data, std::size_t size) const {
    if (offset + size > size_ ||
        !ReadProcessMemory(process_, address() + offset, data, size, nullptr)) {
      throw std::runtime_error("cannot read from the window's process");
    }
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  std::size_t size_;
};

constexpr int kTextLength = 1024;

LRESULT Send(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, msg, wparam, lparam, SMTO_ABORTIFHUNG, 5000, &result)) {
    throw std::runtime_error("the window does not answer");
  }
  return static_cast<LRESULT>(result);
}

// Sends a message whose lParam points to `Item` followed by a text buffer
// inside the window's process; returns the text the control wrote.
template <typename Item, typename Prepare>
std::wstring RemoteText(HWND window, UINT msg, WPARAM wparam, Prepare prepare) {
  RemoteMemory memory(window, sizeof(Item) + kTextLength * sizeof(wchar_t));
  Item item = {};
  prepare(item, reinterpret_cast<wchar_t*>(memory.address() + sizeof(Item)));
  memory.Write(0, &item, sizeof(item));
  const wchar_t nothing = 0;
  memory.Write(sizeof(Item), &nothing, sizeof(nothing));
  Send(window, msg, wparam, reinterpret_cast<LPARAM>(memory.address()));
  std::wstring text(kTextLength, L'\0');
  memory.Read(sizeof(Item), text.data(), kTextLength * sizeof(wchar_t));
  text.resize(wcsnlen(text.c_str(), kTextLength));
  return text;
}

}  // namespace

std::vector<std::wstring> TabCaptions(HWND tab_control) {
  std::vector<std::wstring> captions;
  const int count = static_cast<int>(Send(tab_control, TCM_GETITEMCOUNT, 0, 0));
  for (int tab = 0; tab < count; ++tab) {
    captions.push_back(
        RemoteText<TCITEMW>(tab_control, TCM_GETITEMW, tab, [](TCITEMW& item, wchar_t* buffer) {
          item.mask = TCIF_TEXT;
          item.pszText = buffer;
          item.cchTextMax = kTextLength;
        }));
  }
  return captions;
}

int SelectedTab(HWND tab_control) {
  return static_cast<int>(Send(tab_control, TCM_GETCURSEL, 0, 0));
}

bool ClickTab(HWND tab_control, int tab) {
  RequireReachable(tab_control, "click a tab of");
  RemoteMemory memory(tab_control, sizeof(RECT));
  if (!Send(tab_control, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(memory.address()))) {
    return false;
  }
  RECT r = {};
  memory.Read(0, &r, sizeof(r));
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PostMessageW(tab_control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(tab_control, WM_LBUTTONUP, 0, at);
  return true;
}

int ListViewRowCount(HWND list_view) {
  return static_cast<int>(Send(list_view, LVM_GETITEMCOUNT, 0, 0));
}

int ListViewColumnCount(HWND list_view) {
  HWND header = reinterpret_cast<HWND>(Send(list_view, LVM_GETHEADER, 0, 0));
  return header ? static_cast<int>(Send(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
}

std::wstring ListViewText(HWND list_view, int row, int column) {
  return RemoteText<LVITEMW>(list_view, LVM_GETITEMTEXTW, row,
                             [column](LVITEMW& item, wchar_t* buffer) {
                               item.iSubItem = column;
                               item.pszText = buffer;
                               item.cchTextMax = kTextLength;
                             });
}

std::vector<std::vector<std::wstring>> ListViewRows(HWND list_view) {
  std::vector<std::vector<std::wstring>> rows;
  const int columns = ListViewColumnCount(list_view);
  const int count = ListViewRowCount(list_view);
  for (int row = 0; row < count; ++row) {
    rows.emplace_back();
    for (int column = 0; column < columns; ++column) {
      rows.back().push_back(ListViewText(list_view, row, column));
    }
  }
  return rows;
}

}  // namespace ui
