/*
 * Shows how ReadDocumentText chooses between the ANSI code page and UTF-8 for a document's bytes,
 * and which sign it reports for that choice. A UTF-8 byte-order mark is removed from the returned
 * text. A UTF-8 encoding named in an opening declaration also selects UTF-8 and leaves the text
 * whole. So do bytes that are entirely valid UTF-8 and contain a multi-byte sequence. Anything
 * else stays ANSI with its bytes unchanged, even when a few bytes happen to form valid UTF-8
 * sequences.
 */
#include "document/text_encoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/latin1_text.h"

namespace {

using test_text::Latin1ToUtf8;

using document::EncodingSign;
using document::ReadDocumentText;
using document::TextEncoding;

// The three bytes of the UTF-8 mark. Cases that start with it expect exactly three bytes to be
// skipped.
const std::string kBom = "\xEF\xBB\xBF";

// Reads the demo file as raw bytes. If the file cannot be opened, the result is an empty string,
// and the find check in the ANSI test catches that.
std::string DemoDocument() {
  std::ifstream file(std::string(DEMO_DIR) + "/AutoRun.xml", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Puts the text into a Window attribute, so the only bytes above 0x7F are the text's own.
std::string Wrap(const std::string& title) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun><Config><Window Name=\"" + title +
         "\" /></Config></AutoRun>\r\n";
}

TEST(DocumentText, TextsInTheCodePagesOfWesternCentralAndEasternEuropeStayAnsi) {
  // Each holds letters above 0x7F as the code page writes them; some pairs of
  // them happen to be UTF-8 ("\xD3\x94", "\xD0\xB3"), the whole never is.
  const char* texts[] = {
      // Windows-1252
      "Men\xFA de Inicio de Demostraci\xF3n",
      "\xC7"
      "a co\xFBte cher \xE0 No\xEBl: \xDC"
      "ber gro\xDF"
      "e Stra\xDF"
      "en, \xC6"
      "ble\xF8l p\xE5 \xC5land",
      "NI\xD1O \xAB\xC9L\xBB \x93\xD3\x94",
      "L\xE9"
      "ame",
      // Windows-1250
      "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
      "belsk\xE9 \xF3"
      "dy",
      "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1. \xAF\xD3\xA3\xC6",
      "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p",
      // Windows-1251
      "\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5 \xEC\xFF\xE3\xEA\xE8\xF5 "
      "\xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA",
      "\xC8\xCD\xD4\xCE\xD0\xCC\xC0\xD6\xC8\xDF \xCE \xC4\xC8\xD1\xCA\xC5",
      "\xAF\xE6\xE0\xEA \xB3 \xB4\xE5\xE4\xE7\xFC: \xAB\xD0\xB3\xEA\xBB",
  };
  // When the result is ANSI, the text must come back byte for byte, with no conversion.
  for (const char* title : texts) {
    SCOPED_TRACE(title);
    const std::string bytes = Wrap(title);
    const auto read = ReadDocumentText(bytes);
    EXPECT_EQ(read.encoding, TextEncoding::kAnsi);
    EXPECT_EQ(read.sign, EncodingSign::kNone);
    EXPECT_EQ(read.text, bytes);
  }
  const std::string demo = DemoDocument();
  ASSERT_NE(demo.find("Demostraci\xF3n"), std::string::npos);
  EXPECT_EQ(ReadDocumentText(demo).encoding, TextEncoding::kAnsi);
}

TEST(DocumentText, UTF8IsTakenFromTheMarkTheDeclarationOrTheBytes) {
  // The demo after Latin1ToUtf8 stands for the demo saved as UTF-8 with no mark.
  const std::string demo_utf8 = Latin1ToUtf8(DemoDocument());
  const std::string greek = Wrap("\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D");
  const struct {
    const char* name;
    std::string bytes;
    EncodingSign sign;
    std::size_t skipped;
  } cases[] = {
      {"Notepad's UTF-8", demo_utf8, EncodingSign::kUtf8Bytes, 0},
      {"Notepad's UTF-8 with BOM", kBom + demo_utf8, EncodingSign::kByteOrderMark, 3},
      {"Greek without a mark", greek, EncodingSign::kUtf8Bytes, 0},
      {"a mark before plain ASCII", kBom + "<a/>", EncodingSign::kByteOrderMark, 3},
      {"a mark alone", kBom, EncodingSign::kByteOrderMark, 3},
      {"a declaration before plain ASCII", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>",
       EncodingSign::kDeclaration, 0},
      {"the declaration wins over bytes that are not UTF-8",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Men\xFA</a>", EncodingSign::kDeclaration, 0},
      {"a declaration in other letters, quotes and blanks",
       "\r\n<!-- made by hand -->\r\n<?XML Encoding = 'utf8' ?><a/>", EncodingSign::kDeclaration,
       0},
      {"a character outside the basic plane", "<a>\xF0\x9F\x98\x80</a>", EncodingSign::kUtf8Bytes,
       0},
  };
  // skipped is 3 only where a mark leads, so the mark is the only thing ever cut from the text. A
  // declaration is followed even when the bytes are not valid UTF-8. It may come after comments,
  // and may use any letter case, blanks around = and single quotes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadDocumentText(c.bytes);
    EXPECT_EQ(read.encoding, TextEncoding::kUtf8);
    EXPECT_EQ(read.sign, c.sign);
    EXPECT_EQ(read.text, std::string_view(c.bytes).substr(c.skipped));
  }
}

// A declaration counts only at the start, so one after the root does not, and neither does an
// attribute value that mentions an encoding. One invalid UTF-8 sequence anywhere keeps the whole
// document ANSI.
TEST(DocumentText, AnythingElseStaysAnsi) {
  const char* cases[] = {
      "",
      "<a>plain ASCII</a>",
      "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Men\xFA</a>",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>",
      // The encoding of a declaration that does not open the document.
      "<a/><?xml version=\"1.0\" encoding=\"UTF-8\"?>",
      "<a x=\"encoding=&quot;UTF-8&quot;\"/>",
      // Almost UTF-8: a cut-off sequence, an overlong form, a surrogate, past
      // U+10FFFF, a stray continuation byte.
      "<a>\xCE\x9C\xCE</a>",
      "<a>\xC0\xAF</a>",
      "<a>\xED\xA0\x80</a>",
      "<a>\xF4\x90\x80\x80</a>",
      "<a>\xCE\x9C\x9C</a>",
      // Only UTF-8's mark counts, not UTF-16's.
      "\xFF\xFE<",
  };
  // Only the chosen encoding and the unchanged text are checked here, not the sign.
  for (const char* bytes : cases) {
    SCOPED_TRACE(bytes);
    const auto read = ReadDocumentText(bytes);
    EXPECT_EQ(read.encoding, TextEncoding::kAnsi);
    EXPECT_EQ(read.text, bytes);
  }
}

TEST(DocumentText, FindsUtf8SequencesAndBytesThatAreNot) {
  // FindUtf8Sequence gives the offset of the first valid multi-byte sequence. Here that is 8, past
  // the lone high byte at 3. A lead byte cut off at the end is not a sequence.
  EXPECT_EQ(document::FindUtf8Sequence("Men\xFA y M\xC3\xA1s"), 8u);
  EXPECT_EQ(document::FindUtf8Sequence("Men\xFA \xCE"), std::nullopt);
  EXPECT_EQ(document::FindUtf8Sequence("ASCII"), std::nullopt);
  // FindNonUtf8Byte gives the first byte that breaks UTF-8. Here that is 5, the lone high byte
  // after the valid pair. For a sequence cut short it is the lead byte, at 0.
  EXPECT_EQ(document::FindNonUtf8Byte("M\xC3\xA1s \xFA"), 5u);
  EXPECT_EQ(document::FindNonUtf8Byte("M\xC3\xA1s"), std::nullopt);
  EXPECT_EQ(document::FindNonUtf8Byte("\xE2\x82"), 0u);
}

}  // namespace
