// Running the measuring probe (sight_probe.h) in the program that owns some
// controls: called directly when that program is this one, otherwise loaded
// into it for as long as this object lives.
#pragma once

#include <windows.h>

#include <vector>

#include "driver/sight_probe.h"

namespace ui {

class ProbeRun {
 public:
  // Throws std::runtime_error when the probe cannot be loaded there.
  explicit ProbeRun(DWORD process_id);
  ProbeRun(const ProbeRun&) = delete;
  ProbeRun& operator=(const ProbeRun&) = delete;
  // Unloads the probe, unless a measurement was given up on (the program may
  // still be running it).
  ~ProbeRun();

  // Measures the entries of `batch` (a ProbeBatch, its entries, then their
  // texts) and fills in the answers and the metrics. Throws
  // std::runtime_error when the program does not measure in time.
  void Measure(std::vector<char>& batch);

 private:
  DWORD process_id_ = 0;
  HANDLE process_ = nullptr;  // another process's, else nullptr
  HMODULE remote_module_ = nullptr;
  bool given_up_ = false;
};

}  // namespace ui
