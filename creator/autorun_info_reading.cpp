#include "creator/autorun_info_reading.h"

#include <cctype>
#include <map>
#include <optional>

#include "document/unicode_text.h"

namespace creator {

namespace {

// Only ASCII letters fold: in UTF-8 and in the ANSI code page alike, the
// names that matter (sections, keys, the commands' viewers) are ASCII.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lower_prefix) {
  return text.size() >= lower_prefix.size() &&
         Lower(text.substr(0, lower_prefix.size())) == lower_prefix;
}

// The text after the last "." (the whole text when there is none), in lower
// case: how the writer picks an entry's command.
std::string LowerExtension(std::string_view path) {
  const auto dot = path.rfind('.');
  return Lower(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

// The lines the creator writes itself, anew on every saving.
bool IsOwnComment(std::string_view line) {
  return line.rfind("; AutoRun Generado con", 0) == 0 || line.rfind("; Fecha de creaci", 0) == 0 ||
         line == ";Menu Contextual";
}

// What a key of [AutoRun] is to the page.
struct Key {
  enum Kind { kLabel, kProgram, kIcon, kEntryText, kEntryCommand, kOther } kind = kOther;
  std::string_view verb;  // shell\VERB, shell\VERB\..., shell=VERB: as spelt
};

Key KeyOf(std::string_view key, std::string_view value) {
  const std::string lower = Lower(key);
  if (lower == "label") return {Key::kLabel, {}};
  if (lower == "open" || lower == "shellexecute") return {Key::kProgram, {}};
  if (lower == "icon") return {Key::kIcon, {}};
  if (lower == "shell") return {Key::kOther, value};
  constexpr std::string_view kShell = "shell\\";
  if (!StartsWithIgnoringCase(key, kShell)) return {};
  const std::string_view rest = key.substr(kShell.size());
  const auto slash = rest.find('\\');
  const std::string_view verb = rest.substr(0, slash);
  if (verb.empty()) return {};
  if (slash == std::string_view::npos) return {Key::kEntryText, verb};
  if (Lower(rest.substr(slash)) == "\\command") return {Key::kEntryCommand, verb};
  return {Key::kOther, verb};
}

// The inverse of the writer's commands: the folder viewer before a folder,
// the text viewer before a ".txt" file, the image viewer before an image; a
// command the writer would not form is the path of a file entry as it is.
// Older files put "%" before a folder.
InfEntryReading FromCommand(std::string_view command) {
  InfEntryReading entry;
  constexpr std::string_view kExplorer = "explorer ";
  constexpr std::string_view kNotepad = "notepad ";
  constexpr std::string_view kImageViewer = "rundll32.exe shimgvw.dll,imageview_fullscreen ";
  if (StartsWithIgnoringCase(command, kExplorer)) {
    std::string_view path = command.substr(kExplorer.size());
    if (!path.empty() && path.front() == '%') path.remove_prefix(1);
    entry.path = std::string(path);
    entry.is_file = false;
    return entry;
  }
  if (StartsWithIgnoringCase(command, kNotepad) &&
      LowerExtension(command.substr(kNotepad.size())) == "txt") {
    entry.path = std::string(command.substr(kNotepad.size()));
    return entry;
  }
  if (StartsWithIgnoringCase(command, kImageViewer)) {
    const std::string_view path = command.substr(kImageViewer.size());
    const std::string extension = LowerExtension(path);
    if (extension == "jpg" || extension == "bmp" || extension == "gif" || extension == "png") {
      entry.path = std::string(path);
      return entry;
    }
  }
  entry.path = std::string(command);
  return entry;
}

}  // namespace

AutorunInfoReading ReadAutorunInfo(std::string_view file) {
  const document::FileText text = document::FromByteOrderMark(file);
  const std::string_view bytes = text.bytes;
  AutorunInfoReading reading;
  reading.encoding = text.encoding;
  KeptInfLines<std::string>& kept = reading.kept;

  // An entry's two keys, each taken from its first line.
  struct Entry {
    std::string verb;  // as its text spells it, or else its first line
    std::optional<std::string> text, command;
    bool Whole() const { return text && command; }
  };
  std::vector<Entry> entries;
  std::map<std::string, std::size_t> entry_of_verb;  // by the verb in lower case
  // The lines of [AutoRun] that no field takes, in order: what becomes of
  // an entry's lines is known once the entry is known to be whole.
  struct Line {
    std::string_view text;
    std::optional<std::size_t> entry;
    bool repeated = false;  // a key already read
  };
  std::vector<Line> autorun_lines;
  bool have_label = false, have_program = false, have_icon = false;

  enum { kBeforeSections, kInAutorun, kInOtherSection } where = kBeforeSections;
  bool autorun_seen = false;
  std::size_t at = 0;
  int line_number = 0;
  while (at < bytes.size()) {
    ++line_number;
    std::size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(at, end - at);
    at = end;
    if (at < bytes.size() && bytes[at] == '\r') ++at;
    if (at < bytes.size() && bytes[at] == '\n') ++at;

    const std::string_view trimmed = Trimmed(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      const std::string_view name = trimmed.substr(1, trimmed.find(']') - 1);
      if (!autorun_seen && Lower(name) == "autorun") {
        autorun_seen = true;
        where = kInAutorun;
        continue;
      }
      where = kInOtherSection;
    }
    if (where == kInOtherSection) {
      kept.other_sections.emplace_back(line);
      continue;
    }
    if (trimmed.empty() || IsOwnComment(trimmed)) continue;
    if (where == kBeforeSections) {
      kept.before_sections.emplace_back(line);
      continue;
    }
    const auto equals = trimmed.find('=');
    if (trimmed.front() == ';' || equals == std::string_view::npos) {
      autorun_lines.push_back({line, {}, false});
      continue;
    }
    const std::string_view key_text = Trimmed(trimmed.substr(0, equals));
    const std::string_view value = Unquoted(Trimmed(trimmed.substr(equals + 1)));
    const Key key = KeyOf(key_text, value);
    const auto take = [&](bool* have, std::string* field, int* field_line) {
      if (*have) {
        autorun_lines.push_back({line, {}, true});
      } else {
        *have = true;
        *field = std::string(value);
        if (field_line) *field_line = line_number;
      }
    };
    switch (key.kind) {
      case Key::kLabel:
        take(&have_label, &reading.label, nullptr);
        break;
      case Key::kProgram:
        take(&have_program, &reading.program, &reading.program_line);
        break;
      case Key::kIcon:
        take(&have_icon, &reading.icon, &reading.icon_line);
        break;
      case Key::kEntryText:
      case Key::kEntryCommand: {
        const auto [found, added] = entry_of_verb.emplace(Lower(key.verb), entries.size());
        if (added) entries.push_back({std::string(key.verb), {}, {}});
        Entry& entry = entries[found->second];
        const bool is_text = key.kind == Key::kEntryText;
        std::optional<std::string>& slot = is_text ? entry.text : entry.command;
        const bool repeated = slot.has_value();
        if (!repeated) {
          slot = std::string(value);
          if (is_text) entry.verb = std::string(key.verb);
        }
        autorun_lines.push_back({line, found->second, repeated});
        break;
      }
      case Key::kOther:
        autorun_lines.push_back({line, {}, false});
        if (!key.verb.empty()) kept.verbs.emplace_back(key.verb);
        break;
    }
  }

  for (const Entry& entry : entries) {
    if (!entry.Whole()) {
      // Half an entry is none of the page's: Windows reads it as it stands.
      kept.verbs.push_back(entry.verb);
      continue;
    }
    InfEntryReading shown = FromCommand(*entry.command);
    shown.verb = entry.verb;
    shown.text = *entry.text;
    reading.entries.push_back(std::move(shown));
  }
  for (const Line& line : autorun_lines) {
    const bool whole_entry = line.entry && entries[*line.entry].Whole();
    if (line.repeated && (whole_entry || !line.entry)) {
      reading.replaced_lines.emplace_back(line.text);
    } else if (!whole_entry) {
      kept.in_autorun.emplace_back(line.text);
    }
  }
  return reading;
}

}  // namespace creator
