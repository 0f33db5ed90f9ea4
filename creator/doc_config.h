// tDocConfig: the configuration record the creator captures from its first two
// pages, as the author typed it (UTF-16). It becomes the menu document's
// configuration section when the document is written.
#pragma once

#include <string>

namespace creator {

struct tDocConfig {
  std::wstring WindowName;       // Window Name
  std::wstring WindowBackColor;  // Window BackColor (colour text)
  std::wstring TextForeColor;    // Text ForeColor
  std::wstring WindowText;       // text of Text
  std::wstring UpperColor;       // ItemBox UpperColor
  std::wstring BottomColor;      // ItemBox BottomColor
  std::wstring BoxTextColor;     // ItemBox TextColor
  std::wstring BorderColor;      // ItemBox BorderColor
  std::wstring TabStripBold;     // "True" or "False"
};

}  // namespace creator
