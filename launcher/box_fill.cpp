/*
 * Turns one item's document assignments into the values of a filled box, and gives each box's
 * place in the panel. FillBox applies the assignments in document order, so a later assignment to
 * the same property overwrites an earlier one, while pictures add up. Every path-valued target
 * goes through TargetPath, which widens the text and may join it to the launcher folder.
 */
#include "launcher/box_fill.h"

namespace launcher {

std::wstring TargetPath(const document::TargetText& target, const FillContext& context) {
  std::wstring text = context.widen(target.text);
  // A target not marked as lying in the launcher folder (an address, for example) is returned as
  // widened text, with no folder joined to it.
  if (!target.in_launcher_folder) return text;
  return context.launcher_folder + L"\\" + text;
}

FilledBox FillBox(itembox::ItemBoxProperties copy, const document::ItemFill& fill,
                  const FillContext& context) {
  using Property = document::BoxAssignment::Property;
  FilledBox box{std::move(copy), {}};
  itembox::ItemBoxProperties& p = box.props;
  for (const document::BoxAssignment& a : fill.assignments) {
    switch (a.property) {
      case Property::kCaption:
        p.Caption = context.widen(a.text);
        break;
      case Property::kExe1:
        p.EXE1 = TargetPath(a.target, context);
        break;
      case Property::kParam1:
        p.Param1 = context.widen(a.text);
        break;
      case Property::kBtnGoCaption:
        p.BtnGoCaption = context.widen(a.text);
        break;
      case Property::kMinimized1:
        p.Minimized1 = a.flag;
        break;
      case Property::kBtnSecEna:
        p.BtnSecEna = a.number;
        break;
      case Property::kExe2:
        p.EXE2 = TargetPath(a.target, context);
        break;
      case Property::kParam2:
        p.Param2 = context.widen(a.text);
        break;
      case Property::kBtnSecCaption:
        p.BtnSecCaption = context.widen(a.text);
        break;
      case Property::kMinimized2:
        p.Minimized2 = a.flag;
        break;
      case Property::kInfo:
        p.Info = context.widen(a.text);
        break;
      case Property::kPicture: {
        std::wstring path = TargetPath(a.target, context);
        // A picture whose joined path does not exist is dropped without a word; no other
        // assignment looks at the file system.
        if (context.exists(path)) box.pictures.push_back(std::move(path));
        break;
      }
    }
  }
  return box;
}

TwipsPoint ItemBoxPlace(int number, int width, int height) {
  // Worked: box 3 of width 4815 and height 1935 is in column 0, row 1, so it goes at (360, 240 +
  // 2435) = (360, 2675).
  const int column = (number - 1) % 2;
  const int row = (number - 1) / 2;
  return {360 + column * (width + 360), 240 + row * (height + 500)};
}

}  // namespace launcher
