/*
 * Checks that ToColorref gives the system's button-face colour, passes a plain colour through and
 * rejects a flagged unknown code.
 */
#include "win32/system_colour.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemColour, ComesFromTheSystem) {
  EXPECT_EQ(win::ToColorref(document::kButtonFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(win::ToColorref(0x00336699), 0x00336699u);
  EXPECT_FALSE(win::ToColorref(0x80000000u | 200).has_value());
}

}  // namespace
