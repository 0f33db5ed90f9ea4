/*
 * Builds the wizard's categories-and-items page from a table of controls and image buttons, and
 * keeps the controls in step with the `Lists` model. Each handler first asks the model for a guard
 * message and shows it if there is one. Otherwise it asks the author through AskText or an
 * ItemForm, changes `lists_` and calls Show. Show compares the model's view with `shown_`, the
 * view it last applied, so it only refills lists and relabels controls that changed. It also
 * applies the model's save-button state to the host. Save writes the menu document for the current
 * categories.
 */
#include "creator/win/lists_page.h"

#include "creator/texts.h"
#include "creator/win/input_box.h"
#include "creator/win/item_form.h"
#include "creator/win/menu_writer.h"
#include "creator/win/root_directory.h"

namespace creator {

namespace {

// One row per control: its id, window class, text, styles and rectangle in design twips.
struct Design {
  int id;
  const wchar_t* kind;
  const wchar_t* text;
  DWORD style;
  DWORD ex_style;
  int left, top, width, height;  // twips, on the page
};

constexpr DWORD kListStyle =
    WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Every entry below is created in this order by OnCreate, so the order is also the Tab order.
constexpr DWORD kLabelStyle = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;

// In Tab order: each list, then its buttons.
constexpr Design kDesign[] = {
    {ListsPage::kCatlbl, L"STATIC", texts::kNoCategories, kLabelStyle, 0, 360, 120, 3135, 195},
    {ListsPage::kCatList, L"LISTBOX", L"", kListStyle, WS_EX_CLIENTEDGE, 360, 360, 3135, 2205},
    {ListsPage::kBtnAddCat, L"BUTTON", texts::kAdd, kButtonStyle, 0, 360, 2640, 1005, 345},
    {ListsPage::kBtnEditCat, L"BUTTON", texts::kEdit, kButtonStyle | WS_DISABLED, 0, 1440, 2640,
     1005, 345},
    {ListsPage::kBtnDelCat, L"BUTTON", texts::kDelete, kButtonStyle | WS_DISABLED, 0, 2520, 2640,
     1005, 345},
    {ListsPage::kItemlbl, L"STATIC", texts::kNoItems, kLabelStyle, 0, 3720, 120, 3135, 195},
    {ListsPage::kItemList, L"LISTBOX", L"", kListStyle, WS_EX_CLIENTEDGE, 3720, 360, 3135, 2205},
    {ListsPage::kBtnAddItem, L"BUTTON", texts::kAdd, kButtonStyle | WS_DISABLED, 0, 3720, 2640,
     1005, 345},
    {ListsPage::kBtnEditItem, L"BUTTON", texts::kEdit, kButtonStyle | WS_DISABLED, 0, 4800, 2640,
     1005, 345},
    {ListsPage::kBtnDelItem, L"BUTTON", texts::kDelete, kButtonStyle | WS_DISABLED, 0, 5880, 2640,
     1005, 345},
    // Kept empty: nothing is ever written into it.
    {ListsPage::kLblInfoSaved, L"STATIC", L"", kLabelStyle | SS_CENTER, 0, 480, 3120, 6300, 195},
};

struct Picture {
  int id;
  const wchar_t* normal;
  const wchar_t* disabled;
};
// Entries pair with `pictures_` by index. OnCreate loops over `pictures_.size()`, so both must
// hold six entries.
constexpr Picture kPictures[] = {
    {ListsPage::kBtnAddCat, L"ADD_A", L"ADD_D"},   {ListsPage::kBtnEditCat, L"EDI_A", L"EDI_D"},
    {ListsPage::kBtnDelCat, L"DEL_A", L"DEL_D"},   {ListsPage::kBtnAddItem, L"ADD_A", L"ADD_D"},
    {ListsPage::kBtnEditItem, L"EDI_A", L"EDI_D"}, {ListsPage::kBtnDelItem, L"DEL_A", L"DEL_D"},
};

// Redraw is switched off while the list is refilled and switched back on afterwards. Turning
// redraw back on does not repaint, so the list is invalidated explicitly.
void FillList(HWND list, const std::vector<std::wstring>& entries) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::wstring& entry : entries) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// The selection is only set when it differs. An index of -1 makes LB_SETCURSEL clear the
// selection.
void Select(HWND list, int index) {
  if (SendMessageW(list, LB_GETCURSEL, 0, 0) != index) SendMessageW(list, LB_SETCURSEL, index, 0);
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

// Stops at the first control that fails to be made and returns false. In that case no image
// buttons are attached.
bool ListsPage::OnCreate() {
  for (const Design& d : kDesign) {
    if (!layout().Make(hwnd(), d.kind, d.text, d.style, d.ex_style,
                       win::DesignLayout::Twips(d.left, d.top, d.width, d.height), d.id)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    pictures_[i] = std::make_unique<win::ImageButton>();
    pictures_[i]->Implement(Control(kPictures[i].id), kPictures[i].normal, kPictures[i].disabled,
                            win::ImageButton::Align::kLeft, dpi());
  }
  return true;
}

void ListsPage::OnDpiChanged() {
  for (auto& picture : pictures_) picture->SetDpi(dpi());
}

bool ListsPage::HasCategoriesAndItems() const { return lists_.HasCategoriesAndItems(); }

void ListsPage::Save(const tDocConfig& config) {
  WriteMenuDocument(RootDirectory(), config, lists_, host());
}

void ListsPage::Tell(const wchar_t* text) const {
  MessageBoxW(host().Window(), text, texts::kAppTitle, MB_OK);
}

// Repeats until the model reports kNothing or kAdded. A duplicate name shows a warning that quotes
// it, then asks again.
void ListsPage::OnAddCategory() {
  for (;;) {
    const std::wstring name =
        AskText(host().Window(), texts::kAddCategoryPrompt, texts::kAddCategoryTitle);
    switch (lists_.AddCategory(name)) {
      case AddCategoryResult::kNothing:
        return;
      case AddCategoryResult::kAdded:
        Show();
        return;
      case AddCategoryResult::kDuplicate: {
        const std::wstring text =
            texts::kDuplicateCategoryStart + name + texts::kDuplicateCategoryEnd;
        MessageBoxW(host().Window(), text.c_str(), texts::kDuplicateCategoryCaption,
                    MB_OK | MB_ICONEXCLAMATION);
        break;  // and ask again
      }
    }
  }
}

void ListsPage::OnEditCategory() {
  if (const wchar_t* guard = lists_.GuardEditCategory()) return Tell(guard);
  const std::wstring title = texts::kEditCategoryTitle + lists_.SelectedCategory().Caption;
  const std::wstring name = AskText(host().Window(), texts::kEditCategoryPrompt, title);
  // An empty answer leaves the category unchanged.
  if (name.empty()) return;
  lists_.RenameCategory(name);
  Show();
}

void ListsPage::OnDeleteCategory() {
  if (const wchar_t* guard = lists_.GuardDeleteCategory()) return Tell(guard);
  lists_.DeleteCategory();
  Show();
}

void ListsPage::OnAddItem() {
  if (const wchar_t* guard = lists_.GuardAddItem()) return Tell(guard);
  ItemFormInput input;
  input.caption = texts::kAddItemCaption + Quoted(lists_.SelectedCategory().Caption);
  input.ok_text = texts::kAddButton;
  input.cancel_text = texts::kCancelButton;
  input.ok_disabled_until_change = true;
  // A new ItemForm is built for each attempt from the current input. After a duplicate, the form
  // shows the refused values again with OK held off until the title or primary path changes, so
  // the same item cannot be sent back unchanged.
  for (;;) {
    ItemForm form(input);
    const ItemFormResult result = form.Show(host().Window());
    if (!result.Acepte) return;
    if (lists_.AddItem(result.values)) {
      Show();
      return;
    }
    // The warning names the refused title and the selected category.
    const std::wstring text = texts::kDuplicateItemStart + result.values.Title +
                              texts::kDuplicateItemMiddle + lists_.SelectedCategory().Caption +
                              texts::kDuplicateItemEnd;
    MessageBoxW(host().Window(), text.c_str(), texts::kDuplicateItemCaption,
                MB_OK | MB_ICONEXCLAMATION);
    input.values = result.values;  // shown again as the author left them
  }
}

bool ListsPage::OnEditItem(HWND owner) {
  if (const wchar_t* guard = lists_.GuardEditItem()) {
    Tell(guard);
    return false;
  }
  ItemFormInput input;
  input.values = lists_.SelectedItem();
  input.caption = texts::kEditItemCaption + Quoted(input.values.Title);
  input.ok_text = texts::kModifyButton;
  input.cancel_text = texts::kCancelButton;
  ItemForm form(input);
  // With no owner given, the editor is owned by the host's window.
  const ItemFormResult result = form.Show(owner ? owner : host().Window());
  if (!result.Acepte) return false;
  lists_.EditItem(result.values);
  Show();
  return true;
}

bool ListsPage::Holds(int category, int item, const std::wstring& category_name,
                      const std::wstring& title) const {
  const CategoryStore& store = lists_.store();
  // `category` counts from 1 and `lLastCategory` is the last slot's index. For example, with
  // lLastCategory 2, categories 1 to 3 are accepted.
  if (category < 1 || category > store.lLastCategory + 1) return false;
  const clsCategories& held = store.Peek(category - 1);
  const clsItems* found = held.Item(item);
  // Names and titles must match exactly, and a missing item gives false.
  return held.Caption == category_name && found && found->Title == title;
}

bool ListsPage::EditItemAt(int category, int item, HWND owner) {
  // Positions from 1 become the model's slots from 0. Show runs before the editor opens, so the
  // page already shows that selection behind it.
  lists_.SelectCategory(category - 1);
  lists_.SelectItem(item - 1);
  Show();
  return OnEditItem(owner);
}

void ListsPage::OnDeleteItem() {
  if (const wchar_t* guard = lists_.GuardEditItem()) return Tell(guard);
  lists_.DeleteItem();
  Show();
}

void ListsPage::Open(CategoryStore store) {
  lists_.Open(std::move(store));
  Show();
}

void ListsPage::Show() {
  const ListsView& v = lists_.view();
  // A list is only refilled when its entries changed, so its scroll position and selection survive
  // other updates.
  if (v.CatList != shown_.CatList) FillList(Control(kCatList), v.CatList);
  if (v.ItemList != shown_.ItemList) FillList(Control(kItemList), v.ItemList);
  Select(Control(kCatList), v.cat_selected);
  Select(Control(kItemList), v.item_selected);
  if (v.Catlbl != shown_.Catlbl) SetWindowTextW(Control(kCatlbl), v.Catlbl.c_str());
  if (v.Itemlbl != shown_.Itemlbl) SetWindowTextW(Control(kItemlbl), v.Itemlbl.c_str());
  const std::pair<int, bool> buttons[] = {
      {kBtnAddCat, v.BtnAddCat},   {kBtnEditCat, v.BtnEditCat},   {kBtnDelCat, v.BtnDelCat},
      {kBtnAddItem, v.BtnAddItem}, {kBtnEditItem, v.BtnEditItem}, {kBtnDelItem, v.BtnDelItem},
  };
  for (const auto& [id, enabled] : buttons) EnableWindow(Control(id), enabled ? TRUE : FALSE);
  // `BtnSave` is optional. The host's save button is only touched when the model sets it and the
  // button currently carries the save-configuration text, because the same button has other roles.
  // Either way the model is told the state was applied.
  if (v.BtnSave) {
    HWND save = host().SaveButton();
    if (save && win::GetText(save) == texts::kSaveConfig) {
      EnableWindow(save, *v.BtnSave ? TRUE : FALSE);
    }
    lists_.SaveButtonApplied();
  }
  // The view is recorded after SaveButtonApplied, so `shown_` holds the state the model has after
  // that call.
  shown_ = lists_.view();

  // A button that has just been disabled loses the keyboard to the lists.
  const HWND focus = GetFocus();
  if (focus && IsChild(hwnd(), focus) && !IsWindowEnabled(focus)) {
    // Focus moves to the item Add button if it is enabled, otherwise to the category list.
    SetFocus(Control(IsWindowEnabled(Control(kBtnAddItem)) ? kBtnAddItem : kCatList));
  }
}

LRESULT ListsPage::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  // Only control notifications are handled. WM_COMMAND from a menu or an accelerator has no
  // control handle and goes to Default.
  if (msg != WM_COMMAND || !lparam) return Default(msg, wparam, lparam);
  const int id = LOWORD(wparam);
  const int code = HIWORD(wparam);
  switch (id) {
    case kCatList:
      if (code == LBN_SELCHANGE) {
        lists_.SelectCategory(
            static_cast<int>(SendMessageW(Control(kCatList), LB_GETCURSEL, 0, 0)));
        Show();
      } else if (code == LBN_DBLCLK) {
        OnEditCategory();
      }
      return 0;
    case kItemList:
      if (code == LBN_SELCHANGE) {
        lists_.SelectItem(static_cast<int>(SendMessageW(Control(kItemList), LB_GETCURSEL, 0, 0)));
        // The list box already shows the new selection, so only the record is updated. Without a
        // full Show, the labels and buttons stay as they were.
        shown_.item_selected = lists_.view().item_selected;
      } else if (code == LBN_DBLCLK) {
        OnEditItem();
      }
      return 0;
    default:
      break;
  }
  if (code != BN_CLICKED) return Default(msg, wparam, lparam);
  switch (id) {
    case kBtnAddCat:
      OnAddCategory();
      return 0;
    case kBtnEditCat:
      OnEditCategory();
      return 0;
    case kBtnDelCat:
      OnDeleteCategory();
      return 0;
    case kBtnAddItem:
      OnAddItem();
      return 0;
    case kBtnEditItem:
      OnEditItem();
      return 0;
    case kBtnDelItem:
      OnDeleteItem();
      return 0;
    default:
      return Default(msg, wparam, lparam);
  }
}

}  // namespace creator
