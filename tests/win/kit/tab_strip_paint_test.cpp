// The tab strip's painting around a window that covers its page.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "looks.h"
#include "win32/tab_strip.h"

namespace {

using kit_test::OnScreen;
using kit_test::OwnLook;
using kit_test::Pump;

// Laid over the display area as the launcher's panel is, a cover leaves the
// strip painting only around it, and what shows is what the strip paints
// whole; once the cover is hidden the strip paints everything again.
TEST(TabStrip, PaintsOnlyAroundAShownCoverWhatItPaintsWhole) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  HWND host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 800, 600,
                              nullptr, nullptr, nullptr, nullptr);
  win::TabStrip strip;
  ASSERT_TRUE(strip.Create(host, 8, 72, 737, 465, 1, 96));
  strip.SetFont(L"Tahoma", 825, true);
  for (int i = 1; i <= 20; ++i) strip.AddTab(L" Categor\u00EDa " + std::to_wstring(i) + L" ", i);
  // Over the display area, with the strip's edges showing on three sides.
  HWND cover = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 8 + 2, 72 + 21, 737 - 6,
                               465 - 25, host, nullptr, nullptr, nullptr);
  ASSERT_TRUE(cover);
  SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  strip.PaintAround(cover);
  ShowWindow(host, SW_SHOWNOACTIVATE);
  UpdateWindow(host);
  Pump();

  // The tabs, and the page's edges left, right and below the cover.
  const std::vector<POINT> around = {{6, 10},    {60, 12},   {0, 200},   {1, 200},
                                     {733, 200}, {736, 200}, {300, 461}, {300, 464},
                                     {0, 464},   {736, 464}, {736, 21},  {1, 21}};
  EXPECT_EQ(OnScreen(strip.hwnd(), around), OwnLook(strip.hwnd(), around));

  ShowWindow(cover, SW_HIDE);
  UpdateWindow(host);
  Pump();
  const std::vector<POINT> under = {{10, 30}, {368, 240}, {730, 458}};
  EXPECT_EQ(OnScreen(strip.hwnd(), under), OwnLook(strip.hwnd(), under));
  DestroyWindow(host);
}

}  // namespace
