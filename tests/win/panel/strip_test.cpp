/*
 * Tests the disk strip and its usage bar by drawing their windows into pictures and reading single
 * pixels back. The VistaProg test sets values on a bare bar and compares fixed points against
 * expected colours. The StripTest fixture builds a strip on the shared host for a folder and pumps
 * messages so the icon arrives. Its tests check the caption, size texts and fill width against
 * disk readings taken around creation. They also check the text's ink width against its label, the
 * zero state of two folders, and colours read back from the screen; most rely on drive T: being
 * mapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "launcher/disk_usage.h"
#include "launcher/texts.h"
#include "launcher/win/disk_strip.h"
#include "launcher/win/vista_prog.h"
#include "test_windows.h"
#include "win32/handles.h"

namespace {

using launcher::UserControl1;
using launcher::VistaProg;
using panel_test::PlaceInParent;
using panel_test::PrintClient;

// The launcher's strip: 209 × 49 px, right of the panel tests' area.
constexpr RECT kStripPlace = {800, 20, 1009, 69};
// GreenPixels counts only exact matches of this value, so shaded fill pixels such as the last one
// at value 50 are not counted.
constexpr std::uint32_t kGreen = 0x00D228;  // the fill's middle rows

std::wstring TextOf(HWND w) {
  wchar_t text[256] = {};
  GetWindowTextW(w, text, 256);
  return text;
}

// Expected size texts are formatted with the user's decimal separator so they can be compared with
// the label character for character.
std::wstring Separator() {
  wchar_t s[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, s, 8);
  return s;
}

// Pixels of the fill colour along the bar's middle row.
int GreenPixels(const panel_test::Picture& bar) {
  int n = 0;
  // Only row 7 is scanned; with exact matching, the fill's edge pixels are missed, which is why
  // the width check below allows 2.5 px of slack.
  for (int x = 0; x < bar.width; ++x) n += bar.At(x, 7) == kGreen;
  return n;
}

TEST(VistaProg, PicturesComeFromTheColourTableTheRightWayUp) {
  VistaProg bar;
  ASSERT_TRUE(bar.Create(panel_test::SharedHost(), 800, 100, 161, 96));
  RECT r = {};
  GetClientRect(bar.hwnd(), &r);
  // A client height of 15 gives rows 0 to 14, the range every case's y lies in.
  EXPECT_EQ(r.bottom, 15);

  const struct {
    int value, x, y;
    std::uint32_t rgb;
    const char* what;
  } cases[] = {
      {0, 0, 0, 0xF7F7F7, "left cap, outer column, top"},
      {0, 0, 14, 0xF3F3F3, "left cap, outer column, bottom"},
      {0, 1, 1, 0xDADADA, "left cap off, inner column"},
      {0, 1, 7, 0xD1D1D1, "left cap off, inner column"},
      {0, 2, 0, 0xB2B2B2, "track, top"},
      {0, 2, 2, 0xFCFCFC, "track"},
      {0, 2, 14, 0x8C8C8C, "track, bottom"},
      {0, 159, 13, 0xC3C3C3, "right cap off, inner column"},
      {0, 160, 0, 0xF7F7F7, "right cap, outer column, top"},
      {1, 1, 1, 0xCDFFCD, "left cap on, inner column"},
      {1, 1, 14, 0x9E9E9E, "left cap on, inner column, bottom"},
      {1, 2, 7, 0xCACACA, "track after a two-pixel fill"},
      {1, 159, 7, 0xD1D1D1, "right cap still off"},
      {50, 40, 3, 0xC5FAC9, "fill"},
      {50, 80, 10, 0x05D62A, "fill, last pixel (80.5 px rounded)"},
      {50, 81, 10, 0xCECECE, "track after the fill"},
      {100, 159, 0, 0xC9C9C9, "right cap on, inner column, top"},
      {100, 159, 7, kGreen, "right cap on, inner column"},
      {100, 160, 7, 0x9E9E9E, "right cap, outer column"},
  };
  for (const auto& c : cases) {
    // Each case sets its value and prints the client again, so a pixel is checked against the
    // drawing for that value only.
    bar.SetValue(c.value);
    EXPECT_EQ(PrintClient(bar.hwnd()).At(c.x, c.y), c.rgb)
        << c.what << ", value " << c.value << " at (" << c.x << ", " << c.y << ")";
  }
}

class StripTest : public ::testing::Test {
 protected:
  void Make(const wchar_t* folder) {
    ASSERT_TRUE(strip_.Create(panel_test::SharedHost(), kStripPlace, folder, L"Other (D:)", 96));
    // The icon comes from the message loop.
    panel_test::PumpFor(50);
  }
  UserControl1 strip_;
};

TEST_F(StripTest, ShowsTheDrivesNameSizesAndUsedShare) {
  ULARGE_INTEGER total = {}, free_before = {}, free_after = {};
  // Free space is read before and after the strip is made; its text may match either reading if
  // the drive changed in between.
  ASSERT_TRUE(GetDiskFreeSpaceExW(L"T:\\", nullptr, &total, &free_before))
      << "drive T: is mapped by the test set-up";
  Make(L"T:\\Menu\\Disco");
  ASSERT_TRUE(GetDiskFreeSpaceExW(L"T:\\", nullptr, &total, &free_after));

  EXPECT_EQ(strip_.Caption(), L"PRUEBA (T:)");
  EXPECT_EQ(TextOf(strip_.titlelbl()), L"PRUEBA (T:)");

  // The free size may move while the test runs; the total does not.
  const std::wstring sep = Separator();
  const std::wstring line = TextOf(strip_.label());
  // The label must end with the fixed phrase plus the total; whatever comes before that tail is
  // taken as the free size.
  const std::wstring tail =
      launcher::texts::kFreeOfTotal + launcher::FormatSize(total.QuadPart, sep);
  ASSERT_GT(line.size(), tail.size());
  EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
  const std::wstring free_text = line.substr(0, line.size() - tail.size());
  EXPECT_TRUE(free_text == launcher::FormatSize(free_before.QuadPart, sep) ||
              free_text == launcher::FormatSize(free_after.QuadPart, sep))
      << line;

  // The fill covers the used share of the 161 px bar.
  const double used = 1.0 - static_cast<double>(free_after.QuadPart) / total.QuadPart;
  const int green = GreenPixels(PrintClient(strip_.progressbar().hwnd()));
  EXPECT_NEAR(green, 161 * used, 2.5) << "used share " << used;

  // The drive icon sits at (0, 8), 32 × 32; nothing above it.
  const panel_test::Picture strip = PrintClient(strip_.hwnd());
  // The top-left pixel lies above the icon's first row (8), so it serves as the background colour.
  const std::uint32_t back = strip.At(0, 0);
  int icon_pixels = 0;
  for (int y = 8; y < 40; ++y) {
    for (int x = 0; x < 32; ++x) icon_pixels += strip.At(x, y) != back;
  }
  // At least 100 of the icon square's 1024 pixels must differ from the background.
  EXPECT_GT(icon_pixels, 100);
  // Row 4 across columns 0 to 39 lies above the icon and left of the title at x 40, so it must be
  // pure background.
  for (int x = 0; x < 40; ++x) EXPECT_EQ(strip.At(x, 4), back) << x;

  // The parts keep their design places.
  EXPECT_EQ(PlaceInParent(strip_.titlelbl()).left, 40);
  EXPECT_EQ(PlaceInParent(strip_.titlelbl()).top, 1);
  EXPECT_EQ(PlaceInParent(strip_.progressbar().hwnd()).top, 16);
  EXPECT_EQ(PlaceInParent(strip_.label()).top, 33);
}

// How far `label`'s text reaches, in pixels from its start, when drawn on
// one line with the label's font where nothing cuts it.
int InkWidth(HWND label) {
  const std::wstring text = TextOf(label);
  constexpr int kWidth = 400;
  constexpr int kHeight = 40;
  // The text is drawn in black on a white 400 × 40 memory bitmap; text reaching past 400 px would
  // be reported as 400.
  win::WindowDc screen(nullptr);
  win::OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
  win::OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), kWidth, kHeight));
  win::Selection selected_bitmap(dc.get(), bitmap.get());
  win::Selection selected_font(dc.get(),
                               reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT all = {0, 0, kWidth, kHeight};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc.get(), RGB(0, 0, 0));
  SetBkMode(dc.get(), TRANSPARENT);
  DrawTextW(dc.get(), text.c_str(), -1, &all, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  int width = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The width is one past the rightmost non-white column; a last dark pixel at x 87 gives 88.
      if (GetPixel(dc.get(), x, y) != RGB(255, 255, 255)) width = std::max(width, x + 1);
    }
  }
  return width;
}

TEST_F(StripTest, EveryLineShowsWholeWithinTheStrip) {
  Make(L"T:\\");
  const RECT strip = PlaceInParent(strip_.hwnd());
  // Each label must show some ink, that ink must fit the label's width, and the label must end
  // within the strip's 209 px.
  const auto check = [&](HWND label, const char* what) {
    const RECT place = PlaceInParent(label);
    const int ink = InkWidth(label);
    EXPECT_GT(ink, 0) << what;
    EXPECT_LE(ink, place.right - place.left) << what << " cut off: " << TextOf(label);
    EXPECT_LE(place.right, strip.right - strip.left) << what << " beyond the strip";
  };
  check(strip_.label(), "the free and total sizes");
  // The title goes through the same sizing; the longest lines the sizes give.
  for (const wchar_t* caption : {L"PRUEBA (T:)", L"999.99 GB libres de 999.99 GB",
                                 L"1023 bytes libres de 1023 bytes", L"Disco local (C:)"}) {
    strip_.SetCaption(caption);
    check(strip_.titlelbl(), "the title");
  }
  // Nothing moved for it.
  EXPECT_EQ(PlaceInParent(strip_.titlelbl()).left, 40);
  EXPECT_EQ(PlaceInParent(strip_.titlelbl()).top, 1);
  EXPECT_EQ(PlaceInParent(strip_.label()).left, 40);
  EXPECT_EQ(PlaceInParent(strip_.label()).top, 33);
}

TEST_F(StripTest, AVolumeThatCannotBeReadShowsZeroAndAnEmptyBar) {
  // One drive letter and one network share path, both expected to give zero sizes, a zero bar
  // value and no fill pixels.
  for (const wchar_t* folder : {L"Q:\\Menu", L"\\\\servidor\\recurso\\Menu"}) {
    UserControl1 strip;
    ASSERT_TRUE(strip.Create(panel_test::SharedHost(), kStripPlace, folder, L"Other (D:)", 96));
    EXPECT_EQ(TextOf(strip.label()), L"0 bytes libres de 0 bytes") << folder;
    EXPECT_EQ(strip.progressbar().Value(), 0) << folder;
    EXPECT_EQ(GreenPixels(PrintClient(strip.progressbar().hwnd())), 0) << folder;
  }
}

TEST_F(StripTest, ColoursAndCaptionApplyAtOnceAndShowingFillsAgain) {
  Make(L"T:\\");
  strip_.SetBackColor(0x00804020);  // blue 80, green 40, red 20
  strip_.SetForeColor(0x000000FF);  // red
  EXPECT_EQ(strip_.BackColor(), 0x00804020u);
  EXPECT_EQ(strip_.ForeColor(), 0x000000FFu);

  const panel_test::Picture shown = panel_test::FromScreen(strip_.hwnd());
  // (205, 45) lies in the strip's bottom-right corner, clear of every label, so it shows the new
  // background.
  EXPECT_EQ(shown.At(205, 45), 0x204080u);  // background
  const RECT label = PlaceInParent(strip_.label());
  EXPECT_EQ(shown.At(label.left, label.top), 0x204080u);  // transparent label
  int red = 0;
  for (int y = label.top; y < label.bottom; ++y) {
    for (int x = label.left; x < label.right; ++x) red += shown.At(x, y) == 0xFF0000;
  }
  EXPECT_GT(red, 10) << "text in the fore colour";

  // The labels size themselves to their text.
  strip_.SetCaption(L"Mi disco");
  EXPECT_EQ(strip_.Caption(), L"Mi disco");
  // The left edge stays at 40, so the right edge alone tells the label's width.
  const LONG short_width = PlaceInParent(strip_.titlelbl()).right;
  strip_.SetCaption(L"Mi disco con un nombre largo");
  EXPECT_GT(PlaceInParent(strip_.titlelbl()).right, short_width);

  // After hiding and showing, the caption set above is gone and the drive's own name is back.
  ShowWindow(strip_.hwnd(), SW_HIDE);
  ShowWindow(strip_.hwnd(), SW_SHOW);
  EXPECT_EQ(strip_.Caption(), L"PRUEBA (T:)");
}

}  // namespace
