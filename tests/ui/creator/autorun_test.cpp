// The creator's autorun page driven from outside: its enabling rules as the
// author types, the context-menu entries added, edited and deleted through
// their dialog and its choosers, the icon shown only for an archive-only
// file, and "AutoRun.inf" written, replaced or kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_support.h"
#include "creator/texts.h"
#include "creator/win/autorun_page.h"
#include "creator/win/inf_entry_dialog.h"
#include "driver/dialogs.h"
#include "driver/driver.h"

namespace {

namespace texts = creator::texts;
using creator::AutorunPage;
using creator::INFMnuItem;
using Rows = std::vector<std::vector<std::wstring>>;

// The wizard's top window is found by this class together with its caption and the creator's
// process id.
constexpr wchar_t kWizardClass[] = L"FablinoWizard";
// These buttons are direct children of the wizard, not of a page, so Button() finds them rather
// than Control().
enum : int { kBtnSave = 202, kBtnOK = 204 };
constexpr int kWindowTitleBox = 1001;  // page 0's `WinTitletxt`
constexpr int kWindowTextBox = 1003;   // page 0's `WinTexttxt`

// A creator copied into a fresh folder, its root directory, and brought to
// page 3.
class AutorunCreator {
 public:
  // Each test copies the built creator into its own scratch folder, so the AutoRun.inf it writes
  // and the files the choosers strip paths against lie in that folder. A failed copy is only
  // recorded here, and StartOnAutorunPage then fails.
  explicit AutorunCreator(const wchar_t* name) : root_(name) {
    EXPECT_TRUE(
        CopyFileW(ui::WindowsPath(FABLINO_EXE).c_str(), (root_ / L"Fablino.exe").c_str(), FALSE));
  }
  // The object owns the scratch folder and the running process, so it is not copied.
  AutorunCreator(const AutorunCreator&) = delete;
  AutorunCreator& operator=(const AutorunCreator&) = delete;

  const ui::ScratchFolder& root() const { return root_; }
  DWORD pid() const { return process_.id(); }

  // Page 0's title and text are filled before the first OK so the wizard moves on. Then three OK
  // presses reach pages 1, 2 and 3, each waiting until that page's panel exists and is visible.
  // The result is true only when the Save button's caption has turned into the autorun one, which
  // shows page 3 is active.
  bool StartOnAutorunPage() {
    process_ = ui::Process::Start(root_ / L"Fablino.exe");
    wizard_ = ui::WaitForWindow({kWizardClass, texts::kWizardCaption, pid(), true}, ui::kWait);
    if (!wizard_) return false;
    ui::SetEditText(Control(kWindowTitleBox), L"Mi menú");
    ui::SetEditText(Control(kWindowTextBox), L"Bienvenido");
    for (int page = 1; page <= 3; ++page) {
      ui::ClickButton(Button(kBtnOK));
      // A page is made when the wizard first comes to it.
      const bool shown = ui::WaitUntil(
          [&] {
            // Panel(page) stays null until the wizard creates that page on its first visit.
            HWND panel = Panel(page);
            return panel && IsWindowVisible(panel);
          },
          ui::kWait);
      if (!shown) return false;
    }
    return ui::WindowText(Button(kBtnSave)) == texts::kSaveAutorun;
  }

  HWND Control(int id) const { return ui::ControlById(wizard_, id); }
  // Only direct children of the wizard are considered, so a page control that shares the id is
  // never taken.
  HWND Button(int id) const {
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (c.id == id && c.parent == wizard_) return c.hwnd;
    }
    return nullptr;
  }
  // The autorun page's panel is found as the parent of its Open field.
  HWND Page() const { return GetParent(Control(AutorunPage::kTextBoxInf)); }
  HWND List() const { return Control(AutorunPage::kListView1); }
  bool Enabled(HWND control) const { return control && IsWindowEnabled(control); }
  // Save lives on the wizard and every other id on the page. A missing control counts as disabled.
  bool Enabled(int id) const { return Enabled(id == kBtnSave ? Button(kBtnSave) : Control(id)); }
  std::wstring Text(int id) const { return ui::WindowText(Control(id)); }
  // Types into a page field (its change handler has run on return).
  void Type(int id, const std::wstring& text) { ui::SetEditText(Control(id), text); }

