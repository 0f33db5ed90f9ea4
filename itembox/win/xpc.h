// XPC: the launcher's item box. The menu builder keeps a hidden template box,
// makes one copy of it per item and fills it; its buttons start the item's
// targets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "itembox/win/item_box.h"

namespace itembox {

class XPC : public ItemBox {
  struct Key {};

 public:
  // A box with the values of a new instance, hidden, at `place` (the parent's
  // client pixels), laid out for `dpi`. Null when Windows refuses; nothing is
  // left behind then.
  static std::unique_ptr<XPC> Create(HWND parent, const RECT& place, int dpi);
  // A copy of a template box: every value of its stored state, an empty
  // description. Hidden; null, with nothing left behind, when Windows refuses.
  static std::unique_ptr<XPC> CreateFrom(const ItemBoxState& template_state, HWND parent,
                                         const RECT& place, int dpi);

  // The box that a copy of the template becomes once shown and filled
  // through the setters with `props` (description included, as FillBox gives
  // them for an item), made in one go and so with fewer changes to its
  // windows. `copy` is the new copy's values before filling, as
  // PropertiesForCopy gives them for the template; one serves every box made
  // from the same template. Hidden; null, with nothing left behind, when
  // Windows refuses.
  static std::unique_ptr<XPC> CreateFilled(const ItemBoxProperties& copy,
                                           const ItemBoxProperties& props, HWND parent,
                                           const RECT& place, int dpi);

  XPC(Key, const ItemBoxProperties& props, int dpi);

  void SetParam1(const std::wstring& value) { props_.Param1 = value; }
  void SetParam2(const std::wstring& value) { props_.Param2 = value; }
  void SetMinimized1(bool value) { props_.Minimized1 = value; }
  void SetMinimized2(bool value) { props_.Minimized2 = value; }

  // Shows the item's image: the file itself for ".png", ".gif", ".jpg", ".bmp"
  // and ".ico" (exactly these, letter case included), else the icon Windows
  // associates with it. `path` is a full path. An image file is decoded when
  // the box first paints it, at the image area's size.
  void LoadPicture(const std::wstring& path);

 protected:
  void OnGoClicked() override;
  void OnSecClicked() override;
  void PicturesForDpi() override;

 private:
  void ShowPicture(const std::wstring& path);
  void otherIcon(const std::wstring& path);

  // What LoadPicture was given, in order: each picture draws over the last.
  std::vector<std::wstring> picture_paths_;
};

}  // namespace itembox
