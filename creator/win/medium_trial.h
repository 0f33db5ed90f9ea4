// "Probar": the launcher started on the root directory as Windows starts it
// from the medium, so that the author sees the menu before burning it; or,
// while a launcher runs, that launcher brought to the front.
#pragma once

#include <windows.h>

#include <string>

namespace creator {

// Which launcher: the program the saved "AutoRun.inf" names, when it is the
// launcher; else "AutoRun.exe" in the root directory, when it is; else the
// launcher beside the creator, copied into the root directory as
// "AutoRun.exe" once the author agrees (the launcher reads the menu beside
// itself). With none of them a message tells where to put one. Messages and
// the question are owned by `owner`.
void TryMedium(HWND owner, const std::wstring& root);

// Whether the file is the launcher, by the internal name of its version
// information.
bool IsLauncher(const std::wstring& path);

}  // namespace creator
