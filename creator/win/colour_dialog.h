// ShowColorDialog (`mdlColor`): the system's colour dialog.
#pragma once

#include <windows.h>

#include <cstdint>

namespace creator {

// What ShowColorDialog returns when the author cancels (or the dialog cannot
// open). No chosen colour can be this: RGB colours leave the top byte zero.
inline constexpr std::int32_t kNoColour = -1;

// Shows the colour dialog owned by `owner`, in its short form, with no colour
// preselected and a fresh set of custom colours (none is kept from one call
// to the next). The chosen colour 0x00BBGGRR, or kNoColour.
std::int32_t ShowColorDialog(HWND owner);

}  // namespace creator
