/*
 * Checks that MediumFiles, built over a DiskFolder rooted in a temporary folder, finds files and
 * folders from a list of names whatever their letter case. For each lookup it reports three
 * things: the kind, the name as it stands on the medium with backslashes between names, and
 * whether the case differed. SetUp builds a fresh tree for every test and TearDown removes it.
 */
#include "tools/medium_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/disk_folder.h"

namespace {

namespace fs = std::filesystem;
using check::FileKind;

// A medium folder of its own, removed at the end.
class MediumFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the running test, so no two tests share one. remove_all first
    // clears anything an earlier, interrupted run left behind.
    root_ = fs::temp_directory_path() / (std::string("medium-files-") + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "Programas" / "Editor");
    std::ofstream(root_ / "Programas" / "Editor" / "Setup.EXE") << "x";
    // The name is given as UTF-8 bytes and goes through PathFromUtf8, so the file on disk carries
    // that text rather than bytes in some local code page.
    std::ofstream(root_ / check::PathFromUtf8("Gu\xC3\xAD"
                                              "a.txt"))
        << "x";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(MediumFilesTest, FindsFilesAndFoldersWhateverTheLetterCase) {
  const check::DiskFolder disk(root_);
  const check::MediumFiles files(disk);
  // Each case lists the names asked for, the kind expected, the name on the medium, and whether
  // the case differed. No names means the root itself, a folder whose name is empty. A missing
  // entry has an empty name and case_differs false. This includes asking for a name below a file,
  // as with Setup.EXE then x.
  const struct {
    std::vector<std::string> names;
    FileKind kind;
    const char* on_medium;
    bool case_differs;
  } cases[] = {
      {{"Programas", "Editor", "Setup.EXE"},
       FileKind::kFile,
       "Programas\\Editor\\Setup.EXE",
       false},
      {{"programas", "EDITOR", "setup.exe"}, FileKind::kFile, "Programas\\Editor\\Setup.EXE", true},
      {{"programas", "editor"}, FileKind::kFolder, "Programas\\Editor", true},
      {{}, FileKind::kFolder, "", false},
      {{"GU\xC3\x8D"
        "A.TXT"},
       FileKind::kFile,
       "Gu\xC3\xAD"
       "a.txt",
       true},
      {{"Programas", "Editor", "setup.bat"}, FileKind::kMissing, "", false},
      {{"Programas", "Editor", "Setup.EXE", "x"}, FileKind::kMissing, "", false},
      {{"Otros", "Setup.EXE"}, FileKind::kMissing, "", false},
  };
  for (const auto& c : cases) {
    // The trace tags each failure with the names of its case, since every case runs inside one
    // test.
    SCOPED_TRACE(::testing::PrintToString(c.names));
    const check::FoundFile found = files.Find(c.names);
    EXPECT_EQ(found.kind, c.kind);
    EXPECT_EQ(found.name_on_medium, c.on_medium);
    EXPECT_EQ(found.case_differs, c.case_differs);
  }
}

#ifndef _WIN32
// Only a file system that tells cases apart can hold both.
TEST_F(MediumFilesTest, AnExactNameWinsOverOneThatDiffersInCase) {
  std::ofstream(root_ / "readme.txt") << "x";
  std::ofstream(root_ / "README.TXT") << "x";
  const check::DiskFolder disk(root_);
  const check::MediumFiles files(disk);
  // Each exact spelling must find its own file with case_differs false. This shows Find takes an
  // exact match before it falls back to folding case.
  for (const char* name : {"readme.txt", "README.TXT"}) {
    const check::FoundFile found = files.Find({name});
    EXPECT_EQ(found.name_on_medium, name);
    EXPECT_FALSE(found.case_differs);
  }
  // This spelling matches both files only once case is folded, so case_differs is true. Which of
  // the two it returns is not checked.
  EXPECT_TRUE(files.Find({"Readme.txt"}).case_differs);
}
#endif

}  // namespace
