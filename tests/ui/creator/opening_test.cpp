// A medium opened for editing: "Fablino.exe PATH" on the demo medium fills the
// pages and lists with what the launcher shows, an item changed and saved
// changes only that item's bytes, and the launcher then shows the change; a
// broken document names where it breaks, and a repeated title is kept and
// named once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../launcher/medium.h"
#include "creator/texts.h"
#include "creator/win/autorun_page.h"
#include "creator/win/item_form.h"
#include "creator/win/lists_page.h"
#include "document/menu_opening.h"
#include "driver/driver.h"
#include "tests/latin1_text.h"

namespace {

using test_text::Latin1ToUtf8;

namespace texts = creator::texts;
using creator::ItemForm;
using creator::ListsPage;

// Window class and control ids the tests look up on the wizard; the page 0 ids run from 1001 and
// the page 1 ids from 1101.
constexpr wchar_t kWizardClass[] = L"FablinoWizard";
enum : int { kBtnSave = 202, kBtnOK = 204 };
enum : int { kTitle = 1001, kWindowBackPicker = 1002, kWindowText = 1003, kTextPicker = 1004 };
enum : int { kTabsBold = 1005 };
enum : int { kUpperPicker = 1101, kBackPicker = 1102, kBorderPicker = 1103, kBoxTextPicker = 1104 };

// Gives an empty string when the demo document cannot be read, which the first test catches with
// its ASSERT_FALSE on emptiness.
std::string DemoDocument() {
  const auto bytes = ui::ReadFileBytes(ui::WindowsPath(DEMO_DIR "/AutoRun.xml"));
  return bytes ? *bytes : std::string();
}

// Only the first occurrence of `from` is replaced. A `from` that is absent records a non-fatal
// failure naming it and returns the text unchanged, so the test goes on and fails later on its
// byte comparisons.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The creator, copied into a folder of its own, started on a medium.
class OpenedCreator {
 public:
  // The argument is quoted so a path with spaces reaches the creator as one argument. If the
  // wizard does not show within the wait, wizard_ stays nullptr, and every test asserts on
  // wizard() before using it.
  OpenedCreator(const std::wstring& argument) {
    const std::wstring exe = own_ / L"Fablino.exe";
    EXPECT_TRUE(CopyFileW(ui::WindowsPath(FABLINO_EXE).c_str(), exe.c_str(), FALSE));
    ui::StartOptions options;
    options.arguments = L"\"" + argument + L"\"";
    process_ = ui::Process::Start(exe, options);
    wizard_ =
        ui::WaitForWindow({kWizardClass, texts::kWizardCaption, process_.id(), true}, ui::kWait);
  }
  // Close is posted only when a wizard was found; the wait for exit runs either way. Members are
  // destroyed in reverse order, so process_ goes before own_, and the scratch folder holding the
  // copied executable outlives the process.
  ~OpenedCreator() {
    if (wizard_) ui::PostClose(wizard_);
    process_.WaitForExit(ui::kWait);
  }

  HWND wizard() const { return wizard_; }
  DWORD pid() const { return process_.id(); }
  HWND Control(int id) const { return ui::ControlById(wizard_, id); }
  std::wstring Text(int id) const { return ui::WindowText(Control(id)); }
  bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }

  void Settle() const { ui::Settle(wizard_); }
  void Press(int id) {
    ui::PressButton(Control(id));
    Settle();
  }
  // The message box now up, answered with `button`.
  ui::MessageBoxInfo Answer(const std::wstring& button) {
    // With no box up, this adds a non-fatal failure and returns an empty MessageBoxInfo, so a
    // later caption or text comparison fails instead of dereferencing nothing.
    auto box = ui::WaitForMessageBox(pid(), ui::kWait);
    if (!box) {
      ADD_FAILURE() << "no message box";
      return {};
    }
    EXPECT_TRUE(ui::AnswerMessageBox(*box, button));
    EXPECT_TRUE(ui::WaitForWindowGone(box->hwnd, ui::kWait));
    Settle();
    return *box;
  }
  // Waits only the short wait, so each "no message box" check costs at most that long.
  bool NoMessageBox() const { return !ui::WaitForMessageBox(pid(), ui::kShortWait).has_value(); }

