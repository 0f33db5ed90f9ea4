/*
 * Turns volume sizes into the disk strip's text and used share, and picks a folder's drive root.
 * FormatSize takes the largest unit of 1024 that the count reaches and rounds to hundredths in
 * integers only. FreeOfTotalText puts the shared "free of" text between two such sizes.
 */
#include "launcher/disk_usage.h"

#include <algorithm>

#include "document/decimal_text.h"
#include "launcher/texts.h"

namespace launcher {

namespace {

constexpr std::uint64_t kKilo = 1024;

struct Unit {
  std::uint64_t size;
  const wchar_t* name;
};

}  // namespace

std::wstring FormatSize(std::uint64_t bytes, std::wstring_view decimal_separator) {
  if (bytes < kKilo) return document::DecimalText(bytes) + L" bytes";
  static constexpr Unit kUnits[] = {
      {kKilo * kKilo * kKilo, L" GB"}, {kKilo * kKilo, L" MB"}, {kKilo, L" KB"}};
  // KB is the fallback, and the loop tries GB first. Bytes are at least 1024 here, so KB always
  // matches at the latest.
  const Unit* unit = &kUnits[2];
  for (const Unit& u : kUnits) {
    if (bytes >= u.size) {
      unit = &u;
      break;
    }
  }
  // Hundredths, computed exactly in integers (the remainder is below 2^30,
  // so 200 times it cannot overflow).
  const std::uint64_t whole = bytes / unit->size;
  const std::uint64_t rest = bytes % unit->size;
  // Adding unit->size before dividing by twice it rounds halves up. For 1536 bytes in KB: whole 1,
  // rest 512, (102400 + 1024) / 2048 = 50, giving "1.50 KB". Rounding can carry into the whole
  // part: 1048575 bytes gives "1024.00 KB", not MB.
  const std::uint64_t hundredths = whole * 100 + (rest * 200 + unit->size) / (2 * unit->size);
  std::wstring fraction = document::DecimalText(hundredths % 100);
  // Pads the fraction to two digits, so 5 hundredths shows as "05".
  if (fraction.size() < 2) fraction.insert(0, 1, L'0');
  return document::DecimalText(hundredths / 100) + std::wstring(decimal_separator) + fraction +
         unit->name;
}

std::wstring FreeOfTotalText(std::uint64_t free_bytes, std::uint64_t total_bytes,
                             std::wstring_view decimal_separator) {
  return FormatSize(free_bytes, decimal_separator) + texts::kFreeOfTotal +
         FormatSize(total_bytes, decimal_separator);
}

std::int32_t UsedPercent(std::uint64_t free_bytes, std::uint64_t total_bytes) {
  if (total_bytes == 0) return 0;
  // Clamping keeps the free share at 100 or below, so the result never goes negative.
  free_bytes = std::min(free_bytes, total_bytes);
  const double free_share =
      100.0 * static_cast<double>(free_bytes) / static_cast<double>(total_bytes);
  // Adding 0.5 and truncating rounds the non-negative share to the nearest percent. Free 1 of
  // total 3 is 33.33, which becomes 33, so 67 is returned.
  return 100 - static_cast<std::int32_t>(free_share + 0.5);
}

// The backslash goes on before cutting, so "D:" and "D:\Games" both give "D:\".
std::wstring DriveRootOf(const std::wstring& folder) { return (folder + L"\\").substr(0, 3); }

bool IsDriveRoot(const std::wstring& root) {
  if (root.size() != 3 || root[1] != L':' || root[2] != L'\\') return false;
  const wchar_t letter = root[0];
  return (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
}

}  // namespace launcher
