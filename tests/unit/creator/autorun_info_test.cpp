/*
 * Checks the writing side. AutorunInfoLines and AutorunInfoText build the file from an AutorunInfo
 * and a header, choosing the program key and each entry's command from the text's ending,
 * numbering entries, and placing the lines kept from a read file. AutorunInfoBytes picks the code
 * page or UTF-16. InfReplaceQuestion and ListedLines build message text, and the path helpers and
 * ReadIconField read the root and the icon field.
 */
#include "creator/autorun_info.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/latin1_text.h"

namespace creator {
namespace {

// This header only fills the first lines, which BodyLines skips in most cases.
const InfHeader kHeader = {L"Fablino", L"1.0.0", L"13/12/2026 02:44:21"};

// The lines from "[AutoRun]" to the end, for cases about one key.
std::vector<std::wstring> BodyLines(const AutorunInfo& info, bool icon_found = false) {
  std::vector<std::wstring> lines = AutorunInfoLines(info, kHeader, icon_found);
  // The header's two comment lines and the blank line after them come first, so skipping three
  // starts at "[AutoRun]". The vector holds lines without their CR LF, which is why the line after
  // a folder entry appears as L"\r".
  return {lines.begin() + 3, lines.end()};
}

TEST(AutorunInfo, WholeFileForAMediumWithAFileAndAFolderEntry) {
  AutorunInfo info;
  info.label = L"MI DISCO";
  info.program = L"setup.exe";
  info.icon = L"setup.exe,0";
  // Entries are text, path and kind: the .txt file gets a Notepad command and the folder gets an
  // explorer command.
  info.entries = {{L"Léame", L"docs\\leame.txt", true}, {L"Extras", L"extras", false}};

  EXPECT_EQ(AutorunInfoText(info, kHeader, true),
            L"; AutoRun Generado con : Fablino 1.0.0\r\n"
            L"; Fecha de creación    : 13/12/2026 02:44:21\r\n"
            L"\r\n"
            L"[AutoRun]\r\n"
            L"Label=MI DISCO\r\n"
            L"Open=setup.exe\r\n"
            L"Icon=setup.exe,0\r\n"
            L"\r\n"
            L"\r\n"
            L";Menu Contextual\r\n"
            L"\r\n"
            L"shell\\Item1=Léame\r\n"
            L"shell\\Item1\\command=Notepad docs\\leame.txt\r\n"
            L"\r\n"
            L"shell\\Item2=Extras\r\n"
            L"shell\\Item2\\command=explorer extras\r\n"
            L"\r\r\n"
            L"\r\n");
}

// Open is used only when the trimmed program ends in lower-case "exe". Upper case, no extension,
// or ".exe" only inside the path give ShellExecute. Blanks around the text are dropped first.
TEST(AutorunInfo, ProgramKeyFollowsTheExactLowerCaseExtension) {
  const struct {
    const wchar_t* program;
    const wchar_t* line;
  } cases[] = {
      {L"setup.exe", L"Open=setup.exe"},
      {L"SETUP.EXE", L"ShellExecute=SETUP.EXE"},
      {L"readme", L"ShellExecute=readme"},
      {L"docs.exe\\manual.pdf", L"ShellExecute=docs.exe\\manual.pdf"},
      {L"  bin\\run.exe ", L"Open=bin\\run.exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "program " << testing::PrintToString(std::wstring(c.program)));
    AutorunInfo info;
    info.program = c.program;
    EXPECT_EQ(BodyLines(info), (std::vector<std::wstring>{L"[AutoRun]", c.line, L""}));
  }
}

// The path's extension is lower-cased before the choice: .txt gets Notepad, png, jpg, bmp and gif
// get the image viewer, and anything else runs the path as it stands.
TEST(AutorunInfo, EntryCommandsByLowerCasedExtension) {
  const struct {
    const wchar_t* path;
    const wchar_t* command;
  } cases[] = {
      {L"Manual.TXT", L"Notepad Manual.TXT"},
      {L"fotos\\foto.PNG", L"rundll32.exe shimgvw.dll,ImageView_Fullscreen fotos\\foto.PNG"},
      {L"a.jpg", L"rundll32.exe shimgvw.dll,ImageView_Fullscreen a.jpg"},
      {L"a.Bmp", L"rundll32.exe shimgvw.dll,ImageView_Fullscreen a.Bmp"},
      {L"a.gif", L"rundll32.exe shimgvw.dll,ImageView_Fullscreen a.gif"},
      {L"tool.BAT", L"tool.BAT"},
      {L"setup.exe", L"setup.exe"},
      {L"Mis Cosas\\nota", L"Mis Cosas\\nota"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "path " << testing::PrintToString(std::wstring(c.path)));
    AutorunInfo info;
    info.label = L"X";
    info.entries = {{L"Abrir", c.path, true}};
    const auto body = BodyLines(info);
    ASSERT_EQ(body.size(), 9u);
    EXPECT_EQ(body[6], L"shell\\Item1=Abrir");
    EXPECT_EQ(body[7], std::wstring(L"shell\\Item1\\command=") + c.command);
    EXPECT_EQ(body[8], L"");
  }
}

TEST(AutorunInfo, LinesLeftOutForEmptyOrBlankFields) {
  AutorunInfo info;
  info.label = L"     ";
  info.program = L"setup.exe";
  info.icon = L"setup.exe,0";
  // Blank label: no "Label="; icon not found: no "Icon="; no entries: the
  // file ends after the empty line that follows the section.
  EXPECT_EQ(BodyLines(info, false),
            (std::vector<std::wstring>{L"[AutoRun]", L"Open=setup.exe", L""}));

  // An icon text of blanks is no icon, whatever the caller found.
  info.icon = L"  ";
  // The second argument of BodyLines is whether the icon file was found.
  EXPECT_EQ(BodyLines(info, true),
            (std::vector<std::wstring>{L"[AutoRun]", L"Open=setup.exe", L""}));

  // The icon line keeps the text as typed, number included, only trimmed.
  info.icon = L" ico\\disco.ico,3 ";
  EXPECT_EQ(BodyLines(info, true), (std::vector<std::wstring>{L"[AutoRun]", L"Open=setup.exe",
                                                              L"Icon=ico\\disco.ico,3", L""}));
}

TEST(AutorunInfo, EntriesAreNumberedByPosition) {
  AutorunInfo info;
  info.label = L"DISCO";
  info.entries = {
      {L"Uno", L"uno.txt", true}, {L"Dos", L"dos", false}, {L"Tres", L"tres.bat", true}};
  // The first entry is removed before writing, so the numbers follow the current positions: "Dos"
  // becomes Item1 and "Tres" Item2.
  info.entries.erase(info.entries.begin());
  EXPECT_EQ(BodyLines(info),
            (std::vector<std::wstring>{
                L"[AutoRun]", L"Label=DISCO", L"", L"", L";Menu Contextual", L"",
                L"shell\\Item1=Dos", L"shell\\Item1\\command=explorer dos", L"\r", L"",
                L"shell\\Item2=Tres", L"shell\\Item2\\command=tres.bat", L""}));
}

// Entries read from a file keep their verbs, so that what names them there
// still does; an added entry takes its place's number, or the next one that
// nothing names.
TEST(AutorunInfo, ReadEntriesKeepTheirVerbsAndAddedOnesTakeAFreeNumber) {
  AutorunInfo info;
  // The fourth field is the verb read from the file. "Nueva" at place 2 skips Item2 and item3,
  // because kept verbs match regardless of case, and takes Item4. "Vieja" keeps Item5, so "Otra"
  // at place 4 finds Item4 and Item5 taken and gets Item6.
  info.entries = {{L"Instalar", L"setup.exe", true, L"install"},
                  {L"Nueva", L"nueva.bat", true},
                  {L"Vieja", L"vieja.bat", true, L"Item5"},
                  {L"Otra", L"otra.bat", true}};
  info.kept.in_autorun = {L"shell=ITEM2", L"shell\\item3\\DropTarget=x"};
  info.kept.verbs = {L"ITEM2", L"item3"};
  std::vector<std::wstring> keys;
  for (const std::wstring& line : AutorunInfoLines(info, kHeader, false)) {
    // Only entry text lines and other "shell\" keys are collected: command lines are dropped, and
    // "shell=ITEM2" has no backslash after "shell". Kept lines come after the entries.
    if (line.rfind(L"shell\\", 0) == 0 && line.find(L"\\command=") == std::wstring::npos) {
      keys.push_back(line.substr(0, line.find(L'=')));
    }
  }
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"shell\\install", L"shell\\Item4", L"shell\\Item5",
                                             L"shell\\Item6", L"shell\\item3\\DropTarget"}));
}

