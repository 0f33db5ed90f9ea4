// Every window of the creator as the author meets it, looked at once it
// shows: each wizard page empty and filled, the root directory dialog, the
// preview, the input box, the item editor for adding and for editing, the
// entry dialog, and the findings window with messages, findings and nothing
// to report. Nothing may stick out of its window, lie on another control or
// show only part of its text, and each window is its design's size grown by
// the display's scale (the suite looks at 96 and at 144 dpi). The message
// boxes are the system's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/medium_findings.h"
#include "creator/win/autorun_page.h"
#include "creator/win/findings_window.h"
#include "creator/win/inf_entry_dialog.h"
#include "creator/win/input_box.h"
#include "lists_support.h"

namespace {

using namespace lists_test;
using creator::AutorunPage;
using creator::INFMnuItem;
using Problems = std::vector<std::wstring>;

constexpr int kPreviewButton = 1105;  // page 1's `BtnBoxPreview`
constexpr int kBtnCheck = 206;        // the wizard's "Comprobar"
// An item box's description and the mask that covers its scroll bar.
constexpr std::pair<int, int> kDescriptionMask = {3, 4};

// What the design puts where the check would object: the wizard's etched
// lines, one of which runs past both edges of the window; the tab control
// that lies under the whole preview as its ground.
ui::SightOptions Design(HWND window) {
  ui::SightOptions options;
  options.may_overlap = {kDescriptionMask};
  for (const ui::Control& c : ui::ListControls(window)) {
    const bool ground = c.class_name == L"SysTabControl32" && c.parent == window &&
                        ui::ClassName(window) == L"FablinoPreview";
    if (c.class_name == L"FablinoEtchedSeparator" || ground) options.skip.push_back(c.hwnd);
  }
  return options;
}

// The client areas' design sizes, pixels at 96 dpi.
constexpr SIZE kWizard = {495, 360};   // 7425 x 5400 twips
constexpr SIZE kConfig = {462, 103};   // 6930 x 1545
constexpr SIZE kPreview = {339, 147};  // 5085 x 2205
constexpr SIZE kInputBox = {356, 118};
constexpr SIZE kItemEditor = {466, 608};   // 6990 x 9120
constexpr SIZE kEntryDialog = {360, 168};  // 5400 x 2520
constexpr SIZE kFindings = {680, 372};

// Looks at `window` as it shows now, `design` the size of its client area.
void Look(HWND window, SIZE design, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_NE(window, nullptr);
  std::string why;
  EXPECT_TRUE(ui::PlaceIsScaled(ui::ClientRect(window), {0, 0, design.cx, design.cy}, &why)) << why;
  EXPECT_EQ(ui::SightProblems(window, Design(window)), Problems{});
}

TEST(CreatorSight, EveryWindowFromTheFirstPageToTheLast) {
  ui::ScratchFolder folder(L"sight-creator");
  Creator c(folder.path());
  // Page 0, empty, as the creator starts.
  ASSERT_TRUE(c.Start());
  Look(c.wizard(), kWizard, "page 0, empty");

  // The findings window: the root holds no menu yet, which the launcher says.
  ui::ClickButton(c.WizardButton(kBtnCheck));
  HWND findings = ui::WaitForDialog(c.pid(), texts::kFindingsCaption, ui::kWait);
  Look(findings, kFindings, "Comprobación, no menu");
  ui::CancelDialog(findings);
  ASSERT_TRUE(ui::WaitForWindowGone(findings, ui::kWait));

  // The root directory dialog over the wizard.
  ui::ClickButton(c.WizardButton(kBtnOptions));
  HWND config = ui::WaitForDialog(c.pid(), texts::kConfigCaption, ui::kWait);
  Look(config, kConfig, "Configuración");
  ui::CancelDialog(config);
  ASSERT_TRUE(ui::WaitForWindowGone(config, ui::kWait));

  // Page 0 filled, then page 1 with the preview beside it.
  ASSERT_TRUE(c.FillWindowPage(L"Mi menú", L"Bienvenido al disco.\r\nElija un programa."));
  Look(c.wizard(), kWizard, "page 0, filled");
  ASSERT_TRUE(c.Next(1));
  Look(c.wizard(), kWizard, "page 1");
  ui::ClickButton(ui::ControlById(c.wizard(), kPreviewButton));
  HWND preview = ui::WaitForWindow({L"", texts::kPreviewCaption, c.pid(), true}, ui::kWait);
  c.Settle();
  Look(preview, kPreview, "Vista Previa");
  ui::PostClose(preview);
  ASSERT_TRUE(ui::WaitForWindowGone(preview, ui::kWait));

  // Page 2: empty, the input box, the item editor adding and editing, filled.
  ASSERT_TRUE(c.Next(2));
  Look(c.wizard(), kWizard, "page 2, empty");
  c.Press(ListsPage::kBtnAddCat);
  HWND input = ui::WaitForDialog(c.pid(), texts::kAddCategoryTitle, ui::kWait);
  Look(input, kInputBox, "input box");
  ui::SetEditText(GetDlgItem(input, creator::InputBox::kTextId), L"Programas de oficina");
  ui::PressKey(GetDlgItem(input, creator::InputBox::kTextId), VK_RETURN);
  ASSERT_TRUE(ui::WaitForWindowGone(input, ui::kWait));
  c.Settle();
  c.Press(ListsPage::kBtnAddItem);
  HWND form = c.WaitForForm(texts::kAddItemCaption + std::wstring(L"\"Programas de oficina\""));
  Look(form, kItemEditor, "item editor, adding");
  ItemEntry entry = Entry(L"Editor de textos", L"programas\\editor\\instalar.exe");
  entry.path2 = L"http://www.example.com/registro";
  entry.description = L"Un editor de textos sencillo.\r\nSe instala en un minuto.";
  Creator::Type(form, entry);
  Look(form, kItemEditor, "item editor, filled in");
  ASSERT_TRUE(c.CloseForm(form));
  ASSERT_TRUE(c.AddItem(L"Programas de oficina", Entry(L"Calculadora", L"calc\\instalar.exe")));
  Look(c.wizard(), kWizard, "page 2, filled");
  c.Press(ListsPage::kBtnEditItem);
  form = c.WaitForForm(L"Editar Item \"Calculadora\"");
  Look(form, kItemEditor, "item editor, editing");
  ASSERT_TRUE(c.CloseForm(form, false));

  // Page 3: empty, the entry dialog, filled.
  ASSERT_TRUE(c.Next(3));
  Look(c.wizard(), kWizard, "page 3, empty");
  ui::SetEditText(ui::ControlById(c.wizard(), AutorunPage::kTextBoxInflbl), L"MI DISCO");
  ui::SetEditText(ui::ControlById(c.wizard(), AutorunPage::kTextBoxInf), L"AutoRun.exe");
  ui::ClickButton(ui::ControlById(c.wizard(), AutorunPage::kBtnInfAdd));
  HWND entry_dialog = ui::WaitForDialog(c.pid(), texts::kAddEntryCaption, ui::kWait);
  Look(entry_dialog, kEntryDialog, "entry dialog");
  ui::SetEditText(GetDlgItem(entry_dialog, INFMnuItem::kTextBox), L"Léame");
  ui::SetEditText(GetDlgItem(entry_dialog, INFMnuItem::kComandtxt), L"documentos\\leame.txt");
  ui::ClickButton(GetDlgItem(entry_dialog, INFMnuItem::kBtnOK));
  ASSERT_TRUE(ui::WaitForWindowGone(entry_dialog, ui::kWait));
  c.Settle();
  Look(c.wizard(), kWizard, "page 3, filled");
}

TEST(CreatorSight, EveryPageOfAMediumOpenedForEditing) {
  // The demo medium, with every field filled, and an AutoRun.inf with entries.
  ui::ScratchFolder medium(L"sight-opened");
  const auto demo = ui::ReadFileBytes(ui::WindowsPath(DEMO_DIR "/AutoRun.xml"));
  ASSERT_TRUE(demo);
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.xml", *demo));
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.inf",
                                 "[autorun]\r\nOpen=AutoRun.exe\r\nIcon=AutoRun.exe,0\r\n"
                                 "Label=DEMOSTRACION\r\nshell\\Item1=Manual de usuario\r\n"
                                 "shell\\Item1\\command=documentos\\manual.txt\r\n"));
  ui::ScratchFolder own(L"sight-opened-creator");
  Creator c(own.path());
  ui::StartOptions options;
  options.arguments = L"\"" + medium.path() + L"\"";
  ASSERT_TRUE(c.Start(options));
  for (int page = 0; page <= 3; ++page) {
    if (page > 0) {
      ASSERT_TRUE(c.Next(page));
    }
    Look(c.wizard(), kWizard, ("page " + std::to_string(page)).c_str());
  }

  // The demo's files are not there: a finding for each, and a change of the
  // wizard's to say.
  ui::SetEditText(ui::ControlById(c.wizard(), AutorunPage::kTextBoxInflbl), L"OTRO DISCO");
  ui::ClickButton(c.WizardButton(kBtnCheck));
  HWND findings = ui::WaitForDialog(c.pid(), texts::kFindingsCaption, ui::kWait);
  ASSERT_TRUE(ui::WaitUntil(
      [&] {
        return ui::ListViewRowCount(GetDlgItem(findings, creator::FindingsWindow::kList)) > 5;
      },
      ui::kWait));
  Look(findings, kFindings, "Comprobación, findings and an unsaved change");
}

