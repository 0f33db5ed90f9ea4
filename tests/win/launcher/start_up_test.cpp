/*
 * Tests the launcher's start-up steps: PrepareDocument, which decides whether the menu document is
 * copied to a temporary path and read from there, DeleteTemporaryCopy, which removes only such a
 * copy, and IsAlreadyRunning, which finds or leaves a hidden tag window. Each document test writes
 * a small document into a scratch medium folder and aims the copy at a scratch temp folder.
 */
#include "launcher/win/start_up.h"

#include <gtest/gtest.h>

#include "driver/files.h"

namespace launcher {
namespace {

const std::string kDocument = "<AutoRun>\r\n\t<Tabs>\r\n\t</Tabs>\r\n</AutoRun>\r\n";

class PrepareDocumentTest : public testing::Test {
 protected:
  // Every test starts from the same bytes, so later reads can be compared with kDocument.
  void SetUp() override { ASSERT_TRUE(ui::WriteFileBytes(document_, kDocument)); }
  ui::ScratchFolder medium_{L"medium"};
  ui::ScratchFolder temp_{L"temp"};
  std::wstring document_ = medium_ / L"Menu.xml";
  std::wstring copy_ = temp_ / L"Menu.xml";
};

TEST_F(PrepareDocumentTest, CopyIsMadeAndIsTheOneToReadAndDelete) {
  const DocumentSource source = PrepareDocument(document_, copy_);
  EXPECT_EQ(source.path, copy_);
  EXPECT_TRUE(source.is_temporary_copy);
  EXPECT_EQ(ui::ReadFileBytes(copy_), kDocument);
  DeleteTemporaryCopy(source);
  EXPECT_FALSE(ui::FileExists(copy_));
  EXPECT_EQ(ui::ReadFileBytes(document_), kDocument);
}

TEST_F(PrepareDocumentTest, ReadOnlyDocumentGivesACopyThatCanBeReplacedAndDeleted) {
  SetFileAttributesW(document_.c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(PrepareDocument(document_, copy_).is_temporary_copy);
  // The second prepare must replace the copy left by the first, and that copy must not stay
  // read-only.
  const DocumentSource again = PrepareDocument(document_, copy_);  // a second start
  ASSERT_TRUE(again.is_temporary_copy);
  EXPECT_EQ(GetFileAttributesW(copy_.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  DeleteTemporaryCopy(again);
  EXPECT_FALSE(ui::FileExists(copy_));
}

TEST_F(PrepareDocumentTest, WithoutACopyTheDocumentIsReadWhereItIsAndKept) {
  const std::wstring locked_copy = temp_ / L"Locked.xml";
  ASSERT_TRUE(ui::WriteFileBytes(locked_copy, "earlier copy"));
  // Opened with no sharing, so the file cannot be written over while the handle is held.
  win::OwnedFile lock(
      CreateFileW(locked_copy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(lock);
  struct Case {
    const char* why;
    std::optional<std::wstring> copy_path;
  };
  const Case cases[] = {
      {"no temporary folder", std::nullopt},
      {"temporary folder missing", temp_ / L"missing\\Menu.xml"},
      {"earlier copy locked", locked_copy},
      {"temporary folder is the medium", medium_.path() + L"\\\\Menu.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const DocumentSource source = PrepareDocument(document_, c.copy_path);
    EXPECT_EQ(source.path, document_);
    EXPECT_FALSE(source.is_temporary_copy);
    // Without a copy this must leave the document in place.
    DeleteTemporaryCopy(source);
    EXPECT_EQ(ui::ReadFileBytes(document_), kDocument);
  }
  lock.reset();
  // The locked earlier copy was neither replaced nor deleted.
  EXPECT_EQ(ui::ReadFileBytes(locked_copy), "earlier copy");
}

TEST(InstanceCheck, TheFirstLauncherLeavesAHiddenTagTheNextFindsIt) {
  // No tag window may exist yet in this test program.
  ASSERT_EQ(FindWindowW(nullptr, kInstanceTag), nullptr);
  // The first check finds no tag, answers false and leaves its own hidden static tag window.
  EXPECT_FALSE(IsAlreadyRunning());
  HWND tag = FindWindowW(nullptr, kInstanceTag);
  ASSERT_NE(tag, nullptr);
  wchar_t class_name[32] = {};
  GetClassNameW(tag, class_name, 32);
  EXPECT_STRCASEEQ(std::string(class_name, class_name + wcslen(class_name)).c_str(), "static");
  EXPECT_FALSE(IsWindowVisible(tag));
  EXPECT_TRUE(IsAlreadyRunning());
  // Removed so the tag does not outlive the test.
  DestroyWindow(tag);
}

}  // namespace
}  // namespace launcher
