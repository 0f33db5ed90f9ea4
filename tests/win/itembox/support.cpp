/*
 * Builds the shared host window for the item box tests and the helpers that drive its message loop
 * and read back what it shows. Pump drains the queue and forces painting in rounds, WaitFor
 * repeats Pump until a condition holds or time runs out, and PixelAt, PlaceOf and WindowText read
 * state once painting has settled.
 */
#include "support.h"

#include <vector>

namespace itembox_test {

Host::Host(int width, int height, const wchar_t* title) {
  RECT frame = {0, 0, width, height};
  // The client area is asked for at width by height, so the frame is grown by the border and
  // caption that WS_OVERLAPPEDWINDOW adds before the window is made.
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
  CreateWin(L"ItemBoxTestHost", WS_EX_CONTROLPARENT, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, title,
            20, 20, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
            CS_DBLCLKS, GetSysColorBrush(COLOR_BTNFACE));
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  // Shown and painted before any test puts boxes in it.
  Pump();
}

HWND SharedHost() {
  // A function-local static, made on the first call and kept for the rest of the program.
  static Host host(700, 420);
  return host.hwnd();
}

void Pump() {
  // What painting posts (a picture decoded once its box is painted) is
  // handled and painted in turn.
  for (int round = 0; round < 10; ++round) {
    MSG msg;
    bool handled = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      handled = true;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Round 0 always repaints; a later round that found no message stops, since the last painting
    // posted nothing more; at most 10 rounds run.
    if (round > 0 && !handled) break;
    RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // Batched GDI drawing is flushed so that reading pixels sees what was drawn.
  GdiFlush();
}

bool WaitFor(const std::function<bool()>& done, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    Pump();
    if (done()) return true;
    // DWORD subtraction keeps the elapsed time right even when GetTickCount wraps.
    if (GetTickCount() - start > timeout_ms) return false;
    // Sleeps up to 20 ms, or less if input arrives, instead of spinning.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

COLORREF PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

itembox::Rect PlaceOf(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  // Maps both corners from screen to parent client coordinates; a RECT is laid out as two POINTs.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::wstring WindowText(HWND window) {
  // One more than the length, for the closing null.
  std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return text.data();
}

std::wstring ProgramFolder() {
  std::vector<wchar_t> path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  std::wstring folder(path.data(), length);
  // With no backslash, find_last_of gives npos and npos + 1 wraps to 0, so the folder is empty.
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::wstring Fixture(const std::wstring& name) { return ProgramFolder() + L"fixtures\\" + name; }

}  // namespace itembox_test
