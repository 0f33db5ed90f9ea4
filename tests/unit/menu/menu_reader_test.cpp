/*
 * Exercises the three reading steps of a menu document. ReadConfig turns the last Config element's
 * children into ordered window, text, item-box and tab-strip assignments. ReadCategories finds the
 * last Tabs element and reports its position and one caption per child. ReadItems takes that
 * position and a tab number and lists each item's box assignments. Each step parses the whole text
 * on its own, so a caller must pass ReadCategories' tabs_index on to ReadItems. The tests also
 * check that Latin-1 and UTF-8 input, with or without a byte-order mark, give the same texts.
 */
#include "document/menu_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/latin1_text.h"

namespace {

using test_text::Latin1ToUtf8;

using document::BoxAssignment;
using document::ConfigAssignment;
using Target = ConfigAssignment::Target;
using Property = BoxAssignment::Property;

// The declaration and CRLF line breaks match a saved file. Config is AutoRun's first child and
// Tabs its second, so ReadCategories reports tabs_index 2 for these documents.
std::string Doc(const std::string& config, const std::string& tabs) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n<Config>" + config + "</Config>\r\n<Tabs>" +
         tabs + "</Tabs>\r\n</AutoRun>\r\n";
}

// Colours are hex without a prefix in either case: FF gives 0xFF and ff00 gives 0xFF00. In the
// Text body the tabs are dropped and the CRLF is kept.
const char kFullConfig[] =
    "<Window Name=\"Mi disco\" BackColor=\"FF\" />"
    "<Text ForeColor=\"ff00\">Hola\r\n\t\t\t\t\tmundo</Text>"
    "<ItemBox UpperColor=\"1\" BottomColor=\"2\" TextColor=\"3\" BorderColor=\"8000000F\" />"
    "<TabStripBold>true</TabStripBold>";

// Window yields two assignments, Text two, ItemBox four and TabStripBold one, nine in all. For
// each target only the field it uses differs from its default.
TEST(ReadConfig, AppliesEachChildInDocumentOrder) {
  auto r = document::ReadConfig(Doc(kFullConfig, ""));
  ASSERT_FALSE(r.error) << r.error->detail;
  ASSERT_EQ(r.assignments.size(), 9u);
  const struct {
    Target target;
    std::string text;
    document::Colour colour;
    bool flag;
  } expected[] = {
      {Target::kWindowCaption, "Mi disco", 0, false},
      {Target::kWindowColour, "", 0xFF, false},
      {Target::kTextCaption, "Hola\r\nmundo", 0, false},
      {Target::kTextColour, "", 0xFF00, false},
      {Target::kBoxHeaderLight, "", 1, false},
      {Target::kBoxHeaderDark, "", 2, false},
      {Target::kBoxText, "", 3, false},
      {Target::kBoxBorder, "", 0x8000000F, false},
      {Target::kTabStripBold, "", 0, true},
  };
  for (size_t i = 0; i < r.assignments.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.assignments[i].target, expected[i].target);
    EXPECT_EQ(r.assignments[i].text, expected[i].text);
    EXPECT_EQ(r.assignments[i].colour, expected[i].colour);
    EXPECT_EQ(r.assignments[i].flag, expected[i].flag);
  }
}

// Assignments made before the bad value stay in the result, and a missing attribute counts as bad.
// TabStripBold takes True but not yes. The last ItemBox case fails before any of the box's colours
// is assigned.
TEST(ReadConfig, StopsAtTheFirstBadValueKeepingWhatCameBefore) {
  const struct {
    const char* config;
    size_t applied;
  } cases[] = {
      // No BackColor: the title is applied, nothing after it.
      {"<Window Name=\"T\" /><Text ForeColor=\"0\">x</Text>", 1},
      {"<TabStripBold>True</TabStripBold><Window Name=\"T\" BackColor=\"red\" />", 2},
      {"<ItemBox UpperColor=\"1\" BottomColor=\"2\" TextColor=\"\" BorderColor=\"4\" />", 2},
      {"<Text>sin color</Text>", 1},
      {"<TabStripBold>yes</TabStripBold>", 0},
      {"<ItemBox UpperColor=\"123456789\" />", 0},
  };
  for (const auto& c : cases) {
    auto r = document::ReadConfig(Doc(c.config, ""));
    EXPECT_TRUE(r.error.has_value()) << c.config;
    EXPECT_EQ(r.assignments.size(), c.applied) << c.config;
  }
}

