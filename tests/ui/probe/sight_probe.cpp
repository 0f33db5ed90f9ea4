// The measuring probe: a DLL that the UI driver loads into a program under
// test to measure its controls' texts with their own fonts, which are handles
// valid only in that program (see driver/sight.h). It runs on a thread the
// driver starts in the program, only reads, and keeps nothing.
#include "driver/sight_probe.h"

namespace {

// A control's font: asked of the control, which answers on its own thread;
// bounded so that a busy program holds up the probe for a short while only.
bool FontOf(HWND control, HFONT* font) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(control, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer)) {
    return false;
  }
  *font =
      answer ? reinterpret_cast<HFONT>(answer) : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  return true;
}

void Measure(char* batch, std::uint32_t size, ui::ProbeEntry& entry, HDC dc) {
  if (entry.text_offset > size ||
      entry.text_length > (size - entry.text_offset) / sizeof(wchar_t)) {
    return;
  }
  HFONT font = nullptr;
  if (!FontOf(entry.control, &font)) return;
  HGDIOBJ before = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  RECT needed = {0, 0, entry.width, 0};
  if (entry.text_length) {
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(batch + entry.text_offset),
              static_cast<int>(entry.text_length), &needed, entry.format | DT_CALCRECT);
  }
  SelectObject(dc, before);
  entry.text_width = entry.text_length ? needed.right - needed.left : 0;
  entry.text_height = entry.text_length ? needed.bottom - needed.top : 0;
  entry.line_height = metrics.tmHeight;
  entry.measured = 1;
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI MeasureControls(void* address) {
  auto* batch = static_cast<ui::ProbeBatch*>(address);
  batch->metrics.check_width = GetSystemMetrics(SM_CXMENUCHECK);
  batch->metrics.edge_width = GetSystemMetrics(SM_CXEDGE);
  batch->metrics.edge_height = GetSystemMetrics(SM_CYEDGE);
  auto* entries = reinterpret_cast<ui::ProbeEntry*>(batch + 1);
  // Nothing is read or written outside the batch, whatever it says.
  if (batch->size < sizeof(ui::ProbeBatch) ||
      batch->count > (batch->size - sizeof(ui::ProbeBatch)) / sizeof(ui::ProbeEntry)) {
    return 0;
  }
  HDC dc = GetDC(nullptr);
  if (!dc) return 0;
  DWORD measured = 0;
  for (std::uint32_t i = 0; i < batch->count; ++i) {
    Measure(static_cast<char*>(address), batch->size, entries[i], dc);
    measured += entries[i].measured;
  }
  ReleaseDC(nullptr, dc);
  return measured;
}
