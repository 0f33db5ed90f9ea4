// Opening a medium for editing: "Fablino.exe PATH", where PATH is the
// medium's folder or a file in it (what Windows passes when "AutoRun.xml" is
// dropped on the creator's icon). The folder becomes the root directory and
// its "AutoRun.xml" and "AutoRun.inf" fill the wizard.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace creator {

class Init;

// The folder named on the command line, as the root directory takes it (full
// path, no separator at the end but a drive root's). nullopt without an
// argument; `missing` gets the argument as given when it names nothing that
// exists (the creator then starts as without one).
std::optional<std::wstring> OpeningFolder(std::wstring* missing);

// Tells the author that the path given on the command line does not exist.
void TellOpeningPathMissing(HWND owner, const std::wstring& path);

// Reads the folder's "AutoRun.xml" and "AutoRun.inf", when there, into the
// wizard, and tells the author where the document breaks, which item titles
// repeat and which lines of "AutoRun.inf" repeat a key the autorun page
// shows. Nothing is written.
void OpenMedium(Init& wizard, const std::wstring& folder);

}  // namespace creator
