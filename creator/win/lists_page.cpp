#include "creator/win/lists_page.h"

namespace creator {

bool ListsPage::OnCreate() { return true; }

bool ListsPage::HasCategoriesAndItems() const { return false; }

void ListsPage::Save(const tDocConfig&) {}

}  // namespace creator
