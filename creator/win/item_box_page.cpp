#include "creator/win/item_box_page.h"

#include "creator/opened_menu.h"
#include "creator/texts.h"
#include "win32/point_font.h"

namespace creator {

bool ItemBoxPage::OnCreate() {
  font_ = win::PointFont(L"Tahoma", 825, false);
  const Placer page(hwnd(), font_.get());

  // `windBoxColorlbl`, then `frame3` with the four rows and the preview button.
  page.Label(texts::kBoxLook, 120, 120, 6735, 615);
  const Placer frame = page.Frame(texts::kBoxFrame, 120, 960, 6855, 2055);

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
  switch (msg) {
    case WM_COMMAND: {
      if (HIWORD(wparam) != BN_CLICKED) break;
      const int id = LOWORD(wparam);
      if (id == kPreviewId) {
        ShowPreview();
        return 0;
      }
      if (ColourPicker* row = RowById(id)) {
        if (row->Choose(host().Window())) preview_.SetRowColour(row->row(), row->colour());
        return 0;
      }
      break;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (ColourPicker* row = RowById(static_cast<int>(wparam))) {
        row->Draw(*item);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  return WizardPage::OnMessage(msg, wparam, lparam);
}

void ItemBoxPage::ShowPreview() {
  preview_.Show(host().Window(), host().Magnetic(),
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
  config.UpperColor = upper_.SampleCaption();
  config.BottomColor = back_.SampleCaption();
  config.BoxTextColor = text_.SampleCaption();
  config.BorderColor = border_.SampleCaption();
}

}  // namespace creator
