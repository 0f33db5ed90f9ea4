// Where the parts of an item box go: design places, the resize layout and the
// button placement, at the dpi the box is shown at. All numbers are device
// pixels of the box's client area; the design's pixels are those at 96 dpi,
// scaled by dpi / 96.
#pragma once

#include <cstddef>
#include <cstdint>

#include "itembox/properties.h"

namespace itembox {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Size of the launcher's template box at 96 dpi, from which every item box is
// copied.
inline constexpr int kTemplateBoxWidth = 321;
inline constexpr int kTemplateBoxHeight = 129;

// The header strip's height (and so its number of gradient lines), the
// title's left edge inside it (never moved) and the thickness of the box's
// outline, at `dpi`.
int HeaderHeight(int dpi);
int TitleLeft(int dpi);
int OutlineWidth(int dpi);

// The parts where the box is designed; the image area is never moved, the rest
// is placed by the resize layout and the button placement.
struct DesignPlaces {
  Rect box;
  Rect header;  // `Picture1`
  Rect image;   // `PictImage`, and `aicAlphaImage1` over the same place
  Rect description;
  Rect mask;  // `HS`
  Rect go;    // `btnGo`
  Rect sec;   // `BtnSec`
};
DesignPlaces DesignPlacesOf(Variant variant, int dpi);

// The launcher's header strip in a box `width` wide: inside the outline.
Rect LauncherHeader(int width, int dpi);

// The resize layout for a box of width × height. A run whose parts would get a
// negative size stops there: `complete` is false and the rest of the run, the
// final redraw included, is abandoned.
struct ResizeLayout {
  bool header_placed = false;  // the box has a width: title centred, header widened
  int label_top = 0;           // title's top inside the header
  int header_width = 0;
  bool complete = false;
  Rect description;
  Rect mask;  // covers the description's scroll bar, 2 px to spare above and below
};
ResizeLayout LayoutParts(int width, int height, int header_height, int label_height, int dpi);

// Where the buttons go for a box of width × height (the last step of a redraw).
// A button with an empty caption keeps its width; heights never change.
struct ButtonPlacement {
  Rect go;
  Rect sec;
  bool sec_shown = true;  // shown and enabled; otherwise hidden and disabled
};
ButtonPlacement PlaceButtons(Variant variant, int width, int height, std::int32_t btn_sec_ena,
                             std::size_t go_caption_length, std::size_t sec_caption_length,
                             const Rect& go_now, const Rect& sec_now, int dpi);

}  // namespace itembox
