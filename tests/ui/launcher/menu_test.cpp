// The launcher built from its document, seen from outside: the reading steps'
// messages for broken documents, and what a creator-written document shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "document/menu_writer.h"
#include "launcher/texts.h"
#include "medium.h"
#include "tests/latin1_text.h"

namespace {

using test_text::Latin1ToUtf8;

using test::Medium;
using test::Shown;
using test::WhatIsShown;

TEST(LauncherMenu, BrokenDocumentsGetTheirStepsMessagesAndTheWindowStillOpens) {
  // A minimal Config fragment that the broken cases embed, so each case breaks only the part it
  // names.
  const std::string config =
      "<Config><Window Name=\"T\" BackColor=\"FF\" /><Text ForeColor=\"0\">x</Text></Config>";
  const struct {
    const char* name;
    std::string document;
    std::vector<std::wstring> messages;
    // Expected number of tabs on the strip once the window opens despite the errors.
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
  // Each case gets a fresh folder and Medium, so no document or temporary copy carries over to the
  // next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ScratchFolder folder(L"broken");
    Medium medium(folder.path());
    medium.WriteDocument(c.document);
    ui::Process launcher = medium.Start();
    std::vector<std::wstring> messages;
    std::vector<std::wstring> captions;
    // Every message box is answered with OK so the launcher goes on to its main window. The
    // messages must arrive in the listed order, one for each failing reading step.
    HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages, &captions);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(messages, c.messages);
    // Every message the reading steps show carries the application title as its caption.
    for (const auto& caption : captions) EXPECT_EQ(caption, launcher::texts::kAppTitle);
    EXPECT_EQ(WhatIsShown(window).tabs.size(), c.tabs);
    EXPECT_TRUE(test::CloseLauncher(launcher, window));
  }
}

TEST(LauncherMenu, ACreatorWrittenDocumentShowsItsCategoriesAndItems) {
  // The first field becomes the window title, as the WindowText check below shows.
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
  // The second category has an empty caption and the third has no items. The Latin-1 literal is
  // split because 'a' is a hex digit and would otherwise be absorbed into the \x escape.
  const auto written = document::WriteMenuDocumentBytes(config, {{"Programas", {editor, game}},
                                                                 {"", {manual}},
                                                                 {"Vac\xED"
                                                                  "a",
                                                                  {}}});
  // A refusal would mean the writer rejected the input, so nothing would be worth launching.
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

  // Editor: both captions written; Juego: an empty KeyGen leaves only " Instalar ".
  const Shown expected{{L" Programas ", L"Indefinido", L" Vac\u00eda "},
                       {L"Editor", L"Juego"},
                       {L" Instalar ya ", L"Web", L" Instalar "},
                       {L"Un editor\r\nsencillo", L""}};
  // The launcher fills its boxes after the window appears, so the snapshot is polled until it
  // matches. The field-by-field checks then name which part differs.
  const Shown first = ui::Eventually([&] { return WhatIsShown(window); }, expected);
  EXPECT_EQ(first.tabs, expected.tabs);
  EXPECT_EQ(first.titles, expected.titles);
  EXPECT_EQ(first.descriptions, expected.descriptions);
  EXPECT_EQ(first.buttons, expected.buttons);

  const HWND tab_strip = test::TabStrip(window);
  // Tab 1 holds only the item of the unnamed category, and tab 2 has no items, so no box is shown
  // there.
  ASSERT_TRUE(ui::ClickTab(tab_strip, 1));
  ASSERT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.size() == 1; }, ui::kWait));
  EXPECT_EQ(WhatIsShown(window).titles, std::vector<std::wstring>{L"Manual"});
  ASSERT_TRUE(ui::ClickTab(tab_strip, 2));
  ASSERT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.empty(); }, ui::kWait));
  ASSERT_TRUE(ui::ClickTab(tab_strip, 0));
  ASSERT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.size() == 2; }, ui::kWait));
  // Switching tabs must not have raised any message box.
  EXPECT_FALSE(ui::FindMessageBox(launcher.id()));
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

