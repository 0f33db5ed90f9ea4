/*
 * Exercises clsXMLParser and clsXMLNode, which read the subset of XML the menu documents use.
 * ParseBytes or Parse builds a tree reached through ParentNode, and the declaration is kept apart
 * in XMLNode. Children and attributes are numbered from one, and attribute names match in any
 * letter case. Errors throw ParseError, which carries a number, a description with the line and
 * column, a source and a byte offset. A failed parse leaves the previous tree in place. SaveBytes
 * and Save write the tree back, indented or compact, in a form that parses back to an equal tree.
 */
#include "document/xml_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using document::clsXMLNode;
using document::clsXMLParser;
using document::ParseError;

// name[attr=value;...]'text'(child,child): compact enough for a table.
std::string Dump(const clsXMLNode& node) {
  // Attributes are listed in their stored order, which is the order they were first seen in, and
  // with their stored spelling.
  std::string out(node.Name());
  if (node.AttribCount() > 0) {
    out += '[';
    for (int i = 1; i <= node.AttribCount(); ++i) {
      if (i > 1) out += ';';
      out +=
          std::string(node.AttributeName(i)) + "=" + node.getAttribute(node.AttributeName(i), "?");
    }
    out += ']';
  }
  if (!node.Text().empty()) out += "'" + std::string(node.Text()) + "'";
  if (node.ChildrenCount() > 0) {
    out += '(';
    for (int i = 1; i <= node.ChildrenCount(); ++i) {
      if (i > 1) out += ',';
      out += Dump(node.enumChild(i));
    }
    out += ')';
  }
  return out;
}

std::string Declaration(const clsXMLParser& parser) {
  // An empty string stands for no declaration, so rows with an empty declaration check that none
  // was read.
  return parser.DeclarationSeen() ? Dump(parser.XMLNode()) : "";
}

// Shows what the lenient subset accepts. A declaration may end with ?> or a bare >, end tags match
// in any letter case, and references stay as written. Values may hold markup and line breaks, and
// anything after the root is ignored. For a repeated attribute name, the first spelling is kept
// with the last value.
TEST(XmlParser, ReadsWhatTheSubsetAllows) {
  const struct {
    const char* name;
    std::string input;
    std::string tree;
    const char* declaration;
  } cases[] = {
      {"declaration closed by ?>", "<?xml version=\"1.0\"?><a/>", "a", "xml[version=1.0]"},
      {"declaration closed by >", "<?xml version=\"1.0\">\r\n<a/>", "a", "xml[version=1.0]"},
      {"declaration in capitals", "<?XML version=\"1.0\" x=\"y\" ?><a/>", "a",
       "xml[version=1.0;x=y]"},
      {"blank before =", "<a x =\"1\"/>", "a[x=1]", ""},
      {"attributes need no blank between them", "<a x=\"1\"y=\"2\"/>", "a[x=1;y=2]", ""},
      {"end tags in another case", "<A><b>x</B></a>", "A(b'x')", ""},
      {"references stay as written", "<a>&amp; &lt;x&gt;;</a>", "a'&amp; &lt;x&gt;;'", ""},
      {"empty forms", "<r><a/><b></b><c> \r\n\t</c><d><!-- c --></d><e x=\"\"></e></r>",
       "r(a,b,c,d,e[x=])", ""},
      {"value spans lines and holds markup", "<a x=\"1\r\n<&>2\"/>", "a[x=1\r\n<&>2]", ""},
      {"repeated names merge, first case kept", "<a Key=\"1\" b=\"2\" KEY=\"3\" key=\"4\"/>",
       "a[Key=4;b=2]", ""},
      {"comments before the root",
       "<!-- one - two -- three --><?xml version=\"1.0\"?>\r\n"
       "<!--x--><!--y-->\r\n<a/>",
       "a", "xml[version=1.0]"},
      {"leading white space of text dropped, trailing kept", "<a> \t\r\n x y \r\n</a>",
       "a'x y \r\n'", ""},
      {"comment before text", "<a><!-- c -->x</a>", "a'x'", ""},
      {"blanks after < in children", "<a>< b/>< /a>", "a(b)", ""},
      {"whatever follows the root is ignored", "<a/><b/>text</c>", "a", ""},
      {"comments between children", "<r>\r\n<a/>\r\n<!-- c -->\r\n<b/><!--d--></r>", "r(a,b)", ""},
      {"any byte in text", std::string("<a>\0\xE9\xFF&</a>", 11), std::string("a'\0\xE9\xFF&'", 7),
       ""},
      {"name characters", "<`!@#$^_-:Az09 a-b=\"1\"/>", "`!@#$^_-:Az09[a-b=1]", ""},
  };
  // Each case gets a fresh parser, so no tree or declaration from an earlier case carries over.
  for (const auto& c : cases) {
    clsXMLParser parser;
    ASSERT_NO_THROW(parser.ParseBytes(c.input)) << c.name;
    EXPECT_EQ(Dump(parser.ParentNode()), c.tree) << c.name;
    EXPECT_EQ(Declaration(parser), c.declaration) << c.name;
  }
}