TEST(AutorunInfo, TheReplaceQuestionNamesTheLinesKeptAndThoseReplaced) {
  const std::wstring start = L"el Archivo AutoRun.inf ya existe en\r\n\"E:\\\"";
  const std::wstring question = L"\r\n\r\n¿Desea reemplazarlo?";
  // With nothing kept or replaced, the question is the start and the closing question alone.
  EXPECT_EQ(InfReplaceQuestion(L"E:\\", {}, {}), start + question);

  KeptInfLines<std::wstring> kept;
  kept.before_sections = {L"; a mano"};
  kept.in_autorun = {L"action=Instalar"};
  kept.other_sections = {L"[Content]", L"", L"MusicFiles=1"};
  // Each paragraph appears only when it has lines. The kept lines are listed before sections, then
  // [AutoRun], then other sections, with the blank line among them left out.
  EXPECT_EQ(InfReplaceQuestion(L"E:\\", kept, {L"Label=DOS"}),
            start +
                L"\r\n\r\nEstas líneas del archivo actual no se muestran en la página y se "
                L"conservan tal como están:\r\n; a mano\r\naction=Instalar\r\n[Content]\r\n"
                L"MusicFiles=1\r\n\r\nEstas líneas del archivo actual repiten una clave ya leída "
                L"(Windows solo lee la primera) y no se escribirán de nuevo:\r\nLabel=DOS" +
                question);
  EXPECT_EQ(InfReplaceQuestion(L"E:\\", {}, {L"Label=DOS"}),
            start +
                L"\r\n\r\nEstas líneas del archivo actual repiten una clave ya leída "
                L"(Windows solo lee la primera) y no se escribirán de nuevo:\r\nLabel=DOS" +
                question);
}

