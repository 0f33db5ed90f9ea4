// UserControl1: the disk information strip at the top of the launcher. It
// shows the drive the launcher runs from: its large icon, its display name,
// a bar with the used share, and "<free> libres de <total>".
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>

#include "document/colour.h"
#include "launcher/win/vista_prog.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace launcher {

class UserControl1 : public win::Window {
 public:
  // Creates the strip as a visible child of `parent` at `place` (pixels, in
  // the parent's client area; the launcher's is 209 × 49 px at 96 dpi) and
  // fills it; its parts are laid out for `dpi`. `launcher_folder` is the
  // folder the launcher runs from; the strip shows its drive. `caption` is
  // the title until a fill replaces it. False when Windows refuses.
  bool Create(HWND parent, const RECT& place, const std::wstring& launcher_folder,
              const std::wstring& caption, int dpi);

  // Moves the strip (pixels, in the parent's client area) and lays its parts
  // out for `dpi`: their places, the font and the drive's icon.
  void PlaceAt(const RECT& place, int dpi);

  // Reads the drive again: icon, display name, sizes and bar. Runs by itself
  // when the strip is created and whenever it is shown with ShowWindow; call
  // it when the window holding the strip comes back into view. The icon
  // follows from the message loop: the shell's first look into its icon list
  // takes longer than everything else on show, and a window painted at once
  // (as the launcher's first showing is) needs not wait for it.
  void Fill();

  // Text colour of both labels.
  document::Colour ForeColor() const { return fore_colour_; }
  void SetForeColor(document::Colour colour);
  // The strip's background; the labels are transparent on it.
  document::Colour BackColor() const { return back_colour_; }
  void SetBackColor(document::Colour colour);
  // The title shown above the bar.
  std::wstring Caption() const;
  void SetCaption(const std::wstring& caption);

  // The parts, for the window that wants to look at them.
  HWND titlelbl() const { return titlelbl_; }
  HWND label() const { return label_; }
  const VistaProg& progressbar() const { return progressbar_; }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  void SetLabelText(HWND label, const std::wstring& text);
  void LayOutParts();
  void DrawDriveIcon();
  void QueryDiskSpace();
  void Paint(HDC dc);

  std::wstring drive_root_;
  document::Colour fore_colour_ = document::kButtonText;
  document::Colour back_colour_ = document::kButtonFace;
  win::OwnedBrush back_brush_;
  int dpi_ = 96;
  win::OwnedFont font_;
  HWND titlelbl_ = nullptr;  // child windows, they die with the strip
  HWND label_ = nullptr;
  VistaProg progressbar_;
  // The system's icon list of the drive icon's size; it belongs to the
  // system and is never freed.
  HIMAGELIST icons_ = nullptr;
  int icon_index_ = -1;
  int icon_size_ = 32;       // pixels: the list's, or what the icon is drawn at
  bool icon_asked_ = false;  // a message to draw the icon is on its way
};

}  // namespace launcher
