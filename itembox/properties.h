// The item box's properties, with the values of a brand-new instance.
#pragma once

#include <cstdint>
#include <string>

#include "document/colour.h"
#include "itembox/texts.h"

namespace itembox {

using document::Colour;

// The two copies of the box: `XPC` in the launcher, `XPContainer` in the creator.
enum class Variant { kLauncher, kCreator };

// Texts are UTF-16: they go straight to Windows controls and to the shell, so a
// target under a folder whose name lies outside the ANSI code page survives.
struct ItemBoxProperties {
  Colour HeaderLightColor = 16244947;  // #D3E0F7
  Colour HeaderDarkColor = 15582631;   // #A7C5ED
  Colour BorderColor = 14467501;       // #ADC1DC
  Colour TextColor = 8072450;          // #022D7B
  Colour BackLightColor = 16577775;    // #EFF4FC, creator only
  Colour BackDarkColor = 16443612;     // #DCE8FA, creator only
  std::wstring Caption = kNewCaption;
  std::int32_t Style = 0;
  std::int32_t Theme = 0;
  std::int32_t BtnSecEna = 0;  // 0 shows the secondary button, anything else hides it
  std::wstring BtnGoCaption = kNewBtnGoCaption;
  std::wstring BtnSecCaption = kNewBtnSecCaption;
  std::wstring Info;
  std::wstring EXE1;
  std::wstring EXE2;
  std::wstring Param1;      // launcher only
  std::wstring Param2;      // launcher only
  bool Minimized1 = false;  // launcher only
  bool Minimized2 = false;  // launcher only
};

}  // namespace itembox
