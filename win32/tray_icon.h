// cSystray: one icon in the notification area, with the hidden window that
// receives its mouse notifications and brings it back after the shell restarts.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <functional>
#include <string>

#include "win32/window.h"

namespace win {

// The hidden window's class and the message the shell sends it for the icon;
// lParam carries the mouse message (WM_LBUTTONDBLCLK, WM_RBUTTONUP, ...).
inline constexpr wchar_t kTrayWindowClass[] = L"AutorunTrayWindow";
inline constexpr UINT kTrayCallbackMessage = WM_APP + 0x100;

// Mouse buttons as the events report them.
inline constexpr int kTrayLeftButton = 1;
inline constexpr int kTrayRightButton = 2;
inline constexpr int kTrayMiddleButton = 4;

// The longest tooltip the notification area shows, in UTF-16 units.
inline constexpr std::size_t kTrayTooltipLength = 127;

class cSystray : public Window {
 public:
  // How the icon reaches the shell; tests pass a recorder instead.
  using NotifyFunction = BOOL(WINAPI*)(DWORD message, NOTIFYICONDATAW* data);

  explicit cSystray(NotifyFunction notify = &Shell_NotifyIconW);
  // Release: the icon leaves the notification area and the window is destroyed.
  ~cSystray() override;

  // Makes the hidden window and registers for the shell's "TaskbarCreated".
  // Returns false when Windows refuses; the object then does nothing.
  bool Create();

  // The icon's picture. The handle is not taken over: it must stay valid while
  // the icon is shown, since the icon is added again after a shell restart.
  void SysTrayIconFromHandle(HICON icon);

  // The hover text: leading and trailing blanks dropped, cut to kTrayTooltipLength.
  void SysTrayToolTip(const std::wstring& text);
  const std::wstring& SysTrayToolTip() const { return tooltip_; }

  // Adds (true) or removes (false) the icon. Returns whether the shell took the
  // change; the icon counts as wanted either way and is added whenever the
  // shell (re)starts, so a missing notification area is no failure.
  bool SysTrayShow(bool show);

  // Events: the button is kTrayLeftButton, kTrayRightButton or kTrayMiddleButton.
  std::function<void(int button)> MouseDblClick;
  std::function<void(int button)> MouseUp;

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  NOTIFYICONDATAW Data(UINT flags) const;
  bool Add();
  void Modify(UINT flags);

  NotifyFunction notify_;
  UINT taskbar_created_ = 0;
  HICON icon_ = nullptr;
  std::wstring tooltip_;
  bool wanted_ = false;  // the owner asked for the icon to be shown
  bool added_ = false;   // the shell has it
};

}  // namespace win
