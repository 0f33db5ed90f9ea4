#include "creator/version_string.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace creator {
namespace {

// The creator's own version block, as the resource compiler writes it.
std::string CreatorVersionBlock() {
  std::ifstream in(std::string(CREATOR_FIXTURES) + "/creator-version-block.bin", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Utf16(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

TEST(ReadVersionString, FindsTheNamedStringsOfARealBlock) {
  const std::string block = CreatorVersionBlock();
  ASSERT_FALSE(block.empty());
  // After a padding NUL ("FileVersion") and without one ("InternalName").
  EXPECT_EQ(FindVersionString(block, 1), u"Fablino, creador de menús de AutoRun");
  EXPECT_EQ(FindVersionString(block, 9), u"1.0.0.0");
  EXPECT_EQ(FindVersionString(block, 2), u"Fablino");
  // The block spells it "OriginalFilename"; letter case does not matter.
  EXPECT_EQ(FindVersionString(block, 5), u"Fablino.exe");
  EXPECT_EQ(FindVersionString(block, 6), u"Fablino");
  EXPECT_EQ(FindVersionString(block, 7), u"1.0.0.0");
}

TEST(ReadVersionString, NameMissingOrNoNameGivesNothing) {
  const std::string block = CreatorVersionBlock();
  EXPECT_EQ(FindVersionString(block, 8), u"");  // no "Comments" here
  EXPECT_EQ(FindVersionString(block, 0), u"");  // nor "CompanyName"
  EXPECT_EQ(FindVersionString(block, 10), u"");
  EXPECT_EQ(FindVersionString(block, -1), u"");
  EXPECT_EQ(FindVersionString("", 1), u"");
}

TEST(ReadVersionString, StopsAtTheEndOfATruncatedBlock) {
  EXPECT_EQ(FindVersionString(Utf16(u"FileVersion"), 9), u"");
  EXPECT_EQ(FindVersionString(Utf16(std::u16string(u"FILEVERSION\0\0"
                                                   u"2.5",
                                                   16)),
                              9),
            u"2.5");
  // An odd last byte is no character.
  EXPECT_EQ(FindVersionString(Utf16(std::u16string(u"Comments\0x", 10)) + "y", 8), u"x");
}

}  // namespace
}  // namespace creator
