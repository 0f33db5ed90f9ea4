#include "win32/cached_look.h"

#include <commctrl.h>

#include <memory>

#include "win32/handles.h"

namespace win {

namespace {

constexpr UINT_PTR kSubclassId = 0x4C4F4F4B;  // "LOOK"

struct Look {
  OwnedBitmap picture;
  SIZE size = {0, 0};
  RECT drawn = {0, 0, 0, 0};  // the part of the picture the window painted
};

void Forget(Look* look) {
  look->picture.reset();
  look->size = {0, 0};
  look->drawn = {0, 0, 0, 0};
}

// The part of the client area that lies inside the parent's, which is all of
// the window that can ever show while its place stays (a background laid past
// its parent's edges).
RECT ShownPart(HWND window, const RECT& client) {
  const HWND parent = GetParent(window);
  RECT area;
  if (!parent || !GetClientRect(parent, &area)) return client;
  MapWindowPoints(parent, window, reinterpret_cast<POINT*>(&area), 2);
  RECT shown;
  return IntersectRect(&shown, &client, &area) ? shown : RECT{0, 0, 0, 0};
}

// The window's own painting of the part of its client area that shows, into a
// picture of the whole. A themed control's drawing costs by the area it
// covers, however little of it shows.
bool Render(HWND window, Look* look, int width, int height, const RECT& shown) {
  WindowDc screen(window);
  OwnedMemoryDc memory(CreateCompatibleDC(screen.get()));
  OwnedBitmap picture(CreateCompatibleBitmap(screen.get(), width, height));
  if (!memory || !picture) return false;
  {
    Selection selected(memory.get(), picture.get());
    IntersectClipRect(memory.get(), shown.left, shown.top, shown.right, shown.bottom);
    DefSubclassProc(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()),
                    PRF_CLIENT | PRF_ERASEBKGND);
  }
  look->picture = std::move(picture);
  look->size = {width, height};
  look->drawn = shown;
  return true;
}

void Paint(HWND window, Look* look) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (!dc) return;
  RECT client;
  GetClientRect(window, &client);
  const RECT shown = ShownPart(window, client);
  const bool fits = look->picture && look->size.cx == client.right &&
                    look->size.cy == client.bottom && EqualRect(&look->drawn, &shown);
  if (client.right > 0 && client.bottom > 0 &&
      (fits || Render(window, look, client.right, client.bottom, shown))) {
    OwnedMemoryDc memory(CreateCompatibleDC(dc));
    if (memory) {
      Selection selected(memory.get(), look->picture.get());
      BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
             ps.rcPaint.bottom - ps.rcPaint.top, memory.get(), ps.rcPaint.left, ps.rcPaint.top,
             SRCCOPY);
    }
  }
  EndPaint(window, &ps);
}

LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR,
                      DWORD_PTR data) {
  auto* look = reinterpret_cast<Look*>(data);
  switch (msg) {
    case WM_PAINT:
      Paint(window, look);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers everything
    case WM_SIZE:
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_STYLECHANGED:
    case WM_SETFONT:
    case WM_SETTEXT:
      Forget(look);
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, &Proc, kSubclassId);
      delete look;
      break;
  }
  return DefSubclassProc(window, msg, wparam, lparam);
}

}  // namespace

bool KeepLookAsPicture(HWND window) {
  auto look = std::make_unique<Look>();
  if (!window ||
      !SetWindowSubclass(window, &Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(look.get()))) {
    return false;
  }
  look.release();  // freed with the window (WM_NCDESTROY)
  InvalidateRect(window, nullptr, TRUE);
  return true;
}

}  // namespace win
