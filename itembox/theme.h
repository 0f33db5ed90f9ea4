// Colour presets chosen through the `Theme` property.
#pragma once

#include <cstdint>
#include <optional>

#include "itembox/properties.h"

namespace itembox {

struct ThemeColours {
  Colour HeaderLightColor;
  Colour HeaderDarkColor;
  Colour BackLightColor;  // used by the creator copy only
  Colour BackDarkColor;   // used by the creator copy only
  Colour BorderColor;
  Colour TextColor;
};

// The preset of `theme` for `variant`: launcher 0 and 1, creator 0 to 11;
// nullopt for any other value.
std::optional<ThemeColours> ThemePreset(Variant variant, std::int32_t theme);

// Assigns the preset of `props.Theme`: the launcher copy sets its four colours,
// the creator copy also the two body colours. Any other value changes nothing.
// Returns whether a preset was assigned.
bool ApplyTheme(ItemBoxProperties& props, Variant variant);

}  // namespace itembox
