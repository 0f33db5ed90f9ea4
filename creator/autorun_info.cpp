#include "creator/autorun_info.h"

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
  if (!entry.is_file) return inf::kExplorer + entry.path;
  const std::wstring extension = AsciiLower(Extension(entry.path));
  if (extension == L"txt") return inf::kNotepad + entry.path;
  if (extension == L"jpg" || extension == L"bmp" || extension == L"gif" || extension == L"png") {
    return inf::kImageViewer + entry.path;
  }
  return entry.path;
}

std::optional<int> WholeNumber(const std::wstring& text) {
  const std::wstring t = document::TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == L'-' || t[i] == L'+')) negative = t[i++] == L'-';
  if (i == t.size()) return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < L'0' || t[i] > L'9') return std::nullopt;
    value = value * 10 + (t[i] - L'0');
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
      L"",
      inf::kSection,
  };
  if (!label.empty()) lines.push_back(inf::kLabel + label);
  if (!program.empty()) {
    lines.push_back((Extension(program) == L"exe" ? inf::kOpen : inf::kShellExecute) + program);
  }
  if (!icon.empty() && icon_found) lines.push_back(inf::kIcon + icon);
  lines.emplace_back();

  if (info.entries.empty()) return lines;
  lines.emplace_back();
  lines.emplace_back(inf::kContextMenu);
  lines.emplace_back();
  int k = 0;
  for (const InfEntry& entry : info.entries) {
    const std::wstring item = inf::kItem + document::DecimalText(++k);
    lines.push_back(item + L"=" + entry.menu_text);
    lines.push_back(item + inf::kCommand + EntryCommand(entry));
    // Kept from the file's first form, where every folder entry had it.
    if (!entry.is_file) lines.emplace_back(L"\r");
    lines.emplace_back();
  }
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

IconFieldReading ReadIconField(const std::wstring& root, const std::wstring& typed) {
  // Trimmed as the writer trims it, so the page shows the icon the file gets.
  const std::wstring text = document::TrimBlanks(typed);
  IconFieldReading reading;
  const auto comma = text.find(L',');
  reading.file = root + L"\\" + text.substr(0, comma);
  if (comma != std::wstring::npos) {
    const auto next = text.find(L',', comma + 1);
    reading.number = WholeNumber(text.substr(comma + 1, next - (comma + 1)));
  }
  return reading;
}

bool EndsInLowerExe(const std::wstring& path) {
  return path.size() >= 3 && path.compare(path.size() - 3, 3, L"exe") == 0;
}

std::wstring IconFieldText(const std::wstring& path, int number) {
  return path + L"," + document::DecimalText(number);
}

}  // namespace creator
