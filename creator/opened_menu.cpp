#include "creator/opened_menu.h"

#include "creator/texts.h"
#include "document/decimal_text.h"
#include "document/menu_opening.h"

namespace creator {

namespace {

// The line and column of the file at `offset`, as an editor shows them: every
// line break counts (CR LF, LF or CR), also those inside texts, which the
// parser's own count passes over.
struct FilePlace {
  std::int64_t line = 1;
  std::int64_t column = 1;
};

FilePlace PlaceOf(std::string_view bytes, std::size_t offset) {
  FilePlace place;
  std::size_t line_start = 0;
  const std::size_t end = offset < bytes.size() ? offset : bytes.size();
  for (std::size_t i = 0; i < end; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      ++place.line;
      line_start = i + 1;
    }
  }
  place.column =
      static_cast<std::int64_t>(offset - (line_start < offset ? line_start : offset)) + 1;
  return place;
}

std::wstring ProblemLine(const document::OpeningProblem& p, std::string_view bytes,
                         const FromAnsi& from_ansi) {
  using Kind = document::OpeningProblem::Kind;
  switch (p.kind) {
    case Kind::kSyntax: {
      const FilePlace place = PlaceOf(bytes, p.offset);
      // The parser's description ends with its own count of the place.
      const std::string what = p.description.substr(0, p.description.find('\r'));
      return texts::kOpenSyntaxLine + document::DecimalText(place.line) + texts::kOpenSyntaxColumn +
             document::DecimalText(place.column) + texts::kOpenSyntaxError +
             document::DecimalText(p.number) + L": " + from_ansi(what) + L").";
    }
    case Kind::kNoConfig:
      return texts::kOpenNoConfig;
    case Kind::kNoTabs:
      return texts::kOpenNoTabs;
    case Kind::kBadColour:
      return texts::kOpenBadColourStart + from_ansi(p.attribute) + L"=\"" + from_ansi(p.text) +
             L"\"" + texts::kOpenBadColourOf + from_ansi(p.element) + texts::kOpenBadColourEnd;
    case Kind::kBadBold:
      return texts::kOpenBadBoldStart + from_ansi(p.text) + texts::kOpenBadBoldEnd;
  }
  return {};
}

tDocConfig Widen(const document::tDocConfig& c, const FromAnsi& from_ansi) {
  return {from_ansi(c.WindowName),   from_ansi(c.WindowBackColor), from_ansi(c.TextForeColor),
          from_ansi(c.WindowText),   from_ansi(c.UpperColor),      from_ansi(c.BottomColor),
          from_ansi(c.BoxTextColor), from_ansi(c.BorderColor),     from_ansi(c.TabStripBold)};
}

clsItems Widen(const document::MenuItem& i, const FromAnsi& from_ansi) {
  clsItems item;
  item.Title = from_ansi(i.Title);
  item.Imagen = from_ansi(i.Imagen);
  item.Description = from_ansi(i.Description);
  item.Installer = from_ansi(i.Installer);
  item.Param1 = from_ansi(i.Param1);
  item.InstallerBtnCaption = from_ansi(i.InstallerBtnCaption);
  item.InstallerBtnMinimize = i.InstallerBtnMinimize;
  item.KeyGen = from_ansi(i.KeyGen);
  item.Param2 = from_ansi(i.Param2);
  item.KeyGenBtnCaption = from_ansi(i.KeyGenBtnCaption);
  item.KeyGenBtnMinimize = i.KeyGenBtnMinimize;
  return item;
}

}  // namespace

OpenedMenu OpenMenu(std::string_view document_bytes, const FromAnsi& from_ansi) {
  const document::MenuOpening opening = document::OpenMenuDocument(document_bytes);
  OpenedMenu opened;
  opened.config = Widen(opening.config, from_ansi);

  for (const document::MenuCategory& category : opening.categories) {
    const std::wstring caption = from_ansi(category.Caption);
    if (opened.store.lLastCategory < 0) {
      opened.store.AddFirstCategory(caption);
    } else {
      opened.store.AppendCategory(caption);
    }
    clsCategories& added = opened.store.At(opened.store.lLastCategory);
    for (const document::MenuItem& item : category.Items)
      added.AddOpenedItem(Widen(item, from_ansi));
  }

  std::wstring lines;
  if (opening.config_problem)
    lines += ProblemLine(*opening.config_problem, document_bytes, from_ansi);
  // A document the parser refuses fails both steps in the same place: say it once.
  if (opening.categories_problem &&
      !(opening.config_problem &&
        opening.config_problem->kind == document::OpeningProblem::Kind::kSyntax)) {
    if (!lines.empty()) lines += L"\r\n";
    lines += ProblemLine(*opening.categories_problem, document_bytes, from_ansi);
  }
  if (!lines.empty())
    opened.broken_message = texts::kOpenBrokenStart + lines + texts::kOpenBrokenEnd;

  if (!opening.repeated_titles.empty()) {
    std::wstring list;
    for (const document::RepeatedTitle& r : opening.repeated_titles) {
      list += L"- \"" + from_ansi(r.title) + texts::kOpenRepeatedIn +
              from_ansi(opening.categories[static_cast<std::size_t>(r.category - 1)].Caption) +
              L"\"\r\n";
    }
    list.resize(list.size() - 2);  // the last line break
    opened.repeated_message = texts::kOpenRepeatedStart + list + texts::kOpenRepeatedEnd;
  }
  return opened;
}

document::Colour ColourOfText(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return document::ParseColour(narrow).value_or(0);
}

OpenedAutorunInfo OpenAutorunInfo(const AutorunInfoReading& reading, const FromAnsi& to_wide) {
  const auto widen = [&](const std::vector<std::string>& lines) {
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) wide.push_back(to_wide(line));
    return wide;
  };
  OpenedAutorunInfo opened;
  AutorunInfo& info = opened.info;
  info.label = to_wide(reading.label);
  info.program = to_wide(reading.program);
  info.icon = to_wide(reading.icon);
  for (const InfEntryReading& entry : reading.entries) {
    info.entries.push_back(
        {to_wide(entry.text), to_wide(entry.path), entry.is_file, to_wide(entry.verb)});
  }
  info.kept = {widen(reading.kept.before_sections), widen(reading.kept.in_autorun),
               widen(reading.kept.other_sections), widen(reading.kept.verbs)};
  opened.replaced_lines = widen(reading.replaced_lines);
  if (!opened.replaced_lines.empty()) {
    opened.replaced_message = texts::kOpenInfReplacedStart + ListedLines(opened.replaced_lines);
  }
  return opened;
}

}  // namespace creator
