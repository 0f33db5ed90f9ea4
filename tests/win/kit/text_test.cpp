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

}  // namespace
