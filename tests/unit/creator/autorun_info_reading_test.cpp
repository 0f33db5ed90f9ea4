/*
 * Checks how ReadAutorunInfo turns the raw bytes of an AutoRun.inf into three things: the fields
 * the creator's page shows, the lines it keeps untouched, and the lines it drops because they
 * repeat a key. Most cases then open the reading, save it with a fixed header through
 * AutorunInfoText, and compare the text. The table test also turns that text into bytes with the
 * writer's own conversion and reads it again, and a second save must give the same text. The
 * test_text helpers take the code page as Latin-1, so the expected bytes do not depend on the
 * machine's code page.
 */
#include "creator/autorun_info_reading.h"

#include <gtest/gtest.h>

#include "creator/autorun_info.h"
#include "creator/opened_menu.h"
#include "tests/latin1_text.h"
#include "tools/utf8.h"

namespace {

using creator::AutorunInfoReading;
using creator::KeptInfLines;
using creator::ReadAutorunInfo;
using document::TextEncoding;
using namespace std::string_literals;

// One header for every save, so the two comment lines written match the first two lines of
// ExampleFile and of the header string in the table test.
const creator::InfHeader kHeader = {L"Fablino", L"1.0.0.0", L"13/12/2026 10:00:00"};

// Each wchar_t becomes two bytes, low byte first, after the byte-order mark, so a text of n units
// gives a file of 2n + 2 bytes.
std::string Utf16File(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  for (wchar_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
  }
  return bytes;
}

// A file as the creator's writer gives it to the disk, the code page taken as
// Latin-1 (all these files use of it).
std::string FileBytes(const std::wstring& text) {
  // Using the writer's conversion gives exactly the bytes a save puts on disk, including the
  // switch to UTF-16 when a character is missing from the code page.
  return creator::AutorunInfoBytes(text, test_text::ToLatin1).bytes;
}

// What the page holds after opening the file, and what saving it writes.
creator::OpenedAutorunInfo Open(const AutorunInfoReading& reading) {
  // The page's reading of the file comes from the same OpenAutorunInfo call the creator uses, with
  // ToWide standing in for the code-page conversion.
  return creator::OpenAutorunInfo(reading, test_text::ToWide);
}
std::wstring Saved(const AutorunInfoReading& reading) {
  // The icon is passed as found, so a non-blank Icon value is written back; with false the writer
  // leaves the Icon line out.
  return creator::AutorunInfoText(Open(reading).info, kHeader, true);
}

// The creator's own file: two comment lines, the section, the block of
// context-menu entries; `folder_command` in the form the file carries.
std::string ExampleFile(const std::string& folder_command) {
  // Only the folder entry's command differs between calls. The line holding a lone CR after it is
  // what the writer puts after a folder entry's command, so the bytes must carry it to compare
  // equal.
  return "; AutoRun Generado con : Fablino 1.0.0.0\r\n"
         "; Fecha de creaci\xF3n    : 13/12/2026 10:00:00\r\n"
         "\r\n"
         "[AutoRun]\r\n"
         "Label=MI DISCO\r\n"
         "Open=setup.exe\r\n"
         "Icon=setup.exe,0\r\n"
         "\r\n"
         "\r\n"
         ";Menu Contextual\r\n"
         "\r\n"
         "shell\\Item1=L\xE9\x61me\r\n"
         "shell\\Item1\\command=Notepad docs\\leame.txt\r\n"
         "\r\n"
         "shell\\Item2=Extras\r\n"
         "shell\\Item2\\command=" +
         folder_command +
         "\r\n"
         "\r\r\n"
         "\r\n";
}

TEST(AutorunInfoReading, TheCreatorsOwnFileFillsThePageAndResavesByteForByte) {
  // Both spellings must read to the same folder path, which is why the resave is compared against
  // the plain form in both runs.
  for (const std::string folder : {"explorer extras", "explorer %extras"}) {
    SCOPED_TRACE(folder);
    const auto reading = ReadAutorunInfo(ExampleFile(folder));
    // There is no byte-order mark, so the file is taken as ANSI, and bytes above 0x7F pass into
    // the reading's strings unchanged.
    EXPECT_EQ(reading.encoding, TextEncoding::kAnsi);
    EXPECT_EQ(reading.label, "MI DISCO");
    EXPECT_EQ(reading.program, "setup.exe");
    EXPECT_EQ(reading.icon, "setup.exe,0");
    ASSERT_EQ(reading.entries.size(), 2u);
    EXPECT_EQ(reading.entries[0].verb, "Item1");
    EXPECT_EQ(reading.entries[0].text, "L\xE9\x61me");
    EXPECT_EQ(reading.entries[0].path, "docs\\leame.txt");
    // The "Notepad " prefix is removed from the command, and what follows is the path of a file
    // entry; an "explorer" command gives a folder entry instead.
    EXPECT_TRUE(reading.entries[0].is_file);
    EXPECT_EQ(reading.entries[1].verb, "Item2");
    EXPECT_EQ(reading.entries[1].text, "Extras");
    EXPECT_EQ(reading.entries[1].path, "extras");
    EXPECT_FALSE(reading.entries[1].is_file);
    // Nothing is kept or reserved, so every line maps to a page field, and the save alone has to
    // reproduce the file.
    EXPECT_TRUE(reading.kept.Lines().empty());
    EXPECT_TRUE(reading.kept.verbs.empty());
    EXPECT_TRUE(reading.replaced_lines.empty());
    // Older files named a folder with "%" before it; the file now written
    // opens the folder itself.
    EXPECT_EQ(FileBytes(Saved(reading)), ExampleFile("explorer extras"));
  }
}

// Files as other tools and people write them: what the page shows, which
// lines it keeps and which it replaces, and what a save writes after the
// creator's two comment lines. Saving what was saved writes it again.
TEST(AutorunInfoReading, FilesReadAsWindowsReadsThem) {
  struct Entry {
    std::string verb, text, path;
    bool is_file;
  };
  // "label=" is 6 characters plus 65530, so the line is 65536 characters long. It sits before any
  // section, so it must be kept whole and not read as the label.
  const std::string long_line = "label=" + std::string(65530, 'x');
  const struct {
    const char* what;
    std::string file;
    TextEncoding encoding;
    std::string label, program, icon;
    std::vector<Entry> entries;
    // Braced in member order: lines before any section, unrecognised lines inside [AutoRun], whole
    // other sections, then the verbs those kept lines name.
    KeptInfLines<std::string> kept;
    // In the hand-written case the first of each repeated key wins. The label is trimmed to "UNO",
    // and "LABEL=DOS", a second program key ("ShellExecute") and a second text for verb "ver" are
    // replaced. Key names, and the "command" part of an entry's command key, match regardless of
    // case, so "Ver" and "VER" form one folder entry. "Item1" with no command and "x" with no text
    // are kept as lines and their verbs reserved. The second [autorun] after [Content] is kept
    // among the other-section lines.
    std::vector<std::string> replaced;
    // This is only what follows the header. Kept lines before sections come first, then a blank
    // line and [AutoRun], and unrecognised [AutoRun] lines come after the entry block and a blank
    // line.
    std::wstring saved;
  } cases[] = {
      {"lower-case keys, LF line ends, a quoted label",
       "[autorun]\nopen=setup.exe\nicon=setup.exe,0\nlabel=\"117GB\"\n",
       TextEncoding::kAnsi,
       "117GB",
       "setup.exe",
       "setup.exe,0",
       {},
       {},
       {},
       L"\r\n[AutoRun]\r\nLabel=117GB\r\nOpen=setup.exe\r\nIcon=setup.exe,0\r\n\r\n"},
      {"verbs of any name, the default verb, the AutoPlay text",
       "[AutoRun]\r\n"
       "open=Setup.exe\r\n"
       "action=Install the program\r\n"
       "shell\\install=&Install\r\n"
       "shell\\install\\command=Setup.exe\r\n"
       "shell\\readme = Read &Me\r\n"
       "shell\\readme\\command=notepad README.TXT\r\n"
       "shell=install\r\n",
       TextEncoding::kAnsi,
       "",
       "Setup.exe",
       "",
       {{"install", "&Install", "Setup.exe", true}, {"readme", "Read &Me", "README.TXT", true}},
       {{}, {"action=Install the program", "shell=install"}, {}, {"install"}},
       {},
       L"\r\n[AutoRun]\r\nOpen=Setup.exe\r\n\r\n\r\n;Menu Contextual\r\n\r\n"
       L"shell\\install=&Install\r\nshell\\install\\command=Setup.exe\r\n\r\n"
       L"shell\\readme=Read &Me\r\nshell\\readme\\command=Notepad README.TXT\r\n\r\n"
       L"action=Install the program\r\nshell=install\r\n\r\n"},
      {"UTF-16 with a byte-order mark, characters outside the code page",
       Utf16File(L"[AutoRun]\r\nlabel=Δίσκος\r\nopen=Setup.exe\r\naction=Instalar ✓\r\n"
                 L"shell\\install=&Instalar\r\nshell\\install\\command=Setup.exe\r\n"
                 L"shell=install\r\n"),
       TextEncoding::kUtf8,
       "Δίσκος",
       "Setup.exe",
       "",
       {{"install", "&Instalar", "Setup.exe", true}},
       {{}, {"action=Instalar ✓", "shell=install"}, {}, {"install"}},
       {},
       L"\r\n[AutoRun]\r\nLabel=Δίσκος\r\nOpen=Setup.exe\r\n\r\n\r\n;Menu Contextual\r\n\r\n"
       L"shell\\install=&Instalar\r\nshell\\install\\command=Setup.exe\r\n\r\n"
       L"action=Instalar ✓\r\nshell=install\r\n\r\n"},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF[AutoRun]\r\nLabel=Peña\r\nOpen=a.exe\r\n",
       TextEncoding::kUtf8,
       "Peña",
       "a.exe",
       "",
       {},
       {},
       {},
       L"\r\n[AutoRun]\r\nLabel=Peña\r\nOpen=a.exe\r\n\r\n"},
      {"CR-only line ends",
       "[AutoRun]\rLabel=CR\rOpen=a.exe\rshell\\Item1=Uno\rshell\\Item1\\command=uno.bat\r",
       TextEncoding::kAnsi,
       "CR",
       "a.exe",
       "",
       {{"Item1", "Uno", "uno.bat", true}},
       {},
       {},
       L"\r\n[AutoRun]\r\nLabel=CR\r\nOpen=a.exe\r\n\r\n\r\n;Menu Contextual\r\n\r\n"
       L"shell\\Item1=Uno\r\nshell\\Item1\\command=uno.bat\r\n\r\n"},
      {"a key without \"=\"",
       "[AutoRun]\r\nLabel=X\r\nUseAutoPlay\r\n",
       TextEncoding::kAnsi,
       "X",
       "",
       "",
       {},
       {{}, {"UseAutoPlay"}, {}, {}},
       {},
       L"\r\n[AutoRun]\r\nLabel=X\r\n\r\nUseAutoPlay\r\n\r\n"},
      {"an empty file", "", TextEncoding::kAnsi, "", "", "", {}, {}, {}, L"\r\n[AutoRun]\r\n\r\n"},
      {"64 KB of one line, outside any section",
       long_line,
       TextEncoding::kAnsi,
       "",
       "",
       "",
       {},
       {{long_line}, {}, {}, {}},
       {},
       test_text::Latin1ToWide(long_line) + L"\r\n\r\n[AutoRun]\r\n\r\n"},
      {"a section for 64-bit Windows",
       "[AutoRun]\r\nLabel=DISCO\r\n\r\n[AutoRun.Amd64]\r\nopen=setup64.exe\r\n",
       TextEncoding::kAnsi,
       "DISCO",
       "",
       "",
       {},
       {{}, {}, {"[AutoRun.Amd64]", "open=setup64.exe"}, {}},
       {},
       L"\r\n[AutoRun]\r\nLabel=DISCO\r\n\r\n[AutoRun.Amd64]\r\nopen=setup64.exe\r\n"},
      {"by hand: repeated keys, blanks, half entries, a second [autorun], comments",
       "; hecho a mano\r\n"
       "[autorun]\r\n"
       "  Label = UNO  \r\n"
       "LABEL=DOS\r\n"
       "Open=a.exe\r\n"
       "ShellExecute=b.pdf\r\n"
       "shell\\Item1=Sin orden\r\n"
       "shell\\x\\command=x.exe\r\n"
       "shell\\Ver=Ver\r\n"
       "shell\\VER\\Command=explorer docs\r\n"
       "shell\\ver=Otra\r\n"
       "[Content]\r\n"
       "MusicFiles=true\r\n"
       "\r\n"
       "[autorun]\r\n"
       "Icon=z.ico\r\n",
       TextEncoding::kAnsi,
       "UNO",
       "a.exe",
       "",
       {{"Ver", "Ver", "docs", false}},
       {{"; hecho a mano"},
        {"shell\\Item1=Sin orden", "shell\\x\\command=x.exe"},
        {"[Content]", "MusicFiles=true", "", "[autorun]", "Icon=z.ico"},
        {"Item1", "x"}},
       {"LABEL=DOS", "ShellExecute=b.pdf", "shell\\ver=Otra"},
       L"; hecho a mano\r\n\r\n[AutoRun]\r\nLabel=UNO\r\nOpen=a.exe\r\n\r\n\r\n;Menu Contextual\r\n"
       L"\r\nshell\\Ver=Ver\r\nshell\\Ver\\command=explorer docs\r\n\r\r\n\r\n"
       L"shell\\Item1=Sin orden\r\nshell\\x\\command=x.exe\r\n\r\n"
       L"[Content]\r\nMusicFiles=true\r\n\r\n[autorun]\r\nIcon=z.ico\r\n"},
  };
  const std::wstring header =
      L"; AutoRun Generado con : Fablino 1.0.0.0\r\n"
      L"; Fecha de creación    : 13/12/2026 10:00:00\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AutorunInfoReading reading = ReadAutorunInfo(c.file);
    // Both byte-order marks give kUtf8, because the reading holds its text as UTF-8 strings
    // whatever the file used.
    EXPECT_EQ(reading.encoding, c.encoding);
    EXPECT_EQ(reading.label, c.label);
    EXPECT_EQ(reading.program, c.program);
    EXPECT_EQ(reading.icon, c.icon);
    ASSERT_EQ(reading.entries.size(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(reading.entries[i].verb, c.entries[i].verb);
      EXPECT_EQ(reading.entries[i].text, c.entries[i].text);
      EXPECT_EQ(reading.entries[i].path, c.entries[i].path);
      EXPECT_EQ(reading.entries[i].is_file, c.entries[i].is_file);
    }
    EXPECT_EQ(reading.kept.before_sections, c.kept.before_sections);
    EXPECT_EQ(reading.kept.in_autorun, c.kept.in_autorun);
    EXPECT_EQ(reading.kept.other_sections, c.kept.other_sections);
    EXPECT_EQ(reading.kept.verbs, c.kept.verbs);
    EXPECT_EQ(reading.replaced_lines, c.replaced);

    const std::wstring saved = Saved(reading);
    // Every case is saved under the same two comment lines, so the header is prepended to the
    // expected text.
    EXPECT_EQ(saved, header + c.saved);
    // Saving what was saved writes the same text again: the text is turned into file bytes, read,
    // opened and saved once more.
    EXPECT_EQ(Saved(ReadAutorunInfo(FileBytes(saved))), saved);
  }
}

