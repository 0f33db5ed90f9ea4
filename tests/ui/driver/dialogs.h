// Dialog boxes and simple controls of another process (or of this one, from a
// thread of its own while a modal dialog runs): finding a dialog by its
// caption, typing into edit boxes, pressing keys, reading and picking list-box
// entries.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "driver/wait.h"

namespace ui {

// A visible dialog box (class "#32770") of the process with exactly this
// caption; nullptr when none came within `timeout`.
HWND WaitForDialog(DWORD process_id, const std::wstring& caption, Timeout timeout);
// The descendant of `top` with this control id; nullptr when there is none.
HWND ControlById(HWND top, int id);

// Each action here raises ui::Unreachable, naming the control, when a person
// could not reach it (driver/reach.h).

// Replaces an edit box's text as typing would: the box tells its parent of
// the change (EN_CHANGE). Sent, so it has happened on return.
bool SetEditText(HWND edit, const std::wstring& text);
// Each character of `text` typed into `edit` as the keyboard gives it once
// translated (WM_CHAR, sent in turn): the box's own limits apply.
void TypeKeys(HWND edit, const std::wstring& text);
// A key pressed and released on `window` (posted, through the program's
// message loop, so a dialog's keyboard handling sees it).
void PressKey(HWND window, UINT virtual_key);
// Alt and `letter` on `window`, as the keyboard gives them once translated
// (WM_SYSCHAR, posted): the program's loop takes it as a mnemonic.
void PressAltKey(HWND window, wchar_t letter);
// Checks or clears a check box as a click would (its parent hears
// BN_CLICKED, sent without waiting like PressButton).
void SetCheck(HWND check_box, bool checked);
bool IsChecked(HWND check_box);

// The system's open-file dialog: `path` typed as the file name, then Open
// (posted). False when the dialog has no file name box.
bool AnswerFileDialog(HWND dialog, const std::wstring& path);

std::vector<std::wstring> ListBoxEntries(HWND list);
int ListBoxSelection(HWND list);  // -1 without one
// Presses a push button (BM_CLICK) without waiting for it: unlike a posted
// click, it is handled before any message sent after it (so a WM_NULL sent
// next returns once the click has been handled, or once a modal window it
// opened is up).
void PressButton(HWND button);
// The dialog's own Cancel button (IDCANCEL) pressed, posted: the system's
// file, folder and colour dialogs and ours alike.
void CancelDialog(HWND dialog);
// Selects an entry as a click does (the parent hears LBN_SELCHANGE), or
// double-clicks it (LBN_SELCHANGE, then LBN_DBLCLK); sent without waiting,
// like PressButton.
void ClickListBoxEntry(HWND list, int index);
void DoubleClickListBoxEntry(HWND list, int index);

}  // namespace ui