  // The sample label of a colour row: the control made right after its picker.
  std::wstring Sample(int picker_id) const {
    const std::vector<ui::Control> controls = ui::ListControls(wizard_);
    // The bound i + 1 < size keeps controls[i + 1] in range. The "?" result covers a picker that
    // is not found and a picker that is the last control.
    for (size_t i = 0; i + 1 < controls.size(); ++i) {
      if (controls[i].id == picker_id) return controls[i + 1].text;
    }
    return L"?";
  }
  // The colour the picker box shows on the screen, at its centre.
  COLORREF PickerColour(int picker_id) const {
    HWND picker = Control(picker_id);
    // The centre is passed to GetPixel on the whole screen's DC, which reads screen coordinates.
    const RECT r = ui::RectIn(picker, nullptr);
    COLORREF seen = CLR_INVALID;
    ui::WaitUntil(
        [&] {
          HDC screen = GetDC(nullptr);
          seen = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
          ReleaseDC(nullptr, screen);
          // GetPixel gives CLR_INVALID for a point it cannot read, so this retries until a real
          // pixel is read or the short wait ends. In the second case CLR_INVALID is returned.
          return seen != CLR_INVALID;
        },
        ui::kShortWait);
    return seen;
  }
  std::vector<std::wstring> List(int id) const { return ui::ListBoxEntries(Control(id)); }
  int Selection(int id) const { return ui::ListBoxSelection(Control(id)); }

 private:
  ui::ScratchFolder own_{L"opening-creator"};
  ui::Process process_;
  HWND wizard_ = nullptr;
};

// Polls until the picker shows `expected` or the wait ends. The colour actually read comes back,
// so a failing EXPECT_EQ shows it.
COLORREF WaitForPickerColour(const OpenedCreator& c, int picker, COLORREF expected) {
  return ui::Eventually([&] { return c.PickerColour(picker); }, expected);
}

