/*
 * Builds a wizard page's panel and keeps it at the host's dpi. Create records the host and dpi,
 * makes the panel at the frame's page place, lets the subclass add its controls to the layout,
 * then fits them all; SetDpi moves the panel, reapplies places and font, then calls the subclass's
 * hook.
 */
#include "creator/win/wizard_page.h"

#include "creator/wizard_steps.h"
#include "win32/point_font.h"

namespace creator {

bool WizardPage::Create(WizardHost& host) {
  host_ = &host;
  dpi_ = host.Dpi();
  font_ = win::PointFont(L"Tahoma", 825, false, dpi_);
  const FramePlace r = WizardFrameAt(dpi_).page;
  if (!CreateWin(L"FablinoPage", WS_EX_CONTROLPARENT,
                 WS_CHILD | WS_DISABLED | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, L"", r.left, r.top,
                 r.width, r.height, host.Window(), nullptr, CS_DBLCLKS,
                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }
  layout_.Use(dpi_, font_.get());
  if (!OnCreate()) return false;
  layout_.FitAll();
  return true;
}

void WizardPage::SetDpi(int dpi) {
  // Before Create, or at an unchanged dpi, nothing moves.
  if (dpi == dpi_ || !hwnd()) return;
  dpi_ = dpi;
  const FramePlace r = WizardFrameAt(dpi_).page;
  SetWindowPos(hwnd(), nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
  win::OwnedFont font = win::PointFont(L"Tahoma", 825, false, dpi_);
  layout_.Apply(dpi_, font.get());
  // The old font goes once no control uses it.
  font_ = std::move(font);
  OnDpiChanged();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

}  // namespace creator
