// AutorunPage: page 3 of the wizard, the autorun information file.
#pragma once

#include "creator/win/wizard_page.h"

namespace creator {

class AutorunPage : public WizardPage {
 public:
  // `AutorunReady`: a label or a program has been entered. Sets `BtnInfAdd`
  // to the same value.
  bool AutorunReady();
  // `BtnSave` in its "AutoRun" role: writes "AutoRun.inf" into RootDirectory.
  void Save();
  // The turn to this page after the menu document was written disables
  // `BtnInfAdd`.
  void DisableAdd();

 protected:
  bool OnCreate() override;
};

}  // namespace creator
