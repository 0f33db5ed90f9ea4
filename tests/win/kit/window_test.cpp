/*
 * Tests win::Window through Recorder, whose handler answers one user message, throws on another
 * and hands the rest to the base class. The tests check that answers reach the sender and that
 * destroying either the window or the object ends the other.
 */
#include "win32/window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Recorder : public win::Window {
 public:
  bool Create() {
    return CreateWin(L"AutorunTestRecorder", 0, WS_OVERLAPPEDWINDOW, L"t", 0, 0, 200, 100, nullptr,
                     nullptr);
  }
  std::vector<UINT> seen;

 protected:
  LRESULT OnMessage(UINT msg, WPARAM w, LPARAM l) override {
    if (msg == WM_USER + 7) {
      seen.push_back(msg);
      return 42;
    }
    if (msg == WM_USER + 8) throw std::runtime_error("handler failed");
    return Window::OnMessage(msg, w, l);
  }
};

TEST(Window, MessagesReachTheObjectAndExceptionsStayInside) {
  Recorder r;
  ASSERT_TRUE(r.Create());
  EXPECT_EQ(SendMessageW(r.hwnd(), WM_USER + 7, 0, 0), 42);
  // The throw from WM_USER + 8 does not reach the sender, who gets 0, and only the first message
  // is recorded.
  EXPECT_EQ(SendMessageW(r.hwnd(), WM_USER + 8, 0, 0), 0);
  EXPECT_EQ(r.seen.size(), 1u);
}

TEST(Window, DestroyingTheWindowUnlinksTheObject) {
  Recorder r;
  ASSERT_TRUE(r.Create());
  HWND h = r.hwnd();
  DestroyWindow(h);
  EXPECT_EQ(r.hwnd(), nullptr);
  EXPECT_FALSE(IsWindow(h));
}

TEST(Window, TheObjectDestroysItsWindow) {
  HWND h;
  {
    Recorder r;
    ASSERT_TRUE(r.Create());
    h = r.hwnd();
  }
  EXPECT_FALSE(IsWindow(h));
}

}  // namespace
