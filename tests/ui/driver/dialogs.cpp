/*
 * Implements the dialog and control helpers with window messages alone. Each action first calls
 * RequireReachable, then does one of three things. It sends with a five-second bound
 * (SendBounded), so the action has happened on return. It posts, so the target's own message loop
 * and keyboard handling see the message. Or it notifies the parent without waiting, so a modal
 * window the notification opens does not block the caller. Controls are found by walking
 * ListControls, and the file name box of the system open dialog by its fixed control ids.
 */
#include "driver/dialogs.h"

#include "driver/reach.h"
#include "driver/window_query.h"

namespace ui {

namespace {

constexpr UINT kSendTimeoutMs = 5000;

LRESULT SendBounded(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  // When the target is hung or the send times out, result stays 0, so callers see a zero count, an
  // empty text or an unchecked box.
  SendMessageTimeoutW(window, msg, wparam, lparam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

// Sent without waiting: it is handled before anything sent after it, yet a
// modal window it opens does not hold up the caller.
void Notify(HWND control, WORD code) {
  SendNotifyMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                     reinterpret_cast<LPARAM>(control));
}

}  // namespace

HWND WaitForDialog(DWORD process_id, const std::wstring& caption, Timeout timeout) {
  return WaitForWindow({L"#32770", caption, process_id, true}, timeout);
}

HWND ControlById(HWND top, int id) {
  for (const Control& control : ListControls(top)) {
    // When ids repeat, the first match in ListControls order wins.
    if (control.id == id) return control.hwnd;
  }
  return nullptr;
}

bool SetEditText(HWND edit, const std::wstring& text) {
  RequireReachable(edit, "type into", true);
  DWORD_PTR result = 0;
  // True only when the send returned in time and the box accepted the text (WM_SETTEXT returned
  // nonzero).
  return SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) != 0 &&
         result != 0;
}

void PressKey(HWND window, UINT virtual_key) {
  RequireReachable(window, "press a key in");
  const UINT scan = MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC);
  // lParam holds a repeat count of 1 in the low word and the scan code from bit 16. The key-up
  // also sets bit 30 (key was down) and bit 31 (released), hence 3u << 30.
  PostMessageW(window, WM_KEYDOWN, virtual_key, 1 | (scan << 16));
  PostMessageW(window, WM_KEYUP, virtual_key, 1 | (scan << 16) | (3u << 30));
}

void TypeKeys(HWND edit, const std::wstring& text) {
  RequireReachable(edit, "type into", true);
  // Each character is sent, so it is handled before the next one, with a repeat count of 1.
  for (wchar_t c : text) SendBounded(edit, WM_CHAR, c, 1);
}

void PressAltKey(HWND window, wchar_t letter) {
  RequireReachable(window, "press a key in");
  // Bit 29 is the context code that says Alt is held.
  const LPARAM alt_down = 1 | (1 << 29);
  PostMessageW(window, WM_SYSCHAR, letter, alt_down);
}

void SetCheck(HWND check_box, bool checked) {
  RequireReachable(check_box, "click");
  SendBounded(check_box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // The state is set before the parent hears BN_CLICKED, so its handler reads the new state.
  Notify(check_box, BN_CLICKED);
}

bool IsChecked(HWND check_box) { return SendBounded(check_box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool AnswerFileDialog(HWND dialog, const std::wstring& path) {
  // The file name box: "edt1", or the edit inside the "cmb13" combo box.
  constexpr int kEdt1 = 0x480, kCmb13 = 0x47C;
  HWND name = nullptr;
  for (const Control& control : ListControls(dialog)) {
    // Only visible edit boxes count; the class name is compared without regard to case.
    if (!control.visible || _wcsicmp(control.class_name.c_str(), L"Edit") != 0) continue;
    // The edit qualifies by its own id, or by a parent or grandparent with the combo box's id.
    if (control.id == kEdt1 || GetDlgCtrlID(control.parent) == kCmb13 ||
        GetDlgCtrlID(GetParent(control.parent)) == kCmb13) {
      name = control.hwnd;
      break;
    }
  }
  // If typing fails, Open is never pressed.
  if (!name || !SetEditText(name, path)) return false;
  HWND open = GetDlgItem(dialog, IDOK);
  RequireReachable(open, "click");
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(open));
  return true;
}

std::vector<std::wstring> ListBoxEntries(HWND list) {
  std::vector<std::wstring> entries;
  const LRESULT count = SendBounded(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendBounded(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    // The buffer is one longer than the reported length to hold the terminator; a negative length
    // (LB_ERR) counts as 0.
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const LRESULT got = SendBounded(list, LB_GETTEXT, static_cast<WPARAM>(i),
                                    reinterpret_cast<LPARAM>(text.data()));
    // The entry is trimmed to what LB_GETTEXT copied. A failed read leaves an empty entry, so the
    // list still has LB_GETCOUNT entries.
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    entries.push_back(text);
  }
  return entries;
}

int ListBoxSelection(HWND list) {
  const LRESULT selected = SendBounded(list, LB_GETCURSEL, 0, 0);
  return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

void PressButton(HWND button) {
  RequireReachable(button, "click");
  SendNotifyMessageW(button, BM_CLICK, 0, 0);
}

void CancelDialog(HWND dialog) {
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  RequireReachable(cancel, "click");
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(cancel));
}

void ClickListBoxEntry(HWND list, int index) {
  RequireReachable(list, "pick an entry of");
  // LB_SETCURSEL changes the selection without telling the parent, hence the Notify that follows.
  SendBounded(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Notify(list, LBN_SELCHANGE);
}

void DoubleClickListBoxEntry(HWND list, int index) {
  ClickListBoxEntry(list, index);
  // The LBN_SELCHANGE from ClickListBoxEntry is queued ahead of this one, so the parent sees the
  // selection before the double click.
  Notify(list, LBN_DBLCLK);
}

}  // namespace ui
