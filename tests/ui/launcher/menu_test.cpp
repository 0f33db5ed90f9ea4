// The launcher built from its document, seen from outside: the reading steps'
// messages for broken documents, and what a creator-written document shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/menu_writer.h"
#include "launcher/texts.h"
#include "medium.h"

namespace {

using test::Medium;

struct Shown {
  std::vector<std::wstring> tabs;
  std::vector<std::wstring> titles;  // the visible item boxes, in order
  std::vector<std::wstring> buttons;
  std::vector<std::wstring> descriptions;
};

Shown WhatIsShown(HWND window) {
  Shown shown;
  HWND tab_strip = nullptr;
  for (const ui::Control& c : ui::ListControls(window)) {
    if (c.parent == window && c.class_name == L"SysTabControl32") tab_strip = c.hwnd;
    if (!c.visible || ui::ClassName(c.parent) != L"AutorunItemBox") continue;
    if (_wcsicmp(c.class_name.c_str(), L"Button") == 0) shown.buttons.push_back(c.text);
    if (_wcsicmp(c.class_name.c_str(), L"Edit") == 0) shown.descriptions.push_back(c.text);
  }
  for (const ui::Control& c : ui::ListControls(window)) {
    if (c.visible && c.class_name == L"AutorunItemBox") shown.titles.push_back(c.text);
  }
  if (tab_strip) shown.tabs = ui::TabCaptions(tab_strip);
  return shown;
}

TEST(LauncherMenu, BrokenDocumentsGetTheirStepsMessagesAndTheWindowStillOpens) {
  const std::string config =
      "<Config><Window Name=\"T\" BackColor=\"FF\" /><Text ForeColor=\"0\">x</Text></Config>";
  const struct {
    const char* name;
    std::string document;
    std::vector<std::wstring> messages;
    size_t tabs;
  } cases[] = {
      {"cut off",
       "<AutoRun><Config>",
       {launcher::texts::kConfigError, launcher::texts::kCategoriesError,
        launcher::texts::kItemsError},
       0},
      {"mismatched end tag",
       "<AutoRun>" + config + "<Tabs></Tab></AutoRun>",
       {launcher::texts::kConfigError, launcher::texts::kCategoriesError,
        launcher::texts::kItemsError},
       0},
      {"no BackColor",
       "<AutoRun><Config><Window Name=\"T\" /></Config><Tabs><Category Caption=\"A\"/>"
       "</Tabs></AutoRun>",
       {launcher::texts::kConfigError},
       1},
      {"no Tabs",
       "<AutoRun>" + config + "</AutoRun>",
       {launcher::texts::kCategoriesError, launcher::texts::kItemsError},
       0},
      {"empty Tabs", "<AutoRun>" + config + "<Tabs/></AutoRun>", {launcher::texts::kItemsError}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ScratchFolder folder(L"broken");
    Medium medium(folder.path());
    medium.WriteDocument(c.document);
    ui::Process launcher = medium.Start();
    std::vector<std::wstring> messages;
    std::vector<std::wstring> captions;
    HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages, &captions);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(messages, c.messages);
    for (const auto& caption : captions) EXPECT_EQ(caption, launcher::texts::kAppTitle);
    EXPECT_EQ(WhatIsShown(window).tabs.size(), c.tabs);
    EXPECT_TRUE(test::CloseLauncher(launcher, window));
  }
}

TEST(LauncherMenu, ACreatorWrittenDocumentShowsItsCategoriesAndItems) {
  document::tDocConfig config{"Mi disco", "8000000F", "000000", "Bienvenido", "E0E0E0",
                              "FFFFFF",   "808080",   "E0E0E0", "True"};
  document::MenuItem editor;
  editor.Title = "Editor";
  editor.Installer = "editor\\setup.exe";
  editor.InstallerBtnCaption = " Instalar ya ";
  editor.KeyGen = "http://example.org";
  editor.KeyGenBtnCaption = "Web";
  editor.Description = "Un editor\r\nsencillo";
  document::MenuItem game;
  game.Title = "Juego";
  document::MenuItem manual;
  manual.Title = "Manual";
  manual.Installer = "docs\\manual.txt";
  const auto written = document::WriteMenuDocumentBytes(config, {{"Programas", {editor, game}},
                                                                 {"", {manual}},
                                                                 {"Vac\xED"
                                                                  "a",
                                                                  {}}});
  ASSERT_FALSE(written.refusal);

  ui::ScratchFolder folder(L"written");
  Medium medium(folder.path());
  medium.WriteDocument(written.bytes);
  ui::Process launcher = medium.Start();
  std::vector<std::wstring> messages;
  HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::WindowText(window), L"Mi disco");

  Shown first = WhatIsShown(window);
  EXPECT_EQ(first.tabs,
            (std::vector<std::wstring>{L" Programas ", L"Indefinido", L" Vac\u00eda "}));
  EXPECT_EQ(first.titles, (std::vector<std::wstring>{L"Editor", L"Juego"}));
  EXPECT_EQ(first.descriptions, (std::vector<std::wstring>{L"Un editor\r\nsencillo", L""}));
  // Editor: both captions written; Juego: an empty KeyGen leaves only " Instalar ".
  EXPECT_EQ(first.buttons, (std::vector<std::wstring>{L" Instalar ya ", L"Web", L" Instalar "}));

  HWND tab_strip = nullptr;
  for (const auto& c : ui::ListControls(window)) {
    if (c.parent == window && c.class_name == L"SysTabControl32") tab_strip = c.hwnd;
  }
  ASSERT_TRUE(ui::ClickTab(tab_strip, 1));
  ASSERT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.size() == 1; }, ui::kWait));
  EXPECT_EQ(WhatIsShown(window).titles, std::vector<std::wstring>{L"Manual"});
  ASSERT_TRUE(ui::ClickTab(tab_strip, 2));
  ASSERT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.empty(); }, ui::kWait));
  ASSERT_TRUE(ui::ClickTab(tab_strip, 0));
  ASSERT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.size() == 2; }, ui::kWait));
  EXPECT_FALSE(ui::FindMessageBox(launcher.id()));
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

}  // namespace
