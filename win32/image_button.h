// ImageButton: a 16 x 16 icon from the program's icon resources on a push
// button (16 pixels at 96 dpi, grown with the button's dpi, from the icon's
// frame of that size where it has one), one picture for the normal state and
// one for the disabled state, left-aligned beside the caption or centred on a
// button without one. The picture stays until the object goes. One thread
// only, as windows are.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "win32/handles.h"

namespace win {

class ImageButton {
 public:
  enum class Align { kLeft, kCentre };

  ImageButton() = default;
  ImageButton(const ImageButton&) = delete;
  ImageButton& operator=(const ImageButton&) = delete;
  ~ImageButton();

  // Puts the pictures of icon groups `normal` and `disabled` on `button`, at
  // their size for `dpi`. False when a resource is missing; the button then
  // shows its caption only.
  bool Implement(HWND button, const wchar_t* normal, const wchar_t* disabled, Align align, int dpi);
  // The same pictures at their size for another dpi.
  void SetDpi(int dpi);

 private:
  static LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                   DWORD_PTR data);
  void Release();

  HWND button_ = nullptr;
  const wchar_t* normal_ = nullptr;
  const wchar_t* disabled_ = nullptr;
  Align align_ = Align::kLeft;
  int dpi_ = 96;
  // The button's pictures by state, as version 6 buttons draw them; shared
  // with the other buttons showing the same pair of icons.
  HIMAGELIST list_ = nullptr;
};

}  // namespace win
