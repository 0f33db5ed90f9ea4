// The running program's own path, whether a file is there, and reading a
// small file whole: what both programs do with their executable and their
// documents.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace win {

// The full path of the running executable; "" when Windows does not say.
std::wstring ExecutablePath();

// A file exists when the system can give the short form of its path, the
// test both programs make before reading or replacing a document.
bool FileExists(const std::wstring& path);

// The bytes of the file, or nullopt with the system's error in `error`
// (ERROR_FILE_TOO_LARGE past `largest` bytes). Others may replace or delete
// the file while it is read: it is opened sharing everything, and a file
// that shrinks meanwhile gives what was there.
std::optional<std::string> ReadWholeFile(const std::wstring& path, std::int64_t largest,
                                         DWORD* error = nullptr);

}  // namespace win