// Only the last Config counts, even with a Tabs between the two. The miscased window is skipped
// without error even though its BackColor is invalid. Extra, unknown attributes and Window's body
// text are ignored.
TEST(ReadConfig, TakesTheLastConfigAndIgnoresUnknownOrMiscasedNames) {
  std::string doc =
      "<AutoRun><Config><Window Name=\"first\" BackColor=\"1\"/></Config><Tabs/>"
      "<Config><window Name=\"x\" BackColor=\"zz\"/><Extra/><Window Name=\"last\" BackColor=\"2\" "
      "Other=\"ignored\">text</Window></Config></AutoRun>";
  auto r = document::ReadConfig(doc);
  ASSERT_FALSE(r.error) << r.error->detail;
  ASSERT_EQ(r.assignments.size(), 2u);
  EXPECT_EQ(r.assignments[0].text, "last");
  EXPECT_EQ(r.assignments[1].colour, 2u);
}

// A missing Config is an error without a parse error number. A document the parser cannot read
// carries the parser's number and yields no assignments.
TEST(ReadConfig, ReportsAMissingConfigAndAnUnreadableDocument) {
  auto missing = document::ReadConfig("<AutoRun><Tabs/></AutoRun>");
  ASSERT_TRUE(missing.error);
  EXPECT_FALSE(missing.error->parse_error_number);

  auto broken = document::ReadConfig("<AutoRun><Config></Conf></AutoRun>");
  ASSERT_TRUE(broken.error);
  EXPECT_EQ(broken.error->parse_error_number, 43);
  EXPECT_TRUE(broken.assignments.empty());
}

// Any element name counts as a tab, and only the last Tabs is read. tabs_index 3 is that Tabs'
// position among AutoRun's children counting from 1; the trailing comment is not counted. A
// Caption is padded with one space on each side, and a missing, empty or miscased caption gives
// Indefinido.
TEST(ReadCategories, OneTabPerChildOfTheLastTabs) {
  std::string doc =
      "<AutoRun><Tabs><Category Caption=\"Old\"/></Tabs><Config/>"
      "<Tabs><Category Caption=\"Juegos\"/><Category/><Whatever Caption=\"\"/>"
      "<Category caption=\"Utilidades\"/></Tabs><!-- end --></AutoRun>";
  auto r = document::ReadCategories(doc);
  ASSERT_FALSE(r.error) << r.error->detail;
  EXPECT_EQ(r.tabs_index, 3);
  EXPECT_EQ(r.tab_captions,
            (std::vector<std::string>{" Juegos ", "Indefinido", "Indefinido", " Utilidades "}));
}

// An empty Tabs is no error and still reports its position. Without Tabs, tabs_index stays 0, the
// value ReadItems refuses.
TEST(ReadCategories, EmptyTabsGivesNoTabsAndMissingTabsIsAnError) {
  auto empty = document::ReadCategories(Doc("", ""));
  EXPECT_FALSE(empty.error);
  EXPECT_TRUE(empty.tab_captions.empty());
  EXPECT_EQ(empty.tabs_index, 2);

  auto missing = document::ReadCategories("<AutoRun><Config/></AutoRun>");
  EXPECT_TRUE(missing.error);
  EXPECT_EQ(missing.tabs_index, 0);
}

// Reads the only item of category 0 in a Doc, whose Tabs is child 2. It returns no assignments
// when reading failed, so the calling test fails its checks instead of indexing an empty list.
std::vector<BoxAssignment> ItemOf(const std::string& item_body) {
  std::string doc = Doc("", "<Category Caption=\"C\"><Item>" + item_body + "</Item></Category>");
  auto r = document::ReadItems(doc, 2, 0);
  EXPECT_FALSE(r.error) << r.error->detail;
  EXPECT_EQ(r.items.size(), 1u);
  return r.items.empty() ? std::vector<BoxAssignment>{} : r.items[0].assignments;
}

