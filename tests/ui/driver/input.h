// Acting on another program's windows as a user would.
#pragma once

#include <windows.h>

#include "driver/wait.h"

namespace ui {

// Each action here raises ui::Unreachable, naming the control, when a person
// could not reach it (driver/reach.h).

// Presses a push button (BM_CLICK, posted: a button that opens a modal box
// must not hold up the test).
void ClickButton(HWND button);
// The close box (WM_CLOSE), posted.
void PostClose(HWND window);
// The minimise box (WM_SYSCOMMAND, SC_MINIMIZE), posted.
void Minimize(HWND window);

// What the shell sends a tray icon's window when the mouse acts on the icon:
// `callback_message` with the icon's id in wParam and `mouse_message`
// (WM_LBUTTONDBLCLK, WM_RBUTTONUP, ...) in lParam. Posted.
void PostTrayNotification(HWND tray_window, UINT callback_message, UINT mouse_message,
                          UINT icon_id = 1);

// The pop-up menu a process has open (class "#32768"); nullptr when none
// opened within `timeout`.
HWND WaitForPopupMenu(DWORD process_id, Timeout timeout);
// Picks entry `entry` (from 0, counting only the entries that can be chosen,
// not separators) of the pop-up menu the process has open, with the keyboard:
// Down to it, then Enter. False when no menu opened within `timeout`.
bool PickMenuEntry(DWORD process_id, int entry, Timeout timeout);

}  // namespace ui
