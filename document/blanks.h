// Blanks around what is typed into a field: the programs take a field's text
// without them where its value is a name or a path.
#pragma once

#include <string>

namespace document {

// `text` without its leading and trailing blanks (spaces only; TABs and line
// breaks stay).
inline std::wstring TrimBlanks(const std::wstring& text) {
  const std::size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace document
