#include "creator/autorun_info_reading.h"

#include <cctype>
#include <map>
#include <optional>

namespace creator {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// The lines the creator writes itself and writes anew on saving.
bool IsOwnComment(std::string_view line) {
  return line.rfind("; AutoRun Generado con", 0) == 0 || line.rfind("; Fecha de creaci", 0) == 0 ||
         line == ";Menu Contextual";
}

// "shell\Item12" -> 12, "shell\Item12\command" -> 12 with `command` set.
std::optional<int> EntryNumber(std::string_view key, bool* command) {
  constexpr std::string_view kPrefix = "shell\\item";
  if (!StartsWithIgnoringCase(key, kPrefix)) return std::nullopt;
  std::string_view rest = key.substr(kPrefix.size());
  std::size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  if (digits == 0 || digits > 6) return std::nullopt;
  const int number = std::stoi(std::string(rest.substr(0, digits)));
  rest = rest.substr(digits);
  if (rest.empty()) {
    *command = false;
  } else if (Lower(rest) == "\\command") {
    *command = true;
  } else {
    return std::nullopt;
  }
  return number;
}

// The command of an entry: the folder form (with or without the "%" older
// files carry), the text viewer, the image viewer, or the file itself.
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
  } else if (StartsWithIgnoringCase(command, kNotepad)) {
    entry.path = std::string(command.substr(kNotepad.size()));
  } else if (StartsWithIgnoringCase(command, kImageViewer)) {
    entry.path = std::string(command.substr(kImageViewer.size()));
  } else {
    entry.path = std::string(command);
  }
  return entry;
}

}  // namespace

AutorunInfoReading ReadAutorunInfo(std::string_view bytes) {
  AutorunInfoReading reading;
  struct Entry {
    std::optional<std::string> text;
    std::optional<std::string> command;
    std::vector<std::string> lines;
  };
  std::map<int, Entry> entries;
  bool in_autorun = false;
  bool have_label = false, have_program = false, have_icon = false;

  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(at, end - at);
    at = end;
    if (at < bytes.size() && bytes[at] == '\r') ++at;
    if (at < bytes.size() && bytes[at] == '\n') ++at;

    const std::string_view text = Trimmed(line);
    if (text.empty()) continue;
    if (text.front() == ';') {
      if (!IsOwnComment(text)) reading.unshown_lines.emplace_back(line);
      continue;
    }
    if (text.front() == '[') {
      in_autorun = Lower(text) == "[autorun]";
      if (!in_autorun) reading.unshown_lines.emplace_back(line);
      continue;
    }
    const auto equals = text.find('=');
    if (!in_autorun || equals == std::string_view::npos) {
      reading.unshown_lines.emplace_back(line);
      continue;
    }
    const std::string key = Lower(Trimmed(text.substr(0, equals)));
    const std::string value(text.substr(equals + 1));
    // Windows takes the first of a repeated key; the page shows that one.
    auto take = [&](bool* have, std::string* field) {
      if (*have) {
        reading.unshown_lines.emplace_back(line);
      } else {
        *have = true;
        *field = value;
      }
    };
    bool command = false;
    if (key == "label") {
      take(&have_label, &reading.label);
    } else if (key == "open" || key == "shellexecute") {
      take(&have_program, &reading.program);
    } else if (key == "icon") {
      take(&have_icon, &reading.icon);
    } else if (auto number = EntryNumber(key, &command)) {
      Entry& entry = entries[*number];
      std::optional<std::string>& slot = command ? entry.command : entry.text;
      if (slot) {
        reading.unshown_lines.emplace_back(line);
      } else {
        slot = value;
        entry.lines.emplace_back(line);
      }
    } else {
      reading.unshown_lines.emplace_back(line);
    }
  }

  for (auto& [number, entry] : entries) {
    if (!entry.text || !entry.command) {
      for (auto& line : entry.lines) reading.unshown_lines.push_back(std::move(line));
      continue;
    }
    InfEntryReading shown = FromCommand(*entry.command);
    shown.text = *entry.text;
    reading.entries.push_back(std::move(shown));
  }
  return reading;
}

}  // namespace creator
