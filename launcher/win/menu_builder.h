// XMLFunctions: the menu builder. It owns the children of the main window that
// show the document (the disk strip DiskInfo, the item panel ISPanel with its
// hidden template box box(0) and the boxes of the selected category) and runs
// the reading steps against them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/menu_reader.h"
#include "itembox/properties.h"
#include "itembox/win/xpc.h"
#include "launcher/box_fill.h"
#include "launcher/win/disk_strip.h"
#include "launcher/win/main_window.h"
#include "launcher/win/panel.h"

namespace launcher {

class XMLFunctions : public frmMainParts {
 public:
  // How a reading step reports its failure: a message box by default.
  using MessageSink = std::function<void(HWND owner, const std::wstring& text)>;

  explicit XMLFunctions(MessageSink show_message = &ShowAppMessage);
  ~XMLFunctions() override;

  void CreateChildren(frmMain& window) override;
  void DpiChanged(frmMain& window) override;
  void LoadConfig(frmMain& window) override;
  void LoadCategories(frmMain& window) override;
  void TabChanged(frmMain& window, int previous, int next) override;
  std::wstring DiskCaption() override;
  void HideTemplateBox() override;
  void MovePanel(const Place& place) override;
  void WindowRestored(frmMain& window) override;

  // What is on show, for those who look at the window from inside.
  UserControl1& DiskInfo() { return disk_info_; }
  DVBPanel& ISPanel() { return panel_; }
  itembox::XPC* TemplateBox() { return template_box_.get(); }
  // box(1) ... box(n); LoadedBoxCount is their number.
  const std::vector<std::unique_ptr<itembox::XPC>>& Boxes() const { return boxes_; }
  std::int32_t TabsIndex() const { return tabs_index_; }
  // Whether boxes of the selected category are still to be made: those out of
  // view are made once the tab is on show, while nothing else waits.
  bool BuildingItems() const { return pending_ != nullptr; }

 private:
  // The document's bytes, or nullopt (and the step's message) when it cannot
  // be read.
  std::optional<std::string> ReadDocument(frmMain& window, const wchar_t* failure_message);
  void ClearItems();
  void LoadItems(frmMain& window, int tab);

  // What is needed to make the remaining boxes of the category on show.
  struct PendingBoxes {
    HWND owner = nullptr;
    std::vector<document::ItemFill> items;
    size_t next = 0;                  // index into items of the next box to make
    itembox::ItemBoxProperties copy;  // a new copy of the template box
    int width = 0;                    // pixels, the template's size at dpi
    int height = 0;
    int dpi = 96;
    FillContext context;
  };
  // Box number boxes_.size() + 1, from the next pending item, and where it
  // went in the panel. False when Windows refuses it or the limit is reached;
  // nothing more is then made.
  bool MakeNextBox(RECT* place = nullptr);
  // Where box `number` (from 1) goes, in pixels relative to the panel
  // unscrolled, when the boxes are `width` × `height` pixels at `dpi`.
  static POINT BoxPlace(int number, int width, int height, int dpi);
  // Where the next box would go.
  POINT NextBoxPlace() const;
  // A batch of the pending boxes; false when none is left.
  bool MakeMoreBoxes();
  void StopMakingBoxes();

  MessageSink show_message_;
  UserControl1 disk_info_;
  DVBPanel panel_;
  std::unique_ptr<itembox::XPC> template_box_;
  std::vector<std::unique_ptr<itembox::XPC>> boxes_;
  std::unique_ptr<PendingBoxes> pending_;
  std::int32_t tabs_index_ = 0;  // TabsIndex
};

}  // namespace launcher
