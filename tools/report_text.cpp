/*
 * Prints a MediumReport as plain text, section by section in the order the launcher meets things:
 * the document, the window from LoadConfig, the tabs from LoadCategories, and each tab's boxes
 * from LoadItems. AutoRun.inf and a one-line result come last. ReportPrinter walks the report once
 * and, under each part, pulls the matching findings and launcher messages out of the report's flat
 * lists by part, tab and box. Printer only lays out labelled fields into one growing string.
 */
#include "tools/report_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "tools/colour_text.h"
#include "tools/report_json.h"

namespace check {

namespace {

// Labels are padded to this width past their indent so that values start in one column: at indent
// 2, "background" is padded to 15 characters.
constexpr std::size_t kLabelWidth = 13;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsInf(Part part) { return part == Part::kInfProgram || part == Part::kInfIcon; }

// Splits on CR, on LF, or on a CRLF pair taken as one break. Text ending in a break gives a
// trailing empty line, and empty text gives one empty line: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    // compare is nonzero when fewer than two characters remain, so a lone final CR counts as one
    // break.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Plural(1, "box", "boxes") gives "1 box"; Plural(0, ...) gives "0 boxes".
std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

class Printer {
 public:
  // "  label        value", further lines of the value under the first.
  void Field(int indent, const std::string& label, const std::vector<std::string>& lines) {
    std::string head(static_cast<std::size_t>(indent), ' ');
    head += label;
    if (head.size() < indent + kLabelWidth) head.resize(indent + kLabelWidth, ' ');
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Continuation lines are indented to the column where the first value starts.
      out_ += i == 0 ? head : std::string(head.size(), ' ');
      out_ += lines[i];
      out_ += '\n';
    }
  }
  void Field(int indent, const std::string& label, const std::string& value) {
    Field(indent, label, std::vector<std::string>{value});
  }
  // Quoted lines, "(empty)" for none.
  void TextField(int indent, const std::string& label, const std::string& text) {
    // Empty text prints as an unquoted "(empty)", which tells it apart from an empty line shown in
    // quotes.
    if (text.empty()) return Field(indent, label, "(empty)");
    std::vector<std::string> lines;
    for (const std::string& line : Lines(text)) lines.push_back(Quoted(line));
    Field(indent, label, lines);
  }
  void Line(const std::string& text) { out_ += text + '\n'; }

  const std::string& text() const { return out_; }

 private:
  std::string out_;
};

// `kept` names what a colour the document does not set stays: "design
// colour" for the window's, "template" for the item boxes'.
std::string ColourText(const ColourView& c, const char* kept) {
  // A colour that the document leaves unset, with rgb #F0F0F0 and system index N, and with kept
  // "design colour", reads "#F0F0F0 (system colour N, its name; design colour)". A plain colour
  // set by the document reads as its hex alone.
  std::string text = c.rgb ? HexRgb(*c.rgb) : "no colour";
  const auto index = SystemColourIndex(c.value);
  std::string about;
  if (index) {
    about = "system colour " + std::to_string(*index);
    const std::string name = SystemColourName(*index);
    if (!name.empty()) about += ", " + name;
  }
  if (!c.from_document && kept) about += std::string(about.empty() ? "" : "; ") + kept;
  return about.empty() ? text : text + " (" + about + ")";
}

std::string TargetText(const TargetView& t) {
  switch (t.kind) {
    case TargetKind::kNone:
      return "nothing";
    case TargetKind::kAddress:
      return t.text + " (address)";
    case TargetKind::kFolder:
      return t.text.empty() ? "the medium's own folder" : t.text + " (folder)";
    case TargetKind::kFile:
      return t.text + " (file)";
    case TargetKind::kMissing:
      return t.text + " (missing)";
    case TargetKind::kUnchecked:
      // An unchecked target gets no tag after its text; the findings printed under the button say
      // why.
      return t.text;
  }
  return t.text;
}

std::string ButtonText(const ButtonView& b) {
  if (!b.shown) return "hidden";
  std::string text = Quoted(b.caption) + " -> " + TargetText(b.target);
  if (!b.parameters.empty()) text += ", parameters " + Quoted(b.parameters);
  if (b.minimise) text += ", then hides the launcher";
  return text;
}

std::string ImageText(const ImageView& image) {
  switch (image.shown) {
    case ImageShown::kImageView:
      return image.path + ", shown as a picture";
    case ImageShown::kFileIcon:
      return image.path + ", shown as its file type's icon";
    case ImageShown::kNone:
      break;
  }
  // With kNone, a path the author gave prints as "not shown", while no path at all prints as
  // "none".
  return image.path.empty() ? "none" : image.path + ", not shown";
}

class ReportPrinter {
 public:
  explicit ReportPrinter(const MediumReport& report) : report_(report) {}

