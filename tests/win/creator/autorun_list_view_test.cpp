/*
 * Tests win::ListView on a hidden popup parent that the fixture creates and destroys for each
 * test. SetUp registers the list-view classes, creates the control with id 7 and adds three
 * columns. The tests check its styles and column headers, round-trip row and sub-item text, and
 * single selection together with the notifications the parent receives. AddRow and Row fill and
 * read one row's three cells.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "win32/list_view.h"

namespace {

// A hidden top-level window to hold the list, and the notifications it got.
class ListViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // The list-view window class is registered here, so Create would fail without this step.
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    // A STATIC popup without WS_VISIBLE is never shown, yet it is a real parent that receives the
    // list's WM_NOTIFY messages.
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_TRUE(parent_);
    // A fatal failure in SetUp skips the test body, so every test can count on both windows
    // existing.
    ASSERT_TRUE(list_.Create(parent_, 7, {8, 120, 473, 201}));
    list_.ColumnAdd(L"Texto de Menú", 145);
    list_.ColumnAdd(L"Ejecutar", 245);
    list_.ColumnAdd(L"Tipo", 55);
  }
  void TearDown() override { DestroyWindow(parent_); }

  // The row is appended at index Count() and created by ItemAdd before its sub-items 1 and 2 are
  // set.
  void AddRow(const wchar_t* a, const wchar_t* b, const wchar_t* c) {
    const int row = list_.Count();
    list_.ItemAdd(row, a);
    list_.SubItemSet(row, 1, b);
    list_.SubItemSet(row, 2, c);
  }
  std::vector<std::wstring> Row(int row) {
    return {list_.ItemText(row), list_.SubItemText(row, 1), list_.SubItemText(row, 2)};
  }

  HWND parent_ = nullptr;
  win::ListView list_;
};

// Create must give report view, single selection, full-row selection and grid lines. Each column's
// header text, width and left justification is read back from the control.
TEST_F(ListViewTest, ReportViewWithItsColumnsFullRowSelectionAndGridLines) {
  HWND list = list_.hwnd();
  EXPECT_EQ(GetDlgCtrlID(list), 7);
  const LONG style = GetWindowLongW(list, GWL_STYLE);
  EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_TRUE(style & LVS_SINGLESEL);
  const auto extended = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
  EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT);
  EXPECT_TRUE(extended & LVS_EX_GRIDLINES);

  const struct {
    const wchar_t* header;
    int width;
  } columns[] = {{L"Texto de Menú", 145}, {L"Ejecutar", 245}, {L"Tipo", 55}};
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  // Confirms exactly three columns before the loop reads indices 0 to 2.
  ASSERT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 3);
  for (int i = 0; i < 3; ++i) {
    wchar_t text[64] = {};
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.pszText = text;
    // The 64-character buffer is larger than any header expected here.
    column.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, i, reinterpret_cast<LPARAM>(&column)));
    EXPECT_STREQ(text, columns[i].header);
    EXPECT_EQ(column.cx, columns[i].width);
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
  }
}

TEST_F(ListViewTest, RowsAddedChangedRemovedAndCleared) {
  AddRow(L"Uno", L"uno.txt", L"Archivo");
  AddRow(L"Dos", L"dos", L"Carpeta");
  AddRow(L"Tres", L"tres.bat", L"Archivo");
  ASSERT_EQ(list_.Count(), 3);
  EXPECT_EQ(Row(1), (std::vector<std::wstring>{L"Dos", L"dos", L"Carpeta"}));

  // SetItemText changes only column 0, and SubItemSet changes one cell; the other cells keep their
  // text.
  list_.SetItemText(1, L"Dos bis");
  list_.SubItemSet(1, 2, L"Archivo");
  EXPECT_EQ(Row(1), (std::vector<std::wstring>{L"Dos bis", L"dos", L"Archivo"}));

  // A long text comes back whole.
  const std::wstring long_path(700, L'x');
  // A 700-character value checks that SubItemText returns text this long in full.
  list_.SubItemSet(2, 1, long_path);
  EXPECT_EQ(list_.SubItemText(2, 1), long_path);

  // Removing row 0 moves each later row up by one index.
  list_.ItemRemove(0);
  ASSERT_EQ(list_.Count(), 2);
  EXPECT_EQ(list_.ItemText(0), L"Dos bis");
  EXPECT_EQ(list_.ItemText(1), L"Tres");

  list_.Clear();
  EXPECT_EQ(list_.Count(), 0);
  // -1 means no row is selected, which is the case for an empty list.
  EXPECT_EQ(list_.SelectedRow(), -1);
}

TEST_F(ListViewTest, OneSelectedRowAndItsClick) {
  AddRow(L"Uno", L"uno.txt", L"Archivo");
  AddRow(L"Dos", L"dos", L"Carpeta");
  EXPECT_EQ(list_.SelectedRow(), -1);

  // The selection notices reach the parent; the list names them its Click.
  struct Catcher {
    // Subclasses the parent to count the WM_NOTIFY messages that IsClick accepts. `data` points to
    // the pair holding the list and the counter.
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
      auto* self = reinterpret_cast<std::pair<win::ListView*, int>*>(data);
      if (m == WM_NOTIFY && self->first->IsClick(l)) ++self->second;
      return DefSubclassProc(h, m, w, l);
    }
  };
  std::pair<win::ListView*, int> seen = {&list_, 0};
  ASSERT_TRUE(SetWindowSubclass(parent_, &Catcher::Proc, 1, reinterpret_cast<DWORD_PTR>(&seen)));

  list_.SetItemSelected(1, true);
  EXPECT_EQ(list_.SelectedRow(), 1);
  EXPECT_TRUE(list_.ItemSelected(1));
  // At least one, since a single selection change may send more than one notice.
  EXPECT_GE(seen.second, 1);

  seen.second = 0;
  // With LVS_SINGLESEL, selecting row 0 deselects row 1.
  list_.SetItemSelected(0, true);  // one row at a time
  EXPECT_EQ(list_.SelectedRow(), 0);
  EXPECT_FALSE(list_.ItemSelected(1));
  EXPECT_GE(seen.second, 1);

  seen.second = 0;
  list_.SetItemText(0, L"Uno bis");  // a changed text is no click
  EXPECT_EQ(seen.second, 0);
  // Removed while `seen` is still alive; the deselection after this is checked only through
  // SelectedRow.
  RemoveWindowSubclass(parent_, &Catcher::Proc, 1);

  list_.SetItemSelected(0, false);
  EXPECT_EQ(list_.SelectedRow(), -1);
}

}  // namespace
