// Bounded waiting.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace ui {

using Timeout = std::chrono::milliseconds;

// Long enough for a program to start under Wine on a busy machine.
inline constexpr Timeout kWait{15000};
// For things that should already have happened, when checking they did not.
inline constexpr Timeout kShortWait{1500};

// Checks `condition` every `poll` until it holds or `timeout` has passed;
// returns whether it held. The condition is checked at least once.
bool WaitUntil(const std::function<bool()>& condition, Timeout timeout, Timeout poll = Timeout(10));

// Returns once the thread that owns `window` is back in its message loop
// (what it was doing then is done; something posted may still wait), or
// once it has not answered for a few seconds.
void Settle(HWND window);

// For what a person sees change after an action (a colour on the screen, a
// text, a state): reads until `read()` gives `expected` or `timeout` has
// passed, and gives the last value read, so that
//   EXPECT_EQ(ui::Eventually([&] { return BoxColour(box); }, white), white);
// shows what was there instead when it never came.
template <typename Read, typename T>
auto Eventually(Read read, const T& expected, Timeout timeout = kWait) -> decltype(read()) {
  auto value = read();
  WaitUntil(
      [&] {
        value = read();
        return value == expected;
      },
      timeout);
  return value;
}

}  // namespace ui
