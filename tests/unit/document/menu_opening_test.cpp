/*
 * Checks that OpenMenuDocument reads a menu document the way the launcher does, and that it undoes
 * WriteMenuDocumentBytes exactly. OpenMenuDocument returns a MenuOpening holding the config, the
 * categories, one optional problem for the configuration and another for the categories, and the
 * titles that repeat. Most tests write a document, open it, compare it field by field with the
 * helpers below, then write it again and compare the bytes. Other tests open hand-written and
 * broken documents, where the config and categories problems are reported separately. The last
 * test pins how many indentation TABs RemoveLineIndentation strips after each line break.
 */
#include "document/menu_opening.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using document::MenuCategory;
using document::MenuItem;
using document::MenuOpening;
using document::OpeningProblem;
using document::OpenMenuDocument;
using document::tDocConfig;
using document::WriteMenuDocumentBytes;

// Compares each tDocConfig field in its own EXPECT_EQ, so a failure names the field that did not
// survive. It is also used to compare a broken document's config with LauncherDefaultConfig.
void ExpectSameConfig(const tDocConfig& a, const tDocConfig& b) {
  EXPECT_EQ(a.WindowName, b.WindowName);
  EXPECT_EQ(a.WindowBackColor, b.WindowBackColor);
  EXPECT_EQ(a.TextForeColor, b.TextForeColor);
  EXPECT_EQ(a.WindowText, b.WindowText);
  EXPECT_EQ(a.UpperColor, b.UpperColor);
  EXPECT_EQ(a.BottomColor, b.BottomColor);
  EXPECT_EQ(a.BoxTextColor, b.BoxTextColor);
  EXPECT_EQ(a.BorderColor, b.BorderColor);
  EXPECT_EQ(a.TabStripBold, b.TabStripBold);
}

// Compares every MenuItem field, including both minimize flags and Param2, so a round trip that
// drops a value the launcher ignores still fails on that field.
void ExpectSameItem(const MenuItem& a, const MenuItem& b) {
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.Installer, b.Installer);
  EXPECT_EQ(a.Param1, b.Param1);
  EXPECT_EQ(a.InstallerBtnCaption, b.InstallerBtnCaption);
  EXPECT_EQ(a.InstallerBtnMinimize, b.InstallerBtnMinimize);
  EXPECT_EQ(a.Imagen, b.Imagen);
  EXPECT_EQ(a.KeyGen, b.KeyGen);
  EXPECT_EQ(a.Param2, b.Param2);
  EXPECT_EQ(a.KeyGenBtnCaption, b.KeyGenBtnCaption);
  EXPECT_EQ(a.KeyGenBtnMinimize, b.KeyGenBtnMinimize);
  EXPECT_EQ(a.Description, b.Description);
}

// The ASSERT on the sizes stops the test before the loop could index past the shorter vector.
void ExpectSameCategories(const std::vector<MenuCategory>& a, const std::vector<MenuCategory>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t c = 0; c < a.size(); ++c) {
    EXPECT_EQ(a[c].Caption, b[c].Caption);
    // The streamed category number counts from one, as repeated_titles and refusals also do.
    ASSERT_EQ(a[c].Items.size(), b[c].Items.size()) << "category " << c + 1;
    for (std::size_t i = 0; i < a[c].Items.size(); ++i)
      ExpectSameItem(a[c].Items[i], b[c].Items[i]);
  }
}

// What the launcher would not need but an author expects back: the settings
// of an empty secondary button, the parameter of an address, TABs the author
// typed inside a description, an empty category, an empty title.
TEST(MenuOpening, GivesBackWhatTheCreatorWroteAndWritesTheSameBytesAgain) {
  // The fields are in declaration order: window name, back colour, text colour, window text,
  // upper, bottom, box text, border and the bold flag. The window text has a TAB the author typed
  // after a line break, and opening must not strip it.
  const tDocConfig config{"",
                          "0",
                          "000000",
                          "Hola\r\n\tsangr\xED"
                          "a\r\nfin",
                          "E0E0E0",
                          "FFFFFF",
                          "00000A",
                          "FF",
                          "False"};
  // Both buttons are filled. The captions have leading and trailing blanks that must come back
  // unchanged, and the secondary target is an address.
  MenuItem both;
  both.Title = "Juego";
  both.Installer = "juego\\setup.exe";
  both.Param1 = "/q";
  both.InstallerBtnCaption = " Jugar ";
  both.KeyGen = "http://example.com";
  both.Param2 = "ignorado";
  both.KeyGenBtnCaption = " Web ";
  both.KeyGenBtnMinimize = true;
  both.Description = "uno\r\ndos\tcon tab\r\ntres";
  // Only the primary button has a target. The secondary caption, parameter and minimize flag are
  // still set, and all three must be read back even though KeyGen is empty.
  MenuItem empty_secondary;
  empty_secondary.Title = "Manual";
  empty_secondary.Installer = "manual.pdf";
  empty_secondary.Param2 = "-x";
  empty_secondary.KeyGenBtnCaption = "Nunca";
  empty_secondary.KeyGenBtnMinimize = true;
  // The second and third categories have no items, and the second also has an empty caption. Both
  // must reopen as categories and not be dropped.
  const std::vector<MenuCategory> categories = {{"Juegos", {both, empty_secondary}},
                                                {"", {}},
                                                {"Vac\xED"
                                                 "a",
                                                 {}}};

  // On a refusal the bytes would be empty, so the rest of the test depends on this check.
  const auto first = WriteMenuDocumentBytes(config, categories);
  ASSERT_FALSE(first.refusal.has_value());
  const MenuOpening opened = OpenMenuDocument(first.bytes);
  EXPECT_FALSE(opened.config_problem.has_value());
  EXPECT_FALSE(opened.categories_problem.has_value());
  // Juego and Manual differ in more than letter case, so no title is reported as repeated.
  EXPECT_TRUE(opened.repeated_titles.empty());
  ExpectSameConfig(opened.config, config);
  ExpectSameCategories(opened.categories, categories);

  // Writing what was opened must give the same bytes, which shows that opening removes only the
  // indentation the writer added.
  const auto again = WriteMenuDocumentBytes(opened.config, opened.categories);
  EXPECT_EQ(again.bytes, first.bytes);
}

