// XPContainer: the creator's item box, shown in the preview window. Its body
// can be a gradient of its own, and its buttons start the targets without
// parameters and never put the creator away.
#pragma once

#include <memory>

#include "itembox/win/item_box.h"

namespace itembox {

class XPContainer : public ItemBox {
  struct Key {};

 public:
  // A box with the values of a new instance, hidden, at `place` (the parent's
  // client pixels), laid out for `dpi`. Null when Windows refuses; nothing is
  // left behind then.
  static std::unique_ptr<XPContainer> Create(HWND parent, const RECT& place, int dpi);
  // A box made from a stored state (its design values), with an empty
  // description.
  static std::unique_ptr<XPContainer> CreateFrom(const ItemBoxState& state, HWND parent,
                                                 const RECT& place, int dpi);

  XPContainer(Key, const ItemBoxProperties& props, int dpi);

  void SetBackLightColor(Colour value);
  void SetBackDarkColor(Colour value);

  // Draws the icon associated with `EXE1` into the image area, in its own
  // size: the system's large icon size at the box's dpi.
  void Icon();

 protected:
  void PicturesForDpi() override;
  void OnGoClicked() override;
  void OnSecClicked() override;
  void OnImageDoubleClicked() override;

 private:
  bool icon_drawn_ = false;
};

}  // namespace itembox