TEST(CreatorOpening, TheDemoMediumFillsEveryPageAndSavesBackOnlyWhatWasChanged) {
  const std::string demo = DemoDocument();
  ASSERT_FALSE(demo.empty());
  ui::ScratchFolder medium(L"opening-demo");
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.xml", demo));

  // Dropped on the creator: the file's folder becomes the root directory.
  OpenedCreator c(medium / L"AutoRun.xml");
  // The argument was the file itself, so the creator had to take its folder as the root directory.
  ASSERT_TRUE(c.wizard());
  c.Settle();
  EXPECT_TRUE(c.NoMessageBox());

  // Page 0.
  EXPECT_EQ(c.Text(kTitle), L"Menú de Inicio de Demostración");
  EXPECT_EQ(c.Text(kWindowText),
            L"Bienvenido al disco de demostración.\r\nElija un programa de la lista.");
  // The sample labels hold the colour as written in the document's Config attributes.
  EXPECT_EQ(c.Sample(kWindowBackPicker), L"8000000F");
  EXPECT_EQ(c.Sample(kTextPicker), L"800000");
  EXPECT_EQ(SendMessageW(c.Control(kTabsBold), BM_GETCHECK, 0, 0), BST_CHECKED);
  // The picker showing "8000000F" is expected to paint the button-face system colour, so the check
  // reads the screen rather than the sample text.
  EXPECT_EQ(WaitForPickerColour(c, kWindowBackPicker, GetSysColor(COLOR_BTNFACE)),
            GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(WaitForPickerColour(c, kTextPicker, 0x800000), 0x800000u);

  // Page 1: no question, since title and text are there.
  c.Press(kBtnOK);
  EXPECT_TRUE(c.NoMessageBox());
  // Each row's sample text is exactly the hex digits of the COLORREF that GetPixel is expected to
  // return, e.g. "F8E9DC" against 0xF8E9DC.
  const struct {
    int picker;
    const wchar_t* text;
    COLORREF colour;
  } box_rows[] = {{kUpperPicker, L"F8E9DC", 0xF8E9DC},
                  {kBackPicker, L"E8BD9D", 0xE8BD9D},
                  {kBoxTextPicker, L"603A1F", 0x603A1F},
                  {kBorderPicker, L"C89C7A", 0xC89C7A}};
  for (const auto& row : box_rows) {
    EXPECT_EQ(c.Sample(row.picker), row.text);
    EXPECT_EQ(WaitForPickerColour(c, row.picker, row.colour), row.colour);
  }

  // Page 2, as after adding the empty last category.
  c.Press(kBtnOK);
  // Page 2 opens on the last category, index 3, which has no items. Adding a category, editing an
  // item and saving are therefore expected to be disabled.
  EXPECT_EQ(c.List(ListsPage::kCatList),
            (std::vector<std::wstring>{L"Programas", L"Documentos", L"Utilidades", L"Vacía"}));
  EXPECT_EQ(c.Selection(ListsPage::kCatList), 3);
  EXPECT_EQ(c.Text(ListsPage::kCatlbl), L"Categorias: 4");
  EXPECT_TRUE(c.List(ListsPage::kItemList).empty());
  EXPECT_EQ(c.Text(ListsPage::kItemlbl), texts::kNoItems);
  EXPECT_FALSE(c.Enabled(ListsPage::kBtnAddCat));
  EXPECT_TRUE(c.Enabled(ListsPage::kBtnEditCat));
  EXPECT_TRUE(c.Enabled(ListsPage::kBtnAddItem));
  EXPECT_FALSE(c.Enabled(ListsPage::kBtnEditItem));
  EXPECT_FALSE(c.Enabled(kBtnSave));

  // Choosing the second category selects its last item (index 1), and from then on Save is
  // expected to be enabled.
  ui::ClickListBoxEntry(c.Control(ListsPage::kCatList), 1);
  c.Settle();
  EXPECT_EQ(c.List(ListsPage::kItemList),
            (std::vector<std::wstring>{L"Manual de usuario", L"Léame"}));
  EXPECT_EQ(c.Selection(ListsPage::kItemList), 1);
  EXPECT_EQ(c.Text(ListsPage::kItemlbl), L"Items: 2");
  EXPECT_TRUE(c.Enabled(kBtnSave));
  ui::ClickListBoxEntry(c.Control(ListsPage::kCatList), 0);
  c.Settle();
  EXPECT_EQ(c.List(ListsPage::kItemList),
            (std::vector<std::wstring>{L"Editor de textos", L"Calculadora", L"Visor de fotos"}));

  // The first item in its editor: every field as the document has it.
  ui::DoubleClickListBoxEntry(c.Control(ListsPage::kItemList), 0);
  HWND form = ui::WaitForDialog(c.pid(), L"Editar Item \"Editor de textos\"", ui::kWait);
  ASSERT_NE(form, nullptr);
  // Fields are addressed by their offset from the first text box or the first check box. Index 1
  // is the primary target, 3 and 4 a URL and its button text, and 5 the picture.
  auto box = [form](int i) { return ui::WindowText(GetDlgItem(form, ItemForm::kTextBox + i)); };
  auto checked = [form](int i) {
    return SendMessageW(GetDlgItem(form, ItemForm::kMinimize + i), BM_GETCHECK, 0, 0) ==
           BST_CHECKED;
  };
  EXPECT_EQ(box(0), L"Editor de textos");
  EXPECT_EQ(box(1), L"programas\\editor\\instalar.bat");
  EXPECT_EQ(box(2), L"");
  EXPECT_FALSE(checked(0));
  EXPECT_EQ(box(3), L"http://www.example.com/editor");
  EXPECT_EQ(box(4), L" Sitio Web ");
  EXPECT_TRUE(checked(1));
  EXPECT_EQ(box(5), L"imagenes\\editor.png");
  EXPECT_EQ(box(6),
            L"Un editor sencillo para notas y listas.\r\nSe instala en la carpeta de "
            L"programas.");
  EXPECT_EQ(box(7), L"");
  EXPECT_EQ(box(8), L"");
  // Only the name changes, so the saved file must differ only there.
  ui::SetEditText(GetDlgItem(form, ItemForm::kTextBox + 0), L"Editor de notas");
  c.Settle();
  ui::ClickButton(GetDlgItem(form, ItemForm::kBtnOK));
  ASSERT_TRUE(ui::WaitForWindowGone(form, ui::kWait));
  c.Settle();
  EXPECT_EQ(c.List(ListsPage::kItemList),
            (std::vector<std::wstring>{L"Editor de notas", L"Calculadora", L"Visor de fotos"}));

  // Saved through the replace question: only the title's bytes changed.
  ASSERT_TRUE(c.Enabled(kBtnSave));
  c.Press(kBtnSave);
  const ui::MessageBoxInfo question = c.Answer(L"Yes");
  EXPECT_EQ(question.caption, L"ya existe el archivo");
  const ui::MessageBoxInfo saved = c.Answer(L"OK");
  EXPECT_EQ(saved.caption, L"Archivo de configuración guardado");
  // Replaced swaps only the first Name element, so equality means every other byte, line breaks
  // included, was written back unchanged.
  EXPECT_EQ(ui::ReadFileBytes(medium / L"AutoRun.xml"),
            Replaced(demo, "<Name>Editor de textos</Name>", "<Name>Editor de notas</Name>"));

  // The launcher on the medium shows the change and everything else as before.
  test::Medium launcher_medium(medium.path());
  ui::Process launcher = launcher_medium.Start();
  std::vector<std::wstring> messages;
  // Any message the launcher shows before its main window is collected here; none is expected.
  HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::WindowText(window), L"Menú de Inicio de Demostración");
  std::vector<std::wstring> titles;
  HWND tab_strip = nullptr;
  for (const ui::Control& ctl : ui::ListControls(window)) {
    if (ctl.parent == window && ctl.class_name == L"SysTabControl32") tab_strip = ctl.hwnd;
    // Only visible item boxes are taken, so the titles are those of the tab that is shown.
    if (ctl.visible && ctl.class_name == L"AutorunItemBox") titles.push_back(ctl.text);
  }
  EXPECT_EQ(titles,
            (std::vector<std::wstring>{L"Editor de notas", L"Calculadora", L"Visor de fotos"}));
  ASSERT_NE(tab_strip, nullptr);
  // The launcher pads each category caption with one space on each side.
  EXPECT_EQ(ui::TabCaptions(tab_strip), (std::vector<std::wstring>{L" Programas ", L" Documentos ",
                                                                   L" Utilidades ", L" Vacía "}));
  EXPECT_TRUE(test::CloseLauncher(launcher, window));
}