// The SetUpInstaller text is marked as inside the launcher folder even when it is a URL. Its path,
// parameter, caption and minimize flag follow the name in that order.
TEST(ReadItems, PrimaryButtonIsAlwaysAPathInTheLauncherFolder) {
  auto a = ItemOf(
      "<Name>Juego</Name><SetUpInstaller Param=\"/S\" Caption=\" Jugar \" "
      "Minimize=\"True\">http://example.org</SetUpInstaller>");
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0].property, Property::kCaption);
  EXPECT_EQ(a[0].text, "Juego");
  EXPECT_EQ(a[1].property, Property::kExe1);
  EXPECT_TRUE(a[1].target.in_launcher_folder);
  EXPECT_EQ(a[1].target.text, "http://example.org");
  EXPECT_EQ(a[2].property, Property::kParam1);
  EXPECT_EQ(a[2].text, "/S");
  EXPECT_EQ(a[3].property, Property::kBtnGoCaption);
  EXPECT_EQ(a[3].text, " Jugar ");
  EXPECT_EQ(a[4].property, Property::kMinimized1);
  EXPECT_TRUE(a[4].flag);
}

TEST(ReadItems, SecondaryButtonFollowsItsText) {
  const struct {
    const char* element;
    bool shown;
    bool in_folder;
    bool param_set;
    bool caption_set;
    bool minimized;
  } cases[] = {
      {"<KeyGen Param=\"-k\" Caption=\"Crack\" Minimize=\"true\">keys\\k.exe</KeyGen>", true, true,
       true, true, true},
      {"<KeyGen Param=\"-k\">www.example.org</KeyGen>", true, false, false, false, false},
      {"<KeyGen Param=\"-k\">http://example.org</KeyGen>", true, false, false, false, false},
      {"<KeyGen Param=\"-k\">https://example.org</KeyGen>", true, false, false, false, false},
      {"<KeyGen Param=\"-k\">ftp.example.org</KeyGen>", true, false, false, false, false},
      {"<KeyGen Param=\"-k\">HTTP://EXAMPLE.ORG</KeyGen>", true, true, true, false, false},
      {"<KeyGen Param=\"-k\" Minimize=\"TRUE\">WWW.example.org</KeyGen>", true, true, true, false,
       false},
      {"<KeyGen Param=\"-k\" Caption=\"Crack\" Minimize=\"True\"></KeyGen>", false, false, false,
       false, false},
      {"<KeyGen/>", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto a = ItemOf(c.element);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0].property, Property::kBtnSecEna);
    EXPECT_EQ(a[0].number, c.shown ? 0 : 1);
    bool exe = false, param = false, caption = false, minimized = false;
    for (const auto& x : a) {
      if (x.property == Property::kExe2) {
        exe = true;
        EXPECT_EQ(x.target.in_launcher_folder, c.in_folder);
      }
      param |= x.property == Property::kParam2;
      caption |= x.property == Property::kBtnSecCaption;
      if (x.property == Property::kMinimized2) minimized = x.flag;
    }
    EXPECT_EQ(exe, c.shown);
    EXPECT_EQ(param, c.param_set);
    EXPECT_EQ(caption, c.caption_set);
    EXPECT_EQ(minimized, c.minimized);
  }
}

// Without a KeyGen no secondary-button assignment is made, so the template's values stand.
TEST(ReadItems, MissingKeyGenLeavesTheTemplatesSecondaryButton) {
  for (const auto& a : ItemOf("<Name>x</Name><description>d</description>")) {
    EXPECT_NE(a.property, Property::kBtnSecEna);
    EXPECT_NE(a.property, Property::kExe2);
  }
}