  // The window and tabs are printed only when the report has a window, since the launcher ends at
  // start-up without one.
  std::string Print() {
    p_.Field(0, "medium", report_.medium);
    p_.Field(0, "document",
             report_.document_path + (report_.document_found ? "" : " (missing)") + ", read by " +
                 report_.launcher_name);
    if (report_.document_found) p_.Field(0, "encoding", EncodingText());
    // Document-wide findings carry tab 0 and box 0, which Findings matches exactly.
    Findings(Part::kDocument, 0, 0, 2);
    Messages(Step::kStartUp, 0);
    if (report_.window) {
      Window(*report_.window);
      Tabs();
    }
    AutorunInfo();
    Summary();
    return p_.text();
  }

 private:
  std::string EncodingText() const {
    switch (report_.encoding_sign) {
      case document::EncodingSign::kByteOrderMark:
        return "UTF-8 (its byte-order mark says so)";
      case document::EncodingSign::kDeclaration:
        return "UTF-8 (its XML declaration says so)";
      case document::EncodingSign::kUtf8Bytes:
        return "UTF-8 (its bytes are UTF-8)";
      case document::EncodingSign::kNone:
        break;
    }
    return "the ANSI code page (printed here as Windows-1252)";
  }

  void Findings(Part part, int tab, int box, int indent) {
    for (const Finding& f : report_.findings) {
      // Part, tab and box must all match, so a finding with a nonzero tab or box never prints
      // under the document or the window.
      if (f.part == part && f.tab == tab && f.box == box) Line(indent, f);
    }
  }

  void Line(int indent, const Finding& f) {
    p_.Line(std::string(static_cast<std::size_t>(indent), ' ') +
            (f.severity == Severity::kProblem ? "problem: " : "note: ") + f.message);
  }

  void Messages(Step step, int tab) {
    for (const LauncherMessage& m : report_.messages) {
      // Only LoadItems messages are split by tab; messages of other steps print under their step
      // whatever their tab field holds.
      if (m.step != step || (step == Step::kLoadItems && m.tab != tab)) continue;
      std::vector<std::string> lines;
      for (const std::string& line : Lines(m.text)) lines.push_back(Quoted(line));
      p_.Field(2, "MESSAGE", lines);
      p_.Field(2, "", "because " + m.detail);
    }
  }

  void Window(const WindowView& w) {
    p_.Line("");
    p_.Line("LoadConfig: the window");
    p_.Field(2, "title",
             w.title ? Quoted(*w.title) : "none: the launcher shows the drive's name instead");
    p_.Field(2, "background", ColourText(w.background, "design colour"));
    p_.TextField(2, "text line", w.text_line);
    p_.Field(2, "text colour", ColourText(w.text_colour, "design colour"));
    p_.Field(2, "tab captions", w.tabs_bold ? "bold" : "not bold");
    const ColourView* box[] = {&w.box_header_light, &w.box_header_dark, &w.box_text, &w.box_border};
    // When no item-box colour comes from the document, none is marked and one line says they are
    // all the template's own; otherwise each unset colour is marked "template".
    const bool any_set = std::any_of(std::begin(box), std::end(box),
                                     [](const ColourView* c) { return c->from_document; });
    // Marked one by one only when the document sets some of them.
    const char* kept = any_set ? "template" : nullptr;
    std::vector<std::string> lines = {
        "header " + ColourText(*box[0], kept) + " to " + ColourText(*box[1], kept),
        "text " + ColourText(*box[2], kept) + ", border " + ColourText(*box[3], kept)};
    if (!any_set) lines.push_back("(the template box's own colours)");
    p_.Field(2, "item boxes", lines);
    Findings(Part::kWindow, 0, 0, 2);
    Messages(Step::kLoadConfig, 0);
  }

