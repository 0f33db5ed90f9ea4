/*
 * Polls a condition against a steady_clock deadline, and lets a window's thread finish its current
 * work by sending it a message that does nothing.
 */
#include "driver/wait.h"

#include <windows.h>

namespace ui {

bool WaitUntil(const std::function<bool()>& condition, Timeout timeout, Timeout poll) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    // Tested after the condition, so a condition that holds at the deadline still counts.
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(static_cast<DWORD>(poll.count()));
  }
}

void Settle(HWND window) {
  DWORD_PTR ignored = 0;
  // Failure is ignored: a hung window simply ends the wait.
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

}  // namespace ui
