// What the Windows benchmarks that count in frames share: a clock in
// milliseconds, medians, and the length of a 60 Hz frame.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace bench {

constexpr double kFrameMs = 1000.0 / 60.0;

inline double NowMs() {
  static const double ticks_per_ms = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) / ticks_per_ms;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
