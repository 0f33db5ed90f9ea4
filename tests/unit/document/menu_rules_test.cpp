/*
 * Tables of inputs pin down the small rules the launcher uses to read menu values. They cover how
 * TabStripBold text becomes a bool or no value, which minimize texts count, which targets are
 * addresses, how paths are joined, and that RemoveTabs drops every TAB.
 */
#include "document/menu_rules.h"

#include <gtest/gtest.h>

namespace {

// True or False in any letter case, or a plain decimal number with an optional sign, is read as
// nonzero or zero. Blanks, line ends, a lone sign, a second dot or a &H prefix give nullopt.
TEST(MenuRules, TabStripBoldTakesTrueFalseInAnyCaseOrADecimalNumber) {
  const struct {
    const char* text;
    std::optional<bool> value;
  } cases[] = {
      {"True", true},
      {"TRUE", true},
      {"false", false},
      {"FaLsE", false},
      {"0", false},
      {"1", true},
      {"-1", true},
      {"+25", true},
      {"0.0", false},
      {"000", false},
      {"0.5", true},
      {"", std::nullopt},
      {"Yes", std::nullopt},
      {" True", std::nullopt},
      {"True\r\n", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"&H1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(document::ParseTabStripBold(c.text), c.value) << c.text;
}

// Only these two spellings count. Other letter cases, digits and surrounding blanks do not.
TEST(MenuRules, MinimizeIsTrueOnlyForTrueOrLowerCaseTrue) {
  EXPECT_TRUE(document::IsMinimizeFlag("True"));
  EXPECT_TRUE(document::IsMinimizeFlag("true"));
  for (const char* text : {"TRUE", "1", "", " True", "True "}) {
    EXPECT_FALSE(document::IsMinimizeFlag(text)) << text;
  }
}

TEST(MenuRules, AddressesAreRecognisedByTheirExactPrefix) {
  for (const char* text : {"www.example.com", "wwwroot\\x.exe", "http://example.com",
                           "https://example.com/a", "ftp.example.com"}) {
    EXPECT_TRUE(document::IsAddress(text)) << text;
  }
  for (const char* text : {"WWW.example.com", "HTTP://example.com", "Https://x", "ftp://x.org",
                           "setup\\www.exe", "", "http:/x"}) {
    EXPECT_FALSE(document::IsAddress(text)) << text;
  }
}

TEST(MenuRules, PathsJoinWithOneSeparatorWhateverIsThere) {
  EXPECT_EQ(document::JoinPath("E:\\menu", "setup\\install.exe"), "E:\\menu\\setup\\install.exe");
  // JoinPath always puts in a backslash, even when the base already ends with one or the relative
  // part is empty.
  EXPECT_EQ(document::JoinPath("E:\\", "a.exe"), "E:\\\\a.exe");
  EXPECT_EQ(document::JoinPath("E:\\menu", ""), "E:\\menu\\");
}

TEST(MenuRules, RemoveTabsDropsEveryTab) {
  // Every TAB goes, including TABs in the middle of text and at the end, not only the indentation
  // after a line break.
  EXPECT_EQ(document::RemoveTabs("uno\r\n\t\t\t\t\t\tdos\tx\t"), "uno\r\ndosx");
  EXPECT_EQ(document::RemoveTabs("\t"), "");
}

}  // namespace
