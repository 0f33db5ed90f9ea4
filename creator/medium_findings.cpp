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
  for (std::size_t at = 0; (at = text.find_first_of(L"\r\n", at)) != std::wstring::npos;) {
    const std::size_t length = text.compare(at, 2, L"\r\n") == 0 ? 2 : 1;
    text.replace(at, length, L" ");
  }
  return text;
}

// A tab's caption is the category's name between two blanks.
std::wstring CategoryName(const std::string& caption) {
  std::string name = caption;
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
  return Wide(attribute);
}

// The item editor's field, and the list's short name of it.
std::pair<const wchar_t*, const wchar_t*> ItemField(Part part) {
  switch (part) {
    case Part::kPrimary:
      return {texts::kFieldPrimaryPath, texts::kPlacePrimary};
    case Part::kSecondary:
      return {texts::kFieldSecondaryPath, texts::kPlaceSecondary};
    default:
      return {texts::kFieldImage, texts::kPlaceImage};
  }
}

// Which parts of the medium a wording is for.
enum class Parts { kAny, kPrimary, kImage, kDocument, kInf, kInfProgram, kInfIcon };

bool Fits(Parts parts, Part part) {
  switch (parts) {
    case Parts::kAny:
      return true;
    case Parts::kPrimary:
      return part == Part::kPrimary;
    case Parts::kImage:
      return part == Part::kImage;
    case Parts::kDocument:
      return part == Part::kDocument;
    case Parts::kInf:
      return part == Part::kInfProgram || part == Part::kInfIcon;
    case Parts::kInfProgram:
      return part == Part::kInfProgram;
    case Parts::kInfIcon:
      return part == Part::kInfIcon;
  }
  return false;
}

// The words of a finding: the first row of its kind whose parts fit.
struct Wording {
  const char* kind;
  Parts parts;
  const wchar_t* what;
  const wchar_t* why;
};

constexpr Wording kWordings[] = {
    {"missing", Parts::kInfProgram, texts::kWhatMissing, texts::kWhyNoProgram},
    {"missing", Parts::kInfIcon, texts::kWhatMissing, texts::kWhyNoIcon},
    {"missing", Parts::kImage, texts::kWhatMissing, texts::kWhyMissingImage},
    {"missing", Parts::kAny, texts::kWhatMissing, texts::kWhyMissingTarget},
    {"is-a-folder", Parts::kInfIcon, texts::kWhatFolder, texts::kWhyNoIcon},
    {"is-a-folder", Parts::kAny, texts::kWhatFolder, texts::kWhyNoProgram},
    {"letter-case", Parts::kDocument, texts::kWhatDocumentLetterCase, texts::kWhyLetterCase},
    {"letter-case", Parts::kAny, texts::kWhatLetterCase, texts::kWhyLetterCase},
    {"absolute-path", Parts::kInf, texts::kWhatAbsolute, texts::kWhyAbsoluteWindows},
    {"absolute-path", Parts::kAny, texts::kWhatAbsolute, texts::kWhyAbsoluteLauncher},
    {"leaves-medium", Parts::kAny, texts::kWhatLeaves, texts::kWhyLeaves},
    {"control-character", Parts::kAny, texts::kWhatControl, texts::kWhyControl},
    {"address-joined", Parts::kPrimary, texts::kWhatAddressPrimary, texts::kWhyAddressPrimary},
    {"address-joined", Parts::kAny, texts::kWhatAddressSecondary, texts::kWhyAddressSecondary},
    {"taken-as-address", Parts::kAny, texts::kWhatTakenAsAddress, texts::kWhyTakenAsAddress},
    {"no-target", Parts::kPrimary, texts::kWhatNoTargetPrimary, texts::kWhyNoTargetPrimary},
    {"no-target", Parts::kAny, texts::kWhatNoTargetSecondary, texts::kWhyNoTargetSecondary},
    {"not-an-image", Parts::kAny, texts::kWhatNotAnImage, texts::kWhyNotAnImage},
    {"unknown-system-colour", Parts::kAny, texts::kWhatUnknownColour, texts::kWhyUnknownColour},
    {"parse-error", Parts::kAny, texts::kWhatParseError, texts::kWhyParseError},
    {"utf-8-without-mark", Parts::kAny, texts::kWhatNoMark, texts::kWhyNoMark},
    {"utf-8-read-as-ansi", Parts::kAny, texts::kWhatReadAsAnsi, texts::kWhyReadAsAnsi},
    {"not-utf-8", Parts::kAny, texts::kWhatNotUtf8, texts::kWhyNotUtf8},
};

