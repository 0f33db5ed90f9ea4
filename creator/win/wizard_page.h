// WizardPage: one page of the wizard, a borderless child panel of the
// wizard's window that holds the page's controls. The wizard shows, hides,
// enables and disables it, and has it follow its dpi.
#pragma once

#include <windows.h>

#include "creator/win/wizard_host.h"
#include "win32/design_layout.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace creator {

class WizardPage : public win::Window {
 public:
  // Makes the panel, hidden and disabled, at its place in the wizard, then
  // the page's controls, laid out at the wizard's dpi.
  bool Create(WizardHost& host);
  // The page at another dpi: its place, its controls' places and font, its
  // pictures.
  void SetDpi(int dpi);
  int dpi() const { return dpi_; }

 protected:
  // The panel exists: make the controls, each added to layout() with its
  // design place (the page's own client area). They take their places and
  // font() once this returns.
  virtual bool OnCreate() = 0;
  // The controls took their places at a new dpi: what is not in the layout
  // follows (pictures, list columns).
  virtual void OnDpiChanged() {}
  WizardHost& host() const { return *host_; }
  win::DesignLayout& layout() { return layout_; }
  // "Tahoma" 8.25 pt at the page's dpi: the font of every control of a page.
  HFONT font() const { return font_.get(); }

 private:
  WizardHost* host_ = nullptr;
  int dpi_ = 96;
  win::OwnedFont font_;
  win::DesignLayout layout_;
};

}  // namespace creator