// Number 42 comes with every description that expects a token, and 43 with end-tag mismatches. An
// empty input reports column 0. Text followed by a child or a comment is an error, as is a child
// followed by text. Line breaks count when they are in comments, not when they are in values or
// text.
TEST(XmlParser, ReportsTheFirstSyntaxErrorWithItsPosition) {
  const struct {
    const char* name;
    std::string input;
    int number;
    const char* description;
  } cases[] = {
      {"empty input", "", 42,
       "Se Esperaba: <\r\nLinea: 1\r\nCar\xE1"
       "cter: 0"},
      {"byte-order mark", "\xEF\xBB\xBF<a/>", 42,
       "Se Esperaba: <\r\nLinea: 1\r\nCar\xE1"
       "cter: 1"},
      {"other processing instruction", "<?xsl version=\"1\"?><a/>", 42,
       "Se Esperaba: xml\r\nLinea: 1\r\nCar\xE1"
       "cter: 7"},
      {"blank between = and quote", "<a x= \"1\"/>", 42,
       "Se Esperaba: \"\r\nLinea: 1\r\nCar\xE1"
       "cter: 6"},
      {"single quotes", "<a x='1'/>", 42,
       "Se Esperaba: \"\r\nLinea: 1\r\nCar\xE1"
       "cter: 6"},
      {"dot in a name", "<a.b/>", 42,
       "Se Esperaba: =\r\nLinea: 1\r\nCar\xE1"
       "cter: 3"},
      {"end tag of another name", "<a>\r\n<b></c>\r\n</a>", 43,
       "No Coincide la etiqueta: 'b'\r\nLinea: 2\r\nCar\xE1"
       "cter: 6"},
      {"text then a child", "<a>text<b/></a>", 42,
       "Se Esperaba: /\r\nLinea: 1\r\nCar\xE1"
       "cter: 9"},
      {"text then a comment", "<a>x<!--c--></a>", 42,
       "Se Esperaba: /\r\nLinea: 1\r\nCar\xE1"
       "cter: 6"},
      {"a child then text", "<a><b/>text</a>", 42,
       "Se Esperaba: <\r\nLinea: 1\r\nCar\xE1"
       "cter: 8"},
      {"cut inside an element", "<a><b>", 42,
       "Se Esperaba: <\r\nLinea: 1\r\nCar\xE1"
       "cter: 6"},
      {"cut after a child", "<a><b/>\r\n", 42,
       "Se Esperaba: <\r\nLinea: 2\r\nCar\xE1"
       "cter: 1"},
      {"line breaks inside a value do not count", "<a x=\"1\r\n2\"\r\n y>", 42,
       "Se Esperaba: =\r\nLinea: 2\r\nCar\xE1"
       "cter: 4"},
      {"line breaks inside text do not count", "<a>1\r\n2</b>", 43,
       "No Coincide la etiqueta: 'a'\r\nLinea: 1\r\nCar\xE1"
       "cter: 9"},
      {"line breaks inside comments count", "<!-- a\r\nb -->\r\n<a>x</b>", 43,
       "No Coincide la etiqueta: 'a'\r\nLinea: 3\r\nCar\xE1"
       "cter: 7"},
      {"unclosed comment", "<a><!-- x\r\n", 42,
       "Se Esperaba: <\r\nLinea: 2\r\nCar\xE1"
       "cter: 1"},
  };
  for (const auto& c : cases) {
    clsXMLParser parser;
    try {
      parser.ParseBytes(c.input);
      ADD_FAILURE() << c.name << ": parsed";
    } catch (const ParseError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.name;
      EXPECT_EQ(e.Description(), c.description) << c.name;
      EXPECT_STREQ(e.Source(), "XMLParser");
    }
    // A parse that fails on a fresh parser leaves no root behind.
    EXPECT_FALSE(parser.HasParentNode()) << c.name;
  }
}

TEST(XmlParser, TheOffsetIsTheByteTheReportedPlacePointsAt) {
  const struct {
    std::string input;
    std::size_t offset;
    char at;
  } cases[] = {
      {"<a.b/>", 2, '.'},
      {"<a>\r\n<b></c>\r\n</a>", 9, '/'},
      // The parser's line count passes over this line break; the offset does not.
      {"<a>1\r\n2</b>", 8, '/'},
  };
  for (const auto& c : cases) {
    try {
      clsXMLParser().ParseBytes(c.input);
      ADD_FAILURE() << c.input << ": parsed";
    } catch (const ParseError& e) {
      EXPECT_EQ(e.Offset(), c.offset) << c.input;
      EXPECT_EQ(c.input[e.Offset()], c.at) << c.input;
    }
  }
}

