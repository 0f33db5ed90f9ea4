/*
 * The page holds a label, a frame with four colour pickers and a preview button. OnMessage handles
 * a click on the preview button first, then hands picker messages to HandlePickerMessage, which
 * finds rows through RowById. A colour the author picks is passed on to the preview's matching
 * row. Show and Capture move the four colours between the configuration record and the pickers.
 */
#include "creator/win/item_box_page.h"

#include "creator/opened_menu.h"
#include "creator/texts.h"

namespace creator {

bool ItemBoxPage::OnCreate() {
  const Placer page(hwnd(), layout());

  // `windBoxColorlbl`, then `frame3` with the four rows and the preview button.
  page.Label(texts::kBoxLook, 120, 120, 6735, 615);
  const Placer frame = page.Frame(texts::kBoxFrame, 120, 960, 6855, 2055);

  // Each Create runs before `&& made` is tested, so all four rows are attempted even after one
  // fails; the page reports failure if any of them failed.
  bool made =
      upper_.Create(frame, {texts::kUpperColourLabel, {720, 480}, false, {1920, 450}, {2280, 480}},
                    kUpperPickerId);
  made =
      back_.Create(frame, {texts::kBackColourLabel, {720, 1080}, true, {1920, 1050}, {2280, 1080}},
                   kBackPickerId) &&
      made;
  made = border_.Create(frame,
                        {texts::kBorderColourLabel, {3960, 480}, false, {5160, 450}, {5520, 480}},
                        kBorderPickerId) &&
         made;
  made = text_.Create(frame,
                      {texts::kTextColourLabel, {3960, 1080}, false, {5160, 1050}, {5520, 1080}},
                      kTextPickerId) &&
         made;
  HWND preview = frame.Control(L"BUTTON", texts::kPreviewButton, BS_PUSHBUTTON | WS_TABSTOP, 0,
                               5400, 1560, 1215, 345, kPreviewId);
  return made && preview;
}

LRESULT ItemBoxPage::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_COMMAND && HIWORD(wparam) == BN_CLICKED && LOWORD(wparam) == kPreviewId) {
    ShowPreview();
    return 0;
  }
  ColourPicker* chosen = nullptr;
  if (HandlePickerMessage(
          msg, wparam, lparam, host().Window(), [this](int id) { return RowById(id); }, &chosen)) {
    // chosen stays null when the picker message gave no new colour.
    if (chosen) preview_.SetRowColour(chosen->row(), chosen->colour());
    return PickerMessageResult(msg);
  }
  return WizardPage::OnMessage(msg, wparam, lparam);
}

void ItemBoxPage::ShowPreview() {
  preview_.Show(host().Window(), host().Dpi(), host().Magnetic(),
                {upper_.colour(), back_.colour(), border_.colour(), text_.colour()});
}

ColourPicker* ItemBoxPage::RowById(int id) {
  switch (id) {
    case kUpperPickerId:
      return &upper_;
    case kBackPickerId:
      return &back_;
    case kBorderPickerId:
      return &border_;
    case kTextPickerId:
      return &text_;
    // Ids other than the four picker ids give nullptr.
    default:
      return nullptr;
  }
}

const ColourPicker& ItemBoxPage::Row(ColourRow row) const {
  switch (row) {
    case ColourRow::kBoxBack:
      return back_;
    case ColourRow::kBoxBorder:
      return border_;
    case ColourRow::kBoxText:
      return text_;
    // The default covers kBoxUpper, and any other value also gives the upper row.
    default:
      return upper_;
  }
}

void ItemBoxPage::Show(const tDocConfig& config) {
  upper_.SetColour(ColourOfText(config.UpperColor));
  back_.SetColour(ColourOfText(config.BottomColor));
  text_.SetColour(ColourOfText(config.BoxTextColor));
  border_.SetColour(ColourOfText(config.BorderColor));
}

void ItemBoxPage::Capture(tDocConfig& config) const {
  // Each field gets the text its picker shows, the same fields that Show reads through
  // ColourOfText.
  config.UpperColor = upper_.SampleCaption();
  config.BottomColor = back_.SampleCaption();
  config.BoxTextColor = text_.SampleCaption();
  config.BorderColor = border_.SampleCaption();
}

}  // namespace creator
