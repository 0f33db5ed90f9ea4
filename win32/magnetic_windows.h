// MagneticWindows (`cMagneticWnd`): top-level windows that snap to their
// parent window. A registered window that is dragged to within a few pixels
// of an edge of its parent (outside or inside) is pulled onto that edge.
#pragma once

#include <windows.h>

#include <vector>

namespace win {

class MagneticWindows {
 public:
  // How near an edge, in pixels at 96 dpi, a dragged window snaps to it.
  static constexpr int kSnapDistance = 10;

  MagneticWindows() = default;
  MagneticWindows(const MagneticWindows&) = delete;
  MagneticWindows& operator=(const MagneticWindows&) = delete;
  ~MagneticWindows();

  // Registers `window`; with a `parent` it snaps to that window's edges. The
  // wizard registers itself without a parent.
  void AddWindow(HWND window, HWND parent = nullptr);
  void RemoveWindow(HWND window);

 private:
  struct Entry {
    HWND window;
    HWND parent;
  };
  static LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                   DWORD_PTR data);
  const Entry* Find(HWND window) const;

  std::vector<Entry> entries_;
};

}  // namespace win
