// ItemForm: the item editor, the modal dialog in which the author enters or
// changes one menu item (title, image, description, and the target,
// parameter, caption and minimise flag of each of the item box's buttons).
// It only enables fields as the author types and offers choosers for the
// paths; the caller decides what the values mean.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "creator/model.h"
#include "win32/dialog.h"
#include "win32/handles.h"
#include "win32/image_button.h"

namespace creator {

struct ItemFormInput {
  std::wstring caption;      // replaces "Datos de Item"
  std::wstring ok_text;      // "&Agregar" or "&Modificar"
  std::wstring cancel_text;  // "&Cancelar"
  clsItems values;           // shown in the fields (the change rules follow them)
  // OK starts disabled whatever the fields hold, until the next change of the
  // title or the primary path (the add action shows a refused item so).
  bool ok_disabled_until_change = false;
};

struct ItemFormResult {
  bool Acepte = false;  // closed with OK
  clsItems values;      // every field as it stood, also when cancelled
};

class ItemForm : public win::Dialog {
 public:
  explicit ItemForm(ItemFormInput input) : input_(std::move(input)) {}
  ~ItemForm() override;

  // Shows the dialog modally over `owner` and gives what it held at the end.
  ItemFormResult Show(HWND owner);

  // The controls, by the numbers of the design (TextBox(i) is kTextBox + i).
  static constexpr int kTextBox = 1000;     // 0 to 8
  static constexpr int kLabel = 1100;       // 0 to 6
  static constexpr int kParamLabel = 1120;  // 0, 1
  static constexpr int kBrowse = 1200;      // BtnInstalExa(0 to 3)
  static constexpr int kMinimize = 1300;    // CheckInstall(0, 1)
  static constexpr int kOptions = 1400;     // BtnOptions
  // `btnOK`: not IDOK, which Enter in a box sends; `BtnCancel` is IDCANCEL,
  // which Esc sends.
  static constexpr int kBtnOK = 1401;
  static constexpr int kPrimaryFrame = 1500;
  static constexpr int kSecondaryFrame = 1501;

 protected:
  Frame Describe() const override;
  void OnInit() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT msg, WPARAM wparam, LPARAM lparam, INT_PTR* result) override;
  void OnFirstActivate() override;
  void OnDpiChanged() override;

 private:
  HWND Box(int i) const { return Item(kTextBox + i); }
  void MakeControls();
  void Fill(const clsItems& values);
  clsItems Read() const;
  // The change rules of the title and the two paths.
  void TextChanged(int box);
  void EnableBox(int box, bool enabled);
  void Browse(int which);

  ItemFormInput input_;
  ItemFormResult result_;
  HWND tips_ = nullptr;
  std::array<std::unique_ptr<win::ImageButton>, 2> pictures_;
};

}  // namespace creator