// Only the lower-case description is read, and every tab in it is dropped, even between words. An
// empty Imagen adds nothing, each Name adds its own assignment and unknown elements are skipped.
TEST(ReadItems, DescriptionImageAndRepeatedOrUnknownFields) {
  auto a = ItemOf(
      "<description>uno\r\n\t\t\t\t\t\tdos\tfin</description><Description>ignored</Description>"
      "<Imagen></Imagen><Imagen>img\\a.png</Imagen><Name>one</Name><Name>two</Name><Other/>");
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].property, Property::kInfo);
  EXPECT_EQ(a[0].text, "uno\r\ndosfin");
  EXPECT_EQ(a[1].property, Property::kPicture);
  EXPECT_EQ(a[1].target.text, "img\\a.png");
  EXPECT_EQ(a[2].text, "one");
  EXPECT_EQ(a[3].text, "two");
}

// Categories and items are picked by position, whatever their names. Other's five children are
// therefore five items, and X's Name is read as the first item's caption.
TEST(ReadItems, TakesChildrenByPositionWhateverTheirNames) {
  std::string doc = Doc("",
                        "<Category><Item><Name>a</Name></Item></Category>"
                        "<Other><X><Name>b</Name></X><Y/><Z/><Item/><Item/></Other>");
  auto first = document::ReadItems(doc, 2, 0);
  ASSERT_FALSE(first.error);
  EXPECT_EQ(first.items.size(), 1u);
  auto second = document::ReadItems(doc, 2, 1);
  ASSERT_FALSE(second.error);
  ASSERT_EQ(second.items.size(), 5u);
  EXPECT_EQ(second.items[0].assignments.at(0).text, "b");
}

// The last two calls look past the first case: an empty Tabs has no category 0, while a category
// with no children gives no items and no error.
TEST(ReadItems, FailsWithoutCategoriesOrWhenTheCategoryIsMissing) {
  std::string doc = Doc("", "<Category/>");
  EXPECT_TRUE(document::ReadItems(doc, 0, 0).error);  // categories never loaded
  EXPECT_TRUE(document::ReadItems(doc, 9, 0).error);  // the document changed under us
  EXPECT_TRUE(document::ReadItems(doc, 2, 1).error);  // no such category
  EXPECT_TRUE(document::ReadItems(Doc("", ""), 2, 0).error);
  auto empty = document::ReadItems(doc, 2, 0);
  EXPECT_FALSE(empty.error);
  EXPECT_TRUE(empty.items.empty());
  auto broken = document::ReadItems("<AutoRun><Tabs>", 2, 0);
  ASSERT_TRUE(broken.error);
  EXPECT_EQ(broken.error->parse_error_number, 42);
}

// Every text the three steps hand out, in order, for comparing two readings.
std::vector<std::string> Texts(const std::string& document) {
  // Item texts are joined with their target text by a bar, so both fields are compared. Every tab
  // is read by number at the position ReadCategories reported.
  std::vector<std::string> texts;
  const auto config = document::ReadConfig(document);
  for (const auto& a : config.assignments) texts.push_back(a.text);
  const auto categories = document::ReadCategories(document);
  for (const auto& caption : categories.tab_captions) texts.push_back(caption);
  for (int tab = 0; tab < static_cast<int>(categories.tab_captions.size()); ++tab) {
    const auto items = document::ReadItems(document, categories.tabs_index, tab);
    for (const auto& item : items.items) {
      for (const auto& a : item.assignments) texts.push_back(a.text + "|" + a.target.text);
    }
  }
  return texts;
}

// The demo as the creator writes it, and as Notepad saves it today with and
// without a byte-order mark: each step reads the same texts, in the encoding
// it names.
TEST(MenuReading, TheDemoReadsAlikeInItsCodePageAndInUtf8WithOrWithoutAMark) {
  std::ifstream file(std::string(DEMO_DIR) + "/AutoRun.xml", std::ios::binary);
  std::ostringstream read;
  read << file.rdbuf();
  const std::string ansi = read.str();
  // Latin1ToUtf8 gives the same text as UTF-8, so the demo can be read as both encodings.
  const std::string utf8 = Latin1ToUtf8(ansi);

  std::vector<std::string> expected;
  // Texts read from the Latin-1 file are Latin-1 bytes; converted, they are what every UTF-8
  // reading must return.
  for (const std::string& text : Texts(ansi)) expected.push_back(Latin1ToUtf8(text));
  // More than twenty texts shows the demo file was found and read, so the comparison below is not
  // between empty lists.
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(document::ReadConfig(ansi).encoding, document::TextEncoding::kAnsi);
  EXPECT_EQ(expected.at(0), "Men\xC3\xBA de Inicio de Demostraci\xC3\xB3n");

  // The second document starts with the UTF-8 byte-order mark. Every step must detect both
  // documents as UTF-8.
  for (const std::string& document : {utf8, "\xEF\xBB\xBF" + utf8}) {
    const auto config = document::ReadConfig(document);
    EXPECT_FALSE(config.error);
    EXPECT_EQ(config.encoding, document::TextEncoding::kUtf8);
    const auto categories = document::ReadCategories(document);
    EXPECT_EQ(categories.encoding, document::TextEncoding::kUtf8);
    EXPECT_EQ(document::ReadItems(document, categories.tabs_index, 0).encoding,
              document::TextEncoding::kUtf8);
    EXPECT_EQ(Texts(document), expected);
  }
}