// An entry's command is read back into the path and kind that the writer
// turns into the same command; one the writer would not form is a file entry
// that runs it as it stands.
TEST(AutorunInfoReading, CommandsGiveThePathAndKindThatWriteThemAgain) {
  // Notepad is recognised in any case, but only before a path the writer would give it;
  // "readme.md" keeps the whole command. The same goes for the image viewer before "a.tif".
  // "explorer" in any case, with or without "%", gives a folder entry. Any other command, the
  // empty one included, is a file entry whose path is the command itself.
  const struct {
    const char* command;
    const char* path;
    bool is_file;
    const wchar_t* written;
  } cases[] = {
      {"Notepad docs\\leame.txt", "docs\\leame.txt", true, L"Notepad docs\\leame.txt"},
      {"NOTEPAD Manual.TXT", "Manual.TXT", true, L"Notepad Manual.TXT"},
      {"notepad readme.md", "notepad readme.md", true, L"notepad readme.md"},
      {"rundll32.exe shimgvw.dll,ImageView_Fullscreen fotos\\a.PNG", "fotos\\a.PNG", true,
       L"rundll32.exe shimgvw.dll,ImageView_Fullscreen fotos\\a.PNG"},
      {"rundll32.exe shimgvw.dll,ImageView_Fullscreen a.tif",
       "rundll32.exe shimgvw.dll,ImageView_Fullscreen a.tif", true,
       L"rundll32.exe shimgvw.dll,ImageView_Fullscreen a.tif"},
      {"Explorer Mis Cosas", "Mis Cosas", false, L"explorer Mis Cosas"},
      {"explorer %extras", "extras", false, L"explorer extras"},
      {"tools\\tool.BAT", "tools\\tool.BAT", true, L"tools\\tool.BAT"},
      {"setup.exe /auto", "setup.exe /auto", true, L"setup.exe /auto"},
      {"", "", true, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // This is the smallest file that forms one entry: a verb "v" with its text and its command, LF
    // line ends.
    const auto reading =
        ReadAutorunInfo("[AutoRun]\nshell\\v=V\nshell\\v\\command=" + std::string(c.command));
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].path, c.path);
    EXPECT_EQ(reading.entries[0].is_file, c.is_file);
    const std::wstring saved = Saved(reading);
    // The line is searched for with its line ends on both sides, so a longer command that merely
    // starts with the expected one fails. The saved text is printed as UTF-8 when it does.
    EXPECT_NE(saved.find(L"\r\nshell\\v\\command=" + std::wstring(c.written) + L"\r\n"),
              std::wstring::npos)
        << check::WideToUtf8(saved);
  }
}

