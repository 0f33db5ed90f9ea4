#include "win32/magnetic_windows.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "win32/screen_units.h"
#include "win32/window_dpi.h"

namespace win {

namespace {

constexpr UINT_PTR kSubclassId = 0x4D61676E;  // "Magn"

// The shift along one axis that puts an edge of [low, high) onto one of the
// edges of [area_low, area_high), inside or outside; 0 when none is near.
int NearestEdgeShift(int low, int high, int area_low, int area_high, bool outside_too,
                     int snap_distance) {
  int best = 0;
  int best_distance = snap_distance + 1;
  auto consider = [&](int edge, int target) {
    const int distance = std::abs(target - edge);
    if (distance < best_distance) {
      best_distance = distance;
      best = target - edge;
    }
  };
  consider(low, area_low);
  consider(high, area_high);
  if (outside_too) {
    consider(low, area_high);
    consider(high, area_low);
  }
  return best;
}

// Moves `rect` (its size kept) so that an edge near one of `area`'s edges
// lies on it. Against a parent an axis only counts while the two windows
// meet along the other one: a window far above the parent does not jump to
// the parent's left edge. `d` is the snapping distance at the window's dpi.
void SnapTo(RECT& rect, const RECT& area, bool parent, int d) {
  const bool rows_meet = !parent || (rect.top < area.bottom + d && rect.bottom > area.top - d);
  const bool columns_meet = !parent || (rect.left < area.right + d && rect.right > area.left - d);
  const int dx =
      rows_meet ? NearestEdgeShift(rect.left, rect.right, area.left, area.right, parent, d) : 0;
  const int dy =
      columns_meet ? NearestEdgeShift(rect.top, rect.bottom, area.top, area.bottom, parent, d) : 0;
  OffsetRect(&rect, dx, dy);
}

}  // namespace

MagneticWindows::~MagneticWindows() {
  for (const Entry& entry : entries_) {
    RemoveWindowSubclass(entry.window, &MagneticWindows::Subclass, kSubclassId);
  }
}

void MagneticWindows::AddWindow(HWND window, HWND parent) {
  if (!IsWindow(window)) return;
  for (Entry& entry : entries_) {
    if (entry.window == window) {
      entry.parent = parent;
      return;
    }
  }
  if (!SetWindowSubclass(window, &MagneticWindows::Subclass, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(this))) {
    return;
  }
  entries_.push_back({window, parent});
}

void MagneticWindows::RemoveWindow(HWND window) {
  const auto gone = std::remove_if(entries_.begin(), entries_.end(),
                                   [window](const Entry& e) { return e.window == window; });
  if (gone == entries_.end()) return;
  entries_.erase(gone, entries_.end());
  RemoveWindowSubclass(window, &MagneticWindows::Subclass, kSubclassId);
}

const MagneticWindows::Entry* MagneticWindows::Find(HWND window) const {
  for (const Entry& entry : entries_) {
    if (entry.window == window) return &entry;
  }
  return nullptr;
}

LRESULT CALLBACK MagneticWindows::Subclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<MagneticWindows*>(data);
  switch (msg) {
    case WM_MOVING: {
      // The rectangle the drag proposes, on the screen; what we leave in it is
      // where the window goes.
      const Entry* entry = self->Find(hwnd);
      auto* rect = reinterpret_cast<RECT*>(lparam);
      if (!entry || !rect) break;
      const LRESULT result = DefSubclassProc(hwnd, msg, wparam, lparam);
      const int distance = ScalePixels(kSnapDistance, DpiOf(hwnd));
      RECT area;
      if (entry->parent) {
        if (!IsIconic(entry->parent) && GetWindowRect(entry->parent, &area)) {
          SnapTo(*rect, area, true, distance);
        }
      } else {
        // A window of its own snaps to the edges of its screen's work area.
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        if (GetMonitorInfoW(MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
          SnapTo(*rect, monitor.rcWork, false, distance);
        }
      }
      return result ? result : TRUE;
    }
    case WM_NCDESTROY:
      // A window that goes without being removed leaves nothing behind here.
      self->RemoveWindow(hwnd);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wparam, lparam);
}

}  // namespace win
