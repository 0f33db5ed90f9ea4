#include "itembox/layout.h"

namespace itembox {

namespace {

constexpr int kMargin = 10;
constexpr int kTwipsPerPixel = 15;

constexpr Rect FromTwips(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
          height / kTwipsPerPixel};
}

int CaptionWidth(std::size_t length, int per_character, int extra) {
  return static_cast<int>(length) * per_character + extra;
}

}  // namespace

DesignPlaces DesignPlacesOf(Variant variant) {
  if (variant == Variant::kLauncher) {
    return {FromTwips(0, 0, 4785, 1965),     FromTwips(15, 15, 3000, 345),
            FromTwips(105, 465, 720, 720),   FromTwips(810, 465, 3870, 1020),
            FromTwips(3000, 465, 255, 1020), FromTwips(2040, 1545, 1215, 315),
            FromTwips(3465, 1545, 1215, 315)};
  }
  return {FromTwips(0, 0, 4785, 1965),     FromTwips(15, 15, 4680, 345),
          FromTwips(120, 480, 720, 720),   FromTwips(825, 480, 3870, 900),
          FromTwips(4440, 480, 255, 975),  FromTwips(2160, 1560, 1215, 315),
          FromTwips(3480, 1560, 1215, 315)};
}

ResizeLayout LayoutParts(int width, int height, int header_height, int label_height) {
  ResizeLayout layout;
  if (width != 0) {
    if (width - 2 < 0) return layout;
    layout.header_placed = true;
    layout.label_top = (header_height - label_height) / 2;
    layout.header_width = width - 2;
  }
  const int description_width = width - 70;
  const int description_height = height - 70;
  if (description_width < 0 || description_height < 0) return layout;
  layout.description = {60, 32, description_width, description_height};
  constexpr int kMaskWidth = 17;
  layout.mask = {layout.description.right() - kMaskWidth, layout.description.top - 2, kMaskWidth,
                 layout.description.height + 4};
  layout.complete = true;
  return layout;
}

ButtonPlacement PlaceButtons(Variant variant, int width, int height, std::int32_t btn_sec_ena,
                             std::size_t go_caption_length, std::size_t sec_caption_length,
                             const Rect& go_now, const Rect& sec_now) {
  ButtonPlacement placement{go_now, sec_now, btn_sec_ena == 0};
  Rect& go = placement.go;
  Rect& sec = placement.sec;
  if (go_caption_length != 0) go.width = CaptionWidth(go_caption_length, 7, 0);
  if (placement.sec_shown && sec_caption_length != 0) {
    sec.width = variant == Variant::kLauncher ? CaptionWidth(sec_caption_length, 8, 10)
                                              : CaptionWidth(sec_caption_length, 7, 0);
  }
  sec.left = width - sec.width - kMargin;
  sec.top = height - sec.height - kMargin;
  go.top = height - go.height - kMargin;
  go.left = placement.sec_shown ? sec.left - go.width - kMargin : width - go.width - kMargin;
  return placement;
}

}  // namespace itembox
