// INFMnuItem: the dialog that enters or changes one command of the drive's
// context menu: its menu text, the file or folder it opens, and which of the
// two that is. It writes nothing; the caller reads the result.
#pragma once

#include <windows.h>

#include <string>

#include "win32/dialog.h"
#include "win32/etched_separator.h"
#include "win32/image_button.h"

namespace creator {

struct InfEntryInput {
  std::wstring caption;  // the dialog's title
  std::wstring ok_caption;
  std::wstring cancel_caption;
  std::wstring menu_text;  // `TextBox`
  std::wstring path;       // `Comandtxt`
  bool Kind = true;        // true: a file ("Archivo"); false: a folder ("Carpeta")
};

struct InfEntryResult {
  bool Acepte = false;  // closed with OK
  bool Kind = true;     // as the kind box showed it, or as given when it showed none
  std::wstring menu_text;
  std::wstring path;
};

class INFMnuItem : public win::Dialog {
 public:
  enum : int {
    kTextBox = 101,
    kComandtxt,
    kBtnSearchf,
    kBtnSearch,
    kCmbKind,
    kBtnOptions,
    kBtnOK = IDOK,
    kBtnCancel = IDCANCEL,
  };

  explicit INFMnuItem(InfEntryInput input) : input_(std::move(input)) {}
  // Shows the dialog modally over `owner` and gives what the author left.
  InfEntryResult Show(HWND owner);

 protected:
  Frame Describe() const override;
  void OnInit() override;
  void OnDpiChanged() override;
  bool OnCommand(int id, int code, HWND control) override;

 private:
  // `lbt`, which is made the first time.
  void PlaceSeparator(int dpi);
  void UpdateOk();
  void SetKind(bool file);
  void BrowseFile();
  void BrowseFolder();

  InfEntryInput input_;
  InfEntryResult result_;
  win::EtchedSeparator lbt_;
  win::ImageButton folder_picture_;
  win::ImageButton options_picture_;
};

}  // namespace creator
