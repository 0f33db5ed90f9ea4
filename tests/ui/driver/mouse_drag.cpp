#include "driver/mouse_drag.h"

namespace ui {

namespace {

void SendMouse(DWORD flags, POINT at) {
  // Absolute positions go in 0..65535 across the primary screen.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(at.x, 65535, width - 1);
  input.mi.dy = MulDiv(at.y, 65535, height - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  SendInput(1, &input, sizeof(input));
}

}  // namespace

void DragMouse(POINT from, POINT to) {
  constexpr int kSteps = 10;
  SetCursorPos(from.x, from.y);
  SendMouse(0, from);
  Sleep(50);
  SendMouse(MOUSEEVENTF_LEFTDOWN, from);
  Sleep(50);
  for (int i = 1; i <= kSteps; ++i) {
    SendMouse(0, {from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    Sleep(30);
  }
  SendMouse(MOUSEEVENTF_LEFTUP, to);
  Sleep(50);
}

}  // namespace ui
