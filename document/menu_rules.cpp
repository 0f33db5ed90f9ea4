/*
 * Implements the value-reading rules declared beside the document's names. TabStripBold first
 * tries the two words in any ASCII letter case, then falls back to a hand-written decimal check.
 * The other helpers work byte by byte, with no locale and no case folding.
 */
#include "document/menu_rules.h"

#include "document/xml_node.h"

namespace document {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits, optional fraction: nullopt unless the whole text is
// such a number; otherwise whether it is other than zero.
std::optional<bool> DecimalIsNonZero(std::string_view text) {
  std::size_t i = 0;
  // At most one leading sign is skipped; a sign alone leaves no digits and so gives nullopt.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool non_zero = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
      non_zero = non_zero || text[i] != '0';
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // Worked: "-0.00" has digits but none other than '0', so it gives false; "0.01" gives true.
  return non_zero;
}

}  // namespace

std::optional<bool> ParseTabStripBold(std::string_view text) {
  if (SameNameIgnoringCase(text, "True")) return true;
  if (SameNameIgnoringCase(text, "False")) return false;
  return DecimalIsNonZero(text);
}

bool IsMinimizeFlag(std::string_view text) { return text == "True" || text == "true"; }

bool IsAddress(std::string_view text) {
  return StartsWith(text, "www") || StartsWith(text, "http://") || StartsWith(text, "https://") ||
         StartsWith(text, "ftp.");
}

std::string JoinPath(std::string_view folder, std::string_view relative) {
  std::string path;
  path.reserve(folder.size() + 1 + relative.size());
  path.append(folder);
  // The backslash is added unconditionally, so a folder already ending in one gives two in a row.
  path += '\\';
  path.append(relative);
  return path;
}

std::string RemoveTabs(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\t') out += c;
  }
  return out;
}

}  // namespace document
