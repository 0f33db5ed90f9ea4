// "AutoRun.xml" saved from the creator's lists page: the replace question, a
// failed write and a refused value leaving the old file whole, the success
// and the turn to the last page; then the launcher started on what the
// creator wrote.
#include <gtest/gtest.h>

#include "../launcher/medium.h"
#include "lists_support.h"

namespace {

using namespace lists_test;

using test::Shown;
using test::WhatIsShown;

// The files of a folder, by name.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found = {};
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  // Sorted so that two listings of the same folder compare equal whatever order the find calls
  // return; the test uses this to show that a save leaves no extra file behind. An unlistable
  // folder gives an empty list.
  std::sort(names.begin(), names.end());
  return names;
}

// Two categories, the second without items; an item with caption and
// minimise on both buttons and a three-line description, one with a web
// address on its secondary button.
void BuildMenu(Creator& c) {
  // These are fatal assertions in a void helper, so a failure returns only from BuildMenu and the
  // test goes on; callers see the failure in the report, not by a return value.
  ASSERT_TRUE(c.AddCategory(L"Juegos"));
  ItemEntry chess = Entry(L"Ajedrez", L"juegos\\ajedrez.exe");
  chess.image = L"img\\ajedrez.png";
  chess.param = L"/S";
  chess.caption = L" Jugar ";
  chess.minimize = true;
  chess.path2 = L"manual.txt";
  chess.caption2 = L" Leer ";
  chess.minimize2 = true;
  chess.description = L"Línea uno\r\nLínea dos\r\nLínea tres";
  ASSERT_TRUE(c.AddItem(L"Juegos", chess));
  ItemEntry web = Entry(L"Web", L"web\\setup.exe");
  web.path2 = L"http://example.com";
  ASSERT_TRUE(c.AddItem(L"Juegos", web));
  ASSERT_TRUE(c.AddCategory(L"Vacía"));
  c.ClickCategory(0);  // the save button opens with a category that has items
}

// The exact tail the saved document must end with, as bytes. Param is always written, but Caption
// and Minimize appear only when set; empty fields still get their elements. Description lines
// continue after six tabs, and the empty category keeps its open and close tags.
const std::string kTabs =
    "\t<Tabs>\r\n"
    "\t\t<Category Caption=\"Juegos\">\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Ajedrez</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"/S\" Caption=\" Jugar \" Minimize=\"True\">"
    "juegos\\ajedrez.exe</SetUpInstaller>\r\n"
    "\t\t\t\t<Imagen>img\\ajedrez.png</Imagen>\r\n"
    "\t\t\t\t <KeyGen Param=\"\" Caption=\" Leer \" Minimize=\"True\">manual.txt</KeyGen>\r\n"
    "\t\t\t\t<description>L\xEDnea uno\r\n\t\t\t\t\t\tL\xEDnea dos\r\n\t\t\t\t\t\tL\xEDnea "
    "tres</description>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Web</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"\">web\\setup.exe</SetUpInstaller>\r\n"
    "\t\t\t\t<Imagen></Imagen>\r\n"
    "\t\t\t\t<KeyGen Param=\"\">http://example.com</KeyGen>\r\n"
    "\t\t\t\t<description></description>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t</Category>\r\n"
    "\t\t<Category Caption=\"Vac\xED"
    "a\">\r\n"
    "\t\t</Category>\r\n"
    "\t</Tabs>\r\n"
    "</AutoRun>\r\n";

