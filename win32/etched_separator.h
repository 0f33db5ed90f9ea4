// EtchedSeparator (`lbt`): an etched horizontal line with an optional caption
// that looks engraved, drawn in front of it. It takes no input.
#pragma once

#include <windows.h>

#include <string>

#include "win32/handles.h"
#include "win32/window.h"

namespace win {

class EtchedSeparator : public Window {
 public:
  // A child of `parent` at (x, y) client pixels, `width` wide, drawn for
  // `dpi`; its height follows the caption. `back` is its background, the
  // button face by default.
  bool Create(HWND parent, int x, int y, int width, const std::wstring& caption, int dpi,
              COLORREF back = GetSysColor(COLOR_BTNFACE));
  // Moves it, and draws it for `dpi`.
  void PlaceAt(int x, int y, int width, int dpi);
  void SetCaption(const std::wstring& caption);
  const std::wstring& Caption() const { return caption_; }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  void Layout();
  void Paint(HDC dc);

  std::wstring caption_;
  COLORREF back_ = 0;
  OwnedBrush back_brush_;
  int dpi_ = 96;
  OwnedFont font_;
  HWND line_ = nullptr;
};

}  // namespace win
