/*
 * Checks that OpenMenu turns the bytes of a menu document into an OpenedMenu, and that
 * BuildMenuDocument writes that model back to the same bytes. An OpenedMenu holds a config, a
 * category store, and messages for broken documents and repeated titles. Helpers read the demo
 * from DEMO_DIR, assemble small documents from a config block and a tabs block, and rewrite an
 * opened model through WrittenAgain so each test can compare bytes after a round trip. The cases
 * cover the demo in its own bytes and as UTF-8, repeated titles, the line and column a break
 * reports, and a Greek menu. OpenAutorunInfo is also checked: it converts each INF field with a
 * function the caller passes in.
 */
#include "creator/opened_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "creator/menu_document.h"
#include "creator/texts.h"
#include "tests/latin1_text.h"

namespace {

using test_text::Latin1ToUtf8;
using test_text::Latin1ToWide;
using test_text::ToLatin1;
using test_text::ToWide;

using creator::OpenedMenu;
using creator::OpenMenu;

// Opens the demo in binary mode so its CRLF line ends reach OpenMenu unchanged; a failed open is
// recorded as a test failure and yields an empty string.
std::string Demo() {
  std::ifstream file(std::string(DEMO_DIR) + "/AutoRun.xml", std::ios::binary);
  EXPECT_TRUE(file.good());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds the document again from the opened config and store, converting with ToLatin1, and
// reports a refusal as a failure; callers compare the result with the bytes they opened.
std::string WrittenAgain(const OpenedMenu& opened) {
  const creator::MenuDocument written = BuildMenuDocument(opened.config, opened.store, ToLatin1);
  EXPECT_FALSE(written.refusal) << (written.refusal ? "refused" : "");
  return written.bytes;
}

// Wraps a config block and a tabs block in the XML declaration and the AutoRun root, each line
// ended with CRLF; either part may be empty to build a document that lacks it.
std::string Document(const std::string& config, const std::string& tabs) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n" + config + tabs + "</AutoRun>\r\n";
}

// A minimal valid Config block whose window name is "T"; the broken cases edit it with Replaced so
// that one thing breaks at a time.
const std::string kConfig =
    "\t<Config>\r\n"
    "\t\t<Window Name=\"T\" BackColor=\"0\" />\r\n"
    "\t\t<Text ForeColor=\"000000\">x</Text>\r\n"
    "\t\t<ItemBox UpperColor=\"808080\" BottomColor=\"000000\" TextColor=\"C0C0C0\" "
    "BorderColor=\"C0C0C0\" />\r\n"
    "\t\t<TabStripBold>False</TabStripBold>\r\n"
    "\t</Config>\r\n";

// Replaces the first occurrence only; callers pass text that contains from, since a find returning
// npos would make replace throw std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// One Item with the given title and fixed other fields, indented as a Category holds it, so
// several can be concatenated inside one category.
std::string Item(const std::string& title) {
  return "\t\t\t<Item>\r\n\t\t\t\t<Name>" + title +
         "</Name>\r\n"
         "\t\t\t\t<SetUpInstaller Param=\"\">a.exe</SetUpInstaller>\r\n"
         "\t\t\t\t<Imagen></Imagen>\r\n"
         "\t\t\t\t<KeyGen Param=\"\"></KeyGen>\r\n"
         "\t\t\t\t<description></description>\r\n"
         "\t\t\t</Item>\r\n";
}

// The demo must open with no messages, keep the CRLF inside its window text, and be written back
// byte for byte.
TEST(OpenedMenu, TheDemoMediumComesBackAsTheModelThatWritesItsBytes) {
  const std::string demo = Demo();
  const OpenedMenu opened = OpenMenu(demo, ToWide);
  EXPECT_TRUE(opened.broken_message.empty());
  EXPECT_TRUE(opened.repeated_message.empty());
  EXPECT_EQ(opened.config.WindowName, L"Menú de Inicio de Demostración");
  EXPECT_EQ(opened.config.WindowText,
            L"Bienvenido al disco de demostración.\r\nElija un programa de la lista.");
  EXPECT_EQ(opened.config.TextForeColor, L"800000");
  EXPECT_EQ(opened.config.TabStripBold, L"True");
  // lLastCategory is the index of the last category, so 3 means four categories; asserting it
  // guards the Peek(3) calls that follow.
  ASSERT_EQ(opened.store.lLastCategory, 3);
  EXPECT_EQ(opened.store.Peek(3).Caption, L"Vacía");
  EXPECT_EQ(opened.store.Peek(3).Count(), 0);
  // Item takes a one-based long index, so 1L is the first item of category 0; it returns a pointer
  // that may be null, hence the check before use.
  const creator::clsItems* editor = opened.store.Peek(0).Item(1L);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->KeyGenBtnCaption, L" Sitio Web ");
  EXPECT_TRUE(editor->KeyGenBtnMinimize);
  EXPECT_EQ(editor->Description,
            L"Un editor sencillo para notas y listas.\r\nSe instala en la carpeta de programas.");
  EXPECT_EQ(WrittenAgain(opened), demo);
}

