#include "win32/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, AnsiBytesBecomeTheirCodePageCharacters) {
  // The tests run with code page 1252, where 0xE1 is "á" and 0x80 the euro sign.
  EXPECT_EQ(win::AnsiToWide("Cat\xE1logo \x80"), L"Cat\u00E1logo \u20AC");
  EXPECT_EQ(win::AnsiToWide(""), L"");
}

TEST(Text, WideToAnsiReportsWhatTheCodePageCannotHold) {
  std::string out;
  EXPECT_TRUE(win::WideToAnsi(L"Instalaci\u00F3n", &out));
  EXPECT_EQ(out, "Instalaci\xF3n");
  EXPECT_FALSE(win::WideToAnsi(L"\u4E2D\u6587", &out));
  // A character with a near look-alike in the code page is not silently mapped to it.
  EXPECT_FALSE(win::WideToAnsi(L"\u0141\u00F3d\u017A", &out));
}

TEST(Text, BytesTurnIntoUtf16ByTheirEncoding) {
  using document::TextEncoding;
  // The same two bytes: "á" in UTF-8, two letters in code page 1252.
  EXPECT_EQ(win::ToWide("Cat\xC3\xA1logo", TextEncoding::kUtf8), L"Cat\u00E1logo");
  EXPECT_EQ(win::ToWide("Cat\xC3\xA1logo", TextEncoding::kAnsi), L"Cat\u00C3\u00A1logo");
  EXPECT_EQ(win::ToWide("\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D", TextEncoding::kUtf8),
            L"\u039C\u03B5\u03BD\u03BF\u03CD");
  EXPECT_EQ(win::ToWide("", TextEncoding::kUtf8), L"");
}

}  // namespace
