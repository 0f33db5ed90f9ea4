/*
 * Tests InspectDocument, which reads a launcher's XML menu against a file lookup and returns a
 * MediumReport. The report holds the window, tabs and boxes as the launcher would fill them, the
 * findings the author should fix, the launcher's own start-up messages, and any parse error.
 * kMedium is a fake medium made from a fixed list of paths and kinds, so no disk is read. Document
 * wraps items in a full, valid configuration, so each case varies only its items. MissingDocument
 * gives the report for a menu that is absent.
 */
#include "tools/medium_report.h"

#include <gtest/gtest.h>

#include <map>

#include "fake_medium.h"

namespace {

using check::Part;
using check::Severity;
using check::Step;
using check::TargetKind;

using test_medium::Medium;

// Paths are written with backslashes and mixed case, as a menu names them. b.PNG and c.jpeg exist
// only so the image checks can reject them although they are on the medium.
const check::FileLookup kMedium = Medium({
    {"setup", check::FileKind::kFolder},
    {"setup\\install.exe", check::FileKind::kFile},
    {"img", check::FileKind::kFolder},
    {"img\\a.png", check::FileKind::kFile},
    {"img\\b.PNG", check::FileKind::kFile},
    {"img\\c.jpeg", check::FileKind::kFile},
});

// Wraps the items in a configuration with four parts: a Window whose background is a system
// colour, a Text holding a CR LF followed by tabs, ItemBox colours, and bold tabs. The items go in
// a first category, followed by a second category with neither Caption nor items. Cases that
// expect no launcher messages depend on this frame staying valid.
std::string Document(const std::string& items) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n<Config>"
         "<Window Name=\"Men\xFA\" BackColor=\"8000000F\" /><Text "
         "ForeColor=\"FF\">a\r\n\t\t\t\t\tb</Text>"
         "<ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" "
         "BorderColor=\"E0E0E0\" /><TabStripBold>True</TabStripBold></Config>\r\n"
         "<Tabs><Category Caption=\"Juegos\">" +
         items + "</Category><Category/></Tabs>\r\n</AutoRun>\r\n";
}

// A box whose buttons both reach files that are there.
const char kGoodFields[] =
    "<SetUpInstaller Param=\"\">setup\\install.exe</SetUpInstaller>"
    "<KeyGen Param=\"\">setup</KeyGen>";

