/*
 * Small stateless decisions the item box calls: mask visibility, image part by extension, hiding
 * after launch, and the step failure text.
 */
#include "itembox/rules.h"

#include "document/decimal_text.h"

namespace itembox {

bool MaskShown(Variant variant, int laid_out_lines, std::size_t text_length) {
  // The creator ignores wrapping and uses a fixed 148-character threshold; the launcher relies on
  // the laid-out line count.
  if (variant == Variant::kCreator) return text_length < 148;
  return laid_out_lines < 6;
}

ImagePart ImagePartForPath(std::wstring_view path) {
  // Paths shorter than four characters are compared whole, so they can never equal one of the
  // four-character extensions.
  const std::wstring_view extension = path.size() < 4 ? path : path.substr(path.size() - 4);
  for (std::wstring_view image : {L".png", L".gif", L".jpg", L".bmp", L".ico"}) {
    if (extension == image) return ImagePart::kAlphaImage;
  }
  return ImagePart::kPicture;
}

bool HideOwnerAfterLaunch(std::intptr_t shell_value, bool minimise) {
  return minimise && shell_value > 32;
}

std::wstring StepFailureMessage(std::wstring_view description, long number,
                                std::wstring_view routine, int step) {
  // Four lines joined by CRLF, with no line break after the step number.
  std::wstring text(description);
  text += L"\r\n";
  text += document::DecimalText(number);
  text += L"\r\n";
  text += routine;
  text += L"\r\n";
  text += kStepPrefix;
  text += document::DecimalText(step);
  return text;
}

}  // namespace itembox
