/*
 * Wraps a report-view list control. Create sets hwnd_, and the other methods send list-view
 * messages to it. Columns are appended at index columns_, which counts only the columns the
 * control accepted. Rows are inserted with their column-0 text and then filled cell by cell
 * through SubItemSet. SubItemText grows its buffer until the text fits. IsClick narrows the
 * parent's WM_NOTIFY traffic to clicks and selection changes of this list.
 */
#include "win32/list_view.h"

#include <commctrl.h>

#include <vector>

#include "win32/window.h"

namespace win {

bool ListView::Create(HWND parent, int id, const RECT& place) {
  hwnd_ = CreateControl(
      WC_LISTVIEWW, L"",
      WS_TABSTOP | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0,
      place.left, place.top, place.right - place.left, place.bottom - place.top, parent, id);
  if (!hwnd_) return false;
  // The style goes in as both mask and value, so only these two bits change and every other
  // extended style keeps its state.
  const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
  SendMessageW(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  // The list takes whatever font the parent reports; FALSE asks for no immediate redraw.
  SendMessageW(hwnd_, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
  return true;
}

void ListView::ColumnAdd(const std::wstring& header, int width) {
  LVCOLUMNW column = {};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  column.pszText = const_cast<wchar_t*>(header.c_str());
  // The new column goes at the end and names itself subitem columns_, so column n holds subitem n.
  column.iSubItem = columns_;
  // The insert returns the new index or -1, so columns_ grows only when the control accepted the
  // column.
  if (SendMessageW(hwnd_, LVM_INSERTCOLUMNW, columns_, reinterpret_cast<LPARAM>(&column)) >= 0) {
    ++columns_;
  }
}

void ListView::SetColumnWidth(int column, int width) {
  SendMessageW(hwnd_, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0));
}

int ListView::Count() const {
  return static_cast<int>(SendMessageW(hwnd_, LVM_GETITEMCOUNT, 0, 0));
}

int ListView::SelectedRow() const {
  // Searching from -1 starts before row 0, so the result is the first selected row, or -1 when
  // none is selected.
  return static_cast<int>(
      SendMessageW(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_SELECTED, 0)));
}

bool ListView::ItemSelected(int row) const {
  return (SendMessageW(hwnd_, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void ListView::SetItemSelected(int row, bool selected) {
  LVITEMW item = {};
  // Both bits are in the mask: selecting sets selection and focus, and unselecting clears both.
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = selected ? LVIS_SELECTED | LVIS_FOCUSED : 0;
  SendMessageW(hwnd_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  // Only a newly selected row is scrolled to; FALSE asks for the whole row to be visible, not just
  // part of it.
  if (selected) SendMessageW(hwnd_, LVM_ENSUREVISIBLE, row, FALSE);
}

void ListView::ItemAdd(int row, const std::wstring& text) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  // With only LVIF_TEXT set, the control places the row at iItem, and an iItem past the last row
  // appends it.
  SendMessageW(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void ListView::SubItemSet(int row, int column, const std::wstring& text) {
  LVITEMW item = {};
  // LVM_SETITEMTEXTW reads only iSubItem and pszText, so no mask is set; column 0 sets the row's
  // own text.
  item.iSubItem = column;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(hwnd_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

std::wstring ListView::SubItemText(int row, int column) const {
  // The control says how much it copied, not how long the text is: grow the
  // buffer until the text fits with room to spare.
  std::vector<wchar_t> buffer(256);
  for (;;) {
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    const auto copied = static_cast<std::size_t>(
        SendMessageW(hwnd_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    // For a 100-character text into 256 slots, copied is 100 and the text returns at once. For a
    // text that fills the buffer, copied is 255 and 255 + 1 is not below 256, so the buffer grows
    // to 1024 and the call repeats. From 1 << 20 slots the loop stops and returns what was copied.
    if (copied + 1 < buffer.size() || buffer.size() >= (1u << 20)) {
      // A count that is not below the buffer's size yields an empty text.
      return std::wstring(buffer.data(), copied < buffer.size() ? copied : 0);
    }
    buffer.assign(buffer.size() * 4, L'\0');
  }
}

void ListView::ItemRemove(int row) { SendMessageW(hwnd_, LVM_DELETEITEM, row, 0); }

void ListView::Clear() { SendMessageW(hwnd_, LVM_DELETEALLITEMS, 0, 0); }

void ListView::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

bool ListView::IsClick(LPARAM notify) const {
  const auto* header = reinterpret_cast<const NMHDR*>(notify);
  // Only notifications from this list count; a null notify or a list that was never created gives
  // false.
  if (!header || !hwnd_ || header->hwndFrom != hwnd_) return false;
  if (header->code == NM_CLICK) return true;
  if (header->code != LVN_ITEMCHANGED) return false;
  // A change counts only when the state changed and the selected bit differs between the old and
  // new state, so changes to focus or text alone are ignored.
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(notify);
  return (change->uChanged & LVIF_STATE) &&
         ((change->uOldState ^ change->uNewState) & LVIS_SELECTED);
}

}  // namespace win
