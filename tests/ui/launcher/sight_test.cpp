// The launcher's window as a person sees it, on every tab of the demo menu
// and of a menu of long titles and captions: nothing sticks out of its
// window, lies on another control or shows only part of its text, and every
// box and its parts are where the 96-dpi design puts them grown by the
// display's scale (the suite looks at 96 and at 144 dpi).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "itembox/layout.h"
#include "launcher/box_fill.h"
#include "launcher/main_window_layout.h"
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
  const HWND tab_strip = test::TabStrip(window);
  ASSERT_TRUE(tab_strip);
  const int count = static_cast<int>(ui::TabCaptions(tab_strip).size());
  ASSERT_GT(count, 1);
  for (int tab = 0; tab < count; ++tab) {
    SCOPED_TRACE(testing::Message() << "tab " << tab);
    if (tab > 0) {
      ASSERT_TRUE(ui::ClickTab(tab_strip, tab));
      ASSERT_TRUE(ui::WaitUntil([&] { return ui::SelectedTab(tab_strip) == tab; }, ui::kWait));
    }
    EXPECT_EQ(ui::SightProblems(window, Design(window)), std::vector<std::wstring>{});
  }
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

// Two tabs: long titles and captions, an item without its second button, a
// description of several lines.
const std::string kDocument =
    "<?xml version=\"1.0\"?>\r\n"
    "<AutoRun>\r\n"
    "\t<Config>\r\n"
    "\t\t<Window Name=\"Escala\" BackColor=\"8000000F\" />\r\n"
    "\t\t<Text ForeColor=\"000000\">Un medio de prueba\r\ncon dos l\xedneas</Text>\r\n"
    "\t\t<ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" "
    "BorderColor=\"E0E0E0\" />\r\n"
    "\t\t<TabStripBold>True</TabStripBold>\r\n"
    "\t</Config>\r\n"
    "\t<Tabs>\r\n"
    "\t\t<Category Caption=\"Programas de prueba\">\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Un programa de t\xedtulo largo, muy largo</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"\" Caption=\" Instalar ahora \">uno\\setup.exe"
    "</SetUpInstaller>\r\n"
    "\t\t\t\t<KeyGen Param=\"\" Caption=\" P\xe1gina web \">http://example.org</KeyGen>\r\n"
    "\t\t\t\t<description>Primera l\xednea\r\nSegunda l\xednea\r\nTercera "
    "l\xednea</description>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Dos</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"\">dos\\setup.exe</SetUpInstaller>\r\n"
    "\t\t\t\t<KeyGen Param=\"\"></KeyGen>\r\n"
    "\t\t\t\t<description>Solo el primer bot\xf3n.</description>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Tres</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"\">tres\\setup.exe</SetUpInstaller>\r\n"
    "\t\t\t\t<description>Con los dos botones de siempre.</description>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t</Category>\r\n"
    "\t\t<Category Caption=\"Otra\">\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Cuatro</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"\">cuatro.exe</SetUpInstaller>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t</Category>\r\n"
    "\t</Tabs>\r\n"
    "</AutoRun>\r\n";

// The captions and the second button of each item above, by tab.
struct Buttons {
  std::wstring go, sec;
  bool sec_shown;
};
const std::vector<std::vector<Buttons>> kButtons = {
    {{L" Instalar ahora ", L" Página web ", true},
     {L" Instalar ", L" KeyGen ", false},
     {L" Instalar ", L" KeyGen ", true}},
    {{L" Instalar ", L" KeyGen ", true}},
};

RECT ToRect(const itembox::Rect& r) { return {r.left, r.top, r.right(), r.bottom()}; }

// Box `number`'s parts as the 96-dpi design places them: the box in the
// panel, and its description and buttons in the box.
struct BoxDesign {
  RECT box, description, go, sec;
};
BoxDesign DesignOf(int number, const Buttons& buttons) {
  using itembox::Variant;
  const launcher::TwipsPoint at = launcher::ItemBoxPlace(number, 4815, 1935);
  const launcher::Place box = launcher::ToPixels(
      {at.left, at.top, launcher::kTemplateBoxPlace.width, launcher::kTemplateBoxPlace.height}, 96);
  const itembox::DesignPlaces design = itembox::DesignPlacesOf(Variant::kLauncher, 96);
  const auto parts = itembox::LayoutParts(box.width, box.height, 23, 13, 96);
  const auto placed =
      itembox::PlaceButtons(Variant::kLauncher, box.width, box.height, buttons.sec_shown ? 0 : 1,
                            buttons.go.size(), buttons.sec.size(), design.go, design.sec, 96);
  return {{box.left, box.top, box.left + box.width, box.top + box.height},
          ToRect(parts.description),
          ToRect(placed.go),
          ToRect(placed.sec)};
}

// The boxes on show in `panel`, in document order.
std::vector<HWND> Boxes(HWND panel) {
  std::vector<HWND> boxes;
  for (const ui::Control& c : ui::ListControls(panel)) {
    if (c.parent == panel && c.visible && c.class_name == L"AutorunItemBox") {
      boxes.push_back(c.hwnd);
    }
  }
  std::sort(boxes.begin(), boxes.end(), [panel](HWND a, HWND b) {
    const RECT ra = ui::RectIn(a, panel), rb = ui::RectIn(b, panel);
    return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
  });
  return boxes;
}

TEST(LauncherSight, LongTitlesAndCaptionsWhereTheDesignPutsThem) {
  ui::ScratchFolder folder(L"sight-launcher-long");
  Medium medium(folder.path());
  medium.WriteDocument(kDocument);
  ui::Process launcher = medium.Start();
  const HWND window = test::WaitForMainWindow(launcher);
  ASSERT_NE(window, nullptr);
  const HWND tab_strip = test::TabStrip(window);
  const auto panel_control = ui::FindControl(window, L"AutorunDVBPanel");
  ASSERT_TRUE(tab_strip && panel_control);
  const HWND panel = panel_control->hwnd;
  for (int tab = 0; tab < static_cast<int>(kButtons.size()); ++tab) {
    SCOPED_TRACE(testing::Message() << "tab " << tab);
    if (tab > 0) {
      ASSERT_TRUE(ui::ClickTab(tab_strip, tab));
    }
    const auto& buttons = kButtons[static_cast<std::size_t>(tab)];
    std::vector<HWND> boxes;
    ASSERT_TRUE(ui::WaitUntil(
        [&] {
          boxes = Boxes(panel);
          return boxes.size() == buttons.size();
        },
        ui::kWait))
        << boxes.size() << " boxes";
    EXPECT_EQ(ui::SightProblems(window, Design(window)), std::vector<std::wstring>{});

    for (std::size_t i = 0; i < boxes.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "box " << i + 1);
      const BoxDesign design = DesignOf(static_cast<int>(i) + 1, buttons[i]);
      std::string why;
      EXPECT_TRUE(ui::PlaceIsScaled(ui::RectIn(boxes[i], panel), design.box, &why)) << why;
      const struct {
        int id;
        RECT place;
      } parts[] = {{3, design.description}, {1, design.go}, {2, design.sec}};
      for (const auto& part : parts) {
        const HWND control = GetDlgItem(boxes[i], part.id);
        if (part.id == 2 && !buttons[i].sec_shown) {
          EXPECT_FALSE(IsWindowVisible(control));
          continue;
        }
        EXPECT_TRUE(ui::PlaceIsScaled(ui::RectIn(control, boxes[i]), part.place, &why))
            << "part " << part.id << ": " << why;
      }
    }
  }
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

}  // namespace