TEST(InspectDocument, ShowsTheWindowTabsAndBoxesAsTheLauncherFillsThem) {
  // The first item fills every field. The second leaves both button targets empty and points its
  // image at an executable, so it exercises the defaults and the fallbacks.
  const check::MediumReport r = check::InspectDocument(
      Document("<Item><Name>Juego</Name><description>uno\r\n\t\t\t\t\t\tdos</description>"
               "<Imagen>img\\a.png</Imagen>"
               "<SetUpInstaller Param=\"/S\" Caption=\" Jugar \" Minimize=\"True\">"
               "setup\\install.exe</SetUpInstaller>"
               "<KeyGen Param=\"-x\" Caption=\" Web \">http://example.com</KeyGen></Item>"
               "<Item><Name>Dos</Name><SetUpInstaller Param=\"\"></SetUpInstaller>"
               "<Imagen>setup\\install.exe</Imagen><KeyGen Param=\"\"></KeyGen></Item>"),
      kMedium);
  // The first finding's message is streamed, so a failure shows what made the report unclean.
  EXPECT_TRUE(r.Clean()) << (r.findings.empty() ? "" : r.findings[0].message);

  ASSERT_TRUE(r.window);
  const check::WindowView& w = *r.window;
  // With no UTF-8 mark, the document is read in the code page, so the single byte in Name comes
  // back as its UTF-8 form.
  EXPECT_EQ(w.title, "Men\u00FA");
  // value keeps the number as written, rgb is the colour it resolves to, and from_document records
  // that the document set it.
  EXPECT_EQ(w.background.value, 0x8000000Fu);
  EXPECT_EQ(w.background.rgb, 0xF0F0F0u);  // the standard button face
  EXPECT_TRUE(w.background.from_document);
  // A line break followed by tabs collapses to a bare CR LF, as it does for the description below.
  EXPECT_EQ(w.text_line, "a\r\nb");
  EXPECT_EQ(w.text_colour.rgb, 0xFFu);
  EXPECT_TRUE(w.tabs_bold);
  EXPECT_EQ(w.box_header_light.rgb, 0xE0E0E0u);
  EXPECT_EQ(w.box_text.rgb, 0x808080u);

  ASSERT_EQ(r.tabs.size(), 2u);
  // The launcher pads each caption with a space on both sides. A Category without a Caption gets
  // the default name and still counts as loaded, with no boxes.
  EXPECT_EQ(r.tabs[0].caption, " Juegos ");
  EXPECT_EQ(r.tabs[1].caption, "Indefinido");
  EXPECT_TRUE(r.tabs[1].loaded);
  EXPECT_TRUE(r.tabs[1].boxes.empty());
  ASSERT_EQ(r.tabs[0].boxes.size(), 2u);

  const check::BoxView& a = r.tabs[0].boxes[0];
  EXPECT_EQ(a.title, "Juego");
  EXPECT_EQ(a.description, "uno\r\ndos");
  // A picture on the medium is shown in an image view under the path exactly as written.
  EXPECT_EQ(a.image.shown, check::ImageShown::kImageView);
  EXPECT_EQ(a.image.path, "img\\a.png");
  EXPECT_EQ(a.primary.caption, " Jugar ");
  // An existing path makes a file target. The parameters, the caption and the Minimize flag pass
  // through unchanged.
  EXPECT_EQ(a.primary.target.kind, TargetKind::kFile);
  EXPECT_EQ(a.primary.target.text, "setup\\install.exe");
  EXPECT_EQ(a.primary.parameters, "/S");
  EXPECT_TRUE(a.primary.minimise);
  EXPECT_TRUE(a.secondary.shown);
  EXPECT_EQ(a.secondary.caption, " Web ");
  EXPECT_EQ(a.secondary.target.kind, TargetKind::kAddress);
  EXPECT_EQ(a.secondary.target.text, "http://example.com");
  EXPECT_EQ(a.secondary.parameters, "");  // an address takes none

  const check::BoxView& b = r.tabs[0].boxes[1];
  // An image that names a file which is not a picture is not reported. The box shows that file's
  // icon instead.
  EXPECT_EQ(b.image.shown, check::ImageShown::kFileIcon);
  // An empty caption takes the default, padded like the others. An empty target makes a folder
  // target with empty text.
  EXPECT_EQ(b.primary.caption, " Instalar ");
  EXPECT_EQ(b.primary.target.kind, TargetKind::kFolder);  // the launcher's own folder
  EXPECT_EQ(b.primary.target.text, "");
  // An empty KeyGen hides the second button altogether.
  EXPECT_FALSE(b.secondary.shown);
}

