/*
 * A dialog for entering one menu command, built in OnInit from controls placed in twips. Show
 * clears result_ and seeds its kind from the input, then runs the dialog modally. While it is
 * open, OnCommand keeps OK enabled only while both text fields hold text. The two browse buttons
 * put the chosen path, relative to the root directory, into the path field and set the kind box.
 * OK copies both fields and the shown kind into result_. OnDpiChanged moves the separator and
 * rescales the two picture buttons.
 */
#include "creator/win/inf_entry_dialog.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/win/choosers.h"
#include "creator/win/root_directory.h"
#include "win32/screen_units.h"
#include "win32/tool_tips.h"
#include "win32/window.h"

namespace creator {

namespace {

constexpr DWORD kEditStyle = WS_TABSTOP | WS_VISIBLE | ES_AUTOHSCROLL;

}  // namespace

InfEntryResult INFMnuItem::Show(HWND owner) {
  // The reset keeps a second Show of the same object from returning the previous answer. Kind is
  // seeded from the input because the OK handler overwrites it only when the box shows item 0 or
  // 1.
  result_ = InfEntryResult{};
  result_.Kind = input_.Kind;
  // When ShowModal gives -1, the answer is reported as not accepted, with the text fields left
  // empty.
  if (ShowModal(owner) == -1) result_.Acepte = false;
  return result_;
}

win::Dialog::Frame INFMnuItem::Describe() const {
  // No close box: OK and Cancel are the only ways out.
  return {input_.caption, kFixedStyle, 0, Twips(0, 0, 5400, 2520)};
}

void INFMnuItem::OnInit() {
  const DWORD label = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
  // The field labels end just before their fields, as designed, whatever
  // the font makes of their width.
  const DWORD field_label = WS_VISIBLE | SS_RIGHT | SS_NOPREFIX;
  const win::DesignLayout::Fit before_fields = {win::DesignLayout::kEndAt, 1560};
  // Two lines of text, higher up: the design's one line would show only the
  // first.
  AddControl(L"STATIC", texts::kEntryAdvice, label, 0, Twips(120, 60, 5175, 390), 0);
  AddControl(L"STATIC", texts::kEntryTextLabel, field_label, 0, Twips(345, 480, 1200, 255), 0,
             before_fields);
  AddControl(L"EDIT", input_.menu_text.c_str(), kEditStyle, WS_EX_CLIENTEDGE,
             Twips(1560, 480, 3735, 300), kTextBox);
  AddControl(L"STATIC", texts::kEntryPathLabel, field_label, 0, Twips(120, 1020, 1425, 255), 0,
             before_fields);
  AddControl(L"EDIT", input_.path.c_str(), kEditStyle, WS_EX_CLIENTEDGE,
             Twips(1560, 960, 2895, 300), kComandtxt);
  HWND search_file = AddControl(L"BUTTON", texts::kBrowse, WS_TABSTOP | WS_VISIBLE, 0,
                                Twips(4560, 945, 330, 330), kBtnSearchf);
  HWND search_folder = AddControl(L"BUTTON", L"", WS_TABSTOP | WS_VISIBLE, 0,
                                  Twips(4965, 945, 330, 330), kBtnSearch);
  AddControl(L"STATIC", texts::kKindLabel, field_label, 0, Twips(1125, 1500, 400, 255), 0,
             before_fields);
  // Taller than it shows: room for the open list.
  HWND combo = AddControl(L"COMBOBOX", L"", WS_TABSTOP | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                          0, Twips(1560, 1440, 1215, 315 + 1200), kCmbKind);
  // The order of adding makes item 0 the file and item 1 the folder; SetKind and the OK handler
  // both rely on this.
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts::kKindFile));
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts::kKindFolder));
  // The first call creates the separator; later calls only move it.
  PlaceSeparator(dpi());
  HWND options = AddControl(L"BUTTON", L"", WS_TABSTOP | WS_VISIBLE, 0, Twips(120, 2055, 330, 330),
                            kBtnOptions);
  AddControl(L"BUTTON", input_.ok_caption.c_str(), WS_TABSTOP | WS_VISIBLE | BS_DEFPUSHBUTTON, 0,
             Twips(3000, 2055, 1125, 345), kBtnOK);
  AddControl(L"BUTTON", input_.cancel_caption.c_str(), WS_TABSTOP | WS_VISIBLE, 0,
             Twips(4170, 2055, 1125, 345), kBtnCancel);

  // The tips name the two browse buttons and the options button, two of which carry only a
  // picture.
  HWND tips = win::CreateToolTips(hwnd());
  win::AddToolTip(tips, hwnd(), search_file, texts::kFindFilesTip);
  win::AddToolTip(tips, hwnd(), search_folder, texts::kFindFolderTip);
  win::AddToolTip(tips, hwnd(), options, texts::kOptionsTip);
  // The pictures go on only after their buttons exist, at the current dpi; OnDpiChanged reapplies
  // that dpi.
  folder_picture_.Implement(search_folder, L"FOLDER", L"FOLDER", win::ImageButton::Align::kCentre,
                            dpi());
  options_picture_.Implement(options, L"CONFI", L"CONFI", win::ImageButton::Align::kCentre, dpi());

  // These run after every control exists, because UpdateOk reads both fields: when the input's
  // menu text or path is empty, OK starts out disabled.
  SetKind(input_.Kind);
  UpdateOk();
}