TEST(MenuOpening, TheDemoMediumReadsBackToItsOwnBytes) {
  // Binary mode keeps the CRLF pairs, and the byte comparison at the end depends on them.
  std::ifstream file(std::string(DEMO_DIR) + "/AutoRun.xml", std::ios::binary);
  ASSERT_TRUE(file) << "the demo medium's document";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const MenuOpening opened = OpenMenuDocument(bytes.str());
  ASSERT_FALSE(opened.config_problem.has_value());
  ASSERT_FALSE(opened.categories_problem.has_value());
  // The demo has four categories. The last check needs the demo file to be laid out exactly as the
  // writer lays it out.
  EXPECT_EQ(opened.categories.size(), 4u);
  EXPECT_EQ(WriteMenuDocumentBytes(opened.config, opened.categories).bytes, bytes.str());
}

// A hand-written document: the launcher's rules decide what counts.
TEST(MenuOpening, ReadsADocumentAsTheLauncherDoes) {
  // The document has two Config elements, and only the later one's values show up. The Window
  // element has a lower-case end tag and the declaration ends with a bare >. A comment and an
  // unknown Extra element sit among the known elements. The category element is called Grupo and
  // has no Caption. The two items differ only in letter case.
  const std::string bytes =
      "<?xml version=\"1.0\">\n"
      "<AutoRun>\n"
      " <Config><Window Name=\"viejo\" BackColor=\"1\"/></Config>\n"
      " <Config>\n"
      "  <ItemBox bordercolor=\"ff\" UpperColor=\"00ff0000\" BottomColor=\"8000000f\" "
      "TextColor=\"0\"/>\n"
      "  <!-- a person's note -->\n"
      "  <TabStripBold>1</TabStripBold>\n"
      "  <Window Name=\"Nuevo\" BackColor=\"00FF00\"></window>\n"
      " </Config>\n"
      " <Tabs>\n"
      "  <Grupo><Item><description>a\r\n\t\t\t\t\t\t\t\tb</description><Name>Setup</Name>"
      "<Extra>x</Extra></Item><Item><Name>SETUP</Name></Item></Grupo>\n"
      " </Tabs>\n"
      "</AutoRun>\n";
  const MenuOpening opened = OpenMenuDocument(bytes);
  EXPECT_FALSE(opened.config_problem.has_value());
  EXPECT_EQ(opened.config.WindowName, "Nuevo");
  // Colours are upper-cased and their leading zeros dropped: 00FF00 becomes FF00 and 00ff0000
  // becomes FF0000. A bare 0 comes back as 000000.
  EXPECT_EQ(opened.config.WindowBackColor, "FF00");
  EXPECT_EQ(opened.config.BorderColor, "FF") << "two digits are not padded";
  EXPECT_EQ(opened.config.UpperColor, "FF0000");
  EXPECT_EQ(opened.config.BottomColor, "8000000F");
  EXPECT_EQ(opened.config.BoxTextColor, "000000");
  // A TabStripBold text of 1 is read as true and stored as the word True.
  EXPECT_EQ(opened.config.TabStripBold, "True");
  EXPECT_EQ(opened.config.WindowText, "") << "no Text element: an empty text line";
  ASSERT_EQ(opened.categories.size(), 1u);
  EXPECT_EQ(opened.categories[0].Caption, "");
  // The Extra element does not count, and both items are kept.
  ASSERT_EQ(opened.categories[0].Items.size(), 2u);
  // The description has eight TABs after its line break. Removing six leaves two.
  EXPECT_EQ(opened.categories[0].Items[0].Description, "a\r\n\t\tb")
      << "only the writer's six TABs go";
  // Setup and SETUP differ only in letter case. The later item is reported, as category 1, item 2,
  // spelled as it was written.
  ASSERT_EQ(opened.repeated_titles.size(), 1u);
  EXPECT_EQ(opened.repeated_titles[0].category, 1);
  EXPECT_EQ(opened.repeated_titles[0].item, 2);
  EXPECT_EQ(opened.repeated_titles[0].title, "SETUP");
}

