// The creator's lists page driven from outside: a creator started in a folder
// of its own and brought to page 2, and what the author does there (add,
// rename and delete categories, fill in the item editor, save).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/texts.h"
#include "creator/win/item_form.h"
#include "creator/win/lists_page.h"
#include "driver/dialogs.h"
#include "driver/driver.h"

namespace lists_test {

namespace texts = creator::texts;
using creator::ItemForm;
using creator::ListsPage;

constexpr wchar_t kWizardClass[] = L"FablinoWizard";
enum : int { kBtnOptions = 201, kBtnSave, kBtnBack, kBtnOK, kBtnSalir };
constexpr int kWindowTitleBox = 1001;  // page 0's `WinTitletxt`
constexpr int kWindowTextBox = 1003;   // page 0's `WinTexttxt`

// The enabled state of the six buttons of page 2 and of the save button.
struct PageButtons {
  bool add_cat, edit_cat, del_cat, add_item, edit_item, del_item, save;
  bool operator==(const PageButtons& o) const {
    return add_cat == o.add_cat && edit_cat == o.edit_cat && del_cat == o.del_cat &&
           add_item == o.add_item && edit_item == o.edit_item && del_item == o.del_item &&
           save == o.save;
  }
};

inline std::ostream& operator<<(std::ostream& out, const PageButtons& b) {
  return out << "AddCat " << b.add_cat << ", EditCat " << b.edit_cat << ", DelCat " << b.del_cat
             << ", AddItem " << b.add_item << ", EditItem " << b.edit_item << ", DelItem "
             << b.del_item << ", Save " << b.save;
}

// The item editor's fields by their design numbers: TextBox(i).
inline HWND FormBox(HWND form, int i) { return GetDlgItem(form, ItemForm::kTextBox + i); }

// The values an item is entered with; empty fields are left alone.
struct ItemEntry {
  std::wstring title, image, path, param, caption;
  bool minimize = false;
  std::wstring path2, param2, caption2;
  bool minimize2 = false;
  std::wstring description;
};

inline ItemEntry Entry(const std::wstring& title, const std::wstring& path) {
  ItemEntry e;
  e.title = title;
  e.path = path;
  return e;
}

class Creator {
 public:
  // Copies the creator into `folder`, which becomes its root directory.
  explicit Creator(const std::wstring& folder) : folder_(folder), exe_(folder + L"\\Fablino.exe") {
    EXPECT_TRUE(CopyFileW(ui::WindowsPath(FABLINO_EXE).c_str(), exe_.c_str(), FALSE));
  }
  Creator(const Creator&) = delete;
  Creator& operator=(const Creator&) = delete;

  DWORD pid() const { return process_.id(); }
  HWND wizard() const { return wizard_; }
  ui::Process& process() { return process_; }

  // Starts it; true once the wizard shows.
  bool Start(const ui::StartOptions& options = {}) {
    process_ = ui::Process::Start(exe_, options);
    wizard_ = ui::WaitForWindow({kWizardClass, texts::kWizardCaption, pid(), true}, ui::kWait);
    if (!wizard_) return false;
    Settle();
    return true;
  }
  // Types page 0's window title and text.
  bool FillWindowPage(const std::wstring& title, const std::wstring& text) {
    return ui::SetEditText(ui::ControlById(wizard_, kWindowTitleBox), title) &&
           ui::SetEditText(ui::ControlById(wizard_, kWindowTextBox), text);
  }
  // "Siguiente", the empty-field questions confirmed if asked; true once
  // page `page` shows.
  bool Next(int page) {
    ui::PressButton(WizardButton(kBtnOK));
    for (int asked = 0; asked < 2; ++asked) {
      Settle();
      if (auto box = ui::FindMessageBox(pid()); box && !box->buttons.empty()) {
        ui::AnswerMessageBox(*box, L"Sí") || ui::AnswerMessageBox(*box, L"Yes");
        ui::WaitForWindowGone(box->hwnd, ui::kWait);
      }
    }
    return ui::WaitUntil([&] { return ShownPage() == page; }, ui::kWait);
  }
  // The page whose panel shows; -1 when none or more than one do. The pages
  // stand among the wizard's children in their order.
  int ShownPage() const {
    int page = -1, index = 0, shown = 0;
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (c.class_name != L"FablinoPage" || c.parent != wizard_) continue;
      if (c.visible) {
        page = index;
        ++shown;
      }
      ++index;
    }
    return shown == 1 ? page : -1;
  }

  // Starts it and steps to page 2 with `title` as the window title (an empty
  // one is confirmed when asked).
  bool StartOnListsPage(const std::wstring& title = L"Mi menú",
                        const std::wstring& text = L"Bienvenido") {
    if (!Start() || !FillWindowPage(title, text) || !Next(1) || !Next(2)) return false;
    page_ = GetParent(ui::ControlById(wizard_, ListsPage::kCatList));
    return page_ && IsWindowVisible(page_) != FALSE;
  }

