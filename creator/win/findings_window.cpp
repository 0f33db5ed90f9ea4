#include "creator/win/findings_window.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "win32/screen_units.h"
#include "win32/window.h"

namespace creator {

namespace {

using Place = win::DesignLayout::Place;
using win::DesignLayout;

// The design, in client pixels at 96 dpi.
constexpr Place kClient = DesignLayout::Pixels(0, 0, 680, 372);
// The line above the list has room for five lines: the count or the word
// that all is well, the root directory and the word on unsaved changes.
constexpr Place kSummaryPlace = DesignLayout::Pixels(12, 10, 656, 68);
constexpr Place kListPlace = DesignLayout::Pixels(12, 84, 656, 142);
constexpr Place kDetailPlace = DesignLayout::Pixels(12, 232, 656, 96);
constexpr Place kHintPlace = DesignLayout::Pixels(12, 342, 560, 14);
constexpr Place kClosePlace = DesignLayout::Pixels(593, 337, 75, 23);
// Kind, where, what: as wide as the list within its border and scroll bar.
constexpr int kColumnWidths[] = {62, 250, 320};

}  // namespace

win::Dialog::Frame FindingsWindow::Describe() const {
  return {texts::kFindingsCaption, kFixedStyleWithClose, 0, kClient};
}

void FindingsWindow::OnInit() {
  AddControl(L"STATIC", view_.summary.c_str(), SS_LEFT | SS_NOPREFIX, 0, kSummaryPlace, kSummary);
  list_.Create(hwnd(), kList, DesignLayout::ToPixels(kListPlace, dpi()));
  SendMessageW(list_.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  const wchar_t* headers[] = {texts::kFindingsColumnKind, texts::kFindingsColumnWhere,
                              texts::kFindingsColumnWhat};
  for (int column = 0; column < 3; ++column) {
    list_.ColumnAdd(headers[column], win::ScalePixels(kColumnWidths[column], dpi()));
  }
  for (int row = 0; row < static_cast<int>(view_.rows.size()); ++row) {
    const FindingRow& finding = view_.rows[static_cast<std::size_t>(row)];
    list_.ItemAdd(row, finding.weight_text);
    list_.SubItemSet(row, 1, finding.place);
    list_.SubItemSet(row, 2, finding.what);
  }
  AddControl(L"EDIT", L"", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
             WS_EX_CLIENTEDGE, kDetailPlace, kDetail);
  AddControl(L"STATIC", texts::kFindingsHint, SS_LEFT | SS_NOPREFIX, 0, kHintPlace, kHint);
  AddControl(L"BUTTON", texts::kFindingsClose, WS_TABSTOP | BS_DEFPUSHBUTTON, 0, kClosePlace,
             IDCANCEL);
  if (!view_.rows.empty()) {
    list_.SetItemSelected(0, true);
    ShowDetail();
  }
}

void FindingsWindow::OnDpiChanged() {
  // The list is no control of the layout's: it follows here.
  const RECT place = DesignLayout::ToPixels(kListPlace, dpi());
  SetWindowPos(list_.hwnd(), nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(list_.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
  for (int column = 0; column < 3; ++column) {
    list_.SetColumnWidth(column, win::ScalePixels(kColumnWidths[column], dpi()));
  }
}

void FindingsWindow::ShowDetail() {
  const int row = list_.SelectedRow();
  win::SetText(Item(kDetail),
               row < 0 ? std::wstring() : FindingDetail(view_.rows[static_cast<std::size_t>(row)]));
}

void FindingsWindow::OpenItemOf(int row) {
  if (row < 0 || row >= static_cast<int>(view_.rows.size())) return;
  const FindingRow& finding = view_.rows[static_cast<std::size_t>(row)];
  if (finding.item == 0 || !open_item_) return;
  if (open_item_(finding, hwnd()) && !changed_) {
    changed_ = true;
    // What the list shows is the saved medium, no longer the wizard's.
    if (view_.summary.find(texts::kFindingsUnsaved) == std::wstring::npos) {
      view_.summary += texts::kFindingsUnsaved;
      win::SetText(Item(kSummary), view_.summary);
    }
  }
  SetFocus(list_.hwnd());
}

bool FindingsWindow::OnCommand(int id, int, HWND) {
  // Enter: on the list it opens the selected finding's item; elsewhere it
  // closes, as the default button does.
  if (id == IDOK) {
    if (GetFocus() == list_.hwnd() && list_.SelectedRow() >= 0 &&
        view_.rows[static_cast<std::size_t>(list_.SelectedRow())].item > 0) {
      OpenItemOf(list_.SelectedRow());
    } else {
      End(IDCANCEL);
    }
    return true;
  }
  return false;
}

bool FindingsWindow::OnMessage(UINT msg, WPARAM, LPARAM lparam, INT_PTR* result) {
  if (msg != WM_NOTIFY) return false;
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  if (header->hwndFrom != list_.hwnd()) return false;
  if (header->code == NM_DBLCLK) {
    OpenItemOf(reinterpret_cast<const NMITEMACTIVATE*>(lparam)->iItem);
  } else if (list_.IsClick(lparam)) {
    ShowDetail();
  }
  *result = 0;
  return true;
}

}  // namespace creator
