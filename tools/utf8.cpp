/*
 * Thin wrappers over the document library's UTF-8 helpers, plus a case fold that decodes one code
 * point at a time and re-encodes its folded form.
 */
#include "tools/utf8.h"

#include "document/letter_case.h"
#include "document/utf8.h"

namespace check {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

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
  for (std::size_t i = 0; i < utf8.size();) {
    // NextUtf8 advances i by itself. A sequence it cannot decode comes back as kNotUtf8 and is
    // written out as U+FFFD, not folded.
    const char32_t code = document::NextUtf8(utf8, &i);
    document::AppendUtf8(code == document::kNotUtf8 ? kReplacement : document::FoldLetterCase(code),
                         &out);
  }
  return out;
}

}  // namespace check
