/*
 * Wraps module and file calls that report failure through an empty or nullopt result.
 * ExecutablePath doubles its buffer until the path fits. ReadWholeFile checks the size before
 * allocating, then reads in a loop until every byte is in or the file ends.
 */
#include "win32/program_files.h"

#include <new>
#include <vector>

#include "win32/handles.h"

namespace win {

std::wstring ExecutablePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was cut, so the buffer doubles (260, 520,
    // 1040 and so on) and the call repeats.
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

bool FileExists(const std::wstring& path) {
  // With a null buffer the call returns the length it would need, which is nonzero only when the
  // path resolves.
  return GetShortPathNameW(path.c_str(), nullptr, 0) != 0;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path, std::int64_t largest,
                                         DWORD* error) {
  DWORD ignored = 0;
  if (!error) error = &ignored;
  *error = 0;
  OwnedFile file(CreateFileW(path.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    *error = GetLastError();
    return std::nullopt;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size)) {
    *error = GetLastError();
    return std::nullopt;
  }
  // The size is checked before allocating, so an oversized file fails with ERROR_FILE_TOO_LARGE
  // rather than attempting a huge allocation.
  if (size.QuadPart > largest) {
    *error = ERROR_FILE_TOO_LARGE;
    return std::nullopt;
  }
  std::string bytes;
  try {
    bytes.resize(static_cast<size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    *error = ERROR_NOT_ENOUGH_MEMORY;
    return std::nullopt;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    // ReadFile may deliver fewer bytes than requested, so each pass asks for the remainder after
    // done.
    if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got,
                  nullptr)) {
      *error = GetLastError();
      return std::nullopt;
    }
    if (got == 0) break;  // the file shrank while it was read
    done += got;
  }
  // The result is trimmed to what was read when the file shrank.
  bytes.resize(done);
  return bytes;
}

}  // namespace win
