#include "tools/utf8.h"

#include <vector>

#include "document/utf8.h"

namespace check {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> codes;
  codes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t code = document::NextUtf8(utf8, &i);
    codes.push_back(code == document::kNotUtf8 ? kReplacement : code);
  }
  return codes;
}

char32_t FoldCodePoint(char32_t code) {
  if (code >= 'A' && code <= 'Z') return code + 0x20;
  // Latin-1 capitals À to Þ, without the multiplication sign.
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 0x20;
  switch (code) {
    case 0x0160:  // Š
    case 0x0152:  // Œ
    case 0x017D:  // Ž
      return code + 1;
    case 0x0178:  // Ÿ
      return 0xFF;
    default:
      return code;
  }
}

}  // namespace

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  document::WideToUtf8(text, &out);
  return out;
}

std::wstring Utf8ToWide(std::string_view utf8) { return document::Utf8ToWide(utf8); }

std::string FoldCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t code : DecodeUtf8(utf8)) document::AppendUtf8(FoldCodePoint(code), &out);
  return out;
}

}  // namespace check
