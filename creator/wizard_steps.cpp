/*
 * Turns the wizard's navigation into functions on a copy of WizardState: each step sets the page,
 * header and panel numbers and moves or toggles the save, back and next buttons, and the caller
 * applies the result. The frame functions scale the design's 96-dpi pixels to a given dpi.
 */
#include "creator/wizard_steps.h"

#include "creator/texts.h"
#include "win32/screen_units.h"

namespace creator {

namespace {

// The save button as the menu document's: sized to its caption, just left of
// `btnOK`, with `BtnBack` just left of it.
void PlaceSaveForMenu(WizardState& s) {
  s.save_caption = texts::kSaveConfig;
  s.save.visible = true;
  // The width is estimated at 6 design pixels per character plus 18, so a 10-character caption
  // gives 78.
  s.save.width = 6 * static_cast<int>(s.save_caption.size()) + 18;
  // One-pixel gaps: save ends just left of next, and back ends just left of save.
  s.save.left = s.next.left - s.save.width - 1;
  s.back.left = s.save.left - s.back.width - 1;
}

void PlaceSaveForAutorun(WizardState& s, int width) {
  s.save_caption = texts::kSaveAutorun;
  s.save.width = width;
  // The right edge sits 11 pixels left of kExitLeft, so a width of 78 gives left 416 - 78 - 11 =
  // 327.
  s.save.left = kExitLeft - width - 11;
}

}  // namespace

// A state already on page 3, or on any other page number, comes back unchanged.
WizardState StepForward(WizardState s, bool autorun_ready) {
  switch (s.page) {
    case 0:
      s.back.enabled = true;
      s.page = s.header = s.panel = 1;
      break;
    case 1:
      s.back.enabled = true;
      s.page = s.header = s.panel = 2;
      PlaceSaveForMenu(s);
      break;
    case 2:
      // Page 3 is the last, so next is hidden as well as disabled.
      s.next.enabled = s.next.visible = false;
      s.save.enabled = autorun_ready;
      s.header = s.panel = 3;
      PlaceSaveForAutorun(s,
                          8 * static_cast<int>(std::wstring_view(texts::kSaveAutorun).size()) + 18);
      s.back.left = s.save.left - s.back.width - 1;
      s.page = 3;
      break;
    default:
      break;
  }
  return s;
}

WizardState StepBack(WizardState s, bool has_categories_and_items) {
  switch (s.page) {
    case 1:
      s.page = s.header = s.panel = 0;
      s.back.enabled = false;
      break;
    case 2:
      s.header = s.panel = 1;
      s.save.visible = false;
      // Back returns beside next at 249, one pixel right of its starting 248.
      s.back.left = kBackLeft + 1;
      s.page = 1;
      break;
    case 3:
      s.next.enabled = s.next.visible = true;
      s.header = s.panel = 2;
      PlaceSaveForMenu(s);
      s.save.enabled = has_categories_and_items;
      s.page = 2;
      break;
    default:
      break;
  }
  return s;
}

WizardState TurnToAutorun(WizardState s) {
  PlaceSaveForAutorun(s, 78);
  s.save.enabled = false;
  s.back.enabled = s.back.visible = false;
  s.panel = 3;
  s.next.enabled = s.next.visible = false;
  return s;
}

WizardState BackToListsAfterSave(WizardState s, bool has_categories_and_items) {
  // Only the state TurnToAutorun leaves, with page still 2 but panel 3, is turned back.
  if (s.page != 2 || s.panel != 3) return s;
  s.header = s.panel = 2;
  s.next.enabled = s.next.visible = true;
  s.back.enabled = s.back.visible = true;
  PlaceSaveForMenu(s);
  s.save.enabled = has_categories_and_items;
  return s;
}

SaveRole RoleOf(std::wstring_view caption) {
  // The comparison is exact, so any other caption has no role.
  if (caption == texts::kSaveConfig) return SaveRole::kMenuDocument;
  if (caption == texts::kSaveAutorun) return SaveRole::kAutorunInfo;
  return SaveRole::kNone;
}

namespace {

FramePlace Scaled(int left, int top, int width, int height, int dpi) {
  const auto px = [dpi](int design) { return win::ScalePixels(design, dpi); };
  // Width and height are differences of scaled edges rather than scaled sizes, so neighbours a
  // pixel apart stay apart after rounding.
  return {px(left), px(top), px(left + width) - px(left), px(top + height) - px(top)};
}

}  // namespace

WizardFrame WizardFrameAt(int dpi) {
  WizardFrame frame;
  frame.client_width = win::TwipsToPixels(7425, dpi);
  frame.client_height = win::TwipsToPixels(5400, dpi);
  // The header band as wide as the window: its design is two pixels wider,
  // which the window's edge would cut off.
  frame.header = Scaled(0, 0, 495, 58, dpi);
  frame.header.width = frame.client_width;
  frame.info = Scaled(12, 11, 377, 16, dpi);
  frame.info2 = Scaled(24, 32, 361, 17, dpi);
  frame.header_icon = Scaled(432, 10, 32, 32, dpi);
  frame.top_line = Scaled(-8, 56, 521, 2, dpi);
  frame.page = Scaled(8, 64, 481, 233, dpi);
  frame.bottom_line = Scaled(8, 308, 480, 2, dpi);
  frame.options = Scaled(kOptionsLeft, kButtonTop, kOptionsSize, kOptionsSize, dpi);
  frame.check = Scaled(kCheckLeft, kButtonTop, kOptionsSize, kOptionsSize, dpi);
  frame.try_ = Scaled(kTryLeft, kButtonTop, kOptionsSize, kOptionsSize, dpi);
  return frame;
}

FramePlace ButtonAt(const ButtonState& state, int dpi) {
  return Scaled(state.left, kButtonTop, state.width, kButtonHeight, dpi);
}

}  // namespace creator
