// ListsPage: page 2 of the wizard, the categories and their items.
#pragma once

#include "creator/doc_config.h"
#include "creator/win/wizard_page.h"

namespace creator {

class ListsPage : public WizardPage {
 public:
  // Both lists have at least one entry (`CatList` and `ItemList`).
  bool HasCategoriesAndItems() const;
  // `BtnSave` in its "Configuración" role: writes the menu document into
  // RootDirectory (and, once written, turns the wizard to page 3).
  void Save(const tDocConfig& config);

 protected:
  bool OnCreate() override;
};

}  // namespace creator