TEST(CreatorOpening, ABrokenDocumentNamesItsLineAndOpensWithWhatTheLauncherShows) {
  // Line 12 of the file is the first item's opening tag; the parser's own
  // count, which passes over the line break inside the window text, says 11.
  const std::string broken = Replaced(DemoDocument(), "\t\t\t<Item>\r\n", "\t\t\t<Item <\r\n");
  // The same parser opens the broken text, to find the offset of the problem it reports.
  const document::MenuOpening expected = document::OpenMenuDocument(broken);
  ASSERT_TRUE(expected.config_problem);
  // The ten characters ending at the offset are the three tabs and "<Item <", so the offset points
  // at the stray '<', the tenth character of its line and the column the message names.
  ASSERT_EQ(broken.substr(expected.config_problem->offset - 9, 10), "\t\t\t<Item <");
  ui::ScratchFolder medium(L"opening-broken");
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.xml", broken));

  // Given the folder, the creator finds AutoRun.xml in it itself.
  OpenedCreator c(medium.path());  // the folder itself this time
  ASSERT_TRUE(c.wizard());
  const ui::MessageBoxInfo told = c.Answer(L"OK");
  EXPECT_EQ(told.caption, texts::kAppTitle);
  EXPECT_NE(told.text.find(L"\"AutoRun.xml\""), std::wstring::npos) << told.text.size();
  EXPECT_NE(told.text.find(L"línea 12, columna 10 (error 42: "), std::wstring::npos);
  EXPECT_TRUE(c.NoMessageBox());
  // The launcher shows nothing of a document it cannot parse: neither does the creator.
  EXPECT_EQ(c.Text(kTitle), L"");
  // The broken document is not rewritten when it is opened.
  EXPECT_EQ(ui::ReadFileBytes(medium / L"AutoRun.xml"), broken);
}

