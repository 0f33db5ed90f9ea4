// FindingsWindow: a medium's check for the author, modal over the wizard: the
// line that counts what was found (or says there is nothing, and that the
// wizard holds changes not yet saved), the list of what was found, and the
// selected finding told whole under it. Double-clicking a finding about an
// item, or Enter on it, opens that item in the item editor.
#pragma once

#include <functional>

#include "creator/medium_findings.h"
#include "win32/dialog.h"
#include "win32/list_view.h"

namespace creator {

class FindingsWindow : public win::Dialog {
 public:
  // Opens the item `row` is about in the item editor, owned by `owner`; true
  // when the author changed it, so that the wizard now holds a change.
  using OpenItem = std::function<bool(const FindingRow& row, HWND owner)>;

  FindingsWindow(FindingsView view, OpenItem open_item)
      : view_(std::move(view)), open_item_(std::move(open_item)) {}

  // The controls; "Cerrar" is IDCANCEL.
  enum : int { kSummary = 3001, kList, kDetail, kHint };

 protected:
  Frame Describe() const override;
  void OnInit() override;
  void OnDpiChanged() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT msg, WPARAM wparam, LPARAM lparam, INT_PTR* result) override;

 private:
  void ShowDetail();
  void OpenItemOf(int row);

  FindingsView view_;
  OpenItem open_item_;
  win::ListView list_;
  bool changed_ = false;
};

}  // namespace creator