// A message box taller than the screen hides its buttons: a long line is
// cut and a long list ends in the number of lines left out.
TEST(AutorunInfo, LongLinesAndListsAreCutForMessages) {
  EXPECT_EQ(ListedLines({L"uno", L"  ", L"dos"}), L"uno\r\ndos");
  EXPECT_EQ(ListedLines({std::wstring(100, L'x')}), std::wstring(100, L'x'));
  // A line longer than 100 characters is cut to its first 100, followed by an ellipsis.
  EXPECT_EQ(ListedLines({std::wstring(65536, L'x')}), std::wstring(100, L'x') + L"…");
  std::vector<std::wstring> lines;
  std::wstring listed;
  // Twenty lines are built, and the expected text holds the first 15 joined by CR LF, so the list
  // ends by counting 20 - 15 = 5 lines left out.
  for (int i = 1; i <= 20; ++i) {
    lines.push_back(L"k" + std::to_wstring(i) + L"=v");
    if (i <= 15) listed += (i > 1 ? L"\r\n" : L"") + lines.back();
  }
  EXPECT_EQ(ListedLines(lines), listed + L"\r\n… y 5 líneas más");
}

TEST(AutorunInfo, PathsUnderTheRootAreJoinedWithoutLookingAtItsEnd) {
  // A backslash is always added, so a root that already ends in one gives a doubled one. Icon text
  // is trimmed, cut at its first comma, and joined under the root even when it is a full path.
  EXPECT_EQ(AutorunInfoPath(L"E:\\"), L"E:\\\\AutoRun.inf");
  EXPECT_EQ(AutorunInfoPath(L"C:\\Work\\CD"), L"C:\\Work\\CD\\AutoRun.inf");
  EXPECT_EQ(IconFileUnderRoot(L"E:\\", L" setup.exe,0"), L"E:\\\\setup.exe");
  EXPECT_EQ(IconFileUnderRoot(L"C:\\CD", L"ico\\a.ico"), L"C:\\CD\\ico\\a.ico");
  EXPECT_EQ(IconFileUnderRoot(L"C:\\CD", L"C:\\x.ico,1"), L"C:\\CD\\C:\\x.ico");
}

