#include "launcher/win/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "driver/background.h"
#include "test_windows.h"
#include "win32/handles.h"

namespace {

using launcher::DVBPanel;
using panel_test::BoxPlace;
using panel_test::PlaceInParent;
using panel_test::PumpFor;
using panel_test::PumpUntil;
using panel_test::TestBox;

// The launcher's panel: 731 × 440 px.
constexpr RECT kPanelPlace = {10, 10, 741, 450};
constexpr int kPanelHeight = 440;

HWND FindChild(HWND parent, const wchar_t* class_name) {
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(c, name, 64);
    if (lstrcmpiW(name, class_name) == 0) return c;
  }
  return nullptr;
}

HWND FindBar(HWND panel, bool vertical) {
  for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(c, name, 64);
    const bool is_vertical = (GetWindowLongW(c, GWL_STYLE) & SBS_VERT) != 0;
    if (lstrcmpiW(name, L"ScrollBar") == 0 && is_vertical == vertical) return c;
  }
  return nullptr;
}

POINT CentreOf(HWND w) {
  RECT r = {};
  GetWindowRect(w, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void CursorAt(POINT p) {
  SetCursorPos(p.x, p.y);
  POINT now = {};
  GetCursorPos(&now);
  ASSERT_EQ(now.x, p.x);
  ASSERT_EQ(now.y, p.y);
}

// A wheel message as Windows sends it: to the window with the focus.
void Wheel(int delta) {
  POINT cursor = {};
  GetCursorPos(&cursor);
  SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(cursor.x, cursor.y));
}

// A bar being dragged runs its own message loop until the button comes up;
// should the release get lost, this one ends the drag after a while.
class DragWatchdog {
 public:
  explicit DragWatchdog(HWND bar)
      : done_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), thread_([this, bar] {
          if (WaitForSingleObject(done_.get(), 5000) == WAIT_TIMEOUT) {
            PostMessageW(bar, WM_LBUTTONUP, 0, 0);
          }
        }) {}
  ~DragWatchdog() {
    SetEvent(done_.get());
    thread_.Join();
  }

 private:
  win::OwnedHandle done_;
  ui::Background thread_;
};

INPUT MouseInput(DWORD flags, POINT at = {}) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    in.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  return in;
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = panel_test::SharedHost();
    ASSERT_TRUE(host_);
    ASSERT_TRUE(panel_.Create(host_, kPanelPlace, 0, L"ISPanel", 96));
    // The hidden template box stays in the panel and counts as a child.
    ASSERT_TRUE(template_.Create(panel_.hwnd(), -1, 24, 24, false));
    AddBoxes(panel_, boxes_, 40);
    panel_.Refresh();
    SetForegroundWindow(host_);
    PumpFor(30);
  }

  static void AddBoxes(DVBPanel& panel, std::vector<std::unique_ptr<TestBox>>& boxes, int n) {
    for (int i = 0; i < n; ++i) {
      auto box = std::make_unique<TestBox>();
      const POINT at = BoxPlace(i);
      ASSERT_TRUE(box->Create(panel.hwnd(), i, at.x, at.y));
      boxes.push_back(std::move(box));
    }
  }

  // Gives the focus to box `i`'s button and lets the focus tracking see it.
  void FocusBox(int i) {
    SetFocus(boxes_[i]->button());
    ASSERT_EQ(GetFocus(), boxes_[i]->button());
    PumpFor(60);
  }

  RECT Box(int i) const { return PlaceInParent(boxes_[i]->hwnd()); }

  void ExpectInView(int i) const {
    const RECT r = Box(i);
    EXPECT_GE(r.top, 0) << "box " << i;
    EXPECT_LE(r.bottom, kPanelHeight) << "box " << i;
  }

  int BarPosition(bool vertical) const {
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    GetScrollInfo(FindBar(panel_.hwnd(), vertical), SB_CTL, &si);
    return si.nPos;
  }

  HWND host_ = nullptr;
  DVBPanel panel_;
  TestBox template_;
  std::vector<std::unique_ptr<TestBox>> boxes_;
};

