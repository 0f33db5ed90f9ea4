/*
 * Checks FromByteOrderMark, which looks at a file's leading mark. With no mark the bytes stay as
 * code-page text. A UTF-8 mark is removed, and UTF-16 in either byte order is converted to UTF-8.
 * The file also checks AppendUtf8, which encodes one code point.
 */
#include "document/unicode_text.h"

#include "document/utf8.h"

#include <gtest/gtest.h>

namespace {

using document::FromByteOrderMark;
using document::TextEncoding;

TEST(UnicodeText, AByteOrderMarkNamesTheEncodingAndUtf16BecomesUtf8) {
  using namespace std::string_literals;
  // Bad UTF-16 never fails: an unpaired surrogate, or a final odd byte, becomes the bytes EF BF
  // BD. NUL characters are kept. A lone FF byte is not taken as a mark.
  const struct {
    const char* why;
    std::string file;
    std::string bytes;
    TextEncoding encoding;
  } cases[] = {
      {"no mark: the code page",
       "Label=Pe\xF1"
       "a\r\n",
       "Label=Pe\xF1"
       "a\r\n",
       TextEncoding::kAnsi},
      {"empty", "", "", TextEncoding::kAnsi},
      {"UTF-8 mark",
       "\xEF\xBB\xBFPe\xC3\xB1"
       "a",
       "Pe\xC3\xB1"
       "a",
       TextEncoding::kUtf8},
      {"UTF-16 little-endian", "\xFF\xFE[\0\xF1\0\xB1\x03\r\0\n\0"s, "[\xC3\xB1\xCE\xB1\r\n",
       TextEncoding::kUtf8},
      {"UTF-16 big-endian", "\xFE\xFF\0[\0\xF1\x03\xB1"s, "[\xC3\xB1\xCE\xB1", TextEncoding::kUtf8},
      {"a surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", TextEncoding::kUtf8},
      {"a high surrogate alone, then a letter", "\xFF\xFE\x3D\xD8x\0"s, "\xEF\xBF\xBDx",
       TextEncoding::kUtf8},
      {"a low surrogate alone", "\xFF\xFE\x00\xDE"s, "\xEF\xBF\xBD", TextEncoding::kUtf8},
      {"a last odd byte", "\xFF\xFEx\0y"s, "x\xEF\xBF\xBD", TextEncoding::kUtf8},
      {"a NUL character stays", "\xFF\xFE\0\0"s, "\0"s, TextEncoding::kUtf8},
      {"half a mark is text", "\xFFx", "\xFFx", TextEncoding::kAnsi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const document::FileText text = FromByteOrderMark(c.file);
    EXPECT_EQ(text.bytes, c.bytes);
    EXPECT_EQ(text.encoding, c.encoding);
  }
}

TEST(UnicodeText, CodePointsAsUtf8AtEachLength) {
  std::string out;
  // The values come in pairs either side of each UTF-8 length boundary (7F/80, 7FF/800,
  // FFFF/10000), so every encoded length is checked at both of its ends.
  for (char32_t code : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600', U'\u007F', U'\u0080', U'\u07FF',
                        U'\u0800', U'\uFFFF', U'\U00010000'}) {
    document::AppendUtf8(code, &out);
  }
  EXPECT_EQ(out,
            "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"
            "\xF0\x90\x80\x80");
}

}  // namespace
