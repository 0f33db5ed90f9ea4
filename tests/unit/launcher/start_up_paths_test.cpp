/*
 * Checks the paths the launcher derives from its executable. These are the folder, the name
 * without its last extension, the .xml document beside it, and the first three characters as the
 * drive root. Also checked are where a copy goes and the message shown when the document is
 * missing.
 */
#include "launcher/start_up_paths.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

struct PathsCase {
  const wchar_t* executable;
  const wchar_t* folder;
  const wchar_t* base_name;
  const wchar_t* document;
  const wchar_t* drive_root;
};

TEST(LauncherPaths, DocumentBesideTheExecutableUnderItsOwnName) {
  // A folder that is a drive root keeps its trailing backslash, so the document path gets two
  // backslashes after D:. A name with dots loses only its last extension: Mi.Menu.EXE becomes
  // Mi.Menu.
  const PathsCase cases[] = {
      {L"D:\\AutoRun.exe", L"D:\\", L"AutoRun", L"D:\\\\AutoRun.xml", L"D:\\"},
      {L"E:\\menus\\cd1\\Menu.exe", L"E:\\menus\\cd1", L"Menu", L"E:\\menus\\cd1\\Menu.xml",
       L"E:\\"},
      {L"C:\\x\\Mi.Menu.EXE", L"C:\\x", L"Mi.Menu", L"C:\\x\\Mi.Menu.xml", L"C:\\"},
      {L"C:\\x\\autorun", L"C:\\x", L"autorun", L"C:\\x\\autorun.xml", L"C:\\"},
      {L"\\\\server\\share\\AutoRun.exe", L"\\\\server\\share", L"AutoRun",
       L"\\\\server\\share\\AutoRun.xml", L"\\\\s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "executable " << c.executable);
    const LauncherPaths paths = FormLauncherPaths(c.executable);
    EXPECT_EQ(paths.folder, c.folder);
    EXPECT_EQ(paths.base_name, c.base_name);
    EXPECT_EQ(paths.document_path, c.document);
    EXPECT_EQ(paths.drive_root, c.drive_root);
  }
}

TEST(LauncherPaths, CopyGoesIntoTheTemporaryFolderOnlyWhenThereIsOne) {
  EXPECT_EQ(FormCopyPath(std::wstring(L"C:\\users\\root\\Temp"), L"Menu"),
            L"C:\\users\\root\\Temp\\Menu.xml");
  EXPECT_EQ(FormCopyPath(std::wstring(L"C:\\Temp\\"), L"AutoRun"), L"C:\\Temp\\\\AutoRun.xml");
  // An absent or empty temporary folder gives no copy path at all.
  EXPECT_EQ(FormCopyPath(std::nullopt, L"AutoRun"), std::nullopt);
  EXPECT_EQ(FormCopyPath(std::wstring(), L"AutoRun"), std::nullopt);
}

TEST(LauncherPaths, MissingDocumentMessageNamesTheDocument) {
  EXPECT_EQ(MissingDocumentMessage(L"AutoRun"),
            L"No se ha encontrado el archivo de \"AutoRun.xml\"\r\nel programa no puede seguir.");
  EXPECT_EQ(MissingDocumentMessage(L"Menu"),
            L"No se ha encontrado el archivo de \"Menu.xml\"\r\nel programa no puede seguir.");
}

}  // namespace
}  // namespace launcher
