/*
 * Exercises the autorun-check tool end to end. Each test lays out a throwaway medium folder with
 * Medium, runs the tool through the shell with RunCheck, and either looks for expected lines in
 * its standard output or reads its --json output with ReadJson. Tests compare the exit status: 0
 * for a ready medium, 1 when problems are found, and 2 with empty output when the tool cannot run.
 * Document wraps item markup in a fixed Windows-1252 menu with CRLF line ends, and kGoodItem with
 * kGoodFiles gives one item whose every target exists. The --tree mode is checked against fixture
 * files rather than laid-out media.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "json_reader.h"
#include "tests/latin1_text.h"

namespace {

using test_text::Latin1ToUtf8;

using test_json::Json;
using test_json::ReadJson;

namespace fs = std::filesystem;

// Holds the exit status of the command, or -1 when it could not be started or did not exit
// normally, together with everything it wrote to standard output.
struct Outcome {
  int status;
  std::string out;
};

// Runs `command` through the shell; standard error goes to /dev/null.
Outcome RunShell(const std::string& command) {
  // Standard error is discarded so out holds only the tool's standard output; the bad-argument
  // tests expect that to be empty.
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  // If popen fails, the result is -1 with no output, a status no test expects.
  if (!pipe) return {-1, ""};
  std::string out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  // pclose waits for the child and returns a wait status. WEXITSTATUS is meaningful only when
  // WIFEXITED holds, so a process ended by a signal is reported as -1.
  const int raw = pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

// Wraps the argument in single quotes so the shell passes a path with spaces as one word; nothing
// inside the quotes is escaped.
std::string Quote(const std::string& arg) { return "'" + arg + "'"; }

// The arguments reach the shell exactly as given, so callers Quote any paths themselves.
Outcome RunCheck(const std::string& args) {
  return RunShell(std::string(AUTORUN_CHECK) + " " + args);
}

// This is the folder holding menu.xml and mismatch.xml for the --tree tests; it is used unquoted
// in command lines.
const std::string kFixtures = FIXTURES;

// ---- media the tests lay out ----

// Path with "/" to bytes.
using Files = std::map<std::string, std::string>;

// A medium folder with the given files, removed at the end.
class Medium {
 public:
  // The folder name joins the running test's name with a counter shared by every Medium, so a test
  // that builds several media gets a separate folder for each. Any leftover folder of that name is
  // removed first. Each file's parent folders are created before the write, and bytes go out in
  // binary mode so CRLF and high bytes stay exactly as given.
  explicit Medium(const Files& files) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("autorun-check-" + std::string(info->name()) + "-" + std::to_string(count_++));
    fs::remove_all(root_);
    fs::create_directories(root_);
    for (const auto& [name, bytes] : files) {
      const fs::path path = root_ / name;
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << bytes;
    }
  }
  // Removes the whole folder when the medium goes out of scope, including after a failed
  // expectation.
  ~Medium() { fs::remove_all(root_); }
  std::string path() const { return root_.string(); }

 private:
  // Incremented on every construction and never reset, so folder names stay distinct for the whole
  // run of the test binary.
  static inline int count_ = 0;
  fs::path root_;
};

// Builds a complete menu document around items: a Config block with title, colours, a text line,
// item-box colours and a bold flag, then one Category holding the items. The caption contains a
// single high byte, so the result is ANSI text unless a caller converts it.
std::string Document(const std::string& items) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n\t<Config>\r\n"
         "\t\t<Window Name=\"Disco de Juegos\" BackColor=\"8000000F\" />\r\n"
         "\t\t<Text ForeColor=\"FF\">Elija un juego</Text>\r\n"
         "\t\t<ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" "
         "BorderColor=\"E0E0E0\" />\r\n"
         "\t\t<TabStripBold>False</TabStripBold>\r\n\t</Config>\r\n"
         "\t<Tabs>\r\n\t\t<Category Caption=\"Acci\xF3n\">\r\n" +
         items + "\t\t</Category>\r\n\t</Tabs>\r\n</AutoRun>\r\n";
}

// One item whose installer and image both exist in kGoodFiles. It has a /S parameter, an empty
// KeyGen Param, a lower-case description tag, and a secondary button pointing to an address.
const std::string kGoodItem =
    "<Item><Name>Naves</Name><SetUpInstaller Param=\"/S\">juegos\\naves\\setup.exe"
    "</SetUpInstaller><Imagen>img\\naves.png</Imagen><KeyGen Param=\"\" Caption=\" Web \">"
    "http://example.com/naves</KeyGen><description>Dispara.</description></Item>\r\n";

// Paths here use '/' while the document names them with backslashes; the contents are short
// placeholders.
const Files kGoodFiles = {
    {"juegos/naves/setup.exe", "MZ"},
    {"img/naves.png", "png"},
};

// Every output check is a substring search, so an expected line may appear anywhere in the report.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(AutorunCheck, AGoodMediumIsReady) {
  // The map is copied so that adding the document leaves the shared kGoodFiles untouched.
  auto files = kGoodFiles;
  files["AutoRun.xml"] = Document(kGoodItem);
  const Medium medium(files);
  const Outcome o = RunCheck(Quote(medium.path()));
  EXPECT_EQ(o.status, 0) << o.out;
  // Between them these lines cover the title, BackColor 8000000F reported as system colour 15 with
  // its RGB value, the tab caption padded with spaces, the default primary caption " Instalar ",
  // and both target kinds.
  for (const char* line : {
           "title        \"Disco de Juegos\"",
           "background   #F0F0F0 (system colour 15, button face)",
           "text colour  #FF0000",
           "LoadItems, tab 1 \" Acci\u00F3n \" (at start-up): 1 box",
           "  box 1 \"Naves\"",
           "image        img\\naves.png, shown as a picture",
           "primary      \" Instalar \" -> juegos\\naves\\setup.exe (file), parameters \"/S\"",
           "secondary    \" Web \" -> http://example.com/naves (address)",
           "result: 0 messages, 0 problems: ready",
       }) {
    EXPECT_TRUE(Has(o.out, line)) << line << "\n" << o.out;
  }

  // The document itself names the medium as well.
  EXPECT_EQ(RunCheck(Quote(medium.path() + "/AutoRun.xml")).status, 0);
}

// The first item's targets are all absent. The second item's targets differ from the files only in
// letter case, which gives a note for the installer but a problem for the image. Its KeyGen also
// climbs out with "..". The five problems make the exit status 1.
TEST(AutorunCheck, NamesEveryMissingTargetAndPicture) {
  const Medium medium(
      Files{{"AutoRun.xml", Document("<Item><Name>Uno</Name><SetUpInstaller>juegos\\uno.exe"
                                     "</SetUpInstaller><Imagen>img\\uno.png</Imagen>"
                                     "<KeyGen>HTTP://example.com</KeyGen></Item>"
                                     "<Item><Name>Dos</Name><SetUpInstaller>Juegos\\Dos.EXE"
                                     "</SetUpInstaller><Imagen>img\\dos.PNG</Imagen>"
                                     "<KeyGen>..\\otro\\k.exe</KeyGen></Item>")},
            {"juegos/dos.exe", "MZ"},
            {"img/dos.PNG", "png"}});
  const Outcome o = RunCheck(Quote(medium.path()));
  EXPECT_EQ(o.status, 1) << o.out;
  for (const char* line : {
           "problem: \"juegos\\uno.exe\" is not on the medium",
           "problem: \"img\\uno.png\" is not on the medium",
           "problem: \"HTTP://example.com\" looks like an address",
           "note: \"Juegos\\Dos.EXE\" is on the medium as \"juegos\\dos.exe\"",
           "problem: \"img\\dos.PNG\" shows as the icon of its file type",
           "problem: \"..\\otro\\k.exe\" climbs out of the medium's folder",
           "result: 0 messages, 5 problems, 1 note",
       }) {
    EXPECT_TRUE(Has(o.out, line)) << line << "\n" << o.out;
  }
}

// AutoRun.inf is looked at beside the document: what it names must be on the
// medium too. A sound one changes nothing of what is printed.
TEST(AutorunCheck, AutoRunInfNamesWhatIsNotThereAndASoundOneChangesNothing) {
  // One files map feeds several media. The first medium, without autorun.inf, gives a baseline; a
  // sound autorun.inf is then added, and the output past the folder lines must match the baseline
  // exactly.
  auto files = kGoodFiles;
  files["AutoRun.xml"] = Document(kGoodItem);
  files["AutoRun.exe"] = "MZ";
  const Medium without(files);
  const Outcome before = RunCheck(Quote(without.path()));
  const Outcome json_before = RunCheck("--json " + Quote(without.path()));

  files["autorun.inf"] = "[AutoRun]\r\nOpen=AutoRun.exe\r\nIcon=AutoRun.exe,0\r\n";
  const Medium sound(files);
  const Outcome after = RunCheck(Quote(sound.path()));
  EXPECT_EQ(after.status, 0) << after.out;
  // Past the two lines that name the folders.
  const auto past_paths = [](const std::string& out) { return out.substr(out.find("\nencoding")); };
  // The two runs differ only in their folder paths, so only the text from "\nencoding" onward is
  // compared. If that line were absent, find would return npos and substr would throw.
  EXPECT_EQ(past_paths(after.out), past_paths(before.out));
  EXPECT_EQ(ReadJson(RunCheck("--json " + Quote(sound.path())).out)["findings"].size(),
            ReadJson(json_before.out)["findings"].size());

  // This replaces the sound file in the map. Label is not reported, while Open and Icon each give
  // one problem that carries its own line number in the file.
  files["autorun.inf"] = "[AutoRun]\r\nLabel=JUEGOS\r\nOpen=setup.exe\r\nIcon=C:\\juegos.ico\r\n";
  const Medium broken(files);
  const Outcome o = RunCheck(Quote(broken.path()));
  EXPECT_EQ(o.status, 1) << o.out;
  EXPECT_TRUE(Has(o.out,
                  "\nAutoRun.inf\n"
                  "  problem: line 3, the program Windows opens at insertion: \"setup.exe\" is not "
                  "on the medium\n"
                  "  problem: line 4, the drive's icon: \"C:\\juegos.ico\" is an absolute path"))
      << o.out;
  EXPECT_TRUE(Has(o.out, "result: 0 messages, 2 problems\n")) << o.out;
  const Json json = ReadJson(RunCheck("--json " + Quote(broken.path())).out);
  // The JSON lists the findings in the same order as the text, program first and icon second, and
  // an inf finding has a null tab.
  ASSERT_EQ(json["findings"].size(), 2u);
  EXPECT_EQ(json["findings"][0]["part"].str(), "inf-program");
  EXPECT_EQ(json["findings"][1]["part"].str(), "inf-icon");
  EXPECT_TRUE(json["findings"][0]["tab"].null());
}

// A mismatched closing tag is reported with the parser's error number, position and Spanish
// message. The launcher's follow-on messages are listed too, three in all.
TEST(AutorunCheck, ARejectedDocumentGivesTheParsersErrorAndPosition) {
  const Medium medium(Files{{"AutoRun.xml", "<AutoRun>\r\n<Config>\r\n</Conf>\r\n</AutoRun>\r\n"}});
  const Outcome o = RunCheck(Quote(medium.path()));
  EXPECT_EQ(o.status, 1) << o.out;
  EXPECT_TRUE(Has(o.out,
                  "problem: the parser rejects the document: error 43 at line 3, column 6: "
                  "No Coincide la etiqueta: 'Config'"))
      << o.out;
  EXPECT_TRUE(
      Has(o.out, "MESSAGE      \"Error Al cargar la configuraci\u00F3n desde el Archivo XML\""))
      << o.out;
  EXPECT_TRUE(Has(o.out, "result: 3 messages, 1 problem")) << o.out;
}

// --exe names the launcher, and the document read is its base name with .xml, so Menu.exe finds
// Menu.xml. Without --exe, AutoRun.exe is assumed, so AutoRun.xml is missing and the status is 1.
TEST(AutorunCheck, TheLauncherNameGivesTheDocumentName) {
  auto files = kGoodFiles;
  files["Menu.xml"] = Document(kGoodItem);
  const Medium medium(files);
  EXPECT_EQ(RunCheck("--exe Menu.exe " + Quote(medium.path())).status, 0);

  const Outcome missing = RunCheck(Quote(medium.path()));
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Has(missing.out, "AutoRun.xml (missing), read by AutoRun.exe")) << missing.out;
  EXPECT_TRUE(Has(missing.out,
                  "MESSAGE      \"No se ha encontrado el archivo de \"AutoRun.xml\"\"\n"
                  "               \"el programa no puede seguir.\""))
      << missing.out;

  // Windows finds the document whatever its letter case.
  EXPECT_EQ(RunCheck("--exe MENU.exe " + Quote(medium.path())).status, 0);
}

// The second item has no image and an empty KeyGen, and its installer is absent, so exactly one
// finding is expected: tab 1, box 2.
TEST(AutorunCheck, JsonHoldsTheSameFacts) {
  auto files = kGoodFiles;
  files["AutoRun.xml"] =
      Document(kGoodItem +
               "<Item><Name>Sin imagen</Name><SetUpInstaller>falta.exe</SetUpInstaller>"
               "<KeyGen></KeyGen></Item>");
  const Medium medium(files);
  const Outcome o = RunCheck("--json " + Quote(medium.path()));
  EXPECT_EQ(o.status, 1);
  const Json json = ReadJson(o.out);
  EXPECT_EQ(json["launcher"].str(), "AutoRun.exe");
  EXPECT_TRUE(json["document_found"].flag());
  EXPECT_TRUE(json["parse_error"].null());
  EXPECT_EQ(json["window"]["title"].str(), "Disco de Juegos");
  // The system colour is reported twice: as its resolved RGB value and as its index.
  EXPECT_EQ(json["window"]["background"]["rgb"].str(), "#F0F0F0");
  EXPECT_EQ(json["window"]["background"]["system"].num(), 15);
  EXPECT_EQ(json["window"]["text_line"].str(), "Elija un juego");
  EXPECT_FALSE(json["window"]["tabs_bold"].flag());
  EXPECT_EQ(json["window"]["item_box"]["header_light"]["value"].str(), "E0E0E0");

  ASSERT_EQ(json["tabs"].size(), 1u);
  const Json& tab = json["tabs"][0];
  EXPECT_EQ(tab["caption"].str(), " Acci\u00F3n ");
  ASSERT_EQ(tab["boxes"].size(), 2u);
  const Json& box = tab["boxes"][0];
  EXPECT_EQ(box["title"].str(), "Naves");
  EXPECT_EQ(box["image"]["shown"].str(), "picture");
  EXPECT_EQ(box["primary"]["target"]["kind"].str(), "file");
  EXPECT_EQ(box["primary"]["target"]["text"].str(), "juegos\\naves\\setup.exe");
  EXPECT_EQ(box["primary"]["parameters"].str(), "/S");
  EXPECT_EQ(box["secondary"]["target"]["kind"].str(), "address");
  // An empty KeyGen leaves the second box's secondary button hidden.
  EXPECT_FALSE(tab["boxes"][1]["secondary"]["shown"].flag());

  EXPECT_EQ(json["messages"].size(), 0u);
  ASSERT_EQ(json["findings"].size(), 1u);
  const Json& finding = json["findings"][0];
  EXPECT_EQ(finding["kind"].str(), "missing");
  EXPECT_EQ(finding["part"].str(), "primary");
  EXPECT_EQ(finding["tab"].num(), 1);
  EXPECT_EQ(finding["box"].num(), 2);
  EXPECT_EQ(json["problems"].num(), 1);
  EXPECT_FALSE(json["ok"].flag());

  // With no document at all, window is null and the only launcher message comes at the start-up
  // step.
  const Medium empty(Files{});
  const Json missing = ReadJson(RunCheck("--json " + Quote(empty.path())).out);
  EXPECT_TRUE(missing["window"].null());
  ASSERT_EQ(missing["messages"].size(), 1u);
  EXPECT_EQ(missing["messages"][0]["step"].str(), "start-up");
}

TEST(AutorunCheck, TheDemoMediumIsReady) {
  const Medium medium(Files{});
  // MAKE_DEMO_MEDIUM fills the folder first. ASSERT ends the test if it fails, so the check never
  // runs on an empty medium.
  ASSERT_EQ(RunShell(std::string(MAKE_DEMO_MEDIUM) + " " + Quote(medium.path())).status, 0);
  const Outcome o = RunCheck(Quote(medium.path()));
  EXPECT_EQ(o.status, 0) << o.out;
  // Pictures in all five formats, each shown as a picture.
  for (const char* extension : {".png", ".gif", ".jpg", ".bmp", ".ico"}) {
    EXPECT_TRUE(Has(o.out, std::string(extension) + ", shown as a picture")) << extension;
  }
}

// Replaces only the first occurrence. from must occur in text, because replace throws on the npos
// that find returns otherwise.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// The document read as the launcher reads it, its encoding named, and a word
// where the author should look.
TEST(AutorunCheck, NamesTheEncodingAndWarnsWhereItIsAGuess) {
  const std::string ansi = Document(kGoodItem);
  const std::string utf8 = Latin1ToUtf8(ansi);
  // UTF-8 "ó" beside a Windows-1252 "é": half the document saved otherwise.
  std::string mixed = ansi;
  // Five bytes, "Naves", are replaced and "</Name>" is kept. The title gains one Windows-1252 byte
  // and one UTF-8 two-byte sequence, so the document is read as ANSI with a note.
  mixed.replace(mixed.find("Naves</Name>"), 5, "Naves \xE9 Acci\xC3\xB3n");
  // Each case has a label for SCOPED_TRACE, the document bytes, the expected exit status, lines
  // the text report must contain, and the JSON finding kinds in order.
  const struct {
    const char* name;
    std::string document;
    int status;
    std::vector<std::string> lines;
    std::vector<std::string> kinds;
  } cases[] = {
      {"ANSI",
       ansi,
       0,
       {"encoding     the ANSI code page (printed here as Windows-1252)",
        "LoadItems, tab 1 \" Acci\u00F3n \""},
       {}},
      {"UTF-8 without a mark",
       utf8,
       0,
       {"encoding     UTF-8 (its bytes are UTF-8)", "LoadItems, tab 1 \" Acci\u00F3n \"",
        "  note: the document has no byte-order mark and is read as UTF-8 because its bytes are "
        "UTF-8"},
       {"utf-8-without-mark"}},
      {"UTF-8 with a mark",
       "\xEF\xBB\xBF" + utf8,
       0,
       {"encoding     UTF-8 (its byte-order mark says so)", "LoadItems, tab 1 \" Acci\u00F3n \""},
       {}},
      {"UTF-8 read as ANSI",
       mixed,
       0,
       {"encoding     the ANSI code page", "  box 1 \"Naves \u00E9 Acci\u00C3\u00B3n\"",
        "  note: line 11 holds \"\u00C3\u00B3\", which is how UTF-8's \"\u00F3\" looks read in the "
        "ANSI code page"},
       {"utf-8-read-as-ansi"}},
      {"declared UTF-8 that is not",
       Replaced(ansi, "?>", " encoding=\"UTF-8\"?>"),
       1,
       {"encoding     UTF-8 (its XML declaration says so)",
        "  problem: line 10 holds a byte that is not UTF-8"},
       {"utf-8-without-mark", "not-utf-8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto files = kGoodFiles;
    files["AutoRun.xml"] = c.document;
    const Medium medium(files);
    const Outcome o = RunCheck(Quote(medium.path()));
    EXPECT_EQ(o.status, c.status) << o.out;
    for (const std::string& line : c.lines) EXPECT_TRUE(Has(o.out, line)) << line << "\n" << o.out;

    const Json json = ReadJson(RunCheck("--json " + Quote(medium.path())).out);
    // The JSON encoding name only tells ANSI from UTF-8, so the two ANSI cases are picked out by
    // comparing their bytes.
    EXPECT_EQ(json["encoding"]["name"].str(),
              c.document == ansi || c.document == mixed ? "ANSI" : "UTF-8");
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < json["findings"].size(); ++i) {
      kinds.push_back(json["findings"][i]["kind"].str());
    }
    // The finding kinds must match in number and in order; the declared-UTF-8 case expects two.
    EXPECT_EQ(kinds, c.kinds);
  }
}

// Every unusable command line here gives status 2 and no standard output. The cases are: no
// arguments, a missing path, an unknown flag, --exe with a folder in it, --exe with an empty base
// name, --exe with a document path, and two media.
TEST(AutorunCheck, CannotRunWithoutAMediumOrWithBadArguments) {
  const Medium medium(Files{{"AutoRun.xml", Document("")}});
  for (const std::string& args :
       {std::string(""), Quote(medium.path() + "/nothing"), "--bogus " + Quote(medium.path()),
        "--exe sub/Menu.exe " + Quote(medium.path()), "--exe .exe " + Quote(medium.path()),
        "--exe Menu.exe " + Quote(medium.path() + "/AutoRun.xml"),
        Quote(medium.path()) + " " + Quote(medium.path())}) {
    const Outcome o = RunCheck(args);
    EXPECT_EQ(o.status, 2) << args;
    EXPECT_EQ(o.out, "") << args;
  }
  // --help succeeds, and its text mentions the JSON findings key.
  const Outcome help = RunCheck("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Has(help.out, "\"findings\"")) << help.out;
}

TEST(AutorunCheck, PrintsTheTreeAsUtf8Json) {
  // --tree prints the parsed tree of one fixture as a single line of JSON ending in a newline.
  // Attribute text is converted to UTF-8 and inner quotes are escaped.
  const Outcome o = RunCheck("--tree " + kFixtures + "/menu.xml");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out,
            "{\"declaration\": {\"attributes\": [[\"version\", \"1.0\"]]}, \"root\": "
            "{\"name\": \"AutoRun\", \"attributes\": [], \"text\": \"\", \"children\": ["
            "{\"name\": \"Tabs\", \"attributes\": [], \"text\": \"\", \"children\": ["
            "{\"name\": \"Category\", \"attributes\": [[\"Caption\", \"Gr\u00E1\u20ACficos\"]], "
            "\"text\": \"\", \"children\": ["
            "{\"name\": \"Item\", \"attributes\": [], \"text\": \"\", \"children\": ["
            "{\"name\": \"Name\", \"attributes\": [], \"text\": \"Dibujo \\\"1\\\"\", "
            "\"children\": []}]}]}]}]}}\n");
}

TEST(AutorunCheck, TreeExitStatusTellsSyntaxErrorsFromUnreadableFilesAndBadArguments) {
  // A syntax error gives status 1 and an error object whose description holds the parser's
  // CRLF-separated lines. A missing file, a folder, a missing or extra argument, or an unknown
  // flag gives status 2 and nothing on standard output.
  const Outcome bad = RunCheck("--tree " + kFixtures + "/mismatch.xml");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out,
            "{\"error\": {\"number\": 43, \"description\": "
            "\"No Coincide la etiqueta: 'Tabs'\\r\\nLinea: 3\\r\\nCar\u00E1cter: 9\"}}\n");

  for (const std::string& args :
       {"--tree " + kFixtures + "/missing.xml", "--tree " + kFixtures, std::string("--tree"),
        std::string("--nope x"), "--tree " + kFixtures + "/menu.xml extra"}) {
    const Outcome o = RunCheck(args);
    EXPECT_EQ(o.status, 2) << args;
    EXPECT_EQ(o.out, "") << args;
  }
}

}  // namespace
