// Finding and reading windows, also those of other processes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/wait.h"

namespace ui {

struct WindowQuery {
  std::wstring class_name;  // compared ignoring case; empty: any class
  std::wstring title;       // compared exactly; empty: any title
  DWORD process_id = 0;     // 0: any process
  bool visible_only = false;
};

// Top-level windows that match, in Z order (topmost first).
std::vector<HWND> FindTopWindows(const WindowQuery& query);
// The first match once there is one; nullptr when none came within `timeout`.
HWND WaitForWindow(const WindowQuery& query, Timeout timeout);
// True when `window` no longer exists within `timeout`.
bool WaitForWindowGone(HWND window, Timeout timeout);

std::wstring ClassName(HWND window);
// The window's text (WM_GETTEXT, not waiting on a program that hangs).
std::wstring WindowText(HWND window);
DWORD ProcessOf(HWND window);
// The client area's size: left and top are 0.
RECT ClientRect(HWND window);
// The window's rectangle in the client coordinates of `ancestor`; on the
// screen when `ancestor` is nullptr.
RECT RectIn(HWND window, HWND ancestor);

// A child control as Windows reports it.
struct Control {
  HWND hwnd = nullptr;
  HWND parent = nullptr;
  int id = 0;
  std::wstring class_name;
  std::wstring text;
  RECT rect = {};        // in the client area of the top-level window listed
  bool visible = false;  // shown, and so are all its parents
  bool enabled = false;
};

// Every descendant of `top`, each parent before its children, siblings in Z order.
std::vector<Control> ListControls(HWND top);
// The first descendant of that class (ignoring case) and, unless empty, text.
std::optional<Control> FindControl(HWND top, const std::wstring& class_name,
                                   const std::wstring& text = L"");

}  // namespace ui
