// Small helpers for the launcher's in-process Windows tests; files and folders
// come from the UI test driver (driver/files.h).
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace test {

// Dispatches this thread's messages until `done` holds or `timeout` passes;
// returns whether `done` held.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(5);
  }
}

inline void Pump() {
  PumpUntil([] { return false; }, std::chrono::milliseconds(50));
}

}  // namespace test