// Entries follow the order in which each verb first appears, not the number in the verb. The text
// and command lines of one verb may come in either order.
TEST(AutorunInfoReading, EntriesComeInFileOrderWhateverTheirNumbers) {
  const auto reading = ReadAutorunInfo(
      "[autorun]\n"
      "shell\\item3=Foto\nshell\\item3\\command=a.png\n"
      "shell\\Item1\\command=tool.bat\nshell\\Item1=Herramienta\n"
      "shell\\Item2=Notas\nshell\\Item2\\COMMAND=notas.txt\n");
  ASSERT_EQ(reading.entries.size(), 3u);
  EXPECT_EQ(reading.entries[0].verb, "item3");
  EXPECT_EQ(reading.entries[1].verb, "Item1");
  EXPECT_EQ(reading.entries[1].text, "Herramienta") << "the command may come first";
  EXPECT_EQ(reading.entries[2].path, "notas.txt");
}

TEST(AutorunInfoReading, ProgramAndIconLinesAsAnEditorCountsThem) {
  const struct {
    const char* what;
    std::string file;
    int program_line, icon_line;
  } cases[] = {
      {"CR LF, the creator's own comments and an empty line",
       "; AutoRun Generado con : Fablino 1.0\r\n; Fecha\r\n\r\n[AutoRun]\r\nLabel=X\r\n"
       "Open=AutoRun.exe\r\nIcon=AutoRun.exe,0\r\n",
       6, 7},
      {"LF and CR alone", "[autorun]\nicon=a.ico\rshellexecute=leame.pdf\n", 3, 2},
      {"of two equal keys the first", "[AutoRun]\nopen=a.exe\nopen=b.exe\nicon=\"x.ico\"\n", 2, 4},
      {"keys outside [AutoRun] do not count", "[Otro]\nopen=a.exe\n[AutoRun]\nlabel=L\n", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AutorunInfoReading reading = ReadAutorunInfo(c.file);
    EXPECT_EQ(reading.program_line, c.program_line);
    EXPECT_EQ(reading.icon_line, c.icon_line);
  }
}

}  // namespace
