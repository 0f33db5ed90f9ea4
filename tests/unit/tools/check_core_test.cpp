/*
 * Checks the checker's helpers in isolation: byte conversion with Cp1252ToUtf8, escaping with
 * JsonQuote, separators from the chainable JsonWriter, and the rendering of a parsed document or a
 * parse error by TreeJson and ParseErrorJson. TreeJson takes the parser after ParseBytes, plus the
 * encoding to read its text in.
 */
#include <gtest/gtest.h>

#include "document/xml_parser.h"
#include "tools/cp1252.h"
#include "tools/json.h"
#include "tools/tree_json.h"

namespace {

// Each case is a single byte, and the cases span ASCII, NUL, the 0x80–0x9F block and the upper
// half. On failure the byte is printed as a number.
TEST(Cp1252, MapsEveryByteAsWindowsDoes) {
  const struct {
    std::string byte;
    std::string utf8;
  } cases[] = {
      {"A", "A"},         {std::string(1, '\0'), std::string(1, '\0')},
      {"\x7F", "\x7F"},   {"\x80", "\u20AC"},
      {"\x81", "\u0081"}, {"\x8A", "\u0160"},
      {"\x8D", "\u008D"}, {"\x8F", "\u008F"},
      {"\x90", "\u0090"}, {"\x93", "\u201C"},
      {"\x9D", "\u009D"}, {"\x9F", "\u0178"},
      {"\xA0", "\u00A0"}, {"\xE1", "\u00E1"},
      {"\xFF", "\u00FF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check::Cp1252ToUtf8(c.byte), c.utf8)
        << static_cast<int>(static_cast<unsigned char>(c.byte[0]));
  }
  EXPECT_EQ(check::Cp1252ToUtf8("Car\xE1"
                                "cter \x80"),
            "Car\u00E1cter \u20AC");
}

TEST(Json, EscapesWhatJsonRequires) {
  EXPECT_EQ(check::JsonQuote(std::string("a\"b\\c\r\n\t\b\f\x01\x1F\x7F/\u00E1", 16)),
            "\"a\\\"b\\\\c\\r\\n\\t\\b\\f\\u0001\\u001f\x7F/\u00E1\"");
  // A NUL reaches JsonQuote only through the length constructor.
  EXPECT_EQ(check::JsonQuote(std::string(1, '\0')), "\"\\u0000\"");
}

TEST(Json, SeparatesValuesInNestedContainers) {
  check::JsonWriter json;
  // Commas go between siblings at each depth, never after an opening bracket, and each key is
  // followed by ": ".
  json.BeginObject().Key("a").BeginArray().Number(-1).Bool(true).Null().BeginArray().EndArray();
  json.EndArray().Key("b").BeginObject().EndObject().Key("c").String("x").EndObject();
  EXPECT_EQ(json.text(), "{\"a\": [-1, true, null, []], \"b\": {}, \"c\": \"x\"}");
}

TEST(TreeJson, ShowsDeclarationRootAndErrors) {
  document::clsXMLParser parser;
  parser.ParseBytes("<?xml version=\"1.0\"?><r k=\"\xE9\"><a>t\r\n</a><b/></r>");
  EXPECT_EQ(
      check::TreeJson(parser, document::TextEncoding::kAnsi),
      "{\"declaration\": {\"attributes\": [[\"version\", \"1.0\"]]}, \"root\": "
      "{\"name\": \"r\", \"attributes\": [[\"k\", \"\u00E9\"]], \"text\": \"\", \"children\": ["
      "{\"name\": \"a\", \"attributes\": [], \"text\": \"t\\r\\n\", \"children\": []}, "
      "{\"name\": \"b\", \"attributes\": [], \"text\": \"\", \"children\": []}]}}");
  // With no declaration the field is null; only the prefix of the output is compared.
  parser.ParseBytes("<r/>");
  EXPECT_EQ(check::TreeJson(parser, document::TextEncoding::kAnsi).substr(0, 24),
            "{\"declaration\": null, \"r");

  // ParseBytes throws ParseError on a tag mismatch; FAIL marks the test failed if it returns
  // normally.
  try {
    parser.ParseBytes("<a></b>");
    FAIL() << "parsed";
  } catch (const document::ParseError& e) {
    EXPECT_EQ(check::ParseErrorJson(e),
              "{\"error\": {\"number\": 43, \"description\": "
              "\"No Coincide la etiqueta: 'a'\\r\\nLinea: 1\\r\\nCar\u00E1cter: 5\"}}");
  }
}

}  // namespace
