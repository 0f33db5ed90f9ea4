// Dialog: a modal dialog box whose controls are made by code. The box comes
// from an empty template in memory, so Windows gives it a dialog's keyboard
// (Tab and Shift+Tab through WS_TABSTOP controls, Alt+mnemonics, Enter for the
// default push button, Esc as IDCANCEL) and runs its modal loop, with the
// owner disabled while it is up. Its size and its controls' places are the
// design's, in twips or in pixels at 96 dpi; the box lays them out at the dpi
// it is shown at, in "Tahoma" 8.25 pt at that dpi, and again whenever it
// moves to a monitor of another dpi.
//
//   class AskName : public win::Dialog {
//     Frame Describe() const override {
//       return {L"Nombre", kFixedStyle, 0, Pixels(0, 0, 300, 120)};
//     }
//     void OnInit() override {
//       AddControl(L"EDIT", L"", WS_TABSTOP | WS_BORDER, 0, Pixels(8, 8, 200, 21), 100);
//     }
//     bool OnCommand(int id, int code, HWND) override { ... }
//   };
//   AskName dialog;  INT_PTR result = dialog.ShowModal(owner);
#pragma once

#include <windows.h>

#include <string>

#include "win32/design_layout.h"
#include "win32/handles.h"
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
  using Place = DesignLayout::Place;
  static constexpr Place Twips(int left, int top, int width, int height) {
    return DesignLayout::Twips(left, top, width, height);
  }
  static constexpr Place Pixels(int left, int top, int width, int height) {
    return DesignLayout::Pixels(left, top, width, height);
  }

  struct Frame {
    std::wstring caption;
    DWORD style = kFixedStyle;
    DWORD ex_style = 0;
    Place client;  // its size: the width and height of the client area
  };
  virtual Frame Describe() const = 0;
  // The box exists, sized and centred: make the controls. They take their
  // places and font once this returns.
  virtual void OnInit() = 0;
  // The box moved to a monitor of another dpi and its controls took their
  // places and font there: what is not in the layout follows (pictures).
  virtual void OnDpiChanged() {}
  // WM_COMMAND from a control or from the keyboard (IDOK, IDCANCEL). Return
  // true when handled. Unhandled IDCANCEL ends the dialog with IDCANCEL.
  virtual bool OnCommand(int id, int code, HWND control);
  // Any other message; return true with `result` set when handled.
  virtual bool OnMessage(UINT msg, WPARAM wparam, LPARAM lparam, INT_PTR* result);
  // First activation after showing (the dialog's "activate" event).
  virtual void OnFirstActivate() {}

  void End(INT_PTR code);

  // A child control, shown, at its design place in the client area, with the
  // dialog's font, then fitted by `fit` (see DesignLayout).
  HWND AddControl(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                  const Place& place, int id, DesignLayout::Fit fit = {});
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  HFONT Font() const { return font_.get(); }
  // The dpi the box is laid out for.
  int dpi() const { return dpi_; }

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
  void Init();
  void ChangeDpi(WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  bool activated_ = false;
  int dpi_ = 96;
  OwnedFont font_;
  DesignLayout layout_;
};

}  // namespace win
