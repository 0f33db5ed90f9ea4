// Any bytes as "AutoRun.inf": the reader neither crashes nor hangs, no text it
// gives holds a line break, and what saving the page writes reads back as the
// same page with the same kept lines, so that saving again writes the same
// bytes. The checker's look at the file names, for each finding, the line of
// the program or of the icon it is about.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "creator/autorun_info.h"
#include "creator/autorun_info_reading.h"
#include "creator/opened_menu.h"
#include "tools/inf_check.h"

namespace {

using creator::AutorunInfoReading;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Each byte as the character of the same number, and back: the writer sees
// every byte the reader gave, whatever the encoding.
std::wstring Widen(std::string_view bytes, document::TextEncoding) {
  std::wstring wide;
  for (char c : bytes) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return wide;
}
std::string Narrow(const std::wstring& wide) {
  std::string bytes;
  for (wchar_t c : wide) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// A medium with one program and one folder.
check::FoundFile OnMedium(const std::vector<std::string>& names) {
  if (names.size() == 1 && names[0] == "a.exe") return {check::FileKind::kFile, "a.exe", false};
  if (names.size() == 1 && names[0] == "d") return {check::FileKind::kFolder, "d", false};
  return {};
}

bool OneLine(std::string_view text) { return text.find_first_of("\r\n") == std::string::npos; }

// The writer puts a value after its key as it stands; Windows' reader takes
// blanks off its ends and a pair of enclosing quotes, so such a value reads
// back otherwise, as Windows reads it.
bool ReadsBackAsItStands(std::string_view value) {
  if (value.empty()) return true;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  if (blank(value.front()) || blank(value.back())) return false;
  return !(value.size() >= 2 && value.front() == '"' && value.back() == '"');
}

std::wstring Saved(const AutorunInfoReading& reading) {
  const creator::OpenedAutorunInfo opened = creator::OpenAutorunInfo(reading, Widen);
  return creator::AutorunInfoText(opened.info, {L"Fablino", L"1.0.0.0", L"1/1/2027"}, true);
}

bool SamePage(const AutorunInfoReading& a, const AutorunInfoReading& b) {
  if (a.label != b.label || a.program != b.program || a.icon != b.icon ||
      a.entries.size() != b.entries.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.entries.size(); ++i) {
    const auto &x = a.entries[i], &y = b.entries[i];
    if (x.verb != y.verb || x.text != y.text || x.path != y.path || x.is_file != y.is_file) {
      return false;
    }
  }
  return a.kept.before_sections == b.kept.before_sections &&
         a.kept.in_autorun == b.kept.in_autorun && a.kept.other_sections == b.kept.other_sections &&
         a.kept.verbs == b.kept.verbs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const AutorunInfoReading reading = creator::ReadAutorunInfo(file);

  bool as_it_stands = true;
  for (const std::string* text : {&reading.label, &reading.program, &reading.icon}) {
    Require(OneLine(*text));
    as_it_stands = as_it_stands && ReadsBackAsItStands(*text);
  }
  for (const creator::InfEntryReading& entry : reading.entries) {
    Require(!entry.verb.empty() && OneLine(entry.verb) && OneLine(entry.text) &&
            OneLine(entry.path));
    // A folder's command is "explorer " and its path: an empty path leaves a
    // blank at its end, and older files put "%" before the path.
    as_it_stands = as_it_stands && ReadsBackAsItStands(entry.text) &&
                   ReadsBackAsItStands(entry.path) &&
                   (entry.is_file || (!entry.path.empty() && entry.path.front() != '%'));
  }
  for (const auto* lines :
       {&reading.kept.before_sections, &reading.kept.in_autorun, &reading.kept.other_sections,
        &reading.kept.verbs, &reading.replaced_lines}) {
    for (const std::string& line : *lines) Require(OneLine(line));
  }
  Require(reading.program.empty() || reading.program_line > 0);
  Require(reading.icon.empty() || reading.icon_line > 0);

  std::vector<check::Finding> findings;
  check::InspectAutorunInfo(file, &OnMedium, &findings);
  for (const check::Finding& f : findings) {
    Require((f.part == check::Part::kInfProgram && f.line == reading.program_line) ||
            (f.part == check::Part::kInfIcon && f.line == reading.icon_line));
    Require(f.line > 0 && !f.kind.empty() && !f.subject.empty());
  }
  if (!as_it_stands) return 0;

  const std::wstring saved = Saved(reading);
  const AutorunInfoReading again = creator::ReadAutorunInfo(Narrow(saved));
  Require(SamePage(reading, again));
  Require(again.replaced_lines.empty());
  Require(Saved(again) == saved);
  return 0;
}
