// The image view kit: a small image held as premultiplied 32-bit pixels and
// drawn with its transparency. Images are decoded by GDI+, started once per
// process; an image holds no GDI object, so thousands of them cost only memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace win {

// Starts GDI+ the first time it is asked; later calls give the first answer.
// The library stays up until the process ends.
bool ImagingStarted();

class AlphaImage {
 public:
  // Loads a PNG, GIF, JPEG, BMP or ICO file as width × height pixels at
  // `bit_depth` bits per pixel (only 32 is offered). An image of another size
  // is scaled to fit inside, keeping its aspect ratio, and centred; the rest
  // stays transparent. Of an icon file with several images the one closest to
  // the size is taken. Returns false, leaving the image empty, when the file
  // cannot be read or decoded. The last images decoded are kept: loading a
  // file again while its size and last write time stay the same copies them.
  bool LoadImage_FromFile(const std::wstring& path, int width, int height, int bit_depth);

  // A transparent image of width × height pixels.
  void Reset(int width, int height);
  void Clear();
  bool empty() const { return pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws `icon` into the image at (x, y), stretched to cx × cy (0 × 0: its own
  // size), over what the image holds already. The pixels keep the drawing, so
  // the icon can be destroyed at once. Returns false, with the system's error
  // code set, when GDI cannot give the surfaces to draw on.
  bool DrawIcon(HICON icon, int x, int y, int cx, int cy);

  // Draws the image at (x, y) of `dc`, each pixel blended by its alpha.
  void Draw(HDC dc, int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;  // top-down rows of premultiplied 0xAARRGGBB
};

}  // namespace win
