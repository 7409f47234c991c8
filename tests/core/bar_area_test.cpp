/*
 * Checks that TensionBarAreaText turns the diameter [mm] and count texts into the bars' area
 * [cm2], written with a comma (2 x 20 gives 6,28, 0 bars give 0,00), and that a fractional count
 * or a diameter that is no number throws ConversionError.
 */
#include "core/bar_area.h"

#include <gtest/gtest.h>

#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {
namespace {

TEST(BarAreaTest, AreaTextOfTheTensionBars) {
  DecimalSeparator = ',';
  struct Case { const char* diameter; const char* count; const char* text; };
  for (const Case& c : {Case{"20", "2", "6,28"}, Case{"40", "2", "25,13"}, Case{"20", "15", "47,12"},
                        Case{"20", "8", "25,13"}, Case{"22", "1", "3,80"}, Case{"20", "0", "0,00"}}) {
    EXPECT_EQ(TensionBarAreaText(c.diameter, c.count), c.text) << c.diameter << " x " << c.count;
  }
  EXPECT_THROW(TensionBarAreaText("20", "2,5"), ConversionError);
  EXPECT_THROW(TensionBarAreaText("2O", "2"), ConversionError);
}

}  // namespace
}  // namespace korvante
