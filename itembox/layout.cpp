/*
 * Converts the box's design into device pixels at a given dpi. Design places come from twips, and
 * part sizes come from 96-dpi design pixels scaled through win::ScalePixels. LayoutParts sizes the
 * description and its mask from the client size. PlaceButtons anchors both buttons to the
 * bottom-right corner. Nothing here keeps state: every result depends only on the arguments, so a
 * caller can run either function as often as a resize or redraw needs.
 */
#include "itembox/layout.h"

#include "win32/screen_units.h"

namespace itembox {

namespace {

// Gap in design pixels between the two buttons, and between the buttons and the box's right and
// bottom edges.
constexpr int kMargin = 10;

int Px(int design_pixels, int dpi) { return win::ScalePixels(design_pixels, dpi); }

Rect FromTwips(int left, int top, int width, int height, int dpi) {
  return {win::TwipsToPixels(left, dpi), win::TwipsToPixels(top, dpi),
          win::TwipsToPixels(width, dpi), win::TwipsToPixels(height, dpi)};
}

// A caption's width: so many design pixels a character, and more, scaled as
// a whole so that long captions do not gather rounding.
int CaptionWidth(std::size_t length, int per_character, int extra, int dpi) {
  // Worked numbers: " Instalar " has 10 characters, so it becomes 70 design pixels scaled once.
  // The launcher's " KeyGen " has 8 characters, giving 8·8+10 = 74.
  return Px(static_cast<int>(length) * per_character + extra, dpi);
}

}  // namespace

int HeaderHeight(int dpi) { return Px(23, dpi); }
int TitleLeft(int dpi) { return Px(10, dpi); }
int OutlineWidth(int dpi) { return Px(1, dpi); }

DesignPlaces DesignPlacesOf(Variant variant, int dpi) {
  const auto t = [dpi](int left, int top, int width, int height) {
    return FromTwips(left, top, width, height, dpi);
  };
  // The launcher's header is narrower (3000 twips against 4680), and its parts sit 15 twips
  // further up and left. Its description is 1020 twips tall against 900.
  if (variant == Variant::kLauncher) {
    return {t(0, 0, 4785, 1965),     t(15, 15, 3000, 345),    t(105, 465, 720, 720),
            t(810, 465, 3870, 1020), t(3000, 465, 255, 1020), t(2040, 1545, 1215, 315),
            t(3465, 1545, 1215, 315)};
  }
  return {t(0, 0, 4785, 1965),     t(15, 15, 4680, 345),   t(120, 480, 720, 720),
          t(825, 480, 3870, 900),  t(4440, 480, 255, 975), t(2160, 1560, 1215, 315),
          t(3480, 1560, 1215, 315)};
}

Rect LauncherHeader(int width, int dpi) {
  const int outline = OutlineWidth(dpi);
  return {outline, outline, width - 2 * outline, HeaderHeight(dpi)};
}

ResizeLayout LayoutParts(int width, int height, int header_height, int label_height, int dpi) {
  ResizeLayout layout;
  const int outline = OutlineWidth(dpi);
  // A zero width leaves the header as it was. With that width the description's width then comes
  // out negative, so the run stops below without completing.
  if (width != 0) {
    if (width - 2 * outline < 0) return layout;
    layout.header_placed = true;
    // Centres the title in the header with integer division, e.g. a 23-pixel header and a 13-pixel
    // title give 5.
    layout.label_top = (header_height - label_height) / 2;
    layout.header_width = width - 2 * outline;
  }
  // With the description at 60, 32, these sizes leave 10 pixels on the right and 38 below it at 96
  // dpi.
  const int description_width = width - Px(70, dpi);
  const int description_height = height - Px(70, dpi);
  if (description_width < 0 || description_height < 0) return layout;
  layout.description = {Px(60, dpi), Px(32, dpi), description_width, description_height};
  const int mask_width = Px(17, dpi);
  const int spare = Px(2, dpi);
  // The mask's right edge meets the description's right edge. It reaches `spare` pixels past the
  // description above and below, so the whole scroll bar stays covered.
  layout.mask = {layout.description.right() - mask_width, layout.description.top - spare,
                 mask_width, layout.description.height + 2 * spare};
  layout.complete = true;
  return layout;
}

ButtonPlacement PlaceButtons(Variant variant, int width, int height, std::int32_t btn_sec_ena,
                             std::size_t go_caption_length, std::size_t sec_caption_length,
                             const Rect& go_now, const Rect& sec_now, int dpi) {
  // Starts from the buttons' current places, so heights, and widths under an empty caption, carry
  // over unchanged.
  ButtonPlacement placement{go_now, sec_now, btn_sec_ena == 0};
  Rect& go = placement.go;
  Rect& sec = placement.sec;
  const int margin = Px(kMargin, dpi);
  if (go_caption_length != 0) go.width = CaptionWidth(go_caption_length, 7, 0, dpi);
  if (placement.sec_shown && sec_caption_length != 0) {
    sec.width = variant == Variant::kLauncher ? CaptionWidth(sec_caption_length, 8, 10, dpi)
                                              : CaptionWidth(sec_caption_length, 7, 0, dpi);
  }
  // Example at 96 dpi, width 321: a 74-wide sec gets left = 321−74−10 = 237, and a 70-wide go gets
  // 237−70−10 = 157. With sec hidden, go takes the corner at 321−70−10 = 241.
  sec.left = width - sec.width - margin;
  sec.top = height - sec.height - margin;
  go.top = height - go.height - margin;
  go.left = placement.sec_shown ? sec.left - go.width - margin : width - go.width - margin;
  return placement;
}

}  // namespace itembox
