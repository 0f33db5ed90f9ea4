// WindowPage: page 0 of the wizard, the launcher window's title, text,
// colours and bold tabs.
#pragma once

#include <string>

#include "creator/doc_config.h"
#include "creator/win/wizard_page.h"

namespace creator {

class WindowPage : public WizardPage {
 public:
  std::wstring Title() const;       // `WinTitletxt`
  std::wstring WindowText() const;  // `WinTexttxt`
  // Leaving the page forward: its fields of the configuration record.
  void Capture(tDocConfig& config) const;

 protected:
  bool OnCreate() override;
};

}  // namespace creator
