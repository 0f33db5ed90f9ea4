/*
 * Provides the windows and helpers the panel tests share: one lazily created top-level host, boxes
 * that paint a fixed fill, a frame and their number, box positions converted from twips to pixels,
 * a bounded message pump, and pixel captures. Capture makes a top-down 32-bit DIB section, lets a
 * callback draw into a memory DC holding it, and copies the pixels out. PrintClient fills that DC
 * through WM_PRINTCLIENT, while FromScreen repaints the window synchronously and copies it from
 * the window's DC.
 */
#include "test_windows.h"

#include <string>

#include "win32/handles.h"

namespace panel_test {

namespace {

class Host : public win::Window {
 public:
  bool Create() {
    return CreateWin(L"PanelTestHost", WS_EX_CONTROLPARENT, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                     L"host", 0, 0, kHostWidth, kHostHeight, nullptr, nullptr, CS_DBLCLKS,
                     GetSysColorBrush(COLOR_BTNFACE));
  }
};

}  // namespace

// Created on first call and kept for the life of the program; if creation fails the handle stays
// null and the next call tries again.
HWND SharedHost() {
  static Host host;
  if (!host.hwnd()) host.Create();
  return host.hwnd();
}

// Fails when either the box or its button cannot be created; when only the button fails, the box
// window is left in place.
bool TestBox::Create(HWND parent, int index, int x, int y, bool visible) {
  index_ = index;
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0);
  if (!CreateWin(L"PanelTestBox", WS_EX_CONTROLPARENT, style, L"", x, y, kBoxWidth, kBoxHeight,
                 parent, nullptr, CS_DBLCLKS, GetSysColorBrush(COLOR_WINDOW))) {
    return false;
  }
  // The button sits at (200, 90) in the box's client area, 90 × 28 pixels, with control id 1.
  button_ = win::CreateControl(L"BUTTON", L" Instalar ", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                               200, 90, 90, 28, hwnd(), 1);
  return button_ != nullptr;
}

LRESULT TestBox::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_ERASEBKGND) {
    // Created once and reused by every box. Returning 1 tells the system the background is erased.
    static const win::OwnedBrush fill(CreateSolidBrush(kBoxFill));
    RECT r;
    GetClientRect(hwnd(), &r);
    FillRect(reinterpret_cast<HDC>(wparam), &r, fill.get());
    return 1;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    RECT r;
    GetClientRect(hwnd(), &r);
    FrameRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    // Transparent text leaves the erased fill visible behind the label, which counts boxes from 1.
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = L"Box " + std::to_wstring(index_ + 1);
    TextOutW(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
    EndPaint(hwnd(), &ps);
    return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

POINT BoxPlace(int index) {
  const int left_twips = index % 2 == 0 ? 360 : 5535;
  const int top_twips = 240 + (index / 2) * 2435;
  // Adding 7 before dividing by 15 rounds to the nearest pixel: index 3 gives left 5535 → 5542/15
  // = 369 and top 240 + 2435 = 2675 → 2682/15 = 178.
  return {(left_twips + 7) / 15, (top_twips + 7) / 15};
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  while (!done()) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Checking again after draining the queue returns without a further wait once `done` has
    // become true.
    if (done()) break;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps.
    if (GetTickCount() - start >= timeout_ms) return false;
    // Sleeps at most 5 ms, waking early when input arrives, so the pump neither spins nor
    // overshoots the timeout by much.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

void PumpFor(DWORD ms) {
  // The predicate is never true, so this always pumps for the full `ms`.
  PumpUntil([] { return false; }, ms);
}

RECT PlaceInParent(HWND w) {
  RECT r = {};
  GetWindowRect(w, &r);
  // The RECT's two corners are passed as two POINTs, mapped from screen coordinates to the
  // parent's client coordinates.
  MapWindowPoints(nullptr, GetAncestor(w, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

namespace {

// Copies `w`'s client area into a picture with `render`, which draws into the
// given memory DC.
template <typename Render>
Picture Capture(HWND w, Render render) {
  Picture picture;
  RECT r = {};
  GetClientRect(w, &r);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = r.right;
  // A negative height makes the DIB top-down, so row 0 in memory is the top row, as Picture
  // expects.
  info.bmiHeader.biHeight = -r.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  win::OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  win::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  // On any failure the picture has width and height 0 and no pixels.
  if (!bitmap || !bits || !dc) return picture;
  {
    // The scope deselects the bitmap before its bits are read; GdiFlush makes sure pending drawing
    // has reached them.
    win::Selection selection(dc.get(), bitmap.get());
    render(dc.get(), r.right, r.bottom);
    GdiFlush();
  }
  picture.width = r.right;
  picture.height = r.bottom;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  picture.rgb.assign(pixels, pixels + r.right * r.bottom);
  // Each 32-bit pixel holds blue in its low byte, so masking off the top byte leaves 0xRRGGBB.
  for (auto& p : picture.rgb) p &= 0xFFFFFF;
  return picture;
}

}  // namespace

Picture PrintClient(HWND w) {
  return Capture(w, [w](HDC dc, int, int) {
    // The capture shows only what the window draws in reply to this message.
    SendMessageW(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  });
}

Picture FromScreen(HWND w) {
  // Forces the window and its children to erase and paint now, so the copy taken next is current.
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return Capture(w, [w](HDC dc, int width, int height) {
    win::WindowDc source(w);
    BitBlt(dc, 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
  });
}

}  // namespace panel_test
