#include "creator/win/colour_dialog.h"

#include <commdlg.h>

#include "win32/window.h"

namespace creator {

std::int32_t ShowColorDialog(HWND owner) {
  COLORREF custom[16];
  for (COLORREF& colour : custom) colour = RGB(255, 255, 255);
  CHOOSECOLORW choice = {};
  choice.lStructSize = sizeof(choice);
  choice.hwndOwner = owner;
  // Only read with a dialog template of ours; the program's module all the same.
  choice.hInstance = reinterpret_cast<HWND>(win::Instance());
  choice.lpCustColors = custom;
  choice.Flags = 0;
  if (!ChooseColorW(&choice)) return kNoColour;
  return static_cast<std::int32_t>(choice.rgbResult & 0x00FFFFFFu);
}

}  // namespace creator
