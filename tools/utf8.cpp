#include "tools/utf8.h"

#include <algorithm>
#include <vector>

namespace check {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> codes;
  codes.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra;
    char32_t code;
    if (lead < 0x80) {
      extra = 0;
      code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      extra = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      extra = 2;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      extra = 3;
      code = lead & 0x07;
    } else {
      codes.push_back(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (; j <= i + extra && j < utf8.size(); ++j) {
      const auto next = static_cast<unsigned char>(utf8[j]);
      if ((next & 0xC0) != 0x80) break;
      code = (code << 6) | (next & 0x3F);
    }
    const bool complete = j == i + 1 + extra;
    const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    const bool invalid = code > 0x10FFFF || (code >= 0xD800 && code < 0xE000);
    codes.push_back(complete && !overlong && !invalid ? code : kReplacement);
    i = complete ? j : std::max(j, i + 1);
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
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto code = static_cast<char32_t>(text[i]);
    if constexpr (sizeof(wchar_t) == 2) {
      code &= 0xFFFF;
      if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
        const auto low = static_cast<char32_t>(text[i + 1]) & 0xFFFF;
        if (low >= 0xDC00 && low < 0xE000) {
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
    }
    if ((code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) code = kReplacement;
    AppendUtf8(code, &out);
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  for (char32_t code : DecodeUtf8(utf8)) {
    if (sizeof(wchar_t) == 2 && code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (code >> 10));
      out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<wchar_t>(code);
    }
  }
  return out;
}

std::string FoldCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t code : DecodeUtf8(utf8)) AppendUtf8(FoldCodePoint(code), &out);
  return out;
}

}  // namespace check
