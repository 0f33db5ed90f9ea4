// The launcher's window as a person sees it, on every tab of the demo menu:
// nothing sticks out of its window, lies on another control or shows only
// part of its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "medium.h"

namespace {

using test::Medium;

// An item box's description and the mask that covers its scroll bar.
constexpr std::pair<int, int> kDescriptionMask = {3, 4};

// What the design puts where the check would object: the scrolling panel's
// background pane, larger than the panel on every side, and its horizontal
// bar and corner square, placed just outside the panel so that they are
// never seen.
ui::SightOptions Design(HWND window) {
  ui::SightOptions options;
  options.may_overlap = {kDescriptionMask};
  for (const ui::Control& c : ui::ListControls(window)) {
    if (ui::ClassName(c.parent) != L"AutorunDVBPanel") continue;
    const bool horizontal_bar =
        c.class_name == L"ScrollBar" && !(GetWindowLongW(c.hwnd, GWL_STYLE) & SBS_VERT);
    if (c.class_name == L"SysTabControl32" || c.class_name == L"Static" || horizontal_bar) {
      options.skip.push_back(c.hwnd);
    }
  }
  return options;
}

TEST(LauncherSight, EveryTabOfTheDemoMenu) {
  const auto demo = ui::ReadFileBytes(ui::WindowsPath(DEMO_DIR "/AutoRun.xml"));
  ASSERT_TRUE(demo);
  ui::ScratchFolder folder(L"sight-launcher");
  Medium medium(folder.path());
  medium.WriteDocument(*demo);
  ui::Process launcher = medium.Start();
  HWND window = test::WaitForMainWindow(launcher);
  ASSERT_NE(window, nullptr);
  std::optional<ui::Control> tabs;
  for (const ui::Control& c : ui::ListControls(window)) {
    if (c.parent == window && c.class_name == L"SysTabControl32") tabs = c;
  }
  ASSERT_TRUE(tabs);
  const int count = static_cast<int>(ui::TabCaptions(tabs->hwnd).size());
  ASSERT_GT(count, 1);
  for (int tab = 0; tab < count; ++tab) {
    SCOPED_TRACE(testing::Message() << "tab " << tab);
    if (tab > 0) {
      ASSERT_TRUE(ui::ClickTab(tabs->hwnd, tab));
      ASSERT_TRUE(ui::WaitUntil([&] { return ui::SelectedTab(tabs->hwnd) == tab; }, ui::kWait));
    }
    EXPECT_EQ(ui::SightProblems(window, Design(window)), std::vector<std::wstring>{});
  }
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

}  // namespace
