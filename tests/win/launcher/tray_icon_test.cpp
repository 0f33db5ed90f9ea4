/*
 * Tests win::cSystray with a recording function, RecordShell, handed to its constructor in place
 * of the shell's notify-icon call. RecordShell records each NOTIFYICONDATAW it receives and
 * returns shell_answer, and the fixture's SetUp clears the record and restores success before each
 * test. Sending the registered TaskbarCreated message makes the shell look restarted. Sending
 * kTrayCallbackMessage with a mouse message in lParam makes the icon look clicked. The tests then
 * check which shell calls and which MouseDblClick/MouseUp events result.
 */
#include "win32/tray_icon.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace {

// Copies the fields of one call; szTip is copied into a wstring because it is a buffer inside the
// caller's struct.
struct ShellCall {
  DWORD message;
  UINT flags;
  HWND window;
  UINT callback;
  HICON icon;
  std::wstring tip;
};

// What the notification area was told, and whether it takes it.
std::vector<ShellCall> shell_calls;
// Returned by every recorded call; FALSE makes the notification area look absent.
BOOL shell_answer = TRUE;

// Has Shell_NotifyIconW's signature, so the tray can call it the same way.
BOOL WINAPI RecordShell(DWORD message, NOTIFYICONDATAW* data) {
  shell_calls.push_back(
      {message, data->uFlags, data->hWnd, data->uCallbackMessage, data->hIcon, data->szTip});
  return shell_answer;
}

class Systray : public testing::Test {
 protected:
  void SetUp() override {
    shell_calls.clear();
    shell_answer = TRUE;
  }
  // Explorer broadcasts TaskbarCreated when it recreates the taskbar; RegisterWindowMessageW
  // returns the same id for the same name, so the tray recognises it.
  static void RestartShell(HWND tray) {
    SendMessageW(tray, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  }
  // A shared system icon loaded with a null instance, so no test destroys it.
  HICON icon_ = LoadIconW(nullptr, IDI_APPLICATION);
};

TEST_F(Systray, IconIsAddedWithPictureAndTipAndComesBackAfterAShellRestart) {
  HWND window;
  {
    win::cSystray tray(&RecordShell);
    ASSERT_TRUE(tray.Create());
    window = tray.hwnd();
    tray.SysTrayIconFromHandle(icon_);
    tray.SysTrayToolTip(L"  Menú de Inicio  ");
    EXPECT_TRUE(shell_calls.empty()) << "nothing reaches the shell before the icon is shown";
    EXPECT_TRUE(tray.SysTrayShow(true));
    RestartShell(window);
  }
  // The NIM_ADD from SysTrayShow, a second NIM_ADD after the restart, and the NIM_DELETE from
  // release.
  ASSERT_EQ(shell_calls.size(), 3u);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shell_calls[i].message, DWORD{NIM_ADD});
    EXPECT_EQ(shell_calls[i].flags, UINT{NIF_MESSAGE | NIF_ICON | NIF_TIP});
    EXPECT_EQ(shell_calls[i].window, window);
    EXPECT_EQ(shell_calls[i].callback, win::kTrayCallbackMessage);
    EXPECT_EQ(shell_calls[i].icon, icon_);
    // The spaces around the tip that was set do not reach the shell.
    EXPECT_EQ(shell_calls[i].tip, L"Menú de Inicio");
  }
  EXPECT_EQ(shell_calls[2].message, DWORD{NIM_DELETE}) << "release removes the icon";
  EXPECT_FALSE(IsWindow(window)) << "release destroys the hidden window";
}

TEST_F(Systray, WithoutANotificationAreaTheIconWaitsForOne) {
  shell_answer = FALSE;
  win::cSystray tray(&RecordShell);
  ASSERT_TRUE(tray.Create());
  tray.SysTrayIconFromHandle(icon_);
  // The first NIM_ADD fails, so showing reports false, yet the hidden window keeps receiving
  // callback messages.
  EXPECT_FALSE(tray.SysTrayShow(true));
  int double_clicks = 0;
  tray.MouseDblClick = [&](int) { ++double_clicks; };
  SendMessageW(tray.hwnd(), win::kTrayCallbackMessage, 1, WM_LBUTTONDBLCLK);
  EXPECT_EQ(double_clicks, 1) << "notifications still arrive";

  shell_answer = TRUE;
  RestartShell(tray.hwnd());
  // With the shell now accepting, the restart adds the icon again: the failed NIM_ADD, then the
  // new one.
  ASSERT_EQ(shell_calls.size(), 2u);
  EXPECT_EQ(shell_calls[1].message, DWORD{NIM_ADD});
  tray.SysTrayShow(false);
  EXPECT_EQ(shell_calls.back().message, DWORD{NIM_DELETE});
  RestartShell(tray.hwnd());
  EXPECT_EQ(shell_calls.size(), 3u) << "a hidden icon stays hidden after a shell restart";
}

TEST_F(Systray, MouseNotificationsBecomeEventsWithTheirButton) {
  // Buttons are reported as 1 for left, 2 for right and 4 for middle; button-down messages and
  // moves give no event.
  struct Case {
    UINT mouse;
    int double_click;  // button reported by MouseDblClick, 0 for none
    int up;            // button reported by MouseUp, 0 for none
  };
  const Case cases[] = {
      {WM_LBUTTONDBLCLK, 1, 0}, {WM_RBUTTONDBLCLK, 2, 0}, {WM_MBUTTONDBLCLK, 4, 0},
      {WM_LBUTTONUP, 0, 1},     {WM_RBUTTONUP, 0, 2},     {WM_MBUTTONUP, 0, 4},
      {WM_LBUTTONDOWN, 0, 0},   {WM_RBUTTONDOWN, 0, 0},   {WM_MOUSEMOVE, 0, 0},
  };
  win::cSystray tray(&RecordShell);
  ASSERT_TRUE(tray.Create());
  int double_click = 0, up = 0;
  tray.MouseDblClick = [&](int button) { double_click = button; };
  tray.MouseUp = [&](int button) { up = button; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mouse message " << c.mouse);
    double_click = up = 0;
    SendMessageW(tray.hwnd(), win::kTrayCallbackMessage, 1, c.mouse);
    EXPECT_EQ(double_click, c.double_click);
    EXPECT_EQ(up, c.up);
  }
}

TEST_F(Systray, TooltipIsCutToWhatTheNotificationAreaShows) {
  win::cSystray tray(&RecordShell);
  ASSERT_TRUE(tray.Create());
  tray.SysTrayToolTip(std::wstring(200, L'x'));
  // 200 characters are cut to 127, which leaves room for the terminator in szTip's 128 characters.
  EXPECT_EQ(tray.SysTrayToolTip(), std::wstring(127, L'x'));
  // A character outside the basic plane that would be cut in half goes whole.
  tray.SysTrayToolTip(std::wstring(126, L'x') + L"\U0001F4BF");
  // Keeping 127 characters would split U+1F4BF's surrogate pair, so both halves are dropped and
  // 126 remain.
  EXPECT_EQ(tray.SysTrayToolTip(), std::wstring(126, L'x'));
  tray.SysTrayShow(true);
  EXPECT_EQ(shell_calls.back().tip, std::wstring(126, L'x'));
}

}  // namespace
