// A bitmap selected into a memory DC of its own, for drawing off the screen.
#pragma once

#include <windows.h>

#include <cstdint>

#include "win32/handles.h"

namespace win {

class MemoryPicture {
 public:
  MemoryPicture() = default;
  MemoryPicture(const MemoryPicture&) = delete;
  MemoryPicture& operator=(const MemoryPicture&) = delete;
  ~MemoryPicture() { Release(); }

  // A bitmap of the screen's kind. False, holding nothing, when Windows
  // refuses; what the picture held before is gone either way.
  bool MakeLikeScreen(int width, int height);
  // A 32-bit top-down DIB section, its pixels at bits(), row after row.
  bool MakeDib32(int width, int height);
  // Gives the DC back what it held and frees both.
  void Release();

  HDC dc() const { return dc_.get(); }
  std::uint32_t* bits() const { return static_cast<std::uint32_t*>(bits_); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  bool Select(int width, int height);

  OwnedMemoryDc dc_;
  OwnedBitmap bitmap_;
  HGDIOBJ selection_ = nullptr;
  void* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace win
