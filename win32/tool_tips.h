// Tool tips: one tip window for a window's controls, and a tip on each.
#pragma once

#include <windows.h>

namespace win {

// A tip window for the controls of `owner`, which takes it along when it
// goes; nullptr when Windows refuses.
HWND CreateToolTips(HWND owner);

// `text` shown over `control`, a child of `owner`; nothing without tips or
// control.
void AddToolTip(HWND tips, HWND owner, HWND control, const wchar_t* text);

}  // namespace win
