// What the driver hands the measuring probe and gets back (see sight.h): one
// block of memory, the same in the test and in the measured program (both
// i686), with no pointers inside, so that it can be copied into another
// process whole. The probe is a DLL of ours (probe/sight_probe.cpp) that the
// driver loads into that process; its one function measures there, where the
// controls' fonts are valid, and decides nothing.
#pragma once

#include <windows.h>

#include <cstdint>

namespace ui {

// The probe's exported function, a thread procedure: it takes the address of
// a ProbeBatch and answers how many controls it measured.
inline constexpr char kProbeFunction[] = "MeasureControls";

// The system's sizes as the measured program sees them.
struct ProbeMetrics {
  std::int32_t check_width = 0;  // SM_CXMENUCHECK
  std::int32_t edge_width = 0;   // SM_CXEDGE
  std::int32_t edge_height = 0;  // SM_CYEDGE
};

struct ProbeEntry {
  // Asked: the control (its font, WM_GETFONT, or the system font when it
  // answers none), the text (UTF-16 at `text_offset` bytes from the batch's
  // start) and how DrawText is to lay it out (DT_CALCRECT is added) within
  // `width`.
  HWND control = nullptr;
  std::uint32_t text_offset = 0;
  std::uint32_t text_length = 0;
  std::uint32_t format = 0;
  std::int32_t width = 0;
  // Answered: the rectangle DrawText needs, and the height of one line of
  // the font. `measured` stays 0 when the control did not tell its font.
  std::int32_t text_width = 0;
  std::int32_t text_height = 0;
  std::int32_t line_height = 0;
  std::int32_t measured = 0;
};

struct ProbeBatch {
  std::uint32_t size = 0;  // bytes, texts included
  std::uint32_t count = 0;
  ProbeMetrics metrics;  // answered
  // `count` ProbeEntry follow, then the texts.
};

}  // namespace ui