  // Save, Agregar, Editar, Borrar.
  std::vector<bool> Buttons() const {
    // The order is Save, Agregar, Editar, Borrar, matching the bool vectors the tests compare
    // against.
    return {Enabled(kBtnSave), Enabled(AutorunPage::kBtnInfAdd), Enabled(AutorunPage::kBtnInfEdit),
            Enabled(AutorunPage::kBtnInfDel)};
  }

  // Pixels of the icon area that are not the page's background.
  int IconPixels() const {
    // This counts the pixels of the 32×32 icon square at kIconPlace, in the page's client
    // coordinates, that differ from the button-face colour; 0 means no icon is drawn.
    const POINT at = AutorunPage::kIconPlace;
    return ui::PixelsUnlike(Page(), {at.x, at.y, at.x + 32, at.y + 32}, GetSysColor(COLOR_BTNFACE));
  }

  // Presses a page button and gives the dialog box it opens.
  HWND OpenWith(int button, const std::wstring& caption) {
    ui::ClickButton(Control(button));
    return ui::WaitForDialog(pid(), caption, ui::kWait);
  }

  // After the click the test waits for the selection and then for Editar to become enabled,
  // because the page updates its buttons only after the list reports the selection.
  void SelectRow(int row) {
    ASSERT_TRUE(ui::ClickListViewRow(List(), row));
    ASSERT_TRUE(ui::WaitUntil([&] { return ui::ListViewSelectedRow(List()) == row; }, ui::kWait));
    ASSERT_TRUE(ui::WaitUntil([&] { return Enabled(AutorunPage::kBtnInfEdit); }, ui::kWait));
  }

  // Presses "AutoRun" and answers the boxes that come with `answers`, in
  // order, keeping what each said.
  std::vector<ui::MessageBoxInfo> Save(const std::vector<std::wstring>& answers) {
    // Each box is answered in turn and the loop stops at the first that never appears. A result
    // shorter than `answers` therefore tells the test that a box was missing.
    std::vector<ui::MessageBoxInfo> boxes;
    ui::ClickButton(Button(kBtnSave));
    for (const std::wstring& answer : answers) {
      auto box = ui::WaitForMessageBox(pid(), ui::kWait);
      if (!box) break;
      boxes.push_back(*box);
      EXPECT_TRUE(ui::AnswerMessageBox(*box, answer));
      // Waiting until the box is gone keeps the next WaitForMessageBox from finding the same box
      // again.
      EXPECT_TRUE(ui::WaitForWindowGone(box->hwnd, ui::kWait));
    }
    return boxes;
  }

 private:
  // The panel of page `page`.
  HWND Panel(int page) const {
    // The index starts at -1 and is pre-incremented, so the first page panel met is page 0.
    int index = -1;
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (c.parent == wizard_ && c.class_name == L"FablinoPage" && ++index == page) return c.hwnd;
    }
    return nullptr;
  }

  ui::ScratchFolder root_;
  ui::Process process_;
  HWND wizard_ = nullptr;
};

// The entry dialog's fields.
HWND EntryField(HWND dialog, int id) { return GetDlgItem(dialog, id); }
// This reads the kind combo's current selection: 0 shows a file and 1 a folder, as ChooseFile and
// ChooseFolder wait for. CB_GETCURSEL gives -1 when nothing is selected.
int KindShown(HWND dialog) {
  DWORD_PTR shown = 0;
  SendMessageTimeoutW(EntryField(dialog, INFMnuItem::kCmbKind), CB_GETCURSEL, 0, 0,
                      SMTO_ABORTIFHUNG, 5000, &shown);
  return static_cast<int>(shown);
}

// Answers the open-file dialog with `path`.
void AnswerOpenDialog(DWORD pid, const std::wstring& path) {
  HWND open = ui::WaitForDialog(pid, texts::kChooseFile, ui::kWait);
  ASSERT_TRUE(open);
  ASSERT_TRUE(ui::AnswerFileDialog(open, path));
  ASSERT_TRUE(ui::WaitForWindowGone(open, ui::kWait));
}

