// The text-input box: a prompt, a text field, "Aceptar" and "Cancelar";
// Enter accepts, Esc cancels.
#pragma once

#include <windows.h>

#include <string>

#include "win32/dialog.h"

namespace creator {

class InputBox : public win::Dialog {
 public:
  InputBox(std::wstring prompt, std::wstring title, std::wstring default_text = L"")
      : prompt_(std::move(prompt)), title_(std::move(title)), text_(std::move(default_text)) {}

  // Shows the box modally; the text typed, or "" when cancelled.
  std::wstring Ask(HWND owner);

  static constexpr int kTextId = 100;
  static constexpr int kPromptId = 101;

 protected:
  Frame Describe() const override;
  void OnInit() override;
  bool OnCommand(int id, int code, HWND control) override;

 private:
  std::wstring prompt_;
  std::wstring title_;
  std::wstring text_;
};

// The usual call: the answer, or "" when cancelled.
std::wstring AskText(HWND owner, const std::wstring& prompt, const std::wstring& title);

}  // namespace creator