// What the code page holds is written in it as always; one character it
// lacks, and the whole file is UTF-16 after its byte-order mark.
TEST(AutorunInfo, BytesInTheCodePageOrElseUtf16) {
  // The code page taken as Latin-1.
  const InfBytes fits = AutorunInfoBytes(L"Label=Men\u00fa\r\n", test_text::ToLatin1);
  // Every character fits in Latin-1, so the bytes are one per character with no mark.
  EXPECT_FALSE(fits.utf16);
  EXPECT_EQ(fits.bytes, "Label=Men\xFA\r\n");

  // Omega is not in Latin-1, so the whole text goes to UTF-16. That makes 2 bytes of mark plus 8
  // units of 2 bytes each, 18 in all, with the character beyond 0xFFFF taking two units.
  const InfBytes wide = AutorunInfoBytes(L"L=\u00fa\u03a9\U0001F600\r\n", test_text::ToLatin1);
  EXPECT_TRUE(wide.utf16);
  EXPECT_EQ(wide.bytes, std::string("\xFF\xFEL\0=\0\xFA\0\xA9\x03=\xD8\0\xDE\r\0\n\0", 18));
}

TEST(AutorunInfo, IconFieldReading) {
  const struct {
    const wchar_t* text;
    const wchar_t* file;
    std::optional<int> number;
  } cases[] = {
      {L"setup.exe,0", L"R:\\cd\\setup.exe", 0},
      {L"a.dll,12", L"R:\\cd\\a.dll", 12},
      {L"a.dll, -3 ", L"R:\\cd\\a.dll", -3},
      {L"a.ico", L"R:\\cd\\a.ico", std::nullopt},
      {L"a.ico,", L"R:\\cd\\a.ico", std::nullopt},
      {L"a.ico,x", L"R:\\cd\\a.ico", std::nullopt},
      {L"a.ico,1.5", L"R:\\cd\\a.ico", std::nullopt},
      {L"a.ico,99999999999", L"R:\\cd\\a.ico", std::nullopt},
      {L"a.ico,2,junk", L"R:\\cd\\a.ico", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(std::wstring(c.text)));
    // The file is the part before the first comma, joined under the root. A number is read only
    // when the next part, trimmed, is a whole number that fits an int; anything after a second
    // comma is ignored.
    const IconFieldReading reading = ReadIconField(L"R:\\cd", c.text);
    EXPECT_EQ(reading.file, c.file);
    EXPECT_EQ(reading.number, c.number);
  }
}

TEST(AutorunInfo, OnlyALowerCaseExeLendsItsIcon) {
  EXPECT_TRUE(EndsInLowerExe(L"setup.exe"));
  // Only the last three characters are compared with "exe", exactly, so "toolexe" passes and "ex",
  // being shorter, does not.
  EXPECT_TRUE(EndsInLowerExe(L"bin\\toolexe"));
  EXPECT_FALSE(EndsInLowerExe(L"SETUP.EXE"));
  EXPECT_FALSE(EndsInLowerExe(L"setup.Exe"));
  EXPECT_FALSE(EndsInLowerExe(L"ex"));
  // The icon text is the path, a comma and the number.
  EXPECT_EQ(IconFieldText(L"bin\\setup.exe", 0), L"bin\\setup.exe,0");
}

}  // namespace
}  // namespace creator