// A title, tab, text, description, target and parameters in Greek, Cyrillic
// and Chinese come out as the document's UTF-8 bytes.
TEST(MenuReading, TextsInAnyScriptComeOutAsTheirUtf8) {
  const std::string greek = "\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D";  // Μενού
  const std::string cyrillic = "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B";       // Игры
  const std::string chinese = "\xE5\xAE\x89\xE8\xA3\x85";                // 安装
  // The description's CRLF and tabs sit between two scripts. The tabs are dropped without touching
  // the multi-byte characters around them.
  const std::string doc =
      Doc("<Window Name=\"" + greek + "\" BackColor=\"0\"/><Text ForeColor=\"0\">" + chinese +
              "</Text>",
          "<Category Caption=\"" + cyrillic + "\"><Item><Name>" + chinese +
              "</Name><SetUpInstaller Param=\"/" + greek + "\">" + cyrillic + "\\" + chinese +
              ".exe</SetUpInstaller><description>" + greek + "\r\n\t\t" + cyrillic +
              "</description></Item></Category>");
  const auto config = document::ReadConfig(doc);
  EXPECT_EQ(config.encoding, document::TextEncoding::kUtf8);
  EXPECT_EQ(config.assignments.at(0).text, greek);
  EXPECT_EQ(config.assignments.at(2).text, chinese);
  const auto categories = document::ReadCategories(doc);
  EXPECT_EQ(categories.tab_captions, std::vector<std::string>{" " + cyrillic + " "});
  const auto items = document::ReadItems(doc, categories.tabs_index, 0);
  EXPECT_EQ(items.encoding, document::TextEncoding::kUtf8);
  const auto& a = items.items.at(0).assignments;
  EXPECT_EQ(a.at(0).text, chinese);
  // The primary target comes back as written; ReadItems only marks it as in the launcher folder.
  EXPECT_EQ(a.at(1).target.text, cyrillic + "\\" + chinese + ".exe");
  EXPECT_EQ(a.at(2).text, "/" + greek);
  // The description is the last assignment, after the SetUpInstaller's path and parameter.
  EXPECT_EQ(a.back().text, greek + "\r\n" + cyrillic);
}

// A byte-order mark moves no line or column the parser counts.
TEST(MenuReading, AByteOrderMarkMovesNoPosition) {
  // The stray = on the third line makes the parse fail. Equal messages with and without the mark
  // show that the mark is set aside before lines are counted.
  const std::string broken = "<AutoRun>\r\n  <Config>\r\n    <Window Name=\"x\" = />";
  // The unary plus turns each captureless lambda into a function pointer, so both share one type
  // in the initializer list.
  for (auto step : {+[](const std::string& d) { return document::ReadConfig(d).error; },
                    +[](const std::string& d) { return document::ReadCategories(d).error; }}) {
    const auto plain = step(broken);
    const auto marked = step("\xEF\xBB\xBF" + broken);
    ASSERT_TRUE(plain && marked);
    EXPECT_EQ(marked->parse_error_number, 42);
    EXPECT_EQ(marked->detail, plain->detail);
    EXPECT_NE(plain->detail.find("Linea: 3\r\n"), std::string::npos) << plain->detail;
  }
}

}  // namespace
