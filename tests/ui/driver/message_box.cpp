#include "driver/message_box.h"

#include <algorithm>

#include "driver/reach.h"
#include "driver/window_query.h"

namespace ui {

namespace {

std::wstring WithoutMarks(std::wstring text) {
  text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
  return text;
}

MessageBoxInfo Read(HWND box) {
  MessageBoxInfo info;
  info.hwnd = box;
  info.caption = WindowText(box);
  std::vector<Control> buttons;
  for (const Control& control : ListControls(box)) {
    if (!control.visible) continue;
    const LONG style = GetWindowLongW(control.hwnd, GWL_STYLE);
    if (_wcsicmp(control.class_name.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) != SS_ICON &&
        !control.text.empty()) {
      info.text = control.text;
    } else if (_wcsicmp(control.class_name.c_str(), L"Button") == 0) {
      buttons.push_back(control);
    }
  }
  std::sort(buttons.begin(), buttons.end(),
            [](const Control& a, const Control& b) { return a.rect.left < b.rect.left; });
  for (const Control& button : buttons) info.buttons.push_back(WithoutMarks(button.text));
  return info;
}

}  // namespace

std::optional<MessageBoxInfo> FindMessageBox(DWORD process_id) {
  const auto boxes = FindTopWindows({L"#32770", L"", process_id, true});
  if (boxes.empty()) return std::nullopt;
  return Read(boxes.front());
}

std::optional<MessageBoxInfo> WaitForMessageBox(DWORD process_id, Timeout timeout) {
  std::optional<MessageBoxInfo> box;
  WaitUntil(
      [&] {
        box = FindMessageBox(process_id);
        // The box is listed before its text is set; wait for it to be complete.
        return box && !box->buttons.empty();
      },
      timeout);
  return box && !box->buttons.empty() ? box : std::nullopt;
}

bool AnswerMessageBox(const MessageBoxInfo& box, const std::wstring& button) {
  for (const Control& control : ListControls(box.hwnd)) {
    if (_wcsicmp(control.class_name.c_str(), L"Button") == 0 &&
        WithoutMarks(control.text) == WithoutMarks(button)) {
      RequireReachable(control.hwnd, "answer with");
      PostMessageW(box.hwnd, WM_COMMAND, MAKEWPARAM(control.id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(control.hwnd));
      return true;
    }
  }
  return false;
}

}  // namespace ui
