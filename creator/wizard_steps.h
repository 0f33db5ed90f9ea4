// The wizard's steps as data: which page is shown, whose header texts, and
// where the three navigation buttons stand after each step forward or back
// and after the turn to the autorun page that follows a saved menu document.
// Positions are the wizard's client pixels.
#pragma once

#include <string>
#include <string_view>

namespace creator {

// The design places of the buttons.
inline constexpr int kButtonTop = 328;
inline constexpr int kButtonHeight = 23;
inline constexpr int kButtonWidth = 75;
inline constexpr int kOptionsLeft = 8;
inline constexpr int kOptionsSize = 23;
// "Comprobar" and "Probar", of the gear's size, right of it in the row's free
// space: nothing else ever stands left of `BtnBack`'s leftmost place (151).
inline constexpr int kCheckLeft = 35;
inline constexpr int kTryLeft = 62;
inline constexpr int kSaveLeft = 128;
inline constexpr int kSaveWidth = 83;
inline constexpr int kBackLeft = 248;
inline constexpr int kNextLeft = 324;
inline constexpr int kExitLeft = 416;
inline constexpr int kPageCount = 4;

struct ButtonState {
  int left = 0;
  int width = 0;
  bool visible = false;
  bool enabled = false;
  bool operator==(const ButtonState& o) const {
    return left == o.left && width == o.width && visible == o.visible && enabled == o.enabled;
  }
};

struct WizardState {
  int page = 0;                                            // `lPage`
  int header = 0;                                          // the page whose header texts show
  int panel = 0;                                           // the page whose panel is shown
  std::wstring save_caption;                               // `BtnSave`'s caption: its role
  ButtonState save{kSaveLeft, kSaveWidth, false, false};   // `BtnSave`
  ButtonState back{kBackLeft, kButtonWidth, true, false};  // `BtnBack`
  ButtonState next{kNextLeft, kButtonWidth, true, true};   // `btnOK`
};

// `btnOK` after the page's own checks passed. `autorun_ready` is page 3's
// readiness, which enables `BtnSave` on the way there. On page 2 the save
// button's enabled state is left as the lists set it.
WizardState StepForward(WizardState state, bool autorun_ready);

// `BtnBack`. `has_categories_and_items` enables `BtnSave` on the way back
// from page 3.
WizardState StepBack(WizardState state, bool has_categories_and_items);

// After the menu document was saved: page 3 with the autorun role of the
// save button, disabled, and neither navigation button; the header and
// `lPage` stay those of page 2.
WizardState TurnToAutorun(WizardState state);

// The turn back to page 2 when the author, after the menu document was saved,
// opens an item of the saved medium to mend it: page 2 as reached forward,
// with the save button in its menu role, enabled by
// `has_categories_and_items`. Any state but the one TurnToAutorun leaves is
// given back as it is.
WizardState BackToListsAfterSave(WizardState state, bool has_categories_and_items);

// What `BtnSave` does, by its exact caption.
enum class SaveRole { kNone, kMenuDocument, kAutorunInfo };
SaveRole RoleOf(std::wstring_view caption);

}  // namespace creator
