#include <cmath>
#include <string>

#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

auto StrainText(const std::string& text, double x, double y) {
  return [=] { DrawText(text, kRed, x, y, 0.4, 0.3, 0.15, 0, true, false); };
}

class StrainTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    S.d = 46;
    S.ksi_eff_lim = 0.625f;
    S.y_eps2 = 99;  // left from an earlier cycle
    S.zx = 0.9f;    // the concrete force's text stands near the top face, clear of the strains' texts
  }
  void Set(float ksi) {
    S.ksi_eff = ksi;
    S.xeff = float(double(ksi) * S.d);
  }
  static double XS() { return XR() + 9.5; }
};

TEST_F(StrainTest, SecondRangeBarsAtTenPerMille) {
  Set(0.2f);
  DrawStressDiagram(true, false);
  EXPECT_FLOAT_EQ(S.eps_s1, 0.01f);
  EXPECT_NEAR(S.eps_c, 0.0025, 1e-9);
  EXPECT_NEAR(S.y_eps2, 7.36, 1e-5);
  const double y2 = Y(double(S.xeff) - S.y_eps2);
  EXPECT_TRUE(DrewInOrder(
      screen, {[&] { DrawLine(kBlack, true, XS(), 7.5, XS(), Y(50), 0.1, false); },
               [&] { DrawLine(kRed, true, XS() + 0.25, 7.5, XS() - 1.0, Y(46), 0.1, false); },
               StrainText("2,50", XS(), 7.5), StrainText("10,00", XS(), Y(46)),
               [&] { DrawLine(kRed, true, XS(), y2, XR() + 9.7, y2, 0.1, false); },
               StrainText("2.0", XR() + 9.0, y2 + 0.2),
               [&] {
                 DrawDimensionV("y=7,36cm", kBlack, float(XR() + 10.2), float(y2), float(Y(S.xeff)),
                                0.1f, 0.25f, true, false);
               }}));
}

TEST_F(StrainTest, ThirdRangeConcreteAtThreeAndAHalfPerMille) {
  Set(0.4f);
  DrawStressDiagram(true, false);
  EXPECT_FLOAT_EQ(S.eps_c, 0.0035f);
  EXPECT_NEAR(S.eps_s1, 0.00525, 1e-8);
  EXPECT_NEAR(S.y_eps2, 10.514, 1e-3);
  EXPECT_TRUE(
      DrewInOrder(screen, {StrainText("3,50", XS(), 7.5), StrainText("5,25", XS(), Y(46))}));
}

TEST_F(StrainTest, RangesAtTheFloatBoundaries) {
  struct Case {
    float ksi;
    bool concreteAtLimit;  // eps_c 3.5 per mille, else bars at 10 per mille
    bool mark;             // the 2 per mille level is drawn
  };
  const Case cases[] = {
      {0.1f, false, false},
      {0.167f, false, false},  // the float nearest 0.167 lies below it
      {std::nextafter(0.167f, 1.0f), false, true},
      {0.259f, true, true},  // the float nearest 0.259 lies above it
      {0.625f, true, true},  // equal to the limit: the fourth range, same values
  };
  S.zx = 0.5f;  // the concrete force's text at mid-depth, clear of the 2 per mille mark's
  for (const Case& c : cases) {
    screen.Clear();
    S.y_eps2 = 99;
    Set(c.ksi);
    DrawStressDiagram(true, false);
    EXPECT_EQ(S.eps_c == 0.0035f, c.concreteAtLimit) << c.ksi;
    EXPECT_EQ(S.eps_s1 == 0.01f, !c.concreteAtLimit) << c.ksi;
    EXPECT_EQ(S.y_eps2 != 99, c.mark) << c.ksi;  // the first range keeps the old value
    const double y2 = Y(double(S.xeff) - S.y_eps2);
    EXPECT_EQ(static_cast<bool>(Drew(screen, StrainText("2.0", XR() + 9.0, y2 + 0.2))), c.mark)
        << c.ksi;
  }
}

}  // namespace
}  // namespace korvante::testing
