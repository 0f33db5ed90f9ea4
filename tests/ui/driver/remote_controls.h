// Reading and clicking tab and list-view controls of another process. Their
// messages pass pointers, so the driver borrows memory inside that process.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace ui {

std::vector<std::wstring> TabCaptions(HWND tab_control);
int SelectedTab(HWND tab_control);  // from 0; -1 without a selection
// A left click in the middle of the tab (from 0), as the user makes it, so the
// program hears of the change. False when the tab does not exist.
bool ClickTab(HWND tab_control, int tab);

int ListViewRowCount(HWND list_view);
int ListViewColumnCount(HWND list_view);
std::wstring ListViewText(HWND list_view, int row, int column);
// Every row, each with the text of every column.
std::vector<std::vector<std::wstring>> ListViewRows(HWND list_view);

}  // namespace ui
