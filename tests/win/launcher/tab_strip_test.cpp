/*
 * Tests win::TabStrip as the child of a plain top-level host window. The host routes WM_NOTIFY to
 * the strip's HandleNotify, so clicks sent to the tab control reach the strip's TabChanged
 * callback. One test checks how a tab number places or refuses a caption, and which (previous,
 * new) pairs clicks report. The other test checks the font weight and height, enabling, and the
 * strip's rectangle in its parent.
 */
#include "win32/tab_strip.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "test_support.h"
#include "win32/window.h"

namespace {

class Host : public win::Window {
 public:
  bool Create() {
    // The strip is created only after the host window exists, because it needs hwnd() as its
    // parent; PlaceInParent later returns 8, 72, 737 and 465 as left, top, width and height.
    return CreateWin(L"AutorunTestTabHost", 0, WS_OVERLAPPEDWINDOW, L"", 0, 0, 800, 600, nullptr,
                     nullptr) &&
           strip.Create(hwnd(), 8, 72, 737, 465, 1, 96);
  }
  win::TabStrip strip;

 protected:
  LRESULT OnMessage(UINT msg, WPARAM w, LPARAM l) override {
    // A notification the strip handles ends here with 0; every other message, including
    // notifications the strip declines, goes to the base window.
    if (msg == WM_NOTIFY && strip.HandleNotify(*reinterpret_cast<NMHDR*>(l))) return 0;
    return Window::OnMessage(msg, w, l);
  }
};

// Sends a down/up pair to the middle of the tab's rectangle, then pumps so that the WM_NOTIFY the
// host forwards is processed; a failing ASSERT here ends only this helper, not the test.
void ClickTab(HWND tabs, int tab) {
  RECT r = {};
  ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&r)));
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(tabs, WM_LBUTTONUP, 0, at);
  test::Pump();
}

TEST(TabStrip, TabsFollowTheirNumbersAndClicksReportPreviousAndNewTab) {
  Host host;
  ASSERT_TRUE(host.Create());
  win::TabStrip& strip = host.strip;
  std::vector<std::pair<int, int>> changes;
  strip.TabChanged = [&](int previous, int next) { changes.emplace_back(previous, next); };

  EXPECT_TRUE(strip.AddTab(L" Juegos ", 1));
  EXPECT_TRUE(strip.AddTab(L"Indefinido", 2));
  EXPECT_TRUE(strip.AddTab(L" Utilidades ", 9));  // past the end: appended
  EXPECT_FALSE(strip.AddTab(L"cero", 0));
  ASSERT_EQ(strip.TabCount(), 3);
  EXPECT_EQ(strip.TabCaption(0), L" Juegos ");
  EXPECT_EQ(strip.TabCaption(1), L"Indefinido");
  EXPECT_EQ(strip.TabCaption(2), L" Utilidades ");
  EXPECT_TRUE(changes.empty()) << "adding tabs is no change of tab";

  ClickTab(strip.hwnd(), 2);
  ClickTab(strip.hwnd(), 2);  // the selected tab again: no change
  ClickTab(strip.hwnd(), 0);
  // Tab 0 starts selected, so the first click gives (0, 2), the repeated click gives nothing and
  // the last gives (2, 0).
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}}));
  EXPECT_EQ(strip.SelectedTab(), 0);
}

TEST(TabStrip, FontBoldnessEnablingAndPlace) {
  Host host;
  ASSERT_TRUE(host.Create());
  win::TabStrip& strip = host.strip;
  auto weight_and_height = [&] {
    LOGFONTW lf = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(strip.hwnd(), WM_GETFONT, 0, 0)), sizeof(lf),
               &lf);
    return std::make_pair(lf.lfWeight, lf.lfHeight);
  };
  strip.SetFont(L"Tahoma", 825, true);
  // A negative lfHeight is a character height; 825 gives 11 pixels at the host's 96 dpi.
  EXPECT_EQ(weight_and_height(), std::make_pair(LONG{FW_BOLD}, LONG{-11}));
  strip.SetBold(false);
  EXPECT_FALSE(strip.Bold());
  EXPECT_EQ(weight_and_height(), std::make_pair(LONG{FW_NORMAL}, LONG{-11}));

  strip.SetEnabled(false);
  EXPECT_FALSE(strip.Enabled());
  strip.SetEnabled(true);
  EXPECT_TRUE(strip.Enabled());

  // The rectangle is in the host's client coordinates and matches the arguments given to Create.
  const RECT place = strip.PlaceInParent();
  EXPECT_EQ(place.left, 8);
  EXPECT_EQ(place.top, 72);
  EXPECT_EQ(place.right - place.left, 737);
  EXPECT_EQ(place.bottom - place.top, 465);
}

}  // namespace
