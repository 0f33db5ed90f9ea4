// Acting only where a person can: every helper of the driver that clicks,
// types, presses a key or picks an entry first makes sure that its control is
// shown, enabled and inside the visible client area of every window that
// holds it, and otherwise fails, naming the control. A test that reached a
// hidden or disabled control would prove nothing about the program.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace ui {

// Raised by an action on a control that a person could not reach. GoogleTest
// fails the test with its text; ui::Background hands it to the test's thread.
class Unreachable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A control as a failure names it: class, id, text, and its window's caption.
std::wstring Describe(HWND control);

// Why a person could not act on `control` now; empty when they could.
std::wstring WhyUnreachable(HWND control);

// Raises Unreachable naming `control` and `action` unless a person could act
// on it. With `typing`, also a read-only edit box is refused.
void RequireReachable(HWND control, const char* action, bool typing = false);

}  // namespace ui