  void Tabs() {
    p_.Line("");
    p_.Line("LoadCategories: " + Plural(report_.tabs.size(), "tab", "tabs"));
    Messages(Step::kLoadCategories, 0);
    // Tab 1 is always printed, so LoadItems messages for the first tab show even when no tab was
    // read.
    const std::size_t shown = std::max<std::size_t>(report_.tabs.size(), 1);
    for (std::size_t t = 0; t < shown; ++t) {
      const int number = static_cast<int>(t) + 1;
      p_.Line("");
      std::string head = "LoadItems, tab " + std::to_string(number);
      if (t < report_.tabs.size()) head += " " + Quoted(report_.tabs[t].caption);
      // Only the first tab loads at start-up; the others load when selected, and the heading says
      // which case applies.
      head += t == 0 ? " (at start-up)" : " (when selected)";
      // The box count is given only for a tab that loaded, so an unloaded tab does not read as 0
      // boxes.
      if (t < report_.tabs.size() && report_.tabs[t].loaded) {
        head += ": " + Plural(report_.tabs[t].boxes.size(), "box", "boxes");
      }
      p_.Line(head);
      Messages(Step::kLoadItems, number);
      if (t < report_.tabs.size()) Boxes(report_.tabs[t], number);
    }
  }

  void Boxes(const TabView& tab, int tab_number) {
    for (std::size_t b = 0; b < tab.boxes.size(); ++b) {
      const BoxView& box = tab.boxes[b];
      const int number = static_cast<int>(b) + 1;
      p_.Line("  box " + std::to_string(number) + " " + Quoted(box.title));
      p_.TextField(4, "description", box.description);
      p_.Field(4, "image", ImageText(box.image));
      // The findings for each field follow it at indent 6, matched by this tab's and this box's
      // 1-based numbers.
      Findings(Part::kImage, tab_number, number, 6);
      p_.Field(4, "primary", ButtonText(box.primary));
      Findings(Part::kPrimary, tab_number, number, 6);
      p_.Field(4, "secondary", ButtonText(box.secondary));
      Findings(Part::kSecondary, tab_number, number, 6);
    }
  }

  // Said only when there is something to say, so that a medium whose file
  // is sound reads as before.
  void AutorunInfo() {
    // AutoRun.inf findings are printed together under one heading, whatever their tab and box.
    if (std::none_of(report_.findings.begin(), report_.findings.end(),
                     [](const Finding& f) { return IsInf(f.part); })) {
      return;
    }
    p_.Line("");
    p_.Line("AutoRun.inf");
    for (const Finding& f : report_.findings) {
      if (IsInf(f.part)) Line(2, f);
    }
  }

  void Summary() {
    const std::size_t problems = report_.ProblemCount();
    // Every finding that is not a problem is counted as a note, the only other severity this
    // printer names.
    const std::size_t notes = report_.findings.size() - problems;
    std::string text = Plural(report_.messages.size(), "message", "messages") + ", " +
                       Plural(problems, "problem", "problems");
    if (notes > 0) text += ", " + Plural(notes, "note", "notes");
    p_.Line("");
    p_.Line("result: " + text + (report_.Clean() ? ": ready" : ""));
  }

  // Held by reference, so the printer must not outlive the report; ReportText uses it for a single
  // call.
  const MediumReport& report_;
  Printer p_;
};

}  // namespace

std::string ReportText(const MediumReport& report) { return ReportPrinter(report).Print(); }

}  // namespace check
