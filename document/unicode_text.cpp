/*
 * Turns a whole file into FileText according to its leading byte-order mark. UTF-16 in either byte
 * order is re-encoded as UTF-8 through AppendUtf8, and a UTF-8 mark is dropped. Anything else is
 * copied untouched and tagged ANSI.
 */
#include "document/unicode_text.h"

#include "document/utf8.h"

namespace document {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string Utf16ToUtf8(std::string_view units, bool big_endian) {
  std::string out;
  out.reserve(units.size());
  const auto unit = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(units[i]);
    const auto second = static_cast<unsigned char>(units[i + 1]);
    // Two bytes make one unit; in little-endian order the second byte is the high one.
    return static_cast<char32_t>(big_endian ? (first << 8 | second) : (second << 8 | first));
  };
  std::size_t i = 0;
  for (; i + 1 < units.size(); i += 2) {
    char32_t code = unit(i);
    // A high surrogate is joined only to a complete following low surrogate; otherwise it stays
    // alone and becomes U+FFFD. Worked: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < units.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(code >= 0xD800 && code < 0xE000 ? kReplacement : code, &out);
  }
  // A trailing odd byte becomes a single U+FFFD.
  if (i < units.size()) AppendUtf8(kReplacement, &out);
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

FileText FromByteOrderMark(std::string_view file) {
  if (StartsWith(file, "\xFF\xFE"))
    return {Utf16ToUtf8(file.substr(2), false), TextEncoding::kUtf8};
  if (StartsWith(file, "\xFE\xFF")) return {Utf16ToUtf8(file.substr(2), true), TextEncoding::kUtf8};
  if (StartsWith(file, kUtf8ByteOrderMark)) {
    return {std::string(file.substr(kUtf8ByteOrderMark.size())), TextEncoding::kUtf8};
  }
  return {std::string(file), TextEncoding::kAnsi};
}

}  // namespace document
