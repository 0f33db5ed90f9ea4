// One author's whole run of the creator, page 0 to page 3, into a fresh root
// directory: both files written, and the launcher started there shows the
// menu that was built.
#include <gtest/gtest.h>

#include "../launcher/medium.h"
#include "creator/win/autorun_page.h"
#include "creator/win/inf_entry_dialog.h"
#include "lists_support.h"

namespace {

using namespace lists_test;
using creator::AutorunPage;
using creator::INFMnuItem;

// What the launcher shows once its tabs and item boxes are there.
test::Shown ShownOnceBoxesAre(HWND window) {
  // shown is captured by reference and overwritten on every poll, so if the wait runs out this
  // returns the last snapshot taken, and the caller's checks then report what was actually on
  // screen.
  test::Shown shown;
  ui::WaitUntil(
      [&] {
        shown = test::WhatIsShown(window);
        // The wait ends only once both the tabs and the item titles are non-empty, so a window
        // still filling its boxes is not compared.
        return !shown.tabs.empty() && !shown.titles.empty();
      },
      ui::kWait);
  return shown;
}

TEST(CreatorEndToEnd, BothFilesFromOneRunAndTheLauncherShowsTheMenu) {
  ui::ScratchFolder root(L"end-to-end");
  Creator c(root.path());
  ASSERT_TRUE(c.StartOnListsPage(L"Disco de prueba", L"Bienvenido\r\nElija un programa"));

  // Page 2: two categories with an item each; saved.
  ASSERT_TRUE(c.AddCategory(L"Programas"));
  ItemEntry editor = Entry(L"Editor", L"editor\\setup.exe");
  // The blanks around the caption are deliberate: the launcher check below expects them kept
  // exactly.
  editor.caption = L" Instalar ya ";
  editor.description = L"Un editor\r\nde textos";
  ASSERT_TRUE(c.AddItem(L"Programas", editor));
  ASSERT_TRUE(c.AddCategory(L"Documentos"));
  ASSERT_TRUE(c.AddItem(L"Documentos", Entry(L"Manual", L"docs\\manual.pdf")));
  // Save is enabled only once the lists hold something; with empty lists it stays disabled.
  ASSERT_TRUE(IsWindowEnabled(c.WizardButton(kBtnSave)));
  c.Press(kBtnSave);
  const ui::MessageBoxInfo menu_saved = c.Answer(L"OK");
  EXPECT_EQ(menu_saved.caption, texts::kMenuSavedCaption);
  // The save button now reads the AutoRun text, which shows that the wizard has moved on to page 3
  // after the menu was saved.
  ASSERT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), texts::kSaveAutorun);

  // Page 3, where the wizard turned by itself: label, program, one entry.
  HWND label = ui::ControlById(c.wizard(), AutorunPage::kTextBoxInflbl);
  ASSERT_TRUE(label && IsWindowVisible(label));
  ui::SetEditText(label, L"MI DISCO");
  ui::SetEditText(ui::ControlById(c.wizard(), AutorunPage::kTextBoxInf), L"AutoRun.exe");
  // Settle lets the creator handle both edits before the check, because Save stays disabled while
  // the label or the program is missing.
  c.Settle();
  ASSERT_TRUE(IsWindowEnabled(c.WizardButton(kBtnSave)));
  ui::ClickButton(ui::ControlById(c.wizard(), AutorunPage::kBtnInfAdd));
  HWND entry = ui::WaitForDialog(c.pid(), texts::kAddEntryCaption, ui::kWait);
  ASSERT_NE(entry, nullptr);
  ui::SetEditText(GetDlgItem(entry, INFMnuItem::kTextBox), L"Léame");
  ui::SetEditText(GetDlgItem(entry, INFMnuItem::kComandtxt), L"docs\\leame.txt");
  ui::ClickButton(GetDlgItem(entry, INFMnuItem::kBtnOK));
  ASSERT_TRUE(ui::WaitForWindowGone(entry, ui::kWait));
  // The entry dialog has closed, but the wizard must also finish handling it before Save is
  // pressed.
  c.Settle();
  c.Press(kBtnSave);
  const ui::MessageBoxInfo inf_saved = c.Answer(L"OK");
  EXPECT_EQ(inf_saved.caption, texts::kInfSavedCaption);
  ui::PostClose(c.wizard());
  // The creator must have exited before its files are read back below.
  EXPECT_TRUE(c.process().WaitForExit(ui::kWait));

  // AutoRun.inf as Windows will read it.
  const auto inf = ui::ReadFileBytes(root / L"AutoRun.inf");
  ASSERT_TRUE(inf.has_value());
  // Only the text from the section onward is compared, and the leading line break means the
  // section follows some earlier content.
  const std::size_t section = inf->find("\r\n[AutoRun]\r\n");
  ASSERT_NE(section, std::string::npos);
  // The literal is split after \xE9 so the hex escape ends there and does not swallow the
  // following 'a'; the entry's command comes out with "Notepad " in front.
  EXPECT_EQ(inf->substr(section),
            "\r\n[AutoRun]\r\n"
            "Label=MI DISCO\r\n"
            "Open=AutoRun.exe\r\n"
            "\r\n"
            "\r\n"
            ";Menu Contextual\r\n"
            "\r\n"
            "shell\\Item1=L\xE9"
            "ame\r\n"
            "shell\\Item1\\command=Notepad docs\\leame.txt\r\n"
            "\r\n");

  // The launcher on that medium.
  test::Medium medium(root.path());
  ui::Process launcher = medium.Start();
  std::vector<std::wstring> messages;
  // Any message boxes shown while the launcher starts are collected here; an empty list means it
  // started without one.
  HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::WindowText(window), L"Disco de prueba");
  const test::Shown shown = ShownOnceBoxesAre(window);
  // Each tab shows its category name padded with one blank on either side.
  EXPECT_EQ(shown.tabs, (std::vector<std::wstring>{L" Programas ", L" Documentos "}));
  EXPECT_EQ(shown.titles, std::vector<std::wstring>{L"Editor"});
  EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L" Instalar ya "})
      << "an empty secondary path hides it";
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

