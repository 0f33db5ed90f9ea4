// Colour values as the checker prints them.
#pragma once

#include <optional>
#include <string>

#include "document/colour.h"

namespace check {

// "#RRGGBB" of an RGB value 0x00BBGGRR.
std::string HexRgb(document::Colour rgb);

// The index of a system colour value; nullopt for a plain colour.
std::optional<std::uint32_t> SystemColourIndex(document::Colour value);

// What system colour `index` is ("button face"); "" for an index that names none.
std::string SystemColourName(std::uint32_t index);

}  // namespace check
