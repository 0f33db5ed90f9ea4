// The wizard's steps as data: which page is shown, whose header texts, and
// where the three navigation buttons stand after each step forward or back
// and after the turn to the autorun page that follows a saved menu document;
// and where the frame's parts go at a dpi. Positions are the wizard's client
// pixels at 96 dpi, the design's, until the frame converts them.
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

// A place in device pixels of the wizard's client area.
struct FramePlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FramePlace& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// The wizard's frame at `dpi`: its client size (7425 x 5400 twips) and every
// part's place, the design's pixels scaled by dpi / 96. The separators' places
// give only their left, top and width: their height follows their caption.
struct WizardFrame {
  int client_width = 0;
  int client_height = 0;
  FramePlace header;       // `blabla`
  FramePlace info;         // `lblInfo`, in the header
  FramePlace info2;        // `lblInfo2`, in the header
  FramePlace header_icon;  // the creator's icon, in the header, the large icon's size
  FramePlace top_line;     // `lbt2`
  FramePlace page;         // each `Panel`
  FramePlace bottom_line;  // `lbt1`
  FramePlace options;      // `BtnOptions`
  FramePlace check;        // "Comprobar"
  FramePlace try_;         // "Probar"
};
WizardFrame WizardFrameAt(int dpi);

// A button of the row as a step left it, at `dpi`. Its edges are converted,
// so that buttons a pixel apart never overlap.
FramePlace ButtonAt(const ButtonState& state, int dpi);

}  // namespace creator