TEST(InspectDocument, FindsWhatTheAuthorShouldFixInEachPart) {
  // Later fields override earlier ones, so each case follows the good ones;
  // the no-target cases leave one button's element out instead. `subject`
  // and `found` are what the creator words its findings from.
  const std::string good = kGoodFields;
  const struct {
    std::string item;
    Part part;
    const char* kind;  // nullptr: nothing to report
    Severity severity;
    std::string subject, found;
  } cases[] = {
      {good + "<SetUpInstaller>setup\\missing.exe</SetUpInstaller>", Part::kPrimary, "missing",
       Severity::kProblem, "setup\\missing.exe", ""},
      {good + "<SetUpInstaller>SETUP\\Install.EXE</SetUpInstaller>", Part::kPrimary, "letter-case",
       Severity::kNote, "SETUP\\Install.EXE", "setup\\install.exe"},
      {good + "<SetUpInstaller>C:\\setup\\install.exe</SetUpInstaller>", Part::kPrimary,
       "absolute-path", Severity::kProblem, "C:\\setup\\install.exe", ""},
      {good + "<SetUpInstaller>..\\setup\\install.exe</SetUpInstaller>", Part::kPrimary,
       "leaves-medium", Severity::kProblem, "..\\setup\\install.exe", ""},
      {good + "<SetUpInstaller>setup\\install.exe\r\n\t\t\t\t</SetUpInstaller>", Part::kPrimary,
       "control-character", Severity::kProblem, "setup\\install.exe\r\n\t\t\t\t", ""},
      {good + "<SetUpInstaller>http://example.com</SetUpInstaller>", Part::kPrimary,
       "address-joined", Severity::kProblem, "http://example.com", ""},
      {"<KeyGen>setup</KeyGen>", Part::kPrimary, "no-target", Severity::kProblem, "", ""},
      {good + "<KeyGen>HTTP://example.com</KeyGen>", Part::kSecondary, "address-joined",
       Severity::kProblem, "HTTP://example.com", ""},
      {good + "<KeyGen>WWW.example.com</KeyGen>", Part::kSecondary, "address-joined",
       Severity::kProblem, "WWW.example.com", ""},
      {good + "<KeyGen>mailto:autor@example.com</KeyGen>", Part::kSecondary, "address-joined",
       Severity::kProblem, "mailto:autor@example.com", ""},
      {good + "<KeyGen>\\\\server\\share\\k.exe</KeyGen>", Part::kSecondary, "address-joined",
       Severity::kProblem, "\\\\server\\share\\k.exe", ""},
      {good + "<KeyGen>wwwroot\\k.exe</KeyGen>", Part::kSecondary, "taken-as-address",
       Severity::kProblem, "wwwroot\\k.exe", ""},
      {good + "<KeyGen>setup\\k.exe</KeyGen>", Part::kSecondary, "missing", Severity::kProblem,
       "setup\\k.exe", ""},
      {"<SetUpInstaller>setup</SetUpInstaller>", Part::kSecondary, "no-target", Severity::kProblem,
       "", ""},
      {good + "<KeyGen>www.example.com</KeyGen>", Part::kSecondary, nullptr, Severity::kProblem, "",
       ""},
      {good + "<KeyGen>https://example.com</KeyGen>", Part::kSecondary, nullptr, Severity::kProblem,
       "", ""},
      {good + "<KeyGen></KeyGen>", Part::kSecondary, nullptr, Severity::kProblem, "", ""},
      {good + "<Imagen>img\\missing.png</Imagen>", Part::kImage, "missing", Severity::kProblem,
       "img\\missing.png", ""},
      {good + "<Imagen>img\\b.PNG</Imagen>", Part::kImage, "not-an-image", Severity::kProblem,
       "img\\b.PNG", ""},
      {good + "<Imagen>img\\c.jpeg</Imagen>", Part::kImage, "not-an-image", Severity::kProblem,
       "img\\c.jpeg", ""},
      {good + "<Imagen>img\\A.png</Imagen>", Part::kImage, "letter-case", Severity::kNote,
       "img\\A.png", "img\\a.png"},
      {good + "<Imagen>\\img\\a.png</Imagen>", Part::kImage, "absolute-path", Severity::kProblem,
       "\\img\\a.png", ""},
      {good + "<Imagen>setup\\install.exe</Imagen>", Part::kImage, nullptr, Severity::kProblem, "",
       ""},
      {good + "<Imagen></Imagen>", Part::kImage, nullptr, Severity::kProblem, "", ""},
  };
  // Each item is the only box of the first tab. So every finding must name tab 1 and box 1,
  // counted from one, and the part under test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const check::MediumReport r =
        check::InspectDocument(Document("<Item>" + c.item + "</Item>"), kMedium);
    // Problems in an item never turn into launcher messages. Those come only from the document's
    // structure.
    EXPECT_TRUE(r.messages.empty());
    for (const check::Finding& f : r.findings) {
      EXPECT_EQ(f.tab, 1);
      EXPECT_EQ(f.box, 1);
      EXPECT_EQ(f.part, c.part) << f.message;
    }
    if (!c.kind) {
      // The streamed message is evaluated only when the expectation fails, so findings[0] exists
      // whenever it is read.
      EXPECT_TRUE(r.findings.empty()) << r.findings[0].message;
      continue;
    }
    // Exactly one finding per case shows that the good fields before it add nothing. line is 0
    // because findings about an item carry no line.
    ASSERT_EQ(r.findings.size(), 1u);
    EXPECT_EQ(r.findings[0].kind, c.kind);
    EXPECT_EQ(r.findings[0].severity, c.severity);
    EXPECT_EQ(r.findings[0].subject, c.subject);
    EXPECT_EQ(r.findings[0].found, c.found);
    EXPECT_EQ(r.findings[0].line, 0);
    // A letter-case note alone leaves the report clean, while any problem makes it unclean.
    EXPECT_EQ(r.Clean(), c.severity == Severity::kNote);
  }
}

