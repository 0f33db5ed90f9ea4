// Owned Windows handles: each handle has exactly one owner, which frees it.
#pragma once

#include <objbase.h>
#include <windows.h>

#include <utility>

namespace win {

// Move-only owner of a handle of type H, freed by Traits::Close.
template <typename H, typename Traits>
class Owned {
 public:
  Owned() = default;
  // Takes ownership of `h`, which the destructor or reset frees.
  explicit Owned(H h) : h_(h) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  // The source is left empty, so only one owner frees the handle.
  Owned(Owned&& o) noexcept : h_(o.release()) {}
  Owned& operator=(Owned&& o) noexcept {
    // A self-move leaves the handle as it was.
    if (this != &o) reset(o.release());
    return *this;
  }
  ~Owned() { reset(); }

  H get() const { return h_; }
  // Validity follows Traits, so OwnedFile and OwnedFind count both null and INVALID_HANDLE_VALUE
  // as empty.
  explicit operator bool() const { return Traits::Valid(h_); }
  // Gives up ownership without freeing the handle; the caller then frees it.
  H release() {
    H h = h_;
    h_ = Traits::Invalid();
    return h;
  }
  // Frees the current handle, then takes `h`. Passing the handle already owned would free it and
  // then keep it.
  void reset(H h = Traits::Invalid()) {
    if (Traits::Valid(h_)) Traits::Close(h_);
    h_ = h;
  }

 private:
  H h_ = Traits::Invalid();
};

// Fn is a function with the exact signature void(H), which is passed as a template argument.
template <typename H, typename F, F* Fn>
struct NullTraits {
  static H Invalid() { return nullptr; }
  static bool Valid(H h) { return h != nullptr; }
  static void Close(H h) { Fn(h); }
};

template <typename H>
struct GdiObjectTraits {
  static H Invalid() { return nullptr; }
  static bool Valid(H h) { return h != nullptr; }
  static void Close(H h) { DeleteObject(h); }
};

struct FileTraits {
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  // CreateFile reports failure as INVALID_HANDLE_VALUE, while other calls give null, so both count
  // as empty.
  static bool Valid(HANDLE h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
  static void Close(HANDLE h) { CloseHandle(h); }
};
struct FindTraits {
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static bool Valid(HANDLE h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
  // Search handles must be closed with FindClose, not CloseHandle.
  static void Close(HANDLE h) { FindClose(h); }
};

// These wrappers drop the BOOL results so that they match the void(H) signature NullTraits
// expects.
inline void CloseKernelHandle(HANDLE h) { CloseHandle(h); }
inline void DestroyIconHandle(HICON h) { DestroyIcon(h); }
inline void DestroyMenuHandle(HMENU h) { DestroyMenu(h); }
inline void DeleteDcHandle(HDC h) { DeleteDC(h); }
inline void FreeModuleHandle(HMODULE h) { FreeLibrary(h); }
inline void DestroyAcceleratorHandle(HACCEL h) { DestroyAcceleratorTable(h); }

using OwnedIcon = Owned<HICON, NullTraits<HICON, void(HICON), DestroyIconHandle>>;
using OwnedMenu = Owned<HMENU, NullTraits<HMENU, void(HMENU), DestroyMenuHandle>>;
using OwnedMemoryDc = Owned<HDC, NullTraits<HDC, void(HDC), DeleteDcHandle>>;
using OwnedModule = Owned<HMODULE, NullTraits<HMODULE, void(HMODULE), FreeModuleHandle>>;
using OwnedAccelerators = Owned<HACCEL, NullTraits<HACCEL, void(HACCEL), DestroyAcceleratorHandle>>;
using OwnedHandle = Owned<HANDLE, NullTraits<HANDLE, void(HANDLE), CloseKernelHandle>>;
using OwnedFile = Owned<HANDLE, FileTraits>;
using OwnedFind = Owned<HANDLE, FindTraits>;
using OwnedFont = Owned<HFONT, GdiObjectTraits<HFONT>>;
using OwnedBrush = Owned<HBRUSH, GdiObjectTraits<HBRUSH>>;
using OwnedBitmap = Owned<HBITMAP, GdiObjectTraits<HBITMAP>>;
using OwnedPen = Owned<HPEN, GdiObjectTraits<HPEN>>;
using OwnedRegion = Owned<HRGN, GdiObjectTraits<HRGN>>;

// A window's device context, released to its window.
class WindowDc {
 public:
  // GetDC can fail and give null; the destructor then releases nothing.
  explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    // The DC goes back to the same window it came from.
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// Selects an object into a DC for the lifetime of this value.
class Selection {
 public:
  // SelectObject returns the object it replaced, which is selected back at scope end so that the
  // selected object is free to be deleted afterwards.
  Selection(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() {
    if (old_) SelectObject(dc_, old_);
  }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Owner of one COM interface pointer.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  // The source is left null, so Release runs once.
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ComPtr& operator=(ComPtr&& o) noexcept {
    if (this != &o) {
      reset();
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }
  ~ComPtr() { reset(); }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  // Releases any held pointer, then hands out its slot for calls that return an interface through
  // an out-parameter.
  T** put() {
    reset();
    return &p_;
  }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() {
    // Each held pointer is released exactly once, here.
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

}  // namespace win
