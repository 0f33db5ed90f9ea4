/*
 * Tests the menu model. clsCategories keeps items in order under keys taken from their titles when
 * they are added. CategoryStore keeps categories in slots, with lLastCategory marking the last one
 * in use. Item positions start at 1, keys ignore letter case beyond ASCII, and a bad position or
 * missing key gives nullptr rather than failing. Deleting a category moves later slots forward
 * with their items. Deleting the only one releases its slot. Reading a released slot gives an
 * empty category.
 */
#include "creator/model.h"

#include <gtest/gtest.h>

namespace {

using creator::CategoryStore;
using creator::clsCategories;
using creator::clsItems;

// The installer follows the title, so a test can tell which of two same-keyed items was kept.
clsItems Titled(const std::wstring& title) {
  clsItems item;
  item.Title = title;
  item.Installer = title + L".exe";
  return item;
}

TEST(ItemCollection, KeysAreUniqueIgnoringLetterCase) {
  clsCategories category;
  ASSERT_NE(category.AddSubItem(Titled(L"Setup")), nullptr);
  EXPECT_EQ(category.AddSubItem(Titled(L"SETUP")), nullptr);
  // Letter case is folded for accented Latin and Cyrillic letters too, not only ASCII.
  ASSERT_NE(category.AddSubItem(Titled(L"Árbol Ñandú")), nullptr);
  EXPECT_EQ(category.AddSubItem(Titled(L"árbol ñANDÚ")), nullptr);
  // AddSubItem returns the stored item, so the pointer equals the one found at position 3.
  clsItems* dom = category.AddSubItem(Titled(L"ДОМ"));
  EXPECT_EQ(dom, category.Item(3));
  EXPECT_EQ(category.AddSubItem(Titled(L"дом")), nullptr);
  EXPECT_EQ(category.Count(), 3);

  ASSERT_NE(category.Item(L"setup"), nullptr);
  EXPECT_EQ(category.Item(L"setup")->Installer, L"Setup.exe");  // the first one stays
  EXPECT_EQ(category.Item(L"ÁRBOL ÑANDÚ"), category.Item(2));
  EXPECT_TRUE(category.Exists(L"sEtUp"));
  EXPECT_FALSE(category.Exists(L"Setup "));  // no trimming
}

TEST(ItemCollection, ItemByPositionOrKeyNeverFails) {
  clsCategories category;
  EXPECT_EQ(category.Item(1), nullptr);
  category.AddSubItem(Titled(L"Uno"));
  category.AddSubItem(Titled(L"Dos"));
  // Positions count from 1, so 0, -1 and anything past Count() give nullptr.
  for (long position : {-1L, 0L, 3L, 1000L}) {
    EXPECT_EQ(category.Item(position), nullptr) << position;
    EXPECT_FALSE(category.Exists(position)) << position;
  }
  EXPECT_EQ(category.Item(L"Tres"), nullptr);
  EXPECT_EQ(category.Item(L""), nullptr);
  EXPECT_EQ(category.Item(2)->Title, L"Dos");
  category.Remove(7);  // nothing there: nothing happens
  category.Remove(L"tres");
  EXPECT_EQ(category.Count(), 2);
}

TEST(ItemCollection, AKeyStaysWhenTheTitleIsEdited) {
  clsCategories category;
  category.AddSubItem(Titled(L"A"));
  // Editing a title through the pointer does not change the key the item was stored under.
  category.Item(1)->Title = L"B";

  EXPECT_EQ(category.AddSubItem(Titled(L"a")), nullptr);  // "A" is still the key
  clsItems* second_b = category.AddSubItem(Titled(L"B"));
  ASSERT_NE(second_b, nullptr);
  EXPECT_EQ(category.Count(), 2);
  EXPECT_EQ(category.Item(1)->Title, L"B");
  EXPECT_EQ(category.Item(2)->Title, L"B");
  EXPECT_EQ(category.Item(L"b"), second_b);  // by key: the one added as "B"
  EXPECT_EQ(category.Item(L"A"), category.Item(1));

  category.Remove(L"A");
  EXPECT_EQ(category.Count(), 1);
  EXPECT_EQ(category.Item(1), second_b);  // items do not move in memory
  ASSERT_NE(category.AddSubItem(Titled(L"A")), nullptr);
  // Clear also drops the keys, so "A" can be added again.
  category.Clear();
  EXPECT_EQ(category.Count(), 0);
  EXPECT_NE(category.AddSubItem(Titled(L"A")), nullptr);
}

// Lists captions by slot from 0 to SlotCount() - 1. It uses Peek, which needs only a const store.
std::vector<std::wstring> Captions(const CategoryStore& store) {
  std::vector<std::wstring> captions;
  for (long slot = 0; slot < store.SlotCount(); ++slot)
    captions.push_back(store.Peek(slot).Caption);
  return captions;
}

// Three categories, each with items "<caption> 1" and "<caption> 2", so moved items can be matched
// to their category by title.
CategoryStore ThreeCategories() {
  CategoryStore store;
  store.AddFirstCategory(L"Uno");
  store.AppendCategory(L"Dos");
  store.AppendCategory(L"Tres");
  for (long slot = 0; slot < 3; ++slot) {
    creator::AddItemToCategory(store, slot, Titled(store.At(slot).Caption + L" 1"));
    creator::AddItemToCategory(store, slot, Titled(store.At(slot).Caption + L" 2"));
  }
  return store;
}

TEST(CategoryStore, DeletingMovesLaterCategoriesForwardWithTheirItems) {
  struct Case {
    long deleted;
    std::vector<std::wstring> left;
  };
  for (const Case& c :
       {Case{0, {L"Dos", L"Tres"}}, Case{1, {L"Uno", L"Tres"}}, Case{2, {L"Uno", L"Dos"}}}) {
    CategoryStore store = ThreeCategories();
    store.DeleteCategory(c.deleted);
    EXPECT_EQ(Captions(store), c.left) << c.deleted;
    // lLastCategory is the zero-based index of the last category: 1 with two left.
    EXPECT_EQ(store.lLastCategory, 1);
    for (long slot = 0; slot < 2; ++slot) {
      const clsCategories& category = store.Peek(slot);
      ASSERT_EQ(category.Count(), 2);
      EXPECT_EQ(category.Item(2)->Title, category.Caption + L" 2");
    }
  }
}

// -1 means no category. After the only one is deleted, one empty released slot remains.
TEST(CategoryStore, TheOnlyCategoryReleasesItsSlot) {
  CategoryStore store;
  EXPECT_EQ(store.lLastCategory, -1);
  store.AddFirstCategory(L"Juegos");
  creator::AddItemToCategory(store, 0, Titled(L"Uno"));
  store.DeleteCategory(0);
  EXPECT_EQ(store.lLastCategory, -1);
  ASSERT_EQ(store.SlotCount(), 1);  // released, still there
  EXPECT_EQ(store.Peek(0).Caption, L"");
  EXPECT_EQ(store.Peek(0).Count(), 0);

  store.AddFirstCategory(L"Programas");  // a new one-slot store
  EXPECT_EQ(Captions(store), std::vector<std::wstring>{L"Programas"});
  EXPECT_EQ(store.At(0).Count(), 0);
}

TEST(CategoryStore, ReleasedSlotsReadAsEmptyCategories) {
  CategoryStore store = ThreeCategories();
  // ReleaseAll empties every slot but leaves lLastCategory at 2.
  store.ReleaseAll();
  EXPECT_EQ(store.lLastCategory, 2);
  EXPECT_EQ(Captions(store), (std::vector<std::wstring>{L"", L"", L""}));
  clsCategories& fresh = store.At(1);  // reading occupies the slot with a new category
  EXPECT_EQ(fresh.Count(), 0);
  fresh.Caption = L"Nueva";
  EXPECT_EQ(store.Peek(1).Caption, L"Nueva");
  EXPECT_EQ(store.Peek(7).Count(), 0);  // beyond the store: empty, no failure
}

TEST(CategoryStore, AddItemToCategoryRefusesATakenKeyPerCategory) {
  CategoryStore store;
  store.AddFirstCategory(L"Juegos");
  store.AppendCategory(L"Programas");
  EXPECT_TRUE(creator::AddItemToCategory(store, 0, Titled(L"Setup")));
  EXPECT_FALSE(creator::AddItemToCategory(store, 0, Titled(L"SETUP")));
  EXPECT_TRUE(creator::AddItemToCategory(store, 1, Titled(L"SETUP")));  // another category
  EXPECT_EQ(store.Peek(0).Count(), 1);
  EXPECT_EQ(store.Peek(1).Count(), 1);
}

}  // namespace
