#include <string>

#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

// With the fixture's section the base line is yB = 1.5 + 7.5 + 50 x 0.2 = 19.
constexpr double kYB = 19.0;

auto Label(const std::string& text, double x, double y) {
  return [=] { DrawLabel(text, kBlack, x, y, 0.5, true, false); };
}

using HoggingSheetTest = SheetTest;

// Under a hogging moment the tension bars, As1, are the top ones and the compression bars the bottom ones.
TEST_F(HoggingSheetTest, TheBarsAreNamedByTheFaceTheyLieAt) {
  S.SingleReinforced = false, S.n2 = 2;
  const struct {
    bool hogging;
    const char *tension, *compression;
  } cases[] = {{false, "Zbrojenie do\u0142em, przyj\u0119to: ", "Zbrojenie g\u00F3r\u0105, przyj\u0119to: "},
               {true, "Zbrojenie g\u00F3r\u0105, przyj\u0119to: ", "Zbrojenie do\u0142em, przyj\u0119to: "}};
  for (const auto& c : cases) {
    screen.Clear();
    S.Hogging = c.hogging;
    DrawDesignResults(true, false, 2.0f, 1.5f);
    EXPECT_TRUE(DrewInOrder(screen, {Label(c.tension, 4.0, kYB + 3.5), Label(c.compression, 4.0, kYB + 5.1)}))
        << c.hogging;
  }
}

}  // namespace
}  // namespace korvante::testing
