// The creator's menu model: items, categories and the category store the
// author fills on the lists page and the menu document is written from. Text
// is held as the author typed it (UTF-16).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace creator {

// clsItems: one menu item, one item box of the launcher.
struct clsItems {
  std::wstring Title;
  std::wstring Imagen;
  std::wstring Description;
  std::wstring Installer;  // primary button: file, folder or address
  std::wstring Param1;
  std::wstring InstallerBtnCaption;  // empty: the launcher's default caption
  bool InstallerBtnMinimize = false;
  std::wstring KeyGen;  // secondary button; empty hides it
  std::wstring Param2;
  std::wstring KeyGenBtnCaption;
  bool KeyGenBtnMinimize = false;
};

// Keys compare ignoring letter case (Latin, Greek and Cyrillic letters).
bool SameKey(const std::wstring& a, const std::wstring& b);

// clsCategories: one category, one tab. Its items are kept in the order they
// were added, each under the title it had then; that key never changes, also
// when the title is edited, and no two keys of a category differ only in
// letter case.
class clsCategories {
 public:
  std::wstring Caption;

  // Appends a copy of `values` under the key values.Title. nullptr, and
  // nothing added, when the key is taken.
  clsItems* AddSubItem(const clsItems& values);
  // An item of a document opened for editing. Its title may repeat another
  // one here (the editor never allows that, a person writing the document
  // may): it is appended all the same, under a key no title can take, so that
  // keys stay unique and nothing of the document is lost.
  clsItems* AddOpenedItem(const clsItems& values);
  // By position (from 1) or by key; nullptr when there is none.
  clsItems* Item(long position);
  clsItems* Item(const std::wstring& key);
  const clsItems* Item(long position) const;
  long Count() const { return static_cast<long>(items_.size()); }
  void Remove(long position);
  void Remove(const std::wstring& key);
  void Clear() { items_.clear(); }
  bool Exists(long position) const { return Item(position) != nullptr; }
  bool Exists(const std::wstring& key) const;

 private:
  struct Entry {
    std::wstring key;
    std::unique_ptr<clsItems> item;  // stays where it is while others come and go
  };
  std::vector<Entry> items_;
};

// The category store (`arrCategories`, `lLastCategory`): slots in tab order.
// A released slot reads as a new empty category, which then occupies it.
class CategoryStore {
 public:
  long lLastCategory = -1;  // the last slot's index; -1 while there is no category

  // Number of slots, released ones included.
  long SlotCount() const { return static_cast<long>(arrCategories_.size()); }
  // The category in `slot` (0 <= slot < SlotCount()).
  clsCategories& At(long slot);
  // Read-only view; a released slot (or one that does not exist) gives an
  // empty category.
  const clsCategories& Peek(long slot) const;

  // Stuff: the store's routines.
  void AddFirstCategory(const std::wstring& vData);
  void AppendCategory(const std::wstring& vData);
  // Drops the category in `slot` and moves the later ones forward; the only
  // category instead has its slot released and leaves the store without
  // categories (lLastCategory -1, the one released slot kept).
  void DeleteCategory(long slot);
  // After the document is written: every category emptied, every slot
  // released; lLastCategory stays.
  void ReleaseAll();

 private:
  std::vector<std::unique_ptr<clsCategories>> arrCategories_;
};

// AddItemToCategory: adds `values` to the category unless its title is a key
// there already. False for a duplicate (the caller tells the author).
bool AddItemToCategory(CategoryStore& store, long slot, const clsItems& values);

}  // namespace creator
