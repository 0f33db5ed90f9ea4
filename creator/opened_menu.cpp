/*
 * Turns a menu document into the creator's model and the messages for its author. OpenMenuDocument
 * parses the bytes, and every text then passes through the caller's to_wide in the encoding the
 * document was read in. Categories and items are rebuilt in document order in the OpenedMenu's
 * store. Problems met while reading the configuration and the categories become lines of one
 * broken-document message, and titles repeated within a category become a second message.
 * OpenAutorunInfo converts an AutoRun.inf reading the same way.
 */
#include "creator/opened_menu.h"

#include "creator/texts.h"
#include "document/decimal_text.h"
#include "document/menu_opening.h"

namespace creator {

namespace {

// How the opened document's texts become UTF-16.
using FromDocument = std::function<std::wstring(std::string_view bytes)>;

// Forms one message line per problem kind. A syntax problem's byte offset is turned into a line
// and column counted within text, the document from text_start on.
std::wstring ProblemLine(const document::OpeningProblem& p, std::string_view text,
                         document::TextEncoding encoding, const ToWide& to_wide) {
  using Kind = document::OpeningProblem::Kind;
  auto from_document = [&](std::string_view bytes) { return to_wide(bytes, encoding); };
  switch (p.kind) {
    case Kind::kSyntax: {
      const document::TextPlace place = document::PlaceInText(text, p.offset, encoding);
      // The parser's description ends with its own count of the place.
      const std::string what = p.description.substr(0, p.description.find('\r'));
      // The parser's own description is converted as ANSI whatever the document's encoding, while
      // the texts quoted by the other kinds use the document's encoding.
      return texts::kOpenSyntaxLine + document::DecimalText(place.line) + texts::kOpenSyntaxColumn +
             document::DecimalText(place.column) + texts::kOpenSyntaxError +
             document::DecimalText(p.number) + L": " +
             to_wide(what, document::TextEncoding::kAnsi) + L").";
    }
    case Kind::kNoConfig:
      return texts::kOpenNoConfig;
    case Kind::kNoTabs:
      return texts::kOpenNoTabs;
    case Kind::kBadColour:
      return texts::kOpenBadColourStart + from_document(p.attribute) + L"=\"" +
             from_document(p.text) + L"\"" + texts::kOpenBadColourOf + from_document(p.element) +
             texts::kOpenBadColourEnd;
    case Kind::kBadBold:
      return texts::kOpenBadBoldStart + from_document(p.text) + texts::kOpenBadBoldEnd;
  }
  // Reached only when p.kind matches none of the cases above; the line is then empty.
  return {};
}

// Aggregate initialization fills tDocConfig's members in declaration order, so these arguments
// must keep that order or colours land in the wrong fields.
tDocConfig Widen(const document::tDocConfig& c, const FromDocument& from_document) {
  return {from_document(c.WindowName),    from_document(c.WindowBackColor),
          from_document(c.TextForeColor), from_document(c.WindowText),
          from_document(c.UpperColor),    from_document(c.BottomColor),
          from_document(c.BoxTextColor),  from_document(c.BorderColor),
          from_document(c.TabStripBold)};
}

clsItems Widen(const document::MenuItem& i, const FromDocument& from_document) {
  clsItems item;
  item.Title = from_document(i.Title);
  item.Imagen = from_document(i.Imagen);
  item.Description = from_document(i.Description);
  item.Installer = from_document(i.Installer);
  item.Param1 = from_document(i.Param1);
  item.InstallerBtnCaption = from_document(i.InstallerBtnCaption);
  item.InstallerBtnMinimize = i.InstallerBtnMinimize;
  item.KeyGen = from_document(i.KeyGen);
  item.Param2 = from_document(i.Param2);
  item.KeyGenBtnCaption = from_document(i.KeyGenBtnCaption);
  item.KeyGenBtnMinimize = i.KeyGenBtnMinimize;
  return item;
}

}  // namespace

OpenedMenu OpenMenu(std::string_view document_bytes, const ToWide& to_wide) {
  const document::MenuOpening opening = document::OpenMenuDocument(document_bytes);
  const FromDocument from_document = [&](std::string_view bytes) {
    return to_wide(bytes, opening.encoding);
  };
  const std::string_view text = document_bytes.substr(opening.text_start);
  OpenedMenu opened;
  opened.config = Widen(opening.config, from_document);

  for (const document::MenuCategory& category : opening.categories) {
    const std::wstring caption = from_document(category.Caption);
    // The first category goes through AddFirstCategory, which restarts the store at slot 0. Later
    // ones are appended, and in both cases lLastCategory names the slot just filled.
    if (opened.store.lLastCategory < 0) {
      opened.store.AddFirstCategory(caption);
    } else {
      opened.store.AppendCategory(caption);
    }
    // AddOpenedItem keeps a title the document repeats under a generated key rather than dropping
    // the item.
    clsCategories& added = opened.store.At(opened.store.lLastCategory);
    for (const document::MenuItem& item : category.Items)
      added.AddOpenedItem(Widen(item, from_document));
  }

  std::wstring lines;
  if (opening.config_problem)
    lines += ProblemLine(*opening.config_problem, text, opening.encoding, to_wide);
  // A document the parser refuses fails both steps in the same place: say it once.
  if (opening.categories_problem &&
      !(opening.config_problem &&
        opening.config_problem->kind == document::OpeningProblem::Kind::kSyntax)) {
    // A CRLF goes only between two problem lines, never after the last.
    if (!lines.empty()) lines += L"\r\n";
    lines += ProblemLine(*opening.categories_problem, text, opening.encoding, to_wide);
  }
  if (!lines.empty())
    opened.broken_message = texts::kOpenBrokenStart + lines + texts::kOpenBrokenEnd;

  if (!opening.repeated_titles.empty()) {
    std::wstring list;
    // r.category counts from 1, hence the minus one when indexing opening.categories.
    for (const document::RepeatedTitle& r : opening.repeated_titles) {
      list += L"- \"" + from_document(r.title) + texts::kOpenRepeatedIn +
              from_document(opening.categories[static_cast<std::size_t>(r.category - 1)].Caption) +
              L"\"\r\n";
    }
    list.resize(list.size() - 2);  // the last line break
    opened.repeated_message = texts::kOpenRepeatedStart + list + texts::kOpenRepeatedEnd;
  }
  return opened;
}

document::Colour ColourOfText(const std::wstring& text) {
  std::string narrow;
  // Anything from 0x80 up becomes '?', so ParseColour sees only ASCII. A text it rejects gives
  // colour 0.
  for (wchar_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return document::ParseColour(narrow).value_or(0);
}

OpenedAutorunInfo OpenAutorunInfo(const AutorunInfoReading& reading, const ToWide& to_wide) {
  // The label, program, icon, entries and every kept or replaced line are all converted in the
  // reading's encoding.
  const auto from_file = [&](std::string_view bytes) { return to_wide(bytes, reading.encoding); };
  const auto widen = [&](const std::vector<std::string>& lines) {
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) wide.push_back(from_file(line));
    return wide;
  };
  OpenedAutorunInfo opened;
  AutorunInfo& info = opened.info;
  info.label = from_file(reading.label);
  info.program = from_file(reading.program);
  info.icon = from_file(reading.icon);
  for (const InfEntryReading& entry : reading.entries) {
    info.entries.push_back(
        {from_file(entry.text), from_file(entry.path), entry.is_file, from_file(entry.verb)});
  }
  info.kept = {widen(reading.kept.before_sections), widen(reading.kept.in_autorun),
               widen(reading.kept.other_sections), widen(reading.kept.verbs)};
  opened.replaced_lines = widen(reading.replaced_lines);
  // The message is formed only when some line was replaced; otherwise it stays empty.
  if (!opened.replaced_lines.empty()) {
    opened.replaced_message = texts::kOpenInfReplacedStart + ListedLines(opened.replaced_lines);
  }
  return opened;
}

}  // namespace creator
