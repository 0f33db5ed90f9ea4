// The shipped programs as built: both windowed programs carry the version of
// the file VERSION in their version resources, in numbers and in words, and
// no program carries the moment it was linked, so that a build made afresh
// gives the same bytes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/files.h"

namespace {

// The version as written in the file, and its four parts as numbers.
struct Version {
  std::wstring text;
  WORD numbers[4] = {};
};

// The first line of VERSION, "a.b.c.d".
Version VersionOfTheTree() {
  const auto bytes = ui::ReadFileBytes(ui::WindowsPath(VERSION_FILE));
  EXPECT_TRUE(bytes) << "cannot read " << VERSION_FILE;
  Version version;
  if (!bytes) return version;
  // Everything up to the first CR or LF, or the whole file when it has no line break.
  const std::string line = bytes->substr(0, bytes->find_first_of("\r\n"));
  // Each byte is widened to one wide character on its own.
  version.text.assign(line.begin(), line.end());
  std::size_t at = 0;
  for (WORD& number : version.numbers) {
    number = static_cast<WORD>(std::stoul(line.substr(at)));
    at = line.find('.', at);
    if (at != std::string::npos) ++at;
  }
  return version;
}

class VersionBlock {
 public:
  explicit VersionBlock(const std::wstring& program) {
    DWORD ignored = 0;
    // A size of 0 means no version resource, leaving the block empty.
    block_.resize(GetFileVersionInfoSizeW(program.c_str(), &ignored));
    if (!block_.empty() && !GetFileVersionInfoW(program.c_str(), 0,
                                                static_cast<DWORD>(block_.size()), block_.data())) {
      block_.clear();
    }
  }
  bool empty() const { return block_.empty(); }
  const VS_FIXEDFILEINFO* Fixed() const {
    void* value = nullptr;
    UINT length = 0;
    // The root query yields the fixed-size version record; a shorter answer counts as none.
    if (!VerQueryValueW(block_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
      return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }
  std::wstring String(const wchar_t* name) const {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\0C0A04B0\\") + name;
    if (!VerQueryValueW(block_.data(), path.c_str(), &value, &length)) return L"<none>";
    return static_cast<const wchar_t*>(value);
  }

 private:
  std::vector<BYTE> block_;
};

TEST(ShippedPrograms, CarryTheVersionOfTheTree) {
  const Version version = VersionOfTheTree();
  ASSERT_FALSE(version.text.empty());
  const DWORD high = MAKELONG(version.numbers[1], version.numbers[0]);
  const DWORD low = MAKELONG(version.numbers[3], version.numbers[2]);
  for (const char* program : {AUTORUN_EXE, FABLINO_EXE}) {
    SCOPED_TRACE(program);
    const VersionBlock block(ui::WindowsPath(program));
    ASSERT_FALSE(block.empty());
    const VS_FIXEDFILEINFO* fixed = block.Fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(block.String(L"FileVersion"), version.text);
    EXPECT_EQ(block.String(L"ProductVersion"), version.text);
  }
}

TEST(ShippedPrograms, CarryNoLinkTime) {
  for (const char* program : {AUTORUN_EXE, FABLINO_EXE, AUTORUN_CHECK_EXE}) {
    SCOPED_TRACE(program);
    const auto bytes = ui::ReadFileBytes(ui::WindowsPath(program));
    ASSERT_TRUE(bytes);
    IMAGE_DOS_HEADER dos;
    ASSERT_GE(bytes->size(), sizeof dos);
    std::memcpy(&dos, bytes->data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS32 nt;
    // Both bounds checks come before each copy, so a short file fails the assertion instead of
    // being read past its end.
    ASSERT_GE(bytes->size(), dos.e_lfanew + sizeof nt);
    std::memcpy(&nt, bytes->data() + dos.e_lfanew, sizeof nt);
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    // A zero stamp is what the test requires in place of the link time.
    EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0u);
  }
}

}  // namespace