// A menu in Greek, made in the creator and shown by the launcher: the
// document in UTF-8 and AutoRun.inf in UTF-16, each with its mark, and each
// saved message saying so.
TEST(CreatorEndToEnd, AGreekMenuMadeInTheCreatorShowsInTheLauncher) {
  // The Greek texts are written as escapes so the source stays in plain ASCII.
  const std::wstring title =
      L"\u039c\u03b5\u03bd\u03bf\u03cd \u03b5\u03ba\u03ba\u03af\u03bd\u03b7\u03c3\u03b7\u03c2";
  const std::wstring games = L"\u03a0\u03b1\u03b9\u03c7\u03bd\u03af\u03b4\u03b9\u03b1";
  const std::wstring chess = L"\u03a3\u03ba\u03ac\u03ba\u03b9";
  const std::wstring label = L"\u0394\u0399\u03a3\u039a\u039f\u03a3";
  ui::ScratchFolder root(L"end-to-end-greek");
  Creator c(root.path());
  ASSERT_TRUE(c.StartOnListsPage(
      title, L"\u039a\u03b1\u03bb\u03ce\u03c2 \u03ae\u03c1\u03b8\u03b1\u03c4\u03b5"));
  ASSERT_TRUE(c.AddCategory(games));
  ItemEntry item = Entry(chess, L"\u03c3\u03ba\u03ac\u03ba\u03b9\\setup.exe");
  item.description = L"\u0394\u03cd\u03bf\r\n\u03b3\u03c1\u03b1\u03bc\u03bc\u03ad\u03c2";
  ASSERT_TRUE(c.AddItem(games, item));
  c.Press(kBtnSave);
  const ui::MessageBoxInfo menu_saved = c.Answer(L"OK");
  EXPECT_EQ(menu_saved.caption, texts::kMenuSavedCaption);
  // The saved message names the full path of AutoRun.xml in quotes and then says the file is
  // UTF-8.
  EXPECT_EQ(menu_saved.text,
            texts::kMenuSavedStart + root.path() + L"\\AutoRun.xml\"" + texts::kMenuSavedUtf8);
  const auto xml = ui::ReadFileBytes(root / L"AutoRun.xml");
  ASSERT_TRUE(xml.has_value());
  // rfind with position 0 is a starts-with test: the file must open with the UTF-8 byte order mark
  // followed directly by the XML declaration.
  EXPECT_EQ(xml->rfind("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n", 0), 0u);

  ASSERT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), texts::kSaveAutorun);
  HWND label_box = ui::ControlById(c.wizard(), AutorunPage::kTextBoxInflbl);
  ASSERT_TRUE(label_box && IsWindowVisible(label_box));
  ui::SetEditText(label_box, label);
  ui::SetEditText(ui::ControlById(c.wizard(), AutorunPage::kTextBoxInf), L"AutoRun.exe");
  c.Settle();
  c.Press(kBtnSave);
  const ui::MessageBoxInfo inf_saved = c.Answer(L"OK");
  EXPECT_EQ(inf_saved.caption, texts::kInfSavedCaption);
  EXPECT_NE(inf_saved.text.find(texts::kInfSavedUtf16), std::wstring::npos);
  ui::PostClose(c.wizard());
  EXPECT_TRUE(c.process().WaitForExit(ui::kWait));
  const auto inf = ui::ReadFileBytes(root / L"AutoRun.inf");
  ASSERT_TRUE(inf.has_value());
  // FF FE is the UTF-16 little-endian byte order mark; it must be the first two bytes.
  ASSERT_EQ(inf->rfind("\xFF\xFE", 0), 0u);
  // The text after the 2-byte mark is read as wchar_t units, so the byte count is halved. With 10
  // bytes after the mark this gives 5 characters, and an odd trailing byte would be dropped.
  const std::wstring inf_text(reinterpret_cast<const wchar_t*>(inf->data() + 2),
                              (inf->size() - 2) / sizeof(wchar_t));
  EXPECT_NE(inf_text.find(L"\r\n[AutoRun]\r\nLabel=" + label + L"\r\nOpen=AutoRun.exe\r\n"),
            std::wstring::npos);

  test::Medium medium(root.path());
  ui::Process launcher = medium.Start();
  std::vector<std::wstring> messages;
  HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.empty());
  // Eventually keeps polling the window text until it equals the title, since the caption may be
  // set after the window first appears.
  EXPECT_EQ(ui::Eventually([&] { return ui::WindowText(window); }, title), title);
  const test::Shown shown = ShownOnceBoxesAre(window);
  EXPECT_EQ(shown.tabs, std::vector<std::wstring>{L" " + games + L" "});
  EXPECT_EQ(shown.titles, std::vector<std::wstring>{chess});
  // The description is compared whole, including its \r\n line break.
  EXPECT_EQ(shown.descriptions, std::vector<std::wstring>{item.description});
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

}  // namespace
