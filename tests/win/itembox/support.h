// What the item box's Windows tests, gallery and benchmark share: a host window
// that holds boxes, a message pump, and reading back what the screen shows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "itembox/layout.h"
#include "win32/window.h"

namespace itembox_test {

// A visible top-level window that holds boxes, as the launcher's window does.
class Host : public win::Window {
 public:
  Host(int width, int height, const wchar_t* title = L"itembox test");
};

// One host for a whole test program: without a window manager, Wine waits up
// to two seconds whenever a top-level window is taken off the screen.
HWND SharedHost();

// Handles every pending message, then lets every window paint, until what
// painting posts has been handled too.
void Pump();

// Pumps messages until `done` answers true or `timeout_ms` passes; the answer.
bool WaitFor(const std::function<bool()>& done, DWORD timeout_ms);

// The colour shown at client point (x, y) of `window`.
COLORREF PixelAt(HWND window, int x, int y);

// `child`'s place in its parent's client pixels.
itembox::Rect PlaceOf(HWND child);

std::wstring WindowText(HWND window);

// The folder of the running program, with a closing backslash.
std::wstring ProgramFolder();

// A fixture image copied beside the tests.
std::wstring Fixture(const std::wstring& name);

}  // namespace itembox_test
