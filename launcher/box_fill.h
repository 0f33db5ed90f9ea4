// What a new item box holds once the menu builder has filled it: the copy of
// the template box with the item's assignments applied in document order.
// Shared by the launcher and autorun-check, so that both agree on every box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/menu_reader.h"
#include "itembox/properties.h"

namespace launcher {

struct FilledBox {
  itembox::ItemBoxProperties props;
  // Full paths of the pictures to load, in document order: each the item
  // names that exists. Each is loaded in turn, as the document gives them.
  std::vector<std::wstring> pictures;
};

struct FillContext {
  // The launcher's folder as Windows gives it: no closing separator, except
  // for a drive root, which has one (the join then doubles it).
  std::wstring launcher_folder;
  // Document text (bytes in the encoding the document was read in) to UTF-16.
  std::function<std::wstring(std::string_view)> widen;
  // Whether a file exists.
  std::function<bool(const std::wstring&)> exists;
};

// The full text handed to the shell for `target`.
std::wstring TargetPath(const document::TargetText& target, const FillContext& context);

// `copy` is the new box as made from the template (PropertiesForCopy).
FilledBox FillBox(itembox::ItemBoxProperties copy, const document::ItemFill& fill,
                  const FillContext& context);

// Where box number `number` (from 1) goes inside the panel, in twips, when
// every box has the template's `width` and `height`: two columns, row after
// row, the first box at (360, 240), 360 between the columns, 500 between rows.
struct TwipsPoint {
  int left = 0;
  int top = 0;
};
TwipsPoint ItemBoxPlace(int number, int width, int height);

}  // namespace launcher
