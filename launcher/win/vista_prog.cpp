/*
 * Draws a usage bar from six small 24-bit pictures, built once at creation from BarPicturePixel
 * and stretched to the window's size. The values object holds min, max and value; each setter
 * hands the change to it and only invalidates the window. Paint then asks the values for the fill
 * width and the cap states in twips, converts them to pixels at the stored dpi, and composes
 * track, fill and caps off screen. The height follows the dpi and is forced back on every resize.
 */
#include "launcher/win/vista_prog.h"

#include "win32/screen_units.h"

namespace launcher {

namespace {

constexpr wchar_t kClassName[] = L"AutorunVistaProg";

}  // namespace

// dpi_ is set first because HeightPixels reads it for the new window's height.
bool VistaProg::Create(HWND parent, int x, int y, int width, int dpi) {
  dpi_ = dpi;
  MakePictures();
  return CreateWin(kClassName, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, L"", x, y, width,
                   HeightPixels(), parent, nullptr);
}

// Before the window exists, only the dpi is stored.
void VistaProg::PlaceAt(int x, int y, int width, int dpi) {
  dpi_ = dpi;
  if (hwnd()) MoveWindow(hwnd(), x, y, width, HeightPixels(), TRUE);
}

int VistaProg::HeightPixels() const { return win::TwipsToPixels(kBarHeightTwips, dpi_); }

void VistaProg::SetMax(std::int32_t max) {
  values_.SetMax(max);
  UpdateBar();
}

void VistaProg::SetMin(std::int32_t min) {
  values_.SetMin(min);
  UpdateBar();
}

void VistaProg::SetValue(std::int32_t value) {
  values_.SetValue(value);
  UpdateBar();
}

// Invalidates without erasing; the redraw comes with the next WM_PAINT, and a bar without a window
// is skipped.
void VistaProg::UpdateBar() {
  if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
}

void VistaProg::MakePictures() {
  // Top-down 24-bit pictures; each row is padded to four bytes.
  constexpr int kStride = (kBarPictureWidth * 3 + 3) & ~3;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kBarPictureWidth;
  // A negative height makes the rows run top-down, so row y starts y * kStride bytes from the
  // start of the bits.
  info.bmiHeader.biHeight = -kBarPictureHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  for (std::size_t p = 0; p < pictures_.size(); ++p) {
    void* bits = nullptr;
    pictures_[p].reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // A picture that cannot be made stays empty, and the draw lambda in Paint skips it.
    if (!pictures_[p] || !bits) continue;
    auto* rows = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < kBarPictureHeight; ++y) {
      for (int x = 0; x < kBarPictureWidth; ++x) {
        const std::uint32_t rgb = BarPicturePixel(static_cast<BarPicture>(p), x, y);
        std::uint8_t* px = rows + y * kStride + x * 3;
        // BarPicturePixel gives red in bits 16 to 23 and blue in the low byte, while DIB pixels
        // are stored blue, green, red.
        px[0] = static_cast<std::uint8_t>(rgb);        // blue
        px[1] = static_cast<std::uint8_t>(rgb >> 8);   // green
        px[2] = static_cast<std::uint8_t>(rgb >> 16);  // red
      }
    }
  }
}

void VistaProg::Paint(HDC dc) {
  RECT client = {};
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const int height = client.bottom;
  // A zero-size or minimized bar has nothing to paint.
  if (width <= 0 || height <= 0) return;
  const auto px = [this](std::int32_t twips) { return win::TwipsToPixels(twips, dpi_); };
  // The client width goes to the values in twips, and the fill width comes back in twips.
  const BarLook look = values_.UpdateBar(win::PixelsToTwips(width, dpi_));

  // Drawn off screen and copied at once, so the bar never flickers.
  win::OwnedMemoryDc canvas(CreateCompatibleDC(dc));
  win::OwnedBitmap canvas_bitmap(CreateCompatibleBitmap(dc, width, height));
  win::OwnedMemoryDc source(CreateCompatibleDC(dc));
  // If any GDI object cannot be made, nothing is drawn and the window keeps its old content.
  if (!canvas || !canvas_bitmap || !source) return;
  win::Selection canvas_selection(canvas.get(), canvas_bitmap.get());
  // The pictures' rows are the bar's at 96 dpi; grown, they blend into each
  // other rather than some of them doubling.
  SetStretchBltMode(canvas.get(), height == kBarPictureHeight ? COLORONCOLOR : HALFTONE);
  // After switching to HALFTONE, GDI expects the brush origin to be set again.
  SetBrushOrgEx(canvas.get(), 0, 0, nullptr);

  auto draw = [&](BarPicture picture, int x, int w) {
    const HBITMAP bitmap = pictures_[static_cast<std::size_t>(picture)].get();
    if (!bitmap || w <= 0) return;
    win::Selection source_selection(source.get(), bitmap);
    // The whole picture is stretched over w pixels and the full client height.
    StretchBlt(canvas.get(), x, 0, w, height, source.get(), 0, 0, kBarPictureWidth,
               kBarPictureHeight, SRCCOPY);
  };
  // Back to front: track, fill, end caps.
  draw(BarPicture::kTrack, px(kBarTrackLeftTwips), width);
  draw(BarPicture::kFill, 0, px(look.fill_width));
  const int cap = px(kBarCapWidthTwips);
  draw(look.left_on ? BarPicture::kLeftOn : BarPicture::kLeftOff, 0, cap);
  // The right cap ends at the client's right edge, covering the track's end.
  draw(look.right_on ? BarPicture::kRightOn : BarPicture::kRightOff, width - cap, cap);
  BitBlt(dc, 0, 0, width, height, canvas.get(), 0, 0, SRCCOPY);
}

LRESULT VistaProg::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      // WM_PRINTCLIENT paints into the DC it brings, so a print of the window gets the same
      // picture.
      win::PaintWith(hwnd(), msg, wparam, [this](HDC dc) { Paint(dc); });
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers everything
    case WM_WINDOWPOSCHANGING: {
      // The bar's height never changes.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      // Only the height is overridden; moves and width changes pass through, so no MoveWindow or
      // SetWindowPos can make the bar taller or shorter.
      if (!(pos->flags & SWP_NOSIZE)) pos->cy = HeightPixels();
      break;
    }
    case WM_SIZE:
      // A new width changes the fill width in pixels, so the whole bar is redrawn.
      UpdateBar();
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace launcher
