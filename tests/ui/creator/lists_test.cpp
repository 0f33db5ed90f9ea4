// The creator's lists page driven from outside: categories and items added,
// edited and deleted with their messages and button states, the item editor's
// rules, and "AutoRun.xml" saved (or not) into the root directory.
#include <gtest/gtest.h>

#include "config_support.h"
#include "lists_support.h"

namespace {

using namespace lists_test;

// The button-state table of the lists page, as the author meets it.
constexpr PageButtons kStart = {true, false, false, false, false, false, false};
constexpr PageButtons kAddedOrEmpty = {false, true, true, true, false, false, false};
constexpr PageButtons kWithItems = {true, true, true, true, true, true, true};

TEST(CreatorLists, CategoriesAndItemsWithTheirMessagesAndButtonStates) {
  ui::ScratchFolder folder(L"lists-flow");
  Creator c(folder.path());
  ASSERT_TRUE(c.StartOnListsPage());
  EXPECT_EQ(c.Buttons(), kStart);
  EXPECT_EQ(c.Text(ListsPage::kCatlbl), L"Sín Categorias");
  EXPECT_EQ(c.Text(ListsPage::kItemlbl), L"Sín Items");
  EXPECT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), L"Configuración");

  // A category: "Agregar" of the categories waits for its first item.
  ASSERT_TRUE(c.AddCategory(L"Juegos"));
  EXPECT_EQ(c.Categories(), std::vector<std::wstring>{L"Juegos"});
  EXPECT_EQ(c.SelectedCategory(), 0);
  EXPECT_EQ(c.Text(ListsPage::kCatlbl), L"Categorias: 1");
  EXPECT_EQ(c.Buttons(), kAddedOrEmpty);
  ASSERT_TRUE(c.AddItem(L"Juegos", Entry(L"Setup", L"setup.exe")));
  EXPECT_EQ(c.Items(), std::vector<std::wstring>{L"Setup"});
  EXPECT_EQ(c.SelectedItem(), 0);
  EXPECT_EQ(c.Text(ListsPage::kItemlbl), L"Items: 1");
  EXPECT_EQ(c.Buttons(), kWithItems);

  // The same name again is refused and asked for again; another letter case
  // is another name.
  c.Press(ListsPage::kBtnAddCat);
  ASSERT_TRUE(c.AnswerInput(texts::kAddCategoryTitle, L"Juegos"));
  const ui::MessageBoxInfo duplicate = c.Answer(L"OK");
  EXPECT_EQ(duplicate.caption, L"Error!");
  EXPECT_EQ(duplicate.text,
            L"Ya existe una Catgoria  llamada \"Juegos\"\r\nPor favor especifique otro Nombre "
            L"para la categoria");
  ASSERT_TRUE(c.AnswerInput(texts::kAddCategoryTitle, L"juegos"));
  EXPECT_EQ(c.Categories(), (std::vector<std::wstring>{L"Juegos", L"juegos"}));
  EXPECT_EQ(c.SelectedCategory(), 1);
  EXPECT_EQ(c.Text(ListsPage::kCatlbl), L"Categorias: 2");
  EXPECT_EQ(c.Buttons(), kAddedOrEmpty);
  EXPECT_TRUE(c.Items().empty());

  // Back to the first; a cancelled input box changes nothing.
  c.ClickCategory(0);
  EXPECT_EQ(c.Buttons(), kWithItems);
  EXPECT_EQ(c.Items(), std::vector<std::wstring>{L"Setup"});
  c.Press(ListsPage::kBtnAddCat);
  ASSERT_TRUE(c.AnswerInput(texts::kAddCategoryTitle, L"Otra", true));
  EXPECT_EQ(c.Categories().size(), 2u);
  EXPECT_EQ(c.Buttons(), kWithItems);

  // A title that is a key already, in another letter case: refused, and the
  // editor comes back with the values kept and OK disabled until a change.
  c.Press(ListsPage::kBtnAddItem);
  const std::wstring add_caption = L"Agregar nuevo elemento a la categoria \"Juegos\"";
  HWND form = c.WaitForForm(add_caption);
  ASSERT_NE(form, nullptr);
  ItemEntry refused = Entry(L"SETUP", L"otro.exe");
  refused.image = L"img\\a.png";
  refused.param = L"/q";
  refused.caption = L"Ya";
  refused.minimize = true;
  Creator::Type(form, refused);
  ui::ClickButton(GetDlgItem(form, ItemForm::kBtnOK));
  ASSERT_TRUE(ui::WaitForWindowGone(form, ui::kWait));
  const ui::MessageBoxInfo existing = c.Answer(L"OK");
  EXPECT_EQ(existing.caption, L"Item existente");
  EXPECT_EQ(existing.text,
            L"el Item \"SETUP\" Ya existe en la categoria \"Juegos\".\r\nPor favor especifique "
            L"otro nombre.");
  form = c.WaitForForm(add_caption);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ui::WindowText(FormBox(form, 0)), L"SETUP");
  EXPECT_EQ(ui::WindowText(FormBox(form, 5)), L"img\\a.png");
  EXPECT_EQ(ui::WindowText(FormBox(form, 1)), L"otro.exe");
  EXPECT_EQ(ui::WindowText(FormBox(form, 7)), L"/q");
  EXPECT_EQ(ui::WindowText(FormBox(form, 2)), L"Ya");
  EXPECT_TRUE(ui::IsChecked(GetDlgItem(form, ItemForm::kMinimize + 0)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(form, ItemForm::kBtnOK)));
  ui::SetEditText(FormBox(form, 0), L"Otro");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(form, ItemForm::kBtnOK)));
  ASSERT_TRUE(c.CloseForm(form));
  EXPECT_EQ(c.Items(), (std::vector<std::wstring>{L"Setup", L"Otro"}));
  EXPECT_EQ(c.SelectedItem(), 1);

  // Edited by a double-click: the editor comes filled, OK at once; the last
  // item is selected afterwards.
  ui::DoubleClickListBoxEntry(c.Control(ListsPage::kItemList), 0);
  form = c.WaitForForm(L"Editar Item \"Setup\"");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ui::WindowText(GetDlgItem(form, ItemForm::kBtnOK)), L"&Modificar");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(form, ItemForm::kBtnOK)));
  EXPECT_EQ(ui::WindowText(FormBox(form, 1)), L"setup.exe");
  ui::SetEditText(FormBox(form, 0), L"Instalar");
  ASSERT_TRUE(c.CloseForm(form));
  EXPECT_EQ(c.Items(), (std::vector<std::wstring>{L"Instalar", L"Otro"}));
  EXPECT_EQ(c.SelectedItem(), 1);
  // The key is still "Setup"; "Instalar" may come again.
  ASSERT_TRUE(c.AddItem(L"Juegos", Entry(L"Instalar", L"b.exe")));
  EXPECT_EQ(c.Items(), (std::vector<std::wstring>{L"Instalar", L"Otro", L"Instalar"}));
  c.Press(ListsPage::kBtnAddItem);
  form = c.WaitForForm(add_caption);
  ASSERT_NE(form, nullptr);
  Creator::Type(form, Entry(L"setup", L"c.exe"));
  ui::ClickButton(GetDlgItem(form, ItemForm::kBtnOK));
  EXPECT_EQ(c.Answer(L"OK").caption, L"Item existente");
  form = c.WaitForForm(add_caption);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(c.CloseForm(form, false));  // cancelled: nothing added
  EXPECT_EQ(c.Items().size(), 3u);

  // Deleted: the last one is selected.
  c.ClickItem(0);
  c.Press(ListsPage::kBtnDelItem);
  EXPECT_EQ(c.Items(), (std::vector<std::wstring>{L"Otro", L"Instalar"}));
  EXPECT_EQ(c.SelectedItem(), 1);
  EXPECT_EQ(c.Buttons(), kWithItems);

  // The other category, without items, then back.
  c.ClickCategory(1);
  EXPECT_EQ(c.Buttons(), kAddedOrEmpty);
  EXPECT_TRUE(c.Items().empty());
  c.ClickCategory(0);
  EXPECT_EQ(c.Buttons(), kWithItems);

  // Renamed to the other one's name: accepted, nothing selected afterwards.
  c.Press(ListsPage::kBtnEditCat);
  ASSERT_TRUE(c.AnswerInput(L"Editar Nombre de categoria Juegos", L"juegos"));
  EXPECT_EQ(c.Categories(), (std::vector<std::wstring>{L"juegos", L"juegos"}));
  EXPECT_EQ(c.SelectedCategory(), -1);
  EXPECT_EQ(c.Items().size(), 2u);
  EXPECT_EQ(c.Buttons(), kWithItems);  // the item buttons and the save button kept theirs
  // The guards, exactly as written.
  const struct {
    int button;
    const wchar_t* message;
  } guards[] = {
      {ListsPage::kBtnEditCat, L"Debes seleccionar un a categoria primero"},
      {ListsPage::kBtnDelCat, L"Debes seleccionar un a categoria primero"},
      {ListsPage::kBtnAddItem, L"Debes seleccionar un a categoria primero"},
      {ListsPage::kBtnEditItem, L"Debes seleccionar una categoria"},
      {ListsPage::kBtnDelItem, L"Debes seleccionar una categoria"},
  };
  for (const auto& g : guards) {
    c.Press(g.button);
    const ui::MessageBoxInfo box = c.Answer(L"OK");
    EXPECT_EQ(box.caption, texts::kAppTitle);
    EXPECT_EQ(box.text, g.message);
  }

  // One of several deleted, then the only one.
  c.ClickCategory(1);
  c.Press(ListsPage::kBtnDelCat);
  EXPECT_EQ(c.Categories(), std::vector<std::wstring>{L"juegos"});
  EXPECT_EQ(c.SelectedCategory(), -1);
  EXPECT_EQ(c.Buttons(), (PageButtons{true, true, true, true, false, false, false}));
  c.ClickCategory(0);
  EXPECT_EQ(c.Buttons(), kWithItems);
  c.Press(ListsPage::kBtnDelCat);
  EXPECT_TRUE(c.Categories().empty());
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.Text(ListsPage::kCatlbl), L"Sín Categorias");
  EXPECT_EQ(c.Buttons(), (PageButtons{true, false, false, false, true, true, true}));
  // The item buttons kept their state and answer.
  for (int button : {ListsPage::kBtnEditItem, ListsPage::kBtnDelItem}) {
    c.Press(button);
    EXPECT_EQ(c.Answer(L"OK").text, L"Debes crear una categoria primero");
  }
}

}  // namespace

