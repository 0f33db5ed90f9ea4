// The item box's stored state: its property values as a set of named values.
// A new item box in the launcher is made from the template box's set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "itembox/properties.h"

namespace itembox {

// Colours are kept as their 32-bit pattern, like every other integer.
using StoredValue = std::variant<bool, std::int32_t, std::wstring>;

// Named values; key comparison ignores letter case.
class ItemBoxState {
 public:
  // Keeps `value` under `key`; a value equal to the key's default is not
  // kept, so reading it later gives the default again.
  void Write(std::string_view key, const StoredValue& value, const StoredValue& default_value);
  // The value under `key`; `default_value` when the key is missing or holds a
  // value of another kind.
  StoredValue Read(std::string_view key, const StoredValue& default_value) const;
  bool Has(std::string_view key) const;
  std::size_t size() const { return values_.size(); }

 private:
  std::size_t Find(std::string_view key) const;  // size() when missing
  std::vector<std::pair<std::string, StoredValue>> values_;
};

// The stored state of a box with these properties. `Info` is always stored
// empty, so a description never travels with the state.
ItemBoxState SaveState(const ItemBoxProperties& props, Variant variant);

// The properties that a stored state gives. Only assigns: no theme is applied.
ItemBoxProperties LoadState(const ItemBoxState& state, Variant variant);

// The properties of a new box made as a copy of a template box: every stored
// value of the template, and an empty description.
ItemBoxProperties PropertiesForCopy(const ItemBoxState& template_state, Variant variant);

// The launcher's template box as designed: theme 1 with its four colours.
ItemBoxState LauncherTemplateState();

}  // namespace itembox
