// What the creator's findings window shows of a medium's check (the checker
// that autorun-check prints, tools/medium_check.h): every message the
// launcher would give and every finding, each in Spanish as what it is,
// where it is and why it matters on the medium, and the line above the list.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/medium_report.h"

namespace creator {

enum class FindingWeight { kMessage, kProblem, kNote };

struct FindingRow {
  FindingWeight weight = FindingWeight::kProblem;
  std::wstring weight_text;  // the first column
  std::wstring what;
  std::wstring where;
  std::wstring place;  // where, shortly, as the list shows it
  std::wstring why;
  // A finding about an item: its category and its place there (both from 1,
  // as the saved menu holds them) and their names; 0 and empty otherwise.
  int category = 0;
  int item = 0;
  std::wstring category_name;
  std::wstring item_title;
};

struct FindingsView {
  std::wstring summary;
  std::vector<FindingRow> rows;
};

// The view of `report`, the check of the medium in `root`. `unsaved` says
// that the wizard holds changes the checked files do not have.
FindingsView DescribeCheck(const check::MediumReport& report, const std::wstring& root,
                           bool unsaved);

// The text under the list for one row: what, where, why.
std::wstring FindingDetail(const FindingRow& row);

// `pattern` with "{1}", "{2}"... replaced by the arguments in their order.
std::wstring FillText(std::wstring_view pattern, std::initializer_list<std::wstring_view> args);

}  // namespace creator
