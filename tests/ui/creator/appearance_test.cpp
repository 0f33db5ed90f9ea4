// The real creator's preview window, driven from outside: it opens once
// beside the wizard, follows the item-box colours chosen while it is open and
// leaves the window colours of page 0 alone. The colours are read off the
// screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/texts.h"
#include "driver/driver.h"

// POINT lives in the global namespace, where the driver's waits look for it.
static bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

namespace {

namespace texts = creator::texts;

constexpr wchar_t kWizardClass[] = L"FablinoWizard";
constexpr wchar_t kPageClass[] = L"FablinoPage";
constexpr wchar_t kBoxClass[] = L"AutorunItemBox";
enum : int { kBtnBack = 203, kBtnOK = 204 };
// Page 0: the title, `PictTest` and the window text; page 1: `BoxUpColorTest`
// and `BtnBoxPreview`.
enum : int { kTitle = 1001, kWindowBackPicker = 1002, kWindowText = 1003 };
enum : int { kUpperPicker = 1101, kPreviewButton = 1105 };

// A pixel of `window`'s client area as the screen shows it.
COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT at = {x, y};
  ClientToScreen(window, &at);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// Waits until the pixel shows `colour`; the colour it last showed otherwise.
COLORREF WaitForPixel(HWND window, POINT at, COLORREF colour) {
  return ui::Eventually([&] { return ScreenPixel(window, at.x, at.y); }, colour);
}

// True when the pixel keeps `colour` for a while.
bool PixelStays(HWND window, POINT at, COLORREF colour) {
  return !ui::WaitUntil([&] { return ScreenPixel(window, at.x, at.y) != colour; }, ui::kShortWait);
}

class CreatorPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring exe = folder_ / L"Fablino.exe";
    ASSERT_TRUE(CopyFileW(ui::WindowsPath(FABLINO_EXE).c_str(), exe.c_str(), FALSE));
    process_ = ui::Process::Start(exe);
    wizard_ =
        ui::WaitForWindow({kWizardClass, texts::kWizardCaption, process_.id(), true}, ui::kWait);
    ASSERT_TRUE(wizard_);
  }

  // The panel of page `page`, once the wizard has come to it.
  HWND Page(int page) const {
    int index = -1;
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (c.class_name == kPageClass && c.parent == wizard_ && ++index == page) return c.hwnd;
    }
    return nullptr;
  }
  HWND Control(int page, int id) const { return GetDlgItem(Page(page), id); }
  HWND WizardButton(int id) const { return GetDlgItem(wizard_, id); }
  void Settle() const { ui::Settle(wizard_); }
  // A picker box clicked, and the colour dialog answered with `colour`.
  void ChooseColour(HWND picker, COLORREF colour) {
    ui::ClickButton(picker);
    HWND dialog = ui::WaitForColourDialog(process_.id(), ui::kWait);
    ASSERT_TRUE(dialog) << "no colour dialog";
    ASSERT_TRUE(ui::TypeColour(dialog, colour));
    ASSERT_TRUE(ui::PressColourOk(dialog, ui::kWait));
    Settle();
  }
  std::vector<HWND> PreviewWindows() const {
    return ui::FindTopWindows({L"", texts::kPreviewCaption, process_.id(), true});
  }

  ui::ScratchFolder folder_{L"creator-preview"};
  ui::Process process_;
  HWND wizard_ = nullptr;
};

