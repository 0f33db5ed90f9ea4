/*
 * Turns a medium check report into the findings window's rows and its summary line. DescribeCheck
 * lists the launcher's messages first, then the checker's findings, each through a Describer that
 * reads tab captions and box titles from the same report to name categories and items. A finding's
 * what and why come from the first kWordings row whose kind matches and whose part bits include
 * the finding's part, so a specific row must come before its kAnyPart fallback. FillText puts the
 * values into the Spanish patterns.
 */
#include "creator/medium_findings.h"

#include "creator/texts.h"
#include "document/decimal_text.h"
#include "document/menu_rules.h"
#include "tools/utf8.h"

namespace creator {

namespace {

using check::Finding;
using check::Part;

std::wstring Wide(const std::string& utf8) { return check::Utf8ToWide(utf8); }
std::wstring Number(long long n) { return document::DecimalText(n); }

// A text of the launcher's on one line, as a list shows it.
std::wstring OneLine(std::wstring text) {
  // A CR LF pair becomes one blank, and a lone CR or LF one blank each: "a\r\nb\nc" gives "a b c".
  // The search resumes at the new blank, which it does not match.
  for (std::size_t at = 0; (at = text.find_first_of(L"\r\n", at)) != std::wstring::npos;) {
    const std::size_t length = text.compare(at, 2, L"\r\n") == 0 ? 2 : 1;
    text.replace(at, length, L" ");
  }
  return text;
}

// A tab's caption is the category's name between two blanks.
std::wstring CategoryName(const std::string& caption) {
  std::string name = caption;
  // One blank is trimmed from each end only when both ends have one: " Juegos " gives "Juegos",
  // "Juegos " stays, and a lone " " stays as it is shorter than two.
  if (name.size() >= 2 && name.front() == ' ' && name.back() == ' ') {
    name = name.substr(1, name.size() - 2);
  }
  return Wide(name);
}

// The wizard's name of a window colour the document gives as "Element Attribute".
std::wstring ColourField(const std::string& attribute) {
  const std::pair<const char*, const wchar_t*> fields[] = {
      {"Window BackColor", texts::kFieldWindowBackColor},
      {"Text ForeColor", texts::kFieldTextColor},
      {"ItemBox UpperColor", texts::kFieldUpperColor},
      {"ItemBox BottomColor", texts::kFieldBottomColor},
      {"ItemBox TextColor", texts::kFieldBoxTextColor},
      {"ItemBox BorderColor", texts::kFieldBorderColor},
  };
  for (const auto& [name, field] : fields) {
    if (attribute == name) return field;
  }
  // An attribute outside the table is shown as the document gives it.
  return Wide(attribute);
}

// The item editor's field, and the list's short name of it.
std::pair<const wchar_t*, const wchar_t*> ItemField(Part part) {
  switch (part) {
    case Part::kPrimary:
      return {texts::kFieldPrimaryPath, texts::kPlacePrimary};
    case Part::kSecondary:
      return {texts::kFieldSecondaryPath, texts::kPlaceSecondary};
    // Where calls this only for the primary, secondary and image parts, so the default stands for
    // the image.
    default:
      return {texts::kFieldImage, texts::kPlaceImage};
  }
}

// Which parts of the medium a wording is for: one bit for each part.
using Parts = unsigned;
// Each Part value must be below the bit width of unsigned for its bit to exist.
constexpr Parts Only(Part part) { return 1u << static_cast<unsigned>(part); }
constexpr Parts kAnyPart = ~0u;
constexpr Parts kInf = Only(Part::kInfProgram) | Only(Part::kInfIcon);

// The words of a finding: the first row of its kind whose parts fit.
struct Wording {
  const char* kind;
  Parts parts;
  const wchar_t* what;
  const wchar_t* why;
};

// Order decides: a "missing" finding on the .inf icon line takes the second row, one on the
// primary path falls through to the fourth. Every kind ends in a kAnyPart row, so a kind listed
// here finds words for any part.
constexpr Wording kWordings[] = {
    {"missing", Only(Part::kInfProgram), texts::kWhatMissing, texts::kWhyNoProgram},
    {"missing", Only(Part::kInfIcon), texts::kWhatMissing, texts::kWhyNoIcon},
    {"missing", Only(Part::kImage), texts::kWhatMissing, texts::kWhyMissingImage},
    {"missing", kAnyPart, texts::kWhatMissing, texts::kWhyMissingTarget},
    {"is-a-folder", Only(Part::kInfIcon), texts::kWhatFolder, texts::kWhyNoIcon},
    {"is-a-folder", kAnyPart, texts::kWhatFolder, texts::kWhyNoProgram},
    {"letter-case", Only(Part::kDocument), texts::kWhatDocumentLetterCase, texts::kWhyLetterCase},
    {"letter-case", kAnyPart, texts::kWhatLetterCase, texts::kWhyLetterCase},
    {"absolute-path", kInf, texts::kWhatAbsolute, texts::kWhyAbsoluteWindows},
    {"absolute-path", kAnyPart, texts::kWhatAbsolute, texts::kWhyAbsoluteLauncher},
    {"leaves-medium", kAnyPart, texts::kWhatLeaves, texts::kWhyLeaves},
    {"control-character", kAnyPart, texts::kWhatControl, texts::kWhyControl},
    {"address-joined", Only(Part::kPrimary), texts::kWhatAddressPrimary, texts::kWhyAddressPrimary},
    {"address-joined", kAnyPart, texts::kWhatAddressSecondary, texts::kWhyAddressSecondary},
    {"taken-as-address", kAnyPart, texts::kWhatTakenAsAddress, texts::kWhyTakenAsAddress},
    {"no-target", Only(Part::kPrimary), texts::kWhatNoTargetPrimary, texts::kWhyNoTargetPrimary},
    {"no-target", kAnyPart, texts::kWhatNoTargetSecondary, texts::kWhyNoTargetSecondary},
    {"not-an-image", kAnyPart, texts::kWhatNotAnImage, texts::kWhyNotAnImage},
    {"unknown-system-colour", kAnyPart, texts::kWhatUnknownColour, texts::kWhyUnknownColour},
    {"parse-error", kAnyPart, texts::kWhatParseError, texts::kWhyParseError},
    {"utf-8-without-mark", kAnyPart, texts::kWhatNoMark, texts::kWhyNoMark},
    {"utf-8-read-as-ansi", kAnyPart, texts::kWhatReadAsAnsi, texts::kWhyReadAsAnsi},
    {"not-utf-8", kAnyPart, texts::kWhatNotUtf8, texts::kWhyNotUtf8},
};

const Wording* WordingOf(const Finding& f) {
  for (const Wording& w : kWordings) {
    if (f.kind == w.kind && (w.parts & Only(f.part)) != 0) return &w;
  }
  // nullptr: a kind the table does not list.
  return nullptr;
}

class Describer {
 public:
  explicit Describer(const check::MediumReport& report) : report_(report) {}

