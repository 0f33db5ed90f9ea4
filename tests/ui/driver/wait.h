// Bounded waiting.
#pragma once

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

}  // namespace ui
