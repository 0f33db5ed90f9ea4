#include "driver/wait.h"

#include <windows.h>

namespace ui {

bool WaitUntil(const std::function<bool()>& condition, Timeout timeout, Timeout poll) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(static_cast<DWORD>(poll.count()));
  }
}

}  // namespace ui