// Titles repeat as the creator's item keys see them: the Western code page's
// letters outside Latin-1 fold too (\x8A is "Š", \x9A "š").
TEST(MenuOpening, NamesTitlesThatRepeatInAnyLetterCaseOfTheCodePage) {
  // Each pair of titles differs only in the case of its first byte. Only the second item of each
  // pair is reported, at positions 2 and 4.
  const MenuOpening opened = OpenMenuDocument(
      "<AutoRun><Config/><Tabs><C><I><Name>\x8A"
      "ah</Name></I><I><Name>\x9A"
      "AH</Name></I>"
      "<I><Name>\xC1rbol</Name></I><I><Name>\xE1rbol</Name></I></C></Tabs></AutoRun>");
  ASSERT_EQ(opened.repeated_titles.size(), 2u);
  EXPECT_EQ(opened.repeated_titles[0].item, 2);
  EXPECT_EQ(opened.repeated_titles[1].item, 4);
}

TEST(MenuOpening, SaysWhereABrokenDocumentStops) {
  // Line 12 closes an element that is not open.
  std::string bytes;
  // The loop writes the root on the first line and then ten empty lines, so the stray end tag
  // starts the twelfth line. Each CRLF counts as a single line break.
  for (int line = 1; line < 12; ++line) bytes += line == 1 ? "<AutoRun>\r\n" : "\r\n";
  bytes += "</Config>\r\n</AutoRun>\r\n";
  const MenuOpening broken = OpenMenuDocument(bytes);
  ASSERT_TRUE(broken.config_problem.has_value());
  EXPECT_EQ(broken.config_problem->kind, OpeningProblem::Kind::kSyntax);
  EXPECT_EQ(broken.config_problem->line, 12);
  EXPECT_GT(broken.config_problem->column, 0);
  EXPECT_FALSE(broken.config_problem->description.empty());
  // With a syntax error the document gives neither categories nor its own config values.
  EXPECT_TRUE(broken.categories.empty()) << "the launcher shows nothing of it";
  ExpectSameConfig(broken.config, document::LauncherDefaultConfig());

  // A wrong colour stops the configuration where it stands; the categories
  // are a step of their own.
  const MenuOpening colour = OpenMenuDocument(
      "<AutoRun><Config><Window Name=\"T\" BackColor=\"FF\"/><ItemBox UpperColor=\"azul\"/>"
      "<TabStripBold>True</TabStripBold></Config><Tabs><Category Caption=\"C\"/></Tabs></AutoRun>");
  // Config values are applied in document order up to the bad colour. The Window values read
  // before the bad colour keep the values written, and BackColor FF is kept as FF.
  ASSERT_TRUE(colour.config_problem.has_value());
  EXPECT_EQ(colour.config_problem->kind, OpeningProblem::Kind::kBadColour);
  EXPECT_EQ(colour.config_problem->element, "ItemBox");
  EXPECT_EQ(colour.config_problem->attribute, "UpperColor");
  EXPECT_EQ(colour.config_problem->text, "azul");
  EXPECT_EQ(colour.config.WindowName, "T");
  EXPECT_EQ(colour.config.WindowBackColor, "FF");
  EXPECT_EQ(colour.config.UpperColor, "808080") << "the template box's colour stays";
  EXPECT_EQ(colour.config.TabStripBold, "False") << "read after the stop: not applied";
  // Reading the categories is a separate step, so it runs despite the config problem and finds the
  // one self-closing Category.
  EXPECT_FALSE(colour.categories_problem.has_value());
  ASSERT_EQ(colour.categories.size(), 1u);

  // An empty root lacks both sections, so each problem has its own kind.
  const MenuOpening bare = OpenMenuDocument("<AutoRun/>");
  ASSERT_TRUE(bare.config_problem && bare.categories_problem);
  EXPECT_EQ(bare.config_problem->kind, OpeningProblem::Kind::kNoConfig);
  EXPECT_EQ(bare.categories_problem->kind, OpeningProblem::Kind::kNoTabs);
}

// Each case gives the number of TABs to strip after a line break. If there are fewer, all of them
// go; extra TABs stay. A bare \n is not a break for this rule, and a final \r with no \n is left
// alone.
TEST(MenuOpening, TakesOffOnlyTheIndentationTheWriterAdds) {
  const struct {
    const char* text;
    int tabs;
    const char* expected;
  } cases[] = {
      {"a\r\n\t\t\t\t\tb", 5, "a\r\nb"}, {"a\r\n\t\t\t\t\t\tb", 5, "a\r\n\tb"},
      {"a\r\n\t\tb", 6, "a\r\nb"},       {"a\tb\n\t\tc", 5, "a\tb\n\t\tc"},
      {"\r\n\t\t\t\t\t\t", 6, "\r\n"},   {"a\r", 5, "a\r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(document::RemoveLineIndentation(c.text, c.tabs), c.expected) << c.text;
  }
}

}  // namespace