void INFMnuItem::PlaceSeparator(int dpi) {
  // A twip is 1/1440 inch, so at 96 dpi the 5175-twip line comes to about 345 pixels wide.
  const RECT line = win::DesignLayout::ToPixels(Twips(120, 1920, 5175, 30), dpi);
  // No window exists yet on the first call, so a later DPI change moves the separator instead of
  // making a second one.
  if (lbt_.hwnd()) {
    lbt_.PlaceAt(line.left, line.top, line.right - line.left, dpi);
  } else {
    lbt_.Create(hwnd(), line.left, line.top, line.right - line.left, L"", dpi);
  }
}

void INFMnuItem::OnDpiChanged() {
  PlaceSeparator(dpi());
  folder_picture_.SetDpi(dpi());
  options_picture_.SetDpi(dpi());
}

void INFMnuItem::UpdateOk() {
  // Blanks count as text: the advice about them is only advice.
  const bool filled =
      GetWindowTextLengthW(Item(kTextBox)) > 0 && GetWindowTextLengthW(Item(kComandtxt)) > 0;
  EnableWindow(Item(kBtnOK), filled);
}

// Index 0 is the file and index 1 is the folder, matching the order of CB_ADDSTRING in OnInit.
void INFMnuItem::SetKind(bool file) { SendMessageW(Item(kCmbKind), CB_SETCURSEL, file ? 0 : 1, 0); }

void INFMnuItem::BrowseFile() {
  const std::wstring file =
      ShowOpenDialog(hwnd(), {{texts::kEntryFilesFilter, texts::kEntryFilesPattern}},
                     texts::kChooseFile, RootDirectory());
  // An empty path means the author cancelled the chooser, so the field and the kind stay as they
  // were.
  if (file.empty()) return;
  win::SetText(Item(kComandtxt), StripRootDirectory(file));
  SetKind(true);
}

void INFMnuItem::BrowseFolder() {
  const std::wstring folder = BrowseForFolder(hwnd(), L"");
  if (folder.empty()) return;
  win::SetText(Item(kComandtxt), StripRootDirectory(folder));
  SetKind(false);
}

// Every id handled here returns true, even for notifications it ignores; other ids return false
// and go to the base.
bool INFMnuItem::OnCommand(int id, int code, HWND) {
  switch (id) {
    case kTextBox:
    case kComandtxt:
      if (code == EN_CHANGE) UpdateOk();
      return true;
    case kBtnSearchf:
      if (code == BN_CLICKED) BrowseFile();
      return true;
    case kBtnSearch:
      if (code == BN_CLICKED) BrowseFolder();
      return true;
    case kBtnOptions:
      if (code == BN_CLICKED) ShowConfigDialog(hwnd());
      return true;
    case kBtnOK: {
      // Enter reaches here too, also while OK is disabled.
      if (!IsWindowEnabled(Item(kBtnOK))) return true;
      result_.Acepte = true;
      // With no selection, CB_GETCURSEL gives CB_ERR, and neither test matches.
      const LRESULT shown = SendMessageW(Item(kCmbKind), CB_GETCURSEL, 0, 0);
      if (shown == 0) result_.Kind = true;
      if (shown == 1) result_.Kind = false;
      result_.menu_text = win::GetText(Item(kTextBox));
      result_.path = win::GetText(Item(kComandtxt));
      End(IDOK);
      return true;
    }
    case kBtnCancel:
      // The fields are not read here, so the caller gets the empty text and path that Show set.
      result_.Acepte = false;
      End(IDCANCEL);
      return true;
    default:
      return false;
  }
}

}  // namespace creator
