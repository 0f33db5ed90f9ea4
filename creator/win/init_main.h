// InitMain: the creator's start-up routine and the helpers it shares with the
// wizard: the window icons, the version strings, the drive test.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace creator {

// Start-up in its order: the shell library, the drive of the creator's
// folder, the common controls, the wizard made and shown, then the root
// directory (asked for when the creator's drive may not hold it). Runs the
// message loop until the wizard is closed; returns the exit code.
int InitMain();

// Gives `hwnd` and its top-level owner the large and small pictures of the
// program's icon group `resource`.
void SetFormIcon(HWND hwnd, const wchar_t* resource);

// One named string of a file's version information (the key as
// creator/version_string.h numbers it); "" without one.
std::wstring ReadVersionString(const std::wstring& file_path, int key);
// Several, in the order of `keys`, from one reading of the file.
std::vector<std::wstring> ReadVersionStrings(const std::wstring& file_path,
                                             std::initializer_list<int> keys);

// `ClassifyDrive`: whether the drive of `path` (its first three characters)
// may hold the root directory.
bool ClassifyDrive(const std::wstring& path);

// The running creator's folder as the system reports folders (a drive root
// keeps its "\").
std::wstring CreatorFolder();

}  // namespace creator