// Chooses a file through the entry dialog's file chooser.
void ChooseFile(AutorunCreator& creator, HWND dialog, const std::wstring& path) {
  // Choosing a file must switch the kind to file (0), even after a folder was chosen.
  ui::ClickButton(EntryField(dialog, INFMnuItem::kBtnSearchf));
  AnswerOpenDialog(creator.pid(), path);
  ASSERT_TRUE(ui::WaitUntil([&] { return KindShown(dialog) == 0; }, ui::kWait));
}

// Takes the folder the browser offers first.
void ChooseFolder(AutorunCreator& creator, HWND dialog) {
  // Whatever folder the browser proposes is accepted with its OK button, and the kind must then
  // show folder (1).
  ui::ClickButton(EntryField(dialog, INFMnuItem::kBtnSearch));
  HWND browse = ui::WaitForFolderBrowser(creator.pid(), ui::kWait);
  ASSERT_TRUE(browse);
  ui::ClickButton(GetDlgItem(browse, IDOK));
  ASSERT_TRUE(ui::WaitForWindowGone(browse, ui::kWait));
  ASSERT_TRUE(ui::WaitUntil([&] { return KindShown(dialog) == 1; }, ui::kWait));
}

// Closes the entry dialog with OK or Cancel.
void Close(HWND dialog, int button) {
  // `button` is IDOK or IDCANCEL. Waiting for the dialog to close keeps the next OpenWith from
  // finding the old one.
  ui::ClickButton(EntryField(dialog, button));
  EXPECT_TRUE(ui::WaitForWindowGone(dialog, ui::kWait));
}

TEST(CreatorAutorun, PageEnablingFollowsWhatTheAuthorTypes) {
  AutorunCreator creator(L"autorun-enabling");
  ASSERT_TRUE(creator.StartOnAutorunPage());
  using B = std::vector<bool>;
  // On arrival no field is filled, so Save and Agregar are off, and Editar and Borrar are off
  // because no row exists.
  EXPECT_EQ(creator.Buttons(), (B{false, false, false, false}));
  EXPECT_TRUE(creator.Enabled(AutorunPage::kBtnExamProgram));
  EXPECT_TRUE(creator.Enabled(AutorunPage::kBtnExamIcon));
  const std::vector<ui::ListViewColumn> columns = ui::ListViewColumns(creator.List());
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].header, L"Texto de Menú");
  EXPECT_EQ(columns[0].width, 145);
  EXPECT_EQ(columns[1].header, L"Ejecutar");
  EXPECT_EQ(columns[1].width, 245);
  EXPECT_EQ(columns[2].header, L"Tipo");
  EXPECT_EQ(columns[2].width, 55);

  // Each step types one field and expects Save and Agregar to follow `ready`. The label or the
  // Open field alone is enough: the label "   " counts, and DISCO still enables after Open is
  // cleared. The icon alone is not enough.
  const struct {
    int field;
    const wchar_t* text;
    bool ready;
  } steps[] = {
      {AutorunPage::kTextBoxInflbl, L"   ", true},  // blanks count
      {AutorunPage::kTextBoxInflbl, L"", false},
      {AutorunPage::kTextBoxInfIco, L"setup.exe,0", false},  // an icon alone is not enough
      {AutorunPage::kTextBoxInf, L"setup.exe", true},
      {AutorunPage::kTextBoxInflbl, L"DISCO", true},
      {AutorunPage::kTextBoxInf, L"", true},
      {AutorunPage::kTextBoxInflbl, L"", false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "field " << step.field << " "
                                    << testing::PrintToString(std::wstring(step.text)));
    creator.Type(step.field, step.text);
    // Editar and Borrar stay off throughout because the list stays empty.
    EXPECT_EQ(creator.Buttons(), (B{step.ready, step.ready, false, false}));
  }

  // The label takes 32 typed characters.
  std::wstring forty;
  // The 40 characters are the letters A to Z, then A to N. They are sent as keystrokes, which the
  // field's length limit applies to, so only 32 remain.
  for (int i = 0; i < 40; ++i) forty += static_cast<wchar_t>(L'A' + i % 26);
  ui::TypeKeys(creator.Control(AutorunPage::kTextBoxInflbl), forty);
  EXPECT_EQ(creator.Text(AutorunPage::kTextBoxInflbl).size(), 32u);
}

