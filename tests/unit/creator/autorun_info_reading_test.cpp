#include "creator/autorun_info_reading.h"

#include <gtest/gtest.h>

namespace {

using creator::ReadAutorunInfo;

// The creator's own file: two comment lines, the section, the block of
// context-menu entries; `folder_command` in the form the file carries.
std::string ExampleFile(const std::string& folder_command) {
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

TEST(AutorunInfoReading, GivesThePageEverythingOfItsOwnFile) {
  for (const std::string folder : {"explorer extras", "explorer %extras"}) {
    const auto reading = ReadAutorunInfo(ExampleFile(folder));
    EXPECT_EQ(reading.label, "MI DISCO");
    EXPECT_EQ(reading.program, "setup.exe");
    EXPECT_EQ(reading.icon, "setup.exe,0");
    ASSERT_EQ(reading.entries.size(), 2u) << folder;
    EXPECT_EQ(reading.entries[0].text, "L\xE9\x61me");
    EXPECT_EQ(reading.entries[0].path, "docs\\leame.txt");
    EXPECT_TRUE(reading.entries[0].is_file);
    EXPECT_EQ(reading.entries[1].text, "Extras");
    EXPECT_EQ(reading.entries[1].path, "extras") << folder;
    EXPECT_FALSE(reading.entries[1].is_file);
    EXPECT_TRUE(reading.unshown_lines.empty()) << reading.unshown_lines.front();
  }
}

TEST(AutorunInfoReading, TellsEachCommandsKind) {
  const auto reading = ReadAutorunInfo(
      "[autorun]\nShellExecute=manual.pdf\n"
      "shell\\item3=Foto\nshell\\item3\\command=rundll32.exe shimgvw.dll,ImageView_Fullscreen "
      "fotos\\a.png\n"
      "shell\\Item1=Herramienta\nshell\\Item1\\command=tools\\tool.BAT\n"
      "shell\\Item2=Notas\nshell\\Item2\\COMMAND=notepad notas.txt\n");
  EXPECT_EQ(reading.program, "manual.pdf");
  ASSERT_EQ(reading.entries.size(), 3u);
  EXPECT_EQ(reading.entries[0].path, "tools\\tool.BAT") << "by number, not by line";
  EXPECT_EQ(reading.entries[1].path, "notas.txt");
  EXPECT_EQ(reading.entries[2].path, "fotos\\a.png");
  for (const auto& entry : reading.entries) EXPECT_TRUE(entry.is_file);
}

TEST(AutorunInfoReading, ListsTheLinesThePageCannotShow) {
  const auto reading = ReadAutorunInfo(
      "; de una persona\r\n"
      "[AutoRun]\r\n"
      "Label=UNO\r\n"
      "Label=DOS\r\n"
      "UseAutoPlay=1\r\n"
      "shell\\Item1=Sin orden\r\n"
      "shell\\open\\command=x.exe\r\n"
      "linea suelta\r\n"
      "[Content]\r\n"
      "MusicFiles=true\r\n");
  EXPECT_EQ(reading.label, "UNO") << "Windows takes the first";
  EXPECT_TRUE(reading.entries.empty());
  const std::vector<std::string> expected = {
      "; de una persona", "Label=DOS", "UseAutoPlay=1",   "shell\\open\\command=x.exe",
      "linea suelta",     "[Content]", "MusicFiles=true", "shell\\Item1=Sin orden"};
  EXPECT_EQ(reading.unshown_lines, expected);
}

}  // namespace
