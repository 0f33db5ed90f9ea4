/*
 * Encodes and decodes UTF-8 by hand. NextUtf8 is the one decoder: Utf8ToWide and the encoding
 * checks step through bytes with it. AppendUtf8 is the one encoder, used by WideToUtf8 and by the
 * UTF-16 reading of byte-order-marked files.
 */
#include "document/utf8.h"

#include <algorithm>

namespace document {

char32_t NextUtf8(std::string_view bytes, std::size_t* at) {
  const std::size_t i = *at;
  // Callers must keep *at below bytes.size(), since the lead byte is read without a bounds check.
  const auto lead = static_cast<unsigned char>(bytes[i]);
  int extra;
  char32_t code;
  if (lead < 0x80) {
    *at = i + 1;
    return lead;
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
    *at = i + 1;
    return kNotUtf8;
  }
  std::size_t j = i + 1;
  // Stops at the sequence's length, the end of the text or a byte that is not a continuation; that
  // byte is not consumed, so the next call starts on it.
  for (; j <= i + extra && j < bytes.size(); ++j) {
    const auto next = static_cast<unsigned char>(bytes[j]);
    if ((next & 0xC0) != 0x80) break;
    code = (code << 6) | (next & 0x3F);
  }
  const bool complete = j == i + 1 + extra;
  // Two-byte overlongs are already excluded by the lead range, so only three- and four-byte forms
  // are checked. Worked: E0 80 80 decodes to 0 and is rejected.
  const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
  const bool invalid = code > 0x10FFFF || (code >= 0xD800 && code < 0xE000);
  *at = std::max(j, i + 1);
  return complete && !overlong && !invalid ? code : kNotUtf8;
}

void AppendUtf8(char32_t code, std::string* out) {
  if (code < 0x80) {
    *out += static_cast<char>(code);
  } else if (code < 0x800) {
    *out += static_cast<char>(0xC0 | (code >> 6));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out += static_cast<char>(0xE0 | (code >> 12));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (code >> 18));
    *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool WideToUtf8(std::wstring_view text, std::string* out) {
  out->clear();
  out->reserve(text.size());
  bool whole = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto code = static_cast<char32_t>(text[i]);
    // With a 16-bit wchar_t, units are masked and surrogate pairs joined; with a 32-bit wchar_t,
    // each unit is taken as a code point.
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
    // A lone surrogate or a value past U+10FFFF becomes U+FFFD and makes the result false, but
    // conversion goes on.
    if ((code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) {
      code = 0xFFFD;
      whole = false;
    }
    AppendUtf8(code, out);
  }
  return whole;
}

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t code = NextUtf8(utf8, &i);
    if (code == kNotUtf8) code = 0xFFFD;
    // Where wchar_t is 16 bits, code points past U+FFFF are split back into a high and a low
    // surrogate.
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

}  // namespace document