  HWND WizardButton(int id) const { return GetDlgItem(wizard_, id); }
  HWND Control(int id) const {
    return page_ ? GetDlgItem(page_, id) : ui::ControlById(wizard_, id);
  }
  std::wstring Text(int id) const { return ui::WindowText(Control(id)); }
  std::vector<std::wstring> Categories() const {
    return ui::ListBoxEntries(Control(ListsPage::kCatList));
  }
  std::vector<std::wstring> Items() const {
    return ui::ListBoxEntries(Control(ListsPage::kItemList));
  }
  int SelectedCategory() const { return ui::ListBoxSelection(Control(ListsPage::kCatList)); }
  int SelectedItem() const { return ui::ListBoxSelection(Control(ListsPage::kItemList)); }

  PageButtons Buttons() const {
    auto on = [this](HWND h) { return h && IsWindowEnabled(h) != FALSE; };
    return {on(Control(ListsPage::kBtnAddCat)),
            on(Control(ListsPage::kBtnEditCat)),
            on(Control(ListsPage::kBtnDelCat)),
            on(Control(ListsPage::kBtnAddItem)),
            on(Control(ListsPage::kBtnEditItem)),
            on(Control(ListsPage::kBtnDelItem)),
            on(WizardButton(kBtnSave))};
  }

  // Waits until the creator has handled what was posted to it.
  void Settle() const { ui::Settle(wizard_); }
  // Presses a page-2 button (or the save button) and lets it act; a modal
  // window it opens stays up.
  void Press(int id) {
    ui::PressButton(id == kBtnSave ? WizardButton(kBtnSave) : Control(id));
    Settle();
  }
  void ClickCategory(int index) {
    ui::ClickListBoxEntry(Control(ListsPage::kCatList), index);
    Settle();
  }
  void ClickItem(int index) {
    ui::ClickListBoxEntry(Control(ListsPage::kItemList), index);
    Settle();
  }

  // The message box now up: its caption and text; answered with `button`.
  ui::MessageBoxInfo Answer(const std::wstring& button) {
    auto box = ui::WaitForMessageBox(pid(), ui::kWait);
    if (!box) {
      ADD_FAILURE() << "no message box";
      return {};
    }
    EXPECT_TRUE(ui::AnswerMessageBox(*box, button))
        << "no button " << std::string(button.begin(), button.end());
    EXPECT_TRUE(ui::WaitForWindowGone(box->hwnd, ui::kWait));
    Settle();
    return *box;
  }

  // The input box titled `title`: `answer` typed, then Enter (or Esc when
  // `cancel`).
  bool AnswerInput(const std::wstring& title, const std::wstring& answer, bool cancel = false) {
    HWND box = ui::WaitForDialog(pid(), title, ui::kWait);
    if (!box) return false;
    HWND field = GetDlgItem(box, 100);
    ui::SetEditText(field, answer);
    ui::PressKey(field, cancel ? VK_ESCAPE : VK_RETURN);
    const bool gone = ui::WaitForWindowGone(box, ui::kWait);
    Settle();
    return gone;
  }

  // "Agregar" of the categories, answered with `name`.
  bool AddCategory(const std::wstring& name) {
    Press(ListsPage::kBtnAddCat);
    return AnswerInput(texts::kAddCategoryTitle, name);
  }

  // The item editor with this caption, once it is up.
  HWND WaitForForm(const std::wstring& caption) {
    return ui::WaitForDialog(pid(), caption, ui::kWait);
  }
  // Types the entry's non-empty fields into the item editor.
  static void Type(HWND form, const ItemEntry& e) {
    const std::pair<int, const std::wstring*> fields[] = {
        {0, &e.title}, {5, &e.image},  {1, &e.path},     {7, &e.param},      {2, &e.caption},
        {3, &e.path2}, {8, &e.param2}, {4, &e.caption2}, {6, &e.description}};
    for (const auto& [box, text] : fields) {
      if (!text->empty()) ui::SetEditText(FormBox(form, box), *text);
    }
    if (e.minimize) ui::SetCheck(GetDlgItem(form, ItemForm::kMinimize + 0), true);
    if (e.minimize2) ui::SetCheck(GetDlgItem(form, ItemForm::kMinimize + 1), true);
  }
  // Presses OK (or Cancel) of the item editor and waits for it to go.
  bool CloseForm(HWND form, bool ok = true) {
    Settle();
    ui::ClickButton(GetDlgItem(form, ok ? ItemForm::kBtnOK : IDCANCEL));
    const bool gone = ui::WaitForWindowGone(form, ui::kWait);
    Settle();
    return gone;
  }
  // "Agregar" of the items in the selected category `category`, filled and
  // accepted.
  bool AddItem(const std::wstring& category, const ItemEntry& entry) {
    Press(ListsPage::kBtnAddItem);
    HWND form = WaitForForm(texts::kAddItemCaption + (L"\"" + category + L"\""));
    if (!form) return false;
    Type(form, entry);
    return CloseForm(form);
  }

  const std::wstring& folder() const { return folder_; }
  std::wstring Document() const { return folder_ + L"\\AutoRun.xml"; }

 private:
  std::wstring folder_;
  std::wstring exe_;
  ui::Process process_;
  HWND wizard_ = nullptr;
  HWND page_ = nullptr;  // page 2's panel
};

}  // namespace lists_test