TEST(CreatorAutorun, EntriesAddedEditedAndDeletedThenWrittenAndThePageEmptied) {
  AutorunCreator creator(L"autorun-entries");
  ASSERT_TRUE(ui::WriteFileBytes(creator.root() / L"manual.txt", "manual"));
  // A program with an icon of its own: the creator itself.
  ASSERT_TRUE(CopyFileW((creator.root() / L"Fablino.exe").c_str(),
                        (creator.root() / L"setup.exe").c_str(), FALSE));
  ASSERT_TRUE(creator.StartOnAutorunPage());
  creator.Type(AutorunPage::kTextBoxInflbl, L"MI DISCO");
  creator.Type(AutorunPage::kTextBoxInf, L"setup.exe");
  creator.Type(AutorunPage::kTextBoxInfIco, L"setup.exe,0");
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() > 0; }, ui::kWait));

  // 1: a file, through the file chooser, after a folder.
  HWND dialog = creator.OpenWith(AutorunPage::kBtnInfAdd, texts::kAddEntryCaption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(ui::WindowText(EntryField(dialog, IDOK)), L"Agregar");
  // Agregar starts disabled and becomes enabled once the text and a command are present.
  EXPECT_FALSE(IsWindowEnabled(EntryField(dialog, IDOK)));
  ui::SetEditText(EntryField(dialog, INFMnuItem::kTextBox), L"Manual");
  ChooseFolder(creator, dialog);
  // The chooser strips the root folder from the path, leaving manual.txt. A file chosen after a
  // folder turns the kind back to file, so the row reads Archivo.
  ChooseFile(creator, dialog, creator.root() / L"manual.txt");
  EXPECT_EQ(ui::WindowText(EntryField(dialog, INFMnuItem::kComandtxt)), L"manual.txt");
  EXPECT_TRUE(IsWindowEnabled(EntryField(dialog, IDOK)));
  Close(dialog, IDOK);
  // 2: a folder: the folder chooser sets the kind; the typed path keeps it.
  dialog = creator.OpenWith(AutorunPage::kBtnInfAdd, texts::kAddEntryCaption);
  ASSERT_TRUE(dialog);
  ui::SetEditText(EntryField(dialog, INFMnuItem::kTextBox), L"Extras");
  ChooseFolder(creator, dialog);
  // Typing the path after the folder chooser keeps the kind at folder, so the row reads Carpeta.
  ui::SetEditText(EntryField(dialog, INFMnuItem::kComandtxt), L"extras");
  Close(dialog, IDOK);
  // 3: typed, a file by default.
  dialog = creator.OpenWith(AutorunPage::kBtnInfAdd, texts::kAddEntryCaption);
  ASSERT_TRUE(dialog);
  ui::SetEditText(EntryField(dialog, INFMnuItem::kTextBox), L"Fotos");
  // With no chooser used the kind stays at its default, file.
  ui::SetEditText(EntryField(dialog, INFMnuItem::kComandtxt), L"fotos\\foto.PNG");
  Close(dialog, IDOK);

  ASSERT_TRUE(ui::WaitUntil([&] { return ui::ListViewRowCount(creator.List()) == 3; }, ui::kWait));
  EXPECT_EQ(ui::ListViewRows(creator.List()), (Rows{{L"Manual", L"manual.txt", L"Archivo"},
                                                    {L"Extras", L"extras", L"Carpeta"},
                                                    {L"Fotos", L"fotos\\foto.PNG", L"Archivo"}}));
  // The last row added is left selected, so Editar and Borrar are enabled too.
  EXPECT_EQ(ui::ListViewSelectedRow(creator.List()), 2);
  EXPECT_EQ(creator.Buttons(), (std::vector<bool>{true, true, true, true}));

  // Editing, then Cancel: the row stays as it was.
  creator.SelectRow(1);
  dialog = creator.OpenWith(AutorunPage::kBtnInfEdit, texts::kEditEntryCaption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(ui::WindowText(EntryField(dialog, IDOK)), L"Modificar");
  EXPECT_EQ(ui::WindowText(EntryField(dialog, INFMnuItem::kTextBox)), L"Extras");
  EXPECT_EQ(ui::WindowText(EntryField(dialog, INFMnuItem::kComandtxt)), L"extras");
  // The edit dialog is filled from the selected row, including its folder kind.
  EXPECT_EQ(KindShown(dialog), 1);
  ui::SetEditText(EntryField(dialog, INFMnuItem::kTextBox), L"Otra cosa");
  ChooseFile(creator, dialog, creator.root() / L"manual.txt");
  // Cancel discards both the new text and the kind the file chooser set.
  Close(dialog, IDCANCEL);
  EXPECT_EQ(ui::ListViewRows(creator.List())[1],
            (std::vector<std::wstring>{L"Extras", L"extras", L"Carpeta"}));

  // Editing a folder entry's text only: it stays a folder.
  dialog = creator.OpenWith(AutorunPage::kBtnInfEdit, texts::kEditEntryCaption);
  ASSERT_TRUE(dialog);
  ui::SetEditText(EntryField(dialog, INFMnuItem::kTextBox), L"Más cosas");
  Close(dialog, IDOK);
  ASSERT_TRUE(ui::WaitUntil([&] { return ui::ListViewText(creator.List(), 1, 0) == L"Más cosas"; },
                            ui::kWait));
  EXPECT_EQ(ui::ListViewRows(creator.List())[1],
            (std::vector<std::wstring>{L"Más cosas", L"extras", L"Carpeta"}));

  // Deleting the first row: no row selected after it.
  creator.SelectRow(0);
  // After deleting, no row is selected, so Editar and Borrar turn off. Save and Agregar stay on
  // because the label is still filled.
  ui::ClickButton(creator.Control(AutorunPage::kBtnInfDel));
  ASSERT_TRUE(ui::WaitUntil([&] { return ui::ListViewRowCount(creator.List()) == 2; }, ui::kWait));
  EXPECT_EQ(ui::ListViewSelectedRow(creator.List()), -1);
  EXPECT_TRUE(ui::WaitUntil([&] { return !creator.Enabled(AutorunPage::kBtnInfDel); }, ui::kWait));
  EXPECT_EQ(creator.Buttons(), (std::vector<bool>{true, true, false, false}));

  // A new file brings only the saved notice, whose text ends with the file's full path in quotes.
  const auto boxes = creator.Save({L"OK"});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, texts::kInfSavedCaption);
  EXPECT_EQ(boxes[0].text,
            std::wstring(texts::kInfSavedStart) + creator.root().path() + L"\\AutoRun.inf\"");

  const auto file = ui::ReadFileBytes(creator.root() / L"AutoRun.inf");
  ASSERT_TRUE(file);
  // The body starts after the first blank line. The header line before it is checked separately as
  // a prefix, since rfind(…, 0) == 0 only matches at the start.
  const std::size_t body = file->find("\r\n\r\n[AutoRun]\r\n");
  ASSERT_NE(body, std::string::npos);
  const std::string made_with =
      "; AutoRun Generado con : Fablino, creador de men\xFAs de AutoRun " TREE_VERSION "\r\n";
  EXPECT_EQ(file->rfind(made_with, 0), 0u);
  // The remaining rows are numbered Item1 and Item2 in list order after the deletion. The folder
  // row is written as an explorer command and the .PNG row as an image viewer command.
  EXPECT_EQ(file->substr(body + 2),
            "\r\n[AutoRun]\r\nLabel=MI DISCO\r\nOpen=setup.exe\r\nIcon=setup.exe,0\r\n\r\n"
            "\r\n;Menu Contextual\r\n\r\n"
            "shell\\Item1=M\xE1s cosas\r\nshell\\Item1\\command=explorer extras\r\n\r\r\n\r\n"
            "shell\\Item2=Fotos\r\n"
            "shell\\Item2\\command=rundll32.exe shimgvw.dll,ImageView_Fullscreen fotos\\foto.PNG"
            "\r\n\r\n");

  // The page is empty and only the browse buttons are left enabled.
  EXPECT_EQ(ui::ListViewRowCount(creator.List()), 0);
  // After a successful save the page is emptied, so the enabling returns to its starting state.
  for (int field :
       {AutorunPage::kTextBoxInflbl, AutorunPage::kTextBoxInf, AutorunPage::kTextBoxInfIco}) {
    EXPECT_EQ(creator.Text(field), L"");
  }
  EXPECT_EQ(creator.Buttons(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(creator.Enabled(AutorunPage::kBtnExamProgram));
  EXPECT_TRUE(creator.Enabled(AutorunPage::kBtnExamIcon));
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() == 0; }, ui::kWait));
}

