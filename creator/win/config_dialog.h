// Config: the root directory dialog. It shows RootDirectory, lets the author
// type or browse another folder, and "Cambiar" makes the trimmed text the new
// root directory.
#pragma once

#include "win32/dialog.h"
#include "win32/image_button.h"

namespace creator {

class Config : public win::Dialog {
 public:
  // True when closed with "Cambiar".
  bool Acepte = false;

  // The controls; "Cambiar" is IDOK and "Cancelar" IDCANCEL.
  enum : int { kLabel = 100, kTextBox = 101, kBtnSearch = 102 };

 protected:
  Frame Describe() const override;
  void OnInit() override;
  void OnDpiChanged() override;
  bool OnCommand(int id, int code, HWND control) override;

 private:
  win::ImageButton search_picture_;
};

}  // namespace creator