// The messages of a broken document, step by step, as the launcher shows them.
TEST(InspectDocument, ReportsEachMessageAtItsStep) {
  // tab is the number the launcher quotes with the message. It is 0 for steps that concern no
  // particular tab.
  struct Expected {
    Step step;
    int tab;
  };
  const std::string items = "<Tabs><Category Caption=\"A\"/><Category Caption=\"B\"/></Tabs>";
  const std::string config = "<Config><Window Name=\"T\" BackColor=\"0\"/></Config>";
  // Without a Config, or with a Window lacking BackColor, only the configuration step fails and
  // both tabs still load. Without Tabs, the categories step fails and the items step reports for
  // tab 1. An empty Tabs gives only the items message. An unclosed Tabs is rejected by the parser,
  // so all three steps report and no tab loads.
  const struct {
    std::string document;
    std::vector<Expected> messages;
    std::size_t tabs;
  } cases[] = {
      {"<AutoRun>" + config + items + "</AutoRun>", {}, 2},
      {"<AutoRun>" + items + "</AutoRun>", {{Step::kLoadConfig, 0}}, 2},
      {"<AutoRun><Config><Window Name=\"T\"/></Config>" + items + "</AutoRun>",
       {{Step::kLoadConfig, 0}},
       2},
      {"<AutoRun>" + config + "</AutoRun>", {{Step::kLoadCategories, 0}, {Step::kLoadItems, 1}}, 0},
      {"<AutoRun>" + config + "<Tabs></Tabs></AutoRun>", {{Step::kLoadItems, 1}}, 0},
      {"<AutoRun>" + config + "<Tabs></AutoRun>",
       {{Step::kLoadConfig, 0}, {Step::kLoadCategories, 0}, {Step::kLoadItems, 1}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    const check::MediumReport r = check::InspectDocument(c.document, kMedium);
    // Asserted first so the index loop below never reads past the report's messages.
    ASSERT_EQ(r.messages.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(r.messages[i].step, c.messages[i].step) << i;
      EXPECT_EQ(r.messages[i].tab, c.messages[i].tab) << i;
      // Every message here is shown at start-up and carries a detail.
      EXPECT_TRUE(r.messages[i].at_start_up);
      EXPECT_FALSE(r.messages[i].detail.empty());
    }
    EXPECT_EQ(r.tabs.size(), c.tabs);
    // Any launcher message makes the report unclean.
    EXPECT_EQ(r.Clean(), c.messages.empty());
  }
  // The texts are compared exactly, with their capitals and spacing as the launcher words them.
  const std::pair<Step, const char*> texts[] = {
      {Step::kLoadConfig, "Error Al cargar la configuraci\u00F3n desde el Archivo XML"},
      {Step::kLoadCategories, "Error al cargar las categorias."},
      {Step::kLoadItems, "Error al cargar la lista de Item."},
  };
  // A document with an unclosed Tabs and no Config fails all three steps, reported in this order.
  const check::MediumReport broken = check::InspectDocument("<AutoRun><Tabs></AutoRun>", kMedium);
  ASSERT_EQ(broken.messages.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(broken.messages[i].step, texts[i].first);
    EXPECT_EQ(broken.messages[i].text, texts[i].second);
  }
}

TEST(InspectDocument, ARejectedDocumentGivesTheParsersErrorAndPosition) {
  // The closing tag does not match the open Config, so the parser rejects the document.
  const check::MediumReport r =
      check::InspectDocument("<AutoRun>\r\n<Config>\r\n</Conf>\r\n</AutoRun>", kMedium);
  ASSERT_TRUE(r.parse_error);
  // number, line and column are the parser's own. The description is checked only for one word of
  // its text.
  EXPECT_EQ(r.parse_error->number, 43);
  EXPECT_EQ(r.parse_error->line, 3);
  EXPECT_EQ(r.parse_error->column, 6);  // where the parser places it
  EXPECT_NE(r.parse_error->description.find("Car\u00E1cter"), std::string::npos);
  // The parse error also becomes the first finding, with its position both in the message and in
  // the line field.
  ASSERT_FALSE(r.findings.empty());
  EXPECT_EQ(r.findings[0].kind, "parse-error");
  EXPECT_NE(r.findings[0].message.find("line 3, column 6"), std::string::npos);
  EXPECT_EQ(r.findings[0].line, 3);
  // Every launcher message quotes the parser's error number in its detail.
  for (const check::LauncherMessage& m : r.messages) {
    EXPECT_NE(m.detail.find("error 43"), std::string::npos) << m.detail;
  }
}

TEST(InspectDocument, AWindowWhoseConfigurationFailsKeepsWhatCameBeforeAndItsDesignColours) {
  // The title comes before the missing BackColor; nothing after it is applied.
  const check::MediumReport r = check::InspectDocument(
      "<AutoRun><Config><ItemBox UpperColor=\"FF\" BottomColor=\"x\"/>"
      "<Window Name=\"T\"/></Config><Tabs/></AutoRun>",
      kMedium);
  // The window view exists although the configuration step failed. It shows what was applied
  // before the failure.
  ASSERT_TRUE(r.window);
  EXPECT_FALSE(r.window->title);  // the failure came before the Window
  // UpperColor came before the invalid BottomColor, so it is applied. BottomColor keeps the
  // template's value and is not marked as coming from the document.
  EXPECT_TRUE(r.window->box_header_light.from_document);
  EXPECT_EQ(r.window->box_header_light.rgb, 0xFFu);
  EXPECT_FALSE(r.window->box_header_dark.from_document);
  EXPECT_EQ(r.window->box_header_dark.rgb, 0u);  // the template's theme
  // The Window was never reached, so its background stays at the template's value.
  EXPECT_FALSE(r.window->background.from_document);
  EXPECT_EQ(r.window->background.value, 0x8000000Fu);

  // Without the failing ItemBox ahead of it, the Window's Name is applied before the missing
  // BackColor ends the step.
  const check::MediumReport titled = check::InspectDocument(
      "<AutoRun><Config><Window Name=\"T\"/></Config><Tabs/></AutoRun>", kMedium);
  EXPECT_EQ(titled.window->title, "T");

  // A system colour that does not exist cannot be shown.
  const check::MediumReport unknown = check::InspectDocument(
      "<AutoRun><Config><Window Name=\"\" BackColor=\"80000063\"/></Config><Tabs/></AutoRun>",
      kMedium);
  EXPECT_FALSE(unknown.window->title);
  // rgb stays empty because there is no colour to show.
  EXPECT_FALSE(unknown.window->background.rgb);
  // The unknown colour gives a single finding for the window, whose subject names the element and
  // the attribute.
  ASSERT_EQ(unknown.findings.size(), 1u);
  EXPECT_EQ(unknown.findings[0].kind, "unknown-system-colour");
  EXPECT_EQ(unknown.findings[0].part, Part::kWindow);
  EXPECT_EQ(unknown.findings[0].subject, "Window BackColor");
  EXPECT_EQ(unknown.findings[0].found, "99");
}

TEST(InspectDocument, EncodingFindingsNameTheirLineAndCharacters) {
  // Read in the code page: line 2 holds UTF-8's "\u00E9", line 3 a lone byte.
  const check::MediumReport ansi = check::InspectDocument(
      "<AutoRun>\r\n<Config><Window Name=\"Caf\xC3\xA9\"/></Config>\r\n<Tabs>\xE9</Tabs>"
      "</AutoRun>",
      kMedium);
  // The encoding finding comes first. subject is the text as read in the code page, and found is
  // what reading it as UTF-8 gives.
  ASSERT_FALSE(ansi.findings.empty());
  EXPECT_EQ(ansi.findings[0].kind, "utf-8-read-as-ansi");
  EXPECT_EQ(ansi.findings[0].line, 2);
  EXPECT_EQ(ansi.findings[0].subject, "\u00C3\u00A9");
  EXPECT_EQ(ansi.findings[0].found, "\u00E9");
  // Read as UTF-8 for its mark: the lone byte on line 2 cannot be.
  const check::MediumReport utf8 = check::InspectDocument(
      "\xEF\xBB\xBF<AutoRun>\r\n<Config>\xE9</Config><Tabs/></AutoRun>", kMedium);
  // With the mark, the document is read as UTF-8, and the byte that cannot be UTF-8 is reported on
  // its line.
  ASSERT_FALSE(utf8.findings.empty());
  EXPECT_EQ(utf8.findings[0].kind, "not-utf-8");
  EXPECT_EQ(utf8.findings[0].line, 2);
}

TEST(MissingDocument, IsTheLaunchersStartUpMessage) {
  // Takes the launcher's name without an extension. The message text adds .xml to it.
  const check::MediumReport r = check::MissingDocument(L"Menu");
  // With no document there is no window, just the one start-up message, and the report is not
  // clean.
  EXPECT_FALSE(r.window);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].step, Step::kStartUp);
  EXPECT_EQ(r.messages[0].text,
            "No se ha encontrado el archivo de \"Menu.xml\"\r\nel programa no puede seguir.");
  EXPECT_FALSE(r.Clean());
}

}  // namespace
