/*
 * Tests the path and text helpers. ReadMediumPath splits a menu path on either slash into names
 * and resolves . and ... It also sorts out paths that leave the medium, are absolute, or hold
 * control characters. LooksLikeAddress and LooksLikeImageFile judge text ignoring case. The UTF-8
 * helpers convert to and from wide text and fold case as Windows does.
 */
#include "tools/path_check.h"

#include <gtest/gtest.h>

#include "tools/utf8.h"

namespace {

using check::PathShape;

TEST(ReadMediumPath, ResolvesNamesAndTellsPathsThatCannotBeOnTheMedium) {
  using Names = std::vector<std::string>;
  // Only an on-medium path keeps its names, and every other shape leaves them empty. Empty names
  // from doubled or trailing separators are dropped. A drive letter with or without a backslash, a
  // leading slash or backslash, and a double backslash all count as absolute. A .. past the start
  // leaves the medium even when a name came before it.
  const struct {
    const char* text;
    PathShape shape;
    Names names;
  } cases[] = {
      {"setup\\install.exe", PathShape::kOnMedium, {"setup", "install.exe"}},
      {"a/b\\\\c\\", PathShape::kOnMedium, {"a", "b", "c"}},
      {"", PathShape::kOnMedium, {}},  // the launcher's folder itself
      {".\\a\\..\\b.exe", PathShape::kOnMedium, {"b.exe"}},
      {"a\\..\\..\\b.exe", PathShape::kLeavesMedium, {}},
      {"..\\b.exe", PathShape::kLeavesMedium, {}},
      {"C:\\setup.exe", PathShape::kAbsolute, {}},
      {"d:setup.exe", PathShape::kAbsolute, {}},
      {"\\setup.exe", PathShape::kAbsolute, {}},
      {"\\\\server\\share\\setup.exe", PathShape::kAbsolute, {}},
      {"/setup.exe", PathShape::kAbsolute, {}},
      {"setup.exe\r\n\t\t\t", PathShape::kControlCharacter, {}},
      {"set\tup.exe", PathShape::kControlCharacter, {}},
      {"gu\xC3\xAD"
       "a r\xC3\xA1pida.txt",
       PathShape::kOnMedium,
       {"gu\xC3\xAD"
        "a r\xC3\xA1pida.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The text is split into UTF-8 names as written, with no case folding.
    const check::MediumPath path = check::ReadMediumPath(c.text);
    EXPECT_EQ(path.shape, c.shape);
    EXPECT_EQ(path.names, c.names);
  }
}

TEST(LooksLikeAddress, CatchesWhatAPersonTakesForAnAddressInAnyCase) {
  const struct {
    const char* text;
    bool address;
  } cases[] = {
      {"HTTP://example.com", true},  {"Https://example.com", true},
      {"WWW.example.com", true},     {"www.example.com", true},
      {"Ftp.example.com", true},     {"mailto:autor@example.com", true},
      {"\\\\server\\share", true},   {"//server/share", true},
      {"file:///c:/x", true},        {"C:\\setup.exe", false},
      {"setup\\install.exe", false}, {"wwwroot\\setup.exe", false},
      {"docs\\http.txt", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check::LooksLikeAddress(c.text), c.address) << c.text;
}

// Only the extension of the last name counts. A bare name equal to an extension, or a picture
// extension followed by another one, is not an image.
TEST(LooksLikeImageFile, KnowsPictureExtensionsInAnyCase) {
  const struct {
    const char* text;
    bool image;
  } cases[] = {
      {"a.png", true},      {"a.PNG", true},       {"a.jpeg", true},
      {"img\\a.Ico", true}, {"a.tiff", true},      {"a.exe", false},
      {"png", false},       {"img.png\\a", false}, {"a.png.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check::LooksLikeImageFile(c.text), c.image) << c.text;
}

TEST(Utf8, ConvertsWideTextBothWaysAndFoldsCaseAsWindowsDoes) {
  const std::wstring wide = L"Gu\u00EDa \u20AC \U0001F600";
  const std::string utf8 =
      "Gu\xC3\xAD"
      "a \xE2\x82\xAC \xF0\x9F\x98\x80";
  EXPECT_EQ(check::WideToUtf8(wide), utf8);
  // The character outside the basic plane takes a surrogate pair in a Windows wide string and four
  // bytes in UTF-8, so the round trip checks both forms.
  EXPECT_EQ(check::Utf8ToWide(utf8), wide);
  // Every character has a place in UTF-8: Greek and Chinese as well.
  EXPECT_EQ(check::WideToUtf8(L"\u039C\u03B5\u03BD\u03BF\u03CD \u4E2D"),
            "\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D \xE4\xB8\xAD");
  // Bytes that are not UTF-8 (a Windows-1252 "á", a cut sequence) do not
  // vanish.
  EXPECT_EQ(check::Utf8ToWide("a\xE1z"), L"a\uFFFDz");
  // A sequence cut short becomes a single replacement character, not one per byte.
  EXPECT_EQ(check::Utf8ToWide("\xE2\x82"), L"\uFFFD");

  // Folding works on UTF-8 text and lowercases letters beyond ASCII too. Backslashes and spaces
  // pass through unchanged.
  EXPECT_EQ(check::FoldCase("SETUP\\\xC3\x81rbol \xC5\xA0"
                            "a\xC5\xB8"),
            "setup\\\xC3\xA1rbol \xC5\xA1"
            "a\xC3\xBF");
  EXPECT_EQ(check::FoldCase("\xC3\x97"), "\xC3\x97");  // the multiplication sign has no case
  // Menus may be UTF-8: Greek and Cyrillic names differ in case as Windows sees them.
  EXPECT_EQ(check::FoldCase(u8"ΟΔΗΓΟΣ\\Инструкция.txt"), u8"οδηγοσ\\инструкция.txt");
}

}  // namespace
