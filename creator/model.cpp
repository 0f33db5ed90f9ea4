#include "creator/model.h"

#include <algorithm>
#include <string>

#include "document/decimal_text.h"

namespace creator {

namespace {

// The lower-case form of a letter, for the scripts an author of a Western
// medium plausibly types; other characters stand for themselves.
wchar_t FoldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 0x20);
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : static_cast<wchar_t>(c + 0x20);  // Latin-1, not "×"
  if (c == 0x178) return 0xFF;                                           // Ÿ
  if (c >= 0x100 && c <= 0x17F) {                                        // Latin Extended-A
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    const bool odd_is_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool upper = odd_is_upper ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? static_cast<wchar_t>(c + 1) : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<wchar_t>(c + 0x20);  // Greek
  if (c == 0x3C2) return 0x3C3;                                                       // final sigma
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return static_cast<wchar_t>(c + 37);
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return static_cast<wchar_t>(c + 63);
  if (c >= 0x410 && c <= 0x42F) return static_cast<wchar_t>(c + 0x20);  // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return static_cast<wchar_t>(c + 0x50);
  return c;
}

}  // namespace

bool SameKey(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](wchar_t x, wchar_t y) { return FoldCase(x) == FoldCase(y); });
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
  for (long n = 2;; ++n) {
    key = values.Title + L'\0' + document::DecimalText(n);
    if (!Exists(key)) break;
  }
  items_.push_back({key, std::make_unique<clsItems>(values)});
  return items_.back().item.get();
}

clsItems* clsCategories::Item(long position) {
  return const_cast<clsItems*>(static_cast<const clsCategories*>(this)->Item(position));
}

const clsItems* clsCategories::Item(long position) const {
  if (position < 1 || position > Count()) return nullptr;
  return items_[static_cast<std::size_t>(position - 1)].item.get();
}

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

void clsCategories::Remove(const std::wstring& key) {
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [&key](const Entry& e) { return SameKey(e.key, key); }),
               items_.end());
}

// ---------------------------------------------------------- CategoryStore ----

clsCategories& CategoryStore::At(long slot) {
  std::unique_ptr<clsCategories>& held = arrCategories_.at(static_cast<std::size_t>(slot));
  if (!held) held = std::make_unique<clsCategories>();
  return *held;
}

const clsCategories& CategoryStore::Peek(long slot) const {
  static const clsCategories kReleased;
  if (slot < 0 || slot >= SlotCount()) return kReleased;
  const std::unique_ptr<clsCategories>& held = arrCategories_[static_cast<std::size_t>(slot)];
  return held ? *held : kReleased;
}

void CategoryStore::AddFirstCategory(const std::wstring& vData) {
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
  if (SlotCount() == 1) {
    arrCategories_[0].reset();
    lLastCategory = -1;
    return;
  }
  arrCategories_.erase(arrCategories_.begin() + slot);
  lLastCategory = SlotCount() - 1;
}

void CategoryStore::ReleaseAll() {
  for (auto& held : arrCategories_) held.reset();
}

bool AddItemToCategory(CategoryStore& store, long slot, const clsItems& values) {
  return store.At(slot).AddSubItem(values) != nullptr;
}

}  // namespace creator
