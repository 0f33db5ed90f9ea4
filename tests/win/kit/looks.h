// What the kit's tests compare: the colours a window shows on the screen, and
// those it paints by itself when drawn whole into a picture.
#pragma once

#include <windows.h>

#include <vector>

namespace kit_test {

// The window's own painting of its client area (WM_PRINTCLIENT), at `at`.
inline std::vector<COLORREF> OwnLook(HWND window, const std::vector<POINT>& at) {
  RECT client;
  GetClientRect(window, &client);
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, picture);
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
               PRF_CLIENT | PRF_ERASEBKGND);
  std::vector<COLORREF> colours;
  for (POINT p : at) colours.push_back(GetPixel(memory, p.x, p.y));
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return colours;
}

// What the screen shows at `at`, in the window's client coordinates.
inline std::vector<COLORREF> OnScreen(HWND window, const std::vector<POINT>& at) {
  HDC dc = GetDC(window);
  std::vector<COLORREF> colours;
  for (POINT p : at) colours.push_back(GetPixel(dc, p.x, p.y));
  ReleaseDC(window, dc);
  return colours;
}

inline void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace kit_test
