// How the item boxes show the message of a failed step. Replaceable, so that a
// test can read the text instead of facing a modal box.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace itembox {

using MessageHandler = std::function<void(HWND owner, const std::wstring& text)>;

// Replaces the handler; an empty one brings back the message box (OK button,
// no icon, the caption given below).
void SetMessageHandler(MessageHandler handler);

// Caption of the message box: the program's title.
void SetMessageCaption(const std::wstring& caption);

void ShowMessage(HWND owner, const std::wstring& text);

// The system's description of `error`, without the closing line break.
std::wstring ErrorDescription(DWORD error);

}  // namespace itembox
