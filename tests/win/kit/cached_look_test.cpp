#include "win32/cached_look.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "looks.h"

namespace {

using kit_test::OnScreen;
using kit_test::OwnLook;
using kit_test::Pump;

TEST(CachedLook, ShowsTheControlsOwnLookAndFollowsItsSize) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  HWND top = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr,
                             nullptr, nullptr, nullptr);
  HWND pane = CreateWindowExW(0, WC_TABCONTROLW, L"pane", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                              top, nullptr, nullptr, nullptr);
  ASSERT_TRUE(win::KeepLookAsPicture(pane));
  UpdateWindow(top);
  Pump();
  // Inside, and on the edges, where the pane's border is drawn.
  std::vector<POINT> small = {{150, 100}, {0, 100}, {299, 100}, {150, 199}, {298, 198}};
  EXPECT_EQ(OnScreen(pane, small), OwnLook(pane, small));

  SetWindowPos(pane, nullptr, 0, 0, 450, 350, SWP_NOZORDER | SWP_NOMOVE);
  UpdateWindow(top);
  Pump();
  std::vector<POINT> large = {{150, 100}, {449, 100}, {300, 349}, {448, 348}, {299, 199}};
  EXPECT_EQ(OnScreen(pane, large), OwnLook(pane, large));
  DestroyWindow(top);
}

// Laid past its parent's edges, as the item panel's background is, the pane
// shows its own look wherever it can be seen, also once more of it shows.
TEST(CachedLook, ShowsItsOwnLookWhereverItsParentShowsIt) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  HWND top = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr,
                             nullptr, nullptr, nullptr);
  HWND holder = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                300, 200, top, nullptr, nullptr, nullptr);
  HWND pane = CreateWindowExW(0, WC_TABCONTROLW, L"pane", WS_CHILD | WS_VISIBLE, -10, -10, 320, 220,
                              holder, nullptr, nullptr, nullptr);
  ASSERT_TRUE(win::KeepLookAsPicture(pane));
  UpdateWindow(top);
  Pump();
  std::vector<POINT> shown = {{10, 10}, {160, 110}, {309, 209}, {10, 209}, {309, 10}};
  EXPECT_EQ(OnScreen(pane, shown), OwnLook(pane, shown));

  // The parent grows: the pane's own edges come into view.
  SetWindowPos(holder, nullptr, 0, 0, 320, 220, SWP_NOZORDER | SWP_NOMOVE);
  UpdateWindow(top);
  Pump();
  std::vector<POINT> edges = {{315, 110}, {319, 110}, {160, 215}, {160, 219}, {318, 218}};
  EXPECT_EQ(OnScreen(pane, edges), OwnLook(pane, edges));
  DestroyWindow(top);
}

}  // namespace
