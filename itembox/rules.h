// The item box's small decisions that are not geometry: when the scroll-bar
// mask shows, which part shows an image file, when a launch hides the launcher,
// and the text of a failed step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "itembox/properties.h"

namespace itembox {

// Whether `HS` covers the description's scroll bar. The launcher asks the text
// box how many lines it laid out (word wrapping included); the creator counts
// characters.
bool MaskShown(Variant variant, int laid_out_lines, std::size_t text_length);

// The two image parts of a box: `PictImage` shows a drawn icon,
// `aicAlphaImage1` a loaded image file.
enum class ImagePart { kPicture, kAlphaImage };

// The part that shows the file at `path`: the image view when its last four
// characters are exactly ".png", ".gif", ".jpg", ".bmp" or ".ico" (letter case
// matters), the file's associated icon otherwise.
ImagePart ImagePartForPath(std::wstring_view path);

// Whether the owner window is minimised and hidden after the shell answered
// `shell_value` to a launch: the start succeeded (any value above 32) and the
// item asks for it.
bool HideOwnerAfterLaunch(std::intptr_t shell_value, bool minimise);

// Step numbers of the image routines, as their failure messages give them.
namespace step {
inline constexpr int kTakeExtension = 3;
inline constexpr int kShowImageView = 7;
inline constexpr int kHidePicture = 8;
inline constexpr int kLoadFile = 9;
inline constexpr int kRunOtherIcon = 12;

inline constexpr int kShowPicture = 3;
inline constexpr int kObtainIcon = 4;
inline constexpr int kDrawIcon = 5;
inline constexpr int kReleaseIcon = 6;
}  // namespace step

// The message of a failed step: the error's description, its number, the
// routine (kRoutineLoadPicture or kRoutineOtherIcon) and the step, one per line.
std::wstring StepFailureMessage(std::wstring_view description, long number,
                                std::wstring_view routine, int step);

}  // namespace itembox
