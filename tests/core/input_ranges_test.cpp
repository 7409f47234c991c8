/*
 * Tests that reading the window refuses each value outside its range with a message giving the
 * field, the typed text and the range, and accepts values at the ends. Each case works on the
 * fixture's window through W() and reads it with ReadWindow. The lowest accepted cover depends on
 * the design code chosen in the window. The bar count is checked only when the capacity task is
 * selected.
 */
#include <gtest/gtest.h>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "materials/design_code.h"
#include "section_fixture.h"
#include "text/errors.h"

namespace korvante {
namespace {

using InputRangesTest = SectionTest;

// Each value outside its range is refused with the field, the text and the range; for a T, whose
// flange is read last, also the flange's and the moment's.
TEST_F(InputRangesTest, AValueOutsideItsRangeIsRefusedByName) {
  // Each row sets one control's text and expects this exact message.
  const struct {
    Control control;
    const char *text, *message;
  } cases[] = {
      {Control::E_cnom, "-10", "cnom [mm]: \u201E-10\u201D poza zakresem 0\u2013100"},
      {Control::E_cnom, "101", "cnom [mm]: \u201E101\u201D poza zakresem 0\u2013100"},
      {Control::MaxKruszywo, "-1", "dg [cm]: \u201E-1\u201D poza zakresem 0,4\u20136,3"},
      {Control::MaxKruszywo, "6,4", "dg [cm]: \u201E6,4\u201D poza zakresem 0,4\u20136,3"},
      {Control::Moment_Msd, "1e12", "Moment zginaj\u0105cy [kNm]: \u201E1e12\u201D poza zakresem -100000\u2013100000"},
      {Control::Moment_Msd, "-100001", "Moment zginaj\u0105cy [kNm]: \u201E-100001\u201D poza zakresem -100000\u2013100000"},
      {Control::Wysokosc, "1e9", "Wysoko\u015B\u0107 przekroju 1000000000 cm jest wi\u0119ksza ni\u017C 200 cm \u2013 najwi\u0119ksza, jak\u0105 program oblicza"},
      {Control::Szerokosc, "200,5", "Szeroko\u015B\u0107 przekroju 200,5 cm jest wi\u0119ksza ni\u017C 200 cm \u2013 najwi\u0119ksza, jak\u0105 program oblicza"},
      {Control::E_beff, "20", "beff musi by\u0107 wi\u0119ksze ni\u017C b \u2013 dla beff = b wybierz przekr\u00F3j "
                              "prostok\u0105tny"},
      {Control::E_beff, "500,5", "beff [cm]: \u201E500,5\u201D poza zakresem 20\u2013500"},
      {Control::E_hf, "3,9", "hf [cm]: \u201E3,9\u201D poza zakresem 4\u201333,4 (pr\u0119ty rozci\u0105gane pod "
                             "p\u00F3\u0142k\u0105)"},
      {Control::E_hf, "33,5", "hf [cm]: \u201E33,5\u201D poza zakresem 4\u201333,4 (pr\u0119ty rozci\u0105gane pod "
                              "p\u00F3\u0142k\u0105)"},
      {Control::Moment_Msd, "-50", "Moment zginaj\u0105cy [kNm]: dla momentu ujemnego p\u00F3\u0142ka jest "
                                   "rozci\u0105gana \u2013 licz przekr\u00F3j prostok\u0105tny b \u00D7 h"},
      {Control::ComboPrzekroj, "okragly", "Przekr\u00F3j: \u201Eokragly\u201D \u2013 prostokatny albo teowy"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh state and a fresh window, so no earlier case's text can cause
    // or hide a refusal.
    ResetSectionState();
    W() = TextWindow();
    // With a T section chosen, the flange fields are read too. That is why beff 20, equal to the
    // default width b, is refused, and why a negative moment is refused.
    W().SetText(Control::ComboPrzekroj, "teowy");
    W().SetText(c.control, c.text);
    try {
      ReadWindow();
      ADD_FAILURE() << c.text;
    } catch (const InputError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Both ends of each range are taken, and a dot works as the decimal separator (6.3).
TEST_F(InputRangesTest, TheEndsOfEachRangeAreTaken) {
  W().SetText(Control::Wysokosc, "200");
  W().SetText(Control::Szerokosc, "200");
  W().SetText(Control::E_cnom, "0");
  W().SetText(Control::MaxKruszywo, "6.3");
  W().SetText(Control::Moment_Msd, "-100000");
  const SectionInputs read = ReadWindow();
  EXPECT_EQ(read.h, 200);
  EXPECT_EQ(read.cnom, 0);
  EXPECT_FLOAT_EQ(read.dg, 6.3f);
  // The moment -100000 kNm is kept as its size in kNcm (100000 × 100 = 1e7), with the sign held by
  // hogging.
  EXPECT_EQ(read.Msd, 1e7f);
  EXPECT_TRUE(read.hogging);
}

// PN-EN 1992-1-1 takes no cover below its least cmin,dur; PN-B-03264 takes it.
TEST_F(InputRangesTest, TheCodesLeastCoverIsTheRangesFloor) {
  W().SetText(Control::E_cnom, "5");
  // Cover is typed in mm and kept in cm: 5 mm gives 0.5 under the default PN-B code.
  EXPECT_FLOAT_EQ(ReadWindow().cnom, 0.5f);
  // Choosing PN-EN 1992-1-1 raises the floor to 10 mm, so the same 5 is now refused.
  W().SetText(Control::ComboNorma, PnEn1992.listName);
  try {
    ReadWindow();
    FAIL();
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "cnom [mm]: \u201E5\u201D poza zakresem 10\u2013100 (cmin,dur PN-EN 1992-1-1 wynosi co "
                           "najmniej 10 mm)");
  }
}

TEST_F(InputRangesTest, TheCapacityTasksBarCountIsFrom2To100) {
  for (const char* count : {"1", "0", "-2", "101"}) {
    W().SetText(Control::E_IloscPretow, count);
    // The count is read only for the capacity task, so each case selects it.
    W().SetChecked(Control::RB_ObliczNosnosc, true);
    try {
      ReadWindow();
      ADD_FAILURE() << count;
    } catch (const InputError& e) {
      EXPECT_EQ(e.what(), "Ilo\u015B\u0107 pr\u0119t\u00F3w: \u201E" + std::string(count) + "\u201D poza zakresem 2\u2013100");
    }
  }
  W().SetText(Control::E_IloscPretow, "100");
  // 100 is the upper end of the range and is accepted.
  EXPECT_NO_THROW(ReadBarCount(W()));
}

}  // namespace
}  // namespace korvante