// kMaxDepth levels of nesting still parse. A million opening tags must fail with kNestingTooDeep,
// not use up the stack. Each <a> takes three bytes, so column 3·kMaxDepth+3 is the closing > of
// the first tag past the limit.
TEST(XmlParser, NestingBeyondTheLimitIsAnErrorNotAStackOverflow) {
  std::string fits, deep;
  for (int i = 0; i < document::kMaxDepth; ++i) fits += "<a>";
  for (int i = 0; i < document::kMaxDepth; ++i) fits += "</a>";
  for (int i = 0; i < 1000000; ++i) deep += "<a>";

  clsXMLParser parser;
  ASSERT_NO_THROW(parser.ParseBytes(fits));
  try {
    parser.ParseBytes(deep);
    FAIL() << "parsed";
  } catch (const ParseError& e) {
    EXPECT_EQ(e.Number(), document::kNestingTooDeep);
    EXPECT_EQ(e.Column(), 3 * document::kMaxDepth + 3);
  }
}

// 200000 attributes cycle through 50000 names, each used four times, and a final N7 differs from
// n7 only in case. The merge must keep 50000 entries in the order first seen, with n7 at position
// 8 (n0 is position 1), and keep each name's last value. For example, N49999's last value is
// 199999 % 50000 = 49999.
TEST(XmlParser, ManyRepeatedAttributesMergeWithoutQuadraticTime) {
  std::string input = "<a";
  for (int i = 0; i < 200000; ++i)
    input += " n" + std::to_string(i % 50000) + "=\"" + std::to_string(i) + "\"";
  input += " N7=\"last\"/>";
  clsXMLParser parser;
  parser.ParseBytes(input);
  const clsXMLNode& a = parser.ParentNode();
  EXPECT_EQ(a.AttribCount(), 50000);
  EXPECT_EQ(a.AttributeName(8), "n7");
  EXPECT_EQ(a.getAttribute("n7", ""), "last");
  EXPECT_EQ(a.getAttribute("N49999", ""), "199999");
}

// Asking for ParentNode before any parse throws MissingNodeError. After that, a failed parse keeps
// the tree from the last parse that succeeded.
TEST(XmlParser, FailedParseKeepsThePreviousTree) {
  clsXMLParser parser;
  EXPECT_THROW(parser.ParentNode(), document::MissingNodeError);
  parser.ParseBytes("<?xml version=\"1\"?><a/>");
  EXPECT_THROW(parser.ParseBytes("<b>"), ParseError);
  EXPECT_EQ(parser.ParentNode().Name(), "a");
  // A document without a declaration leaves the old one, but it is no
  // longer written.
  parser.ParseBytes("<c/>");
  EXPECT_EQ(parser.XMLNode().getAttribute("version", ""), "1");
  // The compact save leaves out the old declaration, because the parse without a declaration reset
  // DeclarationSeen.
  EXPECT_EQ(parser.SaveBytes(false, 0), "<c/>");
}

// Index 0, negative indexes and indexes one past the count all throw SubscriptError, for children
// and attributes alike, as does any child index on a node with no children.
TEST(XmlNode, NumbersCountFromOneAndAnythingElseIsASubscriptError) {
  clsXMLParser parser;
  parser.ParseBytes("<a x=\"1\" Y=\"2\"><b/><c/></a>");
  const clsXMLNode& a = parser.ParentNode();
  EXPECT_EQ(a.enumChild(2).Name(), "c");
  EXPECT_EQ(a.AttributeName(2), "Y");
  for (int bad : {0, -1, 3}) {
    EXPECT_THROW(a.enumChild(bad), document::SubscriptError) << bad;
    EXPECT_THROW(a.AttributeName(bad), document::SubscriptError) << bad;
  }
  EXPECT_THROW(a.enumChild(1).enumChild(1), document::SubscriptError);
}

// setAttribute merges names the same way parsing does: CAPTION replaces the value stored under the
// name Caption. An empty value still counts as present, so the default is not returned for it.
TEST(XmlNode, AttributesMatchIgnoringCaseAndKeepTheirFirstSpelling) {
  clsXMLNode node("n");
  EXPECT_EQ(node.getAttribute("Caption", "Indefinido"), "Indefinido");
  node.setAttribute("Caption", "uno");
  node.setAttribute("CAPTION", "dos");
  node.setAttribute("Param", "");
  EXPECT_EQ(node.AttribCount(), 2);
  EXPECT_EQ(node.AttributeName(1), "Caption");
  EXPECT_EQ(node.getAttribute("caption", "x"), "dos");
  EXPECT_EQ(node.getAttribute("param", "x"), "");
}

