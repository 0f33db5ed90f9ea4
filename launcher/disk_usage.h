// What the disk strip says about a volume: its sizes as text, its used share,
// and which drive root a launcher folder lies on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace launcher {

// A byte count as the strip shows it: plain bytes below 1 KB, otherwise KB,
// MB or GB (units of 1024) with exactly two decimals after
// `decimal_separator`, no thousands separator, halves rounded up.
std::wstring FormatSize(std::uint64_t bytes, std::wstring_view decimal_separator);

// "<free> libres de <total>".
std::wstring FreeOfTotalText(std::uint64_t free_bytes, std::uint64_t total_bytes,
                             std::wstring_view decimal_separator);

// The used share in whole percent (the free share rounded to the nearest
// percent, taken from 100). A volume whose size is unknown (total 0) counts
// as unused, and a free size above the total as empty.
std::int32_t UsedPercent(std::uint64_t free_bytes, std::uint64_t total_bytes);

// The first three characters of `folder` with a backslash appended: the
// drive root ("D:\") for any folder on a lettered drive, the root itself
// included. Other paths (network
// shares) give text that names no drive, which the shell and the disk query
// simply refuse.
std::wstring DriveRootOf(const std::wstring& folder);

// True for a lettered drive root such as "D:\"; anything else is not worth
// asking the shell or the disk about.
bool IsDriveRoot(const std::wstring& root);

}  // namespace launcher
