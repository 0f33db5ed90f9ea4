// The colour texts the first two pages show and the menu document gets.
#include "creator/colour_text.h"

#include <gtest/gtest.h>

namespace creator {
namespace {

// The rows whose sample text pads one-digit values. The window background row is left out because
// it is never padded.
constexpr ColourRow kPaddedRows[] = {ColourRow::kWindowText, ColourRow::kBoxUpper,
                                     ColourRow::kBoxBack, ColourRow::kBoxBorder,
                                     ColourRow::kBoxText};

// SampleText writes the colour as upper-case hex without leading zeros. For every row but the
// window background, a value of exactly one digit is padded to six. So 0x00000A gives "A" for the
// background and "00000A" for the others, while 0x0000FF and 0xF0 keep two digits everywhere.
// kButtonFace comes out as its eight digits, 8000000F.
TEST(SampleText, WindowBackgroundIsNeverPaddedTheOtherRowsPadOneDigitToSix) {
  const struct {
    document::Colour colour;
    const wchar_t* window_back;
    const wchar_t* padded;
  } cases[] = {
      {0x000000, L"0", L"000000"},      {0x00000A, L"A", L"00000A"},
      {0x0000FF, L"FF", L"FF"},  // two digits are never padded
      {0xFF0000, L"FF0000", L"FF0000"}, {0x00000F0, L"F0", L"F0"},
      {0xFFFFFF, L"FFFFFF", L"FFFFFF"}, {document::kButtonFace, L"8000000F", L"8000000F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SampleText(ColourRow::kWindowBack, c.colour), c.window_back) << std::hex << c.colour;
    for (ColourRow row : kPaddedRows) {
      EXPECT_EQ(SampleText(row, c.colour), c.padded)
          << std::hex << c.colour << " row " << static_cast<int>(row);
    }
  }
}

// StartColour must agree with SampleText. Each row's initial colour, written through SampleText,
// gives the text its page starts with, e.g. 0xE0E0E0 gives "E0E0E0".
TEST(SampleText, RowsStartWithTheirDesignColoursAndTexts) {
  const struct {
    ColourRow row;
    document::Colour colour;
    const wchar_t* text;
  } rows[] = {
      {ColourRow::kWindowBack, 0x8000000F, L"8000000F"}, {ColourRow::kWindowText, 0, L"000000"},
      {ColourRow::kBoxUpper, 0xE0E0E0, L"E0E0E0"},       {ColourRow::kBoxBack, 0xFFFFFF, L"FFFFFF"},
      {ColourRow::kBoxBorder, 0xE0E0E0, L"E0E0E0"},      {ColourRow::kBoxText, 0x808080, L"808080"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(StartColour(r.row), r.colour) << static_cast<int>(r.row);
    EXPECT_EQ(SampleText(r.row, StartColour(r.row)), r.text) << static_cast<int>(r.row);
  }
}

}  // namespace
}  // namespace creator
