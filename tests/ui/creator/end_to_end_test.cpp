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

TEST(CreatorEndToEnd, BothFilesFromOneRunAndTheLauncherShowsTheMenu) {
  ui::ScratchFolder root(L"end-to-end");
  Creator c(root.path());
  ASSERT_TRUE(c.StartOnListsPage(L"Disco de prueba", L"Bienvenido\r\nElija un programa"));

  // Page 2: two categories with an item each; saved.
  ASSERT_TRUE(c.AddCategory(L"Programas"));
  ItemEntry editor = Entry(L"Editor", L"editor\\setup.exe");
  editor.caption = L" Instalar ya ";
  editor.description = L"Un editor\r\nde textos";
  ASSERT_TRUE(c.AddItem(L"Programas", editor));
  ASSERT_TRUE(c.AddCategory(L"Documentos"));
  ASSERT_TRUE(c.AddItem(L"Documentos", Entry(L"Manual", L"docs\\manual.pdf")));
  ASSERT_TRUE(IsWindowEnabled(c.WizardButton(kBtnSave)));
  c.Press(kBtnSave);
  const ui::MessageBoxInfo menu_saved = c.Answer(L"OK");
  EXPECT_EQ(menu_saved.caption, texts::kMenuSavedCaption);
  ASSERT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), texts::kSaveAutorun);

  // Page 3, where the wizard turned by itself: label, program, one entry.
  HWND label = ui::ControlById(c.wizard(), AutorunPage::kTextBoxInflbl);
  ASSERT_TRUE(label && IsWindowVisible(label));
  ui::SetEditText(label, L"MI DISCO");
  ui::SetEditText(ui::ControlById(c.wizard(), AutorunPage::kTextBoxInf), L"AutoRun.exe");
  c.Settle();
  ASSERT_TRUE(IsWindowEnabled(c.WizardButton(kBtnSave)));
  ui::ClickButton(ui::ControlById(c.wizard(), AutorunPage::kBtnInfAdd));
  HWND entry = ui::WaitForDialog(c.pid(), texts::kAddEntryCaption, ui::kWait);
  ASSERT_NE(entry, nullptr);
  ui::SetEditText(GetDlgItem(entry, INFMnuItem::kTextBox), L"Léame");
  ui::SetEditText(GetDlgItem(entry, INFMnuItem::kComandtxt), L"docs\\leame.txt");
  ui::ClickButton(GetDlgItem(entry, INFMnuItem::kBtnOK));
  ASSERT_TRUE(ui::WaitForWindowGone(entry, ui::kWait));
  c.Settle();
  c.Press(kBtnSave);
  const ui::MessageBoxInfo inf_saved = c.Answer(L"OK");
  EXPECT_EQ(inf_saved.caption, texts::kInfSavedCaption);
  ui::PostClose(c.wizard());
  EXPECT_TRUE(c.process().WaitForExit(ui::kWait));

  // AutoRun.inf as Windows will read it.
  const auto inf = ui::ReadFileBytes(root / L"AutoRun.inf");
  ASSERT_TRUE(inf.has_value());
  const std::size_t section = inf->find("\r\n[AutoRun]\r\n");
  ASSERT_NE(section, std::string::npos);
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
  HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::WindowText(window), L"Disco de prueba");
  HWND tab_strip = nullptr;
  std::vector<std::wstring> titles, buttons;
  for (const ui::Control& control : ui::ListControls(window)) {
    if (control.parent == window && control.class_name == L"SysTabControl32") {
      tab_strip = control.hwnd;
    }
    if (control.visible && control.class_name == L"AutorunItemBox") titles.push_back(control.text);
    if (control.visible && ui::ClassName(control.parent) == L"AutorunItemBox" &&
        _wcsicmp(control.class_name.c_str(), L"Button") == 0) {
      buttons.push_back(control.text);
    }
  }
  ASSERT_NE(tab_strip, nullptr);
  EXPECT_EQ(ui::TabCaptions(tab_strip),
            (std::vector<std::wstring>{L" Programas ", L" Documentos "}));
  EXPECT_EQ(titles, std::vector<std::wstring>{L"Editor"});
  EXPECT_EQ(buttons, std::vector<std::wstring>{L" Instalar ya "})
      << "an empty secondary path hides it";
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

}  // namespace
