// WindowPage: page 0 of the wizard, the launcher window's title, text,
// colours and bold tabs.
#pragma once

#include <string>

#include "creator/doc_config.h"
#include "creator/win/appearance_controls.h"
#include "creator/win/wizard_page.h"
#include "win32/handles.h"

namespace creator {

class WindowPage : public WizardPage {
 public:
  // Control ids, in the page's Tab order.
  static constexpr int kTitleId = 1001;       // `WinTitletxt`
  static constexpr int kBackPickerId = 1002;  // `PictTest`
  static constexpr int kTextId = 1003;        // `WinTexttxt`
  static constexpr int kTextPickerId = 1004;  // `ForeColorPict`
  static constexpr int kTabsBoldId = 1005;    // `TabBolded`
  static constexpr int kTitleLimit = 100;     // characters

  std::wstring Title() const;       // `WinTitletxt`
  std::wstring WindowText() const;  // `WinTexttxt`
  // Leaving the page forward: its fields of the configuration record.
  void Capture(tDocConfig& config) const;
  // A medium opened for editing: its fields as if the author had typed and
  // picked them.
  void Show(const tDocConfig& config);

  // The colour rows: ColourRow::kWindowBack and kWindowText.
  const ColourPicker& Row(ColourRow row) const;
  // The tool tip of `PictTest`.
  HWND ToolTip() const { return tool_tip_; }

 protected:
  bool OnCreate() override;
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  ColourPicker* RowById(int id);

  HWND title_ = nullptr;
  HWND text_ = nullptr;
  HWND tabs_bold_ = nullptr;
  HWND tool_tip_ = nullptr;
  ColourPicker back_{ColourRow::kWindowBack};
  ColourPicker fore_{ColourRow::kWindowText};
};

}  // namespace creator
