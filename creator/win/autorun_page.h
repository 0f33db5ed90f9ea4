// AutorunPage: page 3 of the wizard, the autorun information file: the
// volume label, the program opened at insertion, the drive icon, and the
// commands of the drive's context menu.
#pragma once

#include <string>
#include <vector>

#include "creator/autorun_info.h"
#include "creator/opened_menu.h"
#include "creator/win/wizard_page.h"
#include "win32/handles.h"
#include "win32/image_button.h"
#include "win32/list_view.h"

namespace creator {

class AutorunPage : public WizardPage {
 public:
  // Control ids.
  enum : int {
    kTextBoxInflbl = 301,
    kTextBoxInf,
    kBtnExamProgram,  // btnexamInf(0)
    kTextBoxInfIco,
    kBtnExamIcon,  // btnexamInf(1)
    kListView1,
    kBtnInfAdd,
    kBtnInfEdit,
    kBtnInfDel,
  };
  // Where the current icon is drawn, in the page's client pixels at 96 dpi.
  static constexpr POINT kIconPlace = {256, 70};

  // `AutorunReady`: a label or a program has been entered. Sets `BtnInfAdd`
  // to the same value.
  bool AutorunReady();
  // `BtnSave` in its "AutoRun" role: writes "AutoRun.inf" into RootDirectory;
  // true once it is written.
  bool Save();
  // What the page would write now: its three fields as they stand and its
  // entries.
  AutorunInfo Info() const;
  // The turn to this page after the menu document was written disables
  // `BtnInfAdd`.
  void DisableAdd();
  // Fills the page from an opened medium's file, as if the author had typed
  // it, and keeps the lines it does not show for saving; the save button is
  // left to the page that shows it.
  void Open(const OpenedAutorunInfo& opened);

  // `CurrentIcon`: the icon the page shows, a full path and an icon number;
  // an empty path when there is none.
  const std::wstring& CurrentIconPath() const { return icon_path_; }
  int CurrentIconNumber() const { return icon_number_; }

 protected:
  bool OnCreate() override;
  void OnDpiChanged() override;
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  HWND Control(int id) const { return GetDlgItem(hwnd(), id); }
  void FollowReadiness();
  void IconChanged();
  void ShowIcon(const std::wstring& path, int number);
  void ForgetIcon();
  void BrowseProgram();
  void ChooseIcon();
  void ListClick();
  void AddEntry();
  void EditEntry();
  void DeleteEntry();
  void PutRow(int row, const InfEntry& entry, bool is_new);
  std::vector<InfEntry> Entries() const;
  void Reset();

  win::ListView ListView1;
  win::ImageButton add_picture_;
  win::ImageButton edit_picture_;
  win::ImageButton delete_picture_;
  std::wstring icon_path_;
  int icon_number_ = 0;
  bool opening_ = false;
  // From the file the page was filled from, until it is replaced: the lines
  // to write back, each row's verb (none for a row the author added), and
  // the lines the page's values replace.
  KeptInfLines<std::wstring> kept_;
  std::vector<std::wstring> row_verbs_;
  std::vector<std::wstring> replaced_lines_;
};

}  // namespace creator
