// frmMain: the launcher's one window. It owns the tab strip, the text line, the
// tray icon and its menu; the disk strip, the item panel with its template box
// and the reading steps come in through frmMainParts.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "launcher/main_window_layout.h"
#include "launcher/start_up_paths.h"
#include "launcher/win/start_up.h"
#include "win32/handles.h"
#include "win32/tab_strip.h"
#include "win32/tray_icon.h"
#include "win32/window.h"

namespace launcher {

class frmMain;

// What the disk strip (DiskInfo), the item panel (ISPanel with the template box
// box(0)) and the menu builder bring to the main window. frmMain calls each at a
// fixed point of its steps, on its one thread; with no parts the window opens
// with its design look, its own children only and no tabs.
class frmMainParts {
 public:
  virtual ~frmMainParts() = default;

  // Creation, after the window and before TabStrip and Text1, so that the panel
  // lies above the tab strip: DiskInfo at kDiskInfoPlace, ISPanel at
  // kPanelPlace (background black) and box(0) inside it at kTemplateBoxPlace,
  // all converted with ToPixels at window.dpi(). Children of window.hwnd().
  virtual void CreateChildren(frmMain& window) = 0;
  // The window moved to a monitor of another dpi (window.dpi()): the parts
  // take their places, fonts and pictures for it. The panel's place follows
  // with MovePanel.
  virtual void DpiChanged(frmMain& window) = 0;

  // Load steps 1 to 3, in this order. Each reads window.document_path() anew
  // and reports its own failure (ShowAppMessage); none ends the launcher.
  virtual void LoadConfig(frmMain& window) = 0;
  virtual void LoadCategories(frmMain& window) = 0;
  // The tab-change handling: once at load with (0, 0), then on every TabChanged
  // of window.tab_strip(). window.PanelPlace() is where the panel goes back.
  virtual void TabChanged(frmMain& window, int previous, int next) = 0;

  // The disk strip's caption, which becomes the window's caption when the
  // document gave none (load step 5).
  virtual std::wstring DiskCaption() = 0;
  // Load step 7: the template box is never seen.
  virtual void HideTemplateBox() = 0;
  // Resize step: the panel over the tab strip's display area, client pixels.
  virtual void MovePanel(const Place& place) = 0;
  // The window is back from the tray: what fills itself on showing refreshes.
  virtual void WindowRestored(frmMain& window) { (void)window; }
};

// The window's class, for finding it from outside.
inline constexpr wchar_t kMainWindowClass[] = L"AutorunMainWindow";

// Command ids of the tray menu (cMenu).
inline constexpr UINT kMenuRestore = 101;  // mnurestore
inline constexpr UINT kMenuExit = 102;     // mnuSalir

class frmMain : public win::Window {
 public:
  // `notify` is how the tray icon reaches the shell (tests pass their own).
  frmMain(LauncherPaths paths, DocumentSource document, std::unique_ptr<frmMainParts> parts,
          win::cSystray::NotifyFunction notify = &Shell_NotifyIconW);
  ~frmMain() override;

  // Creates the window, hidden and centred on the screen, with its children at
  // their design places at the dpi it is shown at. Returns false when Windows
  // refuses.
  bool Create();
  // The load step: reading steps, caption, tab-strip font, template box.
  void Load();
  // Shows and paints the window. The drive's small icon on the title bar and
  // the tray icon follow from the message loop, before any input: asking the
  // shell for the first icon takes longer than painting the whole window.
  void Show();

  // For the parts.
  const LauncherPaths& paths() const { return paths_; }
  // The dpi the window is laid out for.
  int dpi() const { return dpi_; }
  // DocumentPath: the document every reading step opens.
  const std::wstring& document_path() const { return document_.path; }
  win::TabStrip& tab_strip() { return tab_strip_; }
  HWND text1() const { return text1_; }
  std::wstring Caption() const;
  void SetCaption(const std::wstring& caption);
  // The window's background, behind the transparent text line too.
  void SetBackColour(COLORREF colour);
  COLORREF BackColour() const { return back_colour_; }
  void SetText(const std::wstring& text);  // Text1's caption
  void SetTextColour(COLORREF colour);     // Text1's text colour
  COLORREF TextColour() const { return text_colour_; }
  // TabStripBold: the document's flag, applied to the tab strip by the load step.
  void SetTabStripBold(bool bold) { tab_strip_bold_ = bold; }
  // The panel's place over the tab strip's display area, in client pixels.
  Place PanelPlace() const;
  // The tray icon; null before the load step and after the unload step.
  win::cSystray* systray() { return systray_.get(); }
  // cMenu: a menu bar never attached to the window; its one pop-up is the tray menu.
  HMENU tray_menu() const;

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  void Resize(WPARAM kind);
  // The window's own children and fonts at dpi_.
  void LayOut();
  void ChangeDpi(WPARAM wparam, LPARAM lparam);
  void Restore();
  void ShowTrayMenu();
  // What the first showing leaves for the message loop.
  void FinishShowing();
  void Unload();

  LauncherPaths paths_;
  DocumentSource document_;
  std::unique_ptr<frmMainParts> parts_;
  win::cSystray::NotifyFunction notify_;
  int dpi_ = 96;
  bool children_made_ = false;
  win::TabStrip tab_strip_;
  HWND text1_ = nullptr;
  win::OwnedFont text1_font_;
  COLORREF back_colour_;
  COLORREF text_colour_;
  win::OwnedBrush back_brush_;
  win::OwnedMenu menu_;
  win::OwnedIcon drive_icon_;
  std::unique_ptr<win::cSystray> systray_;
  bool shown_once_ = false;
  bool tab_strip_bold_ = false;
};

}  // namespace launcher
