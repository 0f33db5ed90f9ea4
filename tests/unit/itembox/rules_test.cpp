/*
 * Checks four small item box decisions: which part shows an image path, when the mask covers the
 * scroll bar, whether the owner hides after a launch, and the text of a failed step.
 */
#include "itembox/rules.h"

#include <gtest/gtest.h>

namespace {

using itembox::ImagePart;
using itembox::Variant;

// Only an exact lowercase extension at the very end passes. ".png" alone counts, but "a.PNG",
// "a.jpeg", a trailing space or a bare "png" go to the picture.
TEST(Rules, OnlyFiveExactExtensionsGoToTheImageView) {
  const struct {
    const wchar_t* path;
    ImagePart part;
  } cases[] = {
      {L"D:\\img\\a.png", ImagePart::kAlphaImage},
      {L"D:\\img\\a.gif", ImagePart::kAlphaImage},
      {L"D:\\img\\a.jpg", ImagePart::kAlphaImage},
      {L"D:\\img\\a.bmp", ImagePart::kAlphaImage},
      {L"D:\\img\\a.ico", ImagePart::kAlphaImage},
      {L".png", ImagePart::kAlphaImage},
      {L"D:\\img\\a.PNG", ImagePart::kPicture},
      {L"D:\\img\\a.Gif", ImagePart::kPicture},
      {L"D:\\img\\a.jpeg", ImagePart::kPicture},
      {L"D:\\setup.exe", ImagePart::kPicture},
      {L"png", ImagePart::kPicture},
      {L"", ImagePart::kPicture},
      {L"D:\\a.png ", ImagePart::kPicture},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(itembox::ImagePartForPath(c.path), c.part) << c.path;
  }
}

TEST(Rules, TheMaskCoversTheScrollBarWhileTheDescriptionIsShort) {
  // The launcher counts laid-out lines, the creator characters.
  EXPECT_TRUE(itembox::MaskShown(Variant::kLauncher, 5, 1000));
  // The launcher shows the mask up to five lines whatever the character count; the creator shows
  // it up to 147 characters.
  EXPECT_FALSE(itembox::MaskShown(Variant::kLauncher, 6, 10));
  EXPECT_TRUE(itembox::MaskShown(Variant::kCreator, 40, 147));
  EXPECT_FALSE(itembox::MaskShown(Variant::kCreator, 1, 148));
}

TEST(Rules, AnyStartTheShellReportsHidesTheOwnerWhenAsked) {
  const struct {
    std::intptr_t shell_value;
    bool minimise, hide;
  } cases[] = {
      {42, true, true},  {33, true, true}, {33, false, false},
      {32, true, false}, {2, true, false}, {0, true, false},
  };
  // Only shell values above 32 hide the owner, and only when minimising was asked for.
  for (const auto& c : cases) {
    EXPECT_EQ(itembox::HideOwnerAfterLaunch(c.shell_value, c.minimise), c.hide)
        << c.shell_value << " " << c.minimise;
  }
}

TEST(Rules, AFailedStepNamesItsRoutineAndStep) {
  // The parts are joined with CR LF, so an empty message still leaves a leading line break.
  EXPECT_EQ(itembox::StepFailureMessage(L"Not enough storage.", 8, itembox::kRoutineOtherIcon, 5),
            L"Not enough storage.\r\n8\r\nFuncion otherIcon\r\nEn la linea : 5");
  EXPECT_EQ(itembox::StepFailureMessage(L"", 1114, itembox::kRoutineLoadPicture, 9),
            L"\r\n1114\r\nFuncion LoadPicture\r\nEn la linea : 9");
}

}  // namespace