  FindingRow Message(const check::LauncherMessage& m) const {
    FindingRow row;
    row.weight = FindingWeight::kMessage;
    row.weight_text = texts::kWeightMessage;
    row.what = FillText(texts::kWhatMessage, {OneLine(Wide(m.text))});
    row.where = texts::kWhereStartUp;
    switch (m.step) {
      case check::Step::kStartUp:
        row.why = texts::kWhyMessageStartUp;
        break;
      case check::Step::kLoadConfig:
        row.why = texts::kWhyMessageConfig;
        break;
      case check::Step::kLoadCategories:
        row.why = texts::kWhyMessageCategories;
        break;
      case check::Step::kLoadItems: {
        // A tab without a name is told as the start.
        const std::size_t tab = static_cast<std::size_t>(m.tab - 1);
        const std::wstring name =
            tab < report_.tabs.size() ? CategoryName(report_.tabs[tab].caption) : std::wstring();
        if (!name.empty()) {
          row.where =
              FillText(m.at_start_up ? texts::kWhereTabAtStartUp : texts::kWhereTab, {name});
        }
        row.why = texts::kWhyMessageItems;
        break;
      }
    }
    row.place = row.where;
    return row;
  }

  FindingRow Describe(const Finding& f) const {
    FindingRow row;
    const bool problem = f.severity == check::Severity::kProblem;
    // Any severity other than a problem is shown as a note.
    row.weight = problem ? FindingWeight::kProblem : FindingWeight::kNote;
    row.weight_text = problem ? texts::kWeightProblem : texts::kWeightNote;
    Where(f, &row);
    WhatAndWhy(f, &row);
    return row;
  }

 private:
  // Sets the row's where, in full and as the list shows it, and for an item
  // its link.
  void Where(const Finding& f, FindingRow* row) const {
    switch (f.part) {
      case Part::kPrimary:
      case Part::kSecondary:
      case Part::kImage: {
        // tab and box count from 1; an out-of-range pair leaves category and item at 0 and both
        // names empty, yet where and place are still filled with the empty names.
        const std::size_t tab = static_cast<std::size_t>(f.tab - 1);
        const std::size_t box = static_cast<std::size_t>(f.box - 1);
        if (tab < report_.tabs.size() && box < report_.tabs[tab].boxes.size()) {
          row->category = f.tab;
          row->item = f.box;
          row->category_name = CategoryName(report_.tabs[tab].caption);
          row->item_title = Wide(report_.tabs[tab].boxes[box].title);
        }
        const auto [field, short_field] = ItemField(f.part);
        row->where = FillText(texts::kWhereItem, {row->category_name, row->item_title, field});
        row->place =
            FillText(texts::kPlaceItem, {row->category_name, row->item_title, short_field});
        return;
      }
      case Part::kWindow: {
        // A window finding carries its colour attribute in subject, e.g. "Text ForeColor".
        const std::wstring field = ColourField(f.subject);
        row->where = FillText(texts::kWhereWindow, {field});
        row->place = FillText(texts::kPlaceWindow, {field});
        return;
      }
      case Part::kInfProgram:
      case Part::kInfIcon: {
        const std::wstring line = Number(f.line);
        row->where = FillText(
            f.part == Part::kInfProgram ? texts::kWhereInfProgram : texts::kWhereInfIcon, {line});
        row->place = FillText(texts::kPlaceInf, {line});
        return;
      }
      case Part::kDocument:
        break;
    }
    // A document finding with no line (0 or below) names the document as a whole.
    row->where = f.line > 0 ? FillText(texts::kWhereDocumentLine, {Number(f.line)})
                            : std::wstring(texts::kWhereDocument);
    row->place = row->where;
  }

