#include "core/input_table.h"

#include <gtest/gtest.h>

#include <set>

#include "core/scoped_value.h"
#include "materials/grades.h"
#include "text/numtext.h"

namespace korvante {
namespace {

// Each control is found by its number and each name by itself: one row each, no two alike.
TEST(InputTableTest, EveryControlAndEveryNameHasOneRow) {
  std::set<int> controls;
  std::set<std::string> names, objects;
  for (const InputRow& row : InputTable()) {
    if (row.control) {
      EXPECT_TRUE(controls.insert(int(*row.control)).second) << int(*row.control);
      EXPECT_TRUE(objects.insert(ObjectName(row)).second) << ObjectName(row);
    }
    if (row.name != nullptr) {
      EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
    EXPECT_EQ(row.name != nullptr, row.helpPl != nullptr && row.helpEn != nullptr) << ObjectName(row);
  }
  ASSERT_EQ(controls.size(), ControlCount());
  for (size_t i = 0; i < ControlCount(); ++i) EXPECT_EQ(RowOf(Control(i)).control, Control(i));
  EXPECT_EQ(FindInput("phi_pelzania"), &RowOf(Control::E_Phi));
  EXPECT_EQ(FindInput("E_Phi"), nullptr);
}

TEST(InputTableTest, StartTextsUnderEachCodeAndSeparator) {
  const struct {
    Control control;
    const DesignCode* code;
    char separator;
    const char* start;
  } cases[] = {
      {Control::Wysokosc, &PnB03264, ',', "40"},
      {Control::E_CtgThetaMax, &PnB03264, ',', "2,0"},
      {Control::E_Phi, &PnEn1992, '.', "2.0"},
      {Control::ComboBeton, &PnB03264, ',', "B37"},
      {Control::ComboBeton, &PnEn1992, ',', "C30/37"},
      {Control::ComboStalStrzemiona, &PnEn1992, ',', "B500SP"},
      {Control::ComboNorma, &PnEn1992, ',', "PN-EN 1992-1-1"},
      // The labels follow the start grades and bars in the code's own tables.
      {Control::wyt_bet, &PnB03264, ',', "20,0"},
      {Control::wyt_bet, &PnB03264, '.', "20.0"},
      {Control::Wyt_stal, &PnB03264, ',', "350"},
      {Control::Wyt_StalStrzemiona, &PnB03264, ',', "190"},
      {Control::L_PolePowierzchni, &PnB03264, ',', "6,28"},
  };
  // Whichever code is active, each code's labels come from its own tables.
  const ScopedValue<const DesignCode*> otherCode(ActiveCode, &PnEn1992);
  for (const auto& c : cases) {
    const ScopedValue<char> separator(DecimalSeparator, c.separator);
    EXPECT_EQ(StartText(c.control, *c.code), c.start) << int(c.control) << " " << c.code->calcName;
  }
  EXPECT_EQ(StartText(Control::wyt_bet, PnEn1992), ConcreteStrengthText("C30/37").value());
}

// A tip names the range the program computes with, under the active code, in the window's numbers.
TEST(InputTableTest, TooltipsNameTheRangesOfTheirCode) {
  const ScopedValue<char> comma(DecimalSeparator, ',');
  const struct {
    Control control;
    const DesignCode* code;
    const char* tip;
  } cases[] = {
      {Control::Szerokosc, &PnB03264, "Szerokość przekroju b [cm], 12–200"},
      {Control::E_IloscPretow, &PnB03264, "Liczba prętów rozciąganych [szt.], 2–100"},
      {Control::E_CtgThetaMax, &PnB03264, "Największe dopuszczone ctg θ krzyżulców betonowych, 1–2"},
      {Control::E_CtgThetaMax, &PnEn1992, "Największe dopuszczone ctg θ krzyżulców betonowych, 1–2,5"},
      {Control::E_MEqp, &PnEn1992, "Moment quasi-stały MEqp [kNm], 0 ≤ MEqp ≤ MEk"},
      {Control::ComboBeton, &PnB03264, ""},  // made by the window from the code's list
  };
  for (const auto& c : cases) EXPECT_EQ(ToolTip(RowOf(c.control), *c.code), c.tip) << int(c.control);
}

// Help lines: the name in its column, numbers with a point, a long text going on under itself.
TEST(InputTableTest, HelpLinesFillTheirValuesAndKeepTheirColumns) {
  const ScopedValue<char> comma(DecimalSeparator, ',');
  const struct {
    const char* name;
    bool english;
    const char* line;
  } cases[] = {
      {"MaxKruszywo", false, "  MaxKruszywo        największe ziarno kruszywa [cm] (1; od 0.4 do 6.3)\n"},
      {"ctg_theta_max", true, "  ctg_theta_max      the largest cot θ allowed (2.0; PN-EN 1 to 2.5, PN-B 1 to 2)\n"},
      {"Moment_Msd", false,
       "  Moment_Msd         moment zginający Msd [kNm] (50; zadanie zbrojenie; |Msd| do 100000;\n"
       "                     ujemny rozciąga górę: zbrojenie As1 górą, w JSON \"hogging\": true)\n"},
      {"ComboStalStrzemiona", false, "  ComboStalStrzemiona  gatunek stali strzemion (A-0; PN-EN: B500SP)\n"},
      {"Wyt_StalStrzemiona", true, "  Wyt_StalStrzemiona   fywd [MPa] (from the table for ComboStalStrzemiona)\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpLine(*FindInput(c.name), c.english), c.line);
}

}  // namespace
}  // namespace korvante
