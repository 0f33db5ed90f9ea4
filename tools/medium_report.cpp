/*
 * Builds a MediumReport by running the launcher's reading steps on the document's bytes: one parse
 * feeds the config, categories and per-tab items readings, and each step's failure becomes the
 * message the launcher would show. ApplyConfig turns the config assignments into the window's view
 * and into the template box state that InspectBox copies for every item. Encoding checks, an
 * unknown system colour and a parse error add findings along the way. MissingDocument stands for a
 * medium the launcher cannot start on.
 */
#include "tools/medium_report.h"

#include <algorithm>

#include "document/menu_reader.h"
#include "document/utf8.h"
#include "document/xml_parser.h"
#include "itembox/stored_state.h"
#include "launcher/start_up_paths.h"
#include "launcher/texts.h"
#include "tools/box_check.h"
#include "tools/cp1252.h"
#include "tools/utf8.h"

namespace check {

namespace {

using document::Colour;

// Design colours are the launcher's defaults, so from_document stays false and no finding is made.
ColourView DesignColour(Colour value) { return {value, document::ToRgb(value), false}; }

// `what` names the colour for people, `attribute` as the document does
// ("Window BackColor").
ColourView DocumentColour(Colour value, const char* what, const char* attribute,
                          std::vector<Finding>* findings) {
  ColourView view{value, document::ToRgb(value), true};
  // ToRgb gives nullopt for a system colour that names none; the finding shows the colour's number
  // with the system-colour flag cleared.
  if (!view.rgb) {
    const std::string number = std::to_string(value & ~document::kSystemColourFlag);
    Finding finding;
    finding.kind = "unknown-system-colour";
    finding.message =
        std::string(what) + " names system colour " + number + ", which does not exist";
    finding.part = Part::kWindow;
    finding.subject = attribute;
    finding.found = number;
    findings->push_back(std::move(finding));
  }
  return view;
}

// Parses the text a second time only to get the parser's own error number, position and
// description, with the description converted from CP1252 to UTF-8. Returns nullopt when the
// parser accepts the text.
std::optional<ParseErrorView> ParseErrorOf(std::string_view text) {
  try {
    document::clsXMLParser parser;
    parser.ParseBytes(text);
  } catch (const document::ParseError& e) {
    return ParseErrorView{e.Number(), Cp1252ToUtf8(e.Description()), e.Line(), e.Column()};
  }
  return std::nullopt;
}

// The line of `text` that `offset` lies on, as an editor counts lines.
std::size_t LineOf(std::string_view text, std::size_t offset) {
  // Only the line of the resulting place is used.
  return static_cast<std::size_t>(
      document::PlaceInText(text, offset, document::TextEncoding::kAnsi).line);
}

// What an author should know about how the document's characters were taken.
void EncodingFindings(const document::DocumentText& document, std::vector<Finding>* findings) {
  // A line of 0 means the finding points at no line.
  auto add = [&](Severity severity, const char* kind, std::string message, std::size_t line = 0,
                 std::string subject = {}, std::string found = {}) {
    findings->push_back(Finding{severity, kind, std::move(message), Part::kDocument, 0, 0,
                                std::move(subject), std::move(found), static_cast<int>(line)});
  };
  const std::string_view text = document.text;
  if (document.encoding == document::TextEncoding::kUtf8) {
    // A byte-order mark settles UTF-8; otherwise the note says which sign chose it, the XML
    // declaration or the bytes themselves.
    if (document.sign != document::EncodingSign::kByteOrderMark) {
      add(Severity::kNote, "utf-8-without-mark",
          std::string("the document has no byte-order mark and is read as UTF-8 because ") +
              (document.sign == document::EncodingSign::kDeclaration ? "its XML declaration says so"
                                                                     : "its bytes are UTF-8") +
              "; saving it as \"UTF-8 with BOM\" makes that certain");
    }
    // Only the first offending byte is reported, with its line.
    if (const auto at = document::FindNonUtf8Byte(text)) {
      const std::size_t line = LineOf(text, *at);
      add(Severity::kProblem, "not-utf-8",
          "line " + std::to_string(line) +
              " holds a byte that is not UTF-8, which the launcher shows as \"\xEF\xBF\xBD\": "
              "was part of the document saved in another encoding?",
          line);
    }
  } else if (const auto at = document::FindUtf8Sequence(text)) {
    // NextUtf8 moves end past the one UTF-8 character at *at, so sequence holds that character's
    // bytes, shown both as CP1252 reads them and as UTF-8 meant them.
    std::size_t end = *at;
    document::NextUtf8(text, &end);
    const std::string_view sequence = text.substr(*at, end - *at);
    const std::size_t line = LineOf(text, *at);
    add(Severity::kNote, "utf-8-read-as-ansi",
        "line " + std::to_string(line) + " holds \"" + Cp1252ToUtf8(sequence) +
            "\", which is how UTF-8's \"" + std::string(sequence) +
            "\" looks read in the ANSI code page; the document is read in the ANSI code page "
            "because line " +
            std::to_string(LineOf(text, *document::FindNonUtf8Byte(text))) +
            " is not UTF-8. If it was meant as UTF-8, save it again as \"UTF-8 with BOM\"",
        line, Cp1252ToUtf8(sequence), std::string(sequence));
  }
}

std::string FirstLine(const std::string& text) {
  // Stops at the first CR or LF; a text without either comes back whole.
  return text.substr(0, text.find_first_of("\r\n"));
}

// Why a step stopped, for the author.
std::string Detail(const document::StepError& error, const std::optional<ParseErrorView>& parse,
                   document::TextEncoding encoding) {
  // For a step stopped by a parse error, the parser's number and position are given; otherwise the
  // step's own detail is converted from the document's encoding into UTF-8.
  if (error.parse_error_number && parse) {
    return "the parser rejects the document (error " + std::to_string(parse->number) + " at line " +
           std::to_string(parse->line) + ", column " + std::to_string(parse->column) + ")";
  }
  return DocumentToUtf8(error.detail, encoding);
}

// The window after LoadConfig, and the template box that every item box copies.
struct ConfigOutcome {
  WindowView window;
  itembox::ItemBoxState template_state;
};

ConfigOutcome ApplyConfig(const document::ConfigReading& reading, std::vector<Finding>* findings) {
  auto text = [&](const std::string& bytes) { return DocumentToUtf8(bytes, reading.encoding); };
  using Target = document::ConfigAssignment::Target;
  WindowView w;
  w.background = DesignColour(document::kButtonFace);
  w.text_colour = DesignColour(document::kButtonText);
  itembox::ItemBoxProperties box =
      itembox::LoadState(itembox::LauncherTemplateState(), itembox::Variant::kLauncher);
  // Marks which of the four box colours the document sets, in the order of box_colours below; only
  // those are checked as document colours.
  bool box_set[4] = {false, false, false, false};
  std::string caption;
  // Assignments are applied in order, so a later one for the same target wins.
  for (const document::ConfigAssignment& a : reading.assignments) {
    switch (a.target) {
      case Target::kTabStripBold:
        w.tabs_bold = a.flag;
        break;
      case Target::kWindowCaption:
        caption = text(a.text);
        break;
      case Target::kWindowColour:
        w.background =
            DocumentColour(a.colour, "the window's BackColor", "Window BackColor", findings);
        break;
      case Target::kTextCaption:
        w.text_line = text(a.text);
        break;
      case Target::kTextColour:
        w.text_colour =
            DocumentColour(a.colour, "the text's ForeColor", "Text ForeColor", findings);
        break;
      case Target::kBoxHeaderLight:
        box.HeaderLightColor = a.colour;
        box_set[0] = true;
        break;
      case Target::kBoxHeaderDark:
        box.HeaderDarkColor = a.colour;
        box_set[1] = true;
        break;
      case Target::kBoxText:
        box.TextColor = a.colour;
        box_set[2] = true;
        break;
      case Target::kBoxBorder:
        box.BorderColor = a.colour;
        box_set[3] = true;
        break;
    }
  }
  // The load step gives an untitled window the disk strip's caption.
  if (!caption.empty()) w.title = caption;
  // Pairs each view with its colour after the document's assignments; names and attributes follow
  // the same order.
  const std::pair<ColourView*, Colour> box_colours[] = {
      {&w.box_header_light, box.HeaderLightColor},
      {&w.box_header_dark, box.HeaderDarkColor},
      {&w.box_text, box.TextColor},
      {&w.box_border, box.BorderColor},
  };
  const char* names[] = {"the item boxes' UpperColor", "the item boxes' BottomColor",
                         "the item boxes' TextColor", "the item boxes' BorderColor"};
  const char* attributes[] = {"ItemBox UpperColor", "ItemBox BottomColor", "ItemBox TextColor",
                              "ItemBox BorderColor"};
  for (int i = 0; i < 4; ++i) {
    *box_colours[i].first =
        box_set[i] ? DocumentColour(box_colours[i].second, names[i], attributes[i], findings)
                   : DesignColour(box_colours[i].second);
  }
  // The template keeps the document's box colours, so every item box copied from it starts with
  // them.
  return {w, itembox::SaveState(box, itembox::Variant::kLauncher)};
}

}  // namespace

std::size_t MediumReport::ProblemCount() const {
  // Only problems count, so notes never keep a report from being clean.
  return static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(),
                    [](const Finding& f) { return f.severity == Severity::kProblem; }));
}