// Four items in one category, three of whose titles differ only in letter case: all four stay in
// their order, and only the later repeats are named.
TEST(OpenedMenu, RepeatedTitlesAreKeptInOrderNamedOnceAndWrittenAgain) {
  const std::string doc = Document(kConfig, "\t<Tabs>\r\n\t\t<Category Caption=\"Juegos\">\r\n" +
                                                Item("Setup") + Item("SETUP") + Item("Otro") +
                                                Item("setup") + "\t\t</Category>\r\n\t</Tabs>\r\n");
  OpenedMenu opened = OpenMenu(doc, ToWide);
  const creator::clsCategories& games = opened.store.Peek(0);
  ASSERT_EQ(games.Count(), 4);
  // One-based again: 2 is the second Item appended, "SETUP", and 4 the last, "setup".
  EXPECT_EQ(games.Item(2L)->Title, L"SETUP");
  EXPECT_EQ(games.Item(4L)->Title, L"setup");
  // Only the second and fourth titles appear, joined by CRLF between the fixed start and end
  // texts; the first "Setup" and "Otro" are not listed.
  EXPECT_EQ(opened.repeated_message, std::wstring(creator::texts::kOpenRepeatedStart) +
                                         L"- \"SETUP\" en la categoria \"Juegos\"\r\n"
                                         L"- \"setup\" en la categoria \"Juegos\"" +
                                         creator::texts::kOpenRepeatedEnd);
  EXPECT_TRUE(opened.broken_message.empty());
  // Because the repeats are kept, the model still writes the input back unchanged.
  EXPECT_EQ(WrittenAgain(opened), doc);
  // The editor's rule still stands for what the author adds.
  creator::clsItems another;
  another.Title = L"sEtUp";
  // Adding through the editor compares titles regardless of case, so this title is refused and the
  // count stays at four.
  EXPECT_FALSE(creator::AddItemToCategory(opened.store, 0, another));
  EXPECT_EQ(opened.store.Peek(0).Count(), 4);
}

