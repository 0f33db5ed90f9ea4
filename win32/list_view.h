// ListView (`ucListView`): the system list view as the creator's lists use it,
// a table in report view with left-aligned columns, full-row selection, grid
// lines and at most one selected row. Rows and columns are numbered from 0.
// The control is a child window and goes with its parent.
#pragma once

#include <windows.h>

#include <string>

namespace win {

class ListView {
 public:
  ListView() = default;
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  // A child of `parent` at `place` (client pixels) with a single border.
  bool Create(HWND parent, int id, const RECT& place);
  HWND hwnd() const { return hwnd_; }

  // Appends a left-aligned column `width` pixels wide.
  void ColumnAdd(const std::wstring& header, int width);
  void SetColumnWidth(int column, int width);

  int Count() const;
  // The first selected row; -1 without one.
  int SelectedRow() const;
  bool ItemSelected(int row) const;
  // Selecting a row also gives it the focus mark and scrolls it into view.
  void SetItemSelected(int row, bool selected);

  // A new row at `row` (rows from there move down) with `text` in column 0.
  void ItemAdd(int row, const std::wstring& text);
  // The text of one cell; column 0 is the row's own text.
  void SubItemSet(int row, int column, const std::wstring& text);
  std::wstring SubItemText(int row, int column) const;
  std::wstring ItemText(int row) const { return SubItemText(row, 0); }
  void SetItemText(int row, const std::wstring& text) { SubItemSet(row, 0, text); }
  void ItemRemove(int row);
  void Clear();
  void SetVisible(bool visible);

  // Whether a WM_NOTIFY that the parent received is this list's Click: a
  // click on it, or a row that became selected or unselected (also by the
  // keyboard).
  bool IsClick(LPARAM notify) const;

 private:
  HWND hwnd_ = nullptr;
  int columns_ = 0;
};

}  // namespace win
