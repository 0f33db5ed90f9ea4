// The launcher executable as built: its icon group, manifest, version and kind.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "driver/files.h"

namespace {

// The built launcher's path from AUTORUN_EXE, in Windows form.
const std::wstring kLauncher = ui::WindowsPath(AUTORUN_EXE);

#pragma pack(push, 2)
// One entry of an RT_GROUP_ICON resource; packing to 2 keeps the 14-byte layout with no padding
// before id.
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
// The 6-byte header before the entries; count is how many follow.
struct GroupIconHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

// An icon image is a bitmap (picture and mask, so twice as high) or, at 32
// bits per pixel, a PNG file.
struct ImageShape {
  long width = 0, height = 0;
  int bits_per_pixel = 0;
};

// Reads width, height and bits per pixel from an icon image's bytes; an image too short to read
// yields all zeros. A PNG with colour type 6 counts four channels of its bit depth, so depth 8
// gives 32; other PNG colour types give 0.
ImageShape ShapeOf(const std::string& image) {
  static const char kPngSignature[] = "\x89PNG\r\n\x1a\n";
  // Reads four bytes at `at` as a big-endian number, as PNG stores its sizes.
  auto big_endian = [&image](std::size_t at) {
    unsigned long value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(image[i]);
    return static_cast<long>(value);
  };
  if (image.compare(0, 8, kPngSignature) == 0) {
    // The first chunk is IHDR: width, height, bit depth, colour type.
    if (image.size() < 26 || image.compare(12, 4, "IHDR") != 0) return {};
    const int depth = static_cast<unsigned char>(image[24]);
    const int colour_type = static_cast<unsigned char>(image[25]);
    return {big_endian(16), big_endian(20), colour_type == 6 ? 4 * depth : 0};
  }
  if (image.size() < sizeof(BITMAPINFOHEADER)) return {};
  const auto* bitmap = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
  // The header's height counts picture and mask, so a 32-pixel icon stores 64 and this gives 32.
  return {bitmap->biWidth, bitmap->biHeight / 2, bitmap->biBitCount};
}

// The resources of a built program.
class LauncherResources : public testing::Test {
 protected:
  void SetUp() override { Open(kLauncher); }
  // Loaded as data and image resource only, so none of the program's code runs; any module opened
  // before is freed first.
  void Open(const std::wstring& program) {
    if (module_) FreeLibrary(module_);
    module_ = LoadLibraryExW(program.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "cannot open the program";
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }
  // The raw bytes of a resource, or an empty string if it is missing, which the callers' size
  // checks then fail.
  std::string Resource(const wchar_t* name, const wchar_t* type) {
    HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    const char* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return std::string(data, SizeofResource(module_, found));
  }
  HMODULE module_ = nullptr;
};

TEST_F(LauncherResources, IconGroupIconoHoldsTheNineImages) {
  const std::string group = Resource(L"ICONO", RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(GroupIconHeader));
  const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
  // The group must name nine images and be exactly that long, or reading the entries would run
  // past the data.
  ASSERT_EQ(header->count, 9);
  ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + 9 * sizeof(GroupIconEntry));
  const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);
  // Size and bit count per entry, in the group's order: two 16-pixel low-colour images, then
  // 32-bit images from 128 down to 16.
  const std::pair<int, int> expected[] = {{16, 4},  {16, 8},  {128, 32}, {96, 32}, {72, 32},
                                          {64, 32}, {48, 32}, {32, 32},  {16, 32}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(testing::Message() << "image " << i);
    const std::string image = Resource(MAKEINTRESOURCEW(entries[i].id), RT_ICON);
    const ImageShape shape = ShapeOf(image);
    EXPECT_EQ(shape.width, expected[i].first);
    EXPECT_EQ(shape.height, expected[i].first);
    EXPECT_EQ(shape.bits_per_pixel, expected[i].second);
    EXPECT_EQ(entries[i].bit_count, expected[i].second);
    // TRUE asks for an icon rather than a cursor; 0x00030000 is the format version the call
    // expects.
    HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(image.data())),
                                          static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                          expected[i].first, expected[i].first, 0);
    EXPECT_NE(icon, nullptr) << "Windows cannot make an icon of it";
    if (icon) DestroyIcon(icon);
  }
}

TEST_F(LauncherResources, ManifestAsksForCommonControlsSixForX86) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  // Finds the Common-Controls identity, then cuts from the '<' before it to its '/>' so the checks
  // below look only at that element.
  const auto dependency = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
  ASSERT_NE(dependency, std::string::npos);
  const std::string identity =
      manifest.substr(manifest.rfind('<', dependency),
                      manifest.find("/>", dependency) - manifest.rfind('<', dependency));
  EXPECT_NE(identity.find("version=\"6.0.0.0\""), std::string::npos) << identity;
  EXPECT_NE(identity.find("processorArchitecture=\"x86\""), std::string::npos) << identity;
}

// Both programs lay themselves out at the dpi of the monitor they are on
// (Windows 10 reads dpiAwareness), or at the system's on older Windows,
// which read only dpiAware: Windows then does not stretch them as pictures.
TEST_F(LauncherResources, BothProgramsAreAwareOfEachMonitorsDpi) {
  for (const std::wstring& program : {kLauncher, ui::WindowsPath(FABLINO_EXE)}) {
    // Each wide character is narrowed to one char, only to label the trace.
    SCOPED_TRACE(std::string(program.begin(), program.end()));
    Open(program);
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos) << manifest;
  }
}

TEST_F(LauncherResources, VersionNamesTheApplicationAndTheProgramIsA32BitGuiProgram) {
  DWORD ignored = 0;
  std::vector<BYTE> info(GetFileVersionInfoSizeW(kLauncher.c_str(), &ignored));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(kLauncher.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  wchar_t* description = nullptr;
  UINT length = 0;
  // The string table is looked up under one fixed language and code page block; a description
  // stored under another is not found.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\0C0A04B0\\FileDescription",
                             reinterpret_cast<void**>(&description), &length));
  EXPECT_EQ(std::wstring(description), L"Menú de Inicio");

  // A module loaded as a data file has flag bits set in its handle's low bits; clearing them gives
  // the mapped image, which starts with the DOS header.
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(reinterpret_cast<ULONG_PTR>(module_) &
                                                              ~ULONG_PTR{3});
  // e_lfanew is the offset of the NT headers, read in their 32-bit form; the Machine check then
  // tells whether that form fits.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(reinterpret_cast<const char*>(dos) +
                                                               dos->e_lfanew);
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

}  // namespace
