/*
 * Turns ItemBoxProperties into an ItemBoxState and back through one table, ForEachStored, so
 * saving and loading visit the same keys with the same defaults. Saving writes each field against
 * a new box's value, so only values that differ from a new box are kept. Loading reads each key
 * against that same default. The variant decides which keys take part: body colours for the
 * creator; parameters and minimise flags for the launcher.
 */
#include "itembox/stored_state.h"

#include <algorithm>

#include "document/xml_node.h"
#include "itembox/theme.h"

namespace itembox {

namespace {

// One row per stored property: its key and how to reach the field. Colours
// travel as their bit pattern.
template <typename Visitor>
void ForEachStored(Variant variant, Visitor&& visit) {
  // Defaults are whatever a default-constructed ItemBoxProperties holds. Changing an initialiser
  // in properties.h therefore changes which values get stored.
  const ItemBoxProperties fresh;
  visit("HeaderLightColor", &ItemBoxProperties::HeaderLightColor, fresh.HeaderLightColor);
  visit("HeaderDarkColor", &ItemBoxProperties::HeaderDarkColor, fresh.HeaderDarkColor);
  visit("BorderColor", &ItemBoxProperties::BorderColor, fresh.BorderColor);
  visit("TextColor", &ItemBoxProperties::TextColor, fresh.TextColor);
  if (variant == Variant::kCreator) {
    visit("BackLightColor", &ItemBoxProperties::BackLightColor, fresh.BackLightColor);
    visit("BackDarkColor", &ItemBoxProperties::BackDarkColor, fresh.BackDarkColor);
  }
  visit("Caption", &ItemBoxProperties::Caption, fresh.Caption);
  visit("Style", &ItemBoxProperties::Style, fresh.Style);
  visit("Theme", &ItemBoxProperties::Theme, fresh.Theme);
  visit("BtnSecEna", &ItemBoxProperties::BtnSecEna, fresh.BtnSecEna);
  visit("BtnGoCaption", &ItemBoxProperties::BtnGoCaption, fresh.BtnGoCaption);
  visit("BtnSecCaption", &ItemBoxProperties::BtnSecCaption, fresh.BtnSecCaption);
  visit("Info", &ItemBoxProperties::Info, fresh.Info);
  visit("EXE1", &ItemBoxProperties::EXE1, fresh.EXE1);
  visit("EXE2", &ItemBoxProperties::EXE2, fresh.EXE2);
  if (variant == Variant::kLauncher) {
    // These keys differ in letter case from the field names. Lookups ignore case, so only the
    // spelling kept in the state is affected.
    visit("param1", &ItemBoxProperties::Param1, fresh.Param1);
    visit("param2", &ItemBoxProperties::Param2, fresh.Param2);
    visit("MinimizeIt1", &ItemBoxProperties::Minimized1, fresh.Minimized1);
    visit("MinimizeIt2", &ItemBoxProperties::Minimized2, fresh.Minimized2);
  }
}

StoredValue ToStored(Colour value) { return static_cast<std::int32_t>(value); }
StoredValue ToStored(std::int32_t value) { return value; }
StoredValue ToStored(bool value) { return value; }
StoredValue ToStored(const std::wstring& value) { return value; }

// Read has already swapped a value of the wrong kind for the default, and that default came from
// ToStored of the same field type. So each std::get here finds the alternative it asks for.
void FromStored(const StoredValue& stored, Colour* field) {
  *field = static_cast<Colour>(std::get<std::int32_t>(stored));
}
void FromStored(const StoredValue& stored, std::int32_t* field) {
  *field = std::get<std::int32_t>(stored);
}
void FromStored(const StoredValue& stored, bool* field) { *field = std::get<bool>(stored); }
void FromStored(const StoredValue& stored, std::wstring* field) {
  *field = std::get<std::wstring>(stored);
}

}  // namespace

std::size_t ItemBoxState::Find(std::string_view key) const {
  // A linear search that returns the first case-insensitive match. Write updates such a match
  // rather than adding a second entry, so no key appears twice.
  auto found = std::find_if(values_.begin(), values_.end(), [&](const auto& entry) {
    return document::SameNameIgnoringCase(entry.first, key);
  });
  return static_cast<std::size_t>(found - values_.begin());
}

void ItemBoxState::Write(std::string_view key, const StoredValue& value,
                         const StoredValue& default_value) {
  const std::size_t found = Find(key);
  // Writing a default removes any kept entry, so Has turns false. For example, writing Style 0
  // drops "Style".
  if (value == default_value) {
    if (found != values_.size())
      values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(found));
    return;
  }
  if (found != values_.size()) {
    // An existing entry keeps the key spelling it was first written with.
    values_[found].second = value;
  } else {
    values_.emplace_back(std::string(key), value);
  }
}

StoredValue ItemBoxState::Read(std::string_view key, const StoredValue& default_value) const {
  const std::size_t found = Find(key);
  // A kind mismatch, such as text kept under "Style" and read with an integer default, yields the
  // default.
  if (found == values_.size() || values_[found].second.index() != default_value.index()) {
    return default_value;
  }
  return values_[found].second;
}

bool ItemBoxState::Has(std::string_view key) const { return Find(key) != values_.size(); }

ItemBoxState SaveState(const ItemBoxProperties& props, Variant variant) {
  ItemBoxProperties stored = props;
  // Info is cleared on a copy, so the caller's properties stay as they were.
  stored.Info.clear();
  ItemBoxState state;
  ForEachStored(variant, [&](std::string_view key, auto field, const auto& default_value) {
    state.Write(key, ToStored(stored.*field), ToStored(default_value));
  });
  return state;
}

ItemBoxProperties LoadState(const ItemBoxState& state, Variant variant) {
  ItemBoxProperties props;
  ForEachStored(variant, [&](std::string_view key, auto field, const auto& default_value) {
    FromStored(state.Read(key, ToStored(default_value)), &(props.*field));
  });
  return props;
}

ItemBoxProperties PropertiesForCopy(const ItemBoxState& template_state, Variant variant) {
  ItemBoxProperties props = LoadState(template_state, variant);
  // SaveState never keeps Info, but a state written by other means could. Clearing it here
  // guarantees an empty description.
  props.Info.clear();
  return props;
}

ItemBoxState LauncherTemplateState() {
  ItemBoxProperties props;
  // Worked result: an empty caption differs from the default, and theme 1's four colours all
  // differ from a new box's. BtnGoCaption equals its default, so it is not kept. The state holds
  // six entries: four colours, Caption and Theme.
  props.Caption.clear();
  props.BtnGoCaption = kNewBtnGoCaption;
  props.Theme = 1;
  ApplyTheme(props, Variant::kLauncher);
  return SaveState(props, Variant::kLauncher);
}

}  // namespace itembox
