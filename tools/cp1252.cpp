/*
 * Converts document bytes to UTF-8 or wide text. ANSI bytes go one by one through CodePoint, which
 * maps only 0x80–0x9F through a table; UTF-8 documents are decoded to wide text and, for UTF-8
 * output, encoded again.
 */
#include "tools/cp1252.h"

#include <cstdint>

#include "document/utf8.h"

namespace check {

namespace {

// Indexed by byte − 0x80 for bytes 0x80 through 0x9F.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePoint(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Every other byte is its own code point.
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) document::AppendUtf8(CodePoint(c), &out);
  return out;
}

std::wstring Cp1252ToWide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  // Every code point of the code page lies in the Basic Multilingual Plane.
  for (char c : bytes) out += static_cast<wchar_t>(CodePoint(c));
  return out;
}

std::string DocumentToUtf8(std::string_view bytes, document::TextEncoding encoding) {
  if (encoding == document::TextEncoding::kAnsi) return Cp1252ToUtf8(bytes);
  std::string out;
  // The bytes are decoded and re-encoded instead of copied.
  document::WideToUtf8(document::Utf8ToWide(bytes), &out);
  return out;
}

std::wstring DocumentToWide(std::string_view bytes, document::TextEncoding encoding) {
  return encoding == document::TextEncoding::kAnsi ? Cp1252ToWide(bytes)
                                                   : document::Utf8ToWide(bytes);
}

}  // namespace check
