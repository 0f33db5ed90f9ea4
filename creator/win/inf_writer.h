// WriteAutorunInfo: "AutoRun.inf" written into the root directory, after the
// author has agreed to replace one that is there. The file is replaced in
// one step, so a failed write leaves the previous one as it was.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "creator/autorun_info.h"

namespace creator {

// Asks, writes and reports to the author with message boxes owned by
// `owner`. Once the file is in place `save_button` is disabled and the
// success box shown; true then. False when the author declined or writing
// failed (the error box names the step). The question names the lines
// `info` keeps from the file the page was filled from and `replaced_lines`,
// those of that file which its values replace.
bool WriteAutorunInfo(HWND owner, HWND save_button, const std::wstring& root,
                      const AutorunInfo& info,
                      const std::vector<std::wstring>& replaced_lines = {});

// Whether `path` is a file with exactly the archive attribute: what an icon
// needs for Windows to show it (a read-only, hidden or system file, a folder
// or a missing file does not count).
bool IsArchiveOnlyFile(const std::wstring& path);

// The moment of writing, in the system's general date format: the short
// date, and the time unless it is exactly midnight.
std::wstring GeneralDate(const SYSTEMTIME& moment);

}  // namespace creator
