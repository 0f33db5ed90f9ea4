// DVBPanel: the launcher's scrolling container of item boxes.
//
// The caller puts child windows into hwnd() and places them itself (pixels,
// relative to the panel); the panel measures them, sets up its bars, moves
// them when a bar's value changes, scrolls with the mouse wheel while the
// cursor is over it, and keeps the child holding the keyboard focus in view.
// Only the vertical bar is ever seen; the horizontal bar and the corner box
// sit outside the visible area and the background is a borderless
// tab-control pane, so that the panel blends into the tab strip around it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "document/colour.h"
#include "launcher/scroll_math.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace launcher {

class DVBPanel : public win::Window {
 public:
  DVBPanel();

  // Creates the panel as a visible child of `parent` at `place` (pixels, in
  // the parent's client area), for `dpi`. `name` is the background pane's
  // window text. False when Windows refuses.
  bool Create(HWND parent, const RECT& place, document::Colour back_colour,
              const std::wstring& name, int dpi);

  // The panel moved to a monitor of another dpi: its bars take the
  // thickness they have there. The scroll values stay, since twips mean the
  // same at every dpi; the caller then puts the children where they go
  // unscrolled at the new dpi and calls Refresh, which scrolls them.
  void SetDpi(int dpi);
  int dpi() const { return dpi_; }

  // Measures the children anew and sets up the bars; call after adding or
  // removing children.
  void Refresh();

  // Moves and sizes the panel (pixels, in the parent's client area).
  void Move(int left, int top, int width, int height);

  // One wheel step if the mouse cursor is over the panel: vertical, or
  // horizontal once the vertical bar is at its end or has no range. True
  // whenever the cursor is over the panel, moved or not.
  bool ScrollUp();
  bool ScrollDown();

  // Where a child placed at (0, 0) before any scrolling lies now, in pixels
  // relative to the panel: a child added while the panel is scrolled goes at
  // its unscrolled place plus this.
  PixelShift ContentOrigin() const { return scroll_.ContentOrigin(); }

  // Runs `step` whenever the thread has nothing else to do (no input, nothing
  // to paint), over and over until it returns false or CancelIdleWork is
  // called. One piece of work at a time: a later call replaces the earlier.
  void RunWhenIdle(std::function<bool()> step);
  void CancelIdleWork();
  bool HasIdleWork() const { return static_cast<bool>(idle_step_); }

  document::Colour BackColor() const { return back_colour_; }
  void SetBackColor(document::Colour colour);

  // The bars' values, in twips.
  const ScrollBarValues& VScroll() const { return scroll_.vertical(); }
  const ScrollBarValues& HScroll() const { return scroll_.horizontal(); }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  bool IsPart(HWND child) const;
  std::vector<HWND> Children() const;
  PixelRect PlaceOf(HWND child) const;
  HWND ContentChildHolding(HWND focus) const;

  void Layout();
  void UpdateScrollRanges();
  void SyncBars();
  void RepositionChildren();
  void MoveChildren(const PixelShift& shift);
  void RestoreFocus();
  void ValuesChanged();
  void OnBarScroll(HWND bar, int request);
  bool WheelStep(bool down);
  bool StepPanelUnderCursor(bool down);
  void TrackFocus();
  void RunIdleStep();

  int dpi_ = 96;
  PanelScroll scroll_;
  document::Colour back_colour_ = document::kButtonFace;
  win::OwnedBrush back_brush_;
  // The panel's own parts; they die with its window.
  HWND pane_ = nullptr;
  HWND vscroll_ = nullptr;
  HWND hscroll_ = nullptr;
  HWND corner_ = nullptr;
  // The direct child that held the focus when last looked at, and the
  // focused window inside it, which gets the focus back when a bar took it.
  HWND tracked_child_ = nullptr;
  HWND focus_ = nullptr;
  std::function<bool()> idle_step_;
  unsigned idle_generation_ = 0;  // counts RunWhenIdle and CancelIdleWork
  bool in_idle_step_ = false;
};

}  // namespace launcher
