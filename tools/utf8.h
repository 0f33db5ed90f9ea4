// UTF-8 for the checker's output and for file names: from the program's wide
// strings, to them, and a letter-case fold for comparing names as Windows does.
#pragma once

#include <string>
#include <string_view>

namespace check {

// Wide text (UTF-16 on Windows, UTF-32 elsewhere) as UTF-8; an unpaired
// surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

// UTF-8 as wide text; bytes that are not UTF-8 become U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);

// A name in one letter case, so that two names Windows takes as the same
// compare equal: Latin, Greek and Cyrillic letters, folded as the menu's own
// titles are.
std::string FoldCase(std::string_view utf8);

}  // namespace check
