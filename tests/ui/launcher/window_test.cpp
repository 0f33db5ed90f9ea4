// The launcher's window as Windows reports it, and its way to the tray and back.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "launcher/main_window_layout.h"
#include "launcher/win/start_up.h"
#include "medium.h"
#include "win32/tray_icon.h"

namespace {

using test::Medium;

// A design place at 96 dpi.
RECT Rect(launcher::Place twips) {
  // The converted place's width and height become the rectangle's right and bottom edges.
  const launcher::Place p = launcher::ToPixels(twips, 96);
  return {p.left, p.top, p.left + p.width, p.top + p.height};
}

// All four edges are compared; the restore check uses this to require the exact earlier frame.
bool Equal(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Each test gets its own folder, medium, document, launcher and main window. folder_ is declared
// before medium_, so it is built first and medium_ starts from an existing path. Reordering these
// members would break that.
class LauncherWindow : public testing::Test {
 protected:
  void SetUp() override {
    medium_.WriteDocument();
    launcher_ = medium_.Start();
    window_ = test::WaitForMainWindow(launcher_);
    // A fatal failure here makes gtest skip the test body, so tests can rely on window_ being set.
    ASSERT_NE(window_, nullptr);
  }
  ui::ScratchFolder folder_{L"window"};
  Medium medium_{folder_.path()};
  ui::Process launcher_;
  HWND window_ = nullptr;
};

// At the display's scale: the design's places grown by it (exactly them at 96
// dpi).
TEST_F(LauncherWindow, FixedCentredWindowWithItsChildrenAtTheirDesignPlaces) {
  const RECT client = ui::ClientRect(window_);
  std::string why;
  // The client area is checked against the 750 by 544 design size at the display's scale; on a
  // mismatch, why explains it.
  EXPECT_TRUE(ui::PlaceIsScaled(client, {0, 0, 750, 544}, &why)) << why;
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  // The window can be minimised but not maximised or resized, so its design size holds.
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  const RECT frame = ui::RectIn(window_, nullptr);
  // Halving an odd width can land one pixel off, so the frame's centre may sit within 1 pixel of
  // the screen's centre.
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  // The window's own children, each at its design place; the panel lies over
  // the tab strip's display area.
  auto child = [&](const wchar_t* class_name) -> std::optional<ui::Control> {
    for (const ui::Control& c : ui::ListControls(window_)) {
      if (c.parent == window_ && _wcsicmp(c.class_name.c_str(), class_name) == 0) return c;
    }
    return std::nullopt;
  };
  const struct {
    const wchar_t* class_name;
    RECT place;
  } children[] = {
      {L"SysTabControl32", Rect(launcher::kTabStripPlace)},
      {L"Static", Rect(launcher::kText1Place)},
      {L"AutorunUserControl1", Rect(launcher::kDiskInfoPlace)},
      {L"AutorunDVBPanel", {10, 93, 10 + 731, 93 + 440}},
  };
  for (const auto& c : children) {
    const auto found = child(c.class_name);
    ASSERT_TRUE(found) << c.class_name;
    EXPECT_TRUE(ui::PlaceIsScaled(found->rect, c.place, &why)) << c.class_name << ": " << why;
    EXPECT_TRUE(found->visible && found->enabled);
  }

  // Exactly one top-level Static window matching kInstanceTag belongs to the launcher's process,
  // and it must stay hidden.
  const auto tags = ui::FindTopWindows({L"Static", launcher::kInstanceTag, launcher_.id()});
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_FALSE(IsWindowVisible(tags[0]));
}

TEST_F(LauncherWindow, MinimisedItHidesAndTheTrayBringsItBackOrEndsIt) {
  // The frame is read before any minimising, so restored() can require the same place afterwards.
  const RECT normal = ui::RectIn(window_, nullptr);
  // The tray icon comes right after the first painting.
  std::vector<HWND> trays;
  ASSERT_TRUE(ui::WaitUntil(
      [&] {
        trays = ui::FindTopWindows({win::kTrayWindowClass, L"", launcher_.id()});
        return !trays.empty();
      },
      ui::kWait));
  ASSERT_EQ(trays.size(), 1u);
  const HWND tray = trays[0];
  auto minimise = [&] {
    ui::Minimize(window_);
    // Minimising counts only when the window is both hidden and iconic; hidden alone is not
    // enough.
    return ui::WaitUntil([&] { return !IsWindowVisible(window_); }, ui::kWait) && IsIconic(window_);
  };
  auto restored = [&] {
    return ui::WaitUntil([&] { return IsWindowVisible(window_) && !IsIconic(window_); },
                         ui::kWait) &&
           Equal(ui::RectIn(window_, nullptr), normal);
  };
  auto tray_mouse = [&](UINT mouse) {
    // The tray's callback message is posted straight to the tray window, as a real mouse event
    // would arrive.
    ui::PostTrayNotification(tray, win::kTrayCallbackMessage, mouse);
  };

  ASSERT_TRUE(minimise()) << "minimised, the window stays on screen";
  // A right double-click restores the window without going through any menu.
  tray_mouse(WM_RBUTTONDBLCLK);
  EXPECT_TRUE(restored()) << "a double-click restores";

  ASSERT_TRUE(minimise());
  // Left and middle clicks must open no menu within the short wait and must leave the window
  // hidden.
  tray_mouse(WM_LBUTTONUP);
  tray_mouse(WM_MBUTTONUP);
  EXPECT_FALSE(ui::WaitForPopupMenu(launcher_.id(), ui::kShortWait)) << "only the right button";
  EXPECT_FALSE(IsWindowVisible(window_));
  tray_mouse(WM_RBUTTONUP);
  ASSERT_TRUE(ui::PickMenuEntry(launcher_.id(), 0, ui::kWait));  // Restaurar
  EXPECT_TRUE(restored()) << "\"Restaurar\" restores";

  ASSERT_TRUE(minimise());
  ASSERT_TRUE(ui::FileExists(medium_.copy()));
  tray_mouse(WM_RBUTTONUP);
  ASSERT_TRUE(ui::PickMenuEntry(launcher_.id(), 1, ui::kWait));  // Salir
  EXPECT_TRUE(launcher_.WaitForExit(ui::kWait)) << "\"Salir\" ends the launcher";
  EXPECT_FALSE(ui::FileExists(medium_.copy()));
}

}  // namespace
