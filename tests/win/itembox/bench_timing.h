// What the item box benchmark's parts share: the clock, medians, a panel like
// the launcher's, and waiting until every window has painted.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

#include "itembox/layout.h"
#include "win32/window.h"

namespace itembox_bench {

inline double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Where the menu builder puts box i: two columns, row after row (pixels).
inline RECT Place(int i) {
  const int left = 24 + (i % 2) * (itembox::kTemplateBoxWidth + 24);
  const int top = 16 + (i / 2) * (itembox::kTemplateBoxHeight + 33);
  return {left, top, left + itembox::kTemplateBoxWidth, top + itembox::kTemplateBoxHeight};
}

// A shown, clipping container like the launcher's panel, fresh for every run.
class Panel : public win::Window {
 public:
  explicit Panel(HWND host) {
    RECT client;
    GetClientRect(host, &client);
    CreateWin(L"ItemBoxBenchPanel", WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
              L"", 0, 0, client.right, client.bottom, host, nullptr, CS_DBLCLKS,
              GetSysColorBrush(COLOR_BTNFACE));
  }
};

// Paints every window that waits for it and handles what that posts, until
// the queue is empty (at most a second): what the screen costs after a change.
inline void PaintUntilIdle() {
  const DWORD start = GetTickCount();
  do {
    RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MSG msg;
    bool any = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (!any) break;
  } while (GetTickCount() - start < 1000);
  GdiFlush();
}

}  // namespace itembox_bench
