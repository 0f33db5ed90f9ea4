/*
 * Checks the text and numbers behind the drive panel. FormatSize picks bytes, KB, MB or GB by
 * powers of 1024 and prints two decimals with the separator it is given. FreeOfTotalText joins two
 * such sizes, and UsedPercent turns free and total bytes into a used percentage. DriveRootOf and
 * IsDriveRoot work on the first three characters of a path.
 */
#include "launcher/disk_usage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using launcher::FormatSize;

// A unit is used only from 1024 of it, so 1048575 bytes is still 1024.00 KB. 10342 / 1024 =
// 10.0996 shows the decimals are padded to two digits.
TEST(FormatSize, UnitsTwoDecimalsAndTheGivenSeparator) {
  const struct {
    std::uint64_t bytes;
    const wchar_t* point;
    const wchar_t* comma;
  } cases[] = {
      {0, L"0 bytes", L"0 bytes"},
      {1023, L"1023 bytes", L"1023 bytes"},
      {1024, L"1.00 KB", L"1,00 KB"},
      {1152, L"1.13 KB", L"1,13 KB"},  // exactly 1.125: halves go up
      {1535, L"1.50 KB", L"1,50 KB"},
      {10342, L"10.10 KB", L"10,10 KB"},  // a leading zero in the decimals
      {1048575, L"1024.00 KB", L"1024,00 KB"},
      {1048576, L"1.00 MB", L"1,00 MB"},
      {734003200, L"700.00 MB", L"700,00 MB"},
      {1073741823, L"1024.00 MB", L"1024,00 MB"},
      {1073741824, L"1.00 GB", L"1,00 GB"},
      {5497558138880, L"5120.00 GB", L"5120,00 GB"},  // no unit above GB
      {UINT64_MAX, L"17179869184.00 GB", L"17179869184,00 GB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSize(c.bytes, L"."), c.point) << c.bytes;
    EXPECT_EQ(FormatSize(c.bytes, L","), c.comma) << c.bytes;
  }
}

TEST(FreeOfTotalText, JoinsBothSizes) {
  EXPECT_EQ(launcher::FreeOfTotalText(1536, 1073741824, L","), L"1,50 KB libres de 1,00 GB");
  EXPECT_EQ(launcher::FreeOfTotalText(0, 0, L"."), L"0 bytes libres de 0 bytes");
}

// Used is 100 minus the rounded free share: 1 of 3 is 33.3 % free, giving 67. A zero total, or
// free above the total, gives 0 instead of dividing or going negative. The last case shows the
// largest sizes still give 75.
TEST(UsedPercent, FreeShareRoundedAndUnknownSizesAreSafe) {
  const struct {
    std::uint64_t free, total;
    std::int32_t used;
  } cases[] = {
      {0, 734003200, 100},        // a full CD
      {734003200, 734003200, 0},  // everything free
      {1, 3, 67},                 // 33.3 % free
      {2, 3, 33},                 // 66.7 % free
      {1, 200, 99},               // 0.5 % free rounds up to 1 %
      {0, 0, 0},                  // size unknown: nothing to divide by
      {5000, 0, 0},
      {7, 5, 0},  // a free size above the total
      {UINT64_MAX / 4, UINT64_MAX, 75},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(launcher::UsedPercent(c.free, c.total), c.used) << c.free << " of " << c.total;
  }
}

// DriveRootOf keeps the first three characters, and a two-character E: becomes E:\. IsDriveRoot
// accepts only a letter of either case, a colon and a backslash.
TEST(DriveRootOf, FirstThreeCharactersOfTheLauncherPath) {
  EXPECT_EQ(launcher::DriveRootOf(L"D:\\Setup\\Menu"), L"D:\\");
  EXPECT_EQ(launcher::DriveRootOf(L"D:\\"), L"D:\\");
  EXPECT_EQ(launcher::DriveRootOf(L"E:"), L"E:\\");
  EXPECT_EQ(launcher::DriveRootOf(L"\\\\server\\share"), L"\\\\s");

  EXPECT_TRUE(launcher::IsDriveRoot(L"D:\\"));
  EXPECT_TRUE(launcher::IsDriveRoot(L"z:\\"));
  for (const wchar_t* other : {L"\\\\s", L"1:\\", L"D:/", L"D:", L""}) {
    EXPECT_FALSE(launcher::IsDriveRoot(other)) << other;
  }
}

}  // namespace