TEST(CreatorSave, AnOldFileStaysWholeUntilTheNewOneIsWrittenThenTheLauncherShowsIt) {
  ui::ScratchFolder folder(L"lists-save");
  const std::wstring document = folder / L"AutoRun.xml";
  // The literal is split after the hex escape because a following "a" would otherwise be read as
  // part of the escape; the same split appears in kTabs.
  const std::string old_bytes =
      "<AutoRun>lo que hab\xED"
      "a antes</AutoRun>\r\n";
  ASSERT_TRUE(ui::WriteFileBytes(document, old_bytes));
  // The creator is copied into the scratch folder, which becomes its root directory, so the save
  // aims at this folder's AutoRun.xml.
  Creator c(folder.path());
  ASSERT_TRUE(c.StartOnListsPage(L"Mi menú", L"Bienvenido\r\nAl disco"));
  BuildMenu(c);
  // The save button is enabled only because BuildMenu left a category with items selected.
  ASSERT_TRUE(IsWindowEnabled(c.WizardButton(kBtnSave)));
  // This snapshot already holds the old document and the copied executable; later comparisons
  // prove that no temporary or extra file remains.
  const std::vector<std::wstring> files = FilesIn(folder.path());

  // The question; No leaves everything as it was.
  c.Press(kBtnSave);
  const ui::MessageBoxInfo question = c.Answer(L"No");
  EXPECT_EQ(question.caption, L"ya existe el archivo");
  EXPECT_EQ(question.text, L"el Archivo AutoRun.xml ya existe en\r\n\"" + folder.path() +
                               L"\"\r\n\r\n¿Desea reemplazarlo?");
  EXPECT_EQ(ui::ReadFileBytes(document), old_bytes);
  // A visible OK button means the wizard stayed on the lists page.
  EXPECT_TRUE(IsWindowVisible(c.WizardButton(kBtnOK)));

  // A read-only file is not replaced: the error, the old bytes, no leftovers.
  ASSERT_TRUE(SetFileAttributesW(document.c_str(), FILE_ATTRIBUTE_READONLY));
  c.Press(kBtnSave);
  c.Answer(L"Yes");
  const ui::MessageBoxInfo error = c.Answer(L"OK");
  // The caption carries the system error number of the failed write on the read-only file.
  EXPECT_EQ(error.caption, L"Error: 5");
  EXPECT_FALSE(error.text.empty());
  EXPECT_EQ(ui::ReadFileBytes(document), old_bytes);
  EXPECT_EQ(FilesIn(folder.path()), files);
  EXPECT_EQ(c.Categories().size(), 2u);
  // The attribute is cleared so the later save can replace the file.
  ASSERT_TRUE(SetFileAttributesW(document.c_str(), FILE_ATTRIBUTE_NORMAL));

  // Values the document cannot hold are named before anything is asked.
  const struct {
    int box;
    std::wstring value;
    std::wstring message;
  } refused[] = {
      {7, L"\"/S\"",
       L"El campo \"Parametro (Botón primario)\" del Item \"Ajedrez\" de la categoria "
       L"\"Juegos\" contiene comillas dobles (\"), que el archivo AutoRun.xml no admite en ese "
       L"campo.\r\nCámbielo y vuelva a intentarlo."},
      {6, L"uno\r\n1 < 2",
       L"El campo \"Descripción\" del Item \"Ajedrez\" de la categoria \"Juegos\" contiene el "
       L"carácter <, que el archivo AutoRun.xml no admite en ese campo.\r\nCámbielo y vuelva a "
       L"intentarlo."},
  };
  for (const auto& r : refused) {
    ui::DoubleClickListBoxEntry(c.Control(ListsPage::kItemList), 0);
    HWND form = c.WaitForForm(L"Editar Item \"Ajedrez\"");
    ASSERT_NE(form, nullptr);
    // The current text is kept so the item can be restored before the next case, leaving the final
    // save with the original values.
    const std::wstring before = ui::WindowText(FormBox(form, r.box));
    ui::SetEditText(FormBox(form, r.box), r.value);
    ASSERT_TRUE(c.CloseForm(form));
    c.Press(kBtnSave);
    const ui::MessageBoxInfo box = c.Answer(L"OK");
    EXPECT_EQ(box.caption, L"Archivo AutoRun.xml no guardado");
    EXPECT_EQ(box.text, r.message);
    // No replace question follows the refusal.
    EXPECT_FALSE(ui::FindMessageBox(c.pid()).has_value());  // no question followed
    EXPECT_EQ(ui::ReadFileBytes(document), old_bytes);
    EXPECT_TRUE(IsWindowVisible(c.WizardButton(kBtnOK)));
    // Put back.
    c.ClickItem(0);
    c.Press(ListsPage::kBtnEditItem);
    form = c.WaitForForm(L"Editar Item \"Ajedrez\"");
    ASSERT_NE(form, nullptr);
    ui::SetEditText(FormBox(form, r.box), before);
    ASSERT_TRUE(c.CloseForm(form));
  }

  // Replaced: the message, the document, the wizard on its last page.
  c.Press(kBtnSave);
  c.Answer(L"Yes");
  const ui::MessageBoxInfo saved = c.Answer(L"OK");
  EXPECT_EQ(saved.caption, L"Archivo de configuración guardado");
  EXPECT_EQ(saved.text,
            L"Se ha creado satisfactoriamente el Archivo de configuración XML en:\r\n\"" +
                folder.path() + L"\\AutoRun.xml\"");
  const auto written = ui::ReadFileBytes(document);
  ASSERT_TRUE(written.has_value());
  // rfind with a start of 0 can only match at position 0, so this is a starts-with test. It stops
  // at BackColor's opening quote and leaves the colour value unchecked.
  EXPECT_EQ(written->rfind("<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n\t<Config>\r\n"
                           "\t\t<Window Name=\"Mi men\xFA\" BackColor=\"",
                           0),
            0u);
  // The window text's second line is written after five tabs.
  EXPECT_NE(written->find(">Bienvenido\r\n\t\t\t\t\tAl disco</Text>\r\n"), std::string::npos);
  // This guards substr, which would throw if the document were shorter than kTabs.
  ASSERT_GE(written->size(), kTabs.size());
  EXPECT_EQ(written->substr(written->size() - kTabs.size()), kTabs);
  EXPECT_EQ(FilesIn(folder.path()), files);
  // On the last page the save button is relabelled and disabled, and the navigation buttons and
  // lists are hidden.
  EXPECT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), L"AutoRun");
  EXPECT_FALSE(IsWindowEnabled(c.WizardButton(kBtnSave)));
  EXPECT_FALSE(IsWindowVisible(c.WizardButton(kBtnOK)));
  EXPECT_FALSE(IsWindowVisible(c.WizardButton(kBtnBack)));
  EXPECT_FALSE(IsWindowVisible(c.Control(ListsPage::kCatList)));
  // The wizard is closed and its exit awaited before the launcher reads the same folder.
  ui::PostClose(c.wizard());
  EXPECT_TRUE(c.process().WaitForExit(ui::kWait));

  // The launcher on the medium the creator made shows the same menu.
  test::Medium medium(folder.path());
  ui::Process launcher = medium.Start();
  std::vector<std::wstring> messages;
  HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::WindowText(window), L"Mi menú");
  // The four lists are tabs, titles, buttons and descriptions. The Web item, saved without
  // captions, shows " Instalar " and " KeyGen ".
  const Shown expected{{L" Juegos ", L" Vacía "},
                       {L"Ajedrez", L"Web"},
                       {L" Jugar ", L" Leer ", L" Instalar ", L" KeyGen "},
                       {L"Línea uno\r\nLínea dos\r\nLínea tres", L""}};
  // Eventually retries until the value matches or time runs out and returns the last value, so
  // each part is compared separately for clearer failures.
  const Shown first = ui::Eventually([&] { return WhatIsShown(window); }, expected);
  EXPECT_EQ(first.tabs, expected.tabs);
  EXPECT_EQ(first.titles, expected.titles);
  EXPECT_EQ(first.buttons, expected.buttons);
  EXPECT_EQ(first.descriptions, expected.descriptions);
  // The second tab is the category without items, so no titles show.
  ASSERT_TRUE(ui::ClickTab(test::TabStrip(window), 1));
  EXPECT_TRUE(ui::WaitUntil([&] { return WhatIsShown(window).titles.empty(); }, ui::kWait));
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

}  // namespace