// What the launcher shows once it has built its menu, waited for.
Shown WaitForShown(HWND window, const std::wstring& title, const Shown& expected) {
  Shown shown;
  ui::WaitUntil(
      [&] {
        shown = WhatIsShown(window);
        // Both the title and the content are required, since the title can update before the boxes
        // are built.
        return ui::WindowText(window) == title && shown == expected;
      },
      ui::kWait);
  // The last snapshot is returned even on timeout, so the caller's checks report what differed.
  return shown;
}

// The documents Notepad saves today, as UTF-8 with and without its byte-order
// mark, and one in Greek, Cyrillic and Chinese: every text on the screen as
// written, and the target and parameters handed to the shell as written.
TEST(LauncherMenu, DocumentsInUtf8ShowEveryTextAndStartTheirTargetsInAnyScript) {
  document::tDocConfig config{"Men\xFA de Inicio",
                              "8000000F",
                              "000000",
                              "Elija un programa",
                              "E0E0E0",
                              "FFFFFF",
                              "808080",
                              "E0E0E0",
                              "False"};
  document::MenuItem editor;
  editor.Title = "Edici\xF3n";
  editor.Installer = "editor\\setup.exe";
  editor.InstallerBtnCaption = " Instalar a\xF1o ";
  editor.Description =
      "Un editor\r\nsencillo: \xF1"
      "and\xFA";
  const auto written = document::WriteMenuDocumentBytes(config, {{"Programas", {editor}},
                                                                 {"Vac\xED"
                                                                  "a",
                                                                  {}}});
  ASSERT_FALSE(written.refusal);
  // The writer emits Latin-1 bytes; this converts them to UTF-8, the way the document would look
  // after a save in Notepad.
  const std::string notepad = Latin1ToUtf8(written.bytes);
  const Shown western{{L" Programas ", L" Vac\u00eda "},
                      {L"Edici\u00f3n"},
                      {L" Instalar a\u00f1o "},
                      {L"Un editor\r\nsencillo: \u00f1and\u00fa"}};

  // Μενού, Программы, 编辑器, Установить, Δύο γραμμές / Две строки.
  const std::string greek_title = "\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D";
  // The same config is reused with a UTF-8 title, and the scripts document is written straight
  // from UTF-8 bytes.
  config.WindowName = greek_title;
  document::MenuItem chinese;
  chinese.Title = "\xE7\xBC\x96\xE8\xBE\x91\xE5\x99\xA8";
  chinese.Installer =
      "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\\\xD1\x80\xD0\xB5\xD0\xBA\xD0\xBE\xD1\x80\xD0\xB4"
      "\xD0\xB5\xD1\x80.exe";
  // The test later checks that the shell received this parameter unchanged, after the program
  // path.
  chinese.Param1 = "/\xD1\x8F\xD0\xB7\xD1\x8B\xD0\xBA=\xCE\xB5\xCE\xBB \xE7\x8C\xAB";
  chinese.InstallerBtnCaption =
      "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD1\x82\xD1\x8C";
  chinese.Description =
      "\xCE\x94\xCF\x8D\xCE\xBF \xCE\xB3\xCF\x81\xCE\xB1\xCE\xBC\xCE\xBC\xCE\xAD\xCF\x82\r\n"
      "\xD0\x94\xD0\xB2\xD0\xB5 \xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB8";
  const auto scripts = document::WriteMenuDocumentBytes(
      config,
      {{"\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B", {chinese}}});
  ASSERT_FALSE(scripts.refusal);

  // Both Latin-1-derived variants must show the same western texts. The BOM case prefixes the
  // three UTF-8 byte-order-mark bytes.
  const struct {
    const char* name;
    std::string document;
    std::wstring title;
    Shown shown;
  } cases[] = {
      {"UTF-8", notepad, L"Men\u00fa de Inicio", western},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + notepad, L"Men\u00fa de Inicio", western},
      {"three scripts",
       scripts.bytes,
       L"\u039c\u03b5\u03bd\u03bf\u03cd",
       {{L" \u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b "},
        {L"\u7f16\u8f91\u5668"},
        {L"\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u0438\u0442\u044c"},
        {L"\u0394\u03cd\u03bf \u03b3\u03c1\u03b1\u03bc\u03bc\u03ad\u03c2\r\n"
         L"\u0414\u0432\u0435 \u0441\u0442\u0440\u043e\u043a\u0438"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ScratchFolder folder(L"utf8");
    Medium medium(folder.path());
    medium.WriteDocument(c.document);
    const std::wstring program_folder = folder / L"\u03a9\u03bc\u03ad\u03b3\u03b1";
    const std::wstring program =
        program_folder + L"\\\u0440\u0435\u043a\u043e\u0440\u0434\u0435\u0440.exe";
    // Only the copy is asserted, because a failed directory creation would surface as a failed
    // copy.
    CreateDirectoryW(program_folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(ui::WindowsPath(ARG_RECORDER_EXE).c_str(), program.c_str(), FALSE));
    // Registering the folder lets the Medium destructor delete it along with the program copied
    // into it.
    medium.RemoveAtEnd(program_folder);
    const std::wstring record = folder / L"record.txt";
    // The record path goes in the launcher's environment and is passed down to the recorder it
    // starts, which writes the command line it got into that file.
    ui::Process launcher = medium.Start({L"", L"", {{L"ITEMBOX_RECORD_TO", record}}});
    std::vector<std::wstring> messages;
    HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.empty());
    const Shown shown = WaitForShown(window, c.title, c.shown);
    EXPECT_EQ(ui::WindowText(window), c.title);
    EXPECT_EQ(shown.tabs, c.shown.tabs);
    EXPECT_EQ(shown.titles, c.shown.titles);
    EXPECT_EQ(shown.buttons, c.shown.buttons);
    EXPECT_EQ(shown.descriptions, c.shown.descriptions);

    // Only the scripts document starts a program; the western cases check the screen alone.
    if (c.document == scripts.bytes) {
      HWND primary = nullptr;
      // The primary button is the visible item-box button whose caption equals the first expected
      // caption. The last such match is kept.
      for (const ui::Control& control : ui::ListControls(window)) {
        if (control.visible && ui::ClassName(control.parent) == L"AutorunItemBox" &&
            control.text == c.shown.buttons[0]) {
          primary = control.hwnd;
        }
      }
      ASSERT_NE(primary, nullptr);
      ASSERT_TRUE(IsWindowEnabled(primary));
      ui::ClickButton(primary);
      std::optional<std::string> line;
      ASSERT_TRUE(ui::WaitUntil(
          [&] { return (line = ui::ReadFileBytes(record)) && !line->empty(); }, ui::kWait));
      // The bytes are read as UTF-16 wchar_t units; an odd trailing byte is dropped by the
      // division.
      const std::wstring recorded(reinterpret_cast<const wchar_t*>(line->data()),
                                  line->size() / sizeof(wchar_t));
      // Only the tail is compared, because what comes before the relative path depends on where
      // the scratch folder is. The quote closes the program path and the parameter follows it.
      const std::wstring expected =
          L"\\\u03a9\u03bc\u03ad\u03b3\u03b1\\\u0440\u0435\u043a\u043e"
          L"\u0440\u0434\u0435\u0440.exe\" /\u044f\u0437\u044b\u043a="
          L"\u03b5\u03bb \u732b";
      EXPECT_GE(recorded.size(), expected.size());
      // The min keeps substr in range when the record is shorter than expected; the EXPECT_GE
      // above reports that case.
      EXPECT_EQ(recorded.substr(recorded.size() - std::min(recorded.size(), expected.size())),
                expected);
    }
    // Closing each launcher before the next case keeps launchers from different cases from running
    // at once.
    EXPECT_TRUE(test::CloseLauncher(launcher, window));
  }
}

}  // namespace
