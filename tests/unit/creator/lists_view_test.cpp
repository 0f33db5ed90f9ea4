/*
 * Drives creator::Lists through sequences of calls and checks the ListsView it exposes: enabled
 * buttons, list contents, count labels and selected indices. Each test starts from an empty Lists.
 * Categories are added with AddCategory, which selects the new one, and items then go into the
 * selected category. Guards return nullptr when an action is allowed and otherwise the text that
 * explains why not. The tests pin which text wins when several conditions fail. The underlying
 * CategoryStore is read through store() to check what the view does not show.
 */
#include "creator/lists_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "creator/texts.h"

namespace {

using creator::AddCategoryResult;
using creator::clsItems;
using creator::Lists;
namespace texts = creator::texts;

// Builds an item with the given title and a fixed installer. Only the title matters, since it
// decides whether the item clashes with another.
clsItems Titled(const std::wstring& title) {
  clsItems item;
  item.Title = title;
  item.Installer = L"setup.exe";
  return item;
}

// Expected button states after one step. Edit and delete are checked against one shared flag
// because every step expects them to agree.
struct Buttons {
  bool add_cat, edit_del_cat, add_item, edit_del_item;
  std::optional<bool> save;  // nullopt: the save button is left as it was
};

// The page's buttons after each event, as the author meets them.
TEST(ListsView, ButtonStatesFollowEachEvent) {
  Lists lists;
  struct Step {
    const char* what;
    std::function<void()> act;
    Buttons expected;
  };
  // In these steps add_cat is false exactly while a category without items is selected. Renaming
  // or deleting one of several clears the selection, which turns it back on. The first item in a
  // category enables every button and sets the save button to true.
  const std::vector<Step> steps = {
      {"start", [] {}, {true, false, false, false, std::nullopt}},
      {"category added", [&] { lists.AddCategory(L"Juegos"); }, {false, true, true, false, false}},
      {"item added", [&] { lists.AddItem(Titled(L"Uno")); }, {true, true, true, true, true}},
      {"second category added",
       [&] { lists.AddCategory(L"Programas"); },
       {false, true, true, false, false}},
      {"category with items selected",
       [&] { lists.SelectCategory(0); },
       {true, true, true, true, true}},
      {"name edited",
       [&] { lists.RenameCategory(L"Juegos nuevos"); },
       {true, true, true, true, std::nullopt}},
      {"category without items selected",
       [&] { lists.SelectCategory(1); },
       {false, true, true, false, false}},
      {"name edited again",
       [&] { lists.RenameCategory(L"Otros"); },
       {true, true, true, false, std::nullopt}},
      {"with items selected again",
       [&] { lists.SelectCategory(0); },
       {true, true, true, true, true}},
      {"one of several deleted",
       [&] { lists.DeleteCategory(); },
       {true, true, true, true, std::nullopt}},
      {"the other selected", [&] { lists.SelectCategory(0); }, {false, true, true, false, false}},
      {"item added there", [&] { lists.AddItem(Titled(L"Dos")); }, {true, true, true, true, true}},
      {"only category deleted",
       [&] { lists.DeleteCategory(); },
       {true, false, false, true, std::nullopt}},
  };
  // SaveButtonApplied runs after each check. A nullopt expectation therefore means the step itself
  // asked nothing of the save button.
  for (const Step& step : steps) {
    step.act();
    const creator::ListsView& v = lists.view();
    EXPECT_EQ(v.BtnAddCat, step.expected.add_cat) << step.what;
    EXPECT_EQ(v.BtnEditCat, step.expected.edit_del_cat) << step.what;
    EXPECT_EQ(v.BtnDelCat, step.expected.edit_del_cat) << step.what;
    EXPECT_EQ(v.BtnAddItem, step.expected.add_item) << step.what;
    EXPECT_EQ(v.BtnEditItem, step.expected.edit_del_item) << step.what;
    EXPECT_EQ(v.BtnDelItem, step.expected.edit_del_item) << step.what;
    EXPECT_EQ(v.BtnSave, step.expected.save) << step.what;
    lists.SaveButtonApplied();
  }
}

// Category names are compared exactly, so letter case and a trailing space make new names. Item
// titles clash ignoring letter case, but only within one category.
TEST(ListsView, ListsLabelsAndSelections) {
  Lists lists;
  EXPECT_EQ(lists.view().Catlbl, L"Sín Categorias");
  EXPECT_EQ(lists.view().Itemlbl, L"Sín Items");

  // An empty name adds nothing and answers kNothing, not kDuplicate.
  EXPECT_EQ(lists.AddCategory(L""), AddCategoryResult::kNothing);
  EXPECT_EQ(lists.AddCategory(L"Juegos"), AddCategoryResult::kAdded);
  EXPECT_EQ(lists.AddCategory(L"Juegos"), AddCategoryResult::kDuplicate);
  EXPECT_EQ(lists.AddCategory(L"juegos"), AddCategoryResult::kAdded);   // letter case counts
  EXPECT_EQ(lists.AddCategory(L"Juegos "), AddCategoryResult::kAdded);  // no trimming
  EXPECT_EQ(lists.view().CatList, (std::vector<std::wstring>{L"Juegos", L"juegos", L"Juegos "}));
  EXPECT_EQ(lists.view().Catlbl, L"Categorias: 3");
  EXPECT_EQ(lists.view().cat_selected, 2);  // the new one

  lists.SelectCategory(0);
  EXPECT_TRUE(lists.AddItem(Titled(L"Setup")));
  EXPECT_FALSE(lists.AddItem(Titled(L"SETUP")));
  EXPECT_TRUE(lists.AddItem(Titled(L"Otro")));
  EXPECT_TRUE(lists.AddItem(Titled(L"Tercero")));
  EXPECT_EQ(lists.view().Itemlbl, L"Items: 3");
  // The view's item index is zero-based. The third item added is index 2 and stays selected.
  EXPECT_EQ(lists.view().item_selected, 2);

  // Editing or deleting selects the last item, not the one touched.
  lists.SelectItem(0);
  // Changes go to a local copy and reach the store only through EditItem. Store items are numbered
  // from 1, so Item(1) below is the first entry.
  clsItems edited = lists.SelectedItem();
  edited.Title = L"Instalar";
  edited.Description = L"uno\r\ndos";
  lists.EditItem(edited);
  EXPECT_EQ(lists.view().ItemList, (std::vector<std::wstring>{L"Instalar", L"Otro", L"Tercero"}));
  EXPECT_EQ(lists.view().item_selected, 2);
  EXPECT_EQ(lists.store().Peek(0).Item(1)->Description, L"uno\r\ndos");
  EXPECT_FALSE(lists.AddItem(Titled(L"setup")));  // the key stays "Setup"
  // A second "Instalar" is accepted because the edited item is still keyed "Setup". From here the
  // list shows two identical titles.
  EXPECT_TRUE(lists.AddItem(Titled(L"Instalar")));
  lists.SelectItem(1);
  // Deleting view index 1 removes "Otro", and the selection again goes to the last entry.
  lists.DeleteItem();
  EXPECT_EQ(lists.view().ItemList,
            (std::vector<std::wstring>{L"Instalar", L"Tercero", L"Instalar"}));
  EXPECT_EQ(lists.view().item_selected, 2);

  // The same title in another category is accepted.
  lists.SelectCategory(1);
  EXPECT_TRUE(lists.AddItem(Titled(L"Setup")));

  // Renaming to another category's name is accepted and clears the selection;
  // the item list stays.
  lists.SelectCategory(0);
  lists.RenameCategory(L"juegos");
  EXPECT_EQ(lists.view().CatList, (std::vector<std::wstring>{L"juegos", L"juegos", L"Juegos "}));
  EXPECT_EQ(lists.view().cat_selected, -1);
  EXPECT_EQ(lists.view().ItemList.size(), 3u);
}

// On an empty page every guard refuses. Adding or editing an item asks for a category first,
// before any item condition is looked at.
TEST(ListsView, GuardsAnswerInTheirOrder) {
  Lists lists;
  EXPECT_STREQ(lists.GuardEditCategory(), texts::kNoCategoryToDelete);
  EXPECT_STREQ(lists.GuardDeleteCategory(), texts::kCreateCategoryFirst);
  EXPECT_STREQ(lists.GuardAddItem(), texts::kCreateCategoryFirst);
  EXPECT_STREQ(lists.GuardEditItem(), texts::kCreateCategoryFirst);

  lists.AddCategory(L"Juegos");
  EXPECT_EQ(lists.GuardEditCategory(), nullptr);
  EXPECT_EQ(lists.GuardAddItem(), nullptr);
  // With a category selected but no items in it, editing an item answers kNoItemToDelete.
  EXPECT_STREQ(lists.GuardEditItem(), texts::kNoItemToDelete);
  lists.AddItem(Titled(L"Uno"));
  EXPECT_EQ(lists.GuardEditItem(), nullptr);
  // Clearing the item selection while items remain gives a different answer from having no items
  // at all.
  lists.SelectItem(-1);
  EXPECT_STREQ(lists.GuardEditItem(), texts::kSelectItemFirst);

  lists.RenameCategory(L"Juegos 2");  // leaves nothing selected
  EXPECT_STREQ(lists.GuardEditCategory(), texts::kSelectCategoryFirst);
  EXPECT_STREQ(lists.GuardDeleteCategory(), texts::kSelectCategoryFirst);
  EXPECT_STREQ(lists.GuardAddItem(), texts::kSelectCategoryFirst);
  // With no category selected, item editing answers kSelectCategory. That text differs from the
  // kSelectCategoryFirst the other guards give.
  EXPECT_STREQ(lists.GuardEditItem(), texts::kSelectCategory);

  lists.AddCategory(L"Programas");
  lists.DeleteCategory();  // one of several: nothing selected afterwards
  EXPECT_STREQ(lists.GuardEditItem(), texts::kSelectCategory);
}

// Each category gets one item named after it, so the item list shows which category's items the
// view holds after a deletion.
TEST(ListsView, DeletingTheFirstOfThreeKeepsTheOthersItems) {
  Lists lists;
  for (const wchar_t* name : {L"Uno", L"Dos", L"Tres"}) {
    lists.AddCategory(name);
    lists.AddItem(Titled(std::wstring(name) + L" a"));
  }
  // Deleting slot 0 moves "Dos" and "Tres" forward, and the label counts two.
  lists.SelectCategory(0);
  lists.DeleteCategory();
  EXPECT_EQ(lists.view().CatList, (std::vector<std::wstring>{L"Dos", L"Tres"}));
  EXPECT_EQ(lists.view().Catlbl, L"Categorias: 2");
  EXPECT_EQ(lists.view().ItemList, std::vector<std::wstring>{L"Uno a"});  // not refreshed
  lists.SelectCategory(1);
  EXPECT_EQ(lists.view().ItemList, std::vector<std::wstring>{L"Tres a"});
  // Still true: two categories remain and both hold items.
  EXPECT_TRUE(lists.HasCategoriesAndItems());

  // The selection is still on "Tres", which is deleted here, leaving only "Dos".
  lists.DeleteCategory();
  lists.SelectCategory(0);
  lists.DeleteCategory();  // the only one
  EXPECT_TRUE(lists.view().CatList.empty());
  EXPECT_TRUE(lists.view().ItemList.empty());
  EXPECT_EQ(lists.view().Catlbl, L"Sín Categorias");
  EXPECT_EQ(lists.view().Itemlbl, L"Items: 1");  // kept
  EXPECT_FALSE(lists.HasCategoriesAndItems());

  // The next category starts a new store.
  lists.AddCategory(L"Nueva");
  // One slot shows that the released slot from the deleted category was replaced by the new one,
  // not added to.
  EXPECT_EQ(lists.store().SlotCount(), 1);
  EXPECT_EQ(lists.view().CatList, std::vector<std::wstring>{L"Nueva"});
}

}  // namespace
