/*
 * Holds the menu model's item lists and category store. Each category keeps key and item pairs in
 * the order they were added, and each item lives on the heap so that a pointer handed out stays
 * valid while other items come and go. Every lookup, duplicate check and removal by key goes
 * through SameKey, so keys compare with letter case folded. Store slots can be released to null:
 * At puts a new empty category there, while Peek answers with a shared empty one and changes
 * nothing.
 */
#include "creator/model.h"

#include <algorithm>
#include <string>

#include "document/decimal_text.h"
#include "document/letter_case.h"

namespace creator {

// Lengths must match first; then each UTF-16 unit is folded on its own and compared at the same
// position.
bool SameKey(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return document::FoldLetterCase(static_cast<char32_t>(x)) ==
                  document::FoldLetterCase(static_cast<char32_t>(y));
         });
}

// ---------------------------------------------------------- clsCategories ----

clsItems* clsCategories::AddSubItem(const clsItems& values) {
  if (Exists(values.Title)) return nullptr;
  items_.push_back({values.Title, std::make_unique<clsItems>(values)});
  return items_.back().item.get();
}

clsItems* clsCategories::AddOpenedItem(const clsItems& values) {
  if (clsItems* added = AddSubItem(values)) return added;
  // A title never holds a NUL: the key after it cannot be typed.
  std::wstring key;
  // Tries the title, a NUL and "2", then "3", and so on, until no key matches. A third "Setup"
  // finds the "2" key taken and gets the "3" one.
  for (long n = 2;; ++n) {
    key = values.Title + L'\0' + document::DecimalText(n);
    if (!Exists(key)) break;
  }
  items_.push_back({key, std::make_unique<clsItems>(values)});
  return items_.back().item.get();
}

clsItems* clsCategories::Item(long position) {
  // The const overload does the bounds check. The cast only takes back the constness added for
  // this non-const call.
  return const_cast<clsItems*>(static_cast<const clsCategories*>(this)->Item(position));
}

const clsItems* clsCategories::Item(long position) const {
  if (position < 1 || position > Count()) return nullptr;
  return items_[static_cast<std::size_t>(position - 1)].item.get();
}

// Linear search that returns the first match. While keys stay unique, that match is the only one.
clsItems* clsCategories::Item(const std::wstring& key) {
  for (Entry& e : items_) {
    if (SameKey(e.key, key)) return e.item.get();
  }
  return nullptr;
}

bool clsCategories::Exists(const std::wstring& key) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&key](const Entry& e) { return SameKey(e.key, key); });
}

void clsCategories::Remove(long position) {
  if (position < 1 || position > Count()) return;
  items_.erase(items_.begin() + (position - 1));
}

// Erases every entry whose key matches without regard to letter case; while keys stay unique that
// is at most one.
void clsCategories::Remove(const std::wstring& key) {
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [&key](const Entry& e) { return SameKey(e.key, key); }),
               items_.end());
}

// ---------------------------------------------------------- CategoryStore ----

clsCategories& CategoryStore::At(long slot) {
  // at() throws std::out_of_range for a slot past the vector. A released slot is refilled here, so
  // reading it occupies it.
  std::unique_ptr<clsCategories>& held = arrCategories_.at(static_cast<std::size_t>(slot));
  if (!held) held = std::make_unique<clsCategories>();
  return *held;
}

const clsCategories& CategoryStore::Peek(long slot) const {
  // One shared empty category answers for every released or nonexistent slot, so Peek never
  // allocates.
  static const clsCategories kReleased;
  if (slot < 0 || slot >= SlotCount()) return kReleased;
  const std::unique_ptr<clsCategories>& held = arrCategories_[static_cast<std::size_t>(slot)];
  return held ? *held : kReleased;
}

void CategoryStore::AddFirstCategory(const std::wstring& vData) {
  // Drops every existing slot, released or not, so the first category is always slot 0.
  lLastCategory = 0;
  arrCategories_.clear();
  arrCategories_.push_back(std::make_unique<clsCategories>());
  arrCategories_.back()->Caption = vData;
}

void CategoryStore::AppendCategory(const std::wstring& vData) {
  arrCategories_.push_back(std::make_unique<clsCategories>());
  arrCategories_.back()->Caption = vData;
  lLastCategory = SlotCount() - 1;
}

void CategoryStore::DeleteCategory(long slot) {
  if (slot < 0 || slot >= SlotCount()) return;
  // The lone slot is kept but released: SlotCount stays 1 while lLastCategory says there is none.
  if (SlotCount() == 1) {
    arrCategories_[0].reset();
    lLastCategory = -1;
    return;
  }
  arrCategories_.erase(arrCategories_.begin() + slot);
  // Whichever slot was erased, lLastCategory becomes the new last index.
  lLastCategory = SlotCount() - 1;
}

void CategoryStore::ReleaseAll() {
  for (auto& held : arrCategories_) held.reset();
}

bool AddItemToCategory(CategoryStore& store, long slot, const clsItems& values) {
  return store.At(slot).AddSubItem(values) != nullptr;
}

}  // namespace creator