TEST_F(PanelTest, PartsLieAroundTheVisibleAreaAndThePaneBehindEverything) {
  const int bar = GetSystemMetrics(SM_CYVSCROLL);
  const HWND pane = FindChild(panel_.hwnd(), L"SysTabControl32");
  const HWND vbar = FindBar(panel_.hwnd(), true);
  const HWND hbar = FindBar(panel_.hwnd(), false);
  ASSERT_TRUE(pane && vbar && hbar);

  wchar_t text[32] = {};
  GetWindowTextW(pane, text, 32);
  EXPECT_STREQ(text, L"ISPanel");
  const RECT p = PlaceInParent(pane);
  EXPECT_EQ(p.left, -10);
  EXPECT_EQ(p.top, -10);
  EXPECT_EQ(p.right, 741);
  EXPECT_EQ(p.bottom, 450);
  EXPECT_EQ(GetWindow(panel_.hwnd(), GW_CHILD), FindChild(panel_.hwnd(), L"Static"));
  EXPECT_EQ(GetWindow(pane, GW_HWNDLAST), pane);

  const RECT v = PlaceInParent(vbar);
  EXPECT_EQ(v.left, 731 - bar);
  EXPECT_EQ(v.right, 731);
  EXPECT_EQ(v.bottom, kPanelHeight);
  EXPECT_TRUE(IsWindowVisible(vbar));
  EXPECT_TRUE(IsWindowEnabled(vbar));
  EXPECT_GE(PlaceInParent(hbar).top, kPanelHeight);  // never seen
  EXPECT_FALSE(IsWindowEnabled(hbar));
}

// Drags the vertical bar's thumb from the top to the bottom of the bar.
void DragThumbToTheEnd(HWND vbar) {
  RECT r = {};
  GetWindowRect(vbar, &r);
  const int x = (r.left + r.right) / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  INPUT drag[] = {
      MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, {x, r.top + arrow + 4}),
      MouseInput(MOUSEEVENTF_LEFTDOWN),
      MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, {x, (r.top + r.bottom) / 2}),
      // Far enough down for the thumb to hit the end, still inside the window.
      MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, {x, r.bottom - 2}),
      MouseInput(MOUSEEVENTF_LEFTUP),
  };
  DragWatchdog watchdog(vbar);
  ASSERT_EQ(SendInput(5, drag, sizeof(INPUT)), 5u);
  PumpFor(100);
}

TEST_F(PanelTest, DraggingTheBarReachesTheLastBox) {
  const HWND vbar = FindBar(panel_.hwnd(), true);
  // 40 boxes reach beyond 16-bit values; 80 beyond what the bar's own
  // messages can carry.
  for (int count : {40, 80}) {
    if (count != static_cast<int>(boxes_.size())) {
      // As a tab change does it: empty, recount, fill, recount.
      boxes_.clear();
      panel_.Refresh();
      AddBoxes(panel_, boxes_, count);
      panel_.Refresh();
    }
    FocusBox(0);
    // Where a bar takes the focus on a click, it is given back to the box.
    SetFocus(vbar);
    PumpFor(30);
    const int max = panel_.VScroll().max;
    ASSERT_GT(max, count == 40 ? 32767 : 65535);

    DragThumbToTheEnd(vbar);
    EXPECT_TRUE(PumpUntil([&] { return panel_.VScroll().value == max; }, 3000))
        << "value " << panel_.VScroll().value << " of " << max;
    PumpFor(60);
    EXPECT_EQ(BarPosition(true), max);
    ExpectInView(count - 1);
    EXPECT_EQ(Box(0).top, BoxPlace(0).y - (max + 7) / 15);
    // The focus is back where it was, and the view did not jump back to it.
    EXPECT_EQ(GetFocus(), boxes_[0]->button());
    EXPECT_EQ(panel_.VScroll().value, max);
  }
}

TEST_F(PanelTest, TheWheelStepsOncePerMessageAndReachesTheLastBox) {
  FocusBox(0);
  CursorAt(CentreOf(panel_.hwnd()));
  const int step = panel_.VScroll().small_change;
  Wheel(-3 * WHEEL_DELTA);  // a large delta is still one step
  EXPECT_EQ(panel_.VScroll().value, step);
  EXPECT_EQ(Box(0).top, BoxPlace(0).y - (step + 7) / 15);

  const int max = panel_.VScroll().max;
  for (int i = 0; i < 200 && panel_.VScroll().value < max; ++i) Wheel(-WHEEL_DELTA);
  EXPECT_EQ(panel_.VScroll().value, max);
  EXPECT_EQ(BarPosition(true), max);
  ExpectInView(39);

  // At the end, with no horizontal range, the wheel still answers but
  // nothing moves.
  EXPECT_TRUE(panel_.ScrollDown());
  EXPECT_EQ(panel_.VScroll().value, max);
  EXPECT_EQ(panel_.HScroll().value, 0);

  Wheel(WHEEL_DELTA);
  EXPECT_EQ(panel_.VScroll().value, max - step);
}

