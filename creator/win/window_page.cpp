/*
 * Builds page 0's controls in design units inside one frame and routes colour-picker messages to
 * its two pickers by id. It also moves values between the controls and the configuration record:
 * Show fills the controls, and Capture reads them back. Colours are stored as the pickers' sample
 * captions, and the bold box as the text texts::kTrue or texts::kFalse.
 */
#include "creator/win/window_page.h"

#include <commctrl.h>

#include "creator/opened_menu.h"
#include "creator/texts.h"
#include "win32/tool_tips.h"
#include "win32/window.h"

namespace creator {

bool WindowPage::OnCreate() {
  const Placer page(hwnd(), layout());

  // `Frame2`: everything of the page sits in it.
  const Placer frame = page.Frame(texts::kWindowFrame, 120, 240, 6975, 2895);

  frame.AutoLabel(texts::kTitleLabel, 1080, 413, true);
  // The title edit is limited to kTitleLimit, that is 100 characters.
  title_ = frame.Control(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 1680, 360,
                         5055, 300, kTitleId);
  SendMessageW(title_, EM_LIMITTEXT, kTitleLimit, 0);

  const bool back_made = back_.Create(
      frame, {texts::kBackColourLabel, {435, 773}, false, {1680, 720}, {2040, 765}}, kBackPickerId);

  HWND text_label = frame.AutoLabel(texts::kWindowTextLabel, 30, 1080);
  text_ = frame.Control(L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP,
                        WS_EX_CLIENTEDGE, 1680, 1080, 5055, 855, kTextId);
  frame.KeepBefore(text_label, text_);

  const bool fore_made =
      fore_.Create(frame, {texts::kTextColourLabel, {435, 2093}, false, {1680, 2040}, {2040, 2093}},
                   kTextPickerId);

  tabs_bold_ = frame.Control(L"BUTTON", texts::kTabsBold, BS_AUTOCHECKBOX | WS_TABSTOP, 0, 120,
                             2520, 1935, 255, kTabsBoldId, {win::DesignLayout::kCheckBoxText});
  // A new page starts with bold tabs checked; Show later sets the box from an opened record.
  SendMessageW(tabs_bold_, BM_SETCHECK, BST_CHECKED, 0);

  tool_tip_ = win::CreateToolTips(hwnd());
  win::AddToolTip(tool_tip_, hwnd(), back_.picker(), texts::kPickColourTip);
  // The tool tip is left out of the success test, so the page still opens without it.
  return title_ && text_ && tabs_bold_ && back_made && fore_made;
}

LRESULT WindowPage::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  // Picker messages are handled first; everything else goes to the base page.
  if (HandlePickerMessage(msg, wparam, lparam, host().Window(),
                          [this](int id) { return RowById(id); })) {
    return PickerMessageResult(msg);
  }
  return WizardPage::OnMessage(msg, wparam, lparam);
}

ColourPicker* WindowPage::RowById(int id) {
  if (id == kBackPickerId) return &back_;
  if (id == kTextPickerId) return &fore_;
  return nullptr;
}

const ColourPicker& WindowPage::Row(ColourRow row) const {
  // Any row other than kWindowBack gives the text picker, so callers should pass only this page's
  // two rows.
  return row == ColourRow::kWindowBack ? back_ : fore_;
}

std::wstring WindowPage::Title() const { return win::GetText(title_); }

std::wstring WindowPage::WindowText() const { return win::GetText(text_); }

void WindowPage::Show(const tDocConfig& config) {
  win::SetText(title_, config.WindowName);
  win::SetText(text_, config.WindowText);
  back_.SetColour(ColourOfText(config.WindowBackColor));
  fore_.SetColour(ColourOfText(config.TextForeColor));
  // Only the exact kTrue text checks the box; any other value, the empty one included, clears it.
  SendMessageW(tabs_bold_, BM_SETCHECK,
               config.TabStripBold == texts::kTrue ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WindowPage::Capture(tDocConfig& config) const {
  config.WindowName = Title();
  config.WindowBackColor = back_.SampleCaption();
  config.TextForeColor = fore_.SampleCaption();
  config.WindowText = WindowText();
  config.TabStripBold =
      SendMessageW(tabs_bold_, BM_GETCHECK, 0, 0) == BST_CHECKED ? texts::kTrue : texts::kFalse;
}

}  // namespace creator
