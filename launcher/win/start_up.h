// MainIcon: the launcher's start-up routine and the helpers it shares with the
// main window: the document and its temporary copy, the single-instance tag,
// the drive's shell icon, the application's message box.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "launcher/start_up_paths.h"
#include "win32/handles.h"

namespace launcher {

class frmMainParts;

// The title of the hidden "STATIC" window that marks a running launcher.
inline constexpr wchar_t kInstanceTag[] = L"Brisola:18:02:2009:21:00:01";

// The menu document every reading step opens (DocumentPath), and whether it is
// the launcher's own temporary copy, the only file the launcher may delete.
struct DocumentSource {
  std::wstring path;
  bool is_temporary_copy = false;
};

// The launcher's start-up routine: forms the paths, reports a missing document,
// copies it, refuses a second instance, opens the main window with `parts`
// (nullptr: the window's own children only) and runs the message loop until
// the window closes. Returns the process's exit code.
int MainIcon(std::unique_ptr<frmMainParts> parts);

// Copies the document to `copy_path` and returns the copy, writable so that it
// can be replaced and deleted later. When no copy can be made (no temporary
// folder, the folder not writable, an earlier copy locked, the copy path naming
// the document itself) returns the document where it is, untouched.
DocumentSource PrepareDocument(const std::wstring& document_path,
                               const std::optional<std::wstring>& copy_path);

// Deletes the launcher's temporary copy; never anything else.
void DeleteTemporaryCopy(const DocumentSource& document);

// True when another launcher runs; otherwise creates this process's tag window
// (never shown, never destroyed) and returns false.
bool IsAlreadyRunning();

// The shell's icon for `path` taken as a file name (a drive root gives the
// drive's icon): small or large.
win::OwnedIcon GetShellIcon(const std::wstring& path, bool large);

// A message box with an OK button and the application title as its caption.
void ShowAppMessage(HWND owner, const std::wstring& text);

// An environment variable's value; nullopt when it is not set.
std::optional<std::wstring> EnvironmentVariable(const wchar_t* name);

}  // namespace launcher
