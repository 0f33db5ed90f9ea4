// Programs started by a test.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver/wait.h"

namespace ui {

struct StartOptions {
  // Working folder; empty: the executable's own folder.
  std::wstring folder;
  // What follows the quoted executable on the command line.
  std::wstring arguments;
  // Changes to the test's environment for the program: a value sets the
  // variable, nullopt removes it.
  std::vector<std::pair<std::wstring, std::optional<std::wstring>>> environment;
};

// A started program. The destructor ends it (TerminateProcess) unless it has
// ended by itself. Move-only.
class Process {
 public:
  // Throws std::runtime_error when Windows cannot start it.
  static Process Start(const std::wstring& executable, const StartOptions& options = {});

  Process() = default;
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  DWORD id() const { return id_; }
  HANDLE handle() const { return handle_; }
  bool Running() const;
  // True when the program has ended within `timeout`.
  bool WaitForExit(Timeout timeout) const;
  // Its exit code, once it has ended.
  std::optional<DWORD> ExitCode() const;
  // Ends it at once and waits (bounded) until it is gone.
  void Kill();

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace ui
