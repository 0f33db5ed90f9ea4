// WizardPage: one page of the wizard, a borderless child panel of the
// wizard's window that holds the page's controls. The wizard shows, hides,
// enables and disables it.
#pragma once

#include <windows.h>

#include "creator/win/wizard_host.h"
#include "win32/window.h"

namespace creator {

// Where every page sits on the wizard, in its client pixels.
inline constexpr RECT kPagePlace = {8, 64, 8 + 481, 64 + 233};

class WizardPage : public win::Window {
 public:
  // Makes the panel, hidden and disabled, then the page's controls.
  bool Create(WizardHost& host);

 protected:
  // The panel exists: make the controls (client pixels of the panel).
  virtual bool OnCreate() = 0;
  WizardHost& host() const { return *host_; }

 private:
  WizardHost* host_ = nullptr;
};

}  // namespace creator
