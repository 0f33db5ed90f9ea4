// Message boxes of another process: what they say, and answering them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/wait.h"

namespace ui {

struct MessageBoxInfo {
  HWND hwnd = nullptr;
  std::wstring caption;
  std::wstring text;
  std::vector<std::wstring> buttons;  // captions without their "&" marks, left to right
};

// The message box (a visible "#32770" window) the process shows now, if any.
std::optional<MessageBoxInfo> FindMessageBox(DWORD process_id);
std::optional<MessageBoxInfo> WaitForMessageBox(DWORD process_id, Timeout timeout);
// Presses the button with that caption ("&" marks ignored); false when the box
// has no such button.
bool AnswerMessageBox(const MessageBoxInfo& box, const std::wstring& button);

}  // namespace ui
