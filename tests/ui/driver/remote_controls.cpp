/*
 * Reads and clicks tab and list-view controls that live in another process by sending them their
 * own messages through SendOrThrow. Item text comes through RemoteText, which puts the item
 * structure and its text buffer inside the control's process and copies the text back. ClickTab
 * first checks that a person could reach the control, then reads the tab's rectangle through
 * borrowed remote memory and posts a button press and release at its middle. ListViewRows reads
 * the column count and row count once, then reads every cell in its own round trip.
 */
#include "driver/remote_controls.h"

#include <commctrl.h>

#include "driver/reach.h"
#include "driver/remote_memory.h"

namespace ui {

std::vector<std::wstring> TabCaptions(HWND tab_control) {
  std::vector<std::wstring> captions;
  const int count = static_cast<int>(SendOrThrow(tab_control, TCM_GETITEMCOUNT, 0, 0));
  for (int tab = 0; tab < count; ++tab) {
    captions.push_back(
        RemoteText<TCITEMW>(tab_control, TCM_GETITEMW, tab, [](TCITEMW& item, wchar_t* buffer) {
          // The buffer address is valid only in the control's process, and cchTextMax matches
          // RemoteText's buffer, so the control never writes past it.
          item.mask = TCIF_TEXT;
          item.pszText = buffer;
          item.cchTextMax = kRemoteTextLength;
        }));
  }
  return captions;
}

int SelectedTab(HWND tab_control) {
  return static_cast<int>(SendOrThrow(tab_control, TCM_GETCURSEL, 0, 0));
}

bool ClickTab(HWND tab_control, int tab) {
  RequireReachable(tab_control, "click a tab of");
  RemoteMemory memory(tab_control, sizeof(RECT));
  // TCM_GETITEMRECT answers zero for a tab that does not exist, for example tab 5 of three, so
  // nothing is clicked.
  if (!SendOrThrow(tab_control, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(memory.address()))) {
    return false;
  }
  RECT r = {};
  memory.Read(0, &r, sizeof(r));
  // The rectangle is in the tab control's client coordinates, which mouse messages expect;
  // (10,2)-(70,22) gives the point (40,12).
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PostMessageW(tab_control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(tab_control, WM_LBUTTONUP, 0, at);
  return true;
}

int ListViewRowCount(HWND list_view) {
  return static_cast<int>(SendOrThrow(list_view, LVM_GETITEMCOUNT, 0, 0));
}

int ListViewColumnCount(HWND list_view) {
  HWND header = reinterpret_cast<HWND>(SendOrThrow(list_view, LVM_GETHEADER, 0, 0));
  // A list view without a header control counts as one column, so each row still yields its item
  // text.
  return header ? static_cast<int>(SendOrThrow(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
}

std::wstring ListViewText(HWND list_view, int row, int column) {
  return RemoteText<LVITEMW>(list_view, LVM_GETITEMTEXTW, row,
                             [column](LVITEMW& item, wchar_t* buffer) {
                               item.iSubItem = column;
                               item.pszText = buffer;
                               item.cchTextMax = kRemoteTextLength;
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
