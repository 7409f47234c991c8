#include <cmath>
#include <string>

#include "core/general_method.h"
#include "materials/design_code.h"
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
    S.zx = 0.9f;  // the concrete force's text stands near the top face, clear of the strains' texts
  }
  // The general method's relative depth with the strains it leaves.
  void Set(float ksi) {
    S.ksi_eff = ksi;
    S.xeff = float(double(ksi) * S.d);
    const SectionStrains e = StrainsInPlane(ActiveCode->strain, S.ksi_eff, S.xeff, S.d);
    S.eps_c = e.eps_c, S.eps_s1 = e.eps_s1, S.y_eps2 = e.y_eps2;
  }
  static double XS() { return XR() + 9.5; }
};

TEST_F(StrainTest, SecondRangeBarsAtTenPerMille) {
  Set(0.2f);
  DrawStressDiagram(true, false);
  const double y2 = Y(double(S.xeff) - S.y_eps2);
  EXPECT_TRUE(DrewInOrder(
      screen, {[&] { DrawLine(kBlack, true, XS(), 7.5, XS(), Y(50), 0.1, false); },
               [&] { DrawLine(kRed, true, XS() + 0.25, 7.5, XS() - 1.0, Y(46), 0.1, false); },
               StrainText("2,50", XS(), 7.5), StrainText("10,00", XS(), Y(46)),
               [&] { DrawLine(kRed, true, XS(), y2, XR() + 9.7, y2, 0.1, false); },
               StrainText("2.0", XR() + 9.0, y2 + 0.2),
               [&] {
                 // The test glyphs' long text reaches the face strain's: it moves down, 0.1 cm under its foot.
                 const double top = 0.5 * (y2 + Y(S.xeff)) + 0.5 * TextLength("y=7,36cm", 0.3f) -
                                    TextInkWidth("y=7,36cm", 0.25);
                 DrawDimensionV("y=7,36cm", kBlack, float(XR() + 10.2), float(y2), float(Y(S.xeff)),
                                0.1f, 0.25f, true, false, 7.5 + 0.1 + 0.1 - top);
               }}));
}

TEST_F(StrainTest, ThirdRangeConcreteAtThreeAndAHalfPerMille) {
  Set(0.4f);
  DrawStressDiagram(true, false);
  EXPECT_TRUE(
      DrewInOrder(screen, {StrainText("3,50", XS(), 7.5), StrainText("5,25", XS(), Y(46))}));
}

TEST_F(StrainTest, RangesAtTheFloatBoundaries) {
  struct Case {
    float ksi;
    bool mark;  // the 2 per mille level is drawn
  };
  const Case cases[] = {
      {0.1f, false},
      {0.167f, false},  // the float nearest 0.167 lies below it
      {std::nextafter(0.167f, 1.0f), true},
      {0.259f, true},  // the float nearest 0.259 lies above it
      {0.625f, true},  // equal to the limit: the fourth range, same values
  };
  S.zx = 0.5f;  // the concrete force's text at mid-depth, clear of the 2 per mille mark's
  for (const Case& c : cases) {
    screen.Clear();
    Set(c.ksi);
    DrawStressDiagram(true, false);
    const double y2 = Y(double(S.xeff) - S.y_eps2);
    EXPECT_EQ(static_cast<bool>(Drew(screen, StrainText("2.0", XR() + 9.0, y2 + 0.2))), c.mark)
        << c.ksi;
  }
}

}  // namespace
}  // namespace korvante::testing