namespace {

using namespace lists_test;

// The item editor's controls that accept input, by name, in a fixed order.
std::wstring Open(HWND form) {
  const struct {
    int id;
    const wchar_t* name;
  } controls[] = {
      {ItemForm::kTextBox + 0, L"title"},       {ItemForm::kTextBox + 5, L"image"},
      {ItemForm::kBrowse + 2, L"image..."},     {ItemForm::kTextBox + 1, L"path"},
      {ItemForm::kBrowse + 0, L"path..."},      {ItemForm::kTextBox + 7, L"param"},
      {ItemForm::kTextBox + 2, L"caption"},     {ItemForm::kMinimize + 0, L"minimize"},
      {ItemForm::kTextBox + 6, L"description"}, {ItemForm::kTextBox + 3, L"path2"},
      {ItemForm::kBrowse + 1, L"path2..."},     {ItemForm::kBrowse + 3, L"folder2..."},
      {ItemForm::kTextBox + 8, L"param2"},      {ItemForm::kTextBox + 4, L"caption2"},
      {ItemForm::kMinimize + 1, L"minimize2"},  {ItemForm::kBtnOK, L"OK"},
  };
  std::wstring open;
  for (const auto& c : controls) {
    if (!IsWindowEnabled(GetDlgItem(form, c.id))) continue;
    if (!open.empty()) open += L" ";
    open += c.name;
  }
  return open;
}

// The control with the keyboard focus in the window's thread.
HWND FocusOf(HWND window) {
  GUITHREADINFO gui = {};
  gui.cbSize = sizeof(gui);
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui) ? gui.hwndFocus
                                                                           : nullptr;
}

