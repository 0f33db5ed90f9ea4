// The tests' texts in the Latin-1 part of Windows-1252 (as the demo and most
// fixtures are): saved again as a text editor saves UTF-8, and converted both
// ways as Windows converts them on a Western system, for the portable code
// that is handed its conversions.
#pragma once

#include <string>
#include <string_view>

#include "document/text_encoding.h"
#include "document/utf8.h"

namespace test_text {

inline std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  for (char c : bytes) document::AppendUtf8(static_cast<unsigned char>(c), &out);
  return out;
}

inline std::wstring Latin1ToWide(std::string_view bytes) {
  std::wstring wide;
  for (char c : bytes) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return wide;
}

// File bytes in `encoding` as UTF-16, the code page taken as Latin-1.
inline std::wstring ToWide(std::string_view bytes, document::TextEncoding encoding) {
  return encoding == document::TextEncoding::kUtf8 ? document::Utf8ToWide(bytes)
                                                   : Latin1ToWide(bytes);
}

// The code page taken as Latin-1: false, and "?" in its place, for a
// character beyond it.
inline bool ToLatin1(const std::wstring& text, std::string* out) {
  out->clear();
  bool all = true;
  for (wchar_t c : text) {
    all = all && c <= 0xFF;
    out->push_back(c <= 0xFF ? static_cast<char>(c) : '?');
  }
  return all;
}

}  // namespace test_text