TEST(CreatorOpening, ARepeatedTitleIsKeptAndNamedOnceAndSavedAsItWas) {
  // The second item takes the first item's title with different letter case; the test expects one
  // message naming it and both items kept.
  const std::string repeated =
      Replaced(DemoDocument(), "<Name>Calculadora</Name>", "<Name>editor de TEXTOS</Name>");
  ui::ScratchFolder medium(L"opening-repeated");
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.xml", repeated));

  OpenedCreator c(medium.path());
  ASSERT_TRUE(c.wizard());
  const ui::MessageBoxInfo told = c.Answer(L"OK");
  EXPECT_NE(told.text.find(L"\"editor de TEXTOS\" en la categoria \"Programas\""),
            std::wstring::npos);
  EXPECT_TRUE(c.NoMessageBox());

  c.Press(kBtnOK);
  c.Press(kBtnOK);
  ui::ClickListBoxEntry(c.Control(ListsPage::kCatList), 0);
  c.Settle();
  // Both spellings stay in the list, in document order, with the renamed item where Calculadora
  // was.
  EXPECT_EQ(
      c.List(ListsPage::kItemList),
      (std::vector<std::wstring>{L"Editor de textos", L"editor de TEXTOS", L"Visor de fotos"}));
  c.Press(kBtnSave);
  c.Answer(L"Yes");
  c.Answer(L"OK");
  // Saving through the lists page gives back the document byte for byte, the repeated title
  // included.
  EXPECT_EQ(ui::ReadFileBytes(medium / L"AutoRun.xml"), repeated);
}

// The demo in UTF-8 with its mark, its title in Greek and a category in
// Cyrillic: opened with every text as written, and saved back byte for byte.
TEST(CreatorOpening, ADocumentInUtf8OpensInAnyScriptAndSavesBackAsItWas) {
  // The demo is turned from Latin-1 into UTF-8, its title and one category caption are replaced,
  // and the mark bytes are put in front.
  const std::string utf8 =
      "\xEF\xBB\xBF" +
      Replaced(
          Replaced(Latin1ToUtf8(DemoDocument()), "Men\xC3\xBA de Inicio de Demostraci\xC3\xB3n",
                   "\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D"),
          "Caption=\"Utilidades\"",
          "Caption=\"\xD0\xA3\xD1\x82\xD0\xB8\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8B\"");
  ui::ScratchFolder medium(L"opening-utf8");
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.xml", utf8));

  OpenedCreator c(medium.path());
  ASSERT_TRUE(c.wizard());
  c.Settle();
  EXPECT_TRUE(c.NoMessageBox());
  EXPECT_EQ(c.Text(kTitle), L"\u039c\u03b5\u03bd\u03bf\u03cd");
  EXPECT_EQ(c.Text(kWindowText),
            L"Bienvenido al disco de demostración.\r\nElija un programa de la lista.");
  c.Press(kBtnOK);
  c.Press(kBtnOK);
  EXPECT_EQ(c.List(ListsPage::kCatList),
            (std::vector<std::wstring>{L"Programas", L"Documentos",
                                       L"\u0423\u0442\u0438\u043b\u0438\u0442\u044b", L"Vacía"}));
  ui::ClickListBoxEntry(c.Control(ListsPage::kCatList), 1);
  c.Settle();
  ASSERT_TRUE(c.Enabled(kBtnSave));
  c.Press(kBtnSave);
  c.Answer(L"Yes");
  const ui::MessageBoxInfo saved = c.Answer(L"OK");
  EXPECT_EQ(saved.caption, L"Archivo de configuración guardado");
  // The saved message is expected to say that the file stays UTF-8, and the file must come back
  // identical, mark included.
  EXPECT_NE(saved.text.find(texts::kMenuSavedUtf8), std::wstring::npos);
  EXPECT_EQ(ui::ReadFileBytes(medium / L"AutoRun.xml"), utf8);
}

