/*
 * Builds and runs the wizard page that edits the autorun information: the label, program and icon
 * fields, and a list of context-menu entries. Edits to the fields flow through `FollowReadiness`
 * and `IconChanged`, which enable the add and save buttons and draw or clear the icon preview.
 * `row_verbs_` runs parallel to the list, one verb per row; `Open`, `AddEntry`, `DeleteEntry` and
 * `Reset` each change both together, and `Entries` reads both back. `Open` fills the page from an
 * opened file, `Info` collects what would be written, and `Save` writes it and then empties the
 * page.
 */
#include "creator/win/autorun_page.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/win/choosers.h"
#include "creator/win/inf_entry_dialog.h"
#include "creator/win/inf_writer.h"
#include "creator/win/root_directory.h"
#include "win32/file_icon.h"
#include "win32/screen_units.h"
#include "win32/window.h"

namespace creator {

namespace {

// The most characters the label field accepts, set with EM_SETLIMITTEXT right after the field is
// made.
constexpr int kLabelLength = 32;
// The fields' left edge, before which their labels end, in twips.
constexpr int kFieldsLeft = 960;

// The list's columns, pixels at 96 dpi.
constexpr int kColumnWidths[] = {145, 245, 55};

}  // namespace

// Makes every control through the design layout in twips, so they scale with the dpi; false only
// when the list view cannot be created.
bool AutorunPage::OnCreate() {
  // Each control is made visible and placed by twips; `fit` lets a label be moved to end at a set
  // edge.
  const auto add = [this](const wchar_t* cls, const wchar_t* text, DWORD style, DWORD ex_style,
                          int left, int top, int width, int height, int id,
                          win::DesignLayout::Fit fit = {}) {
    return layout().Make(hwnd(), cls, text, WS_VISIBLE | style, ex_style,
                         win::DesignLayout::Twips(left, top, width, height), id, fit);
  };
  const DWORD label = SS_LEFT | SS_NOPREFIX;
  // The field labels end just before their fields, as designed, whatever
  // the font makes of their width.
  const DWORD field_label = SS_RIGHT | SS_NOPREFIX;
  // Right-aligned labels are pulled so that their right edge is the fields' left edge, at 960
  // twips.
  const win::DesignLayout::Fit before_fields = {win::DesignLayout::kEndAt, kFieldsLeft};
  const DWORD edit = WS_TABSTOP | ES_AUTOHSCROLL;
  const DWORD button = WS_TABSTOP | BS_PUSHBUTTON;

  add(L"STATIC", texts::kLabelLabel, field_label, 0, 240, 240, 700, 255, 0, before_fields);
  HWND label_field = add(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, 960, 180, 4575, 300, kTextBoxInflbl);
  SendMessageW(label_field, EM_SETLIMITTEXT, kLabelLength, 0);
  // "Ejecutar:" and "Icono:" stand at 713 and 1193 twips, half a pixel off
  // the grid at 96 dpi; this page has always put them on the pixel above
  // (47 and 79), where each ends level with its field. In pixels at 96 dpi,
  // so that they stay there and scale from there.
  const win::DesignLayout::Fit before_fields_px = {
      win::DesignLayout::kEndAt, win::TwipsToPixels(kFieldsLeft, win::kDesignDpi)};
  layout().Make(hwnd(), L"STATIC", texts::kRunLabel, WS_VISIBLE | field_label, 0,
                win::DesignLayout::Pixels(16, 47, 46, 17), 0, before_fields_px);
  add(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, 960, 660, 3375, 300, kTextBoxInf);
  add(L"BUTTON", texts::kBrowse, button, 0, 4440, 645, 330, 330, kBtnExamProgram);
  layout().Make(hwnd(), L"STATIC", texts::kIconLabel, WS_VISIBLE | field_label, 0,
                win::DesignLayout::Pixels(29, 79, 33, 17), 0, before_fields_px);
  add(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, 960, 1140, 2775, 300, kTextBoxInfIco);
  add(L"BUTTON", texts::kBrowse, button, 0, 4440, 1125, 330, 330, kBtnExamIcon);
  // As high as a line, so that it ends where the list begins.
  add(L"STATIC", texts::kContextMenuLabel, label, 0, 120, 1560, 1800, 240, 0);

  const auto list_place = win::DesignLayout::Twips(120, 1800, 6975, 1215);
  // The list is made at its pixel place for the current dpi, then handed to the layout in twips so
  // that later rescaling moves it with the rest.
  if (!ListView1.Create(hwnd(), kListView1, win::DesignLayout::ToPixels(list_place, dpi()))) {
    return false;
  }
  layout().Add(ListView1.hwnd(), list_place);
  // Column widths are 96-dpi pixels scaled to the page's dpi.
  ListView1.ColumnAdd(texts::kColumnMenuText, win::ScalePixels(kColumnWidths[0], dpi()));
  ListView1.ColumnAdd(texts::kColumnRun, win::ScalePixels(kColumnWidths[1], dpi()));
  ListView1.ColumnAdd(texts::kColumnKind, win::ScalePixels(kColumnWidths[2], dpi()));

  // All three list buttons start disabled: add waits for a label or program, edit and delete for a
  // selected row.
  HWND add_button =
      add(L"BUTTON", texts::kAdd, button | WS_DISABLED, 0, 120, 3090, 1005, 345, kBtnInfAdd);
  HWND edit_button =
      add(L"BUTTON", texts::kEdit, button | WS_DISABLED, 0, 1200, 3090, 1005, 345, kBtnInfEdit);
  HWND delete_button =
      add(L"BUTTON", texts::kDelete, button | WS_DISABLED, 0, 2280, 3090, 1005, 345, kBtnInfDel);
  add_picture_.Implement(add_button, L"ADD_A", L"ADD_D", win::ImageButton::Align::kLeft, dpi());
  edit_picture_.Implement(edit_button, L"EDI_A", L"EDI_D", win::ImageButton::Align::kLeft, dpi());
  delete_picture_.Implement(delete_button, L"DEL_A", L"DEL_D", win::ImageButton::Align::kLeft,
                            dpi());
  return true;
}

// The list's columns and the button pictures do not follow the layout by themselves, so each is
// rescaled here from its 96-dpi value.
void AutorunPage::OnDpiChanged() {
  for (int column = 0; column < 3; ++column) {
    ListView1.SetColumnWidth(column, win::ScalePixels(kColumnWidths[column], dpi()));
  }
  for (win::ImageButton* picture : {&add_picture_, &edit_picture_, &delete_picture_}) {
    picture->SetDpi(dpi());
  }
  // The icon again, at its place and size for the new dpi.
  if (!icon_path_.empty()) ShowIcon(icon_path_, icon_number_);
}

// Any text counts, blanks included: a label of one space makes the page ready.
bool AutorunPage::AutorunReady() {
  const bool ready = GetWindowTextLengthW(Control(kTextBoxInf)) > 0 ||
                     GetWindowTextLengthW(Control(kTextBoxInflbl)) > 0;
  EnableWindow(Control(kBtnInfAdd), ready);
  return ready;
}

void AutorunPage::DisableAdd() { EnableWindow(Control(kBtnInfAdd), FALSE); }

// Called on every change to the label or program field and from `IconChanged`.
void AutorunPage::FollowReadiness() {
  const bool ready = AutorunReady();
  // While an opened medium fills the page, the save button belongs to the
  // page the wizard shows.
  if (!opening_) EnableWindow(host().SaveButton(), ready);
}

// `opening_` is true while the fields are set, because each set text raises a change notification
// that runs `FollowReadiness`, which must leave the save button alone meanwhile.
void AutorunPage::Open(const OpenedAutorunInfo& opened) {
  const AutorunInfo& info = opened.info;
  opening_ = true;
  win::SetText(Control(kTextBoxInflbl), info.label);
  win::SetText(Control(kTextBoxInf), info.program);
  win::SetText(Control(kTextBoxInfIco), info.icon);
  ListView1.Clear();
  row_verbs_.clear();
  // Each row as the author adds one: the last stays selected.
  for (const InfEntry& entry : info.entries) {
    // Rows are appended at the current count with `is_new`, and the entry's verb is pushed
    // alongside, so the list and `row_verbs_` grow in step.
    PutRow(ListView1.Count(), entry, true);
    row_verbs_.push_back(entry.verb);
  }
  opening_ = false;
  // Taken only after the fields are filled, replacing whatever an earlier file left.
  kept_ = info.kept;
  replaced_lines_ = opened.replaced_lines;
}

// `icon_path_` and `icon_number_` go to `DrawFileIcon` by reference, so after the call they hold
// what is actually drawn.
void AutorunPage::ShowIcon(const std::wstring& path, int number) {
  icon_path_ = path;
  icon_number_ = number;
  // A file without icons of its own lends its program's, whose path the
  // page then remembers.
  DrawFileIcon(hwnd(), icon_path_, icon_number_, win::ScalePixels(kIconPlace.x, dpi()),
               win::ScalePixels(kIconPlace.y, dpi()), win::LargeIconSize(dpi()));
}

// Clears both the remembered icon and its drawing, so `OnDpiChanged` has nothing to redraw.
void AutorunPage::ForgetIcon() {
  icon_path_.clear();
  icon_number_ = 0;
  ClearFileIcon(hwnd());
}

// Readiness is followed first, as for the other fields; an empty icon field then removes the
// preview.
void AutorunPage::IconChanged() {
  FollowReadiness();
  const std::wstring text = win::GetText(Control(kTextBoxInfIco));
  if (text.empty()) {
    ForgetIcon();
    return;
  }
  // What Windows will look for: the icon's file under the root directory.
  const IconFieldReading reading = ReadIconField(RootDirectory(), text);
  // The preview is drawn only when `IsArchiveOnlyFile` holds for the file the field names; when
  // the field gives no number, the number last shown is kept.
  if (IsArchiveOnlyFile(reading.file)) {
    ShowIcon(reading.file, reading.number.value_or(icon_number_));
  } else {
    ForgetIcon();
  }
}

// Opens the file dialog at the root directory; a cancel changes nothing.
void AutorunPage::BrowseProgram() {
  const std::wstring file = ShowOpenDialog(host().Window(),
                                           {{texts::kProgramsFilter, texts::kProgramsPattern},
                                            {texts::kAllFilesFilter, texts::kAllFilesPattern}},
                                           texts::kChooseFile, RootDirectory());
  if (file.empty()) return;
  // The program field holds the path with the root directory taken out.
  const std::wstring program = StripRootDirectory(file);
  win::SetText(Control(kTextBoxInf), program);
  // Only when `EndsInLowerExe` holds for the program is the icon field also filled, with that
  // program and icon 0.
  if (EndsInLowerExe(program)) {
    win::SetText(Control(kTextBoxInfIco), IconFieldText(program, 0));
    // Drawn from the full path after the field is set, so this drawing comes after whatever the
    // icon field's change handler drew or cleared.
    ShowIcon(file, 0);
  }
}

// The icon dialog starts on the icon already shown; when none is shown, the author first picks a
// file, and cancelling that ends the choice.
void AutorunPage::ChooseIcon() {
  std::wstring start = icon_path_;
  if (start.empty()) {
    start = ShowOpenDialog(host().Window(), {{texts::kIconsFilter, texts::kIconsPattern}},
                           texts::kChooseFile, RootDirectory());
    if (start.empty()) return;
  }
  const auto choice = PickIcon(host().Window(), start);
  if (!choice) return;
  ShowIcon(choice->path, choice->number);
  // The field's own rule then looks for the file under the root directory
  // again: one outside it is not found there, and the picture goes.
  win::SetText(Control(kTextBoxInfIco),
               IconFieldText(StripRootDirectory(choice->path), choice->number));
}

// Edit and delete are enabled exactly while a row is selected.
void AutorunPage::ListClick() {
  const bool selected = ListView1.SelectedRow() >= 0;
  EnableWindow(Control(kBtnInfEdit), selected);
  EnableWindow(Control(kBtnInfDel), selected);
}

// Column 2 holds the kind as text; `EditEntry` and `Entries` recover `is_file` by comparing it
// with `texts::kKindFile`, so that text is the only record of the kind.
void AutorunPage::PutRow(int row, const InfEntry& entry, bool is_new) {
  // The list is hidden while the row's cells change and shown again before the row is selected.
  ListView1.SetVisible(false);
  if (is_new) {
    ListView1.ItemAdd(row, entry.menu_text);
  } else {
    ListView1.SetItemText(row, entry.menu_text);
  }
  ListView1.SubItemSet(row, 1, entry.path);
  ListView1.SubItemSet(row, 2, entry.is_file ? texts::kKindFile : texts::kKindFolder);
  ListView1.SetVisible(true);
  ListView1.SetItemSelected(row, true);
  ListClick();
}

// The new row's index is the count before the dialog, so it is appended at the end.
void AutorunPage::AddEntry() {
  const int row = ListView1.Count();
  INFMnuItem dialog(
      {texts::kAddEntryCaption, texts::kEntryOk, texts::kEntryCancel, L"", L"", true});
  const InfEntryResult result = dialog.Show(host().Window());
  if (!result.Acepte) return;
  PutRow(row, {result.menu_text, result.path, result.Kind}, true);
  // An added row has no verb: an empty one keeps `row_verbs_` one per row.
  row_verbs_.emplace_back();
}

// The dialog starts from the selected row's cells; the row's verb stays as it was.
void AutorunPage::EditEntry() {
  const int row = ListView1.SelectedRow();
  if (row < 0) return;
  INFMnuItem dialog({texts::kEditEntryCaption, texts::kEntryModify, texts::kEntryCancel,
                     ListView1.ItemText(row), ListView1.SubItemText(row, 1),
                     ListView1.SubItemText(row, 2) == texts::kKindFile});
  const InfEntryResult result = dialog.Show(host().Window());
  if (!result.Acepte) return;
  PutRow(row, {result.menu_text, result.path, result.Kind}, false);
}

// The verb at the same index goes with the row; the buttons then follow whatever selection
// remains.
void AutorunPage::DeleteEntry() {
  const int row = ListView1.SelectedRow();
  if (row >= 0) {
    ListView1.ItemRemove(row);
    row_verbs_.erase(row_verbs_.begin() + row);
  }
  ListClick();
}

// Indexes `row_verbs_` by row, relying on it holding exactly one verb per list row.
std::vector<InfEntry> AutorunPage::Entries() const {
  std::vector<InfEntry> entries;
  for (int row = 0, count = ListView1.Count(); row < count; ++row) {
    entries.push_back({ListView1.ItemText(row), ListView1.SubItemText(row, 1),
                       ListView1.SubItemText(row, 2) == texts::kKindFile,
                       row_verbs_[static_cast<std::size_t>(row)]});
  }
  return entries;
}

AutorunInfo AutorunPage::Info() const {
  AutorunInfo info;
  // The writer takes the three fields without their blanks.
  info.program = win::GetText(Control(kTextBoxInf));
  info.icon = win::GetText(Control(kTextBoxInfIco));
  info.label = win::GetText(Control(kTextBoxInflbl));
  info.entries = Entries();
  info.kept = kept_;
  return info;
}

// After a write the page is emptied for a new file; a failed write leaves everything as it was,
// kept lines included.
bool AutorunPage::Save() {
  if (!WriteAutorunInfo(host().Window(), host().SaveButton(), RootDirectory(), Info(),
                        replaced_lines_)) {
    return false;
  }
  Reset();
  return true;
}

// Drops the kept lines and verbs along with the rows, so a later save writes only what the author
// enters.
void AutorunPage::Reset() {
  ListView1.Clear();
  row_verbs_.clear();
  kept_ = {};
  replaced_lines_.clear();
  ForgetIcon();
  // Their change handlers leave the add and save buttons disabled.
  for (int field : {kTextBoxInflbl, kTextBoxInf, kTextBoxInfIco}) {
    win::SetText(Control(field), L"");
  }
  // With all three fields empty, this leaves the add button disabled, and the save button too
  // unless a file is being opened.
  FollowReadiness();
  EnableWindow(Control(kBtnInfDel), FALSE);
  EnableWindow(Control(kBtnInfEdit), FALSE);
}

// Text changes and button clicks are handled here and answered 0; every other command goes to
// `Default`.
LRESULT AutorunPage::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if (code == EN_CHANGE) {
        if (id == kTextBoxInfIco) {
          IconChanged();
        } else if (id == kTextBoxInflbl || id == kTextBoxInf) {
          FollowReadiness();
        }
        return 0;
      }
      if (code != BN_CLICKED) break;
      switch (id) {
        case kBtnExamProgram:
          BrowseProgram();
          return 0;
        case kBtnExamIcon:
          ChooseIcon();
          return 0;
        case kBtnInfAdd:
          AddEntry();
          return 0;
        case kBtnInfEdit:
          EditEntry();
          return 0;
        case kBtnInfDel:
          DeleteEntry();
          return 0;
        default:
          break;
      }
      break;
    }
    case WM_NOTIFY:
      // Every WM_NOTIFY is answered 0 here, whichever control sent it; a click on the list updates
      // the edit and delete buttons.
      if (ListView1.IsClick(lparam)) ListClick();
      return 0;
    default:
      break;
  }
  return Default(msg, wparam, lparam);
}

}  // namespace creator
