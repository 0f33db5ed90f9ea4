/*
 * A modal prompt built in pixels in OnInit. The OK handler copies the field into text_, and Ask
 * returns text_ only for IDOK.
 */
#include "creator/win/input_box.h"

#include "creator/texts.h"

namespace creator {

win::Dialog::Frame InputBox::Describe() const {
  return {title_, kFixedStyleWithClose, 0, Pixels(0, 0, 356, 118)};
}

void InputBox::OnInit() {
  // The field first: it takes the focus and leads the Tab order.
  HWND text = AddControl(L"EDIT", text_.c_str(), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                         WS_EX_CLIENTEDGE, Pixels(9, 86, 338, 21), kTextId);
  AddControl(L"BUTTON", texts::kInputOk, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
             Pixels(282, 9, 65, 23), IDOK);
  AddControl(L"BUTTON", texts::kInputCancel, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
             Pixels(282, 38, 65, 23), IDCANCEL);
  AddControl(L"STATIC", prompt_.c_str(), WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
             Pixels(9, 9, 263, 71), kPromptId);
  // Selecting all of the default text lets typing replace it.
  SendMessageW(text, EM_SETSEL, 0, -1);
}

bool InputBox::OnCommand(int id, int, HWND) {
  if (id == IDOK) {
    text_ = win::GetText(Item(kTextId));
    End(IDOK);
    return true;
  }
  return false;  // IDCANCEL: the base ends the box
}

// Cancelling and accepting an empty field both give "", so the caller cannot tell them apart.
std::wstring InputBox::Ask(HWND owner) { return ShowModal(owner) == IDOK ? text_ : L""; }

std::wstring AskText(HWND owner, const std::wstring& prompt, const std::wstring& title) {
  InputBox box(prompt, title);
  return box.Ask(owner);
}

}  // namespace creator
