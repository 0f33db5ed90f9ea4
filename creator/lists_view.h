// ListsView: what the lists page shows (both lists, their labels and
// selections, the enabled state of its six buttons and what it asks of the
// save button), kept in step with the category store by the page's events.
// The page's handlers ask the author (input box, item editor, messages), call
// one event here, and put the view on the controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "creator/model.h"

namespace creator {

struct ListsView {
  std::vector<std::wstring> CatList;
  int cat_selected = -1;  // -1: nothing selected
  std::wstring Catlbl;
  std::vector<std::wstring> ItemList;
  int item_selected = -1;
  std::wstring Itemlbl;

  bool BtnAddCat = true;
  bool BtnEditCat = false;
  bool BtnDelCat = false;
  bool BtnAddItem = false;
  bool BtnEditItem = false;
  bool BtnDelItem = false;
  // Set by each item-list refresh: what the save button becomes when it is in
  // its menu-document role. nullopt: leave it as it is.
  std::optional<bool> BtnSave;

  ListsView();
};

enum class AddCategoryResult { kNothing, kDuplicate, kAdded };

class Lists {
 public:
  const ListsView& view() const { return view_; }
  CategoryStore& store() { return store_; }
  const CategoryStore& store() const { return store_; }

  // The save button has been set from view().BtnSave.
  void SaveButtonApplied() { view_.BtnSave.reset(); }

  // ---- what the author did; each leaves the view as the page shows it next
  // "Agregar" of the categories with the answer of the input box. An empty
  // answer does nothing; a caption already in the store (exactly, letter
  // case included) is a duplicate and the author is asked again.
  AddCategoryResult AddCategory(const std::wstring& name);
  // A click on CatList (also when the page selects an entry itself).
  void SelectCategory(int index);
  void SelectItem(int index) { view_.item_selected = index; }
  // "Editar" of the categories: the selected one is renamed (no duplicate test).
  void RenameCategory(const std::wstring& name);
  // "Borrar" of the categories: the selected one goes.
  void DeleteCategory();
  // "Agregar" of the items: false (nothing changes) when the title is already
  // a key of the selected category.
  bool AddItem(const clsItems& values);
  // "Modificar": the selected item takes these values and keeps its key.
  void EditItem(const clsItems& values);
  // "Borrar" of the items: the selected item goes.
  void DeleteItem();
  // A document opened for editing: its categories replace the store, and the
  // lists show them as after the author's own last step (the last category
  // selected, its last item too).
  void Open(CategoryStore store);
  // The menu document has been written: the store is emptied.
  void Saved() { store_.ReleaseAll(); }

  // ---- the guards of the handlers: the message to show, or nullptr to go on
  const wchar_t* GuardEditCategory() const;
  const wchar_t* GuardDeleteCategory() const;
  const wchar_t* GuardAddItem() const;
  // Also for "Borrar" of the items.
  const wchar_t* GuardEditItem() const;

  // The selected category and item (guards passed).
  const clsCategories& SelectedCategory() const;
  const clsItems& SelectedItem() const;

  // Both lists have entries: the save button's state on returning to the page.
  bool HasCategoriesAndItems() const { return !view_.CatList.empty() && !view_.ItemList.empty(); }

 private:
  // Stuff.
  void RefreshCategoryList();
  void RefreshItemList(long slot);

  CategoryStore store_;
  ListsView view_;
};

}  // namespace creator