  void WhatAndWhy(const Finding& f, FindingRow* row) const {
    const Wording* wording = WordingOf(f);
    if (!wording) {
      // A finding this window does not know yet: the checker's own words.
      row->what = Wide(f.message);
      return;
    }
    row->why = wording->why;
    // A parse error's pattern takes line, column and number from the report's detail; a
    // parse-error finding without that detail gets the general arguments below.
    if (f.kind == "parse-error" && report_.parse_error) {
      const check::ParseErrorView& e = *report_.parse_error;
      row->what = FillText(wording->what, {Number(e.line), Number(e.column), Number(e.number)});
    } else {
      // Patterns pick {1} the subject on one line, {2} the value found and {3} the line; an
      // argument a pattern does not name is simply not placed.
      row->what =
          FillText(wording->what, {OneLine(Wide(f.subject)), Wide(f.found), Number(f.line)});
    }
  }

  const check::MediumReport& report_;
};

// "1 problema", "3 avisos"...: the one and the many of a count.
std::wstring Counted(std::size_t count, const wchar_t* const (&forms)[2]) {
  // forms[0] is used as it stands and forms[1] receives the count as {1}: 1 gives the first form,
  // 3 fills the second with "3".
  return count == 1 ? std::wstring(forms[0]) : FillText(forms[1], {Number(count)});
}

}  // namespace

std::wstring FillText(std::wstring_view pattern, std::initializer_list<std::wstring_view> args) {
  std::wstring text;
  // Only one-digit placeholders from {1} up to the number of arguments are replaced; anything else
  // starting with a brace is copied.
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find(L'{', at);
    // Refused: a brace too near the end for its closing "}", a wrong closing character, a digit
    // below 1, and a number beyond the arguments; with two arguments "{3}" and "{0}" stay as
    // written.
    if (open == std::wstring_view::npos || open + 2 >= pattern.size() ||
        pattern[open + 2] != L'}' || pattern[open + 1] < L'1' ||
        static_cast<std::size_t>(pattern[open + 1] - L'0') > args.size()) {
      // Only up to the brace itself is copied, so scanning resumes just after it: "{{1}" gives "{"
      // followed by the first argument.
      const std::size_t end = open == std::wstring_view::npos ? pattern.size() : open + 1;
      text += pattern.substr(at, end - at);
      at = end;
      continue;
    }
    text += pattern.substr(at, open - at);
    // The digit indexes the arguments from 1, so "{2}" takes the second; an inserted argument is
    // not scanned again.
    text += *(args.begin() + (pattern[open + 1] - L'1'));
    at = open + 3;
  }
  return text;
}

FindingsView DescribeCheck(const check::MediumReport& report, const std::wstring& root,
                           bool unsaved) {
  FindingsView view;
  const Describer describer(report);
  for (const check::LauncherMessage& m : report.messages) view.rows.push_back(describer.Message(m));
  for (const Finding& f : report.findings) view.rows.push_back(describer.Describe(f));

  std::vector<std::wstring> counts;
  const std::size_t problems = report.ProblemCount();
  // Every finding that is not a problem is counted as a note.
  const std::size_t notes = report.findings.size() - problems;
  if (problems > 0) counts.push_back(Counted(problems, texts::kFindingsProblems));
  if (notes > 0) counts.push_back(Counted(notes, texts::kFindingsNotes));
  if (!report.messages.empty()) {
    counts.push_back(Counted(report.messages.size(), texts::kFindingsMessages));
  }
  if (counts.empty()) {
    // With no finding and no message the summary only names the checked root.
    view.summary = FillText(texts::kFindingsNothing, {root});
  } else {
    std::wstring joined;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // Counts are joined by commas and the last by kFindingsAnd: with three, "A, B" then the
      // joining word then "C"; with two, only the joining word.
      if (i > 0) joined += i + 1 == counts.size() ? texts::kFindingsAnd : L", ";
      joined += counts[i];
    }
    view.summary = FillText(texts::kFindingsSummary, {root, joined});
  }
  // The unsaved remark is appended to either form of the summary.
  if (unsaved) view.summary += texts::kFindingsUnsaved;
  return view;
}

std::wstring FindingDetail(const FindingRow& row) {
  std::wstring detail = texts::kDetailWhat + row.what + texts::kDetailWhere + row.where;
  // A finding of a kind the wordings lack has no why, and then that part is left out.
  if (!row.why.empty()) detail += texts::kDetailWhy + row.why;
  return detail;
}

}  // namespace creator