TEST(CreatorAutorun, OptionsInTheEntryDialogChangesTheRootForItsChoosers) {
  AutorunCreator creator(L"autorun-entry-options");
  CreateDirectoryW((creator.root() / L"sub").c_str(), nullptr);
  ASSERT_TRUE(ui::WriteFileBytes(creator.root() / L"sub\\guia.txt", "guia"));
  ASSERT_TRUE(creator.StartOnAutorunPage());
  creator.Type(AutorunPage::kTextBoxInflbl, L"DISCO");
  HWND dialog = creator.OpenWith(AutorunPage::kBtnInfAdd, texts::kAddEntryCaption);
  ASSERT_TRUE(dialog);
  // The options dialog is modal over the entry dialog, which stays disabled while it is open.
  ui::ClickButton(EntryField(dialog, INFMnuItem::kBtnOptions));
  HWND config = ui::WaitForDialog(creator.pid(), texts::kConfigCaption, ui::kWait);
  ASSERT_TRUE(config);
  EXPECT_FALSE(IsWindowEnabled(dialog));
  config_test::ExpectConfigShown(config, creator.root().path());
  // After the root moves to "sub", the file chooser strips that folder, so guia.txt is written
  // without "sub\".
  ASSERT_TRUE(config_test::ChangeRoot(config, creator.root() / L"sub"));
  // The file chooser now strips the new root.
  ChooseFile(creator, dialog, creator.root() / L"sub\\guia.txt");
  EXPECT_EQ(ui::WindowText(EntryField(dialog, INFMnuItem::kComandtxt)), L"guia.txt");
  Close(dialog, IDCANCEL);
}

