// Files and folders around the programs under test.
#pragma once

#include <optional>
#include <string>

#include "driver/wait.h"

namespace ui {

bool FileExists(const std::wstring& path);
bool WaitForFile(const std::wstring& path, Timeout timeout);
bool WaitForFileGone(const std::wstring& path, Timeout timeout);
// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
// Removes a file or a folder with everything in it, read-only files too.
void RemoveTree(const std::wstring& path);

// This process's TEMP, the temporary folder the programs it starts inherit.
std::wstring TempFolder();
// The folder of this test program.
std::wstring ProgramFolder();
// A path from the build (CMake's, a Unix path under Wine) as Windows sees it:
// Unix paths through Wine's drive Z:.
std::wstring WindowsPath(const std::string& build_path);

// A fresh, empty folder beside the test program, removed with its contents
// when the object goes (after the programs using it, if declared before them).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::wstring& name);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();
  const std::wstring& path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

}  // namespace ui
