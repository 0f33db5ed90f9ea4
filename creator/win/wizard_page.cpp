#include "creator/win/wizard_page.h"

namespace creator {

bool WizardPage::Create(WizardHost& host) {
  host_ = &host;
  const RECT& r = kPagePlace;
  if (!CreateWin(L"FablinoPage", WS_EX_CONTROLPARENT,
                 WS_CHILD | WS_DISABLED | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, L"", r.left, r.top,
                 r.right - r.left, r.bottom - r.top, host.Window(), nullptr, CS_DBLCLKS,
                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }
  return OnCreate();
}

}  // namespace creator
