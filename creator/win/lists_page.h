// ListsPage: page 2 of the wizard, the categories and their items. The lists,
// labels and buttons show the model's view (creator/lists_view.h); the
// handlers ask the author and call its events.
#pragma once

#include <array>
#include <memory>

#include "creator/doc_config.h"
#include "creator/lists_view.h"
#include "creator/win/wizard_page.h"
#include "win32/handles.h"
#include "win32/image_button.h"

namespace creator {

class ListsPage : public WizardPage {
 public:
  // Both lists have at least one entry (`CatList` and `ItemList`).
  bool HasCategoriesAndItems() const;
  // `BtnSave` in its "Configuración" role: writes the menu document into
  // RootDirectory (and, once written, turns the wizard to page 3).
  void Save(const tDocConfig& config);
  // A medium opened for editing: its categories and items fill the lists.
  void Open(CategoryStore store);
  // The categories and items as they stand.
  const CategoryStore& Store() const { return lists_.store(); }
  // Whether the lists hold, in position `item` (from 1) of the category in
  // slot `category` - 1, an item of that title in a category of that name.
  bool Holds(int category, int item, const std::wstring& category_name,
             const std::wstring& title) const;
  // That item selected on the page and opened in the item editor, owned by
  // `owner`; true when the author changed it.
  bool EditItemAt(int category, int item, HWND owner);

  // The controls' ids (unique in the wizard, so tests can find them from its window).
  static constexpr int kCatlbl = 2200;
  static constexpr int kCatList = 2201;
  static constexpr int kBtnAddCat = 2202;
  static constexpr int kBtnEditCat = 2203;
  static constexpr int kBtnDelCat = 2204;
  static constexpr int kItemlbl = 2210;
  static constexpr int kItemList = 2211;
  static constexpr int kBtnAddItem = 2212;
  static constexpr int kBtnEditItem = 2213;
  static constexpr int kBtnDelItem = 2214;
  static constexpr int kLblInfoSaved = 2220;

 protected:
  bool OnCreate() override;
  void OnDpiChanged() override;
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  HWND Control(int id) const { return GetDlgItem(hwnd(), id); }
  // Guard messages and other plain notes: OK only, no icon.
  void Tell(const wchar_t* text) const;
  void OnAddCategory();
  void OnEditCategory();
  void OnDeleteCategory();
  void OnAddItem();
  // True when the author changed the item. The editor is owned by `owner`,
  // or by the wizard.
  bool OnEditItem(HWND owner = nullptr);
  void OnDeleteItem();
  // Puts the model's view on the controls.
  void Show();

  Lists lists_;
  ListsView shown_;  // what the controls show now
  std::array<std::unique_ptr<win::ImageButton>, 6> pictures_;
};

}  // namespace creator