const Wording* WordingOf(const Finding& f) {
  for (const Wording& w : kWordings) {
    if (f.kind == w.kind && Fits(w.parts, f.part)) return &w;
  }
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
    switch (m.step) {
      case check::Step::kStartUp:
        row.where = texts::kWhereStartUp;
        row.why = texts::kWhyMessageStartUp;
        break;
      case check::Step::kLoadConfig:
        row.where = texts::kWhereStartUp;
        row.why = texts::kWhyMessageConfig;
        break;
      case check::Step::kLoadCategories:
        row.where = texts::kWhereStartUp;
        row.why = texts::kWhyMessageCategories;
        break;
      case check::Step::kLoadItems: {
        const std::size_t tab = static_cast<std::size_t>(m.tab - 1);
        const std::wstring name =
            tab < report_.tabs.size() ? CategoryName(report_.tabs[tab].caption) : std::wstring();
        row.where = name.empty()    ? std::wstring(texts::kWhereStartUp)
                    : m.at_start_up ? FillText(texts::kWhereTabAtStartUp, {name})
                                    : FillText(texts::kWhereTab, {name});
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
    row.weight = problem ? FindingWeight::kProblem : FindingWeight::kNote;
    row.weight_text = problem ? texts::kWeightProblem : texts::kWeightNote;
    Where(f, &row);
    WhatAndWhy(f, &row);
    return row;
  }

 private:
  // Sets the row's where and place, and for an item its link.
  void Where(const Finding& f, FindingRow* row) const {
    row->where = WhereInFull(f, row);
    switch (f.part) {
      case Part::kPrimary:
      case Part::kSecondary:
      case Part::kImage:
        row->place = FillText(texts::kPlaceItem,
                              {row->category_name, row->item_title, ItemField(f.part).second});
        break;
      case Part::kWindow:
        row->place = FillText(texts::kPlaceWindow, {ColourField(f.subject)});
        break;
      case Part::kInfProgram:
      case Part::kInfIcon:
        row->place = FillText(texts::kPlaceInf, {Number(f.line)});
        break;
      case Part::kDocument:
        row->place = row->where;
        break;
    }
  }

  std::wstring WhereInFull(const Finding& f, FindingRow* row) const {
    switch (f.part) {
      case Part::kPrimary:
      case Part::kSecondary:
      case Part::kImage: {
        const std::size_t tab = static_cast<std::size_t>(f.tab - 1);
        const std::size_t box = static_cast<std::size_t>(f.box - 1);
        if (tab < report_.tabs.size() && box < report_.tabs[tab].boxes.size()) {
          row->category = f.tab;
          row->item = f.box;
          row->category_name = CategoryName(report_.tabs[tab].caption);
          row->item_title = Wide(report_.tabs[tab].boxes[box].title);
        }
        return FillText(texts::kWhereItem,
                        {row->category_name, row->item_title, ItemField(f.part).first});
      }
      case Part::kWindow:
        return FillText(texts::kWhereWindow, {ColourField(f.subject)});
      case Part::kInfProgram:
        return FillText(texts::kWhereInfProgram, {Number(f.line)});
      case Part::kInfIcon:
        return FillText(texts::kWhereInfIcon, {Number(f.line)});
      case Part::kDocument:
        break;
    }
    return f.line > 0 ? FillText(texts::kWhereDocumentLine, {Number(f.line)})
                      : std::wstring(texts::kWhereDocument);
  }

  void WhatAndWhy(const Finding& f, FindingRow* row) const {
    const Wording* wording = WordingOf(f);
    if (!wording) {
      // A finding this window does not know yet: the checker's own words.
      row->what = Wide(f.message);
      return;
    }
    row->why = wording->why;
    if (f.kind == "parse-error" && report_.parse_error) {
      const check::ParseErrorView& e = *report_.parse_error;
      row->what = FillText(wording->what, {Number(e.line), Number(e.column), Number(e.number)});
    } else {
      row->what =
          FillText(wording->what, {OneLine(Wide(f.subject)), Wide(f.found), Number(f.line)});
    }
  }

  const check::MediumReport& report_;
};

// "1 problema", "3 avisos"...: the one and the many of a count.
std::wstring Counted(std::size_t count, const wchar_t* const (&forms)[2]) {
  return count == 1 ? std::wstring(forms[0]) : FillText(forms[1], {Number(count)});
}

}  // namespace

std::wstring FillText(std::wstring_view pattern, std::initializer_list<std::wstring_view> args) {
  std::wstring text;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find(L'{', at);
    if (open == std::wstring_view::npos || open + 2 >= pattern.size() ||
        pattern[open + 2] != L'}' || pattern[open + 1] < L'1' ||
        static_cast<std::size_t>(pattern[open + 1] - L'0') > args.size()) {
      const std::size_t end = open == std::wstring_view::npos ? pattern.size() : open + 1;
      text += pattern.substr(at, end - at);
      at = end;
      continue;
    }
    text += pattern.substr(at, open - at);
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
  const std::size_t notes = report.findings.size() - problems;
  if (problems > 0) counts.push_back(Counted(problems, texts::kFindingsProblems));
  if (notes > 0) counts.push_back(Counted(notes, texts::kFindingsNotes));
  if (!report.messages.empty()) {
    counts.push_back(Counted(report.messages.size(), texts::kFindingsMessages));
  }
  if (counts.empty()) {
    view.summary = FillText(texts::kFindingsNothing, {root});
  } else {
    std::wstring joined;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      if (i > 0) joined += i + 1 == counts.size() ? texts::kFindingsAnd : L", ";
      joined += counts[i];
    }
    view.summary = FillText(texts::kFindingsSummary, {root, joined});
  }
  if (unsaved) view.summary += texts::kFindingsUnsaved;
  return view;
}

std::wstring FindingDetail(const FindingRow& row) {
  std::wstring detail = texts::kDetailWhat + row.what + texts::kDetailWhere + row.where;
  if (!row.why.empty()) detail += texts::kDetailWhy + row.why;
  return detail;
}

}  // namespace creator
