#include "creator/win/autorun_page.h"

namespace creator {

bool AutorunPage::OnCreate() { return true; }

bool AutorunPage::AutorunReady() { return false; }

void AutorunPage::Save() {}

void AutorunPage::DisableAdd() {}

}  // namespace creator
