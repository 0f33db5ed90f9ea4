#include "win32/tray_icon.h"

#include "document/blanks.h"

namespace win {

namespace {

constexpr UINT kIconId = 1;

}  // namespace

cSystray::cSystray(NotifyFunction notify) : notify_(notify) {}

cSystray::~cSystray() {
  if (added_ && hwnd()) {
    NOTIFYICONDATAW data = Data(0);
    notify_(NIM_DELETE, &data);
  }
}

bool cSystray::Create() {
  if (hwnd()) return true;
  taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  // A hidden top-level window rather than a message-only one: only top-level
  // windows hear the shell's "TaskbarCreated" broadcast.
  return CreateWin(kTrayWindowClass, WS_EX_TOOLWINDOW, WS_POPUP, L"", 0, 0, 0, 0, nullptr, nullptr);
}

void cSystray::SysTrayIconFromHandle(HICON icon) {
  icon_ = icon;
  Modify(NIF_ICON);
}

void cSystray::SysTrayToolTip(const std::wstring& text) {
  tooltip_ = document::TrimBlanks(text);
  if (tooltip_.size() > kTrayTooltipLength) {
    std::size_t length = kTrayTooltipLength;
    // Never keep half of a surrogate pair.
    if (tooltip_[length - 1] >= 0xD800 && tooltip_[length - 1] <= 0xDBFF) --length;
    tooltip_.resize(length);
  }
  Modify(NIF_TIP);
}

bool cSystray::SysTrayShow(bool show) {
  if (!hwnd()) return false;
  wanted_ = show;
  if (show) return added_ || Add();
  if (!added_) return true;
  NOTIFYICONDATAW data = Data(0);
  added_ = false;
  return notify_(NIM_DELETE, &data) != FALSE;
}

NOTIFYICONDATAW cSystray::Data(UINT flags) const {
  NOTIFYICONDATAW data = {};
  data.cbSize = sizeof(data);
  data.hWnd = hwnd();
  data.uID = kIconId;
  data.uFlags = flags;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = icon_;
  tooltip_.copy(data.szTip, kTrayTooltipLength);
  return data;
}

bool cSystray::Add() {
  // The default notification version keeps lParam a plain mouse message, the
  // one form the events need; the later versions add keyboard and context-menu
  // notifications that would open the menu twice.
  NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  added_ = notify_(NIM_ADD, &data) != FALSE;
  return added_;
}

void cSystray::Modify(UINT flags) {
  if (!added_) return;
  NOTIFYICONDATAW data = Data(flags);
  notify_(NIM_MODIFY, &data);
}

LRESULT cSystray::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == kTrayCallbackMessage) {
    // Copies: a handler may end the owner, and with it this object's events.
    switch (LOWORD(lparam)) {
      case WM_LBUTTONDBLCLK:
        if (auto event = MouseDblClick) event(kTrayLeftButton);
        break;
      case WM_RBUTTONDBLCLK:
        if (auto event = MouseDblClick) event(kTrayRightButton);
        break;
      case WM_MBUTTONDBLCLK:
        if (auto event = MouseDblClick) event(kTrayMiddleButton);
        break;
      case WM_LBUTTONUP:
        if (auto event = MouseUp) event(kTrayLeftButton);
        break;
      case WM_RBUTTONUP:
        if (auto event = MouseUp) event(kTrayRightButton);
        break;
      case WM_MBUTTONUP:
        if (auto event = MouseUp) event(kTrayMiddleButton);
        break;
    }
    return 0;
  }
  if (msg == taskbar_created_ && taskbar_created_ != 0) {
    // The shell came back without our icon.
    added_ = false;
    if (wanted_) Add();
    return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace win
