// TabStrip: the system tab control ("SysTabControl32") with the operations the
// launcher uses: tabs appended by number, the font's boldness, enabling, its
// place, and the TabChanged event with the previous and the new tab number.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win32/handles.h"

namespace win {

class TabStrip {
 public:
  TabStrip() = default;
  TabStrip(const TabStrip&) = delete;
  TabStrip& operator=(const TabStrip&) = delete;

  // Creates the control as a child of `parent` at a place in its client area,
  // in pixels; its font is made for `dpi`. The strip clips its siblings, so a
  // window laid over its display area stays visible. The control dies with
  // its parent.
  bool Create(HWND parent, int left, int top, int width, int height, int id, int dpi);
  HWND hwnd() const { return hwnd_; }

  // Adds a tab at position `index`, counted from 1; an index past the last tab
  // appends. Returns false for an index below 1 or when the control refuses.
  bool AddTab(const std::wstring& caption, int index);
  int TabCount() const;
  std::wstring TabCaption(int tab) const;  // tab from 0
  int SelectedTab() const;                 // from 0; -1 without tabs

  // The font of the captions; `hundredths_of_point` as in PointFont.
  void SetFont(const std::wstring& face, int hundredths_of_point, bool bold);
  void SetBold(bool bold);
  // The font again for another dpi.
  void SetDpi(int dpi);
  bool Bold() const { return bold_; }

  void SetEnabled(bool enabled);
  bool Enabled() const;

  // The strip's rectangle in the parent's client area, in pixels.
  RECT PlaceInParent() const;
  void Move(int left, int top, int width, int height);

  // Raised when the user selects another tab: the previous and the new tab
  // number, from 0. Not raised when tabs are added.
  std::function<void(int previous, int next)> TabChanged;

  // The parent passes its WM_NOTIFY here; returns true when it was the strip's.
  bool HandleNotify(const NMHDR& header);

 private:
  HWND hwnd_ = nullptr;
  OwnedFont font_;
  std::wstring face_ = L"Tahoma";
  int hundredths_of_point_ = 825;
  bool bold_ = false;
  int dpi_ = 96;
  int previous_ = -1;
};

}  // namespace win
