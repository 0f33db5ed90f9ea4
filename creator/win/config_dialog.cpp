#include "creator/win/config_dialog.h"

#include "creator/texts.h"
#include "creator/win/choosers.h"
#include "creator/win/root_directory.h"
#include "document/blanks.h"

namespace creator {

win::Dialog::Frame Config::Describe() const {
  // A resizable border without the control box.
  return {texts::kConfigCaption, WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, Twips(0, 0, 6930, 1545)};
}

void Config::OnInit() {
  // Two lines of text: the design's one line would show only the first.
  AddControl(L"STATIC", texts::kConfigLabel, 0, 0, Twips(240, 180, 6135, 390), kLabel);
  AddControl(L"EDIT", RootDirectory().c_str(), WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
             Twips(120, 600, 6195, 300), kTextBox);
  HWND search = AddControl(L"BUTTON", L"", WS_TABSTOP | BS_PUSHBUTTON, 0,
                           Twips(6435, 585, 330, 330), kBtnSearch);
  search_picture_.Implement(search, L"FOLDER", L"FOLDER", win::ImageButton::Align::kCentre, dpi());
  AddControl(L"BUTTON", texts::kConfigChange, WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
             Twips(4440, 1080, 1125, 315), IDOK);
  AddControl(L"BUTTON", texts::kConfigCancel, WS_TABSTOP | BS_PUSHBUTTON, 0,
             Twips(5640, 1080, 1125, 315), IDCANCEL);
  EnableWindow(Item(IDOK), !RootDirectory().empty());
}

void Config::OnDpiChanged() { search_picture_.SetDpi(dpi()); }

bool Config::OnCommand(int id, int code, HWND) {
  switch (id) {
    case kTextBox:
      // Blanks count: only an empty field has nothing to change to.
      if (code == EN_CHANGE) EnableWindow(Item(IDOK), GetWindowTextLengthW(Item(kTextBox)) > 0);
      return true;
    case kBtnSearch:
      if (code == BN_CLICKED) {
        const std::wstring folder = BrowseForFolder(hwnd(), texts::kChooseFolder);
        if (!folder.empty()) win::SetText(Item(kTextBox), folder);
      }
      return true;
    case IDOK:
      // Enter reaches here even while "Cambiar" is disabled.
      if (!IsWindowEnabled(Item(IDOK))) return true;
      RootDirectory() = document::TrimBlanks(win::GetText(Item(kTextBox)));
      Acepte = true;
      End(IDOK);
      return true;
    default:
      return false;
  }
}

bool ShowConfigDialog(HWND owner) {
  Config dialog;
  dialog.ShowModal(owner);
  return dialog.Acepte;
}

}  // namespace creator
