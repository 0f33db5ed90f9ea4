// A medium for the launcher under test: the launcher copied into a folder
// under a given name, its menu document beside it, and where its temporary
// copy goes. Cleans up the files it made, the temporary copy included.
#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "launcher/texts.h"
#include "launcher/win/main_window.h"

namespace test {

// A complete document as the creator writes it, so the launcher's reading
// steps accept it.
inline const std::string kDocument =
    "<?xml version=\"1.0\"?>\r\n"
    "<AutoRun>\r\n"
    "\t<Config>\r\n"
    "\t\t<Window Name=\"Prueba\" BackColor=\"8000000F\" />\r\n"
    "\t\t<Text ForeColor=\"000000\">Un medio de prueba</Text>\r\n"
    "\t\t<ItemBox UpperColor=\"808080\" BottomColor=\"000000\" TextColor=\"C0C0C0\" "
    "BorderColor=\"C0C0C0\" />\r\n"
    "\t\t<TabStripBold>True</TabStripBold>\r\n"
    "\t</Config>\r\n"
    "\t<Tabs>\r\n"
    "\t\t<Category Caption=\"Juegos\">\r\n"
    "\t\t\t<Item>\r\n"
    "\t\t\t\t<Name>Uno</Name>\r\n"
    "\t\t\t\t<SetUpInstaller Param=\"\">uno\\setup.exe</SetUpInstaller>\r\n"
    "\t\t\t\t<Imagen></Imagen>\r\n"
    "\t\t\t\t<KeyGen Param=\"\"></KeyGen>\r\n"
    "\t\t\t\t<description>Primero</description>\r\n"
    "\t\t\t</Item>\r\n"
    "\t\t</Category>\r\n"
    "\t</Tabs>\r\n"
    "</AutoRun>\r\n";

inline const std::wstring kLauncher = ui::WindowsPath(AUTORUN_EXE);

class Medium {
 public:
  // `folder` must exist; the launcher is copied into it as `executable`.
  Medium(std::wstring folder, std::wstring executable = L"AutoRun.exe")
      : folder_(std::move(folder)), executable_(std::move(executable)) {
    base_ = executable_.substr(0, executable_.find_last_of(L'.'));
    Forget(copy());
    if (!CopyFileW(kLauncher.c_str(), exe().c_str(), FALSE)) {
      throw std::runtime_error("cannot copy the launcher onto the medium");
    }
    made_.push_back(exe());
  }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;
  ~Medium() {
    for (const auto& path : made_) ui::RemoveTree(path);
    Forget(copy());
  }

  std::wstring exe() const { return folder_ + L"\\" + executable_; }
  std::wstring document() const { return folder_ + L"\\" + base_ + L".xml"; }
  // Where the launcher keeps its copy: the temporary folder it inherits.
  std::wstring copy() const { return ui::TempFolder() + L"\\" + base_ + L".xml"; }

  void WriteDocument(const std::string& bytes = kDocument) {
    if (!ui::WriteFileBytes(document(), bytes)) throw std::runtime_error("cannot write document");
    made_.push_back(document());
  }
  // Removed at the end, however the test made it.
  void Forget(const std::wstring& path) { ui::RemoveTree(path); }
  void RemoveAtEnd(const std::wstring& path) { made_.push_back(path); }

  ui::Process Start(const ui::StartOptions& options = {}) const {
    return ui::Process::Start(exe(), options);
  }

 private:
  std::wstring folder_;
  std::wstring executable_;
  std::wstring base_;
  std::vector<std::wstring> made_;
};

// The launcher's main window once it is on screen; nullptr if it did not come.
inline HWND WaitForMainWindow(const ui::Process& launcher) {
  return ui::WaitForWindow({launcher::kMainWindowClass, L"", launcher.id(), true}, ui::kWait);
}

// Like WaitForMainWindow, answering with OK the messages the launcher shows on
// its way and collecting their texts (and captions, when asked).
inline HWND WaitForMainWindowThroughMessages(const ui::Process& launcher,
                                             std::vector<std::wstring>* messages,
                                             std::vector<std::wstring>* captions = nullptr) {
  HWND window = nullptr;
  ui::WaitUntil(
      [&] {
        if (auto box = ui::FindMessageBox(launcher.id()); box && !box->buttons.empty()) {
          messages->push_back(box->text);
          if (captions) captions->push_back(box->caption);
          ui::AnswerMessageBox(*box, L"OK");
          ui::WaitForWindowGone(box->hwnd, ui::kShortWait);
        }
        window = ui::WaitForWindow({launcher::kMainWindowClass, L"", launcher.id(), true},
                                   ui::Timeout(0));
        return window != nullptr || !launcher.Running();
      },
      ui::kWait);
  return window;
}

// The launcher's tab strip (the tab control of its main window itself, not
// the one inside its scrolling panel); nullptr when there is none.
inline HWND TabStrip(HWND window) {
  for (const ui::Control& c : ui::ListControls(window)) {
    if (c.parent == window && c.class_name == L"SysTabControl32") return c.hwnd;
  }
  return nullptr;
}

// What the launcher shows: its tabs, and the item boxes of the tab shown
// with their visible buttons and descriptions, box after box.
struct Shown {
  std::vector<std::wstring> tabs;
  std::vector<std::wstring> titles;
  std::vector<std::wstring> buttons;
  std::vector<std::wstring> descriptions;
  bool operator==(const Shown& other) const {
    return tabs == other.tabs && titles == other.titles && buttons == other.buttons &&
           descriptions == other.descriptions;
  }
};

inline Shown WhatIsShown(HWND window) {
  Shown shown;
  HWND tab_strip = nullptr;
  for (const ui::Control& c : ui::ListControls(window)) {
    if (c.parent == window && c.class_name == L"SysTabControl32") tab_strip = c.hwnd;
    if (!c.visible) continue;
    if (c.class_name == L"AutorunItemBox") shown.titles.push_back(c.text);
    if (ui::ClassName(c.parent) != L"AutorunItemBox") continue;
    if (_wcsicmp(c.class_name.c_str(), L"Button") == 0) shown.buttons.push_back(c.text);
    if (_wcsicmp(c.class_name.c_str(), L"Edit") == 0) shown.descriptions.push_back(c.text);
  }
  if (tab_strip) shown.tabs = ui::TabCaptions(tab_strip);
  return shown;
}

// Closes the launcher as the close box does and waits until it has ended.
inline bool CloseLauncher(const ui::Process& launcher, HWND window) {
  ui::PostClose(window);
  return launcher.WaitForExit(ui::kWait);
}

}  // namespace test
