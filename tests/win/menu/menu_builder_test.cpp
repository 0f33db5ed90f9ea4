/*
 * Tests XMLFunctions, the launcher's menu builder, inside a real frmMain. Each test writes an
 * AutoRun.xml into a scratch folder. The Launcher helper then builds the window on that file,
 * recording the builder's messages and accepting every notify-icon call. The builder reads the
 * configuration, the tab captions and one category's items into item boxes on the ISPanel. Boxes
 * outside the view are made later, while the program is idle, so the tests call Settle to wait for
 * them unless they examine the partial state. Places are given in twips and turned into pixels at
 * the window's dpi.
 */
#include "launcher/win/menu_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/menu_writer.h"
#include "driver/files.h"
#include "launcher/box_fill.h"
#include "launcher/texts.h"
#include "win32/screen_units.h"
#include "win32/text.h"

namespace launcher {
namespace {

// Accepts every notify-icon call without passing it on, so the launcher's icon never reaches the
// real notification area.
BOOL WINAPI AcceptingShell(DWORD, NOTIFYICONDATAW*) { return TRUE; }

std::wstring Text(HWND hwnd) {
  wchar_t buffer[512] = {};
  GetWindowTextW(hwnd, buffer, 512);
  // Text longer than 511 characters is cut; captions and descriptions here are shorter.
  return buffer;
}

BOOL CALLBACK CountOne(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

// EnumChildWindows visits all descendants, not only direct children, so a box's inner controls are
// counted too.
int CountDescendants(HWND parent) {
  int count = 0;
  EnumChildWindows(parent, &CountOne, reinterpret_cast<LPARAM>(&count));
  return count;
}

RECT PlaceInParent(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  // Maps the screen rectangle's two corner points into the parent's client coordinates.
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// A launcher window on a document of ours, with the reading steps' messages
// recorded instead of shown.
class Launcher {
 public:
  explicit Launcher(const std::string& document, const std::wstring& name = L"menu")
      : folder_(name) {
    ui::WriteFileBytes(folder_ / L"AutoRun.xml", document);
    // frmMain receives the builder by move; parts_ keeps a raw pointer to it, which is used only
    // while window_ lives.
    auto parts = std::make_unique<XMLFunctions>(
        [this](HWND, const std::wstring& text) { messages.push_back(text); });
    parts_ = parts.get();
    window_ = std::make_unique<frmMain>(FormLauncherPaths(folder_ / L"AutoRun.exe"),
                                        DocumentSource{folder_ / L"AutoRun.xml", false},
                                        std::move(parts), &AcceptingShell);
    created = window_->Create();
    // Load runs only on a created window; the tests that need the window assert created.
    if (created) window_->Load();
    // The constructor returns with every box of the first tab made.
    Settle();
  }

  // Lets the launcher make the boxes it leaves for when nothing else waits.
  // False when it is still making them after a minute.
  bool Settle() {
    const DWORD start = GetTickCount();
    while (parts_->BuildingItems()) {
      // Unsigned DWORD subtraction keeps the elapsed time right even across GetTickCount's
      // wraparound.
      if (GetTickCount() - start > 60000) return false;
      // Waits up to 50 ms, or until input arrives, before draining the queue, so the builder's
      // idle work runs without busy spinning.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
    return true;
  }

  void Rewrite(const std::string& document) {
    ui::WriteFileBytes(folder_ / L"AutoRun.xml", document);
  }
  void SelectTab(int previous, int next) {
    SelectTabOnly(previous, next);
    Settle();
  }
  // The tab change alone, without waiting for the boxes out of view.
  void SelectTabOnly(int previous, int next) { parts_->TabChanged(*window_, previous, next); }
  const std::wstring& folder() const { return folder_.path(); }

  frmMain& window() { return *window_; }
  XMLFunctions& parts() { return *parts_; }
  const std::vector<std::unique_ptr<itembox::XPC>>& boxes() { return parts_->Boxes(); }
  std::vector<std::wstring> Titles() {
    std::vector<std::wstring> titles;
    for (const auto& box : boxes()) titles.push_back(Text(box->hwnd()));
    return titles;
  }

  bool created = false;
  std::vector<std::wstring> messages;

 private:
  // Declared before window_, so window_, and with it the builder, is destroyed before folder_.
  ui::ScratchFolder folder_;
  XMLFunctions* parts_ = nullptr;
  std::unique_ptr<frmMain> window_;
};

std::string Doc(const std::string& config, const std::string& tabs) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n<Config>" + config + "</Config>\r\n" + tabs +
         "\r\n</AutoRun>\r\n";
}

// BackColor FF0000 is read as the number 0xFF0000, which as a COLORREF is blue, RGB(0, 0, FF);
// ForeColor FF is red.
const char kConfig[] =
    "<Window Name=\"Demo\" BackColor=\"FF0000\" /><Text ForeColor=\"FF\">Hola</Text>"
    "<ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" "
    "BorderColor=\"C0C0C0\" /><TabStripBold>True</TabStripBold>";

std::string Items(int count, const std::string& prefix = "Item ") {
  std::string items;
  for (int i = 1; i <= count; ++i) {
    items += "<Item><Name>" + prefix + std::to_string(i) + "</Name></Item>";
  }
  return items;
}

TEST(MenuBuilder, AppliesTheConfigurationToTheWindowTheStripAndTheTemplate) {
  Launcher l(Doc(kConfig, "<Tabs><Category Caption=\"A\">" + Items(1) + "</Category></Tabs>"));
  ASSERT_TRUE(l.created);
  EXPECT_TRUE(l.messages.empty());
  EXPECT_EQ(l.window().Caption(), L"Demo");
  EXPECT_EQ(l.window().BackColour(), RGB(0, 0, 0xFF));
  EXPECT_EQ(l.window().TextColour(), RGB(0xFF, 0, 0));
  EXPECT_EQ(Text(l.window().text1()), L"Hola");
  EXPECT_EQ(l.parts().DiskInfo().BackColor(), 0xFF0000u);
  EXPECT_EQ(l.parts().DiskInfo().ForeColor(), 0xFFu);
  EXPECT_TRUE(l.window().tab_strip().Bold());
  ASSERT_EQ(l.boxes().size(), 1u);
  const auto& props = l.boxes()[0]->Properties();
  EXPECT_EQ(props.HeaderLightColor, 0xE0E0E0u);
  EXPECT_EQ(props.HeaderDarkColor, 0xFFFFFFu);
  EXPECT_EQ(props.TextColor, 0x808080u);
  EXPECT_EQ(props.BorderColor, 0xC0C0C0u);
  // The template box the boxes are copied from stays hidden.
  EXPECT_FALSE(IsWindowVisible(l.parts().TemplateBox()->hwnd()));
}

TEST(MenuBuilder, ConfigWithoutBackColorKeepsTheTitleReportsAndStillBuildsTheTabs) {
  Launcher l(Doc("<Window Name=\"Sin color\" /><Text ForeColor=\"FF\">Hola</Text>",
                 "<Tabs><Category Caption=\"A\">" + Items(2) + "</Category></Tabs>"));
  // The Window step fails once, so the back colour falls back to the button face and Text is not
  // applied, yet the tab and item steps still run.
  EXPECT_EQ(l.messages, std::vector<std::wstring>{texts::kConfigError});
  EXPECT_EQ(l.window().Caption(), L"Sin color");
  EXPECT_EQ(l.window().BackColour(), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(Text(l.window().text1()), L"");
  EXPECT_EQ(l.window().tab_strip().TabCount(), 1);
  EXPECT_EQ(l.boxes().size(), 2u);
  // The boxes keep the template's own colours (theme 1).
  EXPECT_EQ(l.boxes()[0]->Properties().HeaderLightColor, 8421504u);
}

TEST(MenuBuilder, TabCaptionsAndTheTitleFallBackWhenTheDocumentGivesNone) {
  Launcher l(Doc("<Window BackColor=\"0\" />",
                 "<Tabs><Category Caption=\"Juegos\"/><Category Caption=\"\"/><Category/></Tabs>"));
  // An empty or missing Caption becomes "Indefinido", a given caption is padded with one space on
  // each side, and without a Name the title is DiskInfo's caption.
  EXPECT_TRUE(l.messages.empty());
  ASSERT_EQ(l.window().tab_strip().TabCount(), 3);
  EXPECT_EQ(l.window().tab_strip().TabCaption(0), L" Juegos ");
  EXPECT_EQ(l.window().tab_strip().TabCaption(1), L"Indefinido");
  EXPECT_EQ(l.window().tab_strip().TabCaption(2), L"Indefinido");
  EXPECT_EQ(l.window().Caption(), l.parts().DiskInfo().Caption());
  EXPECT_FALSE(l.window().Caption().empty());
}

TEST(MenuBuilder, FiveItemsFillThreeRowsOfTwoColumns) {
  Launcher l(Doc(kConfig, "<Tabs><Category>" + Items(5) + "</Category></Tabs>"));
  ASSERT_EQ(l.boxes().size(), 5u);
  // 360 and 5535 twips across; rows 2435 twips apart from 240.
  const POINT expected[] = {{24, 16}, {369, 16}, {24, 178}, {369, 178}, {24, 341}};
  for (size_t i = 0; i < 5; ++i) {
    RECT r = PlaceInParent(l.boxes()[i]->hwnd());
    EXPECT_EQ(r.left, expected[i].x) << i;
    EXPECT_EQ(r.top, expected[i].y) << i;
    // 4815 and 1935 twips divided by 15 give 321 and 129.
    EXPECT_EQ(r.right - r.left, 321);
    EXPECT_EQ(r.bottom - r.top, 129);
    // Visibility is required only when the launcher window itself is shown.
    EXPECT_TRUE(IsWindowVisible(l.boxes()[i]->hwnd()) || !IsWindowVisible(l.window().hwnd()));
    EXPECT_EQ(GetParent(l.boxes()[i]->hwnd()), l.parts().ISPanel().hwnd());
  }
  EXPECT_EQ(l.Titles(),
            (std::vector<std::wstring>{L"Item 1", L"Item 2", L"Item 3", L"Item 4", L"Item 5"}));
  EXPECT_EQ(GetFocus(), l.parts().ISPanel().hwnd());
}

TEST(MenuBuilder, SwitchingTabsRebuildsExactlyTheBoxesOfTheNewCategory) {
  Launcher l(Doc(kConfig, "<Tabs><Category>" + Items(7, "a") + "</Category><Category>" +
                              Items(2, "b") + "</Category><Category/></Tabs>"));
  EXPECT_EQ(l.boxes().size(), 7u);
  l.SelectTab(0, 1);
  EXPECT_EQ(l.Titles(), (std::vector<std::wstring>{L"b1", L"b2"}));
  // Counted with the two b boxes in place, as the base for the final count.
  const int children = CountDescendants(l.parts().ISPanel().hwnd());
  l.SelectTab(1, 0);
  EXPECT_EQ(l.boxes().size(), 7u);
  l.SelectTab(0, 2);
  EXPECT_TRUE(l.boxes().empty());
  EXPECT_TRUE(l.messages.empty());
  // Two boxes of five windows each, the template's five and the panel's own
  // parts: nothing of the seven earlier boxes is left behind.
  const int after = CountDescendants(l.parts().ISPanel().hwnd());
  EXPECT_EQ(after, children - 10);
}

// Where box number i (from 1) of a category belongs in the panel, unscrolled.
POINT DesignPlace(int number) {
  // 4815 and 1935 twips are the box's 321 by 129 pixels at 96 dpi.
  const TwipsPoint at = ItemBoxPlace(number, 4815, 1935);
  return {win::TwipsToPixels(at.left, 96), win::TwipsToPixels(at.top, 96)};
}

HWND VerticalBar(HWND panel) {
  // The panel's bar is a child ScrollBar control found by its class and SBS_VERT style; the
  // function returns null when the panel has none.
  for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t name[32] = {};
    GetClassNameW(c, name, 32);
    if (_wcsicmp(name, L"ScrollBar") == 0 && (GetWindowLongW(c, GWL_STYLE) & SBS_VERT)) return c;
  }
  return nullptr;
}

TEST(MenuBuilder, ALongCategoryShowsTheBoxesInViewAtOnceAndMakesTheRestWhenIdle) {
  Launcher l(Doc(kConfig, "<Tabs><Category/><Category>" + Items(40) + "</Category></Tabs>"));
  l.SelectTabOnly(0, 1);
  RECT view;
  GetClientRect(l.parts().ISPanel().hwnd(), &view);
  const size_t at_once = l.boxes().size();
  EXPECT_TRUE(l.parts().BuildingItems());
  EXPECT_GE(at_once, 6u);
  EXPECT_LT(at_once, 40u);
  // Every row that shows is complete, and nothing below the view is made yet.
  EXPECT_LT(PlaceInParent(l.boxes().back()->hwnd()).top, view.bottom);
  EXPECT_GE(DesignPlace(static_cast<int>(at_once) + 1).y, view.bottom);
  // Every box made at once is complete, with four child windows.
  for (const auto& box : l.boxes()) EXPECT_EQ(CountDescendants(box->hwnd()), 4);
  // The strip stays usable while the rest of the boxes are made.
  EXPECT_TRUE(IsWindowEnabled(l.window().tab_strip().hwnd()));

  ASSERT_TRUE(l.Settle());
  ASSERT_EQ(l.boxes().size(), 40u);
  for (int i = 0; i < 40; ++i) {
    const RECT r = PlaceInParent(l.boxes()[i]->hwnd());
    EXPECT_EQ(r.left, DesignPlace(i + 1).x) << i;
    EXPECT_EQ(r.top, DesignPlace(i + 1).y) << i;
    EXPECT_EQ(Text(l.boxes()[i]->hwnd()), L"Item " + std::to_wstring(i + 1));
  }
  // The bar reaches the last row.
  const HWND panel = l.parts().ISPanel().hwnd();
  // lParam carries the bar's handle, as a scroll bar control sends it.
  SendMessageW(panel, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(VerticalBar(panel)));
  const RECT last = PlaceInParent(l.boxes().back()->hwnd());
  EXPECT_GE(last.top, 0);
  EXPECT_LE(last.bottom, view.bottom);
  EXPECT_TRUE(l.messages.empty());
}

TEST(MenuBuilder, BoxesMadeWhileTheUserScrollsLineUpWithTheRest) {
  Launcher l(Doc(kConfig, "<Tabs><Category/><Category>" + Items(40) + "</Category></Tabs>"));
  l.SelectTabOnly(0, 1);
  const HWND panel = l.parts().ISPanel().hwnd();
  const HWND bar = VerticalBar(panel);
  ASSERT_NE(bar, nullptr);
  // The scroll happens while boxes are still pending, so boxes made afterwards must take the new
  // offset into account.
  SendMessageW(panel, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(bar));
  ASSERT_TRUE(l.parts().BuildingItems());
  const int first_top = PlaceInParent(l.boxes()[0]->hwnd()).top;
  ASSERT_LT(first_top, DesignPlace(1).y);  // scrolled
  ASSERT_TRUE(l.Settle());
  ASSERT_EQ(l.boxes().size(), 40u);
  for (int i = 0; i < 40; ++i) {
    const RECT r = PlaceInParent(l.boxes()[i]->hwnd());
    EXPECT_EQ(r.left, DesignPlace(i + 1).x) << i;
    // Each box keeps its design distance from the first box, whatever the scroll offset.
    EXPECT_EQ(r.top - first_top, DesignPlace(i + 1).y - DesignPlace(1).y) << i;
  }
}

TEST(MenuBuilder, ATabChangeWhileBoxesAreMadeLeavesOnlyTheNewCategory) {
  Launcher l(Doc(kConfig, "<Tabs><Category>" + Items(2, "b") + "</Category><Category>" + Items(40) +
                              "</Category></Tabs>"));
  const int two_boxes = CountDescendants(l.parts().ISPanel().hwnd());
  l.SelectTabOnly(0, 1);
  ASSERT_TRUE(l.parts().BuildingItems());
  l.SelectTabOnly(1, 0);
  // Switching back cancels the pending boxes at once.
  EXPECT_FALSE(l.parts().BuildingItems());
  // Time for any leftover work to show itself.
  const DWORD start = GetTickCount();
  // 300 ms of pumping gives any queued work time to add windows; the count must still equal the
  // two-box panel measured before.
  while (GetTickCount() - start < 300) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  EXPECT_EQ(l.Titles(), (std::vector<std::wstring>{L"b1", L"b2"}));
  EXPECT_EQ(CountDescendants(l.parts().ISPanel().hwnd()), two_boxes);
}

TEST(MenuBuilder, FillsEachBoxFromItsItem) {
  const std::string item =
      "<Item><Name>Juego</Name>"
      "<SetUpInstaller Param=\"/S\" Caption=\" Jugar \" Minimize=\"True\">setup\\go.exe"
      "</SetUpInstaller><Imagen></Imagen>"
      "<KeyGen Param=\"-k\">www.example.org</KeyGen>"
      "<description>Uno\r\n\t\t\t\t\t\tDos</description><Description>no</Description></Item>"
      "<Item><Name>Sin secundario</Name><KeyGen Caption=\"K\"></KeyGen></Item>"
      "<Item><Name>Sin KeyGen</Name></Item>";
  Launcher l(Doc(kConfig, "<Tabs><Category>" + item + "</Category></Tabs>"));
  ASSERT_EQ(l.boxes().size(), 3u);

  const auto& first = *l.boxes()[0];
  // EXE1 is resolved against the launcher's folder, while the KeyGen target is kept as written.
  EXPECT_EQ(first.Properties().EXE1, l.folder() + L"\\setup\\go.exe");
  EXPECT_EQ(first.Properties().Param1, L"/S");
  EXPECT_TRUE(first.Properties().Minimized1);
  EXPECT_EQ(Text(first.GoButton()), L" Jugar ");
  EXPECT_EQ(first.Properties().EXE2, L"www.example.org");
  EXPECT_EQ(first.Properties().Param2, L"");
  EXPECT_TRUE(IsWindowEnabled(first.SecButton()));
  // Tabs after a line break are dropped, and only the lowercase description element is read.
  EXPECT_EQ(Text(first.Description()), L"Uno\r\nDos");

  // An empty KeyGen shows only the primary button, in the bottom-right corner.
  const auto& second = *l.boxes()[1];
  EXPECT_FALSE(IsWindowEnabled(second.SecButton()));
  EXPECT_FALSE(GetWindowLongW(second.SecButton(), GWL_STYLE) & WS_VISIBLE);
  RECT go = PlaceInParent(second.GoButton());
  // The button's right edge lies 10 pixels inside the 321-pixel box.
  EXPECT_EQ(go.right, 321 - 10);
  EXPECT_EQ(Text(second.Description()), L"");

  // No KeyGen at all: the template's secondary button, shown, with no target.
  const auto& third = *l.boxes()[2];
  EXPECT_TRUE(GetWindowLongW(third.SecButton(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(Text(third.SecButton()), L" KeyGen ");
  EXPECT_EQ(third.Properties().EXE2, L"");
}

TEST(MenuBuilder, ShowsAnImageOnlyWhenItsFileExists) {
  const std::string png = *ui::ReadFileBytes(ui::WindowsPath(PICTURE_PNG));
  std::string items =
      "<Item><Name>con</Name><Imagen>pic.png</Imagen></Item>"
      "<Item><Name>sin</Name><Imagen>missing.png</Imagen></Item>";
  Launcher l(Doc(kConfig, "<Tabs><Category>" + items + "</Category></Tabs>"), L"menu-pictures");
  ui::WriteFileBytes(l.folder() + L"\\pic.png", png);
  // The picture is written after the first build, so the tab is selected again to rebuild the
  // boxes and find the file.
  l.SelectTab(0, 0);
  ASSERT_EQ(l.boxes().size(), 2u);
  // The existing PNG is shown as an alpha image; the missing file leaves the plain picture part.
  EXPECT_EQ(l.boxes()[0]->ShownImagePart(), itembox::ImagePart::kAlphaImage);
  EXPECT_EQ(l.boxes()[1]->ShownImagePart(), itembox::ImagePart::kPicture);
  EXPECT_TRUE(l.messages.empty());
}

TEST(MenuBuilder, EveryStepReadsTheDocumentAnew) {
  Launcher l(Doc(kConfig, "<Tabs><Category>" + Items(3, "old") + "</Category><Category/></Tabs>"));
  EXPECT_EQ(l.boxes().size(), 3u);
  // A second launcher replaced the copy: the next tab change shows the new one.
  l.Rewrite(Doc(kConfig, "<Tabs><Category>" + Items(1, "new") + "</Category></Tabs>"));
  l.SelectTab(1, 0);
  EXPECT_EQ(l.Titles(), std::vector<std::wstring>{L"new1"});
}

TEST(MenuBuilder, ReportsEachFailingStepOnce) {
  const struct {
    const char* name;
    std::string document;
    std::vector<std::wstring> messages;
    int tabs;
  } cases[] = {
      {"empty Tabs", Doc(kConfig, "<Tabs></Tabs>"), {texts::kItemsError}, 0},
      {"no Tabs", Doc(kConfig, ""), {texts::kCategoriesError, texts::kItemsError}, 0},
      {"unreadable",
       "<AutoRun><Config>",
       {texts::kConfigError, texts::kCategoriesError, texts::kItemsError},
       0},
      {"no Config", "<AutoRun><Tabs><Category/></Tabs></AutoRun>", {texts::kConfigError}, 1},
      {"bad bold",
       Doc("<TabStripBold>yes</TabStripBold>", "<Tabs><Category/></Tabs>"),
       {texts::kConfigError},
       1},
      {"no system colour",
       Doc("<Window Name=\"x\" BackColor=\"80000099\" />", "<Tabs><Category/></Tabs>"),
       {texts::kConfigError},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Launcher l(c.document);
    ASSERT_TRUE(l.created);
    EXPECT_EQ(l.messages, c.messages);
    EXPECT_EQ(l.window().tab_strip().TabCount(), c.tabs);
    EXPECT_TRUE(l.boxes().empty());
  }
}

TEST(MenuBuilder, AnItemBoxColourNamingNoSystemColourReachesTheBoxesWithoutAMessage) {
  Launcher l(
      Doc("<Window Name=\"x\" BackColor=\"FF\" /><ItemBox UpperColor=\"80000099\" "
          "BottomColor=\"FFFFFF\" TextColor=\"0\" BorderColor=\"0\" />"
          "<Text ForeColor=\"FF00\">t</Text>",
          "<Tabs><Category>" + Items(1) + "</Category></Tabs>"));
  ASSERT_TRUE(l.created);
  EXPECT_TRUE(l.messages.empty());
  // The steps after it still ran.
  EXPECT_EQ(l.window().TextColour(), RGB(0, 0xFF, 0));
  ASSERT_EQ(l.boxes().size(), 1u);
  EXPECT_EQ(l.boxes()[0]->Properties().HeaderLightColor, 0x80000099u);
  EXPECT_EQ(l.boxes()[0]->Properties().HeaderDarkColor, 0xFFFFFFu);
}

TEST(MenuBuilder, ASecondTabsReplacesTheFirst) {
  // Only the last Tabs element counts.
  Launcher l(Doc(kConfig, "<Tabs><Category Caption=\"old\">" + Items(4) +
                              "</Category></Tabs><Tabs><Category Caption=\"new\">" + Items(1) +
                              "</Category></Tabs>"));
  ASSERT_EQ(l.window().tab_strip().TabCount(), 1);
  EXPECT_EQ(l.window().tab_strip().TabCaption(0), L" new ");
  EXPECT_EQ(l.boxes().size(), 1u);
}

TEST(MenuBuilder, ShowsWhatTheWriterWrote) {
  document::tDocConfig config;
  // Narrow strings here hold single-byte characters such as \xE1, which the launcher shows as
  // U+00E1.
  config.WindowName = "Mi disco & m\xE1s";
  config.WindowBackColor = "8000000F";
  config.TextForeColor = "000000";
  config.WindowText = "L\xEDnea uno\r\nL\xEDnea dos";
  config.UpperColor = "E0E0E0";
  config.BottomColor = "FFFFFF";
  config.BoxTextColor = "808080";
  config.BorderColor = "E0E0E0";
  config.TabStripBold = "False";
  document::MenuItem item;
  item.Title = "Programa <1>";
  item.Installer = "setup\\instalar.exe";
  item.Param1 = "/quiet";
  item.InstallerBtnCaption = " Ya ";
  item.InstallerBtnMinimize = true;
  item.KeyGen = "http://example.org";
  item.KeyGenBtnCaption = "Web";
  item.Description = "Primera\r\nSegunda";
  document::MenuItem plain;
  plain.Title = "Otro";
  // The literal is split so that "a" is not read as part of the \xED hex escape.
  std::vector<document::MenuCategory> categories = {{"Programas", {item, plain}},
                                                    {"Vac\xED"
                                                     "a",
                                                     {}}};
  // "<" in a title cannot be read back: the writer refuses it, naming the field.
  auto refused = document::WriteMenuDocumentBytes(config, categories);
  ASSERT_TRUE(refused.refusal);
  categories[0].Items[0].Title = "Programa \"1\" & m\xE1s";
  auto written = document::WriteMenuDocumentBytes(config, categories);
  ASSERT_FALSE(written.refusal);

  Launcher l(written.bytes);
  EXPECT_TRUE(l.messages.empty());
  EXPECT_EQ(l.window().Caption(), L"Mi disco & m\u00e1s");
  EXPECT_EQ(Text(l.window().text1()), L"L\u00ednea uno\r\nL\u00ednea dos");
  EXPECT_FALSE(l.window().tab_strip().Bold());
  ASSERT_EQ(l.window().tab_strip().TabCount(), 2);
  EXPECT_EQ(l.window().tab_strip().TabCaption(1), L" Vac\u00eda ");
  ASSERT_EQ(l.boxes().size(), 2u);
  const auto& p = l.boxes()[0]->Properties();
  EXPECT_EQ(p.Caption, L"Programa \"1\" & m\u00e1s");
  EXPECT_EQ(p.EXE1, l.folder() + L"\\setup\\instalar.exe");
  EXPECT_EQ(p.Param1, L"/quiet");
  EXPECT_EQ(p.BtnGoCaption, L" Ya ");
  EXPECT_TRUE(p.Minimized1);
  EXPECT_EQ(p.EXE2, L"http://example.org");
  EXPECT_EQ(p.BtnSecCaption, L"Web");
  EXPECT_EQ(p.Info, L"Primera\r\nSegunda");
  const auto& q = l.boxes()[1]->Properties();
  EXPECT_EQ(q.Caption, L"Otro");
  EXPECT_EQ(q.EXE1, l.folder() + L"\\");  // an empty path is the launcher's folder itself
  // An item without a KeyGen keeps the secondary button enabled.
  EXPECT_EQ(q.BtnSecEna, 1);
}

TEST(MenuBuilder, AHugeCategoryShowsWhatFitsReportsOnceAndTheNextTabFreesIt) {
  Launcher l(Doc(kConfig, "<Tabs><Category/><Category>" + Items(5000) + "</Category></Tabs>"));
  const int empty_panel = CountDescendants(l.parts().ISPanel().hwnd());
  l.SelectTab(0, 1);
  // The overflow is reported once, not once per box that is left out.
  ASSERT_EQ(l.messages, std::vector<std::wstring>{texts::kItemsError});
  const size_t shown = l.boxes().size();
  EXPECT_GT(shown, 1000u);
  EXPECT_LT(shown, 5000u);
  // The last box can be scrolled to.
  EXPECT_GE(l.parts().ISPanel().VScroll().max, static_cast<int>((shown / 2 - 3) * 2435));
  l.SelectTab(1, 0);
  EXPECT_TRUE(l.boxes().empty());
  EXPECT_EQ(CountDescendants(l.parts().ISPanel().hwnd()), empty_panel);
  // Writes the count into the test's output for later reading.
  RecordProperty("boxes_shown", static_cast<int>(shown));
}

LONG FontHeightOf(HWND control) {
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font.lfHeight;
}

// Where everything of the window is, and in what font.
struct Shown {
  RECT client, tab_strip, text1, disk_info, panel;
  std::vector<RECT> boxes, descriptions, buttons;
  LONG tab_font, text1_font, box_font;
  // Rectangles are compared with EqualRect, and the vectors by length and order.
  bool operator==(const Shown& o) const {
    auto same = [](const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; };
    auto all_same = [&](const std::vector<RECT>& a, const std::vector<RECT>& b) {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
    };
    return same(client, o.client) && same(tab_strip, o.tab_strip) && same(text1, o.text1) &&
           same(disk_info, o.disk_info) && same(panel, o.panel) && all_same(boxes, o.boxes) &&
           all_same(descriptions, o.descriptions) && all_same(buttons, o.buttons) &&
           tab_font == o.tab_font && text1_font == o.text1_font && box_font == o.box_font;
  }
};

Shown ShownIn(Launcher& l) {
  Shown s;
  GetClientRect(l.window().hwnd(), &s.client);
  s.tab_strip = PlaceInParent(l.window().tab_strip().hwnd());
  s.text1 = PlaceInParent(l.window().text1());
  s.disk_info = PlaceInParent(l.parts().DiskInfo().hwnd());
  s.panel = PlaceInParent(l.parts().ISPanel().hwnd());
  for (const auto& box : l.boxes()) {
    s.boxes.push_back(PlaceInParent(box->hwnd()));
    s.descriptions.push_back(PlaceInParent(box->Description()));
    s.buttons.push_back(PlaceInParent(box->GoButton()));
  }
  s.tab_font = FontHeightOf(l.window().tab_strip().hwnd());
  s.text1_font = FontHeightOf(l.window().text1());
  // 0 when the tab has no boxes.
  s.box_font = l.boxes().empty() ? 0 : FontHeightOf(l.boxes()[0]->Description());
  return s;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Moved to a monitor at 150 %, the window takes the place Windows suggests
// and lays everything out for 144 dpi, fonts included, the panel keeping the
// part of its content it showed; moved back, it is exactly as it was.
TEST(MenuBuilder, MovedToAnotherScaleTheWindowFollowsIt) {
  Launcher l(Doc(kConfig, "<Tabs><Category>" + Items(7) + "</Category></Tabs>"));
  ASSERT_EQ(l.boxes().size(), 7u);
  const HWND window = l.window().hwnd();
  const HWND panel = l.parts().ISPanel().hwnd();
  // Scrolling one line first lets the test check that the scroll position survives the scale
  // change.
  SendMessageW(panel, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(VerticalBar(panel)));
  const int scrolled = l.parts().ISPanel().VScroll().value;
  ASSERT_GT(scrolled, 0);
  const Shown at96 = ShownIn(l);

  const MainWindowLayout layout = MainWindowAt(144);
  // Built as WM_DPICHANGED delivers it: the client size from MainWindowAt(144), grown by the
  // window's frame.
  RECT suggested = {100, 50, 100 + layout.client_width, 50 + layout.client_height};
  AdjustWindowRectEx(&suggested, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  const Shown at144 = ShownIn(l);
  EXPECT_EQ(l.window().dpi(), 144);
  EXPECT_TRUE(Same(at144.client, {0, 0, 1125, 816}));
  EXPECT_TRUE(Same(at144.tab_strip, {12, 108, 1118, 806}));
  EXPECT_TRUE(Same(at144.text1, {336, 12, 1118, 86}));
  EXPECT_TRUE(Same(at144.disk_info, {12, 12, 326, 86}));
  EXPECT_TRUE(Same(at144.panel, {15, 140, 15 + 1097, 140 + 660}));
  EXPECT_EQ(l.parts().ISPanel().VScroll().value, scrolled) << "the same content in view";
  ASSERT_EQ(at144.boxes.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    // At 144 dpi the places use 4820 and 1940 twips; the scroll value is in twips and is turned
    // into pixels separately before it is subtracted.
    const TwipsPoint at = ItemBoxPlace(static_cast<int>(i) + 1, 4820, 1940);
    const RECT box = {win::TwipsToPixels(at.left, 144),
                      win::TwipsToPixels(at.top, 144) - win::TwipsToPixels(scrolled, 144), 0, 0};
    EXPECT_EQ(at144.boxes[i].left, box.left) << i;
    EXPECT_EQ(at144.boxes[i].top, box.top) << i;
    EXPECT_EQ(at144.boxes[i].right - at144.boxes[i].left, 482) << i;
    EXPECT_EQ(at144.boxes[i].bottom - at144.boxes[i].top, 194) << i;
    EXPECT_TRUE(Same(at144.descriptions[i], {90, 48, 90 + 377, 48 + 89})) << i;
  }
  EXPECT_EQ(at144.tab_font, win::FontHeight(825, 144));
  EXPECT_EQ(at144.text1_font, win::FontHeight(900, 144));
  EXPECT_EQ(at144.box_font, win::FontHeight(825, 144));

  RECT back = {};
  GetWindowRect(window, &back);
  const RECT client96 = at96.client;
  // The window rectangle shrinks by as much as the client area grew, which gives back the 96 dpi
  // client size at the current position.
  back.right = back.left + (back.right - back.left) - (at144.client.right - client96.right);
  back.bottom = back.top + (back.bottom - back.top) - (at144.client.bottom - client96.bottom);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
  // Places and fonts match the first snapshot exactly, so the round trip leaves no rounding drift.
  EXPECT_TRUE(ShownIn(l) == at96) << "back at 96 dpi";
  EXPECT_EQ(l.parts().ISPanel().VScroll().value, scrolled);
}

}  // namespace
}  // namespace launcher
