// What the wizard's pages and their dialogs may ask of the wizard (`Init`).
// The wizard makes its four pages, each a child panel of its window, and
// calls them by their own types; the pages reach back only through this.
#pragma once

#include <windows.h>

namespace win {
class MagneticWindows;
}

namespace creator {

class WizardHost {
 public:
  virtual ~WizardHost() = default;
  // The wizard's window: the owner of the pages' dialogs and message boxes.
  virtual HWND Window() const = 0;
  // The dpi the wizard is laid out for, which its pages follow.
  virtual int Dpi() const = 0;
  // `BtnSave`: page 2 reads its caption (its role) and sets its enabled
  // state; page 3 sets its enabled state.
  virtual HWND SaveButton() const = 0;
  // After the menu document has been written: the one-way turn to page 3.
  virtual void TurnToAutorunPage() = 0;
  // The wizard's snapping object (`oMagneticWnd`), with which the preview
  // registers itself.
  virtual win::MagneticWindows& Magnetic() = 0;
};

}  // namespace creator
