// Window: the base of every window and control of ours. The object owns its
// HWND; messages reach the virtual OnMessage.
#pragma once

#include <windows.h>

#include <string>

namespace win {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

 protected:
  // Registers `class_name` once per process (with `class_style`, the arrow
  // cursor and `background`) and creates the window. Returns false when
  // Windows refuses; hwnd() is then null.
  bool CreateWin(const wchar_t* class_name, DWORD ex_style, DWORD style, const wchar_t* title,
                 int x, int y, int width, int height, HWND parent, HMENU menu_or_id,
                 UINT class_style = CS_DBLCLKS, HBRUSH background = nullptr);

  // Default: DefWindowProcW.
  virtual LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam);
  LRESULT Default(UINT msg, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(hwnd_, msg, wparam, lparam);
  }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
};

// Runs `paint(HDC)` for WM_PAINT, between BeginPaint and EndPaint, and for
// WM_PRINTCLIENT, with the DC that comes in `wparam`.
template <typename Paint>
void PaintWith(HWND hwnd, UINT msg, WPARAM wparam, Paint&& paint) {
  if (msg == WM_PRINTCLIENT) {
    paint(reinterpret_cast<HDC>(wparam));
    return;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc) paint(dc);
  EndPaint(hwnd, &ps);
}

// Drawing switched off in a window for a batch of changes to its children,
// each of which would otherwise be drawn at once, and the window invalidated
// when the batch ends: all of it, or only what RedrawOnly names. Only a shown
// window is paused, since switching drawing on again shows the window.
class PausedDrawing {
 public:
  explicit PausedDrawing(HWND window);
  PausedDrawing(const PausedDrawing&) = delete;
  PausedDrawing& operator=(const PausedDrawing&) = delete;
  ~PausedDrawing();
  // Only `area` (client pixels) needs drawing afterwards; an empty one, nothing.
  void RedrawOnly(const RECT& area) {
    area_ = area;
    whole_ = false;
  }

 private:
  HWND window_;
  bool paused_;
  bool whole_ = true;
  RECT area_ = {};
};

// Creates a child control of a system class ("BUTTON", "EDIT", "STATIC", ...).
HWND CreateControl(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                   int x, int y, int width, int height, HWND parent, int id);

// The module that holds our code and resources.
HINSTANCE Instance();

// Text of a window (a caption, a control's contents), and setting it.
std::wstring GetText(HWND window);
void SetText(HWND window, const std::wstring& text);

}  // namespace win
