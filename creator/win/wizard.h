// Init: the creator's wizard. A header band with the page's title, subtitle
// and the creator's icon, four pages of which one shows at a time, and the
// buttons that move between them and save.
#pragma once

#include <windows.h>

#include "creator/doc_config.h"
#include "creator/medium_findings.h"
#include "creator/win/autorun_page.h"
#include "creator/win/item_box_page.h"
#include "creator/win/lists_page.h"
#include "creator/win/window_page.h"
#include "creator/win/wizard_host.h"
#include "creator/wizard_steps.h"
#include "win32/etched_separator.h"
#include "win32/handles.h"
#include "win32/image_button.h"
#include "win32/magnetic_windows.h"
#include "win32/window.h"

namespace creator {

// The header band (`blabla`): the title-bar text colour behind the two
// header labels, which it draws without a background of their own.
class HeaderBand : public win::Window {
 public:
  bool Create(HWND parent);

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;
};

class Init : public win::Window, public WizardHost {
 public:
  // The buttons' control ids.
  enum : int { kBtnOptions = 201, kBtnSave, kBtnBack, kBtnOK, kBtnSalir, kBtnCheck, kBtnTry };

  Init() = default;
  ~Init() override;

  // Makes the window, hidden, and runs its load step.
  bool Create();
  void Show();

  // WizardHost
  HWND Window() const override { return hwnd(); }
  int Dpi() const override { return dpi_; }
  HWND SaveButton() const override { return btn_save_; }
  void TurnToAutorunPage() override;
  win::MagneticWindows& Magnetic() override { return oMagneticWnd; }

  // A medium opened for editing: the pages show its values as if the author
  // had just entered them, the lists as after the author's last step.
  void Open(const tDocConfig& config, CategoryStore store);
  // Page 3 from an opened medium's "AutoRun.inf".
  void OpenAutorunInfo(const OpenedAutorunInfo& info);

  // What the first two pages gave when the wizard last left them forward.
  const tDocConfig& DocConfig() const { return config_; }

  win::MagneticWindows oMagneticWnd;

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  bool Load();
  HWND MakeButton(const wchar_t* caption, int id);
  // The frame's parts, fonts and pictures at dpi_, the pages' included.
  void LayOut();
  void ChangeDpi(WPARAM wparam, LPARAM lparam);
  void DrawHeaderIcon();
  void PlaceButton(HWND button, const ButtonState& state) const;
  void OnNext();
  void OnBack();
  void OnSave();
  // "Comprobar", "Probar", and the item a finding is about opened in the
  // item editor owned by `owner` (true when the author changed it).
  void OnCheck();
  void OnTry();
  bool OpenFoundItem(const FindingRow& row, HWND owner);
  // What the wizard would write now, to tell whether it holds changes that
  // the saved files do not have.
  struct Contents {
    std::string menu;  // the menu document's bytes, or why it cannot be written
    std::wstring inf;  // the autorun file's lines
  };
  Contents Now();
  bool MenuUnsaved() { return Now().menu != saved_.menu; }
  // Carries a step out: panels, header texts, buttons.
  void Apply(const WizardState& state);
  WizardPage& Page(int page);
  // Makes the page when it does not exist yet. Only the first page is made
  // with the wizard, which then shows sooner; the others when the author, or
  // a medium opened for editing, first comes to them. Each takes its place
  // among the wizard's children as if made with the first, so that the
  // keyboard goes through it before the buttons.
  bool Made(int page);
  // The pages after the first, made when first asked for.
  ItemBoxPage& Page1() {
    Made(1);
    return page1_;
  }
  ListsPage& Page2() {
    Made(2);
    return page2_;
  }
  AutorunPage& Page3() {
    Made(3);
    return page3_;
  }

  HeaderBand blabla_;
  HWND lbl_info_ = nullptr;
  HWND lbl_info2_ = nullptr;
  win::EtchedSeparator lbt2_;
  win::EtchedSeparator lbt1_;
  WindowPage page0_;
  ItemBoxPage page1_;
  ListsPage page2_;
  AutorunPage page3_;
  HWND btn_options_ = nullptr;
  HWND btn_save_ = nullptr;
  HWND btn_back_ = nullptr;
  HWND btn_ok_ = nullptr;
  HWND btn_salir_ = nullptr;
  HWND btn_check_ = nullptr;
  HWND btn_try_ = nullptr;
  HWND tooltip_ = nullptr;
  HWND last_focus_ = nullptr;
  win::ImageButton options_picture_;
  win::ImageButton save_picture_;
  win::ImageButton check_picture_;
  win::ImageButton try_picture_;
  int dpi_ = 96;
  win::OwnedFont header_font_;
  win::OwnedFont subtitle_font_;
  win::OwnedFont button_font_;
  WizardState state_;
  tDocConfig config_;
  Contents saved_;  // as last saved or opened, or as the wizard started
};

}  // namespace creator