// Each broken document must give a message that begins with kOpenBrokenStart, holds the expected
// complaint and lists one "- " entry. It must also keep the window name and category count that
// could still be read.
TEST(OpenedMenu, ABrokenDocumentSaysWhereAndKeepsWhatTheLauncherShows) {
  const std::string tabs = "\t<Tabs>\r\n\t\t<Category Caption=\"A\">\r\n" + Item("Uno") +
                           "\t\t</Category>\r\n\t</Tabs>\r\n";
  // says is a fragment looked for inside the message; window_name and categories are what the
  // model still holds after the break.
  const struct {
    std::string document;
    std::wstring says;
    std::wstring window_name;
    long categories;
  } cases[] = {
      // The parser's place, named once although both steps fail there.
      {Document(kConfig, tabs).substr(0, 60), L"- se rompe en la línea 4, columna ", L"", 0},
      // The file's own line, counting the break inside the text the parser passes over.
      {Document(Replaced(kConfig, ">x</Text>", ">x\r\n\t\t\t\t\ty</Text>"),
                Replaced(tabs, "\t\t\t<Item>", "\t\t\t<Item <")),
       L"- se rompe en la línea 12, columna 10 (error 42: Se Esperaba: =).", L"", 0},
      {Document("", tabs), creator::texts::kOpenNoConfig, L"", 1},
      {Document(kConfig, ""), creator::texts::kOpenNoTabs, L"T", 0},
      {Document(Replaced(kConfig, "UpperColor=\"808080\"", "UpperColor=\"verde\""), tabs),
       L"- el color UpperColor=\"verde\" de <ItemBox> no es un color", L"T", 1},
      {Document("\t<Config><TabStripBold>Si</TabStripBold></Config>\r\n", tabs),
       L"- <TabStripBold> contiene \"Si\"", L"", 1},
  };
  for (const auto& c : cases) {
    const OpenedMenu opened = OpenMenu(c.document, ToWide);
    const std::string doc(c.document.begin(), c.document.end());
    // rfind starting at position 0 can only match at the start, so this checks that the message
    // begins with kOpenBrokenStart.
    EXPECT_EQ(opened.broken_message.rfind(creator::texts::kOpenBrokenStart, 0), 0u) << doc;
    EXPECT_NE(opened.broken_message.find(c.says), std::wstring::npos) << doc;
    // A CRLF followed by "- " after the first entry would mean a second entry line, so each case
    // must report exactly one problem.
    const size_t first = opened.broken_message.find(L"- ");
    EXPECT_EQ(opened.broken_message.find(L"\r\n- ", first), std::wstring::npos) << doc;
    EXPECT_EQ(opened.config.WindowName, c.window_name) << doc;
    // An empty store has lLastCategory -1, which gives the 0 expected when a document breaks
    // before its tabs or has none.
    EXPECT_EQ(opened.store.lLastCategory + 1, c.categories) << doc;
  }
}

// The demo as Notepad saves it today, with and without the byte-order mark:
// the same model as the creator's own bytes, which fit the code page and so
// are written as the creator always wrote them.
TEST(OpenedMenu, TheDemoSavedAsUtf8OpensAsTheDemo) {
  const std::string demo = Demo();
  // Re-encodes the demo's Latin-1 bytes as UTF-8, so its accented letters become multibyte
  // sequences.
  const std::string utf8 = Latin1ToUtf8(demo);
  // The second variant starts with the UTF-8 byte-order mark; both must yield the same model.
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
    const OpenedMenu opened = OpenMenu(bytes, ToWide);
    EXPECT_TRUE(opened.broken_message.empty());
    EXPECT_EQ(opened.config.WindowName, L"Menú de Inicio de Demostración");
    EXPECT_EQ(opened.store.Peek(3).Caption, L"Vacía");
    // Compared with demo rather than with bytes: the UTF-8 input is not what the builder writes
    // back.
    EXPECT_EQ(WrittenAgain(opened), demo);
  }
}

