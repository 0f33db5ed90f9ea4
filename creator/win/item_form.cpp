/*
 * Builds and runs the modal item editor: it lays out labels, nine text boxes, four browse buttons,
 * two check boxes and the OK, Cancel and options buttons, then shows the caller's values in them.
 * Show seeds `result_` from the input and blocks in ShowModal. OnInit creates the controls, closes
 * every field that depends on a path and calls Fill, whose change rules reopen fields to match the
 * values. While the dialog runs, OnCommand sends edits to TextChanged, browse clicks to Browse and
 * the closing buttons to Read, which fills `result_`. OnMessage paints each text box on a colour
 * that shows whether it is open.
 */
#include "creator/win/item_form.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/win/choosers.h"
#include "creator/win/root_directory.h"
#include "win32/tool_tips.h"
#include "win32/window.h"

namespace creator {

namespace {

// The text boxes by their design numbers.
enum Box {
  // The numbers are offsets from kTextBox, so box i is control kTextBox + i. The labels use the
  // same numbers from kLabel, and the loops in MakeControls and OnCommand assume they run 0 to 8
  // with no gaps.
  kTitle = 0,
  kPrimaryPath = 1,
  kPrimaryCaption = 2,
  kSecondaryPath = 3,
  kSecondaryCaption = 4,
  kImage = 5,
  kDescription = 6,
  kPrimaryParam = 7,
  kSecondaryParam = 8,
};

// One-line boxes scroll sideways as the text grows; the description wraps.
constexpr DWORD kLineStyle = WS_TABSTOP | ES_AUTOHSCROLL;
// The description is the only multi-line box. ES_WANTRETURN lets Enter start a new line there
// instead of reaching the dialog.
constexpr DWORD kDescriptionStyle =
    WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

}  // namespace

// Defined here, where win::ImageButton is complete, because `pictures_` holds unique_ptrs to it.
ItemForm::~ItemForm() = default;

// An empty input caption falls back to the standard item-form caption. The size is given in twips,
// 6990 by 9120.
win::Dialog::Frame ItemForm::Describe() const {
  const wchar_t* caption =
      input_.caption.empty() ? texts::kItemFormCaption : input_.caption.c_str();
  return {caption, kFixedStyle, 0, Twips(0, 0, 6990, 9120)};
}

// Resetting `result_` clears a previous run's Acepte. Copying the input values into it is what
// OnInit later passes to Fill.
ItemFormResult ItemForm::Show(HWND owner) {
  result_ = {};
  result_.values = input_.values;
  ShowModal(owner);
  return result_;
}

void ItemForm::MakeControls() {
  // Every label is 195 twips high and is drawn with SS_NOPREFIX, so an ampersand in its text shows
  // as it is.
  auto label = [this](int id, const wchar_t* text, int left, int top, int width) {
    AddControl(L"STATIC", text, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, Twips(left, top, width, 195),
               id);
  };
  // A box's control id is kTextBox plus its design number, which is how Box(i) and OnCommand find
  // it again.
  auto box = [this](int i, int left, int top, int width, int height, DWORD style = kLineStyle) {
    AddControl(L"EDIT", L"", style, WS_EX_CLIENTEDGE, Twips(left, top, width, height),
               kTextBox + i);
  };
  // Browse buttons are 330-twip squares with ids kBrowse + 0 to 3, matching the `which` values
  // that Browse handles.
  auto browse = [this](int i, const wchar_t* text, int left, int top) {
    AddControl(L"BUTTON", text, kButtonStyle, 0, Twips(left, top, 330, 330), kBrowse + i);
  };
  // The check box ids are kMinimize + 0 for the primary button and kMinimize + 1 for the secondary
  // one.
  auto check = [this](int i, int top) {
    AddControl(L"BUTTON", texts::kMinimizeCheck, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0,
               Twips(360, top, 6255, 195), kMinimize + i);
  };

  // Creation order is the Tab order: down the dialog, each label before its box.
  label(kLabel + 0, texts::kTitleLabel, 270, 240, 560);
  box(kTitle, 840, 225, 3015, 285);
  label(kLabel + 5, texts::kImageLabel, 120, 720, 710);
  box(kImage, 840, 720, 5415, 285);
  // Button 2 is the image browser. The box ends at 840 + 5415 = 6255, and the button starts at
  // 6405.
  browse(2, texts::kBrowse, 6405, 697);

  AddControl(L"BUTTON", texts::kPrimaryFrame, WS_VISIBLE | BS_GROUPBOX, 0,
             Twips(120, 1200, 6735, 2895), kPrimaryFrame);
  label(kLabel + 1, texts::kPathLabel, 360, 1560, 5000);
  box(kPrimaryPath, 360, 1800, 5895, 285);
  browse(0, texts::kBrowse, 6405, 1777);
  label(kParamLabel + 0, texts::kParamLabel, 360, 2265, 3000);
  box(kPrimaryParam, 360, 2520, 3135, 285);
  label(kLabel + 2, texts::kButtonTextLabel, 360, 3000, 3000);
  box(kPrimaryCaption, 360, 3240, 2175, 285);
  check(0, 3720);

  AddControl(L"BUTTON", texts::kSecondaryFrame, WS_VISIBLE | BS_GROUPBOX, 0,
             Twips(120, 4320, 6735, 2895), kSecondaryFrame);
  label(kLabel + 4, texts::kPathLabel, 360, 4680, 5000);
  // This box is narrower than the primary one (5400 against 5895) to leave room for two buttons.
  // The file browser sits at 5925, and the folder browser, an icon button, at 6405.
  box(kSecondaryPath, 360, 4920, 5400, 285);
  browse(1, texts::kBrowse, 5925, 4890);
  // The folder chooser is Browse's default case, and it also fills the secondary path.
  AddControl(L"BUTTON", L"", kButtonStyle | BS_ICON, 0, Twips(6405, 4890, 330, 330), kBrowse + 3);
  label(kParamLabel + 1, texts::kParamLabel, 360, 5400, 3000);
  box(kSecondaryParam, 360, 5640, 3135, 285);
  label(kLabel + 3, texts::kButtonTextLabel, 360, 6120, 3000);
  box(kSecondaryCaption, 360, 6360, 2175, 285);
  check(1, 6840);

  label(kLabel + 6, texts::kDescriptionLabel, 120, 7320, 3000);
  box(kDescription, 120, 7680, 6735, 885, kDescriptionStyle);
  AddControl(L"BUTTON", input_.ok_text.c_str(), kButtonStyle, 0, Twips(4560, 8640, 1095, 315),
             kBtnOK);
  AddControl(L"BUTTON", input_.cancel_text.c_str(), kButtonStyle, 0, Twips(5760, 8640, 1095, 315),
             IDCANCEL);
  // "Opciones" last: it changes the root directory, not the item.
  AddControl(L"BUTTON", L"", kButtonStyle | BS_ICON, 0, Twips(6405, 202, 330, 330), kOptions);

  // No box limits the length of its text.
  for (int i = 0; i <= 8; ++i) SendMessageW(Box(i), EM_SETLIMITTEXT, 0, 0);

  // The two icon buttons are the options button and the secondary folder browser. OnDpiChanged
  // rescales both.
  pictures_[0] = std::make_unique<win::ImageButton>();
  pictures_[0]->Implement(Item(kOptions), L"CONFI", L"CONFI", win::ImageButton::Align::kCentre,
                          dpi());
  pictures_[1] = std::make_unique<win::ImageButton>();
  pictures_[1]->Implement(Item(kBrowse + 3), L"FOLDER", L"FOLDER", win::ImageButton::Align::kCentre,
                          dpi());

  tips_ = win::CreateToolTips(hwnd());
  const struct {
    int id;
    const wchar_t* text;
  } tips[] = {{kOptions, texts::kOptionsTip},
              {kBrowse + 2, texts::kFindImageTip},
              {kBrowse + 0, texts::kFindFileTip},
              {kBrowse + 1, texts::kFindFileTip},
              {kBrowse + 3, texts::kFindFolderTip}};
  // Both file browsers share one tip. The options button and the image and folder browsers each
  // have their own.
  for (const auto& tip : tips) win::AddToolTip(tips_, hwnd(), Item(tip.id), tip.text);
}

void ItemForm::OnInit() {
  MakeControls();
  // OK starts disabled, so with empty values it stays off. Fill's title and path rules then decide
  // its state.
  EnableWindow(Item(kBtnOK), FALSE);
  // The design state: only the title, the image and the primary path open.
  for (int i : {kPrimaryParam, kPrimaryCaption, kSecondaryPath, kDescription, kSecondaryParam,
                kSecondaryCaption}) {
    // Title, image and primary path stay open, together with the image browser and the primary
    // file browser, which are not in either list below.
    EnableBox(i, false);
  }
  for (int id : {kBrowse + 1, kBrowse + 3, kMinimize + 0, kMinimize + 1}) {
    EnableWindow(Item(id), FALSE);
  }
  // Fill comes after the closing loops because its change rules are what reopen the fields the
  // values call for.
  Fill(result_.values);
  // Applied after Fill, so it overrides whatever the title and path rules decided. Only a later
  // change to one of those two boxes can turn OK back on.
  if (input_.ok_disabled_until_change) EnableWindow(Item(kBtnOK), FALSE);
}

void ItemForm::OnFirstActivate() { SetFocus(Box(kTitle)); }

void ItemForm::OnDpiChanged() {
  for (auto& picture : pictures_) picture->SetDpi(dpi());
}

// The two check boxes are set directly, because no change rule depends on them.
void ItemForm::Fill(const clsItems& v) {
  // Each setting of a text runs its change rule, as typing would.
  const std::pair<int, const std::wstring*> texts[] = {{kTitle, &v.Title},
                                                       {kImage, &v.Imagen},
                                                       {kPrimaryPath, &v.Installer},
                                                       {kPrimaryParam, &v.Param1},
                                                       {kPrimaryCaption, &v.InstallerBtnCaption},
                                                       {kSecondaryPath, &v.KeyGen},
                                                       {kSecondaryParam, &v.Param2},
                                                       {kSecondaryCaption, &v.KeyGenBtnCaption},
                                                       {kDescription, &v.Description}};
  for (const auto& [box, text] : texts) {
    win::SetText(Box(box), *text);
    TextChanged(box);
  }
  // Fill is the only place the check boxes are set from the values. Read below takes their state
  // back.
  CheckDlgButton(hwnd(), kMinimize + 0, v.InstallerBtnMinimize ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwnd(), kMinimize + 1, v.KeyGenBtnMinimize ? BST_CHECKED : BST_UNCHECKED);
}

clsItems ItemForm::Read() const {
  clsItems v;
  v.Title = win::GetText(Box(kTitle));
  v.Imagen = win::GetText(Box(kImage));
  v.Installer = win::GetText(Box(kPrimaryPath));
  v.Param1 = win::GetText(Box(kPrimaryParam));
  v.InstallerBtnCaption = win::GetText(Box(kPrimaryCaption));
  v.KeyGen = win::GetText(Box(kSecondaryPath));
  v.Param2 = win::GetText(Box(kSecondaryParam));
  v.KeyGenBtnCaption = win::GetText(Box(kSecondaryCaption));
  v.Description = win::GetText(Box(kDescription));
  // A check box counts as set unless it is cleared.
  v.InstallerBtnMinimize = IsDlgButtonChecked(hwnd(), kMinimize + 0) != BST_UNCHECKED;
  v.KeyGenBtnMinimize = IsDlgButtonChecked(hwnd(), kMinimize + 1) != BST_UNCHECKED;
  return v;
}

void ItemForm::EnableBox(int box, bool enabled) {
  EnableWindow(Box(box), enabled ? TRUE : FALSE);
  // Repainting makes OnMessage run again and pick the open or closed background.
  InvalidateRect(Box(box), nullptr, TRUE);  // its background colour changes with it
}

void ItemForm::TextChanged(int box) {
  // A box counts as filled as soon as it holds one character. For example, a title of "A" and an
  // empty primary path leave OK disabled.
  const auto filled = [this](int i) { return GetWindowTextLengthW(Box(i)) > 0; };
  if (box == kTitle || box == kPrimaryPath) {
    EnableWindow(Item(kBtnOK), filled(kTitle) && filled(kPrimaryPath) ? TRUE : FALSE);
  }
  if (box == kPrimaryPath) {
    const bool on = filled(kPrimaryPath);
    // Emptying the primary path closes its parameter, caption and description and the whole
    // secondary path. The secondary caption and parameter follow only the secondary path's own
    // text.
    for (int i : {kPrimaryParam, kPrimaryCaption, kSecondaryPath, kDescription}) EnableBox(i, on);
    for (int id : {kBrowse + 1, kBrowse + 3, kMinimize + 0}) EnableWindow(Item(id), on);
  }
  if (box == kSecondaryPath) {
    const bool on = filled(kSecondaryPath);
    for (int i : {kSecondaryCaption, kSecondaryParam}) EnableBox(i, on);
    EnableWindow(Item(kMinimize + 1), on);
  }
}

// `which` is the browse button's offset. 0 picks a program for the primary path, 1 any file and 3
// a folder for the secondary path, and 2 an image. Every dialog starts in RootDirectory.
void ItemForm::Browse(int which) {
  const std::wstring root = RootDirectory();
  std::wstring chosen;
  int target = kPrimaryPath;
  switch (which) {
    case 0:
      chosen = ShowOpenDialog(hwnd(),
                              {{texts::kProgramsFilter, texts::kProgramsPattern},
                               {texts::kAllFilesFilter, texts::kAllFilesPattern}},
                              texts::kChooseFile, root + L"\\");
      break;
    case 1:
      chosen = ShowOpenDialog(hwnd(), {{texts::kAllFilesFilter, texts::kAllFilesPattern}},
                              texts::kChooseFile, root + L"\\");
      target = kSecondaryPath;
      break;
    case 2:
      chosen = ShowOpenDialog(hwnd(), {{texts::kImagesFilter, texts::kImagesPattern}},
                              texts::kChooseImage, root);
      target = kImage;
      break;
    default:
      chosen = BrowseForFolder(hwnd(), texts::kChooseFolder);
      target = kSecondaryPath;
      break;
  }
  // An empty result, as when the chooser is dismissed, leaves the box as it was.
  if (chosen.empty()) return;
  // The choice is stored relative to the root directory, as StripRootDirectory returns it.
  win::SetText(Box(target), StripRootDirectory(chosen));
}

bool ItemForm::OnCommand(int id, int code, HWND) {
  // Every notification from a text box is claimed, even those it ignores. Gaining focus selects
  // all of its text.
  if (id >= kTextBox && id <= kTextBox + 8) {
    if (code == EN_CHANGE) TextChanged(id - kTextBox);
    if (code == EN_SETFOCUS) SendMessageW(Box(id - kTextBox), EM_SETSEL, 0, -1);
    return true;
  }
  if (id >= kBrowse && id <= kBrowse + 3) {
    if (code == BN_CLICKED) Browse(id - kBrowse);
    return true;
  }
  switch (id) {
    case kOptions:
      if (code == BN_CLICKED) {
        ShowConfigDialog(hwnd());
        // Coming back to the editor activates it again: the title, selected.
        SetFocus(Box(kTitle));
      }
      return true;
    case IDOK:
      // Enter in a one-line box: OK is no default button, so nothing happens.
      return true;
    case kBtnOK:
      // Both closing buttons read every field, so the caller gets the values even after Cancel.
      result_.Acepte = true;
      result_.values = Read();
      End(IDOK);
      return true;
    case IDCANCEL:
      result_.Acepte = false;
      result_.values = Read();
      End(IDCANCEL);
      return true;
    default:
      return false;
  }
}

bool ItemForm::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam, INT_PTR* result) {
  // A box open for typing on the window colour, a closed one on the dialog's.
  if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC) {
    // Disabled edit controls ask for their colours with WM_CTLCOLORSTATIC, which is why both
    // messages are handled. Ids outside the nine boxes, such as the labels, keep the default
    // colours.
    const HWND control = reinterpret_cast<HWND>(lparam);
    const int id = GetDlgCtrlID(control);
    if (id < kTextBox || id > kTextBox + 8) return false;
    const HDC dc = reinterpret_cast<HDC>(wparam);
    const int colour = IsWindowEnabled(control) ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(colour));
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    *result = reinterpret_cast<INT_PTR>(GetSysColorBrush(colour));
    return true;
  }
  return false;
}

}  // namespace creator
