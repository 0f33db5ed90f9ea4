/*
 * Makes a tooltip window for an owner and registers controls with it as tools known by their own
 * handles.
 */
#include "win32/tool_tips.h"

#include <commctrl.h>

#include "win32/window.h"

namespace win {

HWND CreateToolTips(HWND owner) {
  // WS_EX_TOPMOST keeps the tips above other windows, and TTS_ALWAYSTIP shows them even while the
  // owner is inactive.
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         Instance(), nullptr);
}

void AddToolTip(HWND tips, HWND owner, HWND control, const wchar_t* text) {
  if (!tips || !control) return;
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // what every version of the common controls takes
  // TTF_IDISHWND makes uId the control's handle and the whole control the hover area. TTF_SUBCLASS
  // lets the tip window watch the control's mouse messages itself, so the owner relays none.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text);
  SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace win