// The colour a text box shows on the screen, right of its text.
COLORREF BoxColour(HWND box) {
  RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT place = {};
  GetWindowRect(box, &place);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, place.right - 5, (place.top + place.bottom) / 2);
  ReleaseDC(nullptr, screen);
  return colour;
}

TEST(CreatorItemEditor, FieldsOpenAsThePathsAreTypedAndChoosersStripTheRoot) {
  ui::ScratchFolder folder(L"lists-editor");
  Creator c(folder.path());
  ASSERT_TRUE(c.StartOnListsPage());
  ASSERT_TRUE(c.AddCategory(L"Juegos"));
  c.Press(ListsPage::kBtnAddItem);
  HWND form = c.WaitForForm(L"Agregar nuevo elemento a la categoria \"Juegos\"");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ui::WindowText(GetDlgItem(form, ItemForm::kBtnOK)), L"&Agregar");
  EXPECT_EQ(ui::WindowText(GetDlgItem(form, IDCANCEL)), L"&Cancelar");
  // Activation puts the focus on the title.
  EXPECT_TRUE(ui::WaitUntil([&] { return FocusOf(form) == FormBox(form, 0); }, ui::kShortWait));

  // Entering a box selects its whole text.
  ui::SetEditText(FormBox(form, 5), L"img\\a.png");
  ui::PressKey(FormBox(form, 0), VK_TAB);
  EXPECT_TRUE(ui::WaitUntil([&] { return FocusOf(form) == FormBox(form, 5); }, ui::kShortWait));
  DWORD start = 0, end = 0;
  SendMessageW(FormBox(form, 5), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 9u);
  ui::SetEditText(FormBox(form, 5), L"");
  // "Opciones" opens the root directory dialog over the editor; back from it,
  // the editor is activated again: the title has the focus, its text selected.
  ui::SetEditText(FormBox(form, 0), L"Setup");
  ui::ClickButton(GetDlgItem(form, ItemForm::kOptions));
  HWND config = ui::WaitForDialog(c.pid(), texts::kConfigCaption, ui::kWait);
  ASSERT_NE(config, nullptr);
  EXPECT_FALSE(IsWindowEnabled(form));
  ui::CancelDialog(config);
  ASSERT_TRUE(ui::WaitForWindowGone(config, ui::kWait));
  EXPECT_TRUE(ui::WaitUntil([&] { return FocusOf(form) == FormBox(form, 0); }, ui::kWait));
  SendMessageW(FormBox(form, 0), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
  ui::SetEditText(FormBox(form, 0), L"");

  const std::wstring closed = L"title image image... path path...";
  const std::wstring primary =
      L"title image image... path path... param caption minimize description path2 path2... "
      L"folder2...";
  EXPECT_EQ(Open(form), closed);
  const COLORREF face = GetSysColor(COLOR_BTNFACE), window = GetSysColor(COLOR_WINDOW);
  EXPECT_EQ(ui::Eventually([&] { return BoxColour(FormBox(form, 7)); }, face), face);
  EXPECT_EQ(ui::Eventually([&] { return BoxColour(FormBox(form, 1)); }, window), window);

  // Title alone: OK stays closed; one character of path opens it and the
  // primary fields.
  ui::SetEditText(FormBox(form, 0), L"Setup");
  EXPECT_EQ(Open(form), closed);
  ui::SetEditText(FormBox(form, 1), L"s");
  EXPECT_EQ(Open(form), primary + L" OK");
  EXPECT_EQ(ui::Eventually([&] { return BoxColour(FormBox(form, 7)); }, window), window);
  // Enter in a one-line box does not accept the editor: OK is no default.
  ui::PressKey(FormBox(form, 0), VK_RETURN);
  EXPECT_FALSE(ui::WaitForWindowGone(form, ui::kShortWait));
  EXPECT_EQ(Open(form), primary + L" OK");
  // The description wraps its lines to its width.
  ui::SetEditText(FormBox(form, 6),
                  L"Una descripci\u00F3n larga que no cabe en una sola l\u00EDnea del cuadro "
                  L"de texto, ni aun siendo este tan ancho como el editor entero.");
  EXPECT_GT(SendMessageW(FormBox(form, 6), EM_GETLINECOUNT, 0, 0), 1);
  EXPECT_EQ(GetScrollPos(FormBox(form, 6), SB_HORZ), 0);
  ui::SetEditText(FormBox(form, 6), L"");
  ui::SetEditText(FormBox(form, 1), L"");
  EXPECT_EQ(Open(form), closed);

  // A secondary path keeps its own fields open when the primary path goes.
  ui::SetEditText(FormBox(form, 1), L"setup.exe");
  ui::SetEditText(FormBox(form, 3), L"keygen.exe");
  EXPECT_EQ(Open(form), primary + L" param2 caption2 minimize2 OK");
  ui::SetEditText(FormBox(form, 1), L"");
  EXPECT_EQ(Open(form), closed + L" param2 caption2 minimize2");
  EXPECT_EQ(ui::Eventually([&] { return BoxColour(FormBox(form, 3)); }, face), face);
  EXPECT_EQ(ui::WindowText(FormBox(form, 3)), L"keygen.exe");  // kept

  // A file chosen inside the root directory comes back relative to it; one
  // outside keeps its full path.
  ui::ClickButton(GetDlgItem(form, ItemForm::kBrowse + 0));
  HWND chooser = ui::WaitForDialog(c.pid(), L"Seleccione un archivo", ui::kWait);
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(ui::AnswerFileDialog(chooser, folder / L"setup.exe"));
  ASSERT_TRUE(ui::WaitForWindowGone(chooser, ui::kWait));
  c.Settle();
  EXPECT_EQ(ui::WindowText(FormBox(form, 1)), L"setup.exe");
  EXPECT_EQ(Open(form), primary + L" param2 caption2 minimize2 OK");
  ui::ClickButton(GetDlgItem(form, ItemForm::kBrowse + 2));
  chooser = ui::WaitForDialog(c.pid(), L"Seleccionar archivo de imagen", ui::kWait);
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(ui::AnswerFileDialog(chooser, L"C:\\imagenes\\logo.png"));
  ASSERT_TRUE(ui::WaitForWindowGone(chooser, ui::kWait));
  c.Settle();
  EXPECT_EQ(ui::WindowText(FormBox(form, 5)), L"C:\\imagenes\\logo.png");
  // A cancelled chooser leaves its box alone.
  ui::ClickButton(GetDlgItem(form, ItemForm::kBrowse + 1));
  chooser = ui::WaitForDialog(c.pid(), L"Seleccione un archivo", ui::kWait);
  ASSERT_NE(chooser, nullptr);
  ui::CancelDialog(chooser);
  ASSERT_TRUE(ui::WaitForWindowGone(chooser, ui::kWait));
  c.Settle();
  EXPECT_EQ(ui::WindowText(FormBox(form, 3)), L"keygen.exe");
  // The folder chooser, with its prompt; cancelled.
  ui::ClickButton(GetDlgItem(form, ItemForm::kBrowse + 3));
  HWND browser = nullptr;
  ASSERT_TRUE(ui::WaitUntil(
      [&] {
        for (HWND box : ui::FindTopWindows({L"#32770", L"", c.pid(), true})) {
          if (box != form && ui::FindControl(box, L"Static", L"seleccione la carpeta...")) {
            browser = box;
          }
        }
        return browser != nullptr;
      },
      ui::kWait));
  ui::CancelDialog(browser);
  ASSERT_TRUE(ui::WaitForWindowGone(browser, ui::kWait));
  c.Settle();
  EXPECT_EQ(ui::WindowText(FormBox(form, 3)), L"keygen.exe");

  // "Opciones" changes the root directory for the choosers that follow.
  ui::ClickButton(GetDlgItem(form, ItemForm::kOptions));
  config = ui::WaitForDialog(c.pid(), texts::kConfigCaption, ui::kWait);
  ASSERT_NE(config, nullptr);
  config_test::ExpectConfigShown(config, folder.path());
  ASSERT_TRUE(config_test::ChangeRoot(config, folder / L"sub"));
  ui::ClickButton(GetDlgItem(form, ItemForm::kBrowse + 0));
  chooser = ui::WaitForDialog(c.pid(), L"Seleccione un archivo", ui::kWait);
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(ui::AnswerFileDialog(chooser, folder / L"sub\\instalar.exe"));
  ASSERT_TRUE(ui::WaitForWindowGone(chooser, ui::kWait));
  c.Settle();
  EXPECT_EQ(ui::WindowText(FormBox(form, 1)), L"instalar.exe");

  // Esc: not accepted, nothing added.
  ui::PressKey(FormBox(form, 0), VK_ESCAPE);
  ASSERT_TRUE(ui::WaitForWindowGone(form, ui::kWait));
  c.Settle();
  EXPECT_TRUE(c.Items().empty());
  EXPECT_FALSE(ui::FindMessageBox(c.pid()).has_value());

  // In edit mode the filled paths open their fields at once.
  ItemEntry full = Entry(L"Setup", L"setup.exe");
  full.path2 = L"www.example.com";
  full.minimize2 = true;
  full.description = L"uno\r\ndos\r\ntres";
  ASSERT_TRUE(c.AddItem(L"Juegos", full));
  c.Press(ListsPage::kBtnEditItem);
  form = c.WaitForForm(L"Editar Item \"Setup\"");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Open(form), primary + L" param2 caption2 minimize2 OK");
  EXPECT_EQ(ui::WindowText(FormBox(form, 6)), L"uno\r\ndos\r\ntres");
  EXPECT_TRUE(ui::IsChecked(GetDlgItem(form, ItemForm::kMinimize + 1)));
  EXPECT_FALSE(ui::IsChecked(GetDlgItem(form, ItemForm::kMinimize + 0)));
  ASSERT_TRUE(c.CloseForm(form, false));
}

}  // namespace