MediumReport InspectDocument(std::string_view bytes, const FileLookup& files) {
  MediumReport report;
  // Set only here; MissingDocument leaves it false.
  report.document_found = true;
  const document::DocumentText document = document::ReadDocumentText(bytes);
  report.encoding = document.encoding;
  report.encoding_sign = document.sign;
  EncodingFindings(document, &report.findings);
  // Parsed once for every step, as the launcher's start does; only a rejected
  // document is parsed again, for the parser's own account of where it stopped.
  const document::ParsedDocument parsed = document::ParseMenuDocument(bytes);
  // The menu parse takes the raw bytes and the second parse takes the decoded text; a parse error
  // is reported only when that second parse also fails.
  if (parsed.parse_error) report.parse_error = ParseErrorOf(document.text);
  if (report.parse_error) {
    const ParseErrorView& e = *report.parse_error;
    report.findings.push_back(
        Finding{Severity::kProblem, "parse-error",
                "the parser rejects the document: error " + std::to_string(e.number) + " at line " +
                    std::to_string(e.line) + ", column " + std::to_string(e.column) + ": " +
                    FirstLine(e.description),
                Part::kDocument, 0, 0, "", "", static_cast<int>(e.line)});
  }

  const document::ConfigReading config = document::ReadConfig(parsed);
  ConfigOutcome applied = ApplyConfig(config, &report.findings);
  // The window view is kept even when the config step reports an error.
  report.window = applied.window;
  if (config.error) {
    report.messages.push_back({Step::kLoadConfig, 0, true,
                               WideToUtf8(launcher::texts::kConfigError),
                               Detail(*config.error, report.parse_error, report.encoding)});
  }

  const document::CategoriesReading categories = document::ReadCategories(parsed);
  if (categories.error) {
    report.messages.push_back({Step::kLoadCategories, 0, true,
                               WideToUtf8(launcher::texts::kCategoriesError),
                               Detail(*categories.error, report.parse_error, report.encoding)});
  }

  // Tab 0 is read at start-up even when there are no tabs; the others only
  // when selected.
  std::vector<LauncherMessage> later;
  const int tab_count = static_cast<int>(categories.tab_captions.size());
  // With no tabs the loop runs once, so tab 0's item step can still give its message; it then
  // stops before making a view.
  for (int tab = 0; tab < std::max(tab_count, 1); ++tab) {
    const document::ItemsReading items = document::ReadItems(parsed, categories.tabs_index, tab);
    if (items.error) {
      LauncherMessage message{Step::kLoadItems, tab + 1, tab == 0,
                              WideToUtf8(launcher::texts::kItemsError),
                              Detail(*items.error, report.parse_error, report.encoding)};
      (tab == 0 ? report.messages : later).push_back(message);
    }
    if (tab >= tab_count) break;
    TabView view;
    view.caption =
        DocumentToUtf8(categories.tab_captions[static_cast<std::size_t>(tab)], categories.encoding);
    // A failed tab still gets a view, marked not loaded, with boxes for whatever items the reading
    // returned.
    view.loaded = !items.error;
    for (std::size_t i = 0; i < items.items.size(); ++i) {
      // Tab and box numbers count from 1 in findings.
      view.boxes.push_back(InspectBox(applied.template_state, items.items[i], items.encoding, files,
                                      tab + 1, static_cast<int>(i) + 1, &report.findings));
    }
    report.tabs.push_back(std::move(view));
  }
  // Messages of tabs after the first follow all start-up messages, as the launcher shows them only
  // when their tab is selected.
  report.messages.insert(report.messages.end(), later.begin(), later.end());
  return report;
}

MediumReport MissingDocument(std::wstring_view base_name) {
  MediumReport report;
  // Formed from the base name; CheckMedium replaces it with the executable name given.
  report.launcher_name = WideToUtf8(base_name) + ".exe";
  // The only message is at start-up, the window stays nullopt and document_found stays false, so
  // this report is never clean.
  report.messages.push_back(
      {Step::kStartUp, 0, true,
       WideToUtf8(launcher::MissingDocumentMessage(std::wstring(base_name))),
       "the launcher finds no " + WideToUtf8(base_name) + ".xml beside it and ends"});
  return report;
}

}  // namespace check
