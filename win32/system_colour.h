// System colours as the running Windows has them.
#pragma once

#include <windows.h>

#include <optional>

#include "document/colour.h"

namespace win {

// RGB of system colour `index` from the system; nullopt when it names none.
std::optional<document::Colour> SystemColour(std::uint32_t index);

// A document colour value as a COLORREF; system colours through the system.
std::optional<COLORREF> ToColorref(document::Colour value);

}  // namespace win