TEST(CreatorAutorun, ProgramBrowseLendsALowerCaseExeItsIconAndTheIconChooserNamesItsFile) {
  AutorunCreator creator(L"autorun-browse");
  for (const wchar_t* name : {L"setup.exe", L"icono.exe"}) {
    ASSERT_TRUE(CopyFileW((creator.root() / L"Fablino.exe").c_str(),
                          (creator.root() / name).c_str(), FALSE));
  }
  ASSERT_TRUE(ui::WriteFileBytes(creator.root() / L"LEEME.TXT", "hola"));
  ASSERT_TRUE(creator.StartOnAutorunPage());

  // Not a lower-case ".exe": the icon field stays as it was.
  ui::ClickButton(creator.Control(AutorunPage::kBtnExamProgram));
  // LEEME.TXT fills the Open field, but its name is not a lower-case ".exe", so the icon field
  // stays empty.
  AnswerOpenDialog(creator.pid(), creator.root() / L"LEEME.TXT");
  ASSERT_TRUE(ui::WaitUntil([&] { return creator.Text(AutorunPage::kTextBoxInf) == L"LEEME.TXT"; },
                            ui::kWait));
  EXPECT_EQ(creator.Text(AutorunPage::kTextBoxInfIco), L"");
  EXPECT_EQ(creator.Buttons(), (std::vector<bool>{true, true, false, false}));

  ui::ClickButton(creator.Control(AutorunPage::kBtnExamProgram));
  // A lower-case ".exe" also fills the icon field as "<name>,0", and the icon is drawn.
  AnswerOpenDialog(creator.pid(), creator.root() / L"setup.exe");
  ASSERT_TRUE(ui::WaitUntil(
      [&] { return creator.Text(AutorunPage::kTextBoxInfIco) == L"setup.exe,0"; }, ui::kWait));
  EXPECT_EQ(creator.Text(AutorunPage::kTextBoxInf), L"setup.exe");
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() > 0; }, ui::kWait));

  // Without a current icon the chooser asks for a file first, then shows
  // the shell's icon dialog on it.
  creator.Type(AutorunPage::kTextBoxInfIco, L"");
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() == 0; }, ui::kWait));
  ui::ClickButton(creator.Control(AutorunPage::kBtnExamIcon));
  AnswerOpenDialog(creator.pid(), creator.root() / L"icono.exe");
  // Wine's shell answers at once without showing its icon dialog; Windows
  // shows it, and OK takes the first icon.
  HWND pick = nullptr;
  // The first dialog-class window of the process within the short wait is taken as the icon
  // picker. If none appears, the test goes on as on Wine.
  if (ui::WaitUntil(
          [&] {
            const auto boxes = ui::FindTopWindows({L"#32770", L"", creator.pid(), true});
            pick = boxes.empty() ? nullptr : boxes.front();
            return pick != nullptr;
          },
          ui::kShortWait)) {
    ui::ClickButton(GetDlgItem(pick, IDOK));
    ASSERT_TRUE(ui::WaitForWindowGone(pick, ui::kWait));
  }
  ASSERT_TRUE(ui::WaitUntil(
      [&] { return creator.Text(AutorunPage::kTextBoxInfIco) == L"icono.exe,0"; }, ui::kWait));
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() > 0; }, ui::kWait));
}

