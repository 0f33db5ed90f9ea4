/*
 * Owns a memory DC with one bitmap selected into it. Each Make function first releases what was
 * held, then creates a DC and bitmap and hands both to Select. Select records the object the DC
 * held before, so Release can put it back before freeing the bitmap and the DC.
 */
#include "win32/memory_picture.h"

namespace win {

bool MemoryPicture::MakeLikeScreen(int width, int height) {
  Release();
  WindowDc screen(nullptr);
  dc_.reset(CreateCompatibleDC(screen.get()));
  // Made compatible with the screen rather than the memory DC, whose default bitmap would make it
  // monochrome.
  bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, height));
  return Select(width, height);
}

bool MemoryPicture::MakeDib32(int width, int height) {
  Release();
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from the top.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  dc_.reset(CreateCompatibleDC(nullptr));
  if (dc_) bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
  return Select(width, height);
}

bool MemoryPicture::Select(int width, int height) {
  if (!dc_ || !bitmap_) {
    Release();
    return false;
  }
  selection_ = SelectObject(dc_.get(), bitmap_.get());
  width_ = width;
  height_ = height;
  return true;
}

void MemoryPicture::Release() {
  // The bitmap is deselected first so that it is not deleted while still selected into the DC.
  if (dc_ && selection_) SelectObject(dc_.get(), selection_);
  selection_ = nullptr;
  bitmap_.reset();
  dc_.reset();
  bits_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace win
