// VistaProg: the disk strip's usage bar, a track with a green fill and two end
// caps, drawn from small pictures made from a table of colours.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "launcher/progress_bar.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace launcher {

class VistaProg : public win::Window {
 public:
  // Creates the bar as a visible child of `parent` at (x, y), `width` pixels
  // wide; its height is always 225 twips (15 px at 96 dpi) at `dpi`. False
  // when Windows refuses.
  bool Create(HWND parent, int x, int y, int width, int dpi);
  // Moves the bar, for `dpi`.
  void PlaceAt(int x, int y, int width, int dpi);

  std::int32_t Max() const { return values_.Max(); }
  std::int32_t Min() const { return values_.Min(); }
  std::int32_t Value() const { return values_.Value(); }
  // Each assignment pulls the values into range and redraws the bar.
  void SetMax(std::int32_t max);
  void SetMin(std::int32_t min);
  void SetValue(std::int32_t value);

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  int HeightPixels() const;
  void MakePictures();
  void Paint(HDC dc);
  void UpdateBar();

  int dpi_ = 96;
  VistaProgValues values_;
  // One picture per BarPicture, in its order.
  std::array<win::OwnedBitmap, 6> pictures_;
};

}  // namespace launcher
