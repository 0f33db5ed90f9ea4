#include "creator/root_path.h"

#include <gtest/gtest.h>

namespace creator {
namespace {

TEST(StripRootDirectory, TakesTheRootOutOfChosenPaths) {
  const struct {
    const wchar_t* root;
    const wchar_t* path;
    const wchar_t* expected;
  } cases[] = {
      // A drive root as root directory.
      {L"E:\\", L"E:\\setup.exe", L"setup.exe"},
      {L"E:\\", L"E:\\docs\\manual.pdf", L"docs\\manual.pdf"},
      // A folder as root directory.
      {L"C:\\Work\\CD", L"C:\\Work\\CD\\docs\\a.txt", L"docs\\a.txt"},
      {L"C:\\Work\\CD", L"C:\\Work\\CD", L""},
      // Elsewhere, or in another letter case: stays as it is.
      {L"C:\\Work\\CD", L"D:\\Other\\a.txt", L"D:\\Other\\a.txt"},
      {L"C:\\Work\\CD", L"c:\\work\\cd\\a.txt", L"c:\\work\\cd\\a.txt"},
      {L"E:\\", L"e:\\setup.exe", L"e:\\setup.exe"},
      // Every occurrence goes, not only a leading one; one leading "\" after.
      {L"C:\\Work\\CD", L"C:\\Work\\CD\\x C:\\Work\\CD\\y", L"x \\y"},
      // A sibling folder whose name begins like the root's is not inside it.
      {L"C:\\Work\\CD", L"C:\\Work\\CD2\\a.txt", L"C:\\Work\\CD2\\a.txt"},
      // A network path elsewhere keeps both of its backslashes.
      {L"C:\\Work\\CD", L"\\\\server\\share\\a.txt", L"\\\\server\\share\\a.txt"},
      {L"\\\\server\\share", L"\\\\server\\share\\cd\\a.txt", L"cd\\a.txt"},
      // An empty root (the author typed only blanks) shortens nothing.
      {L"", L"C:\\a.txt", L"C:\\a.txt"},
      {L"", L"\\\\server\\a.txt", L"\\\\server\\a.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripRootDirectory(c.path, c.root), c.expected)
        << "root " << c.root << ", path " << c.path;
  }
}

TEST(ClassifyDrive, OnlyWritableLocalDrivesHoldTheRoot) {
  const struct {
    unsigned type;
    bool accepted;
  } table[] = {
      {kDriveUnknown, false},  {kDriveNoRootDir, false},
      {kDriveRemovable, true}, {kDriveFixed, true},
      {kDriveRemote, false},   {kDriveCdRom, false},
      {kDriveRamDisk, true},   {7, false},
      {0xFFFFFFFFu, false},
  };
  for (const auto& row : table) EXPECT_EQ(DriveAcceptedAsRoot(row.type), row.accepted) << row.type;
}

TEST(ClassifyDrive, AsksAboutTheFirstThreeCharacters) {
  EXPECT_EQ(DriveRootOf(L"C:\\Program Files\\Fablino"), L"C:\\");
  EXPECT_EQ(DriveRootOf(L"E:\\"), L"E:\\");
  // A network path without a drive letter gives no drive root at all.
  EXPECT_EQ(DriveRootOf(L"\\\\server\\share"), L"\\\\s");
  EXPECT_EQ(DriveRootOf(L""), L"");
}

TEST(CreatorFolder, IsTheFolderAsTheSystemReportsIt) {
  EXPECT_EQ(FolderOf(L"C:\\Tools\\Fablino\\Fablino.exe"), L"C:\\Tools\\Fablino");
  EXPECT_EQ(FolderOf(L"E:\\Fablino.exe"), L"E:\\");
  EXPECT_EQ(FolderOf(L"\\\\server\\share\\Fablino.exe"), L"\\\\server\\share");
}

}  // namespace
TEST(RootPath, InFolderPutsOneSeparatorBetween) {
  const struct {
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* path;
  } cases[] = {
      {L"C:\\Disco", L"AutoRun.inf", L"C:\\Disco\\AutoRun.inf"},
      {L"E:\\", L"AutoRun.exe", L"E:\\AutoRun.exe"},
      {L"", L"AutoRun.xml", L"\\AutoRun.xml"},  // an empty root: the current drive's
  };
  for (const auto& c : cases) EXPECT_EQ(InFolder(c.folder, c.name), c.path) << c.path;
}

}  // namespace creator