TEST(CreatorSight, TheFindingsWindowWithNothingToReport) {
  ui::ScratchFolder medium(L"sight-sound");
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"uno.exe", "MZ"));
  ASSERT_TRUE(ui::WriteFileBytes(
      medium / L"AutoRun.xml",
      "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n\t<Config>\r\n"
      "\t\t<Window Name=\"Sin nada\" BackColor=\"8000000F\" />\r\n"
      "\t\t<Text ForeColor=\"000000\">Nada que decir</Text>\r\n"
      "\t\t<ItemBox UpperColor=\"808080\" BottomColor=\"000000\" TextColor=\"C0C0C0\" "
      "BorderColor=\"C0C0C0\" />\r\n\t\t<TabStripBold>False</TabStripBold>\r\n\t</Config>\r\n"
      "\t<Tabs>\r\n\t\t<Category Caption=\"Uno\">\r\n\t\t\t<Item>\r\n\t\t\t\t<Name>Uno</Name>\r\n"
      "\t\t\t\t<SetUpInstaller Param=\"\">uno.exe</SetUpInstaller>\r\n\t\t\t\t<Imagen></Imagen>"
      "\r\n\t\t\t\t<KeyGen Param=\"\"></KeyGen>\r\n\t\t\t\t<description>Uno</description>\r\n"
      "\t\t\t</Item>\r\n\t\t</Category>\r\n\t</Tabs>\r\n</AutoRun>\r\n"));
  Creator c(medium.path());
  ASSERT_TRUE(c.Start());
  ui::ClickButton(c.WizardButton(kBtnCheck));
  HWND findings = ui::WaitForDialog(c.pid(), texts::kFindingsCaption, ui::kWait);
  ASSERT_NE(findings, nullptr);
  EXPECT_EQ(ui::WindowText(GetDlgItem(findings, creator::FindingsWindow::kSummary)),
            creator::FillText(texts::kFindingsNothing, {medium.path()}));
  EXPECT_EQ(ui::ListViewRowCount(GetDlgItem(findings, creator::FindingsWindow::kList)), 0);
  Look(findings, kFindings, "Comprobación, nothing to report");
}

}  // namespace
