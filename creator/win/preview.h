// frmPrev: the preview window, a tool window beside the wizard that shows one
// creator item box in the item-box colours of page 1 and follows their
// changes while it is open.
#pragma once

#include <windows.h>

#include <memory>

#include "creator/colour_text.h"
#include "document/colour.h"
#include "itembox/win/xp_container.h"
#include "win32/magnetic_windows.h"
#include "win32/window.h"

namespace creator {

class frmPrev : public win::Window {
 public:
  // The colours of page 1's four picker boxes.
  struct Colours {
    document::Colour upper;   // `BoxUpColorTest`
    document::Colour back;    // `BoxBackgroundColorTest`
    document::Colour border;  // `BoxBorderColorTest`
    document::Colour text;    // `BoxTextColorTest`
  };

  // The client area and the box in it, in design twips. The client area,
  // not the frame, has the design size: with a caption and borders taken off
  // it the box would lose its buttons at the bottom.
  static constexpr int kClientWidth = 5085;
  static constexpr int kClientHeight = 2205;
  static constexpr int kBoxLeft = 120, kBoxTop = 120, kBoxWidth = 4815, kBoxHeight = 1935;

  frmPrev() = default;
  ~frmPrev() override;

  // Opens the window, owned by and centred on `wizard`, laid out at the
  // wizard's `dpi`, registered with `magnetic` to snap to the wizard, its box
  // in `colours`. When it is open already it is only brought forward, as it is.
  bool Show(HWND wizard, int dpi, win::MagneticWindows& magnetic, const Colours& colours);
  // `PreviewOpen`.
  bool IsOpen() const { return open_; }

  // A colour of one of page 1's rows, while the window is open; other rows
  // do not concern the preview.
  void SetRowColour(ColourRow row, document::Colour colour);

  // While open: the box, and the background pane beneath it.
  itembox::XPContainer* Box() const { return box_.get(); }
  HWND Pane() const { return pane_; }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  bool Load(HWND wizard, int dpi, win::MagneticWindows& magnetic, const Colours& colours);
  void Unload();
  // Where the box and the pane go at dpi_.
  RECT BoxPlace() const;
  void PlacePane();
  void ChangeDpi(WPARAM wparam, LPARAM lparam);

  bool open_ = false;
  int dpi_ = 96;
  win::MagneticWindows* magnetic_ = nullptr;
  HWND pane_ = nullptr;
  std::unique_ptr<itembox::XPContainer> box_;
};

}  // namespace creator
