/*
 * Answers dpi questions through user32 functions found by name at run time, each looked up once
 * into a function-local static. Where a function is missing, the answer falls back to the system
 * dpi and to the older calls that ignore dpi, with metrics scaled by MulDiv.
 */
#include "win32/window_dpi.h"

#include "win32/handles.h"
#include "win32/screen_units.h"

namespace win {

namespace {

// user32's functions of Windows 10, or null before.
template <typename F>
F User32(const char* name) {
  // user32 is already loaded in any program that links its window functions, so GetModuleHandleW
  // suffices and no extra reference is taken.
  static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int, int);
// DDC_DISABLE_ALL: no resizing, no relayout, no fonts from the dialog manager.
constexpr int kDialogManagerDoesNothing = 1 | 2 | 4;

}  // namespace

int SystemDpi() {
  static const int dpi = [] {
    WindowDc screen(nullptr);
    // The screen DC's LOGPIXELSY is the system dpi. A missing DC or a zero reading falls back to
    // kDesignDpi.
    const int read = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return read > 0 ? read : kDesignDpi;
  }();
  return dpi;
}

int DpiOf(HWND window) {
  static const auto get_dpi = User32<GetDpiForWindowFn>("GetDpiForWindow");
  if (get_dpi && window) {
    // A zero from GetDpiForWindow, as for an invalid window, falls through to the system dpi.
    if (const UINT dpi = get_dpi(window)) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

int MetricAt(int index, int dpi) {
  static const auto metric = User32<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
  if (metric) return metric(index, static_cast<UINT>(dpi));
  // Example: a 17-pixel metric at a system dpi of 96, asked at 144, gives 17 × 144 / 96 = 25.5,
  // which MulDiv rounds to 26.
  return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

SIZE FrameSize(int client_width, int client_height, DWORD style, DWORD ex_style, int dpi) {
  static const auto adjust = User32<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  RECT frame = {0, 0, client_width, client_height};
  // The fallback resets `frame` in case the failed call touched it, and it ignores `dpi`.
  if (!adjust || !adjust(&frame, style, FALSE, ex_style, static_cast<UINT>(dpi))) {
    frame = {0, 0, client_width, client_height};
    AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  }
  return {frame.right - frame.left, frame.bottom - frame.top};
}

int TakeSuggestedPlace(HWND window, WPARAM wparam, LPARAM lparam) {
  if (const auto* place = reinterpret_cast<const RECT*>(lparam)) {
    SetWindowPos(window, nullptr, place->left, place->top, place->right - place->left,
                 place->bottom - place->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // WM_DPICHANGED gives the new dpi in both words of wparam; the low word holds the horizontal
  // value.
  const int dpi = LOWORD(wparam);
  return dpi > 0 ? dpi : DpiOf(window);
}

void DialogScalesItself(HWND dialog) {
  static const auto set = User32<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior");
  // Both the mask and the values carry all three flags, which switches each of those behaviours
  // off.
  if (set && dialog) set(dialog, kDialogManagerDoesNothing, kDialogManagerDoesNothing);
}

}  // namespace win