// Indent type 0 indents four blanks per level and type 1 one TAB. Each element goes on its own
// CRLF-ended line, an element with text stays on one line, and the compact form adds no line
// breaks.
TEST(XmlSave, WritesBothIndentTypesAndTheCompactForm) {
  clsXMLParser parser;
  parser.ParseBytes("<?xml version=\"1.0\"?><r a=\"1\"><e/><t k=\"v\">x y</t><p><q/></p></r>");
  EXPECT_EQ(parser.SaveBytes(true, 0),
            "<?xml version=\"1.0\"?>\r\n<r a=\"1\">\r\n    <e/>\r\n    <t k=\"v\">x y</t>\r\n"
            "    <p>\r\n        <q/>\r\n    </p>\r\n</r>\r\n");
  EXPECT_EQ(parser.SaveBytes(true, 1),
            "<?xml version=\"1.0\"?>\r\n<r a=\"1\">\r\n\t<e/>\r\n\t<t k=\"v\">x y</t>\r\n"
            "\t<p>\r\n\t\t<q/>\r\n\t</p>\r\n</r>\r\n");
  EXPECT_EQ(parser.SaveBytes(false, 0),
            "<?xml version=\"1.0\"?><r a=\"1\"><e/><t k=\"v\">x y</t><p><q/></p></r>");
}

// Each input is saved both compact and indented. The saved bytes must parse to an equal root, with
// the same declaration flag.
TEST(XmlSave, WhatIsSavedReadsBackTheSame) {
  for (const char* input : {
           "<?xml version=\"1.0\"?><r><a x=\"1\r\n2\">t \r\n</a><b/></r>",
           // A nameless empty child: "</>" would read back as an end tag.
           "<r><></><b/></r>",
           // A declaration without attributes: "<?xml?>" would not read back.
           "<?xml><r/>",
       }) {
    for (bool pretty : {false, true}) {
      clsXMLParser first, second;
      first.ParseBytes(input);
      const std::string saved = first.SaveBytes(pretty, 1);
      ASSERT_NO_THROW(second.ParseBytes(saved)) << input << " saved as " << saved;
      EXPECT_EQ(second.ParentNode(), first.ParentNode()) << input;
      EXPECT_EQ(second.DeclarationSeen(), first.DeclarationSeen()) << input;
    }
  }
}

// Each test writes to one fixed file in the test temporary folder. TearDown removes it even when
// the test fails.
class XmlFiles : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_ = ::testing::TempDir() + "xml_parser_test.xml";
};

// Parse on a file must report the same line and column as ParseBytes on the same bytes. Here that
// is the third line, where </c> fails to close a.
TEST_F(XmlFiles, ParseReadsTheFileWithTheSamePositionsAndSaveWritesIt) {
  const std::string bytes = "<a>\r\n  <b x=\"1\"/>\r\n</c>";
  { std::ofstream(path_, std::ios::binary) << bytes; }
  clsXMLParser from_file, from_bytes;
  std::string file_error, bytes_error;
  try {
    from_file.Parse(path_);
  } catch (const ParseError& e) {
    file_error = e.Description();
  }
  try {
    from_bytes.ParseBytes(bytes);
  } catch (const ParseError& e) {
    bytes_error = e.Description();
  }
  EXPECT_EQ(file_error,
            "No Coincide la etiqueta: 'a'\r\nLinea: 3\r\nCar\xE1"
            "cter: 3");
  EXPECT_EQ(file_error, bytes_error);

  from_bytes.ParseBytes("<a><b x=\"1\"/></a>");
  // An indented save to disk must read back from the file to the tree that was saved.
  from_bytes.Save(path_, true, 1);
  from_file.Parse(path_);
  EXPECT_EQ(from_file.ParentNode(), from_bytes.ParentNode());
}

// A path inside a folder that does not exist makes both Parse and Save throw FileError, and both
// FileName and what() carry the path. Parsing a folder path throws FileError as well.
TEST_F(XmlFiles, UnreadableOrUnwritableFilesRaiseAFileErrorNamingTheFile) {
  clsXMLParser parser;
  const std::string missing = ::testing::TempDir() + "no-such-folder/AutoRun.xml";
  try {
    parser.Parse(missing);
    FAIL() << "parsed";
  } catch (const document::FileError& e) {
    EXPECT_EQ(e.FileName(), missing);
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
  }
  parser.ParseBytes("<a/>");
  EXPECT_THROW(parser.Save(missing, true, 0), document::FileError);
  EXPECT_THROW(parser.Parse(::testing::TempDir()), document::FileError);
}

}  // namespace
