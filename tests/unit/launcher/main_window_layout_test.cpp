#include "launcher/main_window_layout.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

TEST(MainWindowLayout, DesignPlacesInPixels) {
  EXPECT_EQ(ToPixels(kTabStripPlace), (Place{8, 72, 737, 465}));
  EXPECT_EQ(ToPixels(kText1Place), (Place{224, 8, 521, 49}));
  EXPECT_EQ(ToPixels(kDiskInfoPlace), (Place{8, 8, 209, 49}));
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips), 750);
  EXPECT_EQ(TwipsToPixels(kClientHeightTwips), 544);
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
}

TEST(MainWindowLayout, PanelCoversTheTabStripsDisplayArea) {
  EXPECT_EQ(PanelOverTabStrip(ToPixels(kTabStripPlace)), (Place{10, 93, 731, 440}));
}

}  // namespace
}  // namespace launcher
