#include "win32/tab_strip.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "win32/window.h"

namespace {

class Host : public win::Window {
 public:
  bool Create() {
    return CreateWin(L"AutorunTestTabHost", 0, WS_OVERLAPPEDWINDOW, L"", 0, 0, 800, 600, nullptr,
                     nullptr) &&
           strip.Create(hwnd(), 8, 72, 737, 465, 1);
  }
  win::TabStrip strip;

 protected:
  LRESULT OnMessage(UINT msg, WPARAM w, LPARAM l) override {
    if (msg == WM_NOTIFY && strip.HandleNotify(*reinterpret_cast<NMHDR*>(l))) return 0;
    return Window::OnMessage(msg, w, l);
  }
};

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
  EXPECT_EQ(weight_and_height(), std::make_pair(LONG{FW_BOLD}, LONG{-11}));
  strip.SetBold(false);
  EXPECT_FALSE(strip.Bold());
  EXPECT_EQ(weight_and_height(), std::make_pair(LONG{FW_NORMAL}, LONG{-11}));

  strip.SetEnabled(false);
  EXPECT_FALSE(strip.Enabled());
  strip.SetEnabled(true);
  EXPECT_TRUE(strip.Enabled());

  const RECT place = strip.PlaceInParent();
  EXPECT_EQ(place.left, 8);
  EXPECT_EQ(place.top, 72);
  EXPECT_EQ(place.right - place.left, 737);
  EXPECT_EQ(place.bottom - place.top, 465);
}

// What the strip paints by itself at `at`, drawn whole into a picture.
std::vector<COLORREF> OwnLook(HWND strip, const std::vector<POINT>& at) {
  RECT client;
  GetClientRect(strip, &client);
  HDC screen = GetDC(strip);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, picture);
  SendMessageW(strip, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  std::vector<COLORREF> colours;
  for (POINT p : at) colours.push_back(GetPixel(memory, p.x, p.y));
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(strip, screen);
  return colours;
}

std::vector<COLORREF> OnScreen(HWND strip, const std::vector<POINT>& at) {
  HDC dc = GetDC(strip);
  std::vector<COLORREF> colours;
  for (POINT p : at) colours.push_back(GetPixel(dc, p.x, p.y));
  ReleaseDC(strip, dc);
  return colours;
}

// Laid over the display area as the launcher's panel is, a cover leaves the
// strip painting only around it, and what shows is what the strip paints
// whole; once the cover is hidden the strip paints everything again.
TEST(TabStrip, PaintsOnlyAroundAShownCoverWhatItPaintsWhole) {
  Host host;
  ASSERT_TRUE(host.Create());
  win::TabStrip& strip = host.strip;
  strip.SetFont(L"Tahoma", 825, true);
  for (int i = 1; i <= 20; ++i) strip.AddTab(L" Categor\u00EDa " + std::to_wstring(i) + L" ", i);
  // Over the display area, with the strip's edges showing on three sides.
  HWND cover = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 8 + 2, 72 + 21, 737 - 6,
                               465 - 25, host.hwnd(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(cover);
  SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  strip.PaintAround(cover);
  ShowWindow(host.hwnd(), SW_SHOWNOACTIVATE);
  UpdateWindow(host.hwnd());
  test::Pump();

  // The tabs, and the page's edges left, right and below the cover.
  const std::vector<POINT> around = {{6, 10},    {60, 12},   {0, 200},   {1, 200},
                                     {733, 200}, {736, 200}, {300, 461}, {300, 464},
                                     {0, 464},   {736, 464}, {736, 21},  {1, 21}};
  EXPECT_EQ(OnScreen(strip.hwnd(), around), OwnLook(strip.hwnd(), around));

  ShowWindow(cover, SW_HIDE);
  UpdateWindow(host.hwnd());
  test::Pump();
  const std::vector<POINT> under = {{10, 30}, {368, 240}, {730, 458}};
  EXPECT_EQ(OnScreen(strip.hwnd(), under), OwnLook(strip.hwnd(), under));
  DestroyWindow(cover);
}

}  // namespace
