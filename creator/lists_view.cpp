/*
 * Keeps ListsView in step with the CategoryStore. Each event changes the store, then rebuilds one
 * or both lists through RefreshCategoryList and RefreshItemList, which also set the labels and the
 * button states. Category list indexes equal store slots (from 0), while the store addresses items
 * by position from 1, so an item list index is shifted by one to reach its item. Rebuilding the
 * category list drops the category selection, so events that need one afterwards call
 * SelectCategory.
 */
#include "creator/lists_view.h"

#include "creator/texts.h"
#include "document/decimal_text.h"

namespace creator {

ListsView::ListsView() : Catlbl(texts::kNoCategories), Itemlbl(texts::kNoItems) {}

// ------------------------------------------------------------------ Stuff ----

void Lists::RefreshCategoryList() {
  view_.CatList.clear();
  // lLastCategory is the last filled slot, so with slots 0 to 2 three captions are listed and the
  // label shows the count 3.
  for (long slot = 0; slot <= store_.lLastCategory; ++slot) {
    view_.CatList.push_back(store_.Peek(slot).Caption);
  }
  view_.cat_selected = -1;
  view_.Catlbl = texts::kCategoriesCount + document::DecimalText(store_.lLastCategory + 1);
  // Any refresh from a non-empty store enables these four again; DeleteCategory disables them
  // itself when the last category goes.
  view_.BtnAddCat = view_.BtnEditCat = view_.BtnDelCat = view_.BtnAddItem = true;
}

void Lists::RefreshItemList(long slot) {
  view_.ItemList.clear();
  view_.item_selected = -1;
  // An out-of-range slot leaves the item list empty and unselected, and its label and buttons as
  // they were.
  if (slot < 0 || slot >= store_.SlotCount()) return;  // nothing to list: the steps fail
  const clsCategories& category = store_.At(slot);
  for (long position = 1; position <= category.Count(); ++position) {
    view_.ItemList.push_back(category.Item(position)->Title);
  }
  const bool has_items = category.Count() > 0;
  view_.Itemlbl = has_items ? texts::kItemsCount + document::DecimalText(category.Count())
                            : std::wstring(texts::kNoItems);
  view_.BtnAddCat = view_.BtnEditItem = view_.BtnDelItem = has_items;
  // The last title is selected: with three titles, index 2.
  if (has_items) view_.item_selected = static_cast<int>(view_.ItemList.size()) - 1;
  // The menu document can be saved only once the selected category has an item.
  view_.BtnSave = view_.BtnAddItem && view_.BtnAddCat;
}

// ----------------------------------------------------------------- events ----

AddCategoryResult Lists::AddCategory(const std::wstring& name) {
  if (name.empty()) return AddCategoryResult::kNothing;
  // A duplicate is searched for only in a non-empty store; the first category goes through
  // AddFirstCategory instead.
  if (store_.lLastCategory == -1) {
    store_.AddFirstCategory(name);
  } else {
    for (long slot = 0; slot < store_.SlotCount(); ++slot) {
      if (store_.Peek(slot).Caption == name) return AddCategoryResult::kDuplicate;
    }
    store_.AppendCategory(name);
  }
  RefreshCategoryList();
  SelectCategory(static_cast<int>(view_.CatList.size()) - 1);
  return AddCategoryResult::kAdded;
}

void Lists::Open(CategoryStore store) {
  store_ = std::move(store);
  // An empty store leaves the view exactly as it was shown.
  if (store_.lLastCategory < 0) return;
  RefreshCategoryList();
  SelectCategory(static_cast<int>(view_.CatList.size()) - 1);
}

void Lists::SelectCategory(int index) {
  if (index < 0 || index >= static_cast<int>(view_.CatList.size())) return;
  view_.cat_selected = index;
  RefreshItemList(index);
}

void Lists::RenameCategory(const std::wstring& name) {
  if (name.empty() || view_.cat_selected < 0) return;
  store_.At(view_.cat_selected).Caption = name;
  // The refresh leaves no category selected; the item list stays as it was shown.
  RefreshCategoryList();
}

void Lists::DeleteCategory() {
  const int count = static_cast<int>(view_.CatList.size());
  if (count == 0 || view_.cat_selected < 0) return;
  store_.DeleteCategory(view_.cat_selected);
  // RefreshCategoryList would enable Edit, Delete and Add item, so the removal of the last
  // category sets the empty view by hand.
  if (count == 1) {
    view_.CatList.clear();
    view_.cat_selected = -1;
    view_.ItemList.clear();
    view_.item_selected = -1;
    view_.Catlbl = texts::kNoCategories;
    view_.BtnAddCat = true;
    view_.BtnEditCat = view_.BtnDelCat = view_.BtnAddItem = false;
    return;
  }
  RefreshCategoryList();
}

bool Lists::AddItem(const clsItems& values) {
  if (view_.cat_selected < 0) return false;
  if (!AddItemToCategory(store_, view_.cat_selected, values)) return false;
  RefreshItemList(view_.cat_selected);
  return true;
}

void Lists::EditItem(const clsItems& values) {
  if (view_.cat_selected < 0) return;
  // item_selected is a list index from 0 and the category counts from 1, so index 0 is Item(1); a
  // null result changes nothing.
  clsItems* item = store_.At(view_.cat_selected).Item(view_.item_selected + 1);
  if (!item) return;
  *item = values;
  RefreshItemList(view_.cat_selected);
}

void Lists::DeleteItem() {
  if (view_.cat_selected < 0) return;
  store_.At(view_.cat_selected).Remove(view_.item_selected + 1);
  // Reselecting the category rebuilds its items and selects the last one.
  SelectCategory(view_.cat_selected);
}

// ----------------------------------------------------------------- guards ----

const wchar_t* Lists::GuardEditCategory() const {
  if (view_.CatList.empty()) return texts::kNoCategoryToDelete;
  if (view_.cat_selected < 0) return texts::kSelectCategoryFirst;
  return nullptr;
}

const wchar_t* Lists::GuardDeleteCategory() const {
  if (view_.CatList.empty()) return texts::kCreateCategoryFirst;
  if (view_.cat_selected < 0) return texts::kSelectCategoryFirst;
  return nullptr;
}

// Adding an item needs the same two conditions as deleting a category, so the messages are shared.
const wchar_t* Lists::GuardAddItem() const { return GuardDeleteCategory(); }

const wchar_t* Lists::GuardEditItem() const {
  if (view_.CatList.empty()) return texts::kCreateCategoryFirst;
  if (view_.cat_selected < 0) return texts::kSelectCategory;
  if (view_.ItemList.empty()) return texts::kNoItemToDelete;
  if (view_.item_selected < 0) return texts::kSelectItemFirst;
  return nullptr;
}

const clsCategories& Lists::SelectedCategory() const { return store_.Peek(view_.cat_selected); }

const clsItems& Lists::SelectedItem() const {
  // With no item selected Item(0) is asked; a null answer yields this default-constructed item.
  static const clsItems kNone;
  const clsItems* item = SelectedCategory().Item(view_.item_selected + 1);
  return item ? *item : kNone;
}

}  // namespace creator