TEST_F(CreatorPreview, OpensOnceFollowsTheItemBoxColoursAndNotTheWindowColours) {
  // Page 0 filled in, so that no question stops the step to page 1.
  ui::SetEditText(Control(0, kTitle), L"Mi CD");
  ui::SetEditText(Control(0, kWindowText), L"Hola");
  ui::ClickButton(WizardButton(kBtnOK));
  ASSERT_TRUE(
      ui::WaitUntil([&] { return Page(1) && IsWindowVisible(Page(1)) != FALSE; }, ui::kWait));

  ui::ClickButton(Control(1, kPreviewButton));
  HWND preview = ui::WaitForWindow({L"", texts::kPreviewCaption, process_.id(), true}, ui::kWait);
  ASSERT_TRUE(preview);
  EXPECT_EQ(GetWindow(preview, GW_OWNER), wizard_);
  auto box = ui::FindControl(preview, kBoxClass);
  ASSERT_TRUE(box);
  EXPECT_TRUE(ui::FindControl(preview, L"SysTabControl32", L"Preview"));
  EXPECT_TRUE(ui::FindControl(box->hwnd, L"Button", L" Instalar "));
  EXPECT_TRUE(ui::FindControl(box->hwnd, L"Button", L" KeyGen "));

  // The header's top line has the upper colour, the body the background colour.
  const POINT header = {200, 1}, body = {4, 100};
  EXPECT_EQ(WaitForPixel(box->hwnd, header, RGB(0xE0, 0xE0, 0xE0)), RGB(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(WaitForPixel(box->hwnd, body, RGB(0xFF, 0xFF, 0xFF)), RGB(0xFF, 0xFF, 0xFF));

  ChooseColour(Control(1, kUpperPicker), RGB(0x20, 0x40, 0x60));
  EXPECT_EQ(WaitForPixel(box->hwnd, header, RGB(0x20, 0x40, 0x60)), RGB(0x20, 0x40, 0x60));

  // "Previsualizar" again: the same window, as it was.
  ui::ClickButton(Control(1, kPreviewButton));
  Settle();
  EXPECT_FALSE(ui::WaitUntil([&] { return PreviewWindows().size() > 1; }, ui::kShortWait));
  EXPECT_EQ(PreviewWindows(), std::vector<HWND>{preview});
  EXPECT_EQ(WaitForPixel(box->hwnd, header, RGB(0x20, 0x40, 0x60)), RGB(0x20, 0x40, 0x60));

  // Back on page 0 the window background turns red; the preview stays.
  ui::ClickButton(WizardButton(kBtnBack));
  ASSERT_TRUE(
      ui::WaitUntil([&] { return Page(0) && IsWindowVisible(Page(0)) != FALSE; }, ui::kWait));
  ChooseColour(Control(0, kWindowBackPicker), RGB(255, 0, 0));
  EXPECT_TRUE(ui::WaitUntil([&] { return ui::FindControl(Page(0), L"Static", L"FF").has_value(); },
                            ui::kWait))
      << "no sample label with FF";
  EXPECT_TRUE(PixelStays(box->hwnd, header, RGB(0x20, 0x40, 0x60)));
  EXPECT_TRUE(PixelStays(box->hwnd, body, RGB(0xFF, 0xFF, 0xFF)));
  EXPECT_TRUE(IsWindow(preview));
}

TEST_F(CreatorPreview, DraggedNearTheWizardItLandsOnItsEdge) {
  ui::SetEditText(Control(0, kTitle), L"Mi CD");
  ui::SetEditText(Control(0, kWindowText), L"Hola");
  ui::ClickButton(WizardButton(kBtnOK));
  ASSERT_TRUE(
      ui::WaitUntil([&] { return Page(1) && IsWindowVisible(Page(1)) != FALSE; }, ui::kWait));
  ui::ClickButton(Control(1, kPreviewButton));
  HWND preview = ui::WaitForWindow({L"", texts::kPreviewCaption, process_.id(), true}, ui::kWait);
  ASSERT_TRUE(preview);

  // Grabbed by its caption and let go with its left edge 6 pixels right of
  // the wizard's right edge.
  const RECT wizard = ui::RectIn(wizard_, nullptr), start = ui::RectIn(preview, nullptr);
  const POINT grab = {start.left + 30, start.top + 6};
  const int shift = wizard.right + 6 - start.left;
  ui::DragMouse(grab, {grab.x + shift, grab.y + 40});
  // The moves reach the preview one by one: wait for where it comes to rest.
  const POINT landed = {wizard.right, start.top + 40};
  const POINT end = ui::Eventually(
      [&] {
        const RECT r = ui::RectIn(preview, nullptr);
        return POINT{r.left, r.top};
      },
      landed);
  EXPECT_EQ(end.x, landed.x);
  EXPECT_EQ(end.y, landed.y);
}

}  // namespace
