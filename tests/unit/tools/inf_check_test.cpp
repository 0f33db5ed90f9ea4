/*
 * Tests the AutoRun.inf checks against a fake medium that resolves backslash paths in any letter
 * case. InfProgramPath and InfIconPath extract the file named by an Open or Icon value.
 * InspectAutorunInfo reads a whole file's bytes, looks up those names on the medium, and appends
 * findings with a kind, severity, subject and line. Each case lists its expected findings in
 * order.
 */
#include "tools/inf_check.h"

#include <gtest/gtest.h>

#include "fake_medium.h"

namespace {

using check::FileKind;
using check::Severity;

// The medium holds a file with a space in its name, folders, and a name with a non-ASCII letter in
// UTF-8 that the code-page case must match.
const check::FileLookup kMedium = test_medium::Medium({
    {"AutoRun.exe", FileKind::kFile},
    {"setup", FileKind::kFolder},
    {"setup\\Instalar programa.exe", FileKind::kFile},
    {"icons", FileKind::kFolder},
    {"icons\\disco.ico", FileKind::kFile},
    {"Pe\u00F1a.exe", FileKind::kFile},
});

// A value is cut before a space only when the part before it is on the medium; otherwise the
// trimmed text stays whole, as with "nada.exe /x". A quoted name loses its quotes and whatever
// follows them.
TEST(InfCheck, TheProgramAndTheIconFileOfTheirTexts) {
  const struct {
    const char* text;
    const char* program;
  } programs[] = {
      {"AutoRun.exe", "AutoRun.exe"},
      {"AutoRun.exe /silencio", "AutoRun.exe"},
      {"setup\\Instalar programa.exe /s", "setup\\Instalar programa.exe"},
      {"\"otro programa.exe\" /s", "otro programa.exe"},
      {"  nada.exe /x ", "nada.exe /x"},
      {"", ""},
  };
  for (const auto& p : programs) {
    EXPECT_EQ(check::InfProgramPath(p.text, kMedium), p.program) << p.text;
  }
  // An icon value loses the index after the comma, surrounding blanks and quotes; a value that is
  // only an index gives an empty path.
  const std::pair<const char*, const char*> icons[] = {
      {"AutoRun.exe,0", "AutoRun.exe"},
      {"icons\\disco.ico", "icons\\disco.ico"},
      {" \"mi icono.ico\" , 2", "mi icono.ico"},
      {",3", ""},
  };
  for (const auto& [text, icon] : icons) EXPECT_EQ(check::InfIconPath(text), icon) << text;
}

TEST(InfCheck, AProgramOrIconThatIsNotThereNamesItsLine) {
  using check::Part;
  struct Expected {
    Part part;
    const char* kind;
    Severity severity;
    std::string subject;
    int line;
  };
  const struct {
    const char* what;
    std::string file;
    std::vector<Expected> findings;
  } cases[] = {
      {"a sound file", "[AutoRun]\r\nOpen=AutoRun.exe\r\nIcon=AutoRun.exe,0\r\n", {}},
      {"neither there",
       "; hecho a mano\r\n[autorun]\r\nopen=setup.exe\r\nlabel=X\r\nicon=disco.ico\r\n",
       {{Part::kInfProgram, "missing", Severity::kProblem, "setup.exe", 3},
        {Part::kInfIcon, "missing", Severity::kProblem, "disco.ico", 5}}},
      {"a document opened with shellexecute",
       "[AutoRun]\nshellexecute=leame.pdf\n",
       {{Part::kInfProgram, "missing", Severity::kProblem, "leame.pdf", 2}}},
      {"paths that cannot be on the medium",
       "[AutoRun]\r\nopen=C:\\setup.exe\r\nicon=..\\disco.ico\r\n",
       {{Part::kInfProgram, "absolute-path", Severity::kProblem, "C:\\setup.exe", 2},
        {Part::kInfIcon, "leaves-medium", Severity::kProblem, "..\\disco.ico", 3}}},
      {"a folder",
       "[AutoRun]\r\nopen=setup\r\n",
       {{Part::kInfProgram, "is-a-folder", Severity::kProblem, "setup", 2}}},
      {"only the letter case differs",
       "[AutoRun]\r\nopen=AUTORUN.EXE\r\n",
       {{Part::kInfProgram, "letter-case", Severity::kNote, "AUTORUN.EXE", 2}}},
      {"the first of two keys is the one Windows reads",
       "[AutoRun]\r\nopen=AutoRun.exe\r\nopen=nada.exe\r\n",
       {}},
      {"other sections are not read", "[AutoRun.Amd64]\r\nopen=nada.exe\r\n", {}},
      {"in the code page",
       "[AutoRun]\r\nopen=Pe\xF1"
       "a.exe\r\nicon=Espa\xF1"
       "a.ico\r\n",
       {{Part::kInfIcon, "missing", Severity::kProblem, "Espa\u00F1a.ico", 3}}},
      {"in UTF-16",
       std::string("\xFF\xFE[\0A\0u\0t\0o\0R\0u\0n\0]\0\r\0\n\0i\0c\0o\0n\0=\0\xF1\0.\0i\0c\0o\0",
                   44),
       {{Part::kInfIcon, "missing", Severity::kProblem, "\u00F1.ico", 2}}},
  };
  // The cases show the rules: keys match in any letter case, comment lines count toward line
  // numbers, only the first Open is read, and only the [AutoRun] section is read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<check::Finding> findings;
    check::InspectAutorunInfo(c.file, kMedium, &findings);
    ASSERT_EQ(findings.size(), c.findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      const check::Finding& f = findings[i];
      EXPECT_EQ(f.kind, c.findings[i].kind);
      EXPECT_EQ(f.severity, c.findings[i].severity);
      EXPECT_EQ(f.subject, c.findings[i].subject);
      EXPECT_EQ(f.line, c.findings[i].line);
      EXPECT_EQ(f.part, c.findings[i].part);
      EXPECT_EQ(f.tab, 0);
      EXPECT_EQ(f.box, 0);
      // rfind starting at position 0 checks that the message begins with "line N, " for the
      // finding's own line; every inf finding has tab and box 0.
      EXPECT_EQ(f.message.rfind("line " + std::to_string(f.line) + ", ", 0), 0u) << f.message;
    }
  }
}

}  // namespace
