// What Windows says about display scale: the dpi a window is shown at, the
// system's measures and a window's frame at a dpi. The programs declare
// themselves aware of each monitor's dpi in their manifests (of the system's
// on Windows before 10); the functions that only newer Windows has are looked
// up at run time, with the system's dpi where they are missing. Places and
// sizes are converted with win32/screen_units.h.
#pragma once

#include <windows.h>

namespace win {

// The dpi of the system, fixed for the life of the process (the primary
// monitor's when the user logged on); 96 when Windows does not say.
int SystemDpi();

// The dpi `window` is shown at: its monitor's, the system's on older Windows.
int DpiOf(HWND window);

// GetSystemMetrics(`index`) at `dpi`.
int MetricAt(int index, int dpi);

// The size of a window whose client area is width × height pixels at `dpi`,
// with that style: AdjustWindowRectEx at the dpi.
SIZE FrameSize(int client_width, int client_height, DWORD style, DWORD ex_style, int dpi);

// The dpi a WM_DPICHANGED message gives, and the window's new place, which
// the window takes before it lays itself out again.
int TakeSuggestedPlace(HWND window, WPARAM wparam, LPARAM lparam);

// Tells Windows that a dialog lays itself out on a change of dpi, so that the
// dialog manager neither moves its controls nor gives them fonts of its own.
void DialogScalesItself(HWND dialog);

}  // namespace win
