/*
 * Checks the TextWindow the tests use as the main window: its start texts and checks, decimal
 * texts formatted with the DecimalSeparator in force when it is built, the two task buttons acting
 * as one group, and its count of ShowBitmap calls.
 */
#include "core/text_window.h"

#include <gtest/gtest.h>

#include "core/numtext.h"

namespace korvante {
namespace {

TEST(TextWindowTest, StartsWithTheMainWindowsStartTexts) {
  DecimalSeparator = ',';
  TextWindow w;
  EXPECT_EQ(w.Text(Control::Wysokosc), "40");
  EXPECT_EQ(w.Text(Control::wyt_bet), "20,0");
  EXPECT_EQ(w.Text(Control::L_PolePowierzchni), "6,28");
  EXPECT_EQ(w.Text(Control::ComboStal), "A-III");
  EXPECT_EQ(w.Text(Control::ComboSkala), "5");
  EXPECT_TRUE(w.Checked(Control::RB_ObliczZbrojenie));
  EXPECT_FALSE(w.Checked(Control::RB_ObliczNosnosc));
  EXPECT_FALSE(w.Checked(Control::CB_Kratki));
  // Only a window built after the change shows a dot; the separator is set back to a comma so the
  // tests that follow read commas.
  DecimalSeparator = '.';
  EXPECT_EQ(TextWindow().Text(Control::wyt_bet), "20.0");
  DecimalSeparator = ',';
}

TEST(TextWindowTest, TaskButtonsExcludeEachOtherAndCallsAreCounted) {
  TextWindow w;
  w.SetChecked(Control::RB_ObliczNosnosc, true);
  EXPECT_FALSE(w.Checked(Control::RB_ObliczZbrojenie));
  w.SetText(Control::Moment_Msd, "150");
  EXPECT_EQ(w.Text(Control::Moment_Msd), "150");
  w.SetPreviewSize(300, 200);
  EXPECT_EQ(w.PreviewWidth(), 300);
  w.ShowBitmap();
  w.ShowBitmap();
  EXPECT_EQ(w.ShowBitmapCalls(), 2);
}

}  // namespace
}  // namespace korvante
