// Colour values of the menu document: 0x00BBGGRR, or a system colour (top bit
// set, index in the low bits); their text form; their translation to RGB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace document {

using Colour = std::uint32_t;

constexpr Colour kSystemColourFlag = 0x80000000u;
constexpr Colour kButtonFace = kSystemColourFlag | 15;  // "8000000F"
constexpr Colour kButtonText = kSystemColourFlag | 18;

// Colour text to value: one to eight hexadecimal digits, either case, leading
// zeros allowed, nothing else (no sign, prefix or blanks). nullopt otherwise.
std::optional<Colour> ParseColour(const std::string& text);

// How a colour is written: upper-case digits without leading zeros; the
// six-digit form pads a one-digit text to six ("000000" for black), which the
// text and item-box colours use; the window colour is never padded.
enum class ColourPadding { kNone, kOneDigitToSix };
std::string FormatColour(Colour value, ColourPadding padding);

// RGB of system colour `index` as a standard installation has it; nullopt for
// an index that names no system colour.
std::optional<Colour> StandardSystemColour(std::uint32_t index);

// Looks up the RGB value of a system colour index (nullopt when it names none).
using SystemColourLookup = std::optional<Colour> (*)(std::uint32_t index);

// A colour value as RGB: plain values unchanged, system colours through
// `lookup`; nullopt for a system colour that `lookup` does not know.
std::optional<Colour> ToRgb(Colour value, SystemColourLookup lookup = StandardSystemColour);

}  // namespace document
