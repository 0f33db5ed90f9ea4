// ItemBox: what the launcher's `XPC` and the creator's `XPContainer` share.
// Only the parts that must be real controls are child windows (description,
// scroll-bar mask, two buttons); the header with its title, the image area and
// the outline are painted by the box from its state on every repaint.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "itembox/layout.h"
#include "itembox/properties.h"
#include "itembox/rules.h"
#include "itembox/stored_state.h"
#include "win32/alpha_image.h"
#include "win32/window.h"

namespace itembox {

inline RECT ToRect(const Rect& r) { return {r.left, r.top, r.right(), r.bottom()}; }

class ItemBox : public win::Window {
 public:
  ~ItemBox() override;

  // Holds the box's redraws while it lives and redraws once at its end, so
  // that setting many properties in a row (as filling a new box does) costs
  // one redraw. Until then the parts show their earlier texts and places.
  class Batch {
   public:
    explicit Batch(ItemBox& box);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    ItemBox& box_;
  };

  Variant variant() const { return variant_; }
  const ItemBoxProperties& Properties() const { return props_; }
  // The stored state, from which copies of this box are made.
  ItemBoxState State() const { return SaveState(props_, variant_); }

  // Each setter stores the value and redraws as the property asks.
  void SetHeaderLightColor(Colour value);
  void SetHeaderDarkColor(Colour value);
  void SetBorderColor(Colour value);
  void SetTextColor(Colour value);
  void SetCaption(const std::wstring& value);
  void SetStyle(std::int32_t value);
  void SetTheme(std::int32_t value);  // assigns the theme's colours
  void SetBtnSecEna(std::int32_t value);
  void SetBtnGoCaption(const std::wstring& value);
  void SetBtnSecCaption(const std::wstring& value);
  void SetInfo(const std::wstring& value);
  void SetEXE1(const std::wstring& value);  // stored only
  void SetEXE2(const std::wstring& value);  // stored only

  // Showing runs the resize layout (and so a redraw); so does every size change.
  void Show(bool visible = true);
  // `place` in the parent's client pixels.
  void Move(const RECT& place);
  // The box moved to a monitor of another dpi: it goes to `place` and lays
  // its parts out for `dpi`, with fonts and pictures made again for it.
  void SetDpi(int dpi, const RECT& place);
  int dpi() const { return dpi_; }

  // What the box paints itself, in its client pixels.
  bool HeaderShown() const { return header_shown_; }
  Rect HeaderRect() const { return header_; }
  Rect TitleRect() const;
  Rect ImageRect() const { return image_; }
  ImagePart ShownImagePart() const { return image_part_; }

  // The parts that are windows.
  HWND Description() const { return description_; }
  HWND Mask() const { return mask_; }
  HWND GoButton() const { return go_; }
  HWND SecButton() const { return sec_; }

 protected:
  ItemBox(Variant variant, const ItemBoxProperties& props, int dpi);
  // Creates the box, hidden, with its parts laid out for the dpi. On failure
  // nothing is left behind and false is returned. The parts go where showing
  // the box with the properties `shown_first`, then setting its own, puts
  // them (a button whose caption empties keeps the width it had).
  bool Build(HWND parent, const RECT& place, const ItemBoxProperties& shown_first);
  // The pictures made again for a new dpi, after the parts took their places.
  virtual void PicturesForDpi() {}

  void Redraw();
  void InvalidateImage();
  void ShowImagePart(ImagePart part);
  // Has the image view load `path` (LoadImage_FromFile's arguments) once the
  // image area has been painted: decoding is the dearest part of a picture,
  // and a box that is never scrolled into view never needs it. The box is
  // painted without the image first, so that the window does not wait for
  // it, and the image is drawn as soon as it is decoded.
  void LoadImageWhenPainted(const std::wstring& path, int width, int height, int bit_depth);
  // Shows the message of a failed step of `routine` (kRoutineLoadPicture...).
  void ReportStepFailure(const wchar_t* routine, int step, DWORD error);
  HWND Owner() const;

  ItemBoxProperties props_;
  win::AlphaImage picture_;      // `PictImage`'s persistent drawing
  win::AlphaImage alpha_image_;  // `aicAlphaImage1`

  virtual void OnGoClicked() = 0;
  virtual void OnSecClicked() = 0;
  virtual void OnImageDoubleClicked() {}

  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  // While one lives, the parts of a shown box change without drawing; at its
  // end the whole box is invalidated once. Windows (and Wine far more) draws
  // at once for each change to a shown control.
  class QuietChanges;

  void ResizeLayout();
  // The design's places of the header, image and buttons at dpi_, and the
  // title measured and centred in that header.
  void TakeDesignPlaces();
  // The parts' font at dpi_.
  void SetPartFonts();
  // Where the parts go in a box of width × height at dpi_, as a first
  // showing with `shown_first` and then the box's own properties puts them.
  // False when the box is too small for them: they keep the design's places.
  bool PlaceAtDesign(const ItemBoxProperties& shown_first, int width, int height);
  // Out of sight without drawing; `for_good` when the box is destroyed next.
  void HideQuietly(bool for_good);
  void SetPartTexts();
  void UpdateMask();
  bool ImagePending(const RECT& painted) const;
  void LoadPendingImage(const RECT& painted);
  // Asks for the pending image to be decoded from the message loop when the
  // painted area shows it.
  void DecodeAfterPainting(const RECT& painted);
  void DecodePendingImage();
  void OnPaint();
  void Paint(HDC dc) const;
  void PaintHeader(HDC dc) const;
  LRESULT PartColours(HDC dc, HWND part) const;

  const Variant variant_;
  int dpi_;
  bool built_ = false;
  int quiet_depth_ = 0;
  bool quieted_ = false;
  int batch_depth_ = 0;
  bool redraw_pending_ = false;

  HWND description_ = nullptr;
  HWND mask_ = nullptr;
  HWND go_ = nullptr;
  HWND sec_ = nullptr;
  // Where the parts are.
  Rect desc_place_;
  Rect mask_place_;
  Rect go_place_;
  Rect sec_place_;
  // What the parts show, so that a redraw touches only what changed.
  std::wstring go_text_;
  std::wstring sec_text_;
  std::wstring shown_info_;

  // Painted parts and their colours (COLORREF).
  bool header_shown_ = true;
  Rect header_;
  std::vector<COLORREF> header_lines_;
  std::wstring title_;
  SIZE title_size_ = {0, 0};
  int title_top_ = 0;
  COLORREF title_colour_ = RGB(255, 255, 255);
  Rect image_;
  ImagePart image_part_ = ImagePart::kPicture;
  struct PendingImage {
    std::wstring path;
    int width;
    int height;
    int bit_depth;
  };
  std::optional<PendingImage> pending_image_;
  bool decode_posted_ = false;
  std::vector<COLORREF> body_lines_;
  COLORREF box_back_;
  COLORREF description_back_;
  COLORREF image_back_;
  COLORREF mask_back_;
  COLORREF description_text_;
  bool border_shown_ = false;
  Rect border_;
  COLORREF border_colour_ = 0;
};

}  // namespace itembox
