#include "driver/input.h"

#include "driver/reach.h"
#include "driver/window_query.h"

namespace ui {

void ClickButton(HWND button) {
  RequireReachable(button, "click");
  PostMessageW(button, BM_CLICK, 0, 0);
}

void PostClose(HWND window) {
  RequireReachable(window, "close");
  PostMessageW(window, WM_CLOSE, 0, 0);
}

void Minimize(HWND window) {
  RequireReachable(window, "minimise");
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_MINIMIZEBOX)) {
    throw Unreachable("cannot minimise a window without a minimise box");
  }
  PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void PostTrayNotification(HWND tray_window, UINT callback_message, UINT mouse_message,
                          UINT icon_id) {
  PostMessageW(tray_window, callback_message, icon_id, mouse_message);
}

HWND WaitForPopupMenu(DWORD process_id, Timeout timeout) {
  return WaitForWindow({L"#32768", L"", process_id, true}, timeout);
}

bool PickMenuEntry(DWORD process_id, int entry, Timeout timeout) {
  HWND menu = WaitForPopupMenu(process_id, timeout);
  if (!menu) return false;
  // The menu's own loop reads every keyboard message of its thread; with
  // nothing selected yet, the first Down selects the first entry.
  for (int i = 0; i <= entry; ++i) {
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(menu, WM_KEYUP, VK_DOWN, 0xC0000001);
  }
  PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(menu, WM_KEYUP, VK_RETURN, 0xC0000001);
  return WaitForWindowGone(menu, timeout) || !IsWindowVisible(menu);
}

}  // namespace ui
