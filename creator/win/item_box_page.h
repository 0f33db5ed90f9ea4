// ItemBoxPage: page 1 of the wizard, the four item-box colours and the
// preview window.
#pragma once

#include "creator/doc_config.h"
#include "creator/win/wizard_page.h"

namespace creator {

class ItemBoxPage : public WizardPage {
 public:
  // Leaving the page forward: its fields of the configuration record.
  void Capture(tDocConfig& config) const;

 protected:
  bool OnCreate() override;
};

}  // namespace creator
