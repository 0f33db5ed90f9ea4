// Dialog: a modal dialog box whose controls are made by code. The box comes
// from an empty template in memory, so Windows gives it a dialog's keyboard
// (Tab and Shift+Tab through WS_TABSTOP controls, Alt+mnemonics, Enter for the
// default push button, Esc as IDCANCEL) and runs its modal loop, with the
// owner disabled while it is up.
//
//   class AskName : public win::Dialog {
//     Frame Describe() const override { return {L"Nombre", kStyle, 0, 300, 120}; }
//     void OnInit() override { edit_ = AddControl(L"EDIT", L"", WS_TABSTOP | WS_BORDER, 0, {..},
//     100); } bool OnCommand(int id, int code, HWND) override { if (id == IDOK) { End(IDOK); return
//     true; } ... }
//   };
//   AskName dialog;  INT_PTR result = dialog.ShowModal(owner);
#pragma once

#include <windows.h>

#include <string>

#include "win32/window.h"

namespace win {

class Dialog {
 public:
  Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  virtual ~Dialog() = default;

  // Shows the dialog owned by `owner`, centred on it (on the screen without
  // one), and returns the code given to End; -1 when Windows refuses.
  INT_PTR ShowModal(HWND owner);
  // The box while it is up; nullptr otherwise.
  HWND hwnd() const { return hwnd_; }

  // Standard frames: a fixed dialog border with a caption, with or without
  // the close box; both have DS_MODALFRAME's look and no task-bar button.
  static constexpr DWORD kFixedStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  static constexpr DWORD kFixedStyleWithClose = kFixedStyle | WS_SYSMENU;

 protected:
  struct Frame {
    std::wstring caption;
    DWORD style = kFixedStyle;
    DWORD ex_style = 0;
    int client_width = 0;  // pixels
    int client_height = 0;
  };
  virtual Frame Describe() const = 0;
  // The box exists, sized and centred, with its font set: make the controls.
  virtual void OnInit() = 0;
  // WM_COMMAND from a control or from the keyboard (IDOK, IDCANCEL). Return
  // true when handled. Unhandled IDCANCEL ends the dialog with IDCANCEL.
  virtual bool OnCommand(int id, int code, HWND control);
  // Any other message; return true with `result` set when handled.
  virtual bool OnMessage(UINT msg, WPARAM wparam, LPARAM lparam, INT_PTR* result);
  // First activation after showing (the dialog's "activate" event).
  virtual void OnFirstActivate() {}

  void End(INT_PTR code);

  // A child control with the dialog's font, shown; `place` in client pixels.
  HWND AddControl(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                  const RECT& place, int id);
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  HFONT Font() const;
  // Design twips to pixels at the screen's resolution (15 twips a pixel at 96 dpi).
  static int Twips(int twips);
  static RECT TwipsRect(int left, int top, int width, int height);

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  bool activated_ = false;
};

}  // namespace win
