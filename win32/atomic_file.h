// Replacing a file in one step, so that a failed write never leaves half a
// file where a good one stood.
#pragma once

#include <windows.h>

#include <string>

namespace win {

// Writes `bytes` into a temporary file beside `path`, flushes it, and moves
// it over `path` in one step. Returns ERROR_SUCCESS, or the Windows error of
// the step that failed; then the temporary file is gone and whatever stood at
// `path` is as it was (a read-only file there is not replaced).
DWORD ReplaceFileAtomically(const std::wstring& path, const std::string& bytes);

// What Windows says of an error code, without the trailing line break.
std::wstring ErrorDescription(DWORD error);

}  // namespace win
