// Windows for the panel and strip tests: a host window, a stand-in for an
// item box (a control parent with one tab-stop button, like the real box),
// and a bounded message pump.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "win32/window.h"

namespace panel_test {

// A borderless top-level window at the screen's top-left corner, so that
// screen and client coordinates are the same, shared by all tests of the
// program: under Xvfb without a window manager, Wine spends two seconds
// destroying each top-level window.
HWND SharedHost();
constexpr int kHostWidth = 1100;
constexpr int kHostHeight = 470;

// The template box's size (4815 × 1935 twips), and a fill unlike anything
// else on screen.
constexpr int kBoxWidth = 321;
constexpr int kBoxHeight = 129;
constexpr COLORREF kBoxFill = RGB(255, 246, 214);

class TestBox : public win::Window {
 public:
  bool Create(HWND parent, int index, int x, int y, bool visible = true);
  HWND button() const { return button_; }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  HWND button_ = nullptr;
  int index_ = 0;
};

// Place of box `index` (from 0) as the menu builder lays boxes out: two
// columns at 360 and 5535 twips, rows from 240 twips, 2435 twips apart.
POINT BoxPlace(int index);

// Dispatches messages until `done` or `timeout_ms`; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms);
void PumpFor(DWORD ms);

// The window's rectangle in its parent's client area.
RECT PlaceInParent(HWND w);

// A window's pixels as 0xRRGGBB, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};
// What the window draws itself (WM_PRINTCLIENT), without its children.
Picture PrintClient(HWND w);
// What the screen shows of the window's client area, children included.
Picture FromScreen(HWND w);

}  // namespace panel_test
