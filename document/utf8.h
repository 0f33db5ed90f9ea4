// UTF-8 taken apart and put together, for the readers that must tell a
// document in UTF-8 from one in the ANSI code page and for the tools that
// print documents.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace document {

// What NextUtf8 gives for bytes that are not well-formed UTF-8.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code point that starts at `*at`, moving `*at` past it. Bytes that are
// not well-formed UTF-8 (a stray continuation byte, a cut-off sequence, an
// overlong form, a surrogate, a code point past U+10FFFF) give kNotUtf8 and
// move `*at` past the bytes that were looked at, at least one.
char32_t NextUtf8(std::string_view bytes, std::size_t* at);

// Appends `code` (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(char32_t code, std::string* out);

// Wide text (UTF-16 on Windows, UTF-32 elsewhere) as UTF-8. False when some
// of it has no place in UTF-8 (half of a surrogate pair alone), which then
// becomes U+FFFD in `out`.
bool WideToUtf8(std::wstring_view text, std::string* out);

// UTF-8 as wide text; bytes that are not UTF-8 become U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);

}  // namespace document
