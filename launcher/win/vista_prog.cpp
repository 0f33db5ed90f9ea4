#include "launcher/win/vista_prog.h"

#include "document/rounding.h"
#include "launcher/win/twips.h"

namespace launcher {

namespace {

constexpr wchar_t kClassName[] = L"AutorunVistaProg";

int ToPixels(std::int32_t twips, int twips_per_pixel) {
  return static_cast<int>(document::DivideRoundingToEven(twips, twips_per_pixel));
}

int BarHeightPixels() { return ToPixels(kBarHeightTwips, ScreenTwipsPerPixelY()); }

}  // namespace

bool VistaProg::Create(HWND parent, int x, int y, int width) {
  MakePictures();
  return CreateWin(kClassName, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, L"", x, y, width,
                   BarHeightPixels(), parent, nullptr);
}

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

void VistaProg::UpdateBar() {
  if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
}

void VistaProg::MakePictures() {
  // Top-down 24-bit pictures; each row is padded to four bytes.
  constexpr int kStride = (kBarPictureWidth * 3 + 3) & ~3;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kBarPictureWidth;
  info.bmiHeader.biHeight = -kBarPictureHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  for (std::size_t p = 0; p < pictures_.size(); ++p) {
    void* bits = nullptr;
    pictures_[p].reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!pictures_[p] || !bits) continue;
    auto* rows = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < kBarPictureHeight; ++y) {
      for (int x = 0; x < kBarPictureWidth; ++x) {
        const std::uint32_t rgb = BarPicturePixel(static_cast<BarPicture>(p), x, y);
        std::uint8_t* px = rows + y * kStride + x * 3;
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
  if (width <= 0 || height <= 0) return;
  const int tpp = ScreenTwipsPerPixelX();
  const BarLook look = values_.UpdateBar(width * tpp);

  // Drawn off screen and copied at once, so the bar never flickers.
  win::OwnedMemoryDc canvas(CreateCompatibleDC(dc));
  win::OwnedBitmap canvas_bitmap(CreateCompatibleBitmap(dc, width, height));
  win::OwnedMemoryDc source(CreateCompatibleDC(dc));
  if (!canvas || !canvas_bitmap || !source) return;
  win::Selection canvas_selection(canvas.get(), canvas_bitmap.get());
  SetStretchBltMode(canvas.get(), COLORONCOLOR);

  auto draw = [&](BarPicture picture, int x, int w) {
    const HBITMAP bitmap = pictures_[static_cast<std::size_t>(picture)].get();
    if (!bitmap || w <= 0) return;
    win::Selection source_selection(source.get(), bitmap);
    StretchBlt(canvas.get(), x, 0, w, height, source.get(), 0, 0, kBarPictureWidth,
               kBarPictureHeight, SRCCOPY);
  };
  // Back to front: track, fill, end caps.
  draw(BarPicture::kTrack, ToPixels(kBarTrackLeftTwips, tpp), width);
  draw(BarPicture::kFill, 0, ToPixels(look.fill_width, tpp));
  const int cap = ToPixels(kBarCapWidthTwips, tpp);
  draw(look.left_on ? BarPicture::kLeftOn : BarPicture::kLeftOff, 0, cap);
  draw(look.right_on ? BarPicture::kRightOn : BarPicture::kRightOff, width - cap, cap);
  BitBlt(dc, 0, 0, width, height, canvas.get(), 0, 0, SRCCOPY);
}

LRESULT VistaProg::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      win::PaintWith(hwnd(), msg, wparam, [this](HDC dc) { Paint(dc); });
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers everything
    case WM_WINDOWPOSCHANGING: {
      // The bar's height never changes.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      if (!(pos->flags & SWP_NOSIZE)) pos->cy = BarHeightPixels();
      break;
    }
    case WM_SIZE:
      UpdateBar();
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace launcher
