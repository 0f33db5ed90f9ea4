// More of another process's list views, folder browsers, tool tips and
// pictures: the selected row, a click or a double click on a row, the
// columns' headers and widths, the folder browser that SHBrowseForFolder
// opens, the tip a control shows, and the pixels drawn in an area of a window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "driver/wait.h"

namespace ui {

int ListViewSelectedRow(HWND list_view);  // -1 without one
// A left click in the middle of the row's first cell, as the user makes it;
// false when the row does not exist.
bool ClickListViewRow(HWND list_view, int row);
// A double click there, as the user makes it (the list tells its parent
// NM_DBLCLK); false when the row does not exist.
bool DoubleClickListViewRow(HWND list_view, int row);

struct ListViewColumn {
  std::wstring header;
  int width = 0;
  bool left_aligned = false;
};
std::vector<ListViewColumn> ListViewColumns(HWND list_view);

// The folder browser (a visible dialog box holding a tree) the process shows;
// nullptr when none came within `timeout`.
HWND WaitForFolderBrowser(DWORD process_id, Timeout timeout);

// The text of the tool tip that `control` shows (a tool of a tip window of
// its process, named by the control's handle); empty when it has none.
std::wstring ToolTipText(HWND control);

// How many pixels of `area` (client pixels of `window`) differ from
// `background`, as the screen shows them: nothing may cover the area.
int PixelsUnlike(HWND window, const RECT& area, COLORREF background);

}  // namespace ui
