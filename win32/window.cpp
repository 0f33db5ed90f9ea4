/*
 * Links each Window object to its HWND through GWLP_USERDATA. CreateWin passes `this` as the
 * creation parameter, and Proc stores it on WM_NCCREATE. From then on Proc sends every message to
 * the virtual OnMessage. The link is cut on WM_NCDESTROY, or earlier when the object dies first.
 * PausedDrawing brackets batches of child updates with WM_SETREDRAW, and the free functions wrap
 * control creation and window text.
 */
#include "win32/window.h"

// The linker places __ImageBase at the start of this module's image, so its address is the module
// handle, even inside a DLL.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win {

HINSTANCE Instance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

Window::~Window() {
  if (hwnd_) {
    HWND h = hwnd_;
    // WM_NCDESTROY unlinks us; make sure no message reaches a half-destroyed object.
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
    DestroyWindow(h);
  }
}

bool Window::CreateWin(const wchar_t* class_name, DWORD ex_style, DWORD style,
                       const wchar_t* title, int x, int y, int width, int height, HWND parent,
                       HMENU menu_or_id, UINT class_style, HBRUSH background) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  // A class already registered under this name is reused as it is, so `class_style` and
  // `background` only count for the first window of that class.
  if (!GetClassInfoExW(Instance(), class_name, &wc)) {
    wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = class_style;
    wc.lpfnWndProc = &Window::Proc;
    wc.hInstance = Instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = class_name;
    if (!RegisterClassExW(&wc)) return false;
  }
  // Passing `this` as lpParam is what lets Proc find the object at WM_NCCREATE. Messages that
  // arrive before it go to DefWindowProcW.
  HWND h = CreateWindowExW(ex_style, class_name, title, style, x, y, width, height, parent,
                           menu_or_id, Instance(), this);
  return h != nullptr;
}

LRESULT Window::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  return Default(msg, wparam, lparam);
}

LRESULT CALLBACK Window::Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  Window* self = nullptr;
  // The object is known only from the CREATESTRUCT at WM_NCCREATE. Setting hwnd_ here makes hwnd()
  // work inside OnMessage during creation.
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lparam);
    self = static_cast<Window*>(cs->lpCreateParams);
    if (self) {
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcW(hwnd, msg, wparam, lparam);

  LRESULT result = 0;
  try {
    result = self->OnMessage(msg, wparam, lparam);
  } catch (...) {
    // No exception may cross into Windows; the message gets its default handling.
    result = DefWindowProcW(hwnd, msg, wparam, lparam);
  }
  // After a window's last message the link is cut, so the destructor does not destroy a window
  // that is already gone.
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

PausedDrawing::PausedDrawing(HWND window)
    : window_(window), paused_((GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0) {
  if (paused_) SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
}

PausedDrawing::~PausedDrawing() {
  if (!paused_) return;
  SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
  if (whole_ || !IsRectEmpty(&area_)) {
    RedrawWindow(window_, whole_ ? nullptr : &area_, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

HWND CreateControl(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                   int x, int y, int width, int height, HWND parent, int id) {
  // WS_CHILD is always added, and the id travels in the HMENU parameter, as child windows take it.
  return CreateWindowExW(ex_style, class_name, text, style | WS_CHILD, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
}

std::wstring GetText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  // One extra unit holds the terminating null that GetWindowTextW writes. The text is then cut to
  // what was copied, which may be fewer units than the reported length.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

void SetText(HWND window, const std::wstring& text) { SetWindowTextW(window, text.c_str()); }

}  // namespace win