TEST_F(PanelTest, TheWheelScrollsOnlyThePanelUnderTheCursor) {
  DVBPanel other;
  ASSERT_TRUE(other.Create(host_, {760, 10, 1090, 450}, 0, L"Other", 96));
  std::vector<std::unique_ptr<TestBox>> other_boxes;
  AddBoxes(other, other_boxes, 10);
  other.Refresh();
  FocusBox(0);

  // Over neither panel: nothing moves, and the panels say so.
  CursorAt({750, 460});
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(panel_.VScroll().value, 0);
  EXPECT_EQ(other.VScroll().value, 0);
  EXPECT_FALSE(panel_.ScrollDown());
  EXPECT_FALSE(panel_.ScrollUp());

  // The focus stays in the first panel; the cursor decides which one moves.
  CursorAt(CentreOf(other.hwnd()));
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(panel_.VScroll().value, 0);
  EXPECT_EQ(other.VScroll().value, other.VScroll().small_change);
  EXPECT_EQ(Box(0).top, BoxPlace(0).y);
}

TEST_F(PanelTest, TabbingToABoxBelowScrollsItIntoView) {
  FocusBox(0);
  for (int i = 1; i <= 7; ++i) {
    MSG tab = {};
    tab.hwnd = GetFocus();
    tab.message = WM_KEYDOWN;
    tab.wParam = VK_TAB;
    ASSERT_TRUE(IsDialogMessageW(host_, &tab));
    ASSERT_EQ(GetFocus(), boxes_[i]->button()) << "Tab " << i;
    PumpUntil([&] { return Box(i).bottom <= kPanelHeight; }, 1000);
    ExpectInView(i);
  }
  // Its bottom edge 75 twips (5 px) above the visible bottom.
  EXPECT_EQ(Box(7).bottom, kPanelHeight - 5);
  EXPECT_EQ(BarPosition(true), panel_.VScroll().value);

  // Back up to the first box: its top 50 twips below the visible top.
  FocusBox(0);
  EXPECT_EQ(panel_.VScroll().value, 240 - 50);
  EXPECT_EQ(Box(0).top, BoxPlace(0).y - 13);
}

TEST_F(PanelTest, EmptyingWhileScrolledPutsTheRemainingChildBack) {
  FocusBox(0);
  CursorAt(CentreOf(panel_.hwnd()));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(panel_.ScrollDown());
  ASSERT_LT(PlaceInParent(template_.hwnd()).top, 0);

  boxes_.clear();
  panel_.Refresh();
  EXPECT_EQ(panel_.VScroll().value, 0);
  EXPECT_FALSE(panel_.VScroll().enabled);
  EXPECT_FALSE(IsWindowEnabled(FindBar(panel_.hwnd(), true)));
  const RECT t = PlaceInParent(template_.hwnd());
  EXPECT_EQ(t.left, 24);
  EXPECT_EQ(t.top, 24);
}

TEST_F(PanelTest, IdleWorkRunsStepByStepUntilDoneOnceAtATimeAndCanBeCancelled) {
  int steps = 0;
  int depth = 0;
  int deepest = 0;
  panel_.RunWhenIdle([&] {
    ++steps;
    deepest = std::max(deepest, ++depth);
    // A step with a message loop of its own, as a message box has.
    if (steps == 1) PumpFor(50);
    --depth;
    return steps < 3;
  });
  EXPECT_EQ(steps, 0);  // nothing before the message loop runs
  EXPECT_TRUE(panel_.HasIdleWork());
  PumpUntil([&] { return !panel_.HasIdleWork(); }, 5000);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(deepest, 1);
  EXPECT_FALSE(panel_.HasIdleWork());

  bool ran = false;
  panel_.RunWhenIdle([&] { return ran = true; });
  panel_.CancelIdleWork();
  PumpFor(100);
  EXPECT_FALSE(ran);

  // A step may hand over to new work; the new work goes on.
  int second = 0;
  panel_.RunWhenIdle([&] {
    panel_.RunWhenIdle([&] { return ++second < 2; });
    return false;
  });
  PumpUntil([&] { return !panel_.HasIdleWork(); }, 5000);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(panel_.HasIdleWork());
}

}  // namespace
