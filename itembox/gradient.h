// The vertical colour gradient of the header strip and of the creator's body.
#pragma once

#include <optional>
#include <vector>

#include "document/colour.h"

namespace itembox {

// The colours (0x00BBGGRR) of `lines` lines running from `top` (first line) to
// `bottom` (last line); each channel of line y is a − y·(a − b)/(lines − 1),
// rounded to the nearest integer with ties to even. System colours are
// translated through `lookup` first; nullopt when one cannot be translated.
// A single line takes the top colour.
std::optional<std::vector<document::Colour>> GradientLines(document::Colour top,
                                                           document::Colour bottom, int lines,
                                                           document::SystemColourLookup lookup);

}  // namespace itembox
