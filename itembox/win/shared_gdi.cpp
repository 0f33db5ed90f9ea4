#include "itembox/win/shared_gdi.h"

#include <algorithm>

#include "win32/handles.h"

namespace itembox {

namespace {

// 8.25 pt at the screen's resolution.
int FontHeight() {
  win::WindowDc screen(nullptr);
  return -MulDiv(825, GetDeviceCaps(screen.get(), LOGPIXELSY), 7200);
}

HFONT MakeTahoma(int weight, BYTE charset) {
  LOGFONTW font = {};
  font.lfHeight = FontHeight();
  font.lfWeight = weight;
  font.lfCharSet = charset;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

class Buffer {
 public:
  Buffer() = default;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { Release(); }

  HDC Get(int width, int height) {
    if (dc_ && width <= width_ && height <= height_) return dc_.get();
    Release();
    win::WindowDc screen(nullptr);
    dc_.reset(CreateCompatibleDC(screen.get()));
    width_ = std::max(width, 320);
    height_ = std::max(height, 130);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width_, height_));
    if (!dc_ || !bitmap_) {
      Release();
      return nullptr;
    }
    selection_ = SelectObject(dc_.get(), bitmap_.get());
    return dc_.get();
  }

 private:
  void Release() {
    if (dc_ && selection_) SelectObject(dc_.get(), selection_);
    selection_ = nullptr;
    bitmap_.reset();
    dc_.reset();
    width_ = height_ = 0;
  }
  win::OwnedMemoryDc dc_;
  win::OwnedBitmap bitmap_;
  HGDIOBJ selection_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

HFONT ControlFont() {
  static win::OwnedFont font(MakeTahoma(FW_NORMAL, DEFAULT_CHARSET));
  return font.get();
}

HFONT TitleFont() {
  static win::OwnedFont font(MakeTahoma(FW_BOLD, EASTEUROPE_CHARSET));
  return font.get();
}

SIZE MeasureTitle(const std::wstring& text) {
  static win::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  RECT rect = {0, 0, 0, 0};
  if (!dc) return {0, 0};
  win::Selection font(dc.get(), TitleFont());
  // A label keeps one line's height even when its caption is empty.
  DrawTextW(dc.get(), text.empty() ? L" " : text.c_str(), -1, &rect,
            DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_TOP);
  return {text.empty() ? 0 : rect.right - rect.left, rect.bottom - rect.top};
}

HDC BackBuffer(int width, int height) {
  static Buffer buffer;
  return buffer.Get(width, height);
}

}  // namespace itembox