TEST(CreatorAutorun, AReadOnlyIconFileIsNeitherShownNorWritten) {
  AutorunCreator creator(L"autorun-read-only-icon");
  const std::wstring icon_file = creator.root() / L"icono.exe";
  ASSERT_TRUE(CopyFileW((creator.root() / L"Fablino.exe").c_str(), icon_file.c_str(), FALSE));
  ASSERT_TRUE(creator.StartOnAutorunPage());
  creator.Type(AutorunPage::kTextBoxInflbl, L"DISCO");

  // Shown while the file has the archive attribute alone.
  creator.Type(AutorunPage::kTextBoxInfIco, L"icono.exe,0");
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() > 0; }, ui::kWait));

  // Setting READONLY alone replaces the archive-only attribute. The trailing space changes the
  // field's text, so the page checks the file again and stops drawing the icon.
  ASSERT_TRUE(SetFileAttributesW(icon_file.c_str(), FILE_ATTRIBUTE_READONLY));
  creator.Type(AutorunPage::kTextBoxInfIco, L"icono.exe,0 ");
  EXPECT_TRUE(ui::WaitUntil([&] { return creator.IconPixels() == 0; }, ui::kWait));

  // The icon field is not empty, yet the written file has the label and no Icon line.
  const auto boxes = creator.Save({L"OK"});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, texts::kInfSavedCaption);
  const auto file = ui::ReadFileBytes(creator.root() / L"AutoRun.inf");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\r\nLabel=DISCO\r\n"), std::string::npos);
  EXPECT_EQ(file->find("Icon="), std::string::npos);
  // The attribute is cleared again so that nothing in the scratch folder is left read-only.
  SetFileAttributesW(icon_file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(CreatorAutorun, NoToTheReplaceQuestionKeepsTheOldFile) {
  AutorunCreator creator(L"autorun-replace");
  const std::string old = "[AutoRun]\r\nOpen=viejo.exe\r\n";
  ASSERT_TRUE(ui::WriteFileBytes(creator.root() / L"AutoRun.inf", old));
  ASSERT_TRUE(creator.StartOnAutorunPage());
  creator.Type(AutorunPage::kTextBoxInflbl, L"NUEVO");

  // An existing AutoRun.inf brings the replace question first, and answering No must end the save
  // there.
  const auto boxes = creator.Save({L"No"});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, texts::kReplaceCaption);
  EXPECT_EQ(boxes[0].text, L"el Archivo AutoRun.inf ya existe en\r\n\"" + creator.root().path() +
                               L"\"\r\n\r\n¿Desea reemplazarlo?");
  EXPECT_FALSE(ui::WaitForMessageBox(creator.pid(), ui::kShortWait)) << "nothing more is said";
  // The old file keeps its exact bytes, and the page is not emptied: the label remains and Save
  // stays enabled.
  EXPECT_EQ(ui::ReadFileBytes(creator.root() / L"AutoRun.inf"), old);
  EXPECT_EQ(creator.Text(AutorunPage::kTextBoxInflbl), L"NUEVO");
  EXPECT_TRUE(creator.Enabled(kBtnSave));
}

}  // namespace