// A menu in Greek: written in UTF-8, opened again as it was, its titles
// compared in any letter case of their script.
TEST(OpenedMenu, AGreekMenuComesBackAndItsRepeatedTitlesAreNamed) {
  // Greek letters lie outside Latin-1, which the encoding assertion below relies on to see the
  // builder choose UTF-8.
  creator::tDocConfig config{
      L"Μενού εκκίνησης", L"8000000F", L"000000", L"Καλώς ήρθατε\r\nΕπιλέξτε", L"808080", L"000000",
      L"C0C0C0",          L"C0C0C0",   L"False"};
  creator::CategoryStore store;
  // AddFirstCategory creates category 0, the index AddItemToCategory is then given.
  store.AddFirstCategory(L"Παιχνίδια");
  creator::clsItems chess;
  chess.Title = L"Σκάκι";
  chess.Installer = L"παιχνίδια\\σκάκι.exe";
  chess.Param1 = L"/γλώσσα=ελ";
  chess.Description = L"Δύο γραμμές\r\nκειμένου";
  // Asserted, because a refused add would leave nothing to compare after reopening.
  ASSERT_TRUE(creator::AddItemToCategory(store, 0, chess));
  const creator::MenuDocument written = BuildMenuDocument(config, store, ToLatin1);
  ASSERT_FALSE(written.refusal);
  // With text that ToLatin1 cannot hold, the builder writes UTF-8 instead of refusing.
  ASSERT_EQ(written.encoding, document::TextEncoding::kUtf8);

  const OpenedMenu opened = OpenMenu(written.bytes, ToWide);
  EXPECT_TRUE(opened.broken_message.empty());
  EXPECT_EQ(opened.config.WindowName, config.WindowName);
  EXPECT_EQ(opened.config.WindowText, config.WindowText);
  EXPECT_EQ(opened.store.Peek(0).Caption, L"Παιχνίδια");
  const creator::clsItems* item = opened.store.Peek(0).Item(1L);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Title, chess.Title);
  EXPECT_EQ(item->Installer, chess.Installer);
  EXPECT_EQ(item->Param1, chess.Param1);
  EXPECT_EQ(item->Description, chess.Description);
  // Reopening and writing again must reproduce the UTF-8 bytes exactly.
  EXPECT_EQ(WrittenAgain(opened), written.bytes);

  // A hand-built UTF-8 document with a byte-order mark and two titles that differ only in case
  // checks that repeat detection folds case beyond ASCII.
  const std::string repeated =
      "\xEF\xBB\xBF" +
      Document(kConfig, "\t<Tabs>\r\n\t\t<Category Caption=\"\xCE\x91\">\r\n" +
                            Item("\xCE\xA3\xCE\xBA\xCE\xAC\xCE\xBA\xCE\xB9") +  // Σκάκι
                            Item("\xCE\xA3\xCE\x9A\xCE\x86\xCE\x9A\xCE\x99") +  // ΣΚΆΚΙ
                            "\t\t</Category>\r\n\t</Tabs>\r\n");
  // Only the second title is named, with the category caption the document gives.
  EXPECT_EQ(OpenMenu(repeated, ToWide).repeated_message,
            std::wstring(creator::texts::kOpenRepeatedStart) +
                L"- \"ΣΚΆΚΙ\" en la categoria \"Α\"" + creator::texts::kOpenRepeatedEnd);
}

// Where a document saved with a byte-order mark breaks, counted as in the
// same document without it, a character of UTF-8 one column.
TEST(OpenedMenu, ABrokenUtf8DocumentSaysWhereAsAnEditorCounts) {
  const std::string broken =
      "<AutoRun>\r\n<Config><Window Name=\"\xCE\x9C\xCE\xB5\" BackColor=\"0\"/></Config>\r\n"
      "\xCE\xB1</AutoRun>\r\n";
  const std::wstring where = L"- se rompe en la línea 3, columna 1 (error 42: Se Esperaba: <).";
  // The same position is expected with and without the byte-order mark.
  for (const std::string& bytes : {broken, "\xEF\xBB\xBF" + broken}) {
    const OpenedMenu opened = OpenMenu(bytes, ToWide);
    EXPECT_NE(opened.broken_message.find(where), std::wstring::npos)
        << opened.broken_message.size();
  }
  // The break falls on the second line after two UTF-8 characters in the caption. Counting the tab
  // and each character as one column puts the final < at column 25; counting bytes would give 27.
  const OpenedMenu late = OpenMenu(
      "\xEF\xBB\xBF<AutoRun><Config><Window Name=\"\xCE\x9C\xCE\xB5\" BackColor=\"0\"/>"
      "</Config><Tabs>\r\n\t<Category Caption=\"\xCE\xB1\xCE\xB2\" <",
      ToWide);
  EXPECT_NE(late.broken_message.find(L"línea 2, columna 25 "), std::wstring::npos);
}

