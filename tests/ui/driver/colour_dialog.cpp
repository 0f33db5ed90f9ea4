/*
 * Drives the system colour dialog through its control ids. WaitForColourDialog polls the process's
 * visible "#32770" boxes for the one holding a Red box. TypeColour and AddCustomColour first open
 * the dialog out, since the Red, Green and Blue boxes are unreachable before that. Each action
 * checks reachability, then sends with a five-second bound, so a hung dialog cannot stall the
 * test. OK and Cancel are posted, and the call then waits for the window to vanish.
 */
#include "driver/colour_dialog.h"

#include <colordlg.h>

#include <string>

#include "driver/reach.h"
#include "driver/window_query.h"

namespace ui {

namespace {

bool SetBoxText(HWND dialog, int id, int value) {
  HWND box = GetDlgItem(dialog, id);
  if (!box) return false;
  RequireReachable(box, "type into", true);
  const std::wstring text = std::to_wstring(value);
  DWORD_PTR ignored = 0;
  // False when the send timed out or failed; the text goes in as plain decimal, 0 to 255.
  return SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                             SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
}

bool Press(HWND dialog, int id, Timeout timeout) {
  RequireReachable(GetDlgItem(dialog, id), "click");
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  return WaitForWindowGone(dialog, timeout);
}

// The Red, Green and Blue boxes show only once the dialog is opened out with
// "Define Custom Colors >>", as a person does first.
void OpenOut(HWND dialog) {
  HWND red = GetDlgItem(dialog, COLOR_RED);
  // Returns at once when there is no Red box or it is already reachable (no reason given), so
  // calling this again does nothing.
  if (!red || WhyUnreachable(red).empty()) return;
  HWND mix = GetDlgItem(dialog, COLOR_MIX);
  RequireReachable(mix, "click");
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(COLOR_MIX, BN_CLICKED),
               reinterpret_cast<LPARAM>(mix));
  // The wait's result is not checked; a dialog that is slow to open out shows up later in
  // RequireReachable.
  WaitUntil([&] { return WhyUnreachable(red).empty(); }, kWait);
}

}  // namespace

HWND WaitForColourDialog(DWORD process_id, Timeout timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND box : FindTopWindows({L"#32770", L"", process_id, true})) {
          // The Red box tells the colour dialog apart from the process's other dialog boxes, such
          // as message boxes.
          if (GetDlgItem(box, COLOR_RED)) {
            found = box;
            return true;
          }
        }
        return false;
      },
      timeout);
  return found;
}

bool TypeColour(HWND dialog, COLORREF colour) {
  OpenOut(dialog);
  // && stops at the first box that fails, leaving the later channels as they were.
  return SetBoxText(dialog, COLOR_RED, GetRValue(colour)) &&
         SetBoxText(dialog, COLOR_GREEN, GetGValue(colour)) &&
         SetBoxText(dialog, COLOR_BLUE, GetBValue(colour));
}

void AddCustomColour(HWND dialog) {
  OpenOut(dialog);
  RequireReachable(GetDlgItem(dialog, COLOR_ADD), "click");
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED),
                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, COLOR_ADD)), SMTO_ABORTIFHUNG,
                      5000, &ignored);
}

bool ClickCustomColour(HWND dialog, int index) {
  HWND boxes = GetDlgItem(dialog, COLOR_CUSTOM1);
  // An index outside 0 to 15 returns false before anything is clicked.
  if (!boxes || index < 0 || index > 15) return false;
  RequireReachable(boxes, "click a custom colour of");
  // Two rows of eight boxes fill the control.
  RECT area = {};
  GetClientRect(boxes, &area);
  const int column = index % 8, row = index / 8;
  // The centre of one box: index 9 is column 1, row 1, so x = right*3/16 and y = bottom*3/4, the
  // middle of the second box of the lower row.
  POINT at = {area.right * (2 * column + 1) / 16, area.bottom * (2 * row + 1) / 4};
  // The mouse messages go to the dialog, so the point must be in the dialog's client coordinates.
  MapWindowPoints(boxes, dialog, &at, 1);
  DWORD_PTR ignored = 0;
  // Down and up are both sent, so the click has been handled on return.
  SendMessageTimeoutW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y), SMTO_ABORTIFHUNG,
                      5000, &ignored);
  SendMessageTimeoutW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y), SMTO_ABORTIFHUNG, 5000,
                      &ignored);
  return true;
}

bool PressColourOk(HWND dialog, Timeout timeout) { return Press(dialog, IDOK, timeout); }

bool PressColourCancel(HWND dialog, Timeout timeout) { return Press(dialog, IDCANCEL, timeout); }

}  // namespace ui