TEST(CreatorOpening, APathThatDoesNotExistIsNamedAndTheCreatorStartsEmpty) {
  ui::ScratchFolder medium(L"opening-missing");
  // A path inside a scratch folder that is never created, so it surely does not exist.
  const std::wstring missing = medium / L"no-existe";
  OpenedCreator c(missing);
  ASSERT_TRUE(c.wizard());
  const ui::MessageBoxInfo told = c.Answer(L"OK");
  EXPECT_NE(told.text.find(L"\"" + missing + L"\""), std::wstring::npos);
  EXPECT_EQ(c.Text(kTitle), L"");
  // With nothing opened, the page keeps its default back colour sample.
  EXPECT_EQ(c.Sample(kWindowBackPicker), L"8000000F");
}

TEST(CreatorOpening, ADocumentThatCannotBeReadIsNamedAndNothingIsOpened) {
  ui::ScratchFolder medium(L"opening-locked");
  const std::wstring document = medium / L"AutoRun.xml";
  ASSERT_TRUE(ui::WriteFileBytes(document, DemoDocument()));
  // Held open without sharing: the creator cannot read it.
  HANDLE held = CreateFileW(document.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  {
    OpenedCreator c(medium.path());
    ASSERT_TRUE(c.wizard());
    const ui::MessageBoxInfo told = c.Answer(L"OK");
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the named prefix.
    EXPECT_EQ(told.text.rfind(L"No se puede leer el archivo \"" + document + L"\":\r\n", 0), 0u);
    EXPECT_GT(told.text.size(), document.size() + 32);  // the system's description follows
    EXPECT_TRUE(c.NoMessageBox());
    EXPECT_EQ(c.Text(kTitle), L"");
  }
  CloseHandle(held);
}

// "AutoRun.inf" as another tool writes it, in UTF-16: the page shows what
// Windows reads, the lines that repeat a key are named at opening, and
// saving keeps every line no page shows.
TEST(CreatorOpening, AutorunInfFillsTheLastPageAsWindowsReadsItAndSavingKeepsTheRest) {
  ui::ScratchFolder medium(L"opening-inf-page");
  const std::wstring text =
      L"; hecho a mano\r\n"
      L"[autorun]\r\n"
      L"label=\"Δίσκος\"\r\n"
      L"LABEL=Otro\r\n"
      L"open=Setup.exe\r\n"
      L"action=Instalar el programa\r\n"
      L"shell\\install=&Instalar\r\n"
      L"shell\\install\\command=Setup.exe\r\n"
      L"shell\\readme = Léame\r\n"
      L"shell\\readme\\command=notepad LEAME.TXT\r\n"
      L"shell=install\r\n"
      L"[Content]\r\n"
      L"MusicFiles=true\r\n";
  // The two mark bytes are followed by the raw bytes of the wide text, two per character, as the
  // file is UTF-16.
  std::string inf = "\xFF\xFE";
  inf.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  ASSERT_TRUE(ui::WriteFileBytes(medium / L"AutoRun.inf", inf));
  OpenedCreator c(medium.path());
  ASSERT_TRUE(c.wizard());
  // Of the two label keys, which differ only in case, the second is named as replaced; the page
  // later shows the first one's value.
  EXPECT_EQ(c.Answer(L"OK").text, std::wstring(texts::kOpenInfReplacedStart) + L"LABEL=Otro");
  EXPECT_TRUE(c.NoMessageBox());

  // To the last page; the empty title and text are let be.
  for (int page = 1; page <= 3; ++page) {
    c.Press(kBtnOK);
    while (auto box = ui::WaitForMessageBox(c.pid(), ui::kShortWait)) {
      ui::AnswerMessageBox(*box, L"Yes");
      ui::WaitForWindowGone(box->hwnd, ui::kWait);
      c.Settle();
    }
  }
  ASSERT_TRUE(ui::WaitUntil(
      [&] { return IsWindowVisible(c.Control(creator::AutorunPage::kTextBoxInflbl)); }, ui::kWait));
  // Each shell verb becomes a row. Spaces around "=" are dropped, and the command "notepad
  // LEAME.TXT" is shown by its file alone.
  const std::vector<std::vector<std::wstring>> rows = {{L"&Instalar", L"Setup.exe", L"Archivo"},
                                                       {L"Léame", L"LEAME.TXT", L"Archivo"}};
  EXPECT_EQ(
      ui::Eventually([&] { return ui::ListViewRows(c.Control(creator::AutorunPage::kListView1)); },
                     rows),
      rows);
  EXPECT_EQ(c.Text(creator::AutorunPage::kTextBoxInflbl), L"Δίσκος");
  EXPECT_EQ(c.Text(creator::AutorunPage::kTextBoxInf), L"Setup.exe");
  EXPECT_TRUE(c.Enabled(creator::AutorunPage::kBtnInfAdd));
  // Save is expected to be enabled on this page because of what was read from AutoRun.inf.
  EXPECT_TRUE(IsWindowEnabled(ui::ControlById(c.wizard(), kBtnSave)));

  // A label the code page holds; the question names what is kept and what
  // goes, and No keeps the file.
  ASSERT_TRUE(ui::SetEditText(c.Control(creator::AutorunPage::kTextBoxInflbl), L"Disco"));
  c.Press(kBtnSave);
  const ui::MessageBoxInfo question = c.Answer(L"No");
  // The question lists the lines kept as they are, which no page shows, and the repeated label
  // line that will be dropped.
  EXPECT_EQ(question.text, std::wstring(texts::kReplaceInfStart) + medium.path() + L"\"\r\n\r\n" +
                               texts::kReplaceInfKept +
                               L"\r\n; hecho a mano\r\naction=Instalar el programa\r\n"
                               L"shell=install\r\n[Content]\r\nMusicFiles=true\r\n\r\n" +
                               texts::kReplaceInfReplaced + L"\r\nLABEL=Otro\r\n\r\n" +
                               texts::kReplaceQuestion);
  // Answering No leaves the file untouched, still in UTF-16 with its mark.
  EXPECT_EQ(ui::ReadFileBytes(medium / L"AutoRun.inf"), inf);

  c.Press(kBtnSave);
  // A second Save asks the same question, word for word.
  EXPECT_EQ(c.Answer(L"Yes").text, question.text);
  EXPECT_EQ(c.Answer(L"OK").caption, texts::kInfSavedCaption);
  const auto saved = ui::ReadFileBytes(medium / L"AutoRun.inf");
  ASSERT_TRUE(saved);
  // The first two lines the creator writes are skipped. The first "\r\n" is found, then the next
  // one after it, and 2 is added to land on the third line.
  const size_t body = saved->find("\r\n", saved->find("\r\n") + 2) + 2;
  // The file is written back one byte per character, with keys recased to Label and Open and
  // "notepad" as "Notepad". The comment, the Content section and the verb lines are kept, and
  // LABEL=Otro is gone.
  EXPECT_EQ(saved->substr(body),
            "; hecho a mano\r\n\r\n[AutoRun]\r\nLabel=Disco\r\nOpen=Setup.exe\r\n\r\n\r\n"
            ";Menu Contextual\r\n\r\n"
            "shell\\install=&Instalar\r\nshell\\install\\command=Setup.exe\r\n\r\n"
            "shell\\readme=L\xE9"
            "ame\r\nshell\\readme\\command=Notepad LEAME.TXT\r\n\r\n"
            "action=Instalar el programa\r\nshell=install\r\n\r\n"
            "[Content]\r\nMusicFiles=true\r\n");
}

}  // namespace