// OpenAutorunInfo converts every byte field of an AutorunInfoReading with the caller's function,
// passing the reading's encoding along, and turns the replaced lines into a message.
TEST(OpenedMenu, AnInfFileGivesThePageItsTextsInTheirEncodingAndNamesTheLinesReplaced) {
  // The conversion is the caller's: here it marks the bytes it was given, and
  // the encoding it was told they are in.
  const auto marked = [](std::string_view bytes, document::TextEncoding encoding) {
    // Braces mark UTF-8 and angle brackets anything else, so each expectation shows which encoding
    // a field was converted under.
    const bool utf8 = encoding == document::TextEncoding::kUtf8;
    return (utf8 ? L"{" : L"<") + Latin1ToWide(bytes) + (utf8 ? L"}" : L">");
  };
  creator::AutorunInfoReading reading;
  // A default reading has no replaced lines, so there is no message.
  EXPECT_TRUE(creator::OpenAutorunInfo(reading, marked).replaced_message.empty());

  reading.label = "Etiqueta \xE9";
  reading.program = "a.exe";
  reading.icon = "a.ico";
  // Each entry is verb, menu text, path and file flag, the order in which the checks on entries[1]
  // read them back.
  reading.entries = {{"install", "Instalar", "setup.exe", true}, {"dir", "Ver", "docs", false}};
  // kept fills four groups in order: lines before any section, lines in the autorun section, other
  // sections, and verbs.
  reading.kept = {{"; a"}, {"action=b"}, {"[c]", "d=e"}, {"f"}};
  reading.replaced_lines = {"Label=DOS", "shell\\dir=Otra"};
  const creator::OpenedAutorunInfo opened = creator::OpenAutorunInfo(reading, marked);
  const creator::AutorunInfo& info = opened.info;
  EXPECT_EQ(info.label, L"<Etiqueta é>");
  EXPECT_EQ(info.program, L"<a.exe>");
  EXPECT_EQ(info.icon, L"<a.ico>");
  ASSERT_EQ(info.entries.size(), 2u);
  EXPECT_EQ(info.entries[1].menu_text, L"<Ver>");
  EXPECT_EQ(info.entries[1].path, L"<docs>");
  EXPECT_FALSE(info.entries[1].is_file);
  EXPECT_EQ(info.entries[1].verb, L"<dir>");
  EXPECT_EQ(info.kept.before_sections, std::vector<std::wstring>{L"<; a>"});
  EXPECT_EQ(info.kept.in_autorun, std::vector<std::wstring>{L"<action=b>"});
  EXPECT_EQ(info.kept.other_sections, (std::vector<std::wstring>{L"<[c]>", L"<d=e>"}));
  EXPECT_EQ(info.kept.verbs, std::vector<std::wstring>{L"<f>"});
  EXPECT_EQ(opened.replaced_lines,
            (std::vector<std::wstring>{L"<Label=DOS>", L"<shell\\dir=Otra>"}));
  // The start text is followed by the converted replaced lines, joined by CRLF with no trailing
  // break.
  EXPECT_EQ(opened.replaced_message, std::wstring(creator::texts::kOpenInfReplacedStart) +
                                         L"<Label=DOS>\r\n<shell\\dir=Otra>");

  // Changing only the encoding changes the mark on every field, kept and replaced lines included.
  reading.encoding = document::TextEncoding::kUtf8;
  const creator::OpenedAutorunInfo utf8 = creator::OpenAutorunInfo(reading, marked);
  EXPECT_EQ(utf8.info.label, L"{Etiqueta é}");
  EXPECT_EQ(utf8.info.entries[0].path, L"{setup.exe}");
  EXPECT_EQ(utf8.info.kept.verbs, std::vector<std::wstring>{L"{f}"});
  EXPECT_EQ(utf8.replaced_lines, (std::vector<std::wstring>{L"{Label=DOS}", L"{shell\\dir=Otra}"}));
}

}  // namespace
