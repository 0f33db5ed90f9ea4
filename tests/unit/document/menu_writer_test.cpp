/*
 * Pins the exact bytes WriteMenuDocumentBytes produces and the values it refuses. The writer lays
 * out a tDocConfig and its categories with CRLF line ends and TAB indentation and writes values as
 * they are. A quote inside an attribute value, or a < inside element text, would end it early, so
 * the writer refuses such values. The refusal names the field, the one-based category and item,
 * and the character, and no bytes are written. The last test parses the output with clsXMLParser
 * and checks that each value reads back as the launcher would read it.
 */
#include "document/menu_writer.h"

#include <gtest/gtest.h>

#include "document/menu_rules.h"
#include "document/xml_parser.h"

namespace {

using document::MenuCategory;
using document::MenuItem;
using document::tDocConfig;
using document::WriteMenuDocumentBytes;

// A valid config with a two-line window text. Each test uses it as it is or changes single fields
// of it.
tDocConfig Config() {
  return {"Mi Men\xFA", "8000000F", "000000", "Bienvenido\r\nElija un programa", "E0E0E0", "FFFFFF",
          "808080",     "E0E0E0",   "True"};
}

TEST(MenuWriter, WritesTheCreatorsExactText) {
  // Every field is set, with an address as the secondary target and minimize on both buttons.
  MenuItem full;
  full.Title = "Editor";
  full.Installer = "setup\\editor.exe";
  full.Param1 = "/S";
  full.InstallerBtnCaption = " Ejecutar ";
  full.InstallerBtnMinimize = true;
  full.Imagen = "img\\editor.png";
  full.KeyGen = "http://example.com";
  full.KeyGenBtnCaption = " Web ";
  full.KeyGenBtnMinimize = true;
  full.Description = "uno\r\ndos\r\ntres";
  // Only a title and a secondary caption are set. The output shows that Param is written even when
  // empty, and that empty elements keep both their start and end tags.
  MenuItem caption_only;
  caption_only.Title = "Visor";
  caption_only.KeyGenBtnCaption = "Leer";
  // No title, only the secondary minimize flag, so that KeyGen gets Minimize but no Caption.
  MenuItem flag_only;
  flag_only.KeyGenBtnMinimize = true;
  const std::vector<MenuCategory> categories = {
      {"Programas", {full, caption_only, flag_only}},
      {"Vac\xEDo", {}},
  };

  const auto written = WriteMenuDocumentBytes(Config(), categories);
  ASSERT_FALSE(written.refusal.has_value());
  // After a line break, the window text gets five TABs and the description six; this is the
  // indentation that opening removes again. Caption appears only when it is not empty, Minimize
  // only when it is true, and Param always. The first item's KeyGen line has one extra blank after
  // its TABs that the other items lack. An empty category is written as a start tag and an end tag
  // on separate lines.
  EXPECT_EQ(written.bytes,
            "<?xml version=\"1.0\"?>\r\n"
            "<AutoRun>\r\n"
            "\t<Config>\r\n"
            "\t\t<Window Name=\"Mi Men\xFA\" BackColor=\"8000000F\" />\r\n"
            "\t\t<Text ForeColor=\"000000\">Bienvenido\r\n\t\t\t\t\tElija un programa</Text>\r\n"
            "\t\t<ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" "
            "BorderColor=\"E0E0E0\" />\r\n"
            "\t\t<TabStripBold>True</TabStripBold>\r\n"
            "\t</Config>\r\n"
            "\t<Tabs>\r\n"
            "\t\t<Category Caption=\"Programas\">\r\n"
            "\t\t\t<Item>\r\n"
            "\t\t\t\t<Name>Editor</Name>\r\n"
            "\t\t\t\t<SetUpInstaller Param=\"/S\" Caption=\" Ejecutar \" Minimize=\"True\">"
            "setup\\editor.exe</SetUpInstaller>\r\n"
            "\t\t\t\t<Imagen>img\\editor.png</Imagen>\r\n"
            "\t\t\t\t <KeyGen Param=\"\" Caption=\" Web \" Minimize=\"True\">"
            "http://example.com</KeyGen>\r\n"
            "\t\t\t\t<description>uno\r\n\t\t\t\t\t\tdos\r\n\t\t\t\t\t\ttres</description>\r\n"
            "\t\t\t</Item>\r\n"
            "\t\t\t<Item>\r\n"
            "\t\t\t\t<Name>Visor</Name>\r\n"
            "\t\t\t\t<SetUpInstaller Param=\"\"></SetUpInstaller>\r\n"
            "\t\t\t\t<Imagen></Imagen>\r\n"
            "\t\t\t\t<KeyGen Param=\"\" Caption=\"Leer\"></KeyGen>\r\n"
            "\t\t\t\t<description></description>\r\n"
            "\t\t\t</Item>\r\n"
            "\t\t\t<Item>\r\n"
            "\t\t\t\t<Name></Name>\r\n"
            "\t\t\t\t<SetUpInstaller Param=\"\"></SetUpInstaller>\r\n"
            "\t\t\t\t<Imagen></Imagen>\r\n"
            "\t\t\t\t<KeyGen Param=\"\" Minimize=\"True\"></KeyGen>\r\n"
            "\t\t\t\t<description></description>\r\n"
            "\t\t\t</Item>\r\n"
            "\t\t</Category>\r\n"
            "\t\t<Category Caption=\"Vac\xEDo\">\r\n"
            "\t\t</Category>\r\n"
            "\t</Tabs>\r\n"
            "</AutoRun>\r\n");
}

// Each case changes one field of a fresh config and category list and expects a refusal for that
// field. Category and item are 0 for config fields, and the item is 0 for a category caption.
TEST(MenuWriter, RefusesValuesThatWouldEndAnAttributeOrATextEarly) {
  const struct {
    const char* field;
    // A lambda with no captures, turned into a function pointer, changes exactly one value.
    void (*spoil)(tDocConfig*, std::vector<MenuCategory>*);
    int category;
    int item;
    char character;
  } cases[] = {
      {"WindowName", [](tDocConfig* c, std::vector<MenuCategory>*) { c->WindowName = "a\"b"; }, 0,
       0, '"'},
      {"WindowText", [](tDocConfig* c, std::vector<MenuCategory>*) { c->WindowText = "1 < 2"; }, 0,
       0, '<'},
      {"BorderColor", [](tDocConfig* c, std::vector<MenuCategory>*) { c->BorderColor = "\""; }, 0,
       0, '"'},
      {"Caption", [](tDocConfig*, std::vector<MenuCategory>* m) { (*m)[1].Caption = "\"x\""; }, 2,
       0, '"'},
      {"Title", [](tDocConfig*, std::vector<MenuCategory>* m) { (*m)[1].Items[1].Title = "<b>"; },
       2, 2, '<'},
      {"Param2", [](tDocConfig*, std::vector<MenuCategory>* m) { (*m)[0].Items[0].Param2 = "\""; },
       1, 1, '"'},
      {"KeyGenBtnCaption",
       [](tDocConfig*, std::vector<MenuCategory>* m) { (*m)[0].Items[0].KeyGenBtnCaption = "\""; },
       1, 1, '"'},
      {"Description",
       [](tDocConfig*, std::vector<MenuCategory>* m) { (*m)[1].Items[0].Description = "a\r\n<"; },
       2, 1, '<'},
  };
  for (const auto& c : cases) {
    tDocConfig config = Config();
    MenuItem item;
    item.Title = "Juego";
    // Category 1 has one item and category 2 has two, so index [1].Items[1] is reported as
    // category 2, item 2.
    std::vector<MenuCategory> categories = {{"Uno", {item}}, {"Dos", {item, item}}};
    c.spoil(&config, &categories);
    const auto written = WriteMenuDocumentBytes(config, categories);
    ASSERT_TRUE(written.refusal.has_value()) << c.field;
    EXPECT_EQ(written.refusal->field, c.field);
    EXPECT_EQ(written.refusal->category, c.category) << c.field;
    EXPECT_EQ(written.refusal->item, c.item) << c.field;
    EXPECT_EQ(written.refusal->character, c.character) << c.field;
    // The message must name the field, as well as carrying it in refusal->field.
    EXPECT_NE(written.refusal->message.find(c.field), std::string::npos) << c.field;
    // A refused document produces no bytes at all, not a partial document.
    EXPECT_TRUE(written.bytes.empty()) << c.field;
  }
  tDocConfig config = Config();
  std::vector<MenuCategory> categories = {{"Uno", {MenuItem{}}}, {"Dos", {MenuItem{}}}};
  // The message also names the category by its number and its quoted caption, here 2 and Dos.
  categories[1].Items[0].Title = "<";
  EXPECT_NE(WriteMenuDocumentBytes(config, categories)
                .refusal->message.find("categor\xED"
                                       "a 2 (\"Dos\")"),
            std::string::npos);
}

// What the launcher gets back for each written value: leading white space of
// element texts dropped, TABs removed from the window text and descriptions.
TEST(MenuWriter, WhatIsWrittenReadsBackToTheSameValues) {
  // These values are full of markup the writer lets through: < > & and a line break in an
  // attribute, quotes in element text, text that looks like a reference, leading blanks, and a
  // trailing line break.
  tDocConfig config = Config();
  config.WindowName = "T\xEDtulo <con> & \r\nmarcas";
  config.WindowText = "  l\xEDnea uno\r\n\tl\xEDnea dos &amp; >";
  config.TabStripBold = "False";
  MenuItem item;
  item.Title = "\"Comillas\" & >";
  item.Installer = "setup\\a b.exe";
  item.Param1 = "-x <y> &z;";
  item.InstallerBtnCaption = " <Instalar> ";
  item.Imagen = "img\\a.png";
  item.KeyGen = "  www.example.com";
  item.Param2 = "";
  item.KeyGenBtnMinimize = true;
  item.Description = "uno\r\n\tdos\r\ntres\r\n";
  std::vector<MenuCategory> categories = {{"Uno & <dos>", {item, MenuItem{}}}, {"", {}}};

  const auto written = WriteMenuDocumentBytes(config, categories);
  ASSERT_FALSE(written.refusal.has_value());
  document::clsXMLParser parser;
  // Children are numbered from one. The children of Config are Window, Text, ItemBox and
  // TabStripBold, in the order written.
  ASSERT_NO_THROW(parser.ParseBytes(written.bytes));

  const auto& root = parser.ParentNode();
  const auto& cfg = root.enumChild(1);
  EXPECT_EQ(cfg.enumChild(1).getAttribute("Name", "?"), config.WindowName);
  EXPECT_EQ(cfg.enumChild(1).getAttribute("BackColor", "?"), config.WindowBackColor);
  EXPECT_EQ(cfg.enumChild(2).getAttribute("ForeColor", "?"), config.TextForeColor);
  // The parser drops the two leading blanks of the window text. RemoveTabs takes out the TAB after
  // the break, and &amp; stays as it is because references are not decoded.
  EXPECT_EQ(document::RemoveTabs(cfg.enumChild(2).Text()), "l\xEDnea uno\r\nl\xEDnea dos &amp; >");
  EXPECT_EQ(cfg.enumChild(3).getAttribute("UpperColor", "?"), config.UpperColor);
  EXPECT_EQ(cfg.enumChild(3).getAttribute("BottomColor", "?"), config.BottomColor);
  EXPECT_EQ(cfg.enumChild(3).getAttribute("TextColor", "?"), config.BoxTextColor);
  EXPECT_EQ(cfg.enumChild(3).getAttribute("BorderColor", "?"), config.BorderColor);
  EXPECT_EQ(document::ParseTabStripBold(cfg.enumChild(4).Text()), false);

  const auto& tabs = root.enumChild(2);
  // The category with an empty caption is still written, as an element with no children.
  ASSERT_EQ(tabs.ChildrenCount(), 2);
  EXPECT_EQ(tabs.enumChild(1).getAttribute("Caption", "?"), "Uno & <dos>");
  EXPECT_EQ(tabs.enumChild(2).getAttribute("Caption", "?"), "");
  EXPECT_EQ(tabs.enumChild(2).ChildrenCount(), 0);
  ASSERT_EQ(tabs.enumChild(1).ChildrenCount(), 2);
  const auto& it = tabs.enumChild(1).enumChild(1);
  // Every item has exactly five elements, whether or not its values are empty.
  ASSERT_EQ(it.ChildrenCount(), 5);
  EXPECT_EQ(it.enumChild(1).Text(), item.Title);
  const auto& setup = it.enumChild(2);
  EXPECT_EQ(setup.Text(), item.Installer);
  EXPECT_EQ(setup.getAttribute("Param", "?"), item.Param1);
  EXPECT_EQ(setup.getAttribute("Caption", "?"), item.InstallerBtnCaption);
  // InstallerBtnMinimize was left false, so Minimize is not written, and the empty default is not
  // a flag.
  EXPECT_FALSE(document::IsMinimizeFlag(setup.getAttribute("Minimize", "")));
  EXPECT_EQ(it.enumChild(3).Text(), item.Imagen);
  const auto& keygen = it.enumChild(4);
  // The two leading blanks of the address are lost on reading, as with any element text.
  EXPECT_EQ(keygen.Text(), "www.example.com");
  EXPECT_EQ(keygen.getAttribute("Param", "?"), "");
  // Param is written even though Param2 is empty. An empty KeyGenBtnCaption leaves Caption out
  // entirely, which the default value (none) shows.
  EXPECT_EQ(keygen.getAttribute("Caption", "(none)"), "(none)");
  EXPECT_TRUE(document::IsMinimizeFlag(keygen.getAttribute("Minimize", "")));
  // RemoveTabs also removes the TAB the author typed after the first break, and the trailing CRLF
  // survives.
  EXPECT_EQ(document::RemoveTabs(it.enumChild(5).Text()), "uno\r\ndos\r\ntres\r\n");

  const auto& empty = tabs.enumChild(1).enumChild(2);
  // A default MenuItem still writes all five elements, each with empty text.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(empty.enumChild(i).Text(), "") << i;
}

}  // namespace
