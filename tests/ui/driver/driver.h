// The UI test driver: starts the real programs, finds and reads their windows
// and controls (also those of another process), clicks buttons, tabs and menu
// entries, sends tray notifications, reads and answers message boxes, waits
// for windows, processes and files, and lists what a person would see wrong
// in a window (sight.h). Every wait has a time limit; a
// started program is ended when its Process object goes, so a failing test
// leaves nothing running. For Windows tests, under Wine or on Windows.
//
//   ui::ScratchFolder medium(L"my-test");               // fresh folder under the build
//   CopyFileW(launcher, (medium / L"AutoRun.exe").c_str(), FALSE);
//   ui::Process p = ui::Process::Start(medium / L"AutoRun.exe");
//   HWND main = ui::WaitForWindow({L"AutorunMainWindow", L"", p.id(), true}, ui::kWait);
//   auto box = ui::WaitForMessageBox(p.id(), ui::kWait);  // caption, text, buttons
//   ui::AnswerMessageBox(*box, L"OK");
//   EXPECT_TRUE(p.WaitForExit(ui::kWait));
#pragma once

#include "driver/background.h"
#include "driver/colour_dialog.h"
#include "driver/dialogs.h"
#include "driver/display_scale.h"
#include "driver/files.h"
#include "driver/input.h"
#include "driver/list_view_rows.h"
#include "driver/message_box.h"
#include "driver/mouse_drag.h"
#include "driver/process.h"
#include "driver/reach.h"
#include "driver/remote_controls.h"
#include "driver/sight.h"
#include "driver/wait.h"
#include "driver/window_query.h"
