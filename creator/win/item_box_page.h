// ItemBoxPage: page 1 of the wizard, the four item-box colours and the
// preview window.
#pragma once

#include "creator/doc_config.h"
#include "creator/win/appearance_controls.h"
#include "creator/win/preview.h"
#include "creator/win/wizard_page.h"
#include "win32/handles.h"

namespace creator {

class ItemBoxPage : public WizardPage {
 public:
  // Control ids, in the page's Tab order.
  static constexpr int kUpperPickerId = 1101;   // `BoxUpColorTest`
  static constexpr int kBackPickerId = 1102;    // `BoxBackgroundColorTest`
  static constexpr int kBorderPickerId = 1103;  // `BoxBorderColorTest`
  static constexpr int kTextPickerId = 1104;    // `BoxTextColorTest`
  static constexpr int kPreviewId = 1105;       // `BtnBoxPreview`

  // Leaving the page forward: its fields of the configuration record.
  void Capture(tDocConfig& config) const;
  // A medium opened for editing: its colours as if the author had picked them.
  void Show(const tDocConfig& config);

  // The colour rows: ColourRow::kBoxUpper, kBoxBack, kBoxBorder, kBoxText.
  const ColourPicker& Row(ColourRow row) const;
  // `frmPrev`, open or not.
  frmPrev& Preview() { return preview_; }

 protected:
  bool OnCreate() override;
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  ColourPicker* RowById(int id);
  void ShowPreview();

  ColourPicker upper_{ColourRow::kBoxUpper};
  ColourPicker back_{ColourRow::kBoxBack};
  ColourPicker border_{ColourRow::kBoxBorder};
  ColourPicker text_{ColourRow::kBoxText};
  frmPrev preview_;
};

}  // namespace creator
