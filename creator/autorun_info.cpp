/*
 * Builds the lines, text and bytes of AutoRun.inf from what the page holds, and the texts the page
 * shows about the file and its icon field. AutorunInfoLines writes the two header comments, the
 * kept lines from before any section, the section's label, program and icon keys, then two keys
 * per context-menu entry, whose verbs come from EntryVerbs and whose commands come from
 * EntryCommand, and last the kept [AutoRun] lines and other sections. AutorunInfoText ends each
 * line with CR LF, and AutorunInfoBytes encodes that text. ListedLines and InfReplaceQuestion
 * shape the message shown before a file is replaced.
 */
#include "creator/autorun_info.h"

#include <algorithm>
#include <climits>

#include "creator/texts.h"
#include "document/blanks.h"
#include "document/decimal_text.h"

namespace creator {

namespace {

namespace inf = texts::inf;

// Only ASCII letters matter: the extensions compared are ASCII.
std::wstring AsciiLower(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return text;
}

// The command that opens an entry's file or folder.
std::wstring EntryCommand(const InfEntry& entry) {
  // Folders open through the folder viewer. Files are dispatched by their lower-cased extension,
  // so "NOTES.TXT" still gets the text viewer; any other file's path is the command as it stands.
  if (!entry.is_file) return inf::kExplorer + entry.path;
  const std::wstring extension = AsciiLower(Extension(entry.path));
  if (extension == L"txt") return inf::kNotepad + entry.path;
  if (extension == L"jpg" || extension == L"bmp" || extension == L"gif" || extension == L"png") {
    return inf::kImageViewer + entry.path;
  }
  return entry.path;
}

// The verb each entry is written under: its own when it came from a file,
// otherwise "Item" and its place in the list, or the next number that no
// other entry and no kept line names.
std::vector<std::wstring> EntryVerbs(const AutorunInfo& info) {
  // Every verb already spelt, by an entry or by a kept line, is gathered lower-cased, so a
  // numbered verb never matches one of them in any letter case.
  std::vector<std::wstring> taken;
  for (const InfEntry& entry : info.entries) taken.push_back(AsciiLower(entry.verb));
  for (const std::wstring& verb : info.kept.verbs) taken.push_back(AsciiLower(verb));
  std::vector<std::wstring> verbs;
  int k = 0;
  for (const InfEntry& entry : info.entries) {
    ++k;
    if (!entry.verb.empty()) {
      verbs.push_back(entry.verb);
      continue;
    }
    // The search starts at the entry's place in the list and each chosen verb joins `taken`. For
    // example, if the first entry's own verb is the item verb with 2, the second entry skips 2 and
    // takes 3, and the third then skips 3 and takes 4.
    for (int number = k;; ++number) {
      const std::wstring verb = inf::kItemVerb + document::DecimalText(number);
      if (std::find(taken.begin(), taken.end(), AsciiLower(verb)) == taken.end()) {
        taken.push_back(AsciiLower(verb));
        verbs.push_back(verb);
        break;
      }
    }
  }
  return verbs;
}

void Append(std::vector<std::wstring>* lines, const std::vector<std::wstring>& more) {
  lines->insert(lines->end(), more.begin(), more.end());
}

bool IsBlank(const std::wstring& line) {
  return line.find_first_not_of(L" \t") == std::wstring::npos;
}

// A line as a message shows it.
constexpr std::size_t kListedLineLength = 100;
constexpr std::size_t kListedLineCount = 15;
std::wstring ListedLine(const std::wstring& line) {
  // Lines of up to 100 characters stay whole; a longer line keeps its first 100 followed by the
  // cut mark.
  if (line.size() <= kListedLineLength) return line;
  return line.substr(0, kListedLineLength) + texts::kListedCut;
}

std::optional<int> WholeNumber(const std::wstring& text) {
  const std::wstring t = document::TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  // The sign is optional and only '-' negates. A bare sign, an empty text or any non-digit gives
  // no number.
  if (i < t.size() && (t[i] == L'-' || t[i] == L'+')) negative = t[i++] == L'-';
  if (i == t.size()) return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < L'0' || t[i] > L'9') return std::nullopt;
    value = value * 10 + (t[i] - L'0');
    // A magnitude above INT_MAX gives no number, whatever the sign, which also stops the
    // accumulation from overflowing.
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

std::wstring AutorunInfoPath(const std::wstring& root) {
  return root + L"\\" + texts::kInfFileName;
}

std::wstring IconFileUnderRoot(const std::wstring& root, const std::wstring& icon) {
  const std::wstring trimmed = document::TrimBlanks(icon);
  // Without a comma, find gives npos and the whole trimmed text is kept.
  return root + L"\\" + trimmed.substr(0, trimmed.find(L','));
}

std::wstring Extension(const std::wstring& path) {
  const auto dot = path.rfind(L'.');
  return dot == std::wstring::npos ? path : path.substr(dot + 1);
}

std::vector<std::wstring> AutorunInfoLines(const AutorunInfo& info, const InfHeader& header,
                                           bool icon_found) {
  const std::wstring label = document::TrimBlanks(info.label);
  const std::wstring program = document::TrimBlanks(info.program);
  const std::wstring icon = document::TrimBlanks(info.icon);

  std::vector<std::wstring> lines = {
      inf::kMadeWith + header.description + L" " + header.version,
      inf::kMadeOn + header.date,
  };
  Append(&lines, info.kept.before_sections);
  lines.emplace_back();
  lines.emplace_back(inf::kSection);
  if (!label.empty()) lines.push_back(inf::kLabel + label);
  if (!program.empty()) {
    // The comparison is case-sensitive: "setup.exe" goes under the open key, while "SETUP.EXE" or
    // a script goes under the shellexecute key.
    lines.push_back((Extension(program) == L"exe" ? inf::kOpen : inf::kShellExecute) + program);
  }
  if (!icon.empty() && icon_found) lines.push_back(inf::kIcon + icon);
  lines.emplace_back();

  if (!info.entries.empty()) {
    lines.emplace_back();
    lines.emplace_back(inf::kContextMenu);
    lines.emplace_back();
    const std::vector<std::wstring> verbs = EntryVerbs(info);
    for (std::size_t i = 0; i < info.entries.size(); ++i) {
      const InfEntry& entry = info.entries[i];
      // verbs[i] belongs to entries[i]; each entry writes its menu text and its command under the
      // same shell key.
      const std::wstring key = inf::kShell + verbs[i];
      lines.push_back(key + L"=" + entry.menu_text);
      lines.push_back(key + inf::kCommand + EntryCommand(entry));
      // Kept from the file's first form, where every folder entry had it.
      if (!entry.is_file) lines.emplace_back(L"\r");
      lines.emplace_back();
    }
  }
  if (!info.kept.in_autorun.empty()) {
    Append(&lines, info.kept.in_autorun);
    lines.emplace_back();
  }
  Append(&lines, info.kept.other_sections);
  return lines;
}

std::wstring AutorunInfoText(const AutorunInfo& info, const InfHeader& header, bool icon_found) {
  std::wstring text;
  for (const std::wstring& line : AutorunInfoLines(info, header, icon_found)) {
    text += line;
    text += L"\r\n";
  }
  return text;
}

InfBytes AutorunInfoBytes(const std::wstring& text,
                          const std::function<bool(const std::wstring&, std::string*)>& to_ansi) {
  InfBytes file;
  // When every character converts, the ANSI bytes are returned and utf16 stays false.
  if (to_ansi(text, &file.bytes)) return file;
  file.utf16 = true;
  file.bytes = "\xFF\xFE";
  auto unit = [&file](char32_t u) {
    file.bytes += static_cast<char>(u & 0xFF);
    file.bytes += static_cast<char>((u >> 8) & 0xFF);
  };
  for (const wchar_t c : text) {
    const auto code = static_cast<char32_t>(c);
    // Wide text is UTF-32 where wchar_t is four bytes wide.
    if (code >= 0x10000) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(code);
    }
  }
  return file;
}

std::wstring ListedLines(const std::vector<std::wstring>& lines) {
  std::wstring listed;
  std::size_t count = 0;
  for (const std::wstring& line : lines) {
    // Blank lines are neither listed nor counted. Counting goes on past 15 so that, with 20
    // non-blank lines, 15 are listed and the closing note names 5.
    if (IsBlank(line)) continue;
    if (++count > kListedLineCount) continue;
    if (!listed.empty()) listed += L"\r\n";
    listed += ListedLine(line);
  }
  if (count > kListedLineCount) {
    listed += L"\r\n" + std::wstring(texts::kListedMoreStart) +
              document::DecimalText(static_cast<int>(count - kListedLineCount)) +
              texts::kListedMoreEnd;
  }
  return listed;
}

std::wstring InfReplaceQuestion(const std::wstring& root, const KeptInfLines<std::wstring>& kept,
                                const std::vector<std::wstring>& replaced) {
  std::wstring question = texts::kReplaceInfStart + root + L"\"";
  const std::vector<std::wstring> kept_lines = kept.Lines();
  // The kept lines come first, then the replaced ones. A list with nothing to show adds no
  // heading.
  const struct {
    const wchar_t* heading;
    const std::vector<std::wstring>& lines;
  } lists[] = {{texts::kReplaceInfKept, kept_lines}, {texts::kReplaceInfReplaced, replaced}};
  for (const auto& list : lists) {
    const std::wstring listed = ListedLines(list.lines);
    if (!listed.empty()) question += L"\r\n\r\n" + std::wstring(list.heading) + L"\r\n" + listed;
  }
  return question + L"\r\n\r\n" + texts::kReplaceQuestion;
}

IconFieldReading ReadIconField(const std::wstring& root, const std::wstring& typed) {
  // Trimmed as the writer trims it, so the page shows the icon the file gets.
  const std::wstring text = document::TrimBlanks(typed);
  IconFieldReading reading;
  const auto comma = text.find(L',');
  // The number is read from between the first and second comma, so "a.ico,3,x" gives 3. Text that
  // is not a whole number leaves `number` empty.
  reading.file = root + L"\\" + text.substr(0, comma);
  if (comma != std::wstring::npos) {
    const auto next = text.find(L',', comma + 1);
    reading.number = WholeNumber(text.substr(comma + 1, next - (comma + 1)));
  }
  return reading;
}

bool EndsInLowerExe(const std::wstring& path) {
  // Only the exact lower-case ending counts: "setup.EXE" gives false.
  return path.size() >= 3 && path.compare(path.size() - 3, 3, L"exe") == 0;
}

std::wstring IconFieldText(const std::wstring& path, int number) {
  return path + L"," + document::DecimalText(number);
}

}  // namespace creator
