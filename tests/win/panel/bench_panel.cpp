// What the panel costs a tab switch and a wheel step, against plain Win32
// work on the same windows measured in the same run: creating the boxes (the
// rest of a tab switch) and moving each box with its own SetWindowPos.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "launcher/win/panel.h"
#include "test_windows.h"

namespace {

using panel_test::TestBox;

double NowMs() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

constexpr int kRepetitions = 5;
constexpr int kSteps = 10;

}  // namespace

int main() {
  const HWND host = panel_test::SharedHost();
  SetWindowPos(host, nullptr, 0, 0, 760, 525, SWP_NOZORDER | SWP_NOACTIVATE);
  std::printf("%-6s %12s %12s %8s %14s %14s %8s\n", "boxes", "build ms", "refresh ms", "ratio",
              "naive step ms", "wheel step ms", "ratio");
  for (int count : {40, 200, 400}) {
    std::vector<double> build, refresh, naive, wheel;
    for (int r = 0; r < kRepetitions; ++r) {
      launcher::DVBPanel panel;
      if (!panel.Create(host, {10, 70, 741, 510}, 0, L"ISPanel", 96)) return 1;
      RECT place = {};
      GetWindowRect(panel.hwnd(), &place);
      SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);

      // A tab switch: the boxes are made, then the panel measures them.
      std::vector<std::unique_ptr<TestBox>> boxes;
      double t = NowMs();
      for (int i = 0; i < count; ++i) {
        auto box = std::make_unique<TestBox>();
        const POINT at = panel_test::BoxPlace(i);
        if (!box->Create(panel.hwnd(), i, at.x, at.y)) return 1;
        boxes.push_back(std::move(box));
      }
      build.push_back(NowMs() - t);
      t = NowMs();
      panel.Refresh();
      refresh.push_back(NowMs() - t);
      UpdateWindow(host);

      // A wheel step, painted.
      t = NowMs();
      for (int s = 0; s < kSteps; ++s) {
        panel.ScrollDown();
        UpdateWindow(host);
      }
      wheel.push_back((NowMs() - t) / kSteps);

      // The same distance, one SetWindowPos per box, painted.
      const int dy = (panel.VScroll().small_change + 7) / 15;
      t = NowMs();
      for (int s = 0; s < kSteps; ++s) {
        for (auto& box : boxes) {
          const RECT r = panel_test::PlaceInParent(box->hwnd());
          SetWindowPos(box->hwnd(), nullptr, r.left, r.top + (s % 2 ? dy : -dy), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UpdateWindow(host);
      }
      naive.push_back((NowMs() - t) / kSteps);
      panel_test::PumpFor(10);
    }
    const double b = Median(build), f = Median(refresh), n = Median(naive), w = Median(wheel);
    std::printf("%-6d %12.1f %12.2f %8.3f %14.1f %14.1f %8.2f\n", count, b, f, f / b, n, w, w / n);
  }
  std::printf("refresh ratio: the panel's measuring against making the boxes it measures\n");
  std::printf("step ratio: one wheel step against moving every box with its own SetWindowPos\n");
  return 0;
}
