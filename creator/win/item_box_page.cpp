#include "creator/win/item_box_page.h"

namespace creator {

bool ItemBoxPage::OnCreate() { return true; }

void ItemBoxPage::Capture(tDocConfig&) const {}

}  // namespace creator
